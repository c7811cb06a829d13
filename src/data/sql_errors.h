#pragma once
// One place turns what SQLite reports into the text the user reads.
#include <QString>

class QSqlError;

namespace SqlErrors {

// SQLite's primary result code carried by the error, or -1 when it carries none.
int resultCode(const QSqlError& error);

// The text for a failure of the database file itself (in use by another program, read-only,
// disk full, damaged, cannot be opened), naming the file; empty when the fault lies in the
// statement instead.
QString fileProblem(const QSqlError& error, const QString& file);

// Throws DataError for a failed statement on `file`. Problems of the file are described as
// such (and remembered by the data module); a statement's own errors keep SQLite's words
// after `what` and the statement.
[[noreturn]] void raise(const QSqlError& error, const QString& file, const QString& what,
                        const QString& statement = QString());

}  // namespace SqlErrors
