/*
 * Checks, records, deletes and lists expenses. An entry goes through checkexpense first, since
 * recordexpense reads the amount without testing it again; it then writes the expense, a profit
 * and loss row and the supplier's balance in one transaction. deleteexpense takes back the expense
 * and lowers a profit and loss figure, while removeexpense touches the expense row alone. The two
 * lists read the tables in a single forward pass.
 */
#include "stock/rules/expenses.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/format.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"

namespace tillora::stock {

namespace {

// Commits a unit past the points where the tests stop it.
void commitUnit(db::Transaction& unit) {
    // A stop at this point leaves the unit uncommitted; at the later one the change is already in
    // the database.
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    db::writehooks::point(QStringLiteral("after-shared-commit"));
}

}  // namespace

QStringList paymentmethods() {
    return {QStringLiteral("Cheque"), QStringLiteral("Card"), QStringLiteral("EFT"),
            QStringLiteral("Cash")};
}

// The first failure is the one reported. The text fields are tested for emptiness without
// trimming, and the method is not compared with paymentmethods.
std::optional<ExpenseRefusal> checkexpense(const ExpenseEntry& entry) {
    if (!entry.day.isValid()) return ExpenseRefusal::NoDate;
    if (entry.receiver.isEmpty()) return ExpenseRefusal::NoReceiver;
    if (entry.method.isEmpty()) return ExpenseRefusal::NoMethod;
    if (entry.reason.isEmpty()) return ExpenseRefusal::NoReason;
    const TypedAmount amount = readTypedAmount(entry.amount);
    // These two kinds are sorted out before the range test, which would otherwise report them as
    // TooSmall. After that, 0.99 is refused as too small and 1.00 passes.
    if (amount.kind == TypedAmount::Kind::NotANumber || amount.kind == TypedAmount::Kind::TooLarge)
        return ExpenseRefusal::NotAnAmount;
    if (!amount.within(kLeastExpense, kMostTypedAmount)) return ExpenseRefusal::TooSmall;
    return std::nullopt;
}

// Gives the value whatever kind the reading had, so it means something only for an entry that was
// checked.
Money expenseamount(const ExpenseEntry& entry) {
    return readTypedAmount(entry.amount).value;
}

ExpenseRecorded recordexpense(db::Database shared, const ExpenseEntry& entry, const QDate& today) {
    // Read once, so that the expense, the profit and loss row and the balance all get the same
    // figure.
    const double amount = expenseamount(entry).toDouble();
    db::Transaction unit(shared);
    shared.execute(QStringLiteral("INSERT INTO expenserecords (ldate, rname, reason, amount, "
                                  "method) VALUES (?, ?, ?, ?, ?)"),
                   {entry.day, entry.receiver, entry.reason, amount, entry.method});
    db::writehooks::point(QStringLiteral("expense-written"));
    // A row of its own for every payment, dated the day it was recorded.
    shared.execute(QStringLiteral("INSERT INTO profitloss (ldate, expensespaid) VALUES (?, ?)"),
                   {today, amount});
    db::writehooks::point(QStringLiteral("profitloss-written"));
    // The first supplier of the name, letter case aside, within the unit's write lock.
    const int raised = shared.execute(
        QStringLiteral("UPDATE vendorcards SET balance = coalesce(balance, 0) + ? WHERE rowid = "
                       "(SELECT rowid FROM vendorcards WHERE CompanyName = ? ORDER BY rowid "
                       "LIMIT 1)"),
        {amount, entry.receiver});
    // A receiver who is no supplier does not undo the payment: the other two rows are committed
    // all the same.
    commitUnit(unit);
    // The subquery yields one rowid at most, so the count is 1 or 0. With no match it yields null,
    // which equals no rowid.
    return raised ? ExpenseRecorded::BalanceRaised : ExpenseRecorded::NoSupplier;
}

ExpenseDeleted deleteexpense(db::Database shared, qlonglong id, const QDate& today) {
    db::Transaction unit(shared);
    const QVariant amount =
        shared.scalar(QStringLiteral("SELECT amount FROM expenserecords WHERE id = ?"), {id});
    // The amount has to be read before this line, as the row is gone afterwards. When nothing was
    // deleted, the return leaves the unit without a commit and the profit and loss rows untouched.
    if (!shared.execute(QStringLiteral("DELETE FROM expenserecords WHERE id = ?"), {id}))
        return ExpenseDeleted::Gone;
    db::writehooks::point(QStringLiteral("expense-deleted"));
    // An entry stored without an amount counts as 0 here, so it lowers nothing.
    const Money paid = Money::fromDouble(amount.toDouble());
    // recordexpense adds a row for each payment, so a day can have several. The one lowered is the
    // first of `today`, whatever the entry's own date, and it need not be the row that came with
    // this expense.
    const db::Recordset day = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid AS rid, expensespaid FROM profitloss WHERE ldate = ? ORDER "
                       "BY rowid LIMIT 1"),
        {today});
    // With 80.00 on the row and 30.00 deleted, 50.00 is written back. Without a row, or with an
    // empty figure, this step is skipped and the deletion still goes ahead.
    if (!day.isEmpty() && !day.isNull(QStringLiteral("expensespaid")))
        shared.execute(
            QStringLiteral("UPDATE profitloss SET expensespaid = ? WHERE rowid = ?"),
            {(Money::fromDouble(day.number(QStringLiteral("expensespaid"))) - paid).toDouble(),
             day.integer(QStringLiteral("rid"))});
    commitUnit(unit);
    return ExpenseDeleted::Deleted;
}

// A single statement, so it needs no transaction of its own to be all or nothing.
bool removeexpense(db::Database shared, qlonglong id) {
    return shared.execute(QStringLiteral("DELETE FROM expenserecords WHERE id = ?"), {id}) > 0;
}

QList<ExpenseRow> expenselist(db::Database shared) {
    QList<ExpenseRow> rows;
    // Entries of the same date come with the highest id first, which keeps their order fixed.
    for (db::ForwardSet r(shared,
                          QStringLiteral("SELECT id, ldate, rname, reason, amount, method FROM "
                                         "expenserecords ORDER BY ldate DESC, id DESC"));
         !r.eof(); r.moveNext()) {
        ExpenseRow row;
        row.id = r.integer(QStringLiteral("id"));
        // The cells follow the order given at ExpenseRow. A missing amount still adds an empty
        // cell, or the method would slip into the amount's column; 1234.5 shows as 1234.50.
        row.cells << QString::number(row.id) << locale::storedText(r.value("ldate"))
                  << r.text(QStringLiteral("rname")) << r.text(QStringLiteral("reason"))
                  << (r.isNull(QStringLiteral("amount"))
                          ? QString()
                          : format::format(r.number(QStringLiteral("amount")),
                                           QStringLiteral("###0.00")))
                  << r.text(QStringLiteral("method"));
        rows << row;
    }
    return rows;
}

// Names are not made distinct. Of two alike, the earlier in this list is the one whose balance
// recordexpense raises.
QStringList suppliernames(db::Database shared) {
    QStringList names;
    for (db::ForwardSet r(shared,
                          QStringLiteral("SELECT CompanyName FROM vendorcards ORDER BY rowid"));
         !r.eof(); r.moveNext())
        names << r.text(QStringLiteral("CompanyName"));
    return names;
}

}  // namespace tillora::stock
