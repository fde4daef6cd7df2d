/*
 * Collects the records the end-of-shift report is built from into one ShiftRecords.
 * readshiftrecords runs the steps, and each helper fills its own fields of the same object.
 * Settings and single totals come as one-row record sets, while the lists are stepped through row
 * by row with each(). No failure is caught on the way, so the caller gets a complete result or an
 * exception.
 */
#include "endofshift/rules/shiftrecords.h"

#include <QDateTime>
#include <functional>

#include "common/db/recordset.h"
#include "common/locale/locale.h"

namespace tillora::endofshift {

namespace {

// An amount of a record set's or a forward set's current row.
template <class Rows>
Money amount(const Rows& rs, const char* field) {
    // Works for both kinds of row source because it needs no more than their number() method.
    return Money::fromDouble(rs.number(QLatin1String(field)));
}

// Steps through the rows of `sql` one at a time, so that a shift of many rows is never held
// whole: only what `take` keeps of each row stays.
void each(db::Database& db, const char* sql,
          const std::function<void(const db::ForwardSet&)>& take) {
    // `take` is handed the moving set itself, not a copy of the row, so it must copy out what it
    // needs before returning; the next step changes what the set reads.
    for (db::ForwardSet rs(db, QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) take(rs);
}

// A stored moment as the workstation writes it: its short date, a blank and its time.
QString shownMoment(const QString& stored) {
    const QDateTime moment = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text that does not fit the stored form is shown unchanged, so the deletion still appears
    // with whatever moment it has.
    return moment.isValid() ? locale::dateTimeText(moment) : stored;
}

db::Recordset rows(db::Database& db, const char* sql) {
    return db::Recordset::select(db, QString::fromLatin1(sql));
}

void readsettings(db::Database& local, ShiftRecords& r) {
    const db::Recordset setup = rows(local,
                                     "SELECT workstationid, drawprinter, fullcut, partcut, "
                                     "vouchera, voucherb, voucherc FROM setup ORDER BY rowid "
                                     "LIMIT 1");
    r.workstationid = setup.text(QStringLiteral("workstationid"));
    r.drawprinter = setup.text(QStringLiteral("drawprinter"));
    r.fullcut = setup.flag(QStringLiteral("fullcut"));
    r.partcut = setup.flag(QStringLiteral("partcut"));
    // The order a, b, c must match that of vouchertotals in readtakings, since a name and its
    // total share nothing but their index.
    r.vouchernames = {setup.text(QStringLiteral("vouchera")),
                      setup.text(QStringLiteral("voucherb")),
                      setup.text(QStringLiteral("voucherc"))};
}

void readtakings(db::Database& local, ShiftRecords& r) {
    const db::Recordset totals = rows(local,
                                      "SELECT avouchertotal, bvouchertotal, cvouchertotal FROM "
                                      "vouchershifttotals ORDER BY rowid LIMIT 1");
    if (!totals.isEmpty())
        r.vouchertotals = {amount(totals, "avouchertotal"), amount(totals, "bvouchertotal"),
                           amount(totals, "cvouchertotal")};
    const db::Recordset takings =
        rows(local, "SELECT guests FROM dailytrans ORDER BY rowid LIMIT 1");
    // With no row the guests stay unset, which is distinct from a row whose text is empty.
    if (!takings.isEmpty()) r.guests = takings.text(QStringLiteral("guests"));
}

void readmovements(db::Database& local, ShiftRecords& r) {
    each(local, "SELECT staffname, cashadded, expenses, reason FROM shiftaddexp ORDER BY rowid",
         [&](const db::ForwardSet& row) {
             // The braces fill the struct by position, so the values must follow the order in
             // which CashMovement declares its members; the same holds for the other lists.
             r.movements.append({row.text("staffname"), amount(row, "cashadded"),
                                 amount(row, "expenses"), row.text("reason")});
         });
    each(local, "SELECT staffname, deltime, delitem FROM staffdel ORDER BY rowid",
         [&](const db::ForwardSet& row) {
             r.deletions.append(
                 {row.text("staffname"), shownMoment(row.text("deltime")), row.text("delitem")});
         });
    each(local, "SELECT taxname, taxvalue FROM shifttax ORDER BY rowid",
         [&](const db::ForwardSet& row) {
             r.taxes.append({row.text("taxname"), row.number("taxvalue")});
         });
}

// One pass over the items sold: each row goes to the group its `ori` names, letter case aside
// as the database compares text.
void readitemsales(db::Database& shared, ShiftRecords& r) {
    each(shared, "SELECT item, qty, unit, ori, sval FROM shiftstocksales ORDER BY rowid",
         [&](const db::ForwardSet& row) {
             const QString ori = row.text("ori");
             for (std::size_t g = 0; g < kSalesGroups.size(); ++g) {
                 // Letter case is ignored but blanks are not. A row that matches none of the
                 // groups is put in no list, and so is missing from every group total.
                 if (ori.compare(QLatin1String(kSalesGroups[g]), Qt::CaseInsensitive) != 0)
                     continue;
                 r.itemsales[g].append(
                     {row.text("item"), row.number("qty"), row.text("unit"), amount(row, "sval")});
                 break;
             }
         });
    each(shared, "SELECT staff, tvalue, cardtip FROM tips ORDER BY rowid",
         [&](const db::ForwardSet& row) {
             // tvalue becomes the cash part of the tip and cardtip the card part.
             r.tips.append({row.text("staff"), amount(row, "tvalue"), amount(row, "cardtip")});
         });
}

}  // namespace

ShiftRecords readshiftrecords(db::Database& local, db::Database& shared) {
    ShiftRecords r;
    r.lastzread = lastzread(local);
    // Must come before the drawer log is asked, because that query is bound to the workstationid
    // read here.
    readsettings(local, r);
    // The log is consulted only when the last Z-read gives no start of the shift. It is on the
    // shared database, hence the filter by station. The earliest entry by stored date and time is
    // taken, with rowid settling ties; without an entry firstshift stays unset.
    if (!r.lastzread.shiftstart()) {
        const db::Recordset first = db::Recordset::select(
            shared,
            QStringLiteral("SELECT ldate, ltime FROM cashdrawerlog WHERE stationid = ? ORDER BY "
                           "ldate, ltime, rowid LIMIT 1"),
            {r.workstationid});
        if (!first.isEmpty())
            r.firstshift =
                LastZread{first.text(QStringLiteral("ldate")), first.text(QStringLiteral("ltime"))};
    }
    readtakings(local, r);
    readmovements(local, r);
    readitemsales(shared, r);
    return r;
}

}  // namespace tillora::endofshift
