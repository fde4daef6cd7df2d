#include "startup/schemaupgrade.h"

#include <optional>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "startup/rules/upgradelist.h"

namespace tillora::startup {

namespace {
void editFirstSetupRow(db::Database& db, const QList<QPair<QString, QVariant>>& values) {
    db::Recordset setup = db::Recordset::table(db, QStringLiteral("setup"));
    setup.edit();
    for (const auto& [field, value] : values) setup.setValue(field, value);
    setup.update();
}
}  // namespace

void checkdbase() {
    std::optional<db::Database> db;
    try {
        db = app::sharedDatabase();
        if (db->scalar(QStringLiteral("PRAGMA user_version")).toLongLong() >= kUpgradedVersion) {
            // Upgraded at an earlier start: only the ticket copies are set, as at every start.
            setcopies(*db);
            return;
        }
        // Newest additions first: the first one the database already has ends the run.
        for (const UpgradeStatement& s : upgradeList()) db->execute(QString::fromUtf8(s.sql));
    } catch (const db::DbError&) {
    }
    nextcheck();
    // Marked once it holds every addition, whatever a step that failed left; a database still
    // lacking one is tried again at the next start.
    if (!db) return;
    try {
        if (holdsEveryAddition(*db))
            db->execute(QStringLiteral("PRAGMA user_version = ") +
                        QString::number(kUpgradedVersion));
    } catch (const db::DbError&) {
    }
}

void nextcheck() {
    try {
        app::sharedDatabase().execute(QString::fromUtf8(kNextCheckSql));
    } catch (const db::DbError&) {
    }
    checksetup();
}

void setcopies(db::Database& db) {
    try {
        editFirstSetupRow(db,
                          {{QStringLiteral("foodcopies"), 1}, {QStringLiteral("drinkcopies"), 1}});
    } catch (const db::DbError&) {
    }
}

void checksetup() {
    try {
        db::Database db = app::sharedDatabase();
        setcopies(db);
    } catch (const db::DbError&) {
    }
    checkbooking();
}

void checkbooking() {
    std::optional<db::Database> db;
    try {
        db = app::sharedDatabase();
        db->execute(QString::fromUtf8(kCreateBookingsSql));
        editFirstSetupRow(*db, {{QStringLiteral("checkprice"), QStringLiteral("0")},
                                {QStringLiteral("checkpricecat"), QStringLiteral("-")},
                                {QStringLiteral("currsymbol"), QStringLiteral("$")},
                                {QStringLiteral("xrate"), 0},
                                {QStringLiteral("xsymbol"), QStringLiteral("-")}});
    } catch (const db::DbError&) {
    }
    // On the database already open, so that a start asks for its path no more often.
    if (db) checkcodepages(*db);
}

void checkcodepages(db::Database& db) {
    try {
        // The field and its shipped numbers together: a run stopped half way adds neither.
        db::Transaction unit(db);
        db.execute(QString::fromUtf8(kAddCodePageSql));
        for (const ShippedCodePage& p : shippedCodePages())
            db.execute(QStringLiteral("UPDATE printerlist SET codepage = ? WHERE printername = ? "
                                      "COLLATE BINARY"),
                       {p.codepage, QString::fromUtf8(p.model)});
        unit.commit();
    } catch (const db::DbError&) {
    }
}

}  // namespace tillora::startup
