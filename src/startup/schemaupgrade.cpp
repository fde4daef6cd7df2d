#include "startup/schemaupgrade.h"

#include "common/db/recordset.h"
#include "startup/stforrm.h"
#include "startup/upgradelist.h"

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
    try {
        db::Database db = sharedDatabase();
        // Newest additions first: the first one the database already has ends the run.
        for (const UpgradeStatement& s : upgradeList()) db.execute(QString::fromUtf8(s.sql));
    } catch (const db::DbError&) {
    }
    nextcheck();
}

void nextcheck() {
    try {
        sharedDatabase().execute(QString::fromUtf8(kNextCheckSql));
    } catch (const db::DbError&) {
    }
    checksetup();
}

void checksetup() {
    try {
        db::Database db = sharedDatabase();
        editFirstSetupRow(db,
                          {{QStringLiteral("foodcopies"), 1}, {QStringLiteral("drinkcopies"), 1}});
    } catch (const db::DbError&) {
    }
    checkbooking();
}

void checkbooking() {
    try {
        db::Database db = sharedDatabase();
        db.execute(QString::fromUtf8(kCreateBookingsSql));
        editFirstSetupRow(db, {{QStringLiteral("checkprice"), QStringLiteral("0")},
                               {QStringLiteral("checkpricecat"), QStringLiteral("-")},
                               {QStringLiteral("currsymbol"), QStringLiteral("$")},
                               {QStringLiteral("xrate"), 0},
                               {QStringLiteral("xsymbol"), QStringLiteral("-")}});
    } catch (const db::DbError&) {
    }
}

}  // namespace tillora::startup
