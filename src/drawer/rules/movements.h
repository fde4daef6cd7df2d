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

// Each movement of cash writes its records, the drawer log row first, as one unit of work and
// opens the drawer before that unit is committed: when the drawer will not open
// (Kick::Failed), nothing of the movement is recorded. A database or printer failure throws
// (db::DbError, devices::DeviceError), also with nothing recorded. Amounts reach these rules
// checked: none is negative.

enum class CashIn { Cash, Tips };
// "Add Cash" and "Add Cash Tips". A tip is also a business-wide tip, and is added to the cash
// tips of the member's first staff shift row when one member of that name is on the staff
// list.
Kick addcash(DrawerDatabases& dbs, const Operator& op, const DrawerDevice& drawer, CashIn kind,
             Money amount);

// A pay-out to a supplier or expense account; `printout` prints the payment printout before
// the drawer opens.
struct Payout {
    QString receiver;  // as listed
    QString reason;
    Money amount;
    bool printout = false;
};
Kick payout(DrawerDatabases& dbs, const Operator& op, const DrawerDevice& drawer, const Payout& p);

// Wages paid in cash to a member of staff.
QString wagestext(const QString& staffmember);
Kick paywages(DrawerDatabases& dbs, const Operator& op, const DrawerDevice& drawer,
              const QString& staffmember, Money amount);

// An opening without any money: logged, then the drawer opens.
Kick openforotherreason(DrawerDatabases& dbs, const Operator& op, const DrawerDevice& drawer);

// The end of a count: the count logged and the drawer's open mark cleared together.
void recordcount(DrawerDatabases& dbs, const Operator& op, const QString& required,
                 const QString& actual);

// The starting float stored, logged and added to the running cash, and the drawer's open
// mark cleared, together; the log names the workstation by its own settings' id.
void recordfloat(DrawerDatabases& dbs, const Operator& op, Money amount);

}  // namespace tillora::drawer
