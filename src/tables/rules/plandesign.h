#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include "common/db/database.h"
#include "tables/rules/tablenames.h"

namespace tillora::tables {

// The table plan as the designer edits it: its tables with their places in twips, the table
// that follows the pointer, and the last pointer position over the background. A table that
// follows the pointer is picked up by one touch and put down by the next; the pointer is
// never held down.
class PlanDesign {
  public:
    struct Table {
        QString caption;
        int left = 0;  // twips
        int top = 0;
    };

    // The stored plan in its order: a row whose id is exactly empty makes no table (a single
    // blank makes one); a row without a place gets a random one.
    void load(const QList<TableNameRow>& rows);

    const QList<Table>& tables() const { return tables_; }
    qsizetype count() const { return tables_.size(); }
    bool placing() const { return placing_; }
    bool moving() const { return moving_; }

    // "New Table": a table named by the new count ("5" for the fifth, whatever the others are
    // named) at 960, 9960, following the pointer while no other table is being moved.
    void newTable();
    // The pointer at `at` over the background; the index of the table that went there with
    // it, or -1.
    qsizetype pointerMoved(QPoint at);
    // A touch on table `i` (0 for the first): it jumps to the last pointer position, then is
    // put down when something follows the pointer, else picked up. The first touch after a
    // rename does nothing.
    void tableClicked(qsizetype i);

    enum class Rename {
        Unchanged,  // a blank answer (Cancel answers one): the old name stays
        Renamed,    // to the answer without the blanks and control characters around it
        Refused,    // the name could not name the table's lock file: the old name stays
        TooLong,    // longer than a table name may be: the old name stays
    };
    Rename rename(qsizetype i, const QString& answer);

    // The first table whose name could not name its lock file or is too long, or -1. A blank
    // name stored earlier names no table on the plan and is kept.
    qsizetype firstRefusedName() const;

    // The rows saving writes: id 0 to n-1 in table order, the name, the place.
    QList<TableNameRow> rows() const;

  private:
    qsizetype following() const;  // the table that follows the pointer now, or -1
    QList<Table> tables_;
    QPoint last_;
    bool placing_ = false;
    bool moving_ = false;
    bool afterRename_ = false;
    qsizetype moved_ = -1;
};

// The designer's save: the plan rewritten and the picture's path stored in the first settings
// row, as one unit of work, so no workstation ever reads half a plan. Throws db::DbError.
void savePlan(db::Database shared, const QList<TableNameRow>& rows, const QString& layoutimage);

}  // namespace tillora::tables
