#pragma once

#include <QString>
#include <optional>

#include "common/db/database.h"
#include "common/db/transaction.h"
#include "common/money/money.h"

namespace tillora::drawer {

// The money formats of the drawer's records.
inline constexpr const char* kLogAmount = "$###,###,##0.00";  // the "$" is an ordinary character
inline constexpr const char* kPlainAmount = "###0.00";

inline bool positive(Money amount) {
    return amount > Money();
}

// One movement of cash is one unit of work over this workstation's database and the shared
// one: its rows and amounts in both are written together or not at all. The shared part is
// committed first, so that a shared database that cannot take it leaves this workstation's
// part undone as well; where both are one file, the two are one transaction. Rolls back
// unless committed. Before it begins, a local part still owed to this workstation's database
// (db::rollForwardOwed) is brought in; one that cannot be is a db::DbError.
class DrawerUnit {
  public:
    DrawerUnit(db::Database local, db::Database shared);
    db::Database& local() { return local_; }
    db::Database& shared() { return shared_; }
    void commit();

  private:
    db::Database local_;
    db::Database shared_;
    std::optional<db::Transaction> sharedUnit_;
    std::optional<db::Transaction> localUnit_;
};

// The databases a movement works on: this workstation's, and the shared one at the path the
// screen found (its location comes first, so that its notices are shown before any unit opens).
struct DrawerDatabases {
    db::Database local;
    db::Database shared;
};
DrawerDatabases drawerdatabases(const QString& sharedPath);

// The drawer log (shared cashdrawerlog): one row an opening or movement, dated and timed now.
struct LogRow {
    QString staffname;
    QString comment1;
    QString comment2;
    QString comment3;
    QString stationid;
};
void writecashdrawer(db::Database& shared, const LogRow& row);

// A cash movement of the shift (shiftaddexp), dated today: cash put in or taken out.
struct ShiftMovement {
    QString staffname;
    QString reason;
    std::optional<Money> cashadded;
    std::optional<Money> expenses;
};
void addshiftmovement(db::Database& db, const ShiftMovement& movement);

// The running cash of the drawer (the first security row's cashindrawer) changed by `change`;
// an empty value counts as 0, and an empty table gets a row holding only the cash.
void addcashindrawer(db::Database& local, Money change);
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
void storefloat(db::Database& local, Money amount, const QString& who);

// The cash the shift's records say the drawer holds: the float, the first takings row's cash
// and cash deposits, the cash added and less the cash taken out.
Money expectedcash(db::Database& local);

}  // namespace tillora::drawer
