#include "reports/rules/salesjournals.h"

#include <QHash>

#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/db/likepattern.h"
#include "common/db/recordset.h"
#include "common/format/format.h"
#include "common/locale/locale.h"

#include <limits>

namespace tillora::reports {

namespace {

std::optional<QDate> storedDay(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    const QString text = value.toString();
    if (text.size() < 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return std::nullopt;
    const QDate day(QStringView(text).mid(0, 4).toInt(), QStringView(text).mid(5, 2).toInt(),
                    QStringView(text).mid(8, 2).toInt());
    if (!day.isValid()) return std::nullopt;
    return day;
}

// A number as the grids show a stored one: its shortest form, nothing for no value.
QString stored(const QVariant& value) {
    if (value.isNull()) return QString();
    if (value.typeId() == QMetaType::QString) return value.toString();
    return format::format(value.toDouble(), QString());
}

// The bounds of a period as the stored dates compare: from its first day's midnight to before
// the day after its last, so that a stored moment of the last day is in it too.
QVariantList bounds(const Days& period) {
    return {db::storedDateTime(period.first.startOfDay()),
            db::storedDateTime(period.last.addDays(1).startOfDay())};
}

// Stored values as a list shows them, each distinct value written out once.
class Written {
  public:
    using Show = QString (*)(const QVariant&);
    explicit Written(Show show) : show_(show) {}
    QString operator()(const QVariant& value) {
        const QString key = value.isNull() ? QString() : value.toString();
        auto it = shown_.constFind(key);
        if (it == shown_.cend()) it = shown_.insert(key, show_(value));
        return *it;
    }

  private:
    Show show_;
    QHash<QString, QString> shown_;
};

QString groupFilter(SalesGroup group) {
    return group == SalesGroup::Meals
               ? QStringLiteral(" WHERE origin = 'MEALS SOLD'")
               : QStringLiteral(
                     " WHERE origin IN ('DRINKS SOLD', 'BEER SOLD', 'WINE SOLD', 'MIXED SOLD')");
}

QList<QStringList> salesRows(const db::Recordset& rs) {
    static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "Oct", "nov", "dec"};
    Written days(mediumDate);
    QList<QStringList> rows;
    rows.reserve(rs.recordCount());
    for (db::Recordset r = rs; !r.eof(); r.moveNext()) {
        QStringList cells;
        cells.reserve(15);
        cells << r.text("name") << days(r.value("datesoldlast")) << stored(r.value("soldtotal"));
        for (const char* month : kMonths) cells << stored(r.value(month));
        rows << std::move(cells);
    }
    return rows;
}

const QString kSalesColumns = QStringLiteral(
    "datesoldlast, soldtotal, jan, feb, mar, apr, may, jun, jul, aug, sep, Oct, nov, dec FROM ");

}  // namespace

QString mediumDate(const QVariant& value) {
    if (value.isNull()) return QString();
    const std::optional<QDate> day = storedDay(value);
    if (!day) return value.toString();
    return locale::current().names.toString(*day, QStringLiteral("dd-MMM-yy"));
}

QList<QStringList> paidbills(const db::Database& shared, const Days& period) {
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT ldate, \"Time\", \"table\", stafftookpay, guests, billnumber FROM "
                       "savedbills WHERE ldate >= ? AND ldate < ? ORDER BY ldate, rowid"),
        bounds(period));
    // A year's bills share a few hundred days and times: each stored text is written out once.
    Written days(mediumDate), times(locale::storedText);
    QList<QStringList> rows;
    rows.reserve(rs.recordCount());
    for (db::Recordset r = rs; !r.eof(); r.moveNext())
        rows << QStringList{days(r.value("ldate")),    times(r.value("Time")),
                            r.text("table"),           r.text("stafftookpay"),
                            stored(r.value("guests")), stored(r.value("billnumber"))};
    return rows;
}

std::optional<qint32> billNumber(const QString& typed) {
    const QString digits = format::trimBlanks(typed);
    if (digits.isEmpty()) return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    // A string of digits too long for any number is out of range as well.
    if (!ok || value > std::numeric_limits<qint32>::max()) return std::nullopt;
    return static_cast<qint32>(value);
}

bool paidBillExists(const db::Database& shared, qint32 number) {
    db::Database db = shared;
    return db
        .scalar(QStringLiteral("SELECT 1 FROM savedbills WHERE billnumber = ? LIMIT 1"), {number})
        .isValid();
}

Reprint reprintAnswer(const db::Database& shared, const QString& typed) {
    if (typed.isEmpty()) return {};
    const std::optional<qint32> number = billNumber(typed);
    if (!number || !paidBillExists(shared, *number)) return {Reprint::Kind::NotFound, 0};
    return {Reprint::Kind::Found, *number};
}

QList<QStringList> ingredientuse(const db::Database& shared, const std::optional<Days>& period) {
    QString sql = QStringLiteral("SELECT id, ldate, ltime, ProductName, remqty FROM rawlog");
    QVariantList values;
    if (period) {
        sql += QStringLiteral(" WHERE ldate >= ? AND ldate < ?");
        values = bounds(*period);
    }
    sql += QStringLiteral(" ORDER BY ldate, id");
    const db::Recordset rs = db::Recordset::select(shared, sql, values);
    Written days(mediumDate), times(locale::storedText);
    QList<QStringList> rows;
    rows.reserve(rs.recordCount());
    for (db::Recordset r = rs; !r.eof(); r.moveNext())
        rows << QStringList{stored(r.value("id")), days(r.value("ldate")), times(r.value("ltime")),
                            r.text("ProductName"),
                            r.isNull("remqty")
                                ? QString()
                                : format::format(r.number("remqty"), QStringLiteral("###0.00"))};
    return rows;
}

Cycle readCycle(const db::Database& shared) {
    const db::Recordset rs =
        db::Recordset::select(shared, QStringLiteral("SELECT interval, cldate FROM security "
                                                     "ORDER BY rowid LIMIT 1"));
    Cycle cycle;
    cycle.year = clock::today().year();
    if (rs.isEmpty()) return cycle;
    bool ok = false;
    const int table = rs.value("interval").toString().trimmed().toInt(&ok);
    cycle.table = ok ? table : 0;
    if (const std::optional<QDate> day = storedDay(rs.value("cldate"))) cycle.year = day->year();
    return cycle;
}

bool isCycleTable(int table) {
    return table >= 1 && table <= 5;
}

QString salesTable(int table) {
    if (!isCycleTable(table))
        throw db::DbError(db::err::kTableNotFound,
                          QStringLiteral("No item sales table ") + QString::number(table));
    return QStringLiteral("stocksales") + QString::number(table);
}

QList<QStringList> itemsales(const db::Database& shared, int table, SalesGroup group) {
    return salesRows(
        db::Recordset::select(shared, QStringLiteral("SELECT trim(ProductName) AS name, ") +
                                          kSalesColumns + salesTable(table) + groupFilter(group) +
                                          QStringLiteral(" ORDER BY ProductName ASC, rowid")));
}

QList<QStringList> finditems(const db::Database& shared, int table, SalesGroup group,
                             const QString& typed) {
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
    static const char* const kSuffix[] = {"", "a", "b"};
    return salesTable(table) + QLatin1String(kSuffix[static_cast<int>(kind)]) +
           QStringLiteral(".rpt");
}

const QStringList& drinkGroups() {
    static const QStringList groups{QStringLiteral("DRINKS SOLD"), QStringLiteral("BEER SOLD"),
                                    QStringLiteral("WINE SOLD"), QStringLiteral("MIXED SOLD")};
    return groups;
}

}  // namespace tillora::reports
