/*
 * Tests datechange, which compares the date in the security row with the clock and, when a new
 * month or year is due, moves the sales figures on, advances a cycle number from 1 to 5 and purges
 * old records. It returns the cycle as it stood before the run. Tests write the security row and
 * sample records, set the clock, run datechange and then compare single fields or whole text dumps
 * of the tables. The later groups repeat this with killed processes, simultaneous runs, missing
 * tables and unusable security rows, where the records must be rolled once or left as they were.
 */
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <set>

#include <QFile>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/paths/paths.h"
#include "startup/rules/rollover.h"
#include "stock/rules/deliveries.h"
#include "support/fixture.h"
#include "support/stopchild.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using startup::datechange;

// A write to a table outside this list goes unnoticed by the before and after comparisons, so a
// table that the roll-over starts to touch belongs here too.
const QStringList kTables = {"security",        "staffsales",   "expenserecords", "savedbills",
                             "shiftstocksales", "taxcollected", "cashdrawerlog",  "rawlog",
                             "stocksales1",     "stocksales2",  "stocksales3",    "stocksales4",
                             "stocksales5"};

// The tables the year roll purges by the year of a date, and the field it tests.
const QList<std::pair<QString, QString>> kByYear = {{"expenserecords", "ldate"},
                                                    {"savedbills", "ldate"},
                                                    {"shiftstocksales", "ldate"},
                                                    {"taxcollected", "datecollected"},
                                                    {"cashdrawerlog", "ldate"}};

// The text a bare date has once stored: 6 January 2025 reads back as "2025-01-06 00:00:00".
QString stored(const QDate& d) {
    return d.toString("yyyy-MM-dd") + " 00:00:00";
}

// Every row of the tables the roll-over works on, as text.
QStringList dump(db::Database db, const QStringList& tables = kTables) {
    QStringList out;
    for (const QString& t : tables) {
        // Ordering by rowid keeps two dumps of the same data equal, so lists can be compared
        // directly.
        db::Recordset rs = db::Recordset::select(db, "SELECT * FROM " + t + " ORDER BY rowid");
        for (; !rs.eof(); rs.moveNext()) {
            QStringList row{t};
            // NULL is spelled out so that a field changed from NULL to an empty string shows up as
            // a difference.
            for (const QString& f : rs.fieldNames())
                row << (rs.isNull(f) ? QString("NULL") : rs.value(f).toString());
            out << row.join('|');
        }
    }
    return out;
}

// Has no WHERE clause, so it relies on the security row being there already. The drawercleaned
// date of 1 January 2019 is a marker: finding it afterwards means the run did not write that
// field.
void setSecurity(db::Database db, const QVariant& cldate, const QVariant& interval) {
    db.execute("UPDATE security SET cldate = ?, interval = ?, drawercleaned = ?",
               {cldate, interval, QDate(2019, 1, 1)});
}

// Puts one row in each numbered table, so a later count of 0 means emptied and 1 means kept.
void addItemSales(db::Database db) {
    for (int n = 1; n <= 5; ++n)
        db.execute("INSERT INTO stocksales" + QString::number(n) +
                   " (ProductName, currentyear, jan) VALUES ('Soup', 2024, 3)");
}

// Reads the year from the first four characters of the stored text, so the field must hold dates
// written year first. Years come back in insertion order, which the expected lists follow.
QList<int> yearsIn(db::Database db, const QString& table, const QString& field) {
    QList<int> years;
    db::Recordset rs =
        db::Recordset::select(db, "SELECT " + field + " FROM " + table + " ORDER BY rowid");
    for (; !rs.eof(); rs.moveNext()) years << rs.text(field).left(4).toInt();
    return years;
}

int rows(db::Database db, const QString& table) {
    return int(db.scalar("SELECT count(*) FROM " + table).toLongLong());
}

