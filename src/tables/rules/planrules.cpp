// The table plan's tables as the plan builds them, and what its refresh shows of their bills.
#include "tables/rules/planrules.h"

#include <QPoint>
#include <random>

#include "common/clock/clock.h"
#include "common/db/recordset.h"

namespace tillora::tables {

namespace {

constexpr int kPlanWidth = 14640;
constexpr int kPlanHeight = 9000;
// In minutes of the day, 1020, to compare with what clock::minutesOf gives.
constexpr int kEvening = 17 * 60;

const QString kCashSale = QStringLiteral("Cash Sale");
const QString kMarks = QStringLiteral("####");

// A whole number from 1 to `bound`: the integer part of `bound` times a uniform number in
// [0, 1), plus 1.
int drawn(std::minstd_rand& generator, int bound) {
    // The cast drops the fraction, so the product runs from 0 to bound - 1 before the 1 is added:
    // a bound of 9000 and a draw of 0.5 give 4501.
    return int(bound * std::generate_canonical<double, 32>(generator)) + 1;
}

}  // namespace

QPoint randomPlace() {
    // One generator serves the whole run, for planTables and PlanDesign::load alike, so a table's
    // random place depends on how many were drawn before it.
    static std::minstd_rand generator;  // default seed: the same places every run
    // Left is drawn in its own statement, ahead of top; swapping the two would change every random
    // place.
    const int left = drawn(generator, kPlanWidth);
    return {left, drawn(generator, kPlanHeight)};
}

QList<PlanTable> planTables(const QList<TableNameRow>& rows) {
    QList<PlanTable> plan;
    for (const TableNameRow& row : rows) {
        // Stricter than PlanDesign::load, which keeps a table whose id is a single blank.
        if (row.tableId.trimmed().isEmpty()) continue;
        PlanTable t;
        t.tag = row.tableId;
        t.caption = row.tableId;
        const bool placed = !row.left.isNull() && !row.top.isNull();
        // A table never placed takes both edges from the generator, left first.
        const QPoint random = placed ? QPoint() : randomPlace();
        // A stored edge wins over the random one even when the other edge is missing. Fractions
        // are cut off towards zero.
        t.left = row.left.isNull() ? random.x() : int(row.left.toDouble());
        t.top = row.top.isNull() ? random.y() : int(row.top.toDouble());
        plan.append(t);
    }
    return plan;
}

void nameTables(QList<PlanTable>& plan, db::Database shared) {
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT itemname, TableId FROM tablecontent WHERE "
                                          "substr(itemname, 1, 4) = ? ORDER BY rowid"),
                           {kMarks});
         !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("TableId"));
        const QString item = rs.text(QStringLiteral("itemname"));
        // Both sets of marks are cut off by length, so a "#" inside the name survives:
        // "####A#1####" has 11 characters and gives the 3 of "A#1". A line under 8 characters has
        // no room for both sets and gives an empty name.
        const QString name = item.size() >= 8 ? item.mid(4, item.size() - 8) : QString();
        for (PlanTable& t : plan) {
            if (t.tag != id) continue;
            // Built from the id and not from the present caption, so a later line of the same bill
            // replaces the earlier name instead of being added to it: table "5" becomes "5SMITH".
            t.caption = id + name;
            t.tooltip = item;
            t.named = true;
            break;
        }
    }
}

QList<TableNameRow> planRows(const QList<PlanTable>& plan) {
    QList<TableNameRow> rows;
    rows.reserve(plan.size());
    for (qsizetype i = 0; i < plan.size(); ++i)
        rows.append({qlonglong(i), plan[i].tag, QVariant(float(plan[i].left)),
                     QVariant(float(plan[i].top))});
    return rows;
}

