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
    if (!period) return {};
    values << period->first.toString(Qt::ISODate) << period->last.addDays(1).toString(Qt::ISODate);
    const QString f = db::quoteName(source.dateField);
    return QStringLiteral(" WHERE ") + f + QStringLiteral(" >= ? AND ") + f +
           QStringLiteral(" < ?");
}

}  // namespace

QString journalCell(const QVariant& value, JournalColumn::Show show) {
    if (value.isNull()) return {};
    switch (show) {
        case JournalColumn::Show::AsStored:
            return value.toString();
        case JournalColumn::Show::MediumDate: {
            const QDateTime at = db::storedMoment(value.toString());
            return at.isValid() ? locale::mediumDate(at.date()) : value.toString();
        }
        case JournalColumn::Show::Currency:
            return locale::currency(value.toDouble());
        case JournalColumn::Show::Time: {
            const QDateTime at = db::storedMoment(value.toString());
            return at.isValid() ? locale::timeText(at.time()) : value.toString();
        }
    }
    return value.toString();
}

JournalRead readJournal(db::Database shared, const JournalSource& source,
                        const std::optional<Period>& period) {
    QStringList fields;
    for (const JournalColumn& c : source.columns) fields << db::quoteName(c.field);
    QVariantList values;
    const QString where = periodWhere(source, period, values);
    const QString table = db::quoteName(source.table);
    const QString order = source.storedOrder
                              ? QStringLiteral(" ORDER BY rowid")
                              : QStringLiteral(" ORDER BY ") + db::quoteName(source.dateField) +
                                    QStringLiteral(", rowid");
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid AS journalkey, ") + fields.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM ") + table + where + order,
        values);

    JournalRead read;
    read.rows.reserve(rs.recordCount());
    read.keys.reserve(rs.recordCount());
    // Dates repeat from row to row: each stored text is written out once.
    QList<QHash<QString, QString>> written(source.columns.size());
    for (db::Recordset r = rs; !r.eof(); r.moveNext()) {
        QStringList cells;
        cells.reserve(source.columns.size());
        for (qsizetype i = 0; i < source.columns.size(); ++i) {
            const JournalColumn& c = source.columns[i];
            const QVariant v = r.value(c.field);
            if (c.show == JournalColumn::Show::MediumDate || c.show == JournalColumn::Show::Time) {
                const QString stored = v.toString();
                auto it = written[i].constFind(stored);
                if (it == written[i].cend()) it = written[i].insert(stored, journalCell(v, c.show));
                cells << *it;
            } else {
                cells << journalCell(v, c.show);
            }
        }
        read.rows << cells;
        read.keys << r.value("journalkey").toLongLong();
    }

    if (!source.totalField.isEmpty()) {
        QVariantList same;
        const QString sameWhere = periodWhere(source, period, same);
        const QVariant sum =
            shared.scalar(QStringLiteral("SELECT sum(") + db::quoteName(source.totalField) +
                              QStringLiteral(") AS loctotal FROM ") + table + sameWhere,
                          same);
        if (!sum.isNull()) read.total = sum.toDouble();
    }
    return read;
}

namespace {

// The indexes the journals and their reports read by, as a new database has them.
struct ReportIndex {
    const char* name;
    const char* definition;
};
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
    if (present == int(names.size())) return;
    for (const ReportIndex& index : kReportIndexes)
        shared.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ") +
                       QString::fromLatin1(index.name) + QStringLiteral(" ON ") +
                       QString::fromLatin1(index.definition));
}

}  // namespace tillora::reports
