// The business reset for a new owner: the checks of the preferences screen, the four pincodes,
// and the reset itself, one unit of work leaving exactly the rows it names.
#include "preferences/rules/businessreset.h"
#include "preferences/preferencesfixture.h"
#include "preferences/resetform.h"
#include "stock/rules/expenses.h"
#include "support/stopchild.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using preferences::resetform;

const QStringList kKept{"stock",           "categories",       "modifiers", "taxdetails",
                        "recipie",         "loyalty",          "custtrans", "bookings",
                        "timesheet",       "cashdrawerlog",    "intranet",  "printerlist",
                        "valuestocksales", "staffshifthistory"};

const QDateTime kMoment(QDate(2026, 12, 15), QTime(9, 30));

// The manager keying 1234 and resetting, as the reset screen does; "refused" once no manager
// has that pincode.
QString resetBy1234(db::Database host) {
    const std::optional<QString> manager = preferences::resetmanager(host, "1234");
    if (!manager) return "refused";
    preferences::resetbusiness(host, host, *manager);
    return "reset";
}

// Run by the stop test in a process of its own: the reset on the host's file, killed at the
// point.
TEST(BusinessResetStopChild, ResetsAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop test";
    clock::set(kMoment);
    test::dieAtStopPoint();
    EXPECT_EQ(resetBy1234(db::Database::open(file)), "reset");
}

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

// The reset killed after emptying the tables, before its commit, after it, or not at all, and
// the program started again: everything as it was or the whole reset, and the manager's second
// try either resets once or, the manager gone with the staff list, is refused.
TEST_F(BusinessResetTest, AKilledResetIsWholeOrNotDoneAndIsDoneOnce) {
    const QString file = productFile("kel.db");
    const QString kept = productFile("before.db");
    db::closeAll();
    ASSERT_TRUE(QFile::copy(file, kept));
    const QMap<QString, QStringList> before = everything();
    EXPECT_EQ(resetBy1234(local()), "reset");
    const QMap<QString, QStringList> once = everything();
    for (const QString point : {"reset-emptied", "before-commit", "after-shared-commit", ""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        db::closeAll();
        ASSERT_TRUE(QFile::remove(file) && QFile::copy(kept, file));
        EXPECT_EQ(
            test::runKilled("BusinessResetStopChild.ResetsAndDiesAtThePoint", file, "reset", point),
            !point.isEmpty());
        const bool done = point == "after-shared-commit" || point.isEmpty();
        EXPECT_EQ(everything(), done ? once : before);
        EXPECT_EQ(resetBy1234(local()), done ? "refused" : "reset");
        EXPECT_EQ(everything(), once);
    }
}

// Another workstation records an expense at the moment the host resets: holding the write lock
// the reset goes whole first and the expense lands after it, a new record of the new business;
// the expense holding it first is emptied with everything else. Never half of either.
TEST_F(BusinessResetTest, AnExpenseRecordedAtTheMomentOfTheResetIsWholeBeforeOrAfterIt) {
    local().execute("INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Co', 10)");
    const auto expense = [](db::Database host) {
        const stock::ExpenseEntry entry{QDate(2026, 12, 15), "Fresh Co", "Herbs", "25", "Cash"};
        return stock::recordexpense(host, entry, QDate(2026, 12, 15)) ==
                       stock::ExpenseRecorded::BalanceRaised
                   ? QString("paid the supplier")
                   : QString("no supplier");
    };
    const QString expenseRows =
        "SELECT count(*) || ' ' || ifnull(sum(amount), 0) FROM "
        "expenserecords WHERE rname = 'Fresh Co'";
    const struct Case {
        bool resetFirst;
        QStringList said;
        const char* expenses;  // the expense entries of Fresh Co after both
        int profitloss;        // rows of the day's figures
    } cases[] = {
        {true, {"reset", "no supplier"}, "1 25.0", 1},
        {false, {"paid the supplier", "reset"}, "0 0", 0},
    };
    const QString file = productFile("kel.db");
    const QString kept = productFile("before.db");
    db::closeAll();
    ASSERT_TRUE(QFile::copy(file, kept));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resetFirst ? "the reset first" : "the expense first");
        db::closeAll();
        ASSERT_TRUE(QFile::remove(file) && QFile::copy(kept, file));
        const std::function<QString(db::Database)> reset = resetBy1234;
        EXPECT_EQ(
            test::atOnce(file, c.resetFirst ? reset : expense, c.resetFirst ? expense : reset),
            c.said);
        EXPECT_EQ(local().scalar(expenseRows).toString(), c.expenses);
        EXPECT_EQ(count("profitloss"), c.profitloss);
        EXPECT_EQ(count("vendorcards"), 0);
        EXPECT_EQ(rows(local(), "resetdatabase").size(), 1);
        EXPECT_EQ(local().scalar("SELECT group_concat(staffname) FROM stafflist").toString(),
                  "Manager");
    }
}

}  // namespace
}  // namespace tillora
