#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/format/typed.h"
#include "common/money/money.h"

namespace tillora::db {
class Database;
}

// The group functions (`functions` of the shared database): parties booked for lunch or dinner
// on a day, on one table, at a cost per head, with the deposits paid on them. A function is
// found by its booking number, a number of the shared bill-number counter. Nothing here shows or
// asks anything; database failures are db::DbError.
namespace tillora::customers {

// A function as stored, its fields in the table's order.
struct Function {
    QString bookingid;
    QDate date;
    QString weekday;
    QString bookingtime;  // "Lunch" or "Dinner"
    QString customerid;   // the loyalty member's number; empty when none
    QString cname;
    double people = 0;
    double costperhead = 0;
    Money paid;
    Money balance;
    QString table;
    QString lastalteredby;
    QString customerphone;
    QDate balancedueby;
    QString streetaddress;
    QString suburb;
    double postcode = 0;
    QString state;
    QString occassion;
    double taxvalue = 0;
    QString taxname;
    QString comment;
    double taxperc = 0;
};

// The most characters of the comment a function keeps.
inline constexpr int kLongestFunctionComment = 150;

// The list's columns, one a field, as the list shows a function.
QStringList functionCells(const Function& f);

// What the list shows.
enum class FunctionSelection {
    ByDate,         // every function, by its day
    Stored,         // every function in stored order
    BookingNumber,  // the functions whose booking number is the text exactly
    Surname,        // the functions whose surname begins with the text, in any letter case
};
QList<Function> functionList(const db::Database& shared, FunctionSelection selection,
                             const QString& typed = {});
bool anyFunction(const db::Database& shared);

// The first function of that booking number.
std::optional<Function> functionByNumber(const db::Database& shared, const QString& bookingid);

// The number a new function shows before it is saved: the bill-number counter plus one. The
// number is taken only by the save (saveNewFunction).
QString shownFunctionNumber(const db::Database& shared);

// A new function in one unit of work: it takes the next number of the bill-number counter that
// no function holds (the counter moves on past each number it skips) and is stored under it.
// Returns the number.
QString saveNewFunction(db::Database shared, Function f);
// The function of its booking number written anew (the first row of that number; added again
// when it is gone meanwhile) and the counter advanced by one, as every save of a function
// advances it; in one unit of work.
void saveFunction(db::Database shared, const Function& f);
// Deletes the first function of the number; false when there is none.
bool deleteFunction(db::Database shared, const QString& bookingid);

// The price of a function and what it leaves owing and includes in tax.
struct FunctionTotals {
    Money price;    // guests times the cost per head
    Money balance;  // the price less the deposits paid
    Money tax;      // the tax percent of the whole price
};
FunctionTotals functionTotals(double guests, double costperhead, Money paid, double taxperc);

// The entry of a function as its frame holds it, for the checks before it is saved or its
// deposit taken.
struct FunctionEntry {
    QString bookedby;
    QString table;
    QString date;
    std::optional<int> meal;  // the time chosen: 0 lunch, 1 dinner; none when none is chosen
    QString phone;
    bool taxchosen = false;
    QString customer;
    QString guests;
    QString costperhead;
    QString address;
    QString taxperc;  // the tax percent box; empty: no tax
};

// The least and the most cost per head a function takes: the most keeps the price of the most
// guests within the most an amount can be.
inline const Money kLeastCostPerHead = Money::fromCents(10);
inline const Money kMostCostPerHead = Money::fromCents(99'999'999'99);
// The tax percents a function takes; an empty box is no tax.
inline constexpr format::NumberRange kTaxPercentRange{.least = 0, .most = 100};

// The figures of the entry fields as they are stored and totalled: each what its box holds when
// that is a number (an amount) the box takes, else 0. A postcode is stored as a number: a text
// that is no whole number (letters) is 0.
double functionGuestsIn(const QString& typed);
double costPerHeadIn(const QString& typed);
double taxPercentIn(const QString& typed);
double postcodeIn(const QString& typed);

// The first check an entry fails, in the order the member is told of them.
enum class FunctionRefusal {
    None,
    BookedBy,       // nobody named as booking it
    CashSaleTable,  // a quick-sale table ("CS...")
    UnknownTable,   // no table of that name
    NoTable,        // no table given (only when a table of no name is listed)
    NoDate,
    UnreadableDate,  // a date box that reads as no date
    DatePassed,      // a day before today
    LunchOver,       // lunch today once dinner has begun (after 17:00:00)
    NoMeal,          // no time of day chosen
    NoPhone,
    NoTax,
    BadTax,  // a tax percent that is no number of kTaxPercentRange
    NoCustomer,
    NoGuests,   // no guests typed, or fewer than 1
    BadGuests,  // guests that are no whole number of the guests' range
    NoCost,     // no cost per head typed, or one below 0.10
    BadCost,    // a cost per head that is no amount of money up to kMostCostPerHead
    NoAddress,  // no street address: a question, not a refusal, when the member goes on
};
// The checks up to the address; `now` is the workstation's moment.
FunctionRefusal checkFunctionEntry(const db::Database& shared, const FunctionEntry& entry,
                                   const QDateTime& now);

// The weekday name of a day, Sunday to Saturday.
QString weekdayName(const QDate& day);

}  // namespace tillora::customers
