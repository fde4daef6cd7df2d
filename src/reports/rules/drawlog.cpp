/*
 * Turns one set of optional picks (staff, day, station) into two forms of the same filter: a
 * formula text for the report and a parameterised query that returns the log's rows as text. A
 * pick that is not set puts no condition in either. A third function reads the distinct values the
 * log holds, from which such picks can be made.
 */
#include "reports/rules/drawlog.h"

#include "common/db/recordset.h"
#include "common/locale/locale.h"
#include "reports/rules/formula.h"

namespace tillora::reports {

// Tests run from the fullest combination to the single picks, since the first match returns: with
// staff tested first, a staff and day pick would lose its day. No picks give an empty string.
QString drawlogformula(const DrawlogPicks& p) {
    const QString staff = QStringLiteral("{cashdrawerlog.staffname}= ");
    const QString day = QStringLiteral("{cashdrawerlog.ldate}=");
    const QString station = QStringLiteral("{cashdrawerlog.stationid}=");
    const QString name = p.staff ? quotedtext(*p.staff) : QString();
    const QString when = p.day ? dayexpression(*p.day) : QString();
    const QString where = p.station ? quotedtext(*p.station) : QString();
    const QString also = QStringLiteral(" and ");
    // Each combination as the report has always been handed it, blanks included.
    if (p.staff && p.day && p.station)
        return staff + name + also + day + QLatin1Char(' ') + when + also + station + where;
    if (p.day && p.station)
        return day + QLatin1Char(' ') + when + also + station + QLatin1Char(' ') + where +
               QLatin1Char(' ');
    if (p.staff && p.station) return staff + name + also + station + where;
    if (p.staff && p.day) return staff + name + also + day + when;
    if (p.staff) return staff + name;
    if (p.day) return day + when;
    if (p.station) return station + QLatin1Char(' ') + where;
    return {};
}

// Conditions and values are appended in the same order, because each ? takes the next value in the
// list.
QList<QStringList> drawlogrows(db::Database shared, const DrawlogPicks& p) {
    QStringList where;
    QVariantList values;
    if (p.staff) {
        where << QStringLiteral("staffname = ?");
        values << *p.staff;
    }
    if (p.day) {
        // The day alone, whatever the stored text holds after it.
        where << QStringLiteral("ldate >= ? AND ldate < ?");
        // The upper bound is the next day and is excluded. A pick of the 5th takes text from the
        // 5th up to, but not including, the 6th, so a time after the date still matches; ISO dates
        // compare correctly as text.
        values << p.day->toString(Qt::ISODate) << p.day->addDays(1).toString(Qt::ISODate);
    }
    if (p.station) {
        where << QStringLiteral("stationid = ?");
        values << *p.station;
    }
    QString sql = QStringLiteral(
        "SELECT ldate, staffname, ltime, comment1, comment2, comment3, stationid FROM "
        "cashdrawerlog");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // rowid settles the order of rows with equal ldate.
    sql += QStringLiteral(" ORDER BY ldate DESC, rowid");
    // This order fixes the position of each cell in a row.
    static const char* const kFields[] = {"ldate",    "staffname", "ltime",    "comment1",
                                          "comment2", "comment3",  "stationid"};
    QList<QStringList> rows;
    for (db::ForwardSet r(shared, sql, values); !r.eof(); r.moveNext()) {
        QStringList cells;
        for (const char* f : kFields) cells << locale::storedText(r.value(f));
        rows << cells;
    }
    return rows;
}

// Each query names its column v so that one helper can read them all; NULLs are skipped.
DrawlogLists drawloglists(db::Database shared) {
    DrawlogLists lists;
    const auto each = [&](const char* sql, auto add) {
        for (db::ForwardSet r(shared, QString::fromLatin1(sql)); !r.eof(); r.moveNext())
            if (!r.isNull("v")) add(r.text("v"));
    };
    each("SELECT DISTINCT staffname AS v FROM cashdrawerlog ORDER BY v",
         [&](const QString& v) { lists.staff << v; });
    each("SELECT DISTINCT substr(ldate, 1, 10) AS v FROM cashdrawerlog ORDER BY v",
         [&](const QString& v) {
             // The first ten characters are the ISO date, so entries differing only in time give
             // one day. Text that is no valid date is left out.
             const QDate d = QDate::fromString(v, Qt::ISODate);
             if (d.isValid()) lists.days << d;
         });
    each("SELECT DISTINCT stationid AS v FROM cashdrawerlog ORDER BY v",
         [&](const QString& v) { lists.stations << v; });
    return lists;
}

}  // namespace tillora::reports
