// The business reset for a new owner: the checks of the preferences screen, the four pincodes,
// and the reset itself, one unit of work leaving exactly the rows it names.
#include "preferences/rules/businessreset.h"
#include "preferences/preferencesfixture.h"
#include "preferences/resetform.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using preferences::resetform;

const QStringList kKept{"stock",           "categories",       "modifiers", "taxdetails",
                        "recipie",         "loyalty",          "custtrans", "bookings",
                        "timesheet",       "cashdrawerlog",    "intranet",  "printerlist",
                        "valuestocksales", "staffshifthistory"};

// The host, where this workstation's database is the business's: every table the reset empties
// and every one it keeps holds rows; Sam is the manager, Ann is not.
class BusinessResetTest : public test::PreferencesTest {
  protected:
    void SetUp() override {
        test::PreferencesTest::SetUp();
        local().execute(
            "UPDATE setup SET datalocation = 'c:\\tillora', header1 = 'Bistro Luna', "
            "header2 = '12 Harbour St', header5 = '51 824'");
        for (const QString& table : preferences::resettables() + kKept)
            local().execute("INSERT INTO " + db::quoteName(table) + " DEFAULT VALUES");
        local().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES "
            "('Ann', 3333, '3'), ('Sam', 1234, '4')");
    }
    static resetform& reset() { return forms::instance<resetform>(); }
    // The reset screen as the preferences screen opens it.
    resetform& openReset() {
        open().Command5->click();
        EXPECT_EQ(boxes(), QStringList{"WARNING !!!\rIf you proceed all Records except the Menu "
                                       "will be reset."});
        return reset();
    }
    static void key(resetform& r, std::initializer_list<QString> entries) {
        int i = 0;
        for (const QString& e : entries) test::type(r.yourpincode[i++], e);
    }
    int count(const QString& table) {
        return local().scalar("SELECT count(*) FROM " + db::quoteName(table)).toInt();
    }
    QMap<QString, QStringList> everything() {
        QMap<QString, QStringList> all;
        for (const QString& table :
             preferences::resettables() + kKept + QStringList{"setup", "resetdatabase"})
            all.insert(table, rows(local(), table));
        return all;
    }
};

TEST_F(BusinessResetTest, TheResetLeavesExactlyTheRowsItNamesAndEndsTheProgram) {
    const QMap<QString, QStringList> before = everything();
    resetform& r = openReset();
    EXPECT_TRUE(r.isActive());
    EXPECT_EQ(r.Label1->text(), "Tillora Reset Form for selling Business");
    EXPECT_EQ(r.Label3->text(), "ENTER YOUR PINCODE BELOW  4 Times");
    EXPECT_EQ(r.Command2->text(), "CANCEL PROCESS NOW");
    for (const auto& box : r.yourpincode) EXPECT_EQ(box->echoMode(), QLineEdit::Password);

    key(r, {"01234", "01234", "01234", "01234"});  // read as a number: Sam
    EXPECT_TRUE(ends([&] { r.Command1->click(); }));
    EXPECT_EQ(onebox(), std::pair(QString("The Records have been Reset"), Icon::Information));

    for (const QString& table : preferences::resettables())
        if (table != "stafflist") EXPECT_EQ(count(table), 0) << table.toStdString();
    EXPECT_EQ(rows(local(), "stafflist"),
              QStringList{"staffname=Manager|pincode=8605|accesscode=4|ratesalary=|"
                          "totalhoursworked=0|salary=|datecommenced=2026-12-15 00:00:00"});
    for (const QString& table : kKept)
        EXPECT_EQ(rows(local(), table), before[table]) << table.toStdString();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(first(local(), "setup", QString("header%1").arg(i)).toString(), "0");
    EXPECT_EQ(rows(local(), "resetdatabase"),
              QStringList{"ldate=2026-12-15 00:00:00|ltime=1899-12-30 09:30:00|"
                          "company=Bistro Luna|staff=Sam"});
    // Every other setting stays.
    QStringList settings = rows(local(), "setup"), earlier = before["setup"];
    for (QStringList* row : {&settings, &earlier})
        (*row)[0].replace(QRegularExpression("header[1-5]=[^|]*"), "");
    EXPECT_EQ(settings, earlier);
}

