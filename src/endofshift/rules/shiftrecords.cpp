#include "endofshift/rules/shiftrecords.h"

#include <QDateTime>

#include "common/db/recordset.h"
#include "common/locale/locale.h"

namespace tillora::endofshift {

namespace {

Money amount(const db::Recordset& rs, const char* field) {
    return Money::fromDouble(rs.number(QString::fromLatin1(field)));
}

// A stored moment as the workstation writes it: its short date, a blank and its time.
QString shownMoment(const QString& stored) {
    const QDateTime moment = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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
    if (!takings.isEmpty()) r.guests = takings.text(QStringLiteral("guests"));
}

void readmovements(db::Database& local, ShiftRecords& r) {
    for (db::Recordset rs = rows(local,
                                 "SELECT staffname, cashadded, expenses, reason FROM shiftaddexp "
                                 "ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        r.movements.append({rs.text(QStringLiteral("staffname")), amount(rs, "cashadded"),
                            amount(rs, "expenses"), rs.text(QStringLiteral("reason"))});
    for (db::Recordset rs =
             rows(local, "SELECT staffname, deltime, delitem FROM staffdel ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        r.deletions.append({rs.text(QStringLiteral("staffname")),
                            shownMoment(rs.text(QStringLiteral("deltime"))),
                            rs.text(QStringLiteral("delitem"))});
    for (db::Recordset rs = rows(local, "SELECT taxname, taxvalue FROM shifttax ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        r.taxes.append({rs.text(QStringLiteral("taxname")), rs.number(QStringLiteral("taxvalue"))});
}

// One pass over the items sold: each row goes to the group its `ori` names, letter case aside
// as the database compares text.
void readitemsales(db::Database& shared, ShiftRecords& r) {
    for (db::Recordset rs = rows(shared,
                                 "SELECT item, qty, unit, ori, sval FROM shiftstocksales ORDER "
                                 "BY rowid");
         !rs.eof(); rs.moveNext()) {
        const QString ori = rs.text(QStringLiteral("ori"));
        for (std::size_t g = 0; g < kSalesGroups.size(); ++g) {
            if (ori.compare(QLatin1String(kSalesGroups[g]), Qt::CaseInsensitive) != 0) continue;
            r.itemsales[g].append({rs.text(QStringLiteral("item")),
                                   rs.number(QStringLiteral("qty")),
                                   rs.text(QStringLiteral("unit")), amount(rs, "sval")});
            break;
        }
    }
    for (db::Recordset rs = rows(shared, "SELECT staff, tvalue, cardtip FROM tips ORDER BY rowid");
         !rs.eof(); rs.moveNext())
        r.tips.append(
            {rs.text(QStringLiteral("staff")), amount(rs, "tvalue"), amount(rs, "cardtip")});
}

}  // namespace

ShiftRecords readshiftrecords(db::Database& local, db::Database& shared) {
    ShiftRecords r;
    r.lastzread = lastzread(local);
    readsettings(local, r);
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
