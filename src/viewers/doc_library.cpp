#include "viewers/doc_library.h"

#include "data/en_query.h"
#include "data/insurers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString insurerFolderName(int companyIndex) {
    const Insurer* insurer = Insurers::withWizard(companyIndex);
    return insurer ? insurer->key : QString();
}

QString docFolderFor(DocKind kind, int companyIndex) {
    const QString insurer = insurerFolderName(companyIndex);
    if (insurer.isEmpty()) return QString();
    return (kind == DocKind::Terms ? QStringLiteral("Info/Insure/") : QStringLiteral("Info/Law/")) +
           insurer + QLatin1Char('/');
}

QString rootCaptionFor(DocKind kind, int companyIndex) {
    if (kind == DocKind::Law) return QStringLiteral("法律法规");
    const Insurer* insurer = Insurers::withWizard(companyIndex);
    return insurer ? insurer->companyName : QString();
}

QString docTableFor(DocKind kind) {
    return kind == DocKind::Terms ? QStringLiteral("TbInsuView") : QStringLiteral("TbLawView");
}

QString docTitleColumnFor(DocKind kind) {
    return kind == DocKind::Terms ? QStringLiteral("InsuName") : QStringLiteral("LawName");
}

DocTree loadDocTree(DocKind kind, int companyIndex) {
    DocTree tree;
    tree.rootCaption = rootCaptionFor(kind, companyIndex);
    TEnQuery q(0);
    // ID breaks ties between equal OrderBy values, so the order never depends on the engine.
    q.RunSQL(QStringLiteral("select * from %1 where Flag=? order by OrderBy, ID").arg(docTableFor(kind)),
             {companyIndex});
    const QString titleColumn = docTitleColumnFor(kind);
    for (; !q.Eof(); q.Next())
        tree.nodes.push_back({q.AsString(titleColumn), TFileData{q.AsString(QStringLiteral("FileName"))}});
    return tree;
}

QString confinedDocumentPath(const QString& folder, const QString& fileName) {
    QString name = fileName.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) return QString();
    // "C:..." and "file:..." alike: anything with a colon before the first separator.
    static const QRegularExpression prefix(QStringLiteral("^[^/]*:"));
    if (prefix.match(name).hasMatch()) return QString();

    const QString base = QDir::cleanPath(QDir(folder.isEmpty() ? QDir::currentPath() : folder).absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (!path.startsWith(base + QLatin1Char('/'))) return QString();

    // A link inside the folder must not lead out of it either.
    const QFileInfo target(path);
    if (target.exists()) {
        const QString realBase = QFileInfo(base).canonicalFilePath();
        const QString realPath = target.canonicalFilePath();
        if (realBase.isEmpty() || !realPath.startsWith(realBase + QLatin1Char('/'))) return QString();
    }
    return path;
}
