/*
 * Turns a JournalSource into SQL statements and their rows into the texts a list shows. The full
 * readJournal builds its statement in listSql, reads it in readRows and adds the sum from totalOf;
 * the paged one limits the same statement and leaves the sum out. List, count and sum all take
 * their condition from periodWhere, so they cover the same rows of a period. Values are bound by
 * position, so each piece of SQL with a placeholder has to add its value in the same order.
 * ensureReportIndexes stands apart and only prepares the database for these reads.
 */
#include "reports/rules/journalread.h"

#include <QHash>

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/locale/locale.h"

namespace tillora::reports {

namespace {

// The period as bounds on the stored text of the date field: from the first day's start to
// the start of the day after the last, so that an index on the field serves the read.
QString periodWhere(const JournalSource& source, const std::optional<Period>& period,
                    QVariantList& values) {
    // Without a period neither a condition nor a value is added, so placeholders and values still
    // match.
    if (!period) return {};
    // For 5 to 9 December 2024 the bounds are "2024-12-05" and "2024-12-10". A stored "2024-12-09
    // 18:30:00" sorts below the second as text, so the last day counts whole, whatever the time.
    // This holds for dates stored as year, month and day in that order.
    values << period->first.toString(Qt::ISODate) << period->last.addDays(1).toString(Qt::ISODate);
    const QString f = db::quoteName(source.dateField);
    return QStringLiteral(" WHERE ") + f + QStringLiteral(" >= ? AND ") + f +
           QStringLiteral(" < ?");
}

}  // namespace

QString journalCell(const QVariant& value, JournalColumn::Show show) {
    // Tested before any conversion: as a number a null would become 0 and show as an amount.
    if (value.isNull()) return {};
    switch (show) {
        case JournalColumn::Show::AsStored:
            return value.toString();
        case JournalColumn::Show::MediumDate: {
            const QDateTime at = db::storedMoment(value.toString());
            // A text that can not be read as a moment is shown as it is stored, so the user still
            // sees it.
            return at.isValid() ? locale::mediumDate(at.date()) : value.toString();
        }
        case JournalColumn::Show::Currency:
            return locale::currency(value.toDouble());
        case JournalColumn::Show::Time: {
            const QDateTime at = db::storedMoment(value.toString());
            return at.isValid() ? locale::timeText(at.time()) : value.toString();
        }
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return value.toString();
}

namespace {

// The list's statement for `period`, its values added to `values`.
QString listSql(const JournalSource& source, const std::optional<Period>& period,
                QVariantList& values) {
    QStringList fields;
    for (const JournalColumn& c : source.columns) fields << db::quoteName(c.field);
    const QString where = periodWhere(source, period, values);
    // The rowid is unique, so it settles the order of rows with equal dates; without it two pages
    // of the paged readJournal could repeat or skip a row.
    const QString order = source.storedOrder
                              ? QStringLiteral(" ORDER BY rowid")
                              : QStringLiteral(" ORDER BY ") + db::quoteName(source.dateField) +
                                    QStringLiteral(", rowid");
    // The rowid gets a name of its own, by which readRows fetches the key apart from the source's
    // columns.
    return QStringLiteral("SELECT rowid AS journalkey, ") + fields.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + db::quoteName(source.table) + where + order;
}

std::optional<double> totalOf(db::Database& shared, const JournalSource& source,
                              const std::optional<Period>& period) {
    if (source.totalField.isEmpty()) return std::nullopt;
    QVariantList same;
    const QString sameWhere = periodWhere(source, period, same);
    const QVariant sum = shared.scalar(
        QStringLiteral("SELECT sum(") + db::quoteName(source.totalField) +
            QStringLiteral(") AS loctotal FROM ") + db::quoteName(source.table) + sameWhere,
        same);
    // SQL's sum is null when no row matched or each value was null; that stays "no total" and does
    // not become 0.
    if (sum.isNull()) return std::nullopt;
    return sum.toDouble();
}

// The rows of a statement as the list shows them, with their keys.
JournalRead readRows(db::Database& shared, const JournalSource& source, const QString& sql,
                     const QVariantList& values) {
    JournalRead read;
    // Dates repeat from row to row: each stored text is written out once.
    QList<QHash<QString, QString>> written(source.columns.size());
    for (db::ForwardSet r(shared, sql, values); !r.eof(); r.moveNext()) {
        QStringList cells;
        cells.reserve(source.columns.size());
        for (qsizetype i = 0; i < source.columns.size(); ++i) {
            const JournalColumn& c = source.columns[i];
            const QVariant v = r.value(c.field);
            // The written texts are kept for each column apart, as the same stored text reads
            // differently as a date and as a time. Other kinds are converted row by row.
            if (c.show == JournalColumn::Show::MediumDate || c.show == JournalColumn::Show::Time) {
                const QString stored = v.toString();
                auto it = written[i].constFind(stored);
                if (it == written[i].cend()) it = written[i].insert(stored, journalCell(v, c.show));
                cells << *it;
            } else {
                cells << journalCell(v, c.show);
            }
        }
        // Rows and keys grow together, so the same index in both lists means the same record.
        read.rows << cells;
        read.keys << r.value("journalkey").toLongLong();
    }
    return read;
}

}  // namespace

JournalRead readJournal(db::Database shared, const JournalSource& source,
                        const std::optional<Period>& period) {
    QVariantList values;
    const QString sql = listSql(source, period, values);
    JournalRead read = readRows(shared, source, sql, values);
    read.total = totalOf(shared, source, period);
    return read;
}

JournalCount countJournal(db::Database shared, const JournalSource& source,
                          const std::optional<Period>& period) {
    QVariantList values;
    const QString where = periodWhere(source, period, values);
    JournalCount count;
    count.rows = int(
        shared
            .scalar(QStringLiteral("SELECT count(*) FROM ") + db::quoteName(source.table) + where,
                    values)
            .toLongLong());
    count.total = totalOf(shared, source, period);
    return count;
}

JournalRead readJournal(db::Database shared, const JournalSource& source,
                        const std::optional<Period>& period, int first, int count) {
    QVariantList values;
    const QString sql = listSql(source, period, values) + QStringLiteral(" LIMIT ? OFFSET ?");
    // The count comes before the start, as in the LIMIT clause: count 50 and first 100 list the
    // 101st to the 150th row. SQLite takes a negative LIMIT as no limit, so a negative count is
    // raised to 0 and lists nothing.
    values << std::max(0, count) << std::max(0, first);
    return readRows(shared, source, sql, values);
}

namespace {

// The indexes the journals and their reports read by, as a new database has them.
struct ReportIndex {
    const char* name;
    // The text that follows ON in the statement: the table and its columns in brackets.
    const char* definition;
};
// Both the check and the creation run over this table, so a new index needs only an entry here.
// The texts go into the statement unquoted and have to be valid SQL as they stand.
constexpr ReportIndex kReportIndexes[] = {
    {"taxcollected_taxname", "taxcollected (taxname, datecollected)"},
    {"savedbills_ldate", "savedbills (ldate)"},
    {"expenserecords_ldate", "expenserecords (ldate)"},
    {"zread_ldate", "zread (ldate)"},
    {"profitloss_ldate", "profitloss (ldate)"},
    {"taxcollected_datecollected", "taxcollected (datecollected)"},
    {"valuestocksales_ldate", "valuestocksales (ldate)"},
    {"rawlog_ldate", "rawlog (ldate)"},
};

}  // namespace

void ensureReportIndexes(db::Database shared) {
    // Looked for first, so that an open journal asks for no write while another workstation
    // writes.
    QStringList marks;
    QVariantList names;
    for (const ReportIndex& index : kReportIndexes) {
        marks << QStringLiteral("?");
        names << QString::fromLatin1(index.name);
    }
    const int present =
        shared
            .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                   "name IN (") +
                        marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                    names)
            .toInt();
    // With eight entries, eight found means there is nothing to do. With seven found all eight
    // statements run, and IF NOT EXISTS passes over those present. Only names are compared: an
    // index of the same name on other columns is left as it is.
    if (present == int(names.size())) return;
    for (const ReportIndex& index : kReportIndexes)
        shared.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ") +
                       QString::fromLatin1(index.name) + QStringLiteral(" ON ") +
                       QString::fromLatin1(index.definition));
}

}  // namespace tillora::reports
