// The preferences' save writes the business's records on the shared database and this
// workstation's on its own as one recorded event: stopped by a killed process at each point and
// the workstation started again, and two workstations saving at one moment.
#include <QFile>

#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/registry/registry.h"
#include "preferences/rules/prefstore.h"
#include "support/stopchild.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using preferences::PreferenceValues;

void computerName(const char* name) {
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, name);
}

// A save as the screen hands it over, each value of the type the screen gives it: texts, yes/no,
// numbers and nothing; `n` tells two saves apart.
PreferenceValues saved(int n) {
    PreferenceValues v;
    v.intranet = {{"Text", QString::number(n)}, {"mailread", n % 2 == 0}};
    v.shared = {{"currsymbol", n == 1 ? "EUR" : "GBP"},
                {"Tips", 10.0 + n},
                {"rounding", 5.0 * n},
                {"pizzadi", QVariant()}};
    v.local = {{"backupstring", QString("/media/backup%1").arg(n)},
               {"datalocation", "\\\\HOST\\Tillora"}};
    v.security = {{"drawlive", n == 1},
                  {"cashindrawer", 100.25 * n},
                  {"drawinchargeaccess", QString::number(n + 1)},
                  {"drawincharge", n == 1 ? "Sam" : "Lou"}};
    return v;
}

// Run by the stop test in a process of its own: save 1 on the named files, killed at the point.
TEST(PreferencesStopChild, SavesAndDiesAtThePoint) {
    const QString shared = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (shared.isEmpty()) GTEST_SKIP() << "run by the stop test";
    computerName("TILL1");
    test::dieAtStopPoint();
    preferences::storepreferences(db::Database::open(shared),
                                  db::Database::open(qEnvironmentVariable("TILLORA_STOP_LOCAL")),
                                  saved(1));
}

class PreferencesStopTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        computerName("TILL1");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::WorkstationTest::TearDown();
    }
    // The fields a save writes, each with the type it is stored as.
    static QString row(db::Database db, const char* table, const QStringList& fields) {
        QStringList sql;
        for (const QString& f : fields)
            sql << "ifnull(" + db::quoteName(f) + ", 'null') || ':' || typeof(" + db::quoteName(f) +
                       ")";
        return db
            .scalar("SELECT " + sql.join(" || ' ' || ") + " FROM " + table +
                    " ORDER BY rowid LIMIT 1")
            .toString();
    }
    QString business() {
        return row(shared(), "intranet", {"Text", "mailread"}) + " # " +
               row(shared(), "setup", {"currsymbol", "Tips", "rounding", "pizzadi"});
    }
    QString station(db::Database local) {
        return row(local, "setup", {"backupstring", "datalocation"}) + " # " +
               row(local, "security",
                   {"drawlive", "cashindrawer", "drawinchargeaccess", "drawincharge"});
    }
    QString state() { return business() + " # " + station(local()); }
};

// Killed before the shared commit, between the two commits, after both or not at all, then
// started again: the business's and this workstation's records are both as they were or both
// saved, this workstation's brought in by the start when the stop came between; the member's
// second save changes nothing more.
TEST_F(PreferencesStopTest, AKilledSaveStandsOnBothDatabasesWholeOrNotAtAll) {
    // The records as they stand before each round.
    const char* before0 = "UPDATE intranet SET Text = '3', mailread = 1";
    const char* before1 =
        "UPDATE setup SET currsymbol = '$', Tips = 12, rounding = 1, pizzadi = 2.5";
    const char* before2 = "UPDATE setup SET backupstring = NULL";
    const char* before3 =
        "UPDATE security SET drawlive = 0, cashindrawer = 0, drawinchargeaccess = '4', "
        "drawincharge = '0'";
    for (const char* sql : {before0, before1}) shared().execute(sql);
    for (const char* sql : {before2, before3}) local().execute(sql);
    const QString before = state();
    for (const QString point : {"before-commit", "after-shared-commit", "after-local-commit", ""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        EXPECT_EQ(test::runChild("PreferencesStopChild.SavesAndDiesAtThePoint",
                                 {{"TILLORA_STOP_SHARED", sharedFile("kel.db")},
                                  {"TILLORA_STOP_LOCAL", productFile("kel.db")},
                                  {"TILLORA_STOP_POINT", point}}),
                  !point.isEmpty());
        db::rollForward(shared(), local(), "TILL1");
        const QString once =
            "1:text 0:integer # EUR:text 11.0:real 5.0:real null:null # /media/backup1:text "
            "\\\\HOST\\Tillora:text # 1:integer 100.25:real 2:text Sam:text";
        EXPECT_EQ(state(), point == "before-commit" ? before : once);
        preferences::storepreferences(shared(), local(), saved(1));
        EXPECT_EQ(state(), once);
        // The next round starts from the records as they were.
        shared().execute(before0);
        shared().execute(before1);
        local().execute(before2);
        local().execute(before3);
        ASSERT_EQ(state(), before);
    }
}

// A local database that refuses this workstation's records fails the save on both, on two files
// and on the host's one.
TEST_F(PreferencesStopTest, ASaveTheLocalDatabaseRefusesLeavesBothAsTheyWere) {
    for (bool host : {false, true}) {
        SCOPED_TRACE(host ? "one file" : "two files");
        db::Database sharedDb = host ? local() : shared();
        const QString before = row(sharedDb, "setup", {"currsymbol", "Tips"}) + station(local());
        db::writehooks::failWriteOn("security");
        EXPECT_THROW(preferences::storepreferences(sharedDb, local(), saved(1)), db::DbError);
        db::writehooks::reset();
        EXPECT_EQ(row(sharedDb, "setup", {"currsymbol", "Tips"}) + station(local()), before);
    }
}

// Two workstations saving at one moment: the business's records are wholly the save that came
// second, never a mixture, and each workstation's own records are its own save's.
TEST_F(PreferencesStopTest, TwoWorkstationsSavingAtOnceLeaveOneWholeSaveAndEachItsOwnRecords) {
    db::closeAll();
    ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
    const QString otherLocal = productFile("till2.db");
    const QStringList results = test::atOnce(
        sharedFile("kel.db"),
        [&](db::Database shared) {
            preferences::storepreferences(shared, local(), saved(1));
            return QString("saved");
        },
        [&](db::Database shared) {
            computerName("TILL2");
            preferences::storepreferences(shared, db::Database::open(otherLocal), saved(2));
            return QString("saved");
        });
    EXPECT_EQ(results, (QStringList{"saved", "saved"}));
    EXPECT_EQ(business(), "2:text 1:integer # GBP:text 12.0:real 10.0:real null:null");
    EXPECT_EQ(station(local()),
              "/media/backup1:text \\\\HOST\\Tillora:text # 1:integer 100.25:real 2:text Sam:text");
    EXPECT_EQ(station(db::Database::open(otherLocal)),
              "/media/backup2:text \\\\HOST\\Tillora:text # 0:integer 200.5:real 3:text Lou:text");
}

}  // namespace
}  // namespace tillora