TEST_F(BusinessResetTest, ASecondResetLogsAgainWithTheBlankedHeading) {
    preferences::setdefaultmanagerpincode(4711);
    resetform& r = openReset();
    key(r, {"1234", "1234", "1234", "1234"});
    EXPECT_TRUE(ends([&] { r.Command1->click(); }));
    boxes();
    forms::destroyAll();
    resetform& again = openReset();
    key(again, {"4711", "4711", "4711", "4711"});  // the new manager, with the set pincode
    EXPECT_TRUE(ends([&] { again.Command1->click(); }));
    boxes();
    preferences::setdefaultmanagerpincode(8605);
    EXPECT_EQ(rows(local(), "resetdatabase"),
              QStringList({"ldate=2026-12-15 00:00:00|ltime=1899-12-30 09:30:00|"
                           "company=Bistro Luna|staff=Sam",
                           "ldate=2026-12-15 00:00:00|ltime=1899-12-30 09:30:00|"
                           "company=0|staff=Manager"}));
    EXPECT_EQ(local().scalar("SELECT pincode FROM stafflist").toInt(), 4711);
}

TEST_F(BusinessResetTest, PincodesThatDifferOrDoNotAuthoriseChangeNothing) {
    const QMap<QString, QStringList> before = everything();
    resetform& r = openReset();
    key(r, {"1234", "1234", "1234", "1243"});
    r.Command1->click();
    EXPECT_EQ(onebox(), std::pair(QString("You must enter 4 matching Pincodes to proceed. To "
                                          "Cancel, select the Cancel button "
                                          "on the right side of the screen"),
                                  Icon::Critical));
    EXPECT_TRUE(r.isActive());
    EXPECT_EQ(r.yourpincode[3]->text(), "1243");

    for (const QString& entry : {QString("3333"), QString("9999"), QString(), QString("12 34"),
                                 QString("1234'"), QString(20, '1')}) {
        SCOPED_TRACE(entry.toStdString());
        resetform& tried = openReset();
        key(tried, {entry, entry, entry, entry});
        EXPECT_FALSE(ends([&] { tried.Command1->click(); }));
        EXPECT_EQ(boxes(), QStringList{"The Pincode you have entered does not authorise you to "
                                       "commence"});
        EXPECT_FALSE(tried.isLoaded());
        EXPECT_TRUE(screen().isActive());
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(BusinessResetTest, AResetThatFailsPartWayChangesNothingAndSaysNothingWasReset) {
    local().execute(
        "CREATE TRIGGER full BEFORE INSERT ON resetdatabase "
        "BEGIN SELECT RAISE(ABORT, 'The disk is full.'); END");
    const QMap<QString, QStringList> before = everything();
    resetform& r = openReset();
    key(r, {"1234", "1234", "1234", "1234"});
    EXPECT_FALSE(ends([&] { r.Command1->click(); }));
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Tillora was unable to complete the task"))
        << shown[0].toStdString();
    EXPECT_TRUE(r.isActive());
    EXPECT_EQ(everything(), before);
}

TEST_F(BusinessResetTest, CancelReturnsToThePreferences) {
    resetform& r = openReset();
    key(r, {"1234", "1234", "1234", "1234"});
    r.Command2->click();
    EXPECT_FALSE(r.isLoaded());
    EXPECT_TRUE(screen().isActive());
    EXPECT_EQ(count("zread"), 1);
}

TEST_F(BusinessResetTest, AnOpenShiftAnywhereStopsTheResetBeforeItsWarning) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
    open().Command5->click();
    EXPECT_EQ(
        onebox(),
        std::pair(
            QString("The Current Shift must be completed, before you can reset the informtion"),
            Icon::Critical));
    EXPECT_FALSE(reset().isLoaded());
}

TEST_F(BusinessResetTest, OnANetworkedWorkstationTheResetIsNotOffered) {
    local().execute("UPDATE setup SET datalocation = '\\\\HOST\\Tillora'");
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES "
        "('Sam', 1234, '4')");
    EXPECT_FALSE(open().Command5->isEnabled());
    // Nor does the reset itself run: it would clear this workstation's copies and call the
    // business reset.
    const QMap<QString, QStringList> before = everything();
    try {
        preferences::resetbusiness(local(), shared(), "Sam");
        ADD_FAILURE() << "not refused";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(),
                  "The business can only be reset on the computer that holds the main database.");
    }
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(preferences::resetmanager(shared(), "1234"), std::optional<QString>("Sam"));
    EXPECT_EQ(preferences::resetmanager(local(), "3333"), std::nullopt);
}

}  // namespace
}  // namespace tillora
