/*
 * Plants one-shot failures in SQLite statements and reports named points to a callback, all driven
 * by a single state shared by the whole process. The setters record what is to fail and refresh a
 * cached flag that armed() returns. beforeWrite() then holds each statement it is given against
 * that state and raises a DbError on a hit, while point() consults only the callback.
 */
#include "common/db/writehooks.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include "common/db/dberror.h"

namespace tillora::db::writehooks {

namespace {

struct State {
    bool armed = false;
    bool counting = false;
    int seen = 0;
    int failAt = 0;  // the count at which the write fails; 0 for none
    QString failTable;
    QString failRead;
    std::function<void(const QString&)> callback;
};

State& state() {
    static State s;
    return s;
}

void rearm() {
    State& s = state();
    s.armed = s.counting || s.failAt > 0 || !s.failTable.isEmpty() || !s.failRead.isEmpty() ||
              bool(s.callback);
}

// The table a data statement of our own writes to (our SQL names it right after its verb).
QString writtenTable(const QString& sql) {
    // INSERT OR REPLACE INTO "sale" gives sale. A statement with another verb, such as CREATE
    // TABLE, gives an empty name: it still counts as a write but matches no table.
    static const QRegularExpression verb(
        QStringLiteral(
            R"(^\s*(?:INSERT\s+(?:OR\s+\w+\s+)?INTO|REPLACE\s+INTO|UPDATE(?:\s+OR\s+\w+)?|)"
            R"(DELETE\s+FROM)\s+["\[]?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = verb.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool transactionControl(const QString& sql) {
    static const QRegularExpression control(
        QStringLiteral(R"(^\s*(BEGIN|COMMIT|END|ROLLBACK|SAVEPOINT|RELEASE|PRAGMA)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return control.match(sql).hasMatch();
}

}  // namespace

void failWrite(int n) {
    State& s = state();
    // With 3 writes seen and n = 2 the mark is 5: the next write makes 4 and passes, the one after
    // makes 5 and fails. Counting stays on afterwards, so armed() holds until reset().
    s.failAt = s.seen + n;
    s.counting = true;
    rearm();
}

void failWriteOn(const QString& table) {
    state().failTable = table;
    rearm();
}

void failReadOn(const QString& table) {
    state().failRead = table;
    rearm();
}

void countWrites() {
    state().counting = true;
    state().seen = 0;
    rearm();
}

int writesSeen() {
    return state().seen;
}

void onPoint(std::function<void(const QString&)> callback) {
    state().callback = std::move(callback);
    rearm();
}

void reset() {
    // A fresh State is already unarmed, so no rearm() is needed.
    state() = State{};
}

bool armed() {
    return state().armed;
}

namespace {

// The table a read of our own names first after FROM.
QString readTable(const QString& sql) {
    static const QRegularExpression from(QStringLiteral(R"(\bFROM\s+["\[]?(\w+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

void beforeWrite(sqlite3_stmt* stmt, const QString& sql, const QString& fileName) {
    State& s = state();
    if (!s.failRead.isEmpty() && sqlite3_stmt_readonly(stmt) &&
        readTable(sql).compare(s.failRead, Qt::CaseInsensitive) == 0) {
        // Cleared before raising, so the fault is spent even if raise() leaves by an exception.
        s.failRead.clear();
        rearm();
        raise(DbError(err::kGeneral,
                      QStringLiteral("Disk or network error reading from %1.").arg(fileName)),
              sql);
    }
    // SQLite does not report BEGIN IMMEDIATE as read-only, so the text is checked too; otherwise
    // it would shift the count.
    if (sqlite3_stmt_readonly(stmt) || transactionControl(sql)) return;
    bool fail = false;
    if (s.counting) {
        ++s.seen;
        if (s.failAt > 0 && s.seen == s.failAt) {
            s.failAt = 0;
            fail = true;
        }
    }
    // One statement can meet both conditions; both are then used up by a single error.
    if (!s.failTable.isEmpty() &&
        writtenTable(sql).compare(s.failTable, Qt::CaseInsensitive) == 0) {
        s.failTable.clear();
        fail = true;
    }
    rearm();
    if (fail)
        raise(DbError(err::kGeneral,
                      QStringLiteral("Disk or network error writing to %1.").arg(fileName)),
              sql);
}

void point(const QString& name) {
    if (state().callback) state().callback(name);
}

}  // namespace tillora::db::writehooks
