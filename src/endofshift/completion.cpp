#include "endofshift/completion.h"

#include "common/db/transaction.h"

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

void completeshift(db::Database& local, db::Database& shared, const ZreadRow& row,
                   const QDateTime& now) {
    db::Transaction here(local);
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
        all.commit();
    }
    here.commit();
}

}  // namespace tillora::endofshift
