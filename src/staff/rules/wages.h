#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "common/db/database.h"
#include "common/money/money.h"

// The wages of the current time sheet: worked out for each period from the member's pay, then
// booked by the reset into the wages journal, the day's profit and loss and the members' hours,
// the periods paid leaving the time sheet.
namespace tillora::staff {

// A member's pay for one period of the time sheet: paid by the hour when `salary` is exactly
// "No" (the hours times the rate), else the fixed pay `ratesalary` for each period, whatever
// its hours. Nothing is rounded beyond the currency's ten-thousandths.
Money wageOf(const QString& salary, double ratesalary, double hours);

// Hours as the time sheet adds them to a total: rounded to two decimals.
double hoursRounded(double hours);

// One period of the time sheet as the pay pass read it.
struct PaidPeriod {
    qlonglong row = 0;  // the time sheet's row key
    QString staffname;  // the member's name as the staff list holds it; empty: no such member
    double hours = 0;
    Money pay;
};

// The pay pass over the time sheet as it stands, in table order: each period with its pay, and
// the pay of them all. A period whose member is not in the staff list earns nothing.
struct PayPass {
    QList<PaidPeriod> periods;
    Money total;
    QString open;  // the first member still clocked in (a period of no hours); empty: none
};
PayPass paypass(const db::Database& shared);

// How the reset of the time sheet ended.
struct SheetReset {
    enum class Outcome {
        Done,
        Empty,      // the time sheet has no period
        ClockedIn,  // `member` has not clocked out: nothing booked
    };
    Outcome outcome = Outcome::Done;
    QString member;
    Money total;  // Done: the wages booked
    int periods = 0;
};

// Books the wages of the time sheet on `today`: one unit of work on the shared database that
// reads the periods, adds each member's hours to the member's total hours worked, adds the
// wages to the day's total row and the member's row of the wages journal and to the day's
// profit and loss, and deletes the periods it read, by their row keys. A clock-in made at
// another workstation meanwhile stays; a failure books nothing, and a second reset finds the
// periods already booked gone. Throws db::DbError, having written nothing.
SheetReset resetsheet(db::Database shared, const QDate& today);

// The refusal of a reset while a member has not clocked out.
QString notClockedOut(const QString& member);

// Marks every drawer payment of wages in cash (`comment2` "cash", letter case aside) as
// processed, in one unit of work on the shared database; returns how many. Throws db::DbError.
int cashwages(db::Database shared);

// What a processed payment of wages in cash is marked with.
inline constexpr const char* kProcessed = "has been proccessed";

}  // namespace tillora::staff
