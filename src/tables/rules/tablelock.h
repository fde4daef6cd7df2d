#pragma once

#include <QString>

#include "common/db/database.h"

namespace tillora::tables {

// Table lock files: one file a held table in the shared folder, "<table id>.txt", holding the
// id of the workstation that holds it. The folder is given as the system stores it (as
// db::sharedLocation() gives it, e.g. "\\HOST\Tillora" or "c:\tillora") and the workstation id as
// the order entry screen's `pcid` shows it, so that every procedure here serves any
// workstation.
//
// The file is named by the table id without surrounding blanks and case-folded: "a1" and "A1"
// are one bill in the database, so they are one lock. It is taken in one atomic step (the
// content is written first and the file appears with it), so two workstations never both
// take a free table, and it is never seen half-written.

// The texts the screens show for a refused table and for an id that cannot name a file.
QString heldMessage(const QString& holder);  // "Table is currently being used by the Workstation "
QString badIdMessage();

// True when the id may name a lock file: not blank, no "/", "\", ":", "..", nor control
// characters.
bool isValidTableId(const QString& tableId);

// The local path of the lock file of `tableId` in `sharedFolder`; empty for an invalid id or
// an empty folder.
QString lockFilePath(const QString& sharedFolder, const QString& tableId);

// The first field of a lock file's first line: the text between the double quotes when the
// line starts with one (the form the opening check writes), else the text up to the first
// comma or the end of the line (the form locktable writes), without surrounding blanks.
QString firstField(const QByteArray& content);

// One workstation id compared with another as the check and the release both compare them:
// without surrounding blanks and without regard to case.
bool sameWorkstation(const QString& a, const QString& b);

enum class LockResult {
    Taken,          // the file did not exist (or was an empty remnant): now it holds `me`
    AlreadyMine,    // the file names this workstation; it is left unchanged
    HeldElsewhere,  // the file names another workstation; it is left unchanged
    BadId,          // the id cannot name a file, or the shared folder is not there
    FileError,      // the folder is there, but the file could not be read or written
};

struct LockCheck {
    LockResult result = LockResult::FileError;
    QString holder;  // the first field read (`me` when taken, empty for BadId and FileError)
    QString error;   // FileError: the file as the system names it, and what failed
};

// What locktable did: Taken, or why not (BadId, or FileError with its description).
struct LockWrite {
    LockResult result = LockResult::FileError;
    QString error;
    explicit operator bool() const { return result == LockResult::Taken; }
};

// The check the table buttons and the table plan run before they open a table: takes the
// table for `me` when it is free ("\"me\"" CR LF), or says who holds it. A file whose first
// field is empty names nobody: it is a remnant of a crash and is taken over, on both screens.
// A shared folder that is not there counts as an id that cannot name a file (BadId); any other
// failure to read or make the file is a FileError.
LockCheck openingCheck(const QString& sharedFolder, const QString& tableId, const QString& me);

// Holds the table for `me` whoever held it before (the target of a move): the file is
// replaced in one step by one plain line with `me`. Says why when the id is invalid or the
// file could not be written; the caller reports it.
[[nodiscard]] LockWrite locktable(const QString& sharedFolder, const QString& tableId,
                                  const QString& me);

// Deletes the lock file when its first field names `me` (as sameWorkstation compares); a
// file of another workstation, or no file, stays. Reports nothing, whatever fails.
void releaseLockFile(const QString& sharedFolder, const QString& tableId, const QString& me);

// The in-use fields of the table's open bill back to No and "0", when the bill exists.
// Throws db::DbError.
void resetInUse(db::Database shared, const QString& tableId);

// Releases a table this workstation leaves: resetInUse (a database error goes to the
// caller), then releaseLockFile (whose failures are ignored).
void unlocktable(db::Database shared, const QString& sharedFolder, const QString& tableId,
                 const QString& me);

}  // namespace tillora::tables
