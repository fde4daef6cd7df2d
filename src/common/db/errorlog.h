#pragma once

#include <QString>

namespace tillora::db {

class DbError;

// The log of the database errors the point-of-sale program meets: "tillora.log" in the
// product folder, readable and writable by its owner only; when it has grown past its limit it
// is moved to "tillora.log.1" (replacing an older one) and begun again.
QString errorLogFile();

// The log is written only where the program asks for it: the point-of-sale program does; the
// maintenance tool creates no file but its database's copy, and the tests ask for it where they
// look at it.
void setErrorLogging(bool on);

// Appends one line: the time, the program, the error's number and description, the engine's
// message, the field asked for (when the error is about a field) and the text of the
// statement. The statement's text holds no values (they are bound), and none are written.
// Writes nothing when logging is off or the product folder does not exist; never fails.
void logError(const DbError& e, const QString& sql, const QString& engine,
              const QString& field = QString());

}  // namespace tillora::db