class RolloverTest : public test::WorkstationTest {
  protected:
    // Sets the clock that datechange reads; the time of day is fixed because these cases turn on
    // the date alone.
    void at(const QDate& day) { clock::set(QDateTime(day, QTime(9, 30))); }
    db::Recordset security() { return db::Recordset::table(local(), "security"); }
};

// ---- when the month roll and the year roll happen ----------------------------------------

struct WhenCase {
    const char* name;
    QDate cldate;
    QDate today;
    // A case with monthRoll false must have yearRoll false too, because the test returns before it
    // looks at yearRoll.
    bool monthRoll;
    bool yearRoll;
};
// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// raw bytes.
void PrintTo(const WhenCase& c, std::ostream* os) {
    *os << c.name;
}

class RolloverWhen : public RolloverTest, public ::testing::WithParamInterface<WhenCase> {};

TEST_P(RolloverWhen, RollsTheSecurityRowAndStaffSales) {
    const WhenCase& c = GetParam();
    setSecurity(local(), c.cldate, 2);
    // Four different figures, so that each can be followed to the field it ends up in.
    local().execute(
        "INSERT INTO staffsales (staffname, salethismonth, salelastmonth, salethisyear, "
        "salelastyear) VALUES ('Ann', 10, 1, 100, 2)");
    at(c.today);
    const QStringList before = dump(local());
    int result = 0;
    {
        // The inner scope ends the count right after the run, so only statements from datechange
        // are counted.
        test::StatementCounter begins(local(), "BEGIN");
        result = datechange();
        if (!c.monthRoll) EXPECT_EQ(begins.count(), 0) << "a run with nothing due takes a lock";
    }

    // The result is the old cycle even when the run advances it: a year roll returns 2 and leaves
    // 3 in the row.
    EXPECT_EQ(result, 2);
    if (!c.monthRoll) {
        EXPECT_EQ(dump(local()), before);
        return;
    }
    db::Recordset sec = security();
    EXPECT_EQ(sec.text("cldate"), stored(c.today));
    EXPECT_EQ(sec.integer("interval"), c.yearRoll ? 3 : 2);  // one step, however many years
    EXPECT_EQ(sec.text("drawercleaned"), stored(c.yearRoll ? c.today : QDate(2019, 1, 1)));
    db::Recordset staff = db::Recordset::table(local(), "staffsales");
    // The month's 10 moves into last month, replacing 1, and the current month restarts at 0. The
    // yearly pair does the same with 100 and 2, but only on a year roll.
    EXPECT_EQ(staff.number("salethismonth"), 0);
    EXPECT_EQ(staff.number("salelastmonth"), 10);
    EXPECT_EQ(staff.number("salethisyear"), c.yearRoll ? 0 : 100);
    EXPECT_EQ(staff.number("salelastyear"), c.yearRoll ? 100 : 2);
}

