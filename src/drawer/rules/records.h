#pragma once

#include <QString>
#include <optional>

#include "common/db/database.h"
#include "common/db/unitofwork.h"
#include "common/money/money.h"

namespace tillora::drawer {

// The money formats of the drawer's records.
inline constexpr const char* kLogAmount = "$###,###,##0.00";  // the "$" is an ordinary character
inline constexpr const char* kPlainAmount = "###0.00";

inline bool positive(Money amount) {
    return amount > Money();
}

// The databases a movement works on: this workstation's, and the shared one at the path the
// screen found (its location comes first, so that its notices are shown before any unit opens).
struct DrawerDatabases {
    db::Database local;
    db::Database shared;
};
DrawerDatabases drawerdatabases(const QString& sharedPath);

// A cash movement of the shift (shiftaddexp), dated today: cash put in or taken out.
struct ShiftMovement {
    QString staffname;
    QString reason;
    std::optional<Money> cashadded;
    std::optional<Money> expenses;
};

// How a movement stands once it is recorded.
enum class Stood {
    Whole,   // on both databases
    Owed,    // on the shared database; this workstation's part follows at its next movement or
             // start, by itself
    Before,  // its id was recorded already: nothing of it was recorded again
};

// A new id for a movement, to record it under once.
QString newmovementid();

// True when the movement with this id stands recorded on the shared database at `sharedPath`;
// false also when that cannot be read.
bool movementrecorded(const QString& sharedPath, const QString& id);

// One movement of cash is one recorded event under an id of its own (a db::UnitOfWork on the
// shared database): its shared rows are written in the unit, and this workstation's part (the
// cash movement, the running cash, the drawer's mark, the float) goes with the shared commit
// and is applied right after it, or, should the workstation stop between the two, at its next
// start or movement. Where both databases are one file, it is all one transaction. Rolls back
// unless committed, and an id recorded once is never recorded again. Before it begins, a local
// part still owed to this workstation's database (db::rollForwardOwed) is brought in; one that
// cannot be is a db::DbError.
class DrawerUnit {
  public:
    DrawerUnit(DrawerDatabases& dbs, const QString& id, const QString& kind);
    // The movement was recorded under its id before: nothing of it is to be written again.
    bool recordedbefore() const { return before_; }
    db::Database& shared() { return unit_.shared(); }
    // This workstation's database, to read: what the movement changes there goes through the
    // calls below, dated as they are made.
    db::Database& local() { return unit_.local(); }

    void addshiftmovement(const ShiftMovement& movement);
    // The running cash of the drawer (the first security row's cashindrawer) changed by
    // `change`; an empty value counts as 0, and an empty table gets the shipped row first.
    void addcashindrawer(Money change);
    // The drawer's mark, as markdrawer sets it.
    void markdrawer(const QString& sec, const QString& staffname);
    // The shift's starting float stored in the first startingfloat row (one is added when there
    // is none), to the cent, with the moment and the member.
    void storefloat(Money amount, const QString& who);

    // Commits the movement: Whole, or Owed when this workstation's database refused its part
    // after the shared commit. Throws db::DbError with nothing recorded.
    Stood commit();

  private:
    QString id_;
    db::UnitOfWork unit_;
    bool before_ = false;
};

// The drawer log (shared cashdrawerlog): one row an opening or movement, dated and timed now.
struct LogRow {
    QString staffname;
    QString comment1;
    QString comment2;
    QString comment3;
    QString stationid;
};
void writecashdrawer(db::Database& shared, const LogRow& row);

// The running cash; 0 when there is no row or no value.
Money cashindrawer(db::Database& local);

// The drawer lock of the first security row: `sec` with the member and the moment, as a
// movement that waits for its amount opens ("1") and ends ("0"); a row is added when there is
// none.
void markdrawer(db::Database& local, const QString& sec, const QString& staffname);
// The lock alone, as EXIT leaves it.
void writesec(db::Database& local, const QString& sec);

// The shift's starting float (the first startingfloat row).
struct StartingFloat {
    Money amount;  // 0: no float yet
    QString who;
    QString when;  // the time as text, "-" and the date as text, run together
};
StartingFloat readfloat(db::Database& local);

// The cash the shift's records say the drawer holds: the float, the first takings row's cash
// and cash deposits, the cash added and less the cash taken out.
Money expectedcash(db::Database& local);

}  // namespace tillora::drawer
