#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/db/database.h"

// What a date-range journal lists: the rows of one table of the shared database whose date
// lies in a period, each value shown as the list shows it, and the sum of one field over the
// same rows. The screens show it; nothing here knows of them.
namespace tillora::reports {

struct JournalColumn {
    enum class Show {
        AsStored,    // the value as the database holds it
        MediumDate,  // the database's 'medium date', "05-Dec-26"
        Currency,    // the database's 'currency', the workstation's symbol and separators
        Time,        // the time of day in the workstation's form
    };
    QString field;
    Show show = Show::AsStored;
};

struct JournalSource {
    QString table{};
    QString dateField{};  // the period's field, and the list's order
    QList<JournalColumn> columns{};
    QString totalField{};  // summed over the period; empty: the journal has no total
    // The rows in the table's stored order rather than by the date field.
    bool storedOrder = false;
};

// A period of whole days, both included. A first day after the last selects nothing.
struct Period {
    QDate first;
    QDate last;
};

struct JournalRead {
    QList<QStringList> rows;  // one a listed row, its cells in the columns' order
    QList<qlonglong> keys;    // each listed row's rowid (a table's own entry number)
    // The sum over the period; none when the journal has no total or no row had a value.
    std::optional<double> total;
};

// The rows of `period` (none: every row of the table), ordered by the date field, rows of one
// day in the order they were stored. Throws db::DbError.
JournalRead readJournal(db::Database shared, const JournalSource& source,
                        const std::optional<Period>& period);

// What readJournal would list for `period`, counted: its rows and their total (as
// JournalRead's). Throws db::DbError.
struct JournalCount {
    int rows = 0;
    std::optional<double> total;
};
JournalCount countJournal(db::Database shared, const JournalSource& source,
                          const std::optional<Period>& period);
// The rows readJournal lists for `period`, `count` of them from the `first` (0: the first row)
// on, with their keys; the total is left out. Throws db::DbError.
JournalRead readJournal(db::Database shared, const JournalSource& source,
                        const std::optional<Period>& period, int first, int count);

// How a list shows a stored value of that kind.
QString journalCell(const QVariant& value, JournalColumn::Show show);

// Makes the indexes the journals and their reports read by where a database made before them
// lacks them: the taxes collected by tax and day, and each journal's records by their day.
// Throws db::DbError; the journals work without them, only slower.
void ensureReportIndexes(db::Database shared);

}  // namespace tillora::reports