// Together the cases fix the rule: the month rolls when the month number differs or the year is
// later, and the year rolls only when the year is later. From May 2020 to May 2024 both roll
// although the month number is equal, while June 2024 back to June 2023 rolls neither. Going back
// from June to February 2024 still rolls the month.
INSTANTIATE_TEST_SUITE_P(
    Dates, RolloverWhen,
    ::testing::Values(WhenCase{"SameMonth", {2024, 6, 3}, {2024, 6, 28}, false, false},
                      WhenCase{"NextMonth", {2024, 5, 31}, {2024, 6, 1}, true, false},
                      WhenCase{"NewYear", {2024, 12, 31}, {2025, 1, 1}, true, true},
                      WhenCase{"YearsWithoutRunSameMonth", {2020, 5, 10}, {2024, 5, 2}, true, true},
                      WhenCase{"ClockBackSameYear", {2024, 6, 3}, {2024, 2, 10}, true, false},
                      WhenCase{"ClockBackYearSameMonth", {2024, 6, 3}, {2023, 6, 20}, false, false},
                      WhenCase{
                          "ClockBackYearOtherMonth", {2024, 6, 3}, {2023, 4, 20}, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- what the year roll purges, by cycle -------------------------------------------------

struct CycleCase {
    // The cycle stored in the security row before and after the run; 5 wraps round to 1. A flag
    // below is true when the rows it describes must be gone afterwards.
    int before;
    int after;
    bool expenses;   // expense records of five years back
    bool archives;   // paid bills, shift item sales, taxes collected of three years back
    bool drawerLog;  // the drawer log of last year
};
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.before << " to " << c.after;
}

class RolloverCycle : public RolloverTest, public ::testing::WithParamInterface<CycleCase> {
  protected:
    // Rows dated in the years the purges aim at, last year and this year, with a time of day.
    static void seed(db::Database db, int cycle) {
        // A date in December 2024 against a run in January 2025 makes the year roll due, whichever
        // cycle is passed in.
        setSecurity(db, QDate(2024, 12, 20), cycle);
        // Seen from 2025, these are the years five back, three back, last and current. A purge
        // that takes too wide a range removes a neighbouring year and fails the comparison.
        for (const auto& [table, field] : kByYear)
            for (int year : {2020, 2022, 2024, 2025})
                db.execute("INSERT INTO " + table + " (" + field + ") VALUES (?)",
                           {QDateTime(QDate(year, 7, 15), QTime(13, 45))});
        addItemSales(db);
    }
};

TEST_P(RolloverCycle, PurgesTheYearsOfTheNewCycleOnTheLocalDatabaseOnly) {
    const CycleCase& c = GetParam();
    seed(local(), c.before);
    seed(shared(), c.before);  // what a run on the wrong database would purge
    const QStringList sharedBefore = dump(shared());
    at({2025, 1, 6});

    // Called without a database, so datechange itself has to pick the local one; the untouched
    // shared copy checked at the end proves that it did.
    EXPECT_EQ(datechange(), c.before);

    // Each year is seeded once per table, so removing one entry gives the full list of survivors.
    // With purged true and 2022 the result is 2020, 2024, 2025.
    const auto kept = [](bool purged, int year) {
        QList<int> all{2020, 2022, 2024, 2025};
        if (purged) all.removeOne(year);
        return all;
    };
    EXPECT_EQ(yearsIn(local(), "expenserecords", "ldate"), kept(c.expenses, 2020));
    EXPECT_EQ(yearsIn(local(), "savedbills", "ldate"), kept(c.archives, 2022));
    EXPECT_EQ(yearsIn(local(), "shiftstocksales", "ldate"), kept(c.archives, 2022));
    EXPECT_EQ(yearsIn(local(), "taxcollected", "datecollected"), kept(c.archives, 2022));
    EXPECT_EQ(yearsIn(local(), "cashdrawerlog", "ldate"), kept(c.drawerLog, 2024));
    // Only the table numbered after the new cycle is emptied: going from 3 to 4 clears stocksales4
    // and leaves the other four with their row.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(rows(local(), "stocksales" + QString::number(n)), n == c.after ? 0 : 1) << n;
    db::Recordset sec = security();
    EXPECT_EQ(sec.integer("interval"), c.after);
    EXPECT_EQ(sec.text("drawercleaned"), stored({2025, 1, 6}));
    EXPECT_EQ(dump(shared()), sharedBefore);
}

// The drawer log loses last year in each case except the wrap from 5 to 1, which is also the only
// one to purge expenses. The archives are purged on reaching 4 and 5.
INSTANTIATE_TEST_SUITE_P(Cycles, RolloverCycle,
                         ::testing::Values(CycleCase{1, 2, false, false, true},
                                           CycleCase{2, 3, false, false, true},
                                           CycleCase{3, 4, false, true, true},
                                           CycleCase{4, 5, false, true, true},
                                           CycleCase{5, 1, true, false, false}),
                         [](const auto& row) { return "From" + std::to_string(row.param.before); });

// ---- the raw-stock log, by month number whatever the year --------------------------------

struct RawlogCase {
    // The month of the run, and the month numbers whose rows must disappear in both seeded years.
    int month;
    std::set<int> deleted;
};
void PrintTo(const RawlogCase& c, std::ostream* os) {
    *os << "month " << c.month;
}

class RolloverRawlog : public RolloverTest, public ::testing::WithParamInterface<RawlogCase> {};

TEST_P(RolloverRawlog, DeletesMonthsUpToThreeBeforeTodaysOfAnyYear) {
    const RawlogCase& c = GetParam();
    QList<QDate> days;
    for (int m = 1; m <= 12; ++m) days << QDate(2022, m, 28);
    // A second January and a second October in the year of the run show that the month number
    // alone decides, not the age of the row.
    days << QDate(2023, 1, 2) << QDate(2023, 10, 2);
    for (const QDate& d : days)
        local().execute("INSERT INTO rawlog (ldate) VALUES (?)", {QDateTime(d, QTime(18, 0))});
    const QDate today(2023, c.month, 15);
    // One month back makes the month roll due. For January this lands in December 2022, so that
    // case goes through a year roll as well and must still delete nothing.
    setSecurity(local(), today.addMonths(-1), 1);
    at(today);

    datechange();

    // Built by walking the seeded days in insertion order, so the comparison below checks the
    // order of the surviving rows as well as their dates.
    QStringList expected;
    for (const QDate& d : days)
        if (!c.deleted.count(d.month())) expected << db::storedDateTime(QDateTime(d, QTime(18, 0)));
    QStringList left;
    for (db::Recordset rs = db::Recordset::table(local(), "rawlog"); !rs.eof(); rs.moveNext())
        left << rs.text("ldate");
    EXPECT_EQ(left, expected);
}

// The limit is today's month minus three. April gives 1, so both Januaries go, even the one of the
// same year; December gives 9, so October 2023 stays. January to March give zero or less, which
// matches no month.
INSTANTIATE_TEST_SUITE_P(Months, RolloverRawlog,
                         ::testing::Values(RawlogCase{1, {}}, RawlogCase{2, {}}, RawlogCase{3, {}},
                                           RawlogCase{4, {1}},
                                           RawlogCase{12, {1, 2, 3, 4, 5, 6, 7, 8, 9}}),
                         [](const auto& row) { return "Month" + std::to_string(row.param.month); });

// ---- runs that must not advance the cycle a second time ----------------------------------

TEST_F(RolloverTest, SecondRunTheSameDayChangesNothing) {
    setSecurity(local(), QDate(2024, 12, 20), 4);
    at({2025, 1, 6});
    ASSERT_EQ(datechange(), 4);
    // The first run has just emptied stocksales5. Without a new row there, a second purge of that
    // table would leave no trace in the dump.
    addItemSales(local());  // the new year's bookings
    const QStringList after = dump(local());

    clock::advance(8 * 3600);  // later the same day
    // Returns the stored cycle, now 5, because the date written by the first run leaves nothing
    // due.
    EXPECT_EQ(datechange(), 5);

    EXPECT_EQ(dump(local()), after);
}

// ---- a roll-over stopped, and raced ---------------------------------------------------------

const QDateTime kNewYear(QDate(2025, 1, 6), QTime(9, 30));

// Run by the stop test in a process of its own: the start's roll-over of the workstation in the
// named product folder on 6 January 2025, killed at the point.
TEST(RolloverStopChild, RollsAndDiesAtThePoint) {
    const QString folder = qEnvironmentVariable("TILLORA_STOP_SHARED");
    // In an ordinary run of the test program the variable is not set, so this test steps aside
    // instead of rolling some other folder.
    if (folder.isEmpty()) GTEST_SKIP() << "run by the stop test";
    // The folder and the clock must be set before datechange runs, since both decide what it works
    // on.
    paths::setProductFolder(folder);
    clock::set(kNewYear);
    test::dieAtStopPoint();
    // Reached to the end only when no stop point is named; the parent uses that case as its run
    // without a kill.
    EXPECT_EQ(datechange(), 4);
}

// The cycle at 4 since December: the year roll of 6 January moves it to 5, empties the fifth
// item-sales table and purges the drawer log of last year.
class RolloverStopTest : public RolloverTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because the lines below already write to its databases.
        RolloverTest::SetUp();
        setSecurity(local(), QDate(2024, 12, 20), 4);
        local().execute("INSERT INTO cashdrawerlog (ldate) VALUES (?), (?)",
                        {QDate(2024, 3, 1), QDate(2025, 1, 2)});
        local().execute("INSERT INTO staffsales (staffname, salethismonth) VALUES ('Ann', 5)");
        addItemSales(local());
        // Gives the same moment, 09:30 on 6 January, that the child process sets for itself, so
        // dumps from both processes can be compared.
        at(kNewYear.date());
    }
};

