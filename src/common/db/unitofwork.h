#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "common/db/database.h"

namespace tillora::db {

// A change to the local database carried as data: the payment's journal row on the shared
// database holds it, so that a workstation that died between the two commits applies it at its
// next start. `kind` names the function that applies it (registered once by the code that makes
// such changes); `values` are its bound values.
struct LocalChange {
    QString kind;
    QJsonObject values;
};
using LocalChangeApplier = std::function<void(Database& local, const QJsonObject& values)>;
void registerLocalChange(const QString& kind, LocalChangeApplier apply);

// A value for a statement carried in a LocalChange and back, to be bound as it would have been:
// nothing, a yes/no, a whole number, a number, a text (a date or time as it is stored), bytes.
QJsonValue carried(const QVariant& value);
QVariant uncarried(const QJsonValue& value);

// What a unit of work records in the journal about itself.
struct UnitIdentity {
    QString payid;      // one payment (a bill, a split part, a quick sale, a deposit): its id
    QString kind;       // "bill", "split", "quicksale", "deposit", ...
    QString stationid;  // the workstation recording it
    QString billno;
    QString tableid;
};

// One payment's database work, committed together or not at all, and at most once per id.
//
// Begins with BEGIN IMMEDIATE on the shared database; code that begins a unit while one is open
// joins it (its commit does nothing, its failure fails the whole unit), and db::Transaction on
// the shared database inside it is a savepoint. The local database is never written directly
// while the unit is open: its changes are handed over as LocalChange records. At commit the
// journal row (`payjournal`, keyed by the payment id: a second commit of one id fails) carries
// them; the shared commit is the payment's commit point; then a local unit marks the id applied
// (`payapplied`) and applies them. When the two databases are one file, all of it is one
// transaction. The work queued with afterCommit runs after the commits, in order; a rollback
// drops it.
class UnitOfWork {
  public:
    UnitOfWork(Database shared, Database local, UnitIdentity identity);
    ~UnitOfWork();  // rolls back unless committed
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    // The unit open now (the outermost), or null.
    static UnitOfWork* current();
    // True when the payment id's recording was committed already (by any workstation).
    static bool committed(const Database& shared, const QString& payid);
    // True when this local database has received the id's local changes.
    static bool applied(const Database& local, const QString& payid);

    bool joined() const { return outer_ != nullptr; }
    const UnitIdentity& identity() const;
    Database& shared() { return shared_; }
    Database& local() { return local_; }

    void changeLocal(const QString& kind, const QJsonObject& values);
    void afterCommit(std::function<void()> work);
    // The local part is applied inside the commit, before the shared commit point, and its
    // local unit committed right after that point: a local write that is refused then fails
    // the whole unit, and neither database holds anything of it. A stop between the two commits
    // leaves it owed to the roll-forward, as ever. For what a member saves, which is either
    // saved or not; a payment stands whatever the local database says, and does not call it.
    void localFirst();

    // Commits (the outermost unit) and runs the queued work. Throws DbError when a statement
    // fails or a joined unit failed; the unit is then rolled back whole.
    void commit();
    void rollback();

  private:
    void commitOutermost();
    void applyLocal();
    void close();

    Database shared_;
    Database local_;
    UnitIdentity identity_;
    UnitOfWork* outer_ = nullptr;  // the unit this one joined
    bool done_ = false;
    bool failed_ = false;  // a joined unit ended without its commit
    bool localFirst_ = false;
    std::vector<LocalChange> changes_;
    std::vector<std::function<void()>> queue_;
};

// Adds the journal tables to databases made before they existed (the new ones have them from
// the schema): `payjournal` to the shared database, `payapplied` to the local one.
void ensureJournal(Database shared, Database local);

// Applies each of this workstation's journalled payments whose local changes this local
// database has not received yet, each in a local unit of its own, in the order they were
// committed. Runs at start and before each unit while an earlier local commit is owed; returns
// how many were applied.
int rollForward(Database shared, Database local, const QString& stationid);

// The roll-forward, when a local part may be owed: a local commit of this run failed, or this
// run has not rolled forward yet (a stop in an earlier run). Every unit of work calls it before
// it begins, and so does code that writes this workstation's shift records outside one, so
// that an owed part (a completed shift's above all) lands before anything of its own. Does
// nothing while a unit is open.
void rollForwardOwed(Database shared, Database local, const QString& stationid);

// Inside `unit`: removes the unit's workstation's journal rows recorded before `before` (a
// stored moment, as `created` holds it) whose local changes this local database holds, and
// hands the unit the removal of the local marks whose journal row is gone as a local change of
// its own. The rows go with the unit's commit, the marks with its local part: a row whose local
// part is still owed stays, and so does every mark whose row stands (without it the
// roll-forward would apply the row again); a stop between the two leaves marks without rows,
// which the unit's roll-forward removes. Returns how many journal rows go.
int pruneJournal(UnitOfWork& unit, const QString& before);

}  // namespace tillora::db
