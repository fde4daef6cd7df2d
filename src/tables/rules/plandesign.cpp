/*
 * Holds the table plan while it is being designed and saves it. Pointer moves and touches drive a
 * small state: placing_ says that a table follows the pointer, and moving_ whether it is the
 * picked-up one in moved_ or the last one in the list. rows turns the result into what savePlan
 * writes together with the picture's path.
 */
#include "tables/rules/plandesign.h"

#include "common/db/transaction.h"
#include "tables/rules/planrules.h"

namespace tillora::tables {

namespace {
constexpr QPoint kNewTable{960, 9960};
}  // namespace

void PlanDesign::load(const QList<TableNameRow>& rows) {
    tables_.clear();
    for (const TableNameRow& row : rows) {
        if (row.tableId.isEmpty()) continue;
        const bool placed = !row.left.isNull() && !row.top.isNull();
        // A row with just one edge missing still draws a whole random place, but keeps the edge it
        // has: left 500 without a top stays at 500 and takes the random top.
        const QPoint random = placed ? QPoint() : randomPlace();
        tables_.append({row.tableId, row.left.isNull() ? random.x() : int(row.left.toDouble()),
                        row.top.isNull() ? random.y() : int(row.top.toDouble())});
    }
}

void PlanDesign::newTable() {
    placing_ = true;
    tables_.append({QString::number(tables_.size() + 1), kNewTable.x(), kNewTable.y()});
}

qsizetype PlanDesign::following() const {
    if (!placing_) return -1;
    // A new table is appended at the end, so the last index finds it without being stored.
    const qsizetype i = moving_ ? moved_ : tables_.size() - 1;
    return i >= 0 && i < tables_.size() ? i : -1;
}

qsizetype PlanDesign::pointerMoved(QPoint at) {
    // The position is kept even when nothing follows, because tableClicked puts the touched table
    // there.
    last_ = at;
    const qsizetype i = following();
    if (i < 0) return -1;
    tables_[i].left = at.x();
    tables_[i].top = at.y();
    return i;
}

void PlanDesign::tableClicked(qsizetype i) {
    // This comes before the index check, so the first touch after a rename is used up whatever it
    // hits.
    if (afterRename_) {
        afterRename_ = false;
        return;
    }
    if (i < 0 || i >= tables_.size()) return;
    tables_[i].left = last_.x();
    tables_[i].top = last_.y();
    if (placing_) {
        placing_ = false;
        moving_ = false;
    } else {
        // With the pointer last at 1200, 800, a touch on table 2 puts it there and picks it up;
        // later moves carry it along until the next touch.
        placing_ = true;
        moving_ = true;
        moved_ = i;
    }
}

PlanDesign::Rename PlanDesign::rename(qsizetype i, const QString& answer) {
    const QString name = trimmedTableName(answer);
    if (name.isEmpty() || i < 0 || i >= tables_.size()) return Rename::Unchanged;
    switch (tableNameFault(name)) {
        case NameFault::BadId:
            return Rename::Refused;
        case NameFault::TooLong:
            return Rename::TooLong;
        case NameFault::None:
            break;
    }
    tables_[i].caption = name;
    afterRename_ = true;
    return Rename::Renamed;
}

qsizetype PlanDesign::firstRefusedName() const {
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        const QString& name = tables_[i].caption;
        // The name is tested as it stands; the trimming here just lets blank names through.
        if (!name.trimmed().isEmpty() && tableNameFault(name) != NameFault::None) return i;
    }
    return -1;
}

QList<TableNameRow> PlanDesign::rows() const {
    QList<TableNameRow> rows;
    rows.reserve(tables_.size());
    for (qsizetype i = 0; i < tables_.size(); ++i)
        rows.append({qlonglong(i), tables_[i].caption, QVariant(float(tables_[i].left)),
                     QVariant(float(tables_[i].top))});
    return rows;
}

void savePlan(db::Database shared, const QList<TableNameRow>& rows, const QString& layoutimage) {
    db::Transaction unit(shared);
    rewriteTableNames(shared, rows);
    // The inner query picks the settings row with the lowest rowid; with no settings row, nothing
    // is updated and the plan is still saved.
    shared.execute(QStringLiteral("UPDATE setup SET layoutimage = ? WHERE rowid = (SELECT rowid "
                                  "FROM setup ORDER BY rowid LIMIT 1)"),
                   {layoutimage});
    unit.commit();
}

}  // namespace tillora::tables