// Killed before its commit, after it, or not at all, then started again: the records as they
// were and the next start rolls them once, or rolled once and the next start changes nothing;
// never the cycle moved on twice.
TEST_F(RolloverStopTest, AKilledRollOverIsRolledOnceByTheNextStart) {
    const QString file = productFile("kel.db");
    const QString kept = productFile("before.db");
    // Connections are closed before the file is copied, so that the copy is taken from a database
    // nobody has open.
    db::closeAll();
    ASSERT_TRUE(QFile::copy(file, kept));
    const QStringList before = dump(local());
    ASSERT_EQ(datechange(), 4);
    // The reference result of one undisturbed roll; each way of being killed must end up here
    // after the restart.
    const QStringList once = dump(local());
    EXPECT_EQ(security().integer("interval"), 5);
    for (const QString point : {"before-commit", "after-local-commit", ""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        db::closeAll();
        // QFile::copy does not overwrite an existing file, so the old one is removed first. Each
        // round thus starts from the same records, not from what the previous round left.
        ASSERT_TRUE(QFile::remove(file) && QFile::copy(kept, file));
        // The result tells whether the child was killed, which is expected for the two named
        // points and not for the empty one.
        EXPECT_EQ(test::runKilled("RolloverStopChild.RollsAndDiesAtThePoint",
                                  dir_.path() + "/product", "roll", point),
                  !point.isEmpty());
        // A kill after the commit counts as rolled, since the changes are already in the file.
        // Only "before-commit" must leave the old records.
        const bool rolled = point != "before-commit";
        EXPECT_EQ(dump(local()), rolled ? once : before);
        // After a kill before the commit the restart does the roll and returns 4; otherwise it
        // finds the month done and returns 5.
        EXPECT_EQ(datechange(), rolled ? 5 : 4);
        EXPECT_EQ(dump(local()), once);
    }
}

// Two runs of the roll-over on one file at one moment: the one that takes the write lock second
// reads the record again under it and finds the month rolled, so the cycle moves on once and
// the first item-sales table keeps its rows.
TEST_F(RolloverStopTest, TwoRunsAtOnceRollTheRecordsOnce) {
    // The connection handed in is ignored because datechange opens its database itself.
    const auto roll = [](db::Database) { return QString::number(datechange()); };
    // Answers come back in argument order, not sorted: the first run does the roll and reports 4,
    // the second sees the advanced cycle and reports 5.
    EXPECT_EQ(test::atOnce(productFile("kel.db"), roll, roll), (QStringList{"4", "5"}));
    EXPECT_EQ(security().integer("interval"), 5);
    EXPECT_EQ(rows(local(), "stocksales5"), 0);
    // A second advance would wrap 5 to 1 and empty this table.
    EXPECT_EQ(rows(local(), "stocksales1"), 1);
    // A second month roll would overwrite this 5 with the 0 that the first one left in the current
    // month.
    EXPECT_EQ(local().scalar("SELECT salelastmonth FROM staffsales").toInt(), 5);
}

// On the host, where the roll-over's file is the business's, another workstation records a
// delivery at the moment of the roll: the delivery stands whole whichever goes first, and the
// roll purges last year's drawer log whole.
TEST_F(RolloverStopTest, ADeliveryAtTheMomentOfTheHostsRollOverIsKept) {
    local().execute(
        "INSERT INTO bulkstock (stockname, qty, lastpurchprice) VALUES ('Bun', 10, 0.4)");
    // A September row is outside what a January run deletes, so it must survive next to the row
    // the delivery adds.
    local().execute("INSERT INTO rawlog (ldate, ProductName) VALUES (?, 'Old')",
                    {QDate(2024, 9, 1)});
    const QString file = productFile("kel.db");
    const QString kept = productFile("before.db");
    db::closeAll();
    ASSERT_TRUE(QFile::copy(file, kept));
    const auto roll = [](db::Database) { return QString::number(datechange()); };
    const auto deliver = [](db::Database host) {
        return stock::recordDelivery(host, {"Bun", "10", "25", "8"}, kNewYear)
                   ? QString("delivered")
                   : QString("refused");
    };
    // Both orders are forced in turn, each on a fresh copy of the file, and the expected answers
    // swap places with the arguments.
    for (bool rollFirst : {true, false}) {
        SCOPED_TRACE(rollFirst ? "the roll-over first" : "the delivery first");
        db::closeAll();
        ASSERT_TRUE(QFile::remove(file) && QFile::copy(kept, file));
        const QStringList said =
            rollFirst ? QStringList{"4", "delivered"} : QStringList{"delivered", "4"};
        // The two lambdas have different types, so each is wrapped in std::function to give the
        // conditional operator a common type.
        EXPECT_EQ(test::atOnce(file,
                               rollFirst ? std::function<QString(db::Database)>(roll)
                                         : std::function<QString(db::Database)>(deliver),
                               rollFirst ? std::function<QString(db::Database)>(deliver)
                                         : std::function<QString(db::Database)>(roll)),
                  said);
        // The inner query orders by id, so the older row is listed before the delivered one.
        EXPECT_EQ(local()
                      .scalar("SELECT group_concat(ProductName) FROM (SELECT ProductName FROM "
                              "rawlog ORDER BY id)")
                      .toString(),
                  "Old,Bun");
        // The 10 in stock plus the 10 delivered; a lost delivery would leave 10 here.
        EXPECT_EQ(local().scalar("SELECT qty FROM bulkstock").toDouble(), 20);
        EXPECT_EQ(local().scalar("SELECT group_concat(ldate) FROM cashdrawerlog").toString(),
                  "2025-01-02 00:00:00");
        EXPECT_EQ(security().integer("interval"), 5);
        EXPECT_EQ(rows(local(), "stocksales5"), 0);
    }
}

class RolloverFailure : public RolloverTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RolloverFailure, LeavesEverythingAsItWasAndTheNextRunRollsOnce) {
    const QString broken = GetParam();
    setSecurity(local(), QDate(2024, 12, 20), 3);
    // Cycle 3 moves to 4 in 2025, which purges archives of 2022, the year of these rows. The
    // purges therefore have real work that a later failure must undo.
    for (const auto& [table, field] : kByYear)
        local().execute("INSERT INTO " + table + " (" + field + ") VALUES (?)",
                        {QDate(2022, 3, 1)});
    // The run is in April, so this January row is due for deletion as well.
    local().execute("INSERT INTO rawlog (ldate) VALUES (?)", {QDate(2024, 1, 1)});
    local().execute("INSERT INTO staffsales (staffname, salethismonth) VALUES ('Ann', 5)");
    addItemSales(local());
    // The table's definition is read before the drop, so that the same table can be created again
    // for the second run.
    const QString create =
        local().scalar("SELECT sql FROM sqlite_master WHERE name = ?", {broken}).toString();
    local().execute("DROP TABLE " + broken);
    QStringList others = kTables;
    // The dropped table can no longer be selected from, so it is left out of the dumps. The
    // security row stays in, which shows that the cycle and date are restored too.
    others.removeOne(broken);
    const QStringList before = dump(local(), others);
    at({2025, 4, 6});

