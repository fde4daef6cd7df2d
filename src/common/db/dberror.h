#pragma once

#include <QString>
#include <exception>
#include <string>

struct sqlite3;

namespace tillora::db {

// The numbers callers tell apart; they keep the original engine's numbering so that
// messages and error handlers read as they always have.
namespace err {
inline constexpr int kGeneral = 3000;  // anything without a number of its own
inline constexpr int kTableExists = 3010;
inline constexpr int kNoCurrentRecord = 3021;
inline constexpr int kDuplicateKey = 3022;
inline constexpr int kFileNotFound = 3024;
inline constexpr int kReadOnly = 3027;
inline constexpr int kFileInUse = 3045;
inline constexpr int kNotUpdatable = 3073;
inline constexpr int kPunctuation = 3077;
inline constexpr int kTableNotFound = 3078;
inline constexpr int kDatabaseExists = 3204;
inline constexpr int kLocked = 3260;
inline constexpr int kFieldNotFound = 3265;
inline constexpr int kDiskFull = 3035;
inline constexpr int kNotADatabase = 3343;  // the file is damaged and needs repair
inline constexpr int kFieldExists = 3380;
inline constexpr int kSyntax = 3134;
}  // namespace err

// The one error type of the database layer: a number and a description that can be shown to
// a user as it stands (it never carries SQL text or values).
class DbError : public std::exception {
  public:
    DbError(int number, QString description);
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    int number_;
    QString description_;
    std::string what_;
};

// The error of a file that is damaged or no database of the system: it needs repair.
DbError damagedFile(const QString& fileName);

// Builds the error for a failed SQLite call on `handle` (may be null).
DbError errorFromSqlite(int rc, sqlite3* handle, const QString& fileName = QString());

// Writes the error to the error log, with the statement it came from and the field asked for,
// and throws it. Every error the layer raises goes this way.
[[noreturn]] void raise(const DbError& e, const QString& sql = QString(),
                        const QString& field = QString());
// Raises the error of a failed SQLite call on `handle` (may be null), logged with the
// statement's text and the engine's own message.
[[noreturn]] void raiseFromSqlite(int rc, sqlite3* handle, const QString& fileName,
                                  const QString& sql = QString());

}  // namespace tillora::db
