// The recording of a payment, one unit of work over both databases.
#include <QJsonObject>
#include <algorithm>
#include <vector>

#include "bill/amounts.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/securityrow.h"
#include "common/db/transaction.h"
#include "common/db/unitofwork.h"
#include "common/format/messagetext.h"
#include "common/format/number.h"
#include "common/registry/registry.h"
#include "payment/rules/deposit.h"
#include "payment/rules/processing.h"
#include "payment/rules/processingsplit.h"
#include "recording/rules/stocksold.h"
#include "tables/rules/tablelock.h"

namespace tillora::payment {

namespace {

double cents(Money m) {
    return bill::toCents(m).toDouble();
}

// The takings of one payment or deposit, as the shift's rows add them; the bill's guests come
// once, with the payment that pays the bill (a split part before the last adds none).
QJsonObject takings(const PaymentRecord& p, bool billpaid) {
    return {{QStringLiteral("deposit"), p.deposit()},
            {QStringLiteral("cash"), p.tenders.cash.toDouble()},
            {QStringLiteral("card"), p.cardtotal().toDouble()},
            {QStringLiteral("voucher"), p.vouchertotal().toDouble()},
            {QStringLiteral("cheque"), p.tenders.cheque.toDouble()},
            {QStringLiteral("tab"), p.tenders.tab.toDouble()},
            {QStringLiteral("guests"), billpaid ? p.facts.guests : 0}};
}

// Adds one payment's takings to the first row of `table` (dailytrans or ALLdailytrans), made
// when there is none. Every figure grows by an increment in the statement itself; the cash
// received starts at the first cash when it was never set; deposits keep two decimals.
void addtakings(db::Database& db, const QString& table, const QJsonObject& v) {
    const QString t = db::quoteName(table);
    const QString first = firsttakingsrow(db, table);
    const double cash = v.value(QStringLiteral("cash")).toDouble();
    const double card = v.value(QStringLiteral("card")).toDouble();
    const double voucher = v.value(QStringLiteral("voucher")).toDouble();
    const double cheque = v.value(QStringLiteral("cheque")).toDouble();
    if (v.value(QStringLiteral("deposit")).toBool()) {
        db.execute(QStringLiteral("UPDATE ") + t +
                       QStringLiteral(" SET depcardpaid = round(ifnull(depcardpaid, 0) + ?, 2), "
                                      "depchequepaid = round(ifnull(depchequepaid, 0) + ?, 2), "
                                      "depcashpaid = round(ifnull(depcashpaid, 0) + ?, 2), "
                                      "depgiftpaid = round(ifnull(depgiftpaid, 0) + ?, 2)") +
                       first,
                   {card, cheque, cash, voucher});
        return;
    }
    db.execute(QStringLiteral("UPDATE ") + t +
                   QStringLiteral(" SET cashpaid = ifnull(cashpaid, 0) + ?, cardpaid = "
                                  "ifnull(cardpaid, 0) + ?, voucherpaid = ifnull(voucherpaid, 0) "
                                  "+ ?, chequepaid = ifnull(chequepaid, 0) + ?, tabpaid = "
                                  "ifnull(tabpaid, 0) + ?, guests = ifnull(guests, 0) + ?, "
                                  "cashreceived = CASE WHEN cashreceived IS NULL THEN ? ELSE "
                                  "cashreceived + ? END") +
                   first,
               {cash, card, voucher, cheque, v.value(QStringLiteral("tab")).toDouble(),
                v.value(QStringLiteral("guests")).toInt(), cash, cash});
}

const bool kPaymentChangesRegistered = [] {
    db::registerLocalChange(QStringLiteral("dailytrans"),
                            [](db::Database& local, const QJsonObject& v) {
                                addtakings(local, QStringLiteral("dailytrans"), v);
                            });
    // The cash the drawer should hold grows by the cash part of every payment.
    db::registerLocalChange(
        QStringLiteral("cashindrawer"), [](db::Database& local, const QJsonObject& v) {
            const double cash = v.value(QStringLiteral("cash")).toDouble();
            db::addshippedsecurityrow(local);
            local.execute(QStringLiteral("UPDATE security SET cashindrawer = "
                                         "ifnull(cashindrawer, 0) + ? WHERE rowid = (SELECT "
                                         "min(rowid) FROM security)"),
                          {cash});
        });
    return true;
}();

// Still open to pay inside the unit: the bill (or split part) stands unpaid. Another
// workstation that took it meanwhile has marked it paid in its own commit.
bool payable(db::Database& shared, const PaymentRecord& p) {
    if (p.deposit() || p.quicksale()) return true;
    const db::Recordset rs =
        p.partpay
            ? db::Recordset::select(shared,
                                    QStringLiteral("SELECT billpaid AS paid FROM sbtables "
                                                   "WHERE sbbillno = ? ORDER BY id LIMIT 1"),
                                    {p.sbbill})
            : db::Recordset::select(shared,
                                    QStringLiteral("SELECT Billpaid AS paid FROM tables "
                                                   "WHERE TableId = ? ORDER BY rowid LIMIT 1"),
                                    {p.tableid});
    return !rs.isEmpty() && !rs.flag(QStringLiteral("paid"));
}

// The staff takings row of a payment (secure mode: one row a bill or split part, rewritten by a
// later payment of it) or of a deposit (always a new row).
void recordstafftakings(db::Database& shared, const PaymentRecord& p) {
    const QString staffbill = p.partpay ? p.sbbill : p.billno;
    QVariant row;
    if (!p.deposit()) {
        if (!p.facts.secure) return;
        row = shared.scalar(
            QStringLiteral("SELECT wa FROM staffshiftsales WHERE staffbill = ? ORDER BY wa"),
            {staffbill.trimmed()});
    }
    const QVariantList values{p.facts.memberpin,
                              p.staff,
                              p.tableid,
                              staffbill,
                              p.cardtotal().toDouble(),
                              cents(p.tenders.cash),
                              p.tenders.cheque.toDouble(),
                              p.vouchertotal().toDouble(),
                              p.tenders.tab.toDouble(),
                              clock::time(),
                              clock::today()};
    if (row.isValid()) {
        QVariantList params = values;
        params << row;
        shared.execute(QStringLiteral("UPDATE staffshiftsales SET id = ?, staffname = ?, "
                                      "stafftable = ?, staffbill = ?, staffcard = ?, staffcash = "
                                      "?, staffcheque = ?, staffvoucher = ?, stafftab = ?, "
                                      "stafftime = ?, staffdate = ? WHERE wa = ?"),
                       params);
    } else {
        shared.execute(QStringLiteral("INSERT INTO staffshiftsales (id, staffname, stafftable, "
                                      "staffbill, staffcard, staffcash, staffcheque, "
                                      "staffvoucher, stafftab, stafftime, staffdate) VALUES (?, ?, "
                                      "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values);
    }
}

void recordvouchertotals(db::Database& shared, const PaymentRecord& p) {
    if (shared.scalar(QStringLiteral("SELECT count(*) FROM vouchershifttotals")).toInt() == 0)
        shared.execute(
            QStringLiteral("INSERT INTO vouchershifttotals (avouchertotal, "
                           "bvouchertotal, cvouchertotal) VALUES (0, 0, 0)"));
    const auto& v = p.tenders.vouchers;
    const auto& names = p.facts.vouchernames;
    shared.execute(
        QStringLiteral("UPDATE vouchershifttotals SET avouchertotal = ifnull(avouchertotal, 0) + "
                       "?, bvouchertotal = ifnull(bvouchertotal, 0) + ?, cvouchertotal = "
                       "ifnull(cvouchertotal, 0) + ?, avouchername = ?, bvouchername = ?, "
                       "cvouchername = ? WHERE rowid = (SELECT min(rowid) FROM "
                       "vouchershifttotals)"),
        {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), names[0], names[1], names[2]});
}

// The takings of the shift, of all workstations, of the staff member, the tip and the vouchers.
void recordtrans(db::UnitOfWork& unit, const PaymentRecord& p, bool billpaid) {
    db::Database& shared = unit.shared();
    unit.changeLocal(QStringLiteral("dailytrans"), takings(p, billpaid));
    if (!p.deposit()) {
        recordstafftakings(shared, p);
        if (p.tenders.tip > Money())
            shared.execute(
                QStringLiteral("INSERT INTO tips (tvalue, ldate, staff) VALUES (?, ?, ?)"),
                {p.tenders.tip.toDouble(), clock::today(), p.staff});
    } else {
        recordstafftakings(shared, p);
    }
    addtakings(shared, QStringLiteral("ALLdailytrans"), takings(p, billpaid));
    recordvouchertotals(shared, p);
}

void upsertcusttrans(db::Database& shared, const PaymentRecord& p, const QVariantList& values,
                     const QString& fields) {
    const QVariant row = shared.scalar(
        QStringLiteral("SELECT rowid FROM custtrans WHERE billno = ? ORDER BY rowid"), {p.billno});
    if (row.isValid()) {
        QVariantList params = values;
        params << row;
        QStringList sets;
        for (const QString& f : fields.split(QLatin1Char(','))) sets << f.trimmed() + " = ?";
        shared.execute(QStringLiteral("UPDATE custtrans SET ") + sets.join(QStringLiteral(", ")) +
                           QStringLiteral(" WHERE rowid = ?"),
                       params);
    } else {
        QStringList marks;
        for (int i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
        shared.execute(QStringLiteral("INSERT INTO custtrans (") + fields +
                           QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                           QStringLiteral(")"),
                       values);
    }
}

// The customer account: the charge to the tab customer, or a loyalty customer's bill paid in
// full.
void recordaccount(db::Database& shared, const PaymentRecord& p) {
    const double tabcust = format::val(p.tabcustid);
    const Money tab = p.tenders.tab;
    const QString description = QStringLiteral("Table ") + p.tableid;
    if (tabcust > 0) {
        shared.execute(QStringLiteral("UPDATE loyalty SET balance = ifnull(balance, 0) + ?, "
                                      "balancespent = ifnull(balancespent, 0) + ?, lastspend = ?, "
                                      "people = ifnull(people, 0) + ?, lasttable = ?, lastvisit = "
                                      "? WHERE id = ?"),
                       {tab.toDouble(), tab.toDouble(), tab.toDouble(), p.facts.guests, p.tableid,
                        clock::today(), qlonglong(tabcust)});
        if (tab > Money())
            upsertcusttrans(shared, p,
                            {clock::today(), qlonglong(tabcust), tab.toDouble(), description,
                             clock::today(), p.billno},
                            QStringLiteral("transdate, customerid, moneyspend, Description, "
                                           "lastvisit, billno"));
        return;
    }
    if (p.facts.customer != 0 && p.facts.splittotal.isZero())
        upsertcusttrans(shared, p,
                        {clock::today(), p.facts.customer, p.facts.billtotal.toDouble(),
                         p.facts.billtotal.toDouble(), description, p.billno},
                        QStringLiteral("transdate, customerid, moneyspend, moneypaid, "
                                       "Description, billno"));
}

// The paid-bill archive row of a payment (a deposit has none). A quick sale's row is named
// "CASH SALE" (its split part: the table and "CASH SALE SPLIT").
void archivebill(db::Database& shared, const PaymentRecord& p) {
    if (p.deposit()) return;
    const BillFacts& f = p.facts;
    const QString table = !p.quicksale()
                              ? (p.partpay ? p.tableid + QStringLiteral("SPLIT") : p.tableid)
                              : (p.partpay ? p.tableid + QStringLiteral("CASH SALE SPLIT")
                                           : QStringLiteral("CASH SALE"));
    const std::optional<Money> deposit = p.quicksale() ? std::nullopt : functiondeposit(f.lines);
    QVariant approvno, transid;
    if (!f.cardapproval.trimmed().isEmpty()) approvno = f.cardapproval;
    if (!f.cardtransid.trimmed().isEmpty()) transid = f.cardtransid;
    shared.execute(
        QStringLiteral("INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, "
                       "cashpaid, cardpaid, chequepaid, voucherpaid, guests, billnumber, total, "
                       "food, drinks, tabpaid, tips, na, beer, mixd, wine, approvno, transid) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {deposit ? depositbilldate(f) : clock::today(),
         clock::time(),
         table,
         p.staff,
         p.tenders.cash.toDouble(),
         p.cardtotal().toDouble(),
         p.tenders.cheque.toDouble(),
         deposit ? p.vouchertotal().toDouble() : cents(p.vouchertotal()),
         f.guests,
         format::val(p.billno),
         cents(f.billtotal + deposit.value_or(Money())),
         cents(f.billtotal - f.drinktotal),
         f.drinktotal.toDouble(),
         deposit ? QVariant() : p.tenders.tab.toDouble(),
         p.tenders.tip.toDouble(),
         f.na.toDouble(),
         f.beer.toDouble(),
         f.mixd.toDouble(),
         f.wine.toDouble(),
         approvno,
         transid});
}

// The items sold of a paid bill and the ingredients they used, booked once a bill: by the
// payment of the whole bill, or by the split part that settles it, with all the bill's lines.
// The year of the item sales is this workstation's cycle year.
void bookstocksold(db::Database& shared, db::Database& local, const PaymentRecord& p,
                   const QVector<bill::Line>& lines) {
    const QVariant interval =
        local.scalar(QStringLiteral("SELECT interval FROM security ORDER BY rowid"));
    recording::writestocksold(shared, lines, p.tableid,
                              interval.isValid() ? interval.toString() : QStringLiteral("1"),
                              clock::now());
}

// The business-wide spend per head: the guests once a bill (a split part adds its spend only)
// and the amount this payment took. A count still at no guests keeps the average it had.
void recordspendperhead(db::Database& shared, const PaymentRecord& p, bool billpaid) {
    if (shared.scalar(QStringLiteral("SELECT count(*) FROM averageperhead")).toInt() == 0)
        shared.execute(
            QStringLiteral("INSERT INTO averageperhead (peoplevisited, totalspend) "
                           "VALUES (0, 0)"));
    const int guests = billpaid ? p.facts.guests : 0;
    const double spend = p.tenders.tendered().toDouble();
    shared.execute(QStringLiteral("UPDATE averageperhead SET peoplevisited = "
                                  "ifnull(peoplevisited, 0) + ?1, totalspend = ifnull(totalspend, "
                                  "0) + ?2, aveperhead = CASE WHEN ifnull(peoplevisited, 0) + ?1 "
                                  "> 0 THEN round((ifnull(totalspend, 0) + ?2) / "
                                  "(ifnull(peoplevisited, 0) + ?1), 2) ELSE aveperhead END WHERE "
                                  "rowid = (SELECT min(rowid) FROM averageperhead)"),
                   {guests, spend});
}

// The loyalty member on the bill, found by id or phone: spend, guests, last table and visit.
void recordmember(db::Database& shared, const PaymentRecord& p, bool billpaid) {
    const double n = p.facts.customer;
    if (n <= 0) return;
    const QString digits = format::cstr(n);
    const QString member = QStringLiteral(
        " WHERE rowid = (SELECT rowid FROM loyalty WHERE id = ? "
        "OR phone = ? OR phone2 = ? ORDER BY rowid LIMIT 1)");
    if (p.deposit()) {
        shared.execute(QStringLiteral("UPDATE loyalty SET lastvisit = ?") + member,
                       {clock::today(), n, digits, digits});
        return;
    }
    // A split part adds what it paid; the guests come once, with the payment that pays the bill.
    const Money total = p.partpay ? p.facts.splittotal : p.facts.billtotal;
    shared.execute(QStringLiteral("UPDATE loyalty SET balancespent = round(ifnull(balancespent, "
                                  "0) + ?, 2), lastspend = ?, people = ifnull(people, 0) + ?, "
                                  "lasttable = ?, lastvisit = ?") +
                       member,
                   {total.toDouble(), total.toDouble(), billpaid ? p.facts.guests : 0, p.tableid,
                    clock::today(), n, digits, digits});
}

// What the gift card tendered whole paid: what this payment owed (the part for a split part, the
// tip with it) less the other tenders, never below nothing and never more than the card.
Money voucherused(const PaymentRecord& p) {
    const Money gift = p.tenders.vouchers[0];
    Money due = p.total;
    if (p.dualrate > 0) due = Money::fromDouble(due.toDouble() / p.dualrate);
    Money covered = owing(due, p.tenders) + gift;
    if (covered < Money()) covered = Money();
    return gift > covered ? covered : gift;
}

// The payment as the shift counts it: a gift card looked up is counted for what it paid, so
// that what stays on it is counted once, when it is spent.
PaymentRecord ascounted(const PaymentRecord& p) {
    PaymentRecord counted = p;
    if (!p.voucherid.trimmed().isEmpty() && p.tenders.vouchers[0] > Money())
        counted.tenders.vouchers[0] = voucherused(p);
    return counted;
}

// The gift card used as a tender, taken off only while it still holds the value the screen
// found: another workstation that used it meanwhile leaves it short, and the payment is then
// not recorded. False in that case.
bool redeemvoucher(db::Database& shared, const PaymentRecord& p, QStringList* notices) {
    const QString id = p.voucherid.trimmed();
    const Money gift = p.tenders.vouchers[0];
    if (id.isEmpty() || gift <= Money()) return true;
    const Money used = voucherused(p);
    const Money rest = gift - used;
    const QVariantList held{format::val(id), gift.toDouble()};
    const int changed =
        rest > Money()
            ? shared.execute(QStringLiteral("UPDATE unredvoucher SET vouchervalue = vouchervalue "
                                            "- ? WHERE voucherid = ? AND vouchervalue >= ?"),
                             {used.toDouble(), held[0], held[1]})
            : shared.execute(QStringLiteral("DELETE FROM unredvoucher WHERE voucherid = ? AND "
                                            "vouchervalue >= ?"),
                             held);
    if (changed == 0) return false;
    // Every use is logged, the last one too, so the card's history shows where it went.
    if (used > Money())
        shared.execute(
            QStringLiteral("INSERT INTO voucherlog (voucherid, voucherdate, vouchertime, "
                           "voucherstaff, voucherval, comment) VALUES (?, ?, ?, ?, ?, ?)"),
            {p.voucherid, clock::today(), clock::time(), p.staff, (-used).toDouble(),
             QStringLiteral("paid for bill # ") + p.billno});
    if (rest > Money() && notices)
        notices->append(format::lines(
            {QStringLiteral("Important"), QString(31, QLatin1Char('=')),
             QStringLiteral("The Balance of Giftvoucher/card with the ID #") + p.voucherid +
                 QStringLiteral(" has been updated to ") + p.facts.currsymbol + QLatin1Char(' ') +
                 format::cstr(rest.toDouble())}));
    return true;
}

// The taxes of a whole bill's lines, summed by name (each to the cent), added to the day's and
// the shift's taxes: once a bill, when it is paid whole or by its last split part.
void collecttaxes(db::Database& shared, const PaymentRecord& p, const QVector<bill::Line>& lines) {
    std::vector<std::pair<QString, Money>> sums;
    for (const bill::Line& line : lines)
        for (const bill::LineTax& tax : line.taxes) {
            const Money amount = bill::toCents(tax.value.value_or(Money()));
            if (amount <= Money()) continue;
            const auto it = std::find_if(sums.begin(), sums.end(),
                                         [&](const auto& s) { return s.first == tax.name; });
            if (it != sums.end())
                it->second += amount;
            else
                sums.emplace_back(tax.name, amount);
        }
    const QString today = clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    for (const auto& [name, amount] : sums) {
        if (name.trimmed().isEmpty() || name.trimmed() == QLatin1String("na")) continue;
        const int added = shared.execute(
            QStringLiteral("UPDATE taxcollected SET \"Value\" = ifnull(\"Value\", 0) + ?, "
                           "datecollected = ?, billnumber = ? WHERE rowid = (SELECT rowid FROM "
                           "taxcollected WHERE substr(datecollected, 1, 10) = ? AND taxname = ? "
                           "ORDER BY rowid LIMIT 1)"),
            {amount.toDouble(), clock::today(), format::val(p.billno), today, name});
        if (added == 0)
            shared.execute(QStringLiteral("INSERT INTO taxcollected (datecollected, taxname, "
                                          "\"Value\", billnumber) VALUES (?, ?, ?, ?)"),
                           {clock::today(), name, amount.toDouble(), format::val(p.billno)});
        const int shifted = shared.execute(
            QStringLiteral("UPDATE shifttax SET taxvalue = ifnull(taxvalue, 0) + ? WHERE rowid = "
                           "(SELECT rowid FROM shifttax WHERE taxname = ? ORDER BY rowid LIMIT 1)"),
            {amount.toDouble(), name});
        if (shifted == 0)
            shared.execute(QStringLiteral("INSERT INTO shifttax (taxname, taxvalue) VALUES (?, ?)"),
                           {name, amount.toDouble()});
    }
}

// A quick sale's open bill goes with its payment.
void clearquicksale(db::Database& shared, const PaymentRecord& p) {
    if (!p.quicksale() || p.partpay) return;
    shared.execute(QStringLiteral("DELETE FROM tables WHERE TableId = ?"), {p.tableid});
    shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE TableId = ?"),
                   {p.tableid.trimmed()});
}

// A deposit's amount on its function, in the same commit as the takings it is recorded in: the
// function's deposits paid grow by it and its balance falls by it, so that deposits taken at
// two workstations at once both count. A function deleted meanwhile is not there to be paid on
// (the function screen adds it again).
void recordfunctiondeposit(db::Database& shared, const PaymentRecord& p) {
    if (!p.deposit() || p.functionno.trimmed().isEmpty()) return;
    const double paid = depositresult(p).paid.toDouble();
    shared.execute(QStringLiteral("UPDATE functions SET paid = round(ifnull(paid, 0) + ?, 4), "
                                  "balance = round(ifnull(balance, 0) - ?, 4) WHERE rowid = "
                                  "(SELECT rowid FROM functions WHERE bookingid = ? ORDER BY "
                                  "rowid LIMIT 1)"),
                   {paid, paid, p.functionno.trimmed()});
}

// The bill's paid mark, in the same commit as everything it stands for.
void markpaid(db::Database& shared, const PaymentRecord& p) {
    if (p.deposit() || p.quicksale() || p.partpay) return;
    shared.execute(QStringLiteral("UPDATE tables SET Billpaid = 1 WHERE TableId = ?"), {p.tableid});
}

}  // namespace

QString firsttakingsrow(db::Database& db, const QString& table) {
    const QString t = db::quoteName(table);
    if (db.scalar(QStringLiteral("SELECT count(*) FROM ") + t).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO ") + t +
                   QStringLiteral(" (cashpaid, cardpaid, voucherpaid, chequepaid, tabpaid, guests, "
                                  "depcardpaid, depchequepaid, depcashpaid, depgiftpaid, "
                                  "functionvalue) VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
    return QStringLiteral(" WHERE rowid = (SELECT min(rowid) FROM ") + t + QStringLiteral(")");
}

bool clearsorder(const PaymentRecord& p) {
    if (!p.facts.autoclear || !p.facts.splittotal.isZero()) return false;
    return p.takeawayordelivery();
}

// The header goes first (the first row of the id, should there ever be more), then the lines.
// Nothing writes the header again afterwards: a paid header without lines would stand among
// the open orders as an empty bill, already paid, that nobody ordered.
void removepaidbill(db::Database shared, const QString& table) {
    shared.execute(QStringLiteral("DELETE FROM tables WHERE rowid = (SELECT rowid FROM tables "
                                  "WHERE TableId = ? ORDER BY rowid LIMIT 1)"),
                   {table});
    shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE TableId = ?"), {table.trimmed()});
}

Money PaymentRecord::cardtotal() const {
    if (facts.usegateway) return tenders.credit + tenders.debit;
    Money sum;
    for (const Money& card : tenders.cards) sum += card;
    return sum;
}

Money PaymentRecord::vouchertotal() const {
    return tenders.vouchers[0] + tenders.vouchers[1] + tenders.vouchers[2];
}

Recorded recordpayment(db::Database shared, db::Database local, const PaymentRecord& tendered,
                       QStringList* notices) {
    (void)kPaymentChangesRegistered;
    const PaymentRecord p = ascounted(tendered);
    db::UnitOfWork unit(shared, local,
                        {p.payid,
                         p.deposit()     ? QStringLiteral("deposit")
                         : p.quicksale() ? QStringLiteral("quicksale")
                         : p.partpay     ? QStringLiteral("split")
                                         : QStringLiteral("bill"),
                         p.stationid, p.billno, p.tableid});
    if (db::UnitOfWork::committed(shared, p.payid)) return Recorded::AlreadyRecorded;
    if (!payable(shared, p)) return Recorded::NotPayable;
    markpaid(shared, p);
    recordfunctiondeposit(shared, p);
    // The table is no longer in use at this workstation; its lock file goes after the commit.
    if (!p.deposit() && !p.tableid.trimmed().isEmpty()) tables::resetInUse(shared, p.tableid);
    recordaccount(shared, p);
    archivebill(shared, p);
    if (!p.partpay && !p.deposit()) bookstocksold(shared, local, p, p.facts.lines);
    if (clearsorder(p)) removepaidbill(shared, p.tableid);
    // A split part settles its bill first: whether it paid the bill decides what counts once.
    std::optional<QVector<bill::Line>> settled;
    if (p.partpay) settled = settlesplitpart(shared, p);
    const bool billpaid = !p.partpay || settled.has_value();
    recordtrans(unit, p, billpaid);
    recordspendperhead(shared, p, billpaid);
    recordmember(shared, p, billpaid);
    QStringList queued;
    if (!redeemvoucher(shared, tendered, &queued)) return Recorded::NotPayable;
    if (p.partpay) {
        if (settled) {
            collecttaxes(shared, p, *settled);
            bookstocksold(shared, local, p, *settled);
        }
    } else if (!p.deposit()) {
        collecttaxes(shared, p, p.facts.lines);
        removesplitbills(shared, p);
    }
    clearquicksale(shared, p);
    unit.changeLocal(QStringLiteral("cashindrawer"),
                     {{QStringLiteral("cash"), p.tenders.cash.toDouble()}});
    unit.commit();
    if (notices) *notices << queued;
    return Recorded::Done;
}

void rollforwardpayments(db::Database shared, db::Database local) {
    (void)kPaymentChangesRegistered;
    try {
        db::ensureJournal(shared, local);
        db::rollForward(shared, local, registry::readComputerName());
    } catch (const db::DbError&) {
        // Logged by the database layer; the start goes on and the next payment tries again.
    }
}

void recordtip(db::Database shared, const PaymentRecord& p, Money tip, bool cardtip) {
    if (tip <= Money()) return;
    db::Transaction unit(shared);
    shared.execute(cardtip
                       ? QStringLiteral("INSERT INTO tips (cardtip, ldate, staff) VALUES (?, ?, ?)")
                       : QStringLiteral("INSERT INTO tips (tvalue, ldate, staff) VALUES (?, ?, ?)"),
                   {tip.toDouble(), clock::today(), p.staff});
    unit.commit();
}

}  // namespace tillora::payment
