#pragma once

#include <QDateTime>
#include <QString>

namespace tillora::db {
class Database;
}

namespace tillora::customers {

// An arrived booking as the entry frame holds it.
struct Arrival {
    QString table;      // the table chosen
    QString reference;  // the booking's reference: the number of the bill opened
    QString staff;      // who last recorded the booking: the bill's server
    QString guests, custid, custname, custpref, custbirthday;
};

struct ArrivalResult {
    enum class Outcome {
        Moved,       // the bill is open on the table
        InUse,       // the table holds a bill that is not paid: nothing written
        Held,        // another workstation holds the table (`holder`): nothing written
        BadId,       // the table id cannot name a table: nothing written
        LockFailed,  // the table's lock could not be taken (`error`): nothing written
    };
    Outcome outcome = Outcome::Moved;
    bool bookingremoved = false;  // Moved: the booking was still there and is gone now
    QString holder, error;
};

// The line that greets the customer: the birthday line when the booking's birthday falls on
// `today`'s day and month, else "Welcome".
QString greeting(const QString& custbirthday, const QDate& today);

// Opens the booking's bill on its table: takes the table's lock for workstation `me` as the
// order screen does (in `sharedFolder`), then in one unit of work on the shared database clears
// the table's paid bill, writes the new bill with its greeting lines (its number the booking's
// reference, its server the booking's last recorder, unprinted and unpaid) and removes the
// booking; then lets go of the lock it took, so that any workstation may open the table. A
// table with an unpaid bill is refused. Throws db::DbError (nothing written then).
ArrivalResult moveToTable(db::Database shared, const QString& sharedFolder, const QString& me,
                          const Arrival& arrival, const QDateTime& now);

}  // namespace tillora::customers
