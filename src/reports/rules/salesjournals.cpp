/*
 * Describes the paid bills and the raw stock as sources for readJournal, and reads the item sales
 * itself, through salesRows, into finished texts. Every statement on a yearly table gets the
 * table's name from salesTable, which throws for a number outside 1 to 5. readCycle hands on the
 * stored number unchecked, so a caller has to expect that error or ask isCycleTable first. A
 * reprint runs from the typed text through billNumber to paidBillExists, and reprintAnswer sums up
 * the outcome.
 */
#include "reports/rules/salesjournals.h"

#include <QHash>

#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/db/dberror.h"
#include "common/db/likepattern.h"
#include "common/db/recordset.h"
#include "common/format/format.h"

#include <limits>

namespace tillora::reports {

namespace {

// None for an empty or unreadable day, which lets readCycle keep the year it already has.
std::optional<QDate> storedDay(const QVariant& value) {
    const QDateTime at = db::storedMoment(value.toString());
    if (!at.isValid()) return std::nullopt;
    return at.date();
}

// A number as the grids show a stored one: its shortest form, nothing for no value.
QString stored(const QVariant& value) {
    // A missing quantity stays blank and so differs from a stored 0.
    if (value.isNull()) return QString();
    // A stored text is passed on unchanged; read as a number, one that is not numeric would show
    // as 0.
    if (value.typeId() == QMetaType::QString) return value.toString();
    return format::format(value.toDouble(), QString());
}

// Each filter opens with WHERE, and finditems relies on that when it adds its own condition with
// AND. The four drink origins are also listed in drinkGroups, and the two have to agree.
QString groupFilter(SalesGroup group) {
    return group == SalesGroup::Meals
               ? QStringLiteral(" WHERE origin = 'MEALS SOLD'")
               : QStringLiteral(
                     " WHERE origin IN ('DRINKS SOLD', 'BEER SOLD', 'WINE SOLD', 'MIXED SOLD')");
}

QList<QStringList> salesRows(const db::Recordset& rs) {
    // The order of the grid's month cells. Each name is looked up in the recordset, so it has to
    // be among the fields of kSalesColumns.
    static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "Oct", "nov", "dec"};
    // The items of a year share a few hundred days of last sale: each is written out once.
    QHash<QString, QString> days;
    const auto day = [&](const QVariant& value) {
        const QString key = value.toString();
        auto it = days.constFind(key);
        if (it == days.cend())
            it = days.insert(key, journalCell(value, JournalColumn::Show::MediumDate));
        return *it;
    };
    QList<QStringList> rows;
    rows.reserve(rs.recordCount());
    // The recordset comes in const, so a copy is the one moved through the rows.
    for (db::Recordset r = rs; !r.eof(); r.moveNext()) {
        QStringList cells;
        // The name, the day and the year's quantity, then twelve months: 3 + 12 = 15 cells.
        cells.reserve(15);
        cells << r.text("name") << day(r.value("datesoldlast")) << stored(r.value("soldtotal"));
        for (const char* month : kMonths) cells << stored(r.value(month));
        rows << std::move(cells);
    }
    return rows;
}

// A journal's list of a table whose rows are dated by `ldate`.
JournalSource byDay(const QString& table, QList<JournalColumn> columns) {
    // The total field stays empty and the stored order off, so these journals have no sum and are
    // listed by `ldate`.
    JournalSource source;
    source.table = table;
    source.dateField = QStringLiteral("ldate");
    source.columns = std::move(columns);
    return source;
}

// Ends in "FROM " so that the table's name can follow directly; the callers put the name column in
// front, trimmed or as stored.
const QString kSalesColumns = QStringLiteral(
    "datesoldlast, soldtotal, jan, feb, mar, apr, may, jun, jul, aug, sep, Oct, nov, dec FROM ");

}  // namespace

JournalSource paidbillsSource() {
    using Show = JournalColumn::Show;
    // One of the fields is called `table`, an SQL keyword; it works as a column because listSql
    // quotes each field name.
    return byDay(QStringLiteral("savedbills"), {{QStringLiteral("ldate"), Show::MediumDate},
                                                {QStringLiteral("Time"), Show::Time},
                                                {QStringLiteral("table"), Show::AsStored},
                                                {QStringLiteral("stafftookpay"), Show::AsStored},
                                                {QStringLiteral("guests"), Show::AsStored},
                                                {QStringLiteral("billnumber"), Show::AsStored}});
}

std::optional<qint32> billNumber(const QString& typed) {
    const QString digits = format::trimBlanks(typed);
    if (digits.isEmpty()) return std::nullopt;
    // Checked by character because toLongLong alone would accept a sign and turn "-12" into a
    // number.
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    // Read in 64 bits, so that 2147483648, one more than a qint32 holds, is still read correctly
    // and then refused by the limit. Leading zeros drop out: "007" is bill 7.
    const qlonglong value = digits.toLongLong(&ok);
    // A string of digits too long for any number is out of range as well.
    if (!ok || value > std::numeric_limits<qint32>::max()) return std::nullopt;
    return static_cast<qint32>(value);
}

