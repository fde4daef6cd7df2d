#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "common/db/database.h"
#include "reports/rules/journalread.h"

// What the sales journals read of the shared database: the paid bills and the bill a reprint
// asks for, the raw stock used, and the item sales of the five yearly tables. Each list is the
// rows as their grid shows them, one text a cell; nothing here shows a box, and a database
// failure is the db::DbError the caller reports.
namespace tillora::reports {

// --- Paid bills -------------------------------------------------------------------------------

// The paid bills as their journal lists them from the archive: the day, the time, the table,
// who took the payment, the guests and the bill's number.
JournalSource paidbillsSource();

// The number a reprint was asked for: the answer without its blanks, decimal digits alone, of
// a value a 32-bit number holds; none for any other answer (letters, a sign, a decimal point,
// blanks only, nothing).
std::optional<qint32> billNumber(const QString& typed);

// True when the archive holds a paid bill (or a part of one) with that number.
bool paidBillExists(const db::Database& shared, qint32 number);

// What a reprint does with the answer to its question: nothing for Cancel or an empty answer;
// the not-found message for an answer that is no bill number, looked up in no table, and for a
// number the archive does not hold; else the bill of that number is printed.
struct Reprint {
    enum class Kind { Nothing, NotFound, Found };
    Kind kind = Kind::Nothing;
    qint32 number = 0;
};
Reprint reprintAnswer(const db::Database& shared, const QString& typed);

// --- Raw stock used ---------------------------------------------------------------------------

// The raw stock log as its journal lists it: the row's id, its day, its time, the product and
// the quantity used (the list shows it "###0.00"; a delivery row's empty use stays empty).
JournalSource ingredientSource();

// --- Item sales of the five-year cycle --------------------------------------------------------

enum class SalesGroup { Meals = 0, Drinks = 1 };

// The table in use and its year, as the security row holds them: `table` is the interval as
// stored (0 when it is empty or no number), `year` the year of the last roll-over check (of
// today when that day is empty).
struct Cycle {
    int table = 0;
    int year = 0;
};
Cycle readCycle(const db::Database& shared);

// True for the numbers 1 to 5 of the yearly tables.
bool isCycleTable(int table);

// "stocksales" and the number: the only table names the item sales are read from. Throws
// db::DbError for a number outside 1 to 5.
QString salesTable(int table);

// The items of a group in a yearly table, by name: the name without its surrounding blanks, the
// day of the last sale (medium date), the quantity of the year and those of January to
// December as stored.
QList<QStringList> itemsales(const db::Database& shared, int table, SalesGroup group);

// The items of a group whose names begin with the typed text (letter case ignored; every typed
// character, "%" and "_" too, stands for itself), by name, the name as stored.
QList<QStringList> finditems(const db::Database& shared, int table, SalesGroup group,
                             const QString& typed);

// The year of the first row of a yearly table; none for an empty table.
std::optional<int> tableYear(const db::Database& shared, int table);

// The quantity reports of a yearly table: "stocksales", the table's number and ".rpt" for the
// sales by date, "a.rpt" by month and "b.rpt" for the year. Names are made from these fixed
// parts alone; throws db::DbError for a number outside 1 to 5.
enum class QtyReport { Date = 0, Month = 1, Year = 2 };
QString qtyReportFile(int table, QtyReport kind);

// The sales groups that count as drinks.
const QStringList& drinkGroups();

}  // namespace tillora::reports
