#include "endofshift/completion.h"

#include "common/db/transaction.h"
#include "common/db/unitofwork.h"
#include "common/registry/registry.h"

namespace tillora::endofshift {

namespace {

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

}  // namespace

int applyowedpayments(db::Database& local, db::Database& shared) {
    try {
        db::ensureJournal(shared, local);
        return db::rollForward(shared, local, registry::readComputerName());
    } catch (const db::DbError& e) {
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
    if (applyowedpayments(local, shared) > 0)
        db::raise(db::DbError(db::err::kGeneral,
                              QStringLiteral("Payments taken at this workstation have just been "
                                             "added to this shift's takings. Please press CANCEL "
                                             "and finish the shift again, so that the shift's "
                                             "figures include them.")));
    db::Transaction here(local);
    const std::optional<QString> shiftstart = lastzread(local).shiftstart();
    markzread(local, now);
    keepitemsales(local);
    if (local.sameFileAs(shared))
        emptyonhost(local);
    else
        emptyall(local);
    local.execute(
        QStringLiteral("UPDATE security SET cashindrawer = 0 WHERE rowid = (SELECT "
                       "min(rowid) FROM security)"));
    {
        // On the host this is a part of the unit above; elsewhere the shared database's own.
        db::Transaction all(shared);
        addzread(shared, row);
        shared.execute(QStringLiteral("DELETE FROM active"));
        // The journal keeps the payments of the shift just ended, should one of them be tried
        // again; the ones before it go.
        if (shiftstart) db::pruneJournal(shared, local, registry::readComputerName(), *shiftstart);
        all.commit();
    }
    here.commit();
}

}  // namespace tillora::endofshift