bool paidBillExists(const db::Database& shared, qint32 number) {
    db::Database db = shared;
    // Only whether a row came back counts, not its value; one bill may have several rows, and the
    // first is enough.
    return db
        .scalar(QStringLiteral("SELECT 1 FROM savedbills WHERE billnumber = ? LIMIT 1"), {number})
        .isValid();
}

Reprint reprintAnswer(const db::Database& shared, const QString& typed) {
    // Only a truly empty text counts as Cancel. An answer of blanks goes on to billNumber, which
    // gives none, and ends as NotFound.
    if (typed.isEmpty()) return {};
    const std::optional<qint32> number = billNumber(typed);
    if (!number || !paidBillExists(shared, *number)) return {Reprint::Kind::NotFound, 0};
    return {Reprint::Kind::Found, *number};
}

JournalSource ingredientSource() {
    using Show = JournalColumn::Show;
    return byDay(QStringLiteral("rawlog"), {{QStringLiteral("id"), Show::AsStored},
                                            {QStringLiteral("ldate"), Show::MediumDate},
                                            {QStringLiteral("ltime"), Show::Time},
                                            {QStringLiteral("ProductName"), Show::AsStored},
                                            {QStringLiteral("remqty"), Show::AsStored}});
}

Cycle readCycle(const db::Database& shared) {
    const db::Recordset rs =
        db::Recordset::select(shared, QStringLiteral("SELECT interval, cldate FROM security "
                                                     "ORDER BY rowid LIMIT 1"));
    Cycle cycle;
    // Today's year stands until a readable `cldate` replaces it, so it also serves when the
    // security table has no row.
    cycle.year = clock::today().year();
    if (rs.isEmpty()) return cycle;
    bool ok = false;
    const int table = rs.value("interval").toString().trimmed().toInt(&ok);
    // A stored " 3 " gives 3, and an empty or non-numeric text gives 0, which isCycleTable
    // refuses. A 7 would be handed on as 7.
    cycle.table = ok ? table : 0;
    if (const std::optional<QDate> day = storedDay(rs.value("cldate"))) cycle.year = day->year();
    return cycle;
}

bool isCycleTable(int table) {
    return table >= 1 && table <= 5;
}

QString salesTable(int table) {
    // A table name can not be bound as a value, so the number is checked before it becomes part of
    // the SQL: 3 gives "stocksales3", 0 throws.
    if (!isCycleTable(table))
        throw db::DbError(db::err::kTableNotFound,
                          QStringLiteral("No item sales table ") + QString::number(table));
    return QStringLiteral("stocksales") + QString::number(table);
}

QList<QStringList> itemsales(const db::Database& shared, int table, SalesGroup group) {
    // Only the shown name is trimmed; the order follows the name as stored, and equal names keep
    // the order of their rowid.
    return salesRows(
        db::Recordset::select(shared, QStringLiteral("SELECT trim(ProductName) AS name, ") +
                                          kSalesColumns + salesTable(table) + groupFilter(group) +
                                          QStringLiteral(" ORDER BY ProductName ASC, rowid")));
}

QList<QStringList> finditems(const db::Database& shared, int table, SalesGroup group,
                             const QString& typed) {
    // The typed text is bound as a pattern. The escape character named in the statement has to be
    // the one db::beginsWith uses.
    return salesRows(db::Recordset::select(
        shared,
        QStringLiteral("SELECT ProductName AS name, ") + kSalesColumns + salesTable(table) +
            groupFilter(group) +
            QStringLiteral(" AND ProductName LIKE ? ESCAPE '\\' ORDER BY ProductName ASC, rowid"),
        {db::beginsWith(typed)}));
}

std::optional<int> tableYear(const db::Database& shared, int table) {
    const db::Recordset rs = db::Recordset::select(
        shared, QStringLiteral("SELECT currentyear FROM ") + salesTable(table) +
                    QStringLiteral(" ORDER BY rowid LIMIT 1"));
    if (rs.isEmpty()) return std::nullopt;
    return static_cast<int>(rs.integer("currentyear"));
}

QString qtyReportFile(int table, QtyReport kind) {
    // Indexed by the numbers of QtyReport, so both have to keep the same order: table 2 with Month
    // gives "stocksales2a.rpt".
    static const char* const kSuffix[] = {"", "a", "b"};
    return salesTable(table) + QLatin1String(kSuffix[static_cast<int>(kind)]) +
           QStringLiteral(".rpt");
}

const QStringList& drinkGroups() {
    // Built once and kept until the program ends, so callers may hold on to the reference.
    static const QStringList groups{QStringLiteral("DRINKS SOLD"), QStringLiteral("BEER SOLD"),
                                    QStringLiteral("WINE SOLD"), QStringLiteral("MIXED SOLD")};
    return groups;
}

}  // namespace tillora::reports
