#pragma once

#include <QString>

#include "common/money/money.h"
#include "drawer/rules/kick.h"
#include "drawer/rules/records.h"

namespace tillora::drawer {

// The member who works the drawer (the drawer screen's usertext) and the workstation id the
// drawer log gets for the movement.
struct Operator {
    QString staffname;
    QString stationid;
};

// Each movement of cash writes its records, the drawer log row first, as one recorded event
// under the id the caller gives it (a DrawerUnit) and opens the drawer before that event is
// committed: when the drawer will not open (Kick::Failed), nothing of the movement is recorded.
// A database or printer failure throws (db::DbError, devices::DeviceError), also with nothing
// recorded. An id recorded before is not recorded again, and nothing opens or prints for it.
// Amounts reach these rules checked: none is negative.

// What a movement that opens the drawer did.
struct Moved {
    Kick kick = Kick::Failed;  // Failed: nothing recorded; NotAttached also for an id recorded
                               // before
    Stood stood = Stood::Whole;
};

enum class CashIn { Cash, Tips };
// "Add Cash" and "Add Cash Tips". A tip is also a business-wide tip, and is added to the cash
// tips of the member's first staff shift row when one member of that name is on the staff
// list.
Moved addcash(DrawerDatabases& dbs, const QString& id, const Operator& op,
              const DrawerDevice& drawer, CashIn kind, Money amount);

// A pay-out to a supplier or expense account; `printout` prints the payment printout before
// the drawer opens.
struct Payout {
    QString receiver;  // as listed
    QString reason;
    Money amount;
    bool printout = false;
};
Moved payout(DrawerDatabases& dbs, const QString& id, const Operator& op,
             const DrawerDevice& drawer, const Payout& p);

// Wages paid in cash to a member of staff.
QString wagestext(const QString& staffmember);
Moved paywages(DrawerDatabases& dbs, const QString& id, const Operator& op,
               const DrawerDevice& drawer, const QString& staffmember, Money amount);

// An opening without any money: logged, then the drawer opens.
Moved openforotherreason(DrawerDatabases& dbs, const QString& id, const Operator& op,
                         const DrawerDevice& drawer);

// The end of a count: the count logged and the drawer's open mark cleared together.
Stood recordcount(DrawerDatabases& dbs, const QString& id, const Operator& op,
                  const QString& required, const QString& actual);

// The starting float stored, logged and added to the running cash, and the drawer's open
// mark cleared, together; the log names the workstation by its own settings' id.
Stood recordfloat(DrawerDatabases& dbs, const QString& id, const Operator& op, Money amount);

}  // namespace tillora::drawer
