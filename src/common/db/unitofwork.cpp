#include "common/db/unitofwork.h"

#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <map>
#include <optional>
#include <set>

#include "common/clock/clock.h"
#include "common/db/connection.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"

namespace tillora::db {

namespace {

UnitOfWork* g_current = nullptr;
// A local part may be owed: a payment's shared commit went through but its local unit failed,
// or this run has not yet looked for the parts an earlier run left owing. The next unit rolls
// them forward before it begins.
bool g_localOwed = true;

// The local change by which a pruning forgets the marks whose journal row is gone (a plain
// text: the appliers may be registered before this file's objects are made).
constexpr const char* kForgotten = "forgotten";

void forget(Database& local, const QJsonObject& values) {
    for (const auto& payid : values.value(QStringLiteral("payids")).toArray())
        local.execute(QStringLiteral("DELETE FROM payapplied WHERE payid = ?"), {payid.toString()});
}

std::map<QString, LocalChangeApplier>& appliers() {
    static std::map<QString, LocalChangeApplier> registered{
        {QString::fromLatin1(kForgotten), forget}};
    return registered;
}

QString encode(const std::vector<LocalChange>& changes) {
    QJsonArray list;
    for (const LocalChange& c : changes)
        list.append(
            QJsonObject{{QStringLiteral("kind"), c.kind}, {QStringLiteral("values"), c.values}});
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

std::vector<LocalChange> decode(const QString& text) {
    std::vector<LocalChange> changes;
    for (const auto& v : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        changes.push_back({o.value(QStringLiteral("kind")).toString(),
                           o.value(QStringLiteral("values")).toObject()});
    }
    return changes;
}

// Marks the payment applied to this local database and applies its changes, in one local unit
// (a savepoint when the local database is the shared file and the payment's unit is open).
// False when the id was applied before: nothing is applied twice.
bool applyOnce(Database& local, const QString& payid, const std::vector<LocalChange>& changes) {
    Transaction unit(local);
    if (local.scalar(QStringLiteral("SELECT 1 FROM payapplied WHERE payid = ?"), {payid}).isValid())
        return false;
    local.execute(QStringLiteral("INSERT INTO payapplied (payid) VALUES (?)"), {payid});
    for (const LocalChange& c : changes) {
        const auto it = appliers().find(c.kind);
        if (it == appliers().end())
            raise(DbError(err::kGeneral,
                          QStringLiteral("No way is known to record '%1' locally.").arg(c.kind)));
        it->second(local, c.values);
    }
    unit.commit();
    return true;
}

// The payment ids a query selects, compared as the journal compares them (without regard to
// case).
std::set<QString> ids(Database& db, const QString& sql, const QVariantList& values = {}) {
    std::set<QString> found;
    Recordset rs = Recordset::select(db, sql, values);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        found.insert(rs.text(QStringLiteral("payid")).toLower());
    return found;
}

}  // namespace

void registerLocalChange(const QString& kind, LocalChangeApplier apply) {
    appliers()[kind] = std::move(apply);
}

// A number and a yes/no are JSON's own; a whole number is kept apart from a number (and exact
// beyond a double's digits) as {"whole": digits}, bytes as {"bytes": base64}.
QJsonValue carried(const QVariant& value) {
    switch (boundAs(value)) {
        case Bound::Null:
            return QJsonValue(QJsonValue::Null);
        case Bound::YesNo:
            return value.toBool();
        case Bound::Whole:
            return QJsonObject{{QStringLiteral("whole"), QString::number(value.toLongLong())}};
        case Bound::Number:
            return value.toDouble();
        case Bound::Moment:
            return storedDateTime(value);
        case Bound::Bytes:
            return QJsonObject{
                {QStringLiteral("bytes"), QString::fromLatin1(value.toByteArray().toBase64())}};
        case Bound::Text:
            break;
    }
    return value.toString();
}

QVariant uncarried(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Bool:
            return value.toBool();
        case QJsonValue::Double:
            return value.toDouble();
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Object: {
            const QJsonObject o = value.toObject();
            if (o.contains(QStringLiteral("whole")))
                return o.value(QStringLiteral("whole")).toString().toLongLong();
            return QByteArray::fromBase64(o.value(QStringLiteral("bytes")).toString().toLatin1());
        }
        default:
            return QVariant();
    }
}

UnitOfWork::UnitOfWork(Database shared, Database local, UnitIdentity identity)
    : shared_(std::move(shared)), local_(std::move(local)), identity_(std::move(identity)) {
    if (g_current) {
        if (!g_current->shared_.sameFileAs(shared_))
            raise(DbError(err::kGeneral,
                          QStringLiteral("A unit of work is open on another database.")));
        outer_ = g_current;
        return;
    }
    rollForwardOwed(shared_, local_, identity_.stationid);
    shared_.execute(QStringLiteral("BEGIN IMMEDIATE"));
    shared_.connection()->depth = 1;
    g_current = this;
}

UnitOfWork::~UnitOfWork() {
    if (done_) return;
    try {
        rollback();
    } catch (const DbError&) {
        // The engine has rolled back what it could; the unit is closed either way.
    }
}

UnitOfWork* UnitOfWork::current() {
    return g_current;
}

bool UnitOfWork::committed(const Database& shared, const QString& payid) {
    Database db = shared;
    return db.scalar(QStringLiteral("SELECT 1 FROM payjournal WHERE payid = ?"), {payid}).isValid();
}

bool UnitOfWork::applied(const Database& local, const QString& payid) {
    Database db = local;
    return db.scalar(QStringLiteral("SELECT 1 FROM payapplied WHERE payid = ?"), {payid}).isValid();
}

const UnitIdentity& UnitOfWork::identity() const {
    return outer_ ? outer_->identity_ : identity_;
}

void UnitOfWork::changeLocal(const QString& kind, const QJsonObject& values) {
    // A change handed over after the commit would be lost: it rides in the journal row.
    Q_ASSERT(!done_ && (!outer_ || !outer_->done_));
    (outer_ ? outer_ : this)->changes_.push_back({kind, values});
}

void UnitOfWork::afterCommit(std::function<void()> work) {
    Q_ASSERT(!done_ && (!outer_ || !outer_->done_));
    (outer_ ? outer_ : this)->queue_.push_back(std::move(work));
}

void UnitOfWork::localFirst() {
    (outer_ ? outer_ : this)->localFirst_ = true;
}

void UnitOfWork::commit() {
    if (done_) return;
    if (outer_) {
        done_ = true;
        return;
    }
    commitOutermost();
}

void UnitOfWork::rollback() {
    if (done_) return;
    done_ = true;
    if (outer_) {
        outer_->failed_ = true;
        return;
    }
    close();
    changes_.clear();
    queue_.clear();
    if (!sqlite3_get_autocommit(shared_.handle())) shared_.execute(QStringLiteral("ROLLBACK"));
}

void UnitOfWork::close() {
    g_current = nullptr;
    shared_.connection()->depth = 0;
}

void UnitOfWork::commitOutermost() {
    // The unit open now is this one, and every savepoint begun inside it has ended.
    Q_ASSERT(g_current == this && shared_.connection()->depth == 1);
    const bool oneFile = shared_.sameFileAs(local_);
    // The local part applied ahead of the shared commit, and held open until it is through.
    std::optional<Transaction> held;
    try {
        if (failed_)
            raise(DbError(err::kGeneral,
                          QStringLiteral("A part of the payment could not be recorded.")));
        shared_.execute(
            QStringLiteral("INSERT INTO payjournal (payid, stationid, kind, created, "
                           "billno, tableid, localdelta) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {identity_.payid, identity_.stationid, identity_.kind, storedDateTime(clock::now()),
             identity_.billno, identity_.tableid, encode(changes_)});
        if (oneFile) {
            applyOnce(shared_, identity_.payid, changes_);
        } else if (localFirst_) {
            held.emplace(local_);
            applyOnce(local_, identity_.payid, changes_);
        }
        writehooks::point(QStringLiteral("before-commit"));
        shared_.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        held.reset();
        rollback();
        throw;
    }
    done_ = true;
    close();
    writehooks::point(QStringLiteral("after-shared-commit"));
    if (!oneFile) {
        // The local part follows its journal row, never the other way round: a stop between
        // the two must leave the row to bring it on.
        Q_ASSERT(committed(shared_, identity_.payid));
        try {
            if (held)
                held->commit();
            else
                applyOnce(local_, identity_.payid, changes_);
        } catch (const DbError&) {
            // The unit is recorded: its journal row brings the local part on later.
            g_localOwed = true;
        }
        held.reset();
    }
    writehooks::point(QStringLiteral("after-local-commit"));
    changes_.clear();
    const std::vector<std::function<void()>> queue = std::move(queue_);
    queue_.clear();
    for (const auto& work : queue) work();
}

void ensureJournal(Database shared, Database local) {
    shared.executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS payjournal (payid TEXT COLLATE NOCASE PRIMARY KEY, stationid "
        "TEXT COLLATE NOCASE, kind TEXT COLLATE NOCASE, created TEXT, billno TEXT COLLATE NOCASE, "
        "tableid TEXT COLLATE NOCASE, localdelta TEXT);"
        "CREATE INDEX IF NOT EXISTS payjournal_station ON payjournal (stationid);"));
    local.executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS payapplied (payid TEXT COLLATE NOCASE PRIMARY KEY);"));
}

