#include "cli/commands.h"

#include "data/dm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>

namespace Cli {

QString option(const QStringList& args, const QString& name, const QString& fallback) {
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args[i + 1] : fallback;
}

bool hasOption(const QStringList& args, const QString& name) { return args.contains(name); }

QStringList options(const QStringList& args, const QString& name) {
    QStringList out;
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) out << args[++i];
    return out;
}

QString unexpectedArgument(const QStringList& args, const Accepted& accepted) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (accepted.flags.contains(a)) continue;
        if (accepted.valued.contains(a)) {
            if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--")))
                return QStringLiteral("%1 needs a value").arg(a);
            ++i;
            continue;
        }
        if (a.startsWith('-')) return QStringLiteral("unknown option %1").arg(a);
        return QStringLiteral("unexpected argument \"%1\"").arg(a);
    }
    return QString();
}

bool openData(const QStringList& args) {
    QString dir = option(args, "--data", QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(QDir(dir).filePath("BaseInfo.db"))) dir = QDir(dir).absoluteFilePath("..");
    if (!QFileInfo::exists(QDir(dir).filePath("Data/BaseInfo.db"))) {
        fail(QStringLiteral("no databases under %1 (expected Data/BaseInfo.db)").arg(QDir(dir).absolutePath()));
        return false;
    }
    DM().DataModuleCreate(dir);
    return true;
}

int fail(const QString& message, int code) {
    QTextStream(stderr) << "tovanel-cli: " << message << "\n";
    return code;
}

void printJson(const QJsonValue& value) {
    QJsonDocument doc = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    QTextStream(stdout) << QString::fromUtf8(doc.toJson(QJsonDocument::Indented));
}

}  // namespace Cli
