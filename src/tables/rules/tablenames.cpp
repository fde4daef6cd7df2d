/*
 * Reads the stored table list, replaces it as one unit, and judges the names typed for it. A
 * rewrite first reads the stored rows and compares them with the new ones, so an unchanged list
 * costs a read and no write. The name checks build on the lock file rules of tablelock.h, because
 * a table's name also becomes the name of its lock file; they keep no state and do not touch the
 * database.
 */
#include "tables/rules/tablenames.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

namespace {

QList<TableNameRow> readRows(const db::Database& shared) {
    db::Recordset rs = db::Recordset::select(
        shared, QStringLiteral("SELECT id, TableId, \"left\", top FROM tablenames ORDER BY rowid"));
    QList<TableNameRow> rows;
    rows.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        TableNameRow row;
        row.id = rs.integer(QStringLiteral("id"));
        row.tableId = rs.value(QStringLiteral("TableId")).toString();  // NULL stays a null text
        row.left = rs.value(QStringLiteral("left"));
        row.top = rs.value(QStringLiteral("top"));
        rows.append(row);
    }
    return rows;
}

// Places compare by value; a changed case of a table id is a change.
bool samePlace(const QVariant& a, const QVariant& b) {
    // A null and a number differ: without this test a null would read as 0.0 and match a table
    // placed at 0.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    return a.toDouble() == b.toDouble();
}

bool sameRows(const QList<TableNameRow>& stored, const QList<TableNameRow>& rows) {
    if (stored.size() != rows.size()) return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TableNameRow& a = stored[i];
        const TableNameRow& b = rows[i];
        // A stored NULL id counts as a difference even against a null new one, since QString
        // compares null and empty as equal; the rewrite then stores an empty text in its place.
        if (a.id != b.id || a.tableId.isNull() || a.tableId != b.tableId ||
            !samePlace(a.left, b.left) || !samePlace(a.top, b.top))
            return false;
    }
    return true;
}

QVariant placeValue(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(v.toDouble());
}

}  // namespace

QList<TableNameRow> readTableNames(db::Database shared) {
    return readRows(shared);
}

void rewriteTableNames(db::Database shared, const QList<TableNameRow>& rows) {
    // Opened before the comparison, so the read, the delete and the inserts belong to one unit; an
    // exception leaves before commit().
    db::Transaction unit(shared);
    if (sameRows(readRows(shared), rows)) return;  // nothing written: the unit just ends
    shared.execute(QStringLiteral("DELETE FROM tablenames"));
    for (const TableNameRow& row : rows)
        shared.execute(
            QStringLiteral(
                "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (?, ?, ?, ?)"),
            {row.id, row.tableId.isNull() ? QStringLiteral("") : row.tableId, placeValue(row.left),
             placeValue(row.top)});
    unit.commit();
}

QString trimmedTableName(const QString& typed) {
    const auto around = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype first = 0, end = typed.size();
    while (first < end && around(typed[first])) ++first;
    while (end > first && around(typed[end - 1])) --end;
    return typed.mid(first, end - first);
}

NameFault tableNameFault(const QString& name) {
    if (!isValidTableId(name)) return NameFault::BadId;
    // The length is taken without the surrounding blanks, so 20 characters with a blank on each
    // side pass. size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (trimmedTableName(name).size() > kLongestTableName) return NameFault::TooLong;
    return NameFault::None;
}

QString nameFaultMessage(NameFault fault) {
    switch (fault) {
        case NameFault::None:
            return QString();
        case NameFault::BadId:
            return badIdMessage();
        case NameFault::TooLong:
            return QStringLiteral(
                       "Please change the ID of the table, it may be at most %1 "
                       "characters long")
                .arg(kLongestTableName);
    }
    return QString();
}

}  // namespace tillora::tables
