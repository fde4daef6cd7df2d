#include "recording/rules/stocksold.h"

#include <QVariantList>
#include <array>
#include <cmath>

#include "bill/amounts.h"
#include "bill/origin.h"
#include "common/db/database.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "preferences/rules/settings.h"

namespace tillora::recording {

namespace {

// The course divider the order screen puts between courses: no item sold.
const QString kCourseDivider = QString(31, QLatin1Char('-'));

// The month columns of a yearly item-sales table; the system spells October `Oct`.
constexpr std::array<const char*, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                 "jul", "aug", "sep", "Oct", "nov", "dec"};

// Which lines take their ingredients off the raw stock, from the shared settings row (the
// first option that is on wins, as the order screen's stock label shows it).
enum class StockMode { Off, On, Drink, Specials };

StockMode stockmode(const db::Database& shared) {
    const preferences::SettingsRow setup = preferences::SettingsRow::read(shared);
    if (setup.flag(QStringLiteral("stockcontrolactive"))) return StockMode::On;
    if (setup.flag(QStringLiteral("stockcontroldrink"))) return StockMode::Drink;
    if (setup.flag(QStringLiteral("stockcontrolspecials"))) return StockMode::Specials;
    return StockMode::Off;
}

bool deducts(StockMode mode, const QString& origin) {
    switch (mode) {
        case StockMode::On:
            return true;
        case StockMode::Drink:
            return bill::origin::isDrink(origin);
        case StockMode::Specials:
            return origin == bill::origin::kSpecial;
        case StockMode::Off:
            break;
    }
    return false;
}

QString originwords(const QString& origin) {
    if (origin == bill::origin::kMeal) return QStringLiteral("MEALS SOLD");
    if (origin == bill::origin::kSoftDrink) return QStringLiteral("DRINKS SOLD");
    if (origin == bill::origin::kBeer) return QStringLiteral("BEER SOLD");
    if (origin == bill::origin::kWine) return QStringLiteral("WINE SOLD");
    if (origin == bill::origin::kLiquor) return QStringLiteral("MIXED SOLD");
    return QString();
}

// The yearly table of the cycle year; only "1" to "5" name one, so nothing else reaches SQL.
QString yeartable(const QString& cycleYear) {
    const QString year = cycleYear.trimmed();
    if (year.size() != 1 || year < QLatin1String("1") || year > QLatin1String("5"))
        db::raise(db::DbError(
            db::err::kTableNotFound,
            QStringLiteral("The database engine cannot find the input table (stocksales%1).")
                .arg(year)));
    return QStringLiteral("stocksales") + year;
}

// The units on the line as the bill shows them ("####"): whole units.
double shownqty(const bill::Line& line) {
    return line.qty ? format::val(format::format(*line.qty, QStringLiteral("####"))) : 0;
}

// A line as it is booked: the item text, its unit ("" unless sold by weight) and quantity.
struct Booking {
    QString item;
    QString unit;
    double qty = 0;
};

// ">" weight unit "<" name: booked as "name in unit", the weight to two decimals.
Booking weighed(const QString& text) {
    qsizetype end = 1;
    while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.'))) ++end;
    const QString weight = text.mid(1, end - 1);
    const qsizetype close = text.indexOf(QLatin1Char('<'), end);
    Booking b;
    b.unit = close < 0 ? text.mid(end) : text.mid(end, close - end);
    const QString name = close < 0 ? QString() : text.mid(close + 1);
    b.item = name + QStringLiteral(" in ") + b.unit;
    b.qty = format::val(format::format(format::val(weight), QStringLiteral("###0.00")));
    return b;
}

Booking booking(const bill::Line& line) {
    if (line.itemname.startsWith(QLatin1Char('>'))) return weighed(line.itemname);
    Booking b{line.itemname, QString(), shownqty(line)};
    if (line.isModifier()) {
        b.item.remove(QLatin1Char('['));
        b.item.remove(QLatin1Char(']'));
        b.item.remove(QLatin1Char(' '));
    }
    return b;
}

// Markers ("#...#": surcharges, vouchers, the table's name), dividers and lines of no units
// hold no item sold.
bool booked(const Booking& b) {
    return b.qty != 0 && !b.item.startsWith(QLatin1Char('#')) && b.item != kCourseDivider;
}

// Adds to the shift's row of the item, or starts it. The caller's unit holds the write lock,
// so the row found by the increment cannot appear or change between the two statements.
void addshiftsale(db::Database& shared, const Booking& b, const QString& ori, double value,
                  const QDate& today) {
    const QString unit = b.unit.trimmed().isEmpty() ? QStringLiteral("No") : b.unit;
    const int changed = shared.execute(
        QStringLiteral("UPDATE shiftstocksales SET qty = COALESCE(qty, 0) + ?, "
                       "sval = COALESCE(sval, 0) + ?, item = ?, unit = ?, ori = ?, ldate = ? "
                       "WHERE rowid = (SELECT rowid FROM shiftstocksales WHERE item = ? "
                       "ORDER BY rowid LIMIT 1)"),
        {b.qty, value, b.item, unit, ori, today, b.item});
    if (changed == 0)
        shared.execute(QStringLiteral("INSERT INTO shiftstocksales (item, qty, unit, ori, sval, "
                                      "ldate) VALUES (?, ?, ?, ?, ?, ?)"),
                       {b.item, b.qty, unit, ori, value, today});
}

// Adds the quantity to this month's column of the item's row of the year, or starts the row.
void addyearsale(db::Database& shared, const QString& table, const Booking& b, const QString& ori,
                 const QDate& today) {
    const QString month = QString::fromLatin1(kMonths[size_t(today.month() - 1)]);
    QString oldtotal;
    for (const char* m : kMonths)
        oldtotal += QStringLiteral("COALESCE(%1, 0) + ").arg(QString::fromLatin1(m));
    const QString name = db::quoteName(table);
    const int changed = shared.execute(
        QStringLiteral("UPDATE %1 SET datesoldlast = ?, %2 = COALESCE(%2, 0) + ?, soldtotal = %3? "
                       "WHERE rowid = (SELECT rowid FROM %1 WHERE ProductName = ? ORDER BY rowid "
                       "LIMIT 1)")
            .arg(name, month, oldtotal),
        {today, b.qty, b.qty, b.item});
    if (changed > 0) return;
    QString columns;
    QString values;
    QVariantList params{b.item, today.year(), today, ori};
    for (const char* m : kMonths) {
        columns += QStringLiteral(", ") + QString::fromLatin1(m);
        values += QStringLiteral(", ?");
        params << (QString::fromLatin1(m) == month ? b.qty : 0.0);
    }
    params << b.qty;
    shared.execute(QStringLiteral("INSERT INTO %1 (ProductName, currentyear, datesoldlast, "
                                  "origin%2, soldtotal) VALUES (?, ?, ?, ?%3, ?)")
                       .arg(name, columns, values),
                   params);
}

// The day's log row of an ingredient used at sale gathers every use of the day, so that the
// ingredient usage figures are the day's whole use. A delivery's row of the day (it has the
// quantity added) stays the delivery's.
void loguse(db::Database& shared, const QString& ingredient, double used, const QString& unit,
            const QString& tableId, const QDateTime& now) {
    const QString comment = QStringLiteral("Used on Table ") + tableId;
    const int changed = shared.execute(
        QStringLiteral("UPDATE rawlog SET remqty = COALESCE(remqty, 0) + ?, ltime = ?, "
                       "comment = ?, unit = ? WHERE id = (SELECT id FROM rawlog WHERE "
                       "ProductName = ? AND ldate = ? AND addqty IS NULL ORDER BY id LIMIT 1)"),
        {used, now.time(), comment, unit, ingredient, now.date()});
    if (changed == 0)
        shared.execute(QStringLiteral("INSERT INTO rawlog (ldate, ltime, ProductName, remqty, "
                                      "comment, unit) VALUES (?, ?, ?, ?, ?, ?)"),
                       {now.date(), now.time(), ingredient, used, comment, unit});
}

// Takes `used` of an ingredient off the raw stock (below zero if need be: a sale is never
// refused here) and logs it as `logged`. An ingredient without a raw-stock row is not kept.
void deduct(db::Database& shared, const QString& ingredient, double used, double logged,
            const QString& tableId, const QDateTime& now) {
    if (ingredient.isEmpty()) return;
    const db::Recordset row = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid, unit FROM bulkstock WHERE stockname = ? ORDER BY rowid "
                       "LIMIT 1"),
        {ingredient});
    if (row.isEmpty()) return;
    shared.execute(
        QStringLiteral("UPDATE bulkstock SET qty = COALESCE(qty, 0) - ? WHERE rowid = ?"),
        {used, row.value("rowid")});
    loguse(shared, ingredient, logged, row.text("unit"), tableId, now);
}

