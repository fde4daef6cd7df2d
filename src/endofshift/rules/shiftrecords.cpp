#include "endofshift/rules/shiftrecords.h"

#include <sqlite3.h>

#include <QDateTime>
#include <functional>

#include "common/db/connection.h"
#include "common/db/recordset.h"
#include "common/locale/locale.h"

namespace tillora::endofshift {

namespace {

Money amount(const db::Recordset& rs, const char* field) {
    return Money::fromDouble(rs.number(QString::fromLatin1(field)));
}

// The row a statement stands on, read as a record set reads its fields: NULL is "" as text
// and 0 as a number, a text that writes no number is 0.
class Row {
  public:
    explicit Row(sqlite3_stmt* stmt) : stmt_(stmt) {}

    QString text(int column) const {
        switch (sqlite3_column_type(stmt_, column)) {
            case SQLITE_NULL:
                return QString();
            case SQLITE_INTEGER:
                return QString::number(sqlite3_column_int64(stmt_, column));
            case SQLITE_FLOAT:
                return QString::number(sqlite3_column_double(stmt_, column), 'g', 15);
            default:
                break;
        }
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        return size == 0 ? QStringLiteral("") : QString::fromUtf8(data, size);
    }
    double number(int column) const {
        switch (sqlite3_column_type(stmt_, column)) {
            case SQLITE_NULL:
                return 0.0;
            case SQLITE_INTEGER:
                return double(sqlite3_column_int64(stmt_, column));
            case SQLITE_FLOAT:
                return sqlite3_column_double(stmt_, column);
            default:
                break;
        }
        bool ok = false;
        const double d = text(column).trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    Money amount(int column) const { return Money::fromDouble(number(column)); }

  private:
    sqlite3_stmt* stmt_;
};

// Steps through the rows of `sql` one at a time, so that a shift of many rows is never held
// whole: only what `take` keeps of each row stays.
void each(db::Database& db, const char* sql, const std::function<void(const Row&)>& take) {
    db.connection()->run(QString::fromLatin1(sql), {},
                         [&](sqlite3_stmt* stmt) { take(Row(stmt)); });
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
    each(local, "SELECT staffname, cashadded, expenses, reason FROM shiftaddexp ORDER BY rowid",
         [&](const Row& row) {
             r.movements.append({row.text(0), row.amount(1), row.amount(2), row.text(3)});
         });
    each(local, "SELECT staffname, deltime, delitem FROM staffdel ORDER BY rowid",
         [&](const Row& row) {
             r.deletions.append({row.text(0), shownMoment(row.text(1)), row.text(2)});
         });
    each(local, "SELECT taxname, taxvalue FROM shifttax ORDER BY rowid", [&](const Row& row) {
        r.taxes.append({row.text(0), row.number(1)});
    });
}

// One pass over the items sold: each row goes to the group its `ori` names, letter case aside
// as the database compares text.
void readitemsales(db::Database& shared, ShiftRecords& r) {
    each(shared, "SELECT item, qty, unit, ori, sval FROM shiftstocksales ORDER BY rowid",
         [&](const Row& row) {
             const QString ori = row.text(3);
             for (std::size_t g = 0; g < kSalesGroups.size(); ++g) {
                 if (ori.compare(QLatin1String(kSalesGroups[g]), Qt::CaseInsensitive) != 0)
                     continue;
                 r.itemsales[g].append({row.text(0), row.number(1), row.text(2), row.amount(4)});
                 break;
             }
         });
    each(shared, "SELECT staff, tvalue, cardtip FROM tips ORDER BY rowid", [&](const Row& row) {
        r.tips.append({row.text(0), row.amount(1), row.amount(2)});
    });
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
