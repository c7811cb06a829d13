#pragma once
// One place turns what the database engine reports into the text the user reads.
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

// The same for a statement on a connection of the data module, whichever engine serves it. A
// server that went away drops the connection (the next statement connects again) and says
// so; another agent holding what the statement needed is reported as such.
[[noreturn]] void raise(const QSqlError& error, int connection, const QString& what,
                        const QString& statement = QString());

// The first line of the message shown when the server cannot be reached.
QString serverLost();

}  // namespace SqlErrors
