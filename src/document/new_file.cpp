/*
 * Writes files without overwriting: WriteNewFile tries the given path, then numbered names,
 * creating each only if absent, and removes its own file when writing fails. WriteFailure and
 * CannotWrite build the user's message from a QFileDevice error.
 */
#include "document/new_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString WriteFailure(const QFileDevice& f) {
    switch (f.error()) {
    case QFileDevice::PermissionsError: return QStringLiteral("没有写入权限");
    case QFileDevice::ResourceError: return QStringLiteral("磁盘空间不足");
    case QFileDevice::OpenError: return QStringLiteral("无法创建文件");
    default: return QStringLiteral("写入失败");
    }
}

QString CannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("无法写入“%1”：%2。").arg(QDir::toNativeSeparators(path), why);
}

QString WriteNewFile(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = path.left(path.size() - suffix.size());
    for (int n = 1; n < 1000; ++n) {
        // Example: "out/plan.docx" gives stem "out/plan" and suffix ".docx", so n=2 tries
        // "out/plan(2).docx"; only the last suffix counts.
        const QString candidate = n == 1 ? path : QStringLiteral("%1(%2)%3").arg(stem).arg(n).arg(suffix);
        QFile f(candidate);
        // NewOnly creates the file or fails when it exists, so nothing is ever replaced.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // A taken name moves on to the next number; any other open failure ends the search.
            if (QFileInfo::exists(candidate)) continue;
            *error = CannotWrite(candidate, WriteFailure(f));
            return QString();
        }
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            *error = CannotWrite(candidate, WriteFailure(f));
            f.close();
            // The partial file is deleted so no half-written file remains.
            f.remove();
            return QString();
        }
        f.close();
        return candidate;
    }
    *error = QStringLiteral("“%1”旁同名的文件过多。").arg(QDir::toNativeSeparators(path));
    return QString();
}