QTime storedTimeOfDay(const QString& stored) {
    const QStringView text = QStringView(stored).trimmed();
    // Without a blank, lastIndexOf gives -1 and the part starts at 0, so a bare time is read
    // whole.
    const QStringView part = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
    int fields[3] = {0, 0, 0};
    int n = 0, digits = 0;
    for (const QChar c : part) {
        // A colon counts only after a digit and at most twice; a third digit in a field or any
        // other character makes the text invalid. "14:05" fills 14 and 5 and leaves the seconds at
        // 0, while "2024" fails at its third digit.
        if (c == QLatin1Char(':') && digits > 0 && n < 2) {
            ++n;
            digits = 0;
        } else if (c.isDigit() && digits < 2) {
            fields[n] = fields[n] * 10 + c.digitValue();
            ++digits;
        } else {
            return QTime();
        }
    }
    // A time needs at least one colon and a digit after the last one, so "14" and "14:" are
    // invalid. QTime itself turns down values out of range, such as 25:00.
    if (n == 0 || digits == 0) return QTime();
    return QTime(fields[0], fields[1], fields[2]);
}

QString foldedTableId(const QString& id) {
    QString out = id;
    // Letters outside A to Z stay as they are: "CAFÉ" becomes "cafÉ". QString's own toLower would
    // fold the last letter too.
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

PlanBills PlanBills::read(db::Database shared) {
    PlanBills bills;
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT TableId, ServerName, Billpaid, "
                                          "Billprinted, \"Time\" FROM tables ORDER BY rowid"));
         !rs.eof(); rs.moveNext()) {
        if (rs.isNull(QStringLiteral("TableId"))) continue;
        // The first row of an id decides, as a search from the top finds it.
        const QString key = foldedTableId(rs.text(QStringLiteral("TableId")));
        // The size before the append is the index the new row is about to get, so this must come
        // first. Later rows of the same id are stored too, but find does not reach them.
        if (!bills.first_.contains(key)) bills.first_.insert(key, bills.rows_.size());
        bills.rows_.append({rs.text(QStringLiteral("ServerName")),
                            rs.flag(QStringLiteral("Billpaid")),
                            rs.flag(QStringLiteral("Billprinted")),
                            storedTimeOfDay(rs.text(QStringLiteral("Time")))});
    }
    return bills;
}

// The pointer leads into rows_, so it holds as long as this PlanBills does; it is null when the
// table has no bill.
const PlanBills::Bill* PlanBills::find(const QString& tableId) const {
    const auto it = first_.constFind(foldedTableId(tableId));
    return it == first_.constEnd() ? nullptr : &rows_[*it];
}

TableLook lookOf(const PlanBills& bills, const QString& tag, const QTime& now, int interval,
                 const QString& serverallowed) {
    TableLook look;
    const PlanBills::Bill* bill = bills.find(tag.trimmed());
    const QString server = bill ? bill->server.trimmed() : QString();
    if (bill) {
        const bool cashSale = server == kCashSale;
        // Paid outranks printed, and printed outranks a missing waiter. A printed quick sale shows
        // as Open.
        if (bill->paid)
            look.state = BillState::Paid;
        else if (bill->printed && !cashSale)
            look.state = BillState::Printed;
        else
            look.state = server.isEmpty() ? BillState::Unserved : BillState::Open;
        // Minutes of the day: a bill saved before midnight shows no reminder after it.
        look.reminder = !bill->paid && !cashSale && look.state != BillState::Unserved &&
                        bill->saved.isValid() &&
                        clock::minutesOf(now) - clock::minutesOf(bill->saved) >= interval;
    }
    const QString allowed = serverallowed.trimmed();
    // A table without a bill or without a waiter stays visible under any restriction. Names are
    // compared with their letter case.
    look.hide = !allowed.isEmpty() && allowed != QLatin1String("all") && !server.isEmpty() &&
                server != allowed;
    return look;
}

bool functionsDue(const QTime& now, int lunchstart) {
    const int minute = clock::minutesOf(now);
    // Both limits are exclusive: with lunch at 12, minute 720 gives false and 721 true, and 17:00
    // itself, minute 1020, gives false between two stretches of true.
    return (minute > lunchstart * 60 && minute < kEvening) || minute > kEvening;
}

}  // namespace tillora::tables