    EXPECT_THROW(datechange(), db::DbError);
    EXPECT_EQ(dump(local(), others), before);

    local().execute(create);
    // Returns 3 again, which shows that the failed run did not use up a step of the cycle.
    EXPECT_EQ(datechange(), 3);
    EXPECT_EQ(security().integer("interval"), 4);
    // Only the table of cycle 4 is emptied; a cycle moved on twice would have cleared stocksales5
    // as well.
    EXPECT_EQ(rows(local(), "stocksales4"), 0);
    EXPECT_EQ(rows(local(), "stocksales5"), 1);
}

// A purge after others, the purge between the cycle's advance and the month's record, the last
// write.
INSTANTIATE_TEST_SUITE_P(Steps, RolloverFailure,
                         ::testing::Values("cashdrawerlog", "rawlog", "staffsales"),
                         [](const auto& row) { return std::string(row.param); });

// ---- a security row that cannot say what is due ------------------------------------------

struct BadRowCase {
    const char* name;
    // The field name is joined into the SQL text and so must be a real column of security; the
    // value is bound, so it is stored as given.
    const char* field;
    QVariant value;
};
void PrintTo(const BadRowCase& c, std::ostream* os) {
    *os << c.name;
}

class RolloverBadRow : public RolloverTest, public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(RolloverBadRow, FailsBeforeNamingATableAndWritesNothing) {
    const BadRowCase& c = GetParam();
    // Starts from a row for which a year roll is due, so the bad value alone is what keeps the run
    // from rolling.
    setSecurity(local(), QDate(2024, 12, 20), 4);
    local().execute(QString("UPDATE security SET ") + c.field + " = ?", {c.value});
    local().execute("INSERT INTO rawlog (ldate) VALUES (?)", {QDate(2024, 1, 1)});
    addItemSales(local());
    const QStringList before = dump(local());
    at({2025, 1, 6});
    {
        // No statement may mention a numbered sales table, which shows that the cycle is checked
        // before a table name is built from it. The scope must end before the dump below, because
        // that reads those tables itself.
        test::StatementCounter named(local(), "stocksales");
        EXPECT_THROW(datechange(), startup::RolloverRecordError);
        EXPECT_EQ(named.count(), 0);
    }
    EXPECT_EQ(dump(local()), before);
}