// A modifier line uses the one ingredient chosen for it on this table's item line: its
// modifier rows carry the item line's whole number.
void deductmodifier(db::Database& shared, const bill::Line& line, double qty,
                    const QString& tableId, const QDateTime& now) {
    const QString name = line.itemname.mid(1, line.itemname.size() - 2);
    const double itemline = std::trunc(line.recordid.value_or(0));
    const db::Recordset mod = db::Recordset::select(
        shared,
        QStringLiteral("SELECT ing, ingqty FROM modifierdetail WHERE modname = ? AND TableId = ? "
                       "AND id = ? ORDER BY rowid LIMIT 1"),
        {name, tableId, itemline});
    if (mod.isEmpty()) return;
    const double used = qty * format::val(mod.text("ingqty"));
    deduct(shared, mod.text("ing"), used, used, tableId, now);
}

// A menu item uses up to seven ingredients, each so much a serving.
void deductitem(db::Database& shared, const bill::Line& line, double qty, const QString& tableId,
                const QDateTime& now) {
    const db::Recordset item = db::Recordset::select(
        shared,
        QStringLiteral("SELECT ing1, qty1, ing2, qty2, ing3, qty3, ing4, qty4, ing5, qty5, ing6, "
                       "qty6, ing7, qty7 FROM stock WHERE productname = ? ORDER BY rowid LIMIT 1"),
        {line.itemname});
    if (item.isEmpty()) return;
    for (int slot = 1; slot <= 7; ++slot) {
        const double used = qty * item.number(QStringLiteral("qty%1").arg(slot));
        const double logged = format::val(format::format(used, QStringLiteral("####0.00")));
        deduct(shared, item.text(QStringLiteral("ing%1").arg(slot)), used, logged, tableId, now);
    }
}

void deductstock(db::Database& shared, StockMode mode, const bill::Line& line,
                 const QString& tableId, const QDateTime& now) {
    if (!deducts(mode, line.origin)) return;
    const double qty = shownqty(line);
    if (line.isModifier())
        deductmodifier(shared, line, qty, tableId, now);
    else
        deductitem(shared, line, qty, tableId, now);
}

}  // namespace

void writestocksold(db::Database& shared, const QVector<bill::Line>& lines, const QString& tableId,
                    const QString& cycleYear, const QDateTime& now) {
    const StockMode mode = stockmode(shared);
    const QDate today = now.date();
    for (const bill::Line& line : lines) {
        const Booking b = booking(line);
        if (!booked(b)) continue;
        const QString ori = originwords(line.origin);
        const Money price = bill::toCents(line.price.value_or(Money()));
        const double value = bill::lineTotal(price, b.qty).toDouble();
        addshiftsale(shared, b, ori, value, today);
        addyearsale(shared, yeartable(cycleYear), b, ori, today);
        deductstock(shared, mode, line, tableId, now);
    }
}

}  // namespace tillora::recording
