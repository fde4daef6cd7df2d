/*
 * Turns an arrived booking into an open bill on its table. moveToTable holds two scopes at once:
 * the table's lock through HeldTable, and inside it one transaction on the shared database. The
 * refusals of the lock return before the transaction is opened, and an unpaid bill returns before
 * the first write. The bill row, its three content lines and the removal of the booking then stand
 * or fall with the single commit near the end.
 */
#include "customers/rules/arrival.h"

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/typed.h"
#include "customers/rules/bookings.h"
#include "customers/rules/dates.h"
#include "tables/rules/tablelock.h"

namespace tillora::customers {

namespace {

// The member's number as the booking holds it; no member for any other text.
double memberIn(const QString& custid) {
    // A text that is no plain number gives 0, the value that Booking::custid uses for no member.
    const std::optional<format::PlainNumber> n = format::plainNumber(custid);
    return n ? n->value() : 0;
}

// The lock taken for the arrival; let go of when it ends, whatever the end, unless this
// workstation held the table already.
class HeldTable {
  public:
    HeldTable(QString folder, QString table, QString me)
        : folder_(std::move(folder)), table_(std::move(table)), me_(std::move(me)) {
        // The check runs on the members because the parameters have been moved from by now.
        check_ = tables::openingCheck(folder_, table_, me_);
    }
    ~HeldTable() {
        // AlreadyMine is left alone: that lock was there before this object, and releasing it
        // would take it from whoever relies on it.
        if (check_.result == tables::LockResult::Taken)
            tables::releaseLockFile(folder_, table_, me_);
    }
    // A copy would release the same lock a second time when it ends.
    HeldTable(const HeldTable&) = delete;
    HeldTable& operator=(const HeldTable&) = delete;
    const tables::LockCheck& check() const { return check_; }

  private:
    QString folder_, table_, me_;
    tables::LockCheck check_;
};

void addLine(db::Database& shared, const QString& table, const QString& item,
             const QString& origin) {
    shared.execute(QStringLiteral("INSERT INTO tablecontent (TableId, itemname, origin, "
                                  "printername, printerfont) VALUES (?, ?, ?, 'dontprint', 'na')"),
                   {table, item, origin});
}

}  // namespace

QString greeting(const QString& custbirthday, const QDate& today) {
    return isBirthday(custbirthday, today) ? QStringLiteral("HAPPY BIRTHDAY !!!")
                                           : QStringLiteral("Welcome");
}

ArrivalResult moveToTable(db::Database shared, const QString& sharedFolder, const QString& me,
                          const Arrival& a, const QDateTime& now) {
    using Outcome = ArrivalResult::Outcome;
    // Declared before the transaction, so it is destroyed after it: the table stays locked until
    // the database work has ended, on a throw too.
    const HeldTable held(sharedFolder, a.table, me);
    switch (held.check().result) {
        case tables::LockResult::Taken:
        case tables::LockResult::AlreadyMine:
            break;
        case tables::LockResult::HeldElsewhere:
            return {Outcome::Held, false, held.check().holder, {}};
        case tables::LockResult::BadId:
            return {Outcome::BadId, false, {}, {}};
        case tables::LockResult::FileError:
            return {Outcome::LockFailed, false, {}, held.check().error};
    }

    db::Transaction unit(shared);
    const db::Recordset open = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid AS rid, Billpaid FROM tables WHERE TableId = ? ORDER BY "
                       "rowid LIMIT 1"),
        {a.table});
    if (!open.isEmpty()) {
        if (!open.flag("Billpaid")) return {Outcome::InUse, false, {}, {}};
        // The paid bill leaves its table first, as clearing the table does.
        shared.execute(QStringLiteral("DELETE FROM tables WHERE rowid = ?"), {open.integer("rid")});
        // Goes by the table, not by a bill, so the lines added below are the table's first.
        shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE TableId = ?"), {a.table});
    }
    // The values bind by position. Guests that are no number from 1 to 29999 are written as 0 and
    // do not stop the move.
    shared.execute(
        QStringLiteral("INSERT INTO tables (TableId, \"Date\", \"Time\", ServerName, Guests, "
                       "Billprinted, Billpaid, ordered, billno, rowdiv, customernr, groupbooking, "
                       "customerpref) VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?, 1, ?, 0, ?)"),
        {a.table, now.date(), now.time(), a.staff, guestsIn(a.guests), a.reference,
         memberIn(a.custid), a.custpref});
    addLine(shared, a.table, QString(19, QLatin1Char('~')), QStringLiteral("z"));
    // A customer named Smith gives the line "####Smith####".
    addLine(shared, a.table, QStringLiteral("####") + a.custname + QStringLiteral("####"),
            QStringLiteral("c"));
    addLine(shared, a.table, greeting(a.custbirthday, now.date()), QStringLiteral("z"));
    // A booking that is already gone gives false here, and the bill is still opened and committed.
    const bool removed = deleteBooking(shared, a.reference);
    unit.commit();
    return {Outcome::Moved, removed, {}, {}};
}

}  // namespace tillora::customers
