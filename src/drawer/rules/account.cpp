/*
 * Takes a customer's payment off an account and keeps the tables that depend on it in step.
 * findcustomer and owed feed accountrequest, which fixes the amount due at lookup; processaccount
 * later records the payment made against that request. Its writes go through one DrawerUnit, so
 * leaving before the commit, by return or by exception, drops them together. The order matters:
 * the account row goes in before the balance is summed, the voucher is checked before the drawer
 * opens, and the drawer opens before the receipt prints.
 */
#include "drawer/rules/account.h"

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "tables/rules/billnumber.h"

namespace tillora::drawer {

namespace {

constexpr int kRuleWidth = 40;

// The id an answer names when it is one typed whole; no value, which equals no id, otherwise.
QVariant idOrNothing(const QString& answer) {
    const std::optional<qlonglong> id = format::idNumber(answer);
    return id ? QVariant(*id) : QVariant();
}

// Takes the voucher amount off the voucher, deleting it when nothing is left, and logs the
// use; false when the voucher is gone or holds less.
bool redeemvoucher(db::Database& shared, qlonglong voucherid, Money used, const QString& staffname,
                   qlonglong customerid) {
    // Should several rows share the voucher id, the one with the lowest rowid is checked and
    // changed. Its rowid is read along with the value so that the DELETE or UPDATE below hits that
    // row alone.
    const db::Recordset voucher = db::Recordset::select(
        shared,
        QStringLiteral(
            "SELECT rowid AS rid, vouchervalue FROM unredvoucher WHERE voucherid = ? ORDER "
            "BY rowid LIMIT 1"),
        {voucherid});
    if (voucher.isEmpty()) return false;
    // A voucher of 50.00 used for 20.00 leaves 30.00 and is updated; used for 50.00 it leaves zero
    // and the row is deleted; used for 60.00 it would go negative, so false is returned before
    // anything is written.
    const Money left = Money::fromDouble(voucher.number(QStringLiteral("vouchervalue"))) - used;
    if (left.isNegative()) return false;
    const qlonglong rowid = voucher.integer(QStringLiteral("rid"));
    if (left.isZero())
        shared.execute(QStringLiteral("DELETE FROM unredvoucher WHERE rowid = ?"), {rowid});
    else
        shared.execute(QStringLiteral("UPDATE unredvoucher SET vouchervalue = ? WHERE rowid = ?"),
                       {left.toDouble(), rowid});
    // The log takes the amount negated, so 20.00 used stands as -20.00, and the comment names the
    // account it paid.
    shared.execute(
        QStringLiteral("INSERT INTO voucherlog (voucherid, voucherdate, vouchertime, "
                       "voucherstaff, voucherval, comment) VALUES (?, ?, ?, ?, ?, ?)"),
        {QString::number(voucherid), clock::today(), clock::time(), staffname, (-used).toDouble(),
         QStringLiteral("paid for account # ") + QString::number(customerid)});
    return true;
}

// The running takings: added to the first row when it carries an id, else a row of their own.
void booktakings(db::Database& shared, const AccountPayment& p) {
    // These names go straight into the text of the UPDATE below, so they must stay fixed column
    // names of dailytrans. The INSERT at the end lists the same columns in the same order, because
    // its values are built by walking this array.
    const std::pair<const char*, Money> amounts[] = {{"cashpaid", p.cash},
                                                     {"cardpaid", p.card},
                                                     {"chequepaid", p.cheque},
                                                     {"voucherpaid", p.voucher}};
    const db::Recordset first = db::Recordset::select(
        shared, QStringLiteral("SELECT rowid AS rid, * FROM dailytrans ORDER BY rowid LIMIT 1"));
    // The first row is added to only when its id is above 0; an empty table, or a first row
    // without such an id, leads to the INSERT below.
    if (!first.isEmpty() && first.number(QStringLiteral("id")) > 0) {
        for (const auto& [field, amount] : amounts) {
            // An amount that is not positive leaves its column as it is. With 20.00 in cash and
            // nothing else, a cashpaid of 100.00 becomes 120.00 and the other three columns are
            // not touched.
            if (!positive(amount)) continue;
            const QString name = QString::fromLatin1(field);
            shared.execute(QStringLiteral("UPDATE dailytrans SET %1 = ? WHERE rowid = ?").arg(name),
                           {(Money::fromDouble(first.number(name)) + amount).toDouble(),
                            first.integer(QStringLiteral("rid"))});
        }
        return;
    }
    // Kinds of payment not used go in as NULL rather than 0: 20.00 in cash alone gives 20, NULL,
    // NULL, NULL.
    QVariantList values;
    for (const auto& [field, amount] : amounts)
        values << (positive(amount) ? QVariant(amount.toDouble()) : QVariant());
    shared.execute(QStringLiteral("INSERT INTO dailytrans (cashpaid, cardpaid, chequepaid, "
                                  "voucherpaid) VALUES (?, ?, ?, ?)"),
                   values);
}

// A heading stored as "0" prints as a dash, which is short enough to keep the column of the
// heading before it.
QString heading(const db::Recordset& setup, int n) {
    const QString text = setup.text(QStringLiteral("header%1").arg(n));
    return text == QLatin1String("0") ? QStringLiteral("-") : text;
}

// prc: the receipt on the bill printer, then for cash the driver's own drawer opener.
void printreceipt(db::Database& local, const Operator& op, const AccountPayment& p,
                  qlonglong receipt) {
    const db::Recordset setup = db::Recordset::table(local, QStringLiteral("setup"));
    devices::findprinter(setup.text(QStringLiteral("billprinter")), devices::Match::Caseless);
    devices::Printers& pr = devices::printers();
    // opencashdrawer may have left the printer object in the "control" font just before this, so
    // the receipt sets its own font before it prints.
    pr.setFontName(QStringLiteral("arial"));
    pr.setFontSize(10);
    // Each heading centred on its own column; one of two characters or fewer stands at the
    // column of the heading before it.
    int column = 1;
    const auto headingLine = [&](int n, int base, bool halfUp) {
        const QString text = heading(setup, n);
        if (text.size() > 2) column = headingcolumn(int(text.size()), base, halfUp);
        pr.print({devices::tab(column), text});
    };
    pr.setFontSize(14);
    // A first heading of 20 characters starts at column 15 - 10 = 5. If the second is stored as
    // "0", its dash is printed at column 5 as well.
    headingLine(1, 15, true);
    pr.setFontSize(10);
    headingLine(2, 18, false);
    headingLine(3, 18, false);
    headingLine(4, 18, true);
    const QString rule(kRuleWidth, QLatin1Char('-'));
    const auto line = [&](const QString& label, const devices::PrintItem& value) {
        pr.print({label, devices::tab(25), value});
    };
    pr.print({rule});
    line(QStringLiteral("TAX INVOICE NO..."), devices::number(double(receipt)));
    line(QStringLiteral("ABN:..."), heading(setup, 5));
    pr.print({rule});
    line(QStringLiteral("Date..."), locale::shortDate(clock::today()));
    line(QStringLiteral("Time..."), locale::timeText(clock::time()));
    line(QStringLiteral("Pay Processed by..."), op.staffname);
    pr.print({rule});
    pr.print({QStringLiteral("ACCOUNT PAYMENT RECEIPT")});
    pr.print({rule});
    line(QStringLiteral("Customer Name...."), p.request.payer);
    line(QStringLiteral("Account Number...:"), QString::number(p.request.customerid));
    line(QStringLiteral("Payment received...:"),
         p.total().format(QString::fromLatin1(kPlainAmount)));
    line(QStringLiteral("New Account Balance...:"),
         p.newbalance().format(QString::fromLatin1(kPlainAmount)));
    pr.print({rule});
    for (int i = 0; i < 11; ++i) pr.print({QStringLiteral(" ")});
    pr.endDoc();
    // This is a document of its own, ended apart from the receipt, with its own font. A payment
    // without cash stops at the receipt.
    if (positive(p.cash)) {
        pr.setFontName(QStringLiteral("16 cpi"));
        pr.setFontSize(8);
        pr.print({QString(QChar(129))}, true);
        pr.endDoc();
    }
}

}  // namespace

// One statement tries both readings of the answer: "57" matches id 57 or phone "57", while "12abc"
// binds NULL for the id and can match by phone only. When two customers fit, the lower rowid wins.
std::optional<Customer> findcustomer(db::Database& shared, const QString& answer) {
    const QString trimmed = answer.trimmed();
    const db::Recordset found = db::Recordset::select(
        shared,
        QStringLiteral("SELECT cname, id FROM loyalty WHERE id = ? OR phone = ? ORDER BY rowid "
                       "LIMIT 1"),
        {idOrNothing(trimmed), trimmed});
    if (found.isEmpty()) return {};
    return Customer{found.integer(QStringLiteral("id")), found.text(QStringLiteral("cname"))};
}

Money owed(db::Database& shared, qlonglong customerid) {
    const db::Recordset sums = db::Recordset::select(
        shared,
        QStringLiteral("SELECT SUM(moneyspend) AS spend, SUM(moneypaid) AS paid FROM custtrans "
                       "WHERE customerid = ?"),
        {customerid});
    return Money::fromDouble(sums.number(QStringLiteral("spend"))) -
           Money::fromDouble(sums.number(QStringLiteral("paid")));
}

payment::PaymentRequest accountrequest(const Customer& customer, Money owed, const Operator& op) {
    payment::PaymentRequest request;
    request.paying = payment::Paying::Account;
    request.payer = customer.name;
    request.customerid = customer.id;
    // newbalance starts from this amount, so the rounding here also keeps fractions of a cent in
    // the account rows out of the balance on the receipt.
    request.due = owed.roundedToCents();
    request.staff = op.staffname;
    request.workstation = op.stationid;
    return request;
}

int headingcolumn(int length, int base, bool halfUp) {
    // Integer division rounds length / 2 down, so for an odd length this is already the half
    // rounded up, and the column below it is the other neighbour.
    int column = base - length / 2;
    if (length % 2 == 1) {
        // base - length / 2 ends in a half: up, or to the even one of its two neighbours.
        const int below = column - 1;
        // Length 15 on base 18 gives 10.5: 11 with halfUp, otherwise the even 10. Length 17 on
        // base 18 gives 9.5, which becomes 10 either way.
        column = halfUp ? column : (below % 2 == 0 ? below : column);
    }
    // A heading of 40 characters on base 15 would start at -5 and is moved to column 1.
    return std::max(column, 1);
}

AccountResult processaccount(DrawerDatabases& dbs, const QString& id, const Operator& op,
                             const DrawerDevice& drawer, const AccountPayment& p) {
    DrawerUnit unit(dbs, id, QStringLiteral("account"));
    // Asked before a bill number is drawn, so repeating a recorded id uses up no receipt number.
    if (unit.recordedbefore()) return {AccountOutcome::Recorded, 0, Stood::Before};
    db::Database& shared = unit.shared();
    AccountResult result;
    result.receipt = tables::nextBillNumber(shared);
    const QString reason = QStringLiteral("Account Payment #") + QString::number(result.receipt);
    // The log row keeps the cash as typed text, while the running cash and the shift movement
    // below take the Money amount.
    if (positive(p.cash))
        writecashdrawer(shared,
                        {op.staffname, reason, p.cashtyped, QStringLiteral("-"), op.stationid});
    unit.addcashindrawer(p.cash);
    // This row must be in place before owed is called below, because the stored balance is summed
    // afresh from custtrans and has to include this payment.
    shared.execute(QStringLiteral("INSERT INTO custtrans (customerid, moneypaid, transdate, "
                                  "Description) VALUES (?, ?, ?, ?)"),
                   {p.request.customerid, p.total().toDouble(), clock::today(),
                    QStringLiteral("Payment processed by ") + p.request.staff});
    // A voucher that is gone or too small ends the payment here, before the drawer or the printer
    // has done anything. The rows written above go with the uncommitted unit.
    if (p.voucherid &&
        !redeemvoucher(shared, *p.voucherid, p.voucher, op.staffname, p.request.customerid))
        return {AccountOutcome::VoucherGone, 0, Stood::Whole};
    // The balance as every screen keeps it: what the customer owes, a debt being positive.
    shared.execute(
        QStringLiteral("UPDATE loyalty SET balance = ? WHERE id = ?"),
        {owed(shared, p.request.customerid).roundedToCents().toDouble(), p.request.customerid});
    booktakings(shared, p);
    if (positive(p.cash)) unit.addshiftmovement({op.staffname, reason, p.cash, std::nullopt});
    // Only Kick::Failed throws; a workstation with no drawer attached counts as opened and the
    // payment goes on. Under PortTest::None an empty port is tried like any other, and its failure
    // leads to the printer's driver.
    if (positive(p.cash) && !opened(opencashdrawer(drawer, PortTest::None)))
        throw devices::DeviceError::printerError();
    printreceipt(unit.local(), op, p, result.receipt);
    result.stood = unit.commit();
    return result;
}

}  // namespace tillora::drawer
