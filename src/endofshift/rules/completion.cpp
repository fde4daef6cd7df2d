#include "endofshift/rules/completion.h"

#include <QJsonObject>

#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/registry/registry.h"

namespace tillora::endofshift {

namespace {

// The journal's kind of a completed shift, and its local change.
const QString kCompletion = QStringLiteral("zread");
const QString kStoredMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An open bill that is not paid yet.
const QString kOpenBill = QStringLiteral("Billpaid = 0 AND TableId <> ''");

// The shift tables of one database of its own: every row goes.
void emptyall(db::Database& local) {
    for (const char* table : kShiftTables)
        local.execute(QStringLiteral("DELETE FROM ") + db::quoteName(QString::fromLatin1(table)));
}

// The shift tables of the host, which are every workstation's: the bills still open, and what
// belongs to them, stay.
void emptyonhost(db::Database& host) {
    const QString kept =
        QStringLiteral(" WHERE TableId NOT IN (SELECT TableId FROM tables WHERE ") + kOpenBill +
        QLatin1Char(')');
    for (const char* table : kShiftTables) {
        const QString name = QString::fromLatin1(table);
        if (name == QLatin1String("tables"))
            host.execute(QStringLiteral("DELETE FROM tables WHERE NOT (") + kOpenBill +
                         QLatin1Char(')'));
        else if (name == QLatin1String("tablecontent") || name == QLatin1String("modifierdetail") ||
                 name == QLatin1String("shiftorders"))
            host.execute(QStringLiteral("DELETE FROM ") + name + kept);
        else if (name == QLatin1String("deliveries"))
            host.execute(QStringLiteral("DELETE FROM deliveries WHERE billno IS NULL OR billno "
                                        "NOT IN (SELECT CAST(billno AS INTEGER) FROM tables "
                                        "WHERE ") +
                         kOpenBill + QLatin1Char(')'));
        else
            host.execute(QStringLiteral("DELETE FROM ") + name);
    }
}

// The completion's local part, applied once: after the shared commit, or inside it on the host.
void completelocal(db::Database& local, const QJsonObject& v) {
    markzread(local,
              QDateTime::fromString(v.value(QStringLiteral("moment")).toString(), kStoredMoment));
    keepitemsales(local);
    if (v.value(QStringLiteral("host")).toBool())
        emptyonhost(local);
    else
        emptyall(local);
    local.execute(
        QStringLiteral("UPDATE security SET cashindrawer = 0 WHERE rowid = (SELECT "
                       "min(rowid) FROM security)"));
}

const bool kRegistered = [] {
    db::registerLocalChange(kCompletion, completelocal);
    return true;
}();

// The journal id of the completion of the shift that began at `start` (none before the first
// completion). Should the clock have been set back to the very second an earlier shift began,
// whose completion this database holds, the shift takes the next id of its own.
QString completionid(db::Database& local, const QString& stationid,
                     const std::optional<QString>& start) {
    const QString base =
        kCompletion + QLatin1Char(' ') + stationid + QLatin1Char(' ') + start.value_or(QString());
    QString id = base;
    for (int n = 2; db::UnitOfWork::applied(local, id); ++n)
        id = base + QStringLiteral(" #%1").arg(n);
    return id;
}

db::DbError notcompleted(const db::DbError& e) {
    return db::DbError(
        e.number(),
        QStringLiteral("This shift's Z-read is recorded, but the shift could not be completed at "
                       "this workstation (") +
            e.description() +
            QStringLiteral("). Please try again: the shift will be completed with the Z-read "
                           "already recorded."));
}

// True when this workstation owes its database a completed shift's local part.
bool owedcompletion(db::Database& local, db::Database& shared, const QString& stationid) {
    db::Recordset rs = db::Recordset::select(
        shared, QStringLiteral("SELECT payid FROM payjournal WHERE stationid = ? AND kind = ?"),
        {stationid, kCompletion});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (!db::UnitOfWork::applied(local, rs.text(QStringLiteral("payid")))) return true;
    return false;
}

// A completion recorded on the shared database, its local part brought in now (in its turn
// among whatever else is owed).
void bringin(db::Database& local, db::Database& shared, const QString& stationid) {
    try {
        db::rollForward(shared, local, stationid);
    } catch (const db::DbError& e) {
        db::raise(notcompleted(e));
    }
}

}  // namespace

int applyowedpayments(db::Database& local, db::Database& shared) {
    (void)kRegistered;
    const QString stationid = registry::readComputerName();
    try {
        db::ensureJournal(shared, local);
        return db::rollForward(shared, local, stationid);
    } catch (const db::DbError& e) {
        bool completion = false;
        try {
            completion = owedcompletion(local, shared, stationid);
        } catch (const db::DbError&) {
            // The database that refused the part is told of below.
        }
        if (completion) db::raise(notcompleted(e));
        db::raise(db::DbError(
            e.number(),
            QStringLiteral("A payment taken at this workstation is recorded, but could not be "
                           "added to this workstation's takings (") +
                e.description() +
                QStringLiteral("). The shift can not be completed until it is, please try "
                               "again.")));
    }
}

void completeshift(db::Database& local, db::Database& shared, const ZreadRow& row,
                   const QDateTime& now) {
    (void)kRegistered;
    const QString stationid = registry::readComputerName();
    db::ensureJournal(shared, local);
    const std::optional<QString> shiftstart = lastzread(local).shiftstart();
    const QString id = completionid(local, stationid, shiftstart);
    if (db::UnitOfWork::committed(shared, id)) {
        // This shift's completion was recorded and its local part left owed: it is brought in,
        // never recorded a second time.
        bringin(local, shared, stationid);
        return;
    }
    if (applyowedpayments(local, shared) > 0)
        db::raise(db::DbError(db::err::kGeneral,
                              QStringLiteral("Payments taken at this workstation have just been "
                                             "added to this shift's takings. Please press CANCEL "
                                             "and finish the shift again, so that the shift's "
                                             "figures include them.")));
    {
        db::UnitOfWork unit(shared, local, {id, kCompletion, stationid, QString(), QString()});
        addzread(shared, row);
        shared.execute(QStringLiteral("DELETE FROM active"));
        // The takings of every workstation run from the host's Z-read, the day the running
        // income counts its wages from.
        if (local.sameFileAs(shared)) shared.execute(QStringLiteral("DELETE FROM ALLdailytrans"));
        // The journal keeps the payments of the shift just ended, should one of them be tried
        // again; the ones before it go.
        if (shiftstart) db::pruneJournal(unit, *shiftstart);
        unit.changeLocal(kCompletion, {{QStringLiteral("moment"), now.toString(kStoredMoment)},
                                       {QStringLiteral("host"), local.sameFileAs(shared)}});
        unit.commit();
    }
    // A local part the unit could not apply after its shared commit is tried once more.
    if (!db::UnitOfWork::applied(local, id)) bringin(local, shared, stationid);
}

}  // namespace tillora::endofshift
