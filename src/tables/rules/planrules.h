#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTime>

#include "common/db/database.h"
#include "tables/rules/tablenames.h"

namespace tillora::tables {

// One table button of the plan as a build of the plan gives it.
struct PlanTable {
    QString tag;      // the table id exactly as stored: the key of its bill and of its lock
    QString caption;  // the id, followed directly by the bill's name when it carries one
    QString tooltip;  // a named table: its name line whole, marks included
    bool named = false;
    int left = 0;  // twips
    int top = 0;
};

// The place of a table that was never placed: left 1 to 14640, top 1 to 9000 twips, from a
// generator that is not seeded from the clock, so every run draws the same places.
QPoint randomPlace();

// The plan's tables from the stored rows, in their order: a row whose id is blank makes no
// table, a row without a place gets a random one.
QList<PlanTable> planTables(const QList<TableNameRow>& rows);

// The names the open bills carry, from their name lines ("####name####"): the first table
// whose id is the line's id exactly takes the name; of two lines of one bill the later wins.
// Throws db::DbError.
void nameTables(QList<PlanTable>& plan, db::Database shared);

// The rows the plan writes back: id 0 to n-1 in plan order, the table id (never the named
// caption), the places as single-precision numbers.
QList<TableNameRow> planRows(const QList<PlanTable>& plan);

// The time of day of a stored time or date and time ("1899-12-30 14:05:00", "14:05");
// invalid when the text holds none.
QTime storedTimeOfDay(const QString& stored);

// A table id case-folded as the database folds its text keys (ASCII letters only).
QString foldedTableId(const QString& id);

// What the plan shows of a table's bill.
enum class BillState {
    Free,      // no bill: white
    Unserved,  // an open bill without a waiter: white
    Open,      // cyan
    Printed,   // yellow
    Paid,      // green
};

struct TableLook {
    BillState state = BillState::Free;
    bool reminder = false;  // the service reminder picture
    bool hide = false;      // another waiter's table while the screen is restricted to one
};

// The open bills, read with one query a pass and found by table id without regard to case.
class PlanBills {
  public:
    struct Bill {
        QString server;
        bool paid = false;
        bool printed = false;
        QTime saved;  // time of day of the last save
    };
    // Throws db::DbError.
    static PlanBills read(db::Database shared);
    const Bill* find(const QString& tableId) const;

  private:
    QList<Bill> rows_;
    QHash<QString, qsizetype> first_;
};

// The look of the table `tag` at the time of day `now`: the reminder when its unpaid bill
// (not a quick sale) was last saved `interval` minutes of the day ago or more; hidden when
// `serverallowed` names one waiter and the bill has another.
TableLook lookOf(const PlanBills& bills, const QString& tag, const QTime& now, int interval,
                 const QString& serverallowed);

// Whether the pass places the day's functions at `now`: after lunch start `lunchstart`:00 and
// before 17:00, or after 17:00, counted in whole minutes of the day.
bool functionsDue(const QTime& now, int lunchstart);

}  // namespace tillora::tables
