#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/db/database.h"
#include "common/money/money.h"

// The payments the business makes (expenses): each one row of `expenserecords` of the shared
// database, recorded with the day's profit and loss figure and the supplier's balance, or
// deleted again, each as one unit of work.
namespace tillora::stock {

// The payment methods, in the order they are offered.
QStringList paymentmethods();

// What the entry fields hold when Record Entry is touched.
struct ExpenseEntry {
    QDate day;  // the payment's date; an invalid date when the date box holds no date
    QString receiver;
    QString reason;
    QString amount;  // as typed
    QString method;
};

enum class ExpenseRefusal {
    NoDate,  // the date box holds a text that is no date
    NoReceiver,
    NoMethod,
    NoReason,
    TooSmall,     // nothing typed, or an amount below kLeastExpense
    NotAnAmount,  // no amount of money, or one beyond the most an amount can be
};

// The least amount an expense records.
inline const Money kLeastExpense = Money::fromCents(100);

// The checks of Record Entry, in their order; none when the entry may be recorded. The amount
// must be an amount of money of at least 1; a reason of blanks alone is a reason.
std::optional<ExpenseRefusal> checkexpense(const ExpenseEntry& entry);

// The amount an entry that checkexpense passed records.
Money expenseamount(const ExpenseEntry& entry);

enum class ExpenseRecorded {
    BalanceRaised,  // the supplier of that name (the first, letter case aside) had it added
    NoSupplier,     // no supplier has that name: the entry and the day's figure alone
};

// Records a checked entry: its `expenserecords` row (its own date), a new `profitloss` row of
// `today` with the amount as its expenses, and the amount added to the supplier's balance; all
// or nothing. Throws db::DbError.
ExpenseRecorded recordexpense(db::Database shared, const ExpenseEntry& entry, const QDate& today);

enum class ExpenseDeleted {
    Deleted,  // the entry is gone; today's first profit and loss row, if any, lowered by it
    Gone,     // no entry has that number (deleted meanwhile): nothing changes
};

// Deletes entry `id` and takes its amount off the expenses of today's first `profitloss` row
// (an empty figure stays empty); the supplier's balance keeps it. All or nothing. Throws
// db::DbError.
ExpenseDeleted deleteexpense(db::Database shared, qlonglong id, const QDate& today);

// Deletes entry `id` alone, leaving the day figures and the balance as they are (the expense
// journal's delete). False when it was gone already.
bool removeexpense(db::Database shared, qlonglong id);

// One entry of the entry list, its cells as the list shows them.
struct ExpenseRow {
    qlonglong id = 0;
    QStringList cells;  // id, date, receiver, reason, amount "###0.00", method
};

// Every entry, newest date first. Throws db::DbError.
QList<ExpenseRow> expenselist(db::Database shared);

// The suppliers' company names, in the table's order. Throws db::DbError.
QStringList suppliernames(db::Database shared);

}  // namespace tillora::stock