int rollForward(Database shared, Database local, const QString& stationid) {
    struct Journalled {
        QString payid;
        QString delta;
    };
    int count = 0;
    try {
        std::vector<Journalled> journal;
        {
            Recordset rs = Recordset::select(
                shared,
                QStringLiteral(
                    "SELECT payid, localdelta FROM payjournal WHERE stationid = ? ORDER BY rowid"),
                {stationid});
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                journal.push_back(
                    {rs.text(QStringLiteral("payid")), rs.text(QStringLiteral("localdelta"))});
        }
        if (!journal.empty()) {
            const std::set<QString> applied =
                ids(local, QStringLiteral("SELECT payid FROM payapplied"));
            for (const Journalled& j : journal) {
                if (applied.count(j.payid.toLower())) continue;
                if (applyOnce(local, j.payid, decode(j.delta))) ++count;
            }
        }
    } catch (const DbError&) {
        g_localOwed = true;  // the next unit tries again
        throw;
    }
    g_localOwed = false;
    return count;
}

void rollForwardOwed(Database shared, Database local, const QString& stationid) {
    if (g_current || !g_localOwed) return;
    rollForward(std::move(shared), std::move(local), stationid);
}

int pruneJournal(UnitOfWork& unit, const QString& before) {
    Database& shared = unit.shared();
    Database& local = unit.local();
    const std::set<QString> applied = ids(local, QStringLiteral("SELECT payid FROM payapplied"));
    const std::set<QString> old = ids(
        shared, QStringLiteral("SELECT payid FROM payjournal WHERE stationid = ? AND created < ?"),
        {unit.identity().stationid, before});
    int removed = 0;
    for (const QString& payid : old) {
        if (!applied.count(payid)) continue;  // its local part is owed: the row brings it on
        removed +=
            shared.execute(QStringLiteral("DELETE FROM payjournal WHERE payid = ?"), {payid});
    }
    const std::set<QString> journalled =
        ids(shared, QStringLiteral("SELECT payid FROM payjournal"));
    QJsonArray gone;
    for (const QString& payid : applied)
        if (!journalled.count(payid)) gone.append(payid);
    if (!gone.isEmpty())
        unit.changeLocal(QString::fromLatin1(kForgotten), {{QStringLiteral("payids"), gone}});
    return removed;
}

}  // namespace tillora::db