// An absent row has to raise the same error as an unusable one, not pass for a run with nothing
// due.
TEST_F(RolloverTest, AMissingSecurityRowIsAFaultOfTheRecordAndWritesNothing) {
    local().execute("DELETE FROM security");
    const QStringList before = dump(local());
    at({2027, 1, 6});
    EXPECT_THROW(datechange(), startup::RolloverRecordError);
    EXPECT_EQ(dump(local()), before);
}

// The cycle must be a whole number from 1 to 5. The text value starts with a valid 4, so a lenient
// conversion would accept it, and 2.5 would pass if it were cut to 2. The last date has the right
// shape but names month 13 and day 40, so checking the pattern alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Values, RolloverBadRow,
    ::testing::Values(BadRowCase{"IntervalSeven", "interval", 7},
                      BadRowCase{"IntervalZero", "interval", 0},
                      BadRowCase{"IntervalFraction", "interval", 2.5},
                      BadRowCase{"IntervalText", "interval", "4; DROP TABLE rawlog"},
                      BadRowCase{"IntervalNull", "interval", QVariant()},
                      BadRowCase{"CldateNull", "cldate", QVariant()},
                      BadRowCase{"CldateText", "cldate", "last week"},
                      BadRowCase{"CldateNoDay", "cldate", "2024-13-40 00:00:00"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tillora
