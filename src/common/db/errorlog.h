#pragma once

#include <QString>

namespace tillora::db {

class DbError;

// The log of the database errors the point-of-sale program meets: the diagnostics log,
// "tillora.log" in the product folder (common/diag/diag.h), under the area tillora.database.
QString errorLogFile();

// The errors are logged only where the program asks for it: the point-of-sale program does;
// the maintenance tool logs its own steps instead, and the tests ask for it where they look at
// it.
void setErrorLogging(bool on);

// Appends one line: the time, the program, the error's number and description, the engine's
// message, the field asked for (when the error is about a field) and the text of the
// statement. The statement's text holds no values (they are bound), and none are written.
// Writes nothing when logging is off or the product folder does not exist; never fails.
void logError(const DbError& e, const QString& sql, const QString& engine,
              const QString& field = QString());

}  // namespace tillora::db
