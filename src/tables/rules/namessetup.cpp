/*
 * Edits the table names in memory, one selected position at a time. load fills the positions and
 * rows hands them back for saving; in between, select, type and clearSelected share the selected
 * position and the text typed since it was selected. testSelected trims and checks the name being
 * left, and firstRefusedName applies the same fault test to every position, without looking for
 * duplicates.
 */
#include "tables/rules/namessetup.h"

#include "tables/rules/planrules.h"

namespace tillora::tables {

namespace {

// A name is tested as it is kept: without what surrounds it; blanks alone are no name.
NameFault faultOf(const QString& name) {
    return name.isEmpty() ? NameFault::None : tableNameFault(trimmedTableName(name));
}

bool refused(const QString& name) {
    return faultOf(name) != NameFault::None;
}

}  // namespace

void NamesSetup::load(const QList<TableNameRow>& rows) {
    names_.fill(QString());
    selected_ = 0;
    typed_.clear();
    for (const TableNameRow& row : rows) {
        if (row.id < 0 || row.id >= kPositions || row.tableId.isNull()) break;
        names_[std::size_t(row.id)] = row.tableId;
    }
}

void NamesSetup::select(int i) {
    if (i < 0 || i >= kPositions || i == selected_) return;
    typed_.clear();
    selected_ = i;
}

void NamesSetup::type(const QString& text) {
    // typed_ is empty after load or a new selection, so the first character replaces the old name:
    // typing "T" and then "2" over "Bar" gives "T", then "T2".
    typed_ += text;
    names_[std::size_t(selected_)] = typed_;
}

void NamesSetup::clearSelected() {
    names_[std::size_t(selected_)].clear();
    typed_.clear();
}

NamesSetup::Verdict NamesSetup::testSelected() {
    const NameFault fault = faultOf(names_[std::size_t(selected_)]);
    const QString name = trimmedTableName(names_[std::size_t(selected_)]);
    // typed_ keeps its blanks: an accepted "Bar " is stored as "Bar", and a "2" typed next makes
    // it "Bar 2".
    names_[std::size_t(selected_)] = name;
    Verdict verdict = Verdict::Accepted;
    if (fault == NameFault::BadId) verdict = Verdict::Refused;
    if (fault == NameFault::TooLong) verdict = Verdict::TooLong;
    // An empty selected name passes, because free positions are skipped and it equals no filled
    // one.
    for (int k = 0; k < kPositions && verdict == Verdict::Accepted; ++k) {
        if (k == selected_) continue;
        const QString& other = names_[std::size_t(k)];
        if (!other.isEmpty() && foldedTableId(other) == foldedTableId(name))
            verdict = Verdict::Duplicate;
        else if (name.compare(QLatin1String("CS"), Qt::CaseInsensitive) == 0)
            verdict = Verdict::BareCs;
    }
    if (verdict != Verdict::Accepted) clearSelected();
    return verdict;
}

int NamesSetup::firstRefusedName() const {
    for (int i = 0; i < kPositions; ++i)
        if (refused(names_[std::size_t(i)])) return i;
    return -1;
}

QList<TableNameRow> NamesSetup::rows() const {
    QList<TableNameRow> rows;
    rows.reserve(kPositions);
    // A null name goes out as an empty text, since load stops at a null name and would lose the
    // positions after it.
    for (int i = 0; i < kPositions; ++i)
        rows.append({qlonglong(i),
                     names_[std::size_t(i)].isNull() ? QStringLiteral("") : names_[std::size_t(i)],
                     QVariant(), QVariant()});
    return rows;
}

bool hasOpenBill(db::Database shared, const QString& tableId) {
    return shared
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM tables WHERE TableId = ?)"), {tableId})
        .toBool();
}

}  // namespace tillora::tables
