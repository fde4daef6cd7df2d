/*
 * Carries the bill on screen from opening its table through taking orders and surcharges to
 * paying, moving, clearing or voiding it. Most answers are worked out from state the session
 * keeps: the bill's header and marks, the table reference, the figures of the last totalling and
 * the split. The steps that change stored rows or locks are handed to the bill, tables and
 * recording code. When tables change, moveto() names the table to let go and release() frees it.
 */
#include "orderentry/rules/ordersession.h"

#include <utility>

#include "bill/amounts.h"
#include "common/db/database.h"
#include "common/format/number.h"
#include "tables/rules/billnumber.h"

namespace tillora::orderentry {

QString quickSaleId(const QString& workstation) {
    return QStringLiteral("CS-") + workstation;
}

// The first test suits a seated table, where zero guests counts as not yet given. The second lets
// a quick sale through without guests, and an order with neither guests nor waiter.
Orders OrderSession::takesorders() const {
    const bill::Header& h = bill_.header();
    if (!h.server.isEmpty() && h.guests != 0 && !table_.id.isEmpty()) return Orders::Taken;
    if ((table_.quicksale() && !h.server.isEmpty()) || table_.order()) return Orders::Taken;
    return Orders::NeedsTable;
}

QList<Surcharge> OrderSession::surchargesdue(const preferences::BusinessSettings& b,
                                             int weekday) const {
    QList<Surcharge> lines;
    const bill::TableRef ref = bill::TableRef::of(table_.id.trimmed());
    // The amount is tested inside the branch on purpose: a delivery whose surcharge is switched
    // off must add nothing, not fall through to the dine-in line.
    if (ref.delivery()) {
        if (b.hdbill && b.hdsurcharge > 0)
            lines << Surcharge{QStringLiteral("#Delivery Surcharge#"), b.hdsurcharge};
    } else if (ref.takeaway()) {
        if (b.tabill && b.tasurcharge > 0)
            lines << Surcharge{QStringLiteral("#Take Out Surcharge#"), b.tasurcharge};
    } else if (b.dinbill && b.dinesurcharge > 0) {
        lines << Surcharge{QStringLiteral("#Dine In Surcharge#"), b.dinesurcharge};
    }
    if (weekday == Qt::Saturday && b.satbill && b.satsurcharge > 0)
        lines << Surcharge{QStringLiteral("#Saturday Surcharge#"), b.satsurcharge};
    if (weekday == Qt::Sunday && b.sunbill && b.sunsurcharge > 0)
        lines << Surcharge{QStringLiteral("#Sunday Surcharge#"), b.sunsurcharge};
    return lines;
}

// The amounts are copied from the last totalling, not worked out here, so the bill must be
// totalled after its last change before this is called.
payment::PaymentRequest OrderSession::paymentrequest(
    const PayAsk& ask, const preferences::BusinessSettings& business) const {
    payment::PaymentRequest r;
    r.tableid = table_.id;
    r.billno = bill_.header().billno;
    r.staff = ask.staff;
    r.workstation = ask.workstation;
    payment::BillOnScreen& b = r.bill;
    b.guests = int(ask.header.guests);
    b.server = ask.header.server;
    b.billtotal = figures_.due;
    b.subtotal = figures_.subtotal;
    b.percent = ask.header.discount;
    b.perpeop = ask.header.perpeop;
    b.discount = figures_.discount;
    b.drinktotal = figures_.drinks;
    b.splittotal = split_.due();
    b.customer = ask.header.customernr;
    b.memberpin = pincode_;
    b.billdate = figures_.date;
    b.currsymbol = business.currsymbol;
    b.lines = bill_.lines();
    b.totals.mode = bill::taxMode(business.incltax, business.taxcasc);
    b.totals.genTaxFree = Money::fromDouble(business.gentaxfree);
    b.totals.mealTaxFree = Money::fromDouble(business.mtaxfree);
    b.totals.softTaxFree = Money::fromDouble(business.nataxfree);
    // Only the amount due and the payer switch to the split bill; the bill total above stays that
    // of the whole bill.
    if (ask.splitpart) {
        r.paying = payment::Paying::SplitPart;
        r.splitno = split_.current().number();
        r.payer = split_.current().name();
        r.due = split_.due();
    } else {
        r.paying = payment::payingfor(r.tableid);
        r.due = figures_.due;
    }
    return r;
}

// Nothing due is tested before the unpaid mark, so an unpaid bill at 0.00 is Empty even when
// marked unpaid. With 12.50 due and no payment, the mark decides: Unpaid if it was stored or set,
// Unmarked on a bill just opened.
Clearing OrderSession::clearing() const {
    const bool nothingdue = figures_.due.isZero();
    if (nothingdue && !paid()) return {Clear::Empty, true};
    if (paid()) return {Clear::Paid, nothingdue};
    return {markedunpaid() ? Clear::Unpaid : Clear::Unmarked, false};
}

std::optional<recording::TakenBack> OrderSession::removebill(db::Database& shared, Removal how,
                                                             const QString& staff,
                                                             const QDateTime& now) {
    // A bill that was never paid gives back the vouchers sold onto it.
    const std::function<bool()> removal = [&] {
        return how == Removal::Void ? bill_.voidUnpaid(shared) : bill_.clearPaid(shared);
    };
    // A paid bill keeps its vouchers sold, so success returns an empty TakenBack, which is not the
    // same as none: none means no rows went. Empty and Void go on to removeunpaid().
    if (how == Removal::Paid)
        return removal() ? std::optional(recording::TakenBack{}) : std::nullopt;
    return removeunpaid(shared, staff, now, removal);
}

std::optional<recording::TakenBack> OrderSession::removeunpaid(
    db::Database& shared, const QString& staff, const QDateTime& now,
    const std::function<bool()>& removal) {
    return recording::removeunpaid(shared, bill_.tableId(), bill_.header().billno, staff, now,
                                   removal);
}

Voiding OrderSession::voidasked() const {
    return paid() ? Voiding::Paid : Voiding::Allowed;
}

// Looks only at what was sent, not at payment, so voidasked() has to come first.
Voiding OrderSession::voidconfirmed(const db::Database& shared) const {
    return bill_.unitsSent(shared) > 0 ? Voiding::Sent : Voiding::Allowed;
}

tables::LockCheck OrderSession::take(const QString& sharedFolder, const QString& tableid,
                                     const QString& me) {
    return tables::openingCheck(sharedFolder, tableid, me);
}

void OrderSession::startmove(const QString& tableid) {
    moving_ = true;
    movefrom_ = tableid;
}

tables::MoveOutcome OrderSession::move(const std::function<db::SharedLocation()>& where,
                                       const QString& target, const QString& me) {
    // Ended before anything that can throw, so a failed move does not leave the next table touched
    // as a target. The source id is kept, as movesource() still reads it below.
    moving_ = false;
    const db::SharedLocation shared = where();
    return tables::movebill(db::Database::open(shared.path), shared.folder, movesource(), target,
                            me);
}

std::optional<QString> OrderSession::moveto(const QString& tableid) {
    // The new id is held even when it names the same table: going from "T5" to "t5 " keeps the new
    // spelling but returns none, so the lock still in use is not released.
    const QString before = std::exchange(held_, tableid);
    if (before.trimmed().isEmpty() || sametable(before, tableid)) return std::nullopt;
    return before;
}

void OrderSession::release(db::Database& shared, const QString& sharedFolder,
                           const QString& tableid, const QString& me) {
    tables::unlocktable(shared, sharedFolder, tableid, me);
}

QString OrderSession::billnumber(bool haslines, const QString& shown,
                                 const std::function<db::Database()>& shared) {
    // Only a bill without lines calls `shared`, so reopening a bill with lines uses up no database
    // access and keeps its number.
    const QString number = haslines ? shown : QString::number(tables::nextBillNumber(shared()));
    return format::val(number) == 0 ? QStringLiteral("1") : number;
}

OpenedHeader OrderSession::completeheader(const QString& tableid, bool hasstarttime,
                                          const QString& serverallowed, const QTime& now) {
    OpenedHeader h;
    h.cashsale = bill::TableRef::of(tableid).quicksale();
    if (!hasstarttime) h.starttime = now;
    // Blanks are ignored for this test only; the name itself is handed on as given. An unset field
    // tells the caller to leave the header's own value.
    if (serverallowed.trimmed() != QLatin1String("all")) h.server = serverallowed;
    return h;
}

bool OrderSession::sametable(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace tillora::orderentry
