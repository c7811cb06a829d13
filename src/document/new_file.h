#pragma once
// Writing the files the program hands to the agent: never over an existing file, and failures
// told in the user's words.
#include <QByteArray>
#include <QString>

class QFileDevice;

// Why a file could not be written, in the user's words rather than the system's English.
QString WriteFailure(const QFileDevice& f);
// "无法写入“path”：why。"
QString CannotWrite(const QString& path, const QString& why);

// Writes bytes as a new file at path or, when that exists, at "stem(2).ext", "stem(3).ext", …
// up to 999: an existing file is never replaced, a half-written one never left. Returns the
// path written, or empty with the reason in error.
QString WriteNewFile(const QString& path, const QByteArray& bytes, QString* error);
