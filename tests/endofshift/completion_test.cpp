// Completing the shift from the count screen, as a member does it after printing the report.
#include <QDir>
#include <QFile>

#include "cashpayment.h"
#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/paths/paths.h"
#include "counttest.h"
#include "drawer/rules/movements.h"
#include "endofshift/countform.h"
#include "endofshift/rules/completion.h"
#include "endofshift/timedatecheck.h"
#include "payment/rules/processing.h"

namespace tillora {
namespace {

using endofshift::countform;
using endofshift::timedatecheck;

const QString kBackupDone =
    "Backup to location: %1 has been Completed.\rEnsure the Data is backed up at a location "
    "which is safe from Fire and is hard to damage.\rOtherwise you may loose valuable "
    "information, and have to re-enter all data manually\rSet your Data Backup location in the "
    "TOOLBOX\r\rIt is YOUR responsibily to protect YOUR data";
// The journal's id of the fixture shift's completion: the workstation and the start of its shift.
const QString kZreadId = "zread TILL1 2026-12-14 23:05:10";
// What the member is told of a completion whose local part this workstation's database refuses.
const QString kZreadRecorded =
    "This shift's Z-read is recorded, but the shift could not be completed at this workstation (";
const QString kTryAgain =
    "). Please try again: the shift will be completed with the Z-read already recorded.";
const QString kUps =
    "Please ensure that you UPS- Uninterrupted Power Supply is in good working order\rIf you "
    "are not using a UPS, then you are running the risk, that your data could be damaged in the "
    "event of an power failure\r\rIt is YOUR responsibily to protect YOUR data";

class CompletionTest : public test::CountTest {
  protected:
    void SetUp() override {
        test::CountTest::SetUp();
        QDir().mkpath(backupFolder());
        local().execute("UPDATE setup SET backupstring = ?", {backupFolder()});
        shared().execute("INSERT INTO active (\"table\", lastserviced) VALUES ('T1', '10:00')");
        local().execute("INSERT INTO active (\"table\", lastserviced) VALUES ('L1', '10:00')");
    }
    QString backupFolder() const { return dir_.path() + "/backup"; }

    // The fixture shift counted, its report printed.
    countform& printed() {
        countform& c = countedShift();
        c.Command2->click();
        EXPECT_EQ(c.prtext->text(), "1");
        return c;
    }

    // Every row of every shift table of a database, a table a line: "name=rows".
    static QStringList shiftRows(db::Database db) {
        QStringList rows;
        for (const char* table : endofshift::kShiftTables)
            rows << QString(table) + "=" +
                        db.scalar(QString("SELECT count(*) FROM ") + db::quoteName(table))
                            .toString();
        return rows;
    }
    static QStringList emptyTables() {
        QStringList rows;
        for (const char* table : endofshift::kShiftTables) rows << QString(table) + "=0";
        return rows;
    }

    // The Z-read rows, a row a line, each field as stored.
    QStringList zreads() {
        QStringList rows;
        for (db::Recordset rs = db::Recordset::table(shared(), "zread"); !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (const char* f :
                 {"ldate", "timedone", "staffdone", "cashpaid", "cardpaid", "chequepaid",
                  "voucheraname", "voucherapaid", "voucherbname", "voucherbpaid", "vouchercname",
                  "vouchercpaid", "totalsales", "balance", "totalguests", "workstationid"})
                fields << rs.text(f);
            fields << (rs.value("cashadded").isNull() ? "null" : "set")
                   << (rs.value("cashexpense").isNull() ? "null" : "set");
            rows << fields.join('|');
        }
        return rows;
    }

    // What the completion may not have touched when it stopped.
    QStringList everything() {
        QStringList all = shiftRows(local());
        all << shiftRows(shared());
        all << local().scalar("SELECT cashindrawer FROM security").toString()
            << local().scalar("SELECT lastzreaddate || lastzreadtime FROM zreadtimes").toString()
            << local().scalar("SELECT count(*) FROM valuestocksales").toString()
            << shared().scalar("SELECT count(*) FROM active").toString()
            << shared().scalar("SELECT count(*) FROM zread").toString();
        return all;
    }

    static QStringList screenBoxes(countform& c) {
        return {c.balance->text(),    c.cardtext->text(),  c.cashdockets->text(),
                c.cashtotake->text(), c.cashtotal->text(), c.floatleft->text(),
                c.prtext->text(),     c.fn->text(),        c.tn->text(),
                c.tennote->text(),    c.fivenote->text()};
    }
};

TEST_F(CompletionTest, BeforeTheReportIsPrintedTheMemberIsToldAndNothingChanges) {
    fixtureShift();
    countform& c = open("200");
    boxes();
    const QStringList before = everything();
    c.Command1->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Exclamation);
    EXPECT_EQ(boxes(), QStringList{"ANN you may not exit until you print the end of shift report"});
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(forms::instance<timedatecheck>().isLoaded());
}

TEST_F(CompletionTest, ACompletedShiftLeavesItsRecordsEmptiesItsTablesAndOpensTheClockCheck) {
    countform& c = printed();
    boxes();
    shared().execute("DELETE FROM profitloss");
    const QStringList sharedBefore = shiftRows(shared());
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(23, 52, 30)));
    c.Command1->click();

    EXPECT_EQ(boxes(), (QStringList{kBackupDone.arg(backupFolder()), kUps}));
    EXPECT_EQ(zreads(),
              QStringList{"2026-12-15 00:00:00|1899-12-30 23:52:30|Ann|1234.5|2345.75|80|Gift "
                          "Card|40|Hotel Voucher|20|Name me|0|3660.25|-4|42|TILL1|null|null"});
    // This workstation's shift tables are empty; the shared ones are other workstations'.
    EXPECT_EQ(shiftRows(local()), emptyTables());
    EXPECT_EQ(shiftRows(shared()), sharedBefore);
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 0);
    EXPECT_EQ(local()
                  .scalar("SELECT lastzreaddate || '|' || lastzreadtime FROM zreadtimes "
                          "WHERE rowid = (SELECT min(rowid) FROM zreadtimes)")
                  .toString(),
              "2026-12-15 00:00:00|1899-12-30 23:52:30");
    EXPECT_EQ(local().scalar("SELECT count(*) FROM zreadtimes").toInt(), 1);
    // The shift's item sales are kept; the tables' service times are gone everywhere they are
    // shared, and the completion adds nothing to the day's figures.
    EXPECT_EQ(
        local()
            .scalar("SELECT group_concat(item || ':' || printf('%g', sval)) FROM valuestocksales")
            .toString(),
        "Here:99");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM active").toInt(), 0);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM active").toInt(), 1);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM profitloss").toInt(), 0);

    // The screen is emptied, the figures counted again from an empty count.
    EXPECT_EQ(screenBoxes(c),
              (QStringList{"0.00", "", "", "0.00", "0.00", "", "", "", "", "", ""}));
    EXPECT_EQ(c.people->text(), "42");
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(forms::instance<timedatecheck>().isVisible());

    // A second press only repeats the refusal.
    c.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"ANN you may not exit until you print the end of shift report"});
    EXPECT_EQ(zreads().size(), 1);
}

// A write of the completion that the database refuses, as a full disk would.
struct StoreFault {
    const char* what;
    bool inShared;
    const char* when;  // the write refused, as a trigger names it
};
void PrintTo(const StoreFault& f, std::ostream* os) {
    *os << f.what;
}

class CompletionFaultTest : public CompletionTest,
                            public ::testing::WithParamInterface<StoreFault> {};

// A refusal of the shared database leaves everything as it was. One of this workstation's
// database comes after the shared commit: the Z-read is recorded once, the member is told that
// the shift is still to be completed here, and this workstation's records are as they were.
TEST_P(CompletionFaultTest, ACompletionThatCannotBeStoredLeavesEverythingAsItWasAndIsRetried) {
    const StoreFault& f = GetParam();
    countform& c = printed();
    boxes();
    const QStringList before = everything();
    const QStringList shown = screenBoxes(c);
    db::Database where = f.inShared ? shared() : local();
    where.execute(QString("CREATE TRIGGER refused %1 BEGIN SELECT RAISE(ABORT, 'database or disk "
                          "is full'); END")
                      .arg(f.when));
    c.Command1->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    const QStringList told = boxes();
    EXPECT_TRUE(told[0].startsWith("Tillora was unable to complete the task"))
        << told[0].toStdString();
    EXPECT_EQ(told[0].contains(kZreadRecorded), !f.inShared) << told[0].toStdString();
    where.execute("DROP TRIGGER refused");
    if (f.inShared) {
        EXPECT_EQ(everything(), before);
    } else {
        EXPECT_EQ(everything().mid(0, before.size() - 2), before.mid(0, before.size() - 2));
        EXPECT_EQ(zreads().size(), 1);
    }
    EXPECT_EQ(screenBoxes(c), shown);
    EXPECT_FALSE(forms::instance<timedatecheck>().isLoaded());

    // Once the database takes it, the same press completes the shift, with one Z-read.
    c.Command1->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(zreads().size(), 1);
    EXPECT_EQ(shiftRows(local()), emptyTables());
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 0);
    EXPECT_TRUE(forms::instance<timedatecheck>().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CompletionFaultTest,
    ::testing::Values(StoreFault{"ZreadRow", true, "BEFORE INSERT ON zread"},
                      StoreFault{"ServiceTimes", true, "BEFORE DELETE ON active"},
                      StoreFault{"ZreadTime", false, "BEFORE UPDATE ON zreadtimes"},
                      StoreFault{"ItemSalesKept", false, "BEFORE INSERT ON valuestocksales"},
                      StoreFault{"LastShiftTable", false, "BEFORE DELETE ON shiftstocksales"},
                      StoreFault{"DrawerExpected", false, "BEFORE UPDATE ON security"}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(CompletionTest, ALocalDatabaseWithoutTheItemSalesHistoryGainsIt) {
    local().execute("DROP TABLE valuestocksales");
    countform& c = printed();
    boxes();
    c.Command1->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(
        local().scalar("SELECT group_concat(item || ':' || ori) FROM valuestocksales").toString(),
        "Here:MEALS SOLD");
    EXPECT_EQ(local().scalar("SELECT count(*) FROM pragma_table_info('valuestocksales')").toInt(),
              7);
}

TEST_F(CompletionTest, AShiftWithoutTakingsIsCompletedWithNoughtsAndNoVoucherNames) {
    countform& c = open("");
    boxes();
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"There are no Transactions to print"});
    type(c.hn, "5");
    c.Command1->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(zreads(), QStringList{"2026-12-15 00:00:00|1899-12-30 09:30:00|Ann|0|0|0||0||0||0|"
                                    "0|0|0||null|null"});
}

TEST_F(CompletionTest, TheBackupFolderHoldsACopyOfTheCompletedShiftThatOpens) {
    // The folder as set up with or without its closing separator, and an older copy there.
    for (const QString& folder : {backupFolder(), backupFolder() + "/"}) {
        SCOPED_TRACE(folder.toStdString());
        QFile old(backupFolder() + "/kel.mdb");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older copy");
        old.close();
        local().execute("UPDATE setup SET backupstring = ?", {folder});
        countform& c = printed();
        boxes();
        c.Command1->click();
        EXPECT_EQ(boxes(), (QStringList{kBackupDone.arg(folder), kUps}));
        EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList{"kel.mdb"});
        {
            db::Database copy = db::Database::open(backupFolder() + "/kel.mdb");
            EXPECT_EQ(shiftRows(copy), emptyTables());
            EXPECT_EQ(copy.scalar("SELECT item FROM valuestocksales").toString(), "Here");
            EXPECT_EQ(copy.scalar("SELECT lastzreadtime FROM zreadtimes").toString(),
                      "1899-12-30 23:40:00");
            EXPECT_EQ(copy.scalar("SELECT count(*) FROM zread").toInt(), 0);
        }
        db::closeAll();
        forms::destroyAll();
    }
}

TEST_F(CompletionTest, WithoutABackupFolderTheBackupFailsAloudAndTheClockCheckStillOpens) {
    local().execute("UPDATE setup SET backupstring = NULL");
    countform& c = printed();
    type(c.fh, "2");
    type(c.onecoin, "3");
    boxes();
    c.Command1->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(),
              QStringList{"No backup folder has been set up: choose one under Backup Drive and "
                          "Directory on the page Data and Network of Setup and Preferences. "
                          "Error occured during Backup."});
    EXPECT_EQ(zreads().size(), 1);
    // The screen is reset whole: no count of the completed shift is left on it.
    for (const QLineEdit* box : c.countboxes())
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(c.cashtotal->text(), "0.00");
    EXPECT_TRUE(forms::instance<timedatecheck>().isVisible());
}

// What the member is told of a payment owed to the local database that it refuses (a rule of
// the table broken).
const char* const kNotBroughtIn =
    "A payment taken at this workstation is recorded, but could not be added to this "
    "workstation's takings (The changes you requested to the table were not successful because "
    "they would create duplicate values or break a rule of the table.). The shift can not be "
    "completed until it is, please try again.";

// A shift with a payment of 50.00 cash (two guests) that the shared database holds and this
// workstation's database is still owed, as when the workstation stopped between the payment's
// two commits.
class OwedPaymentTest : public CompletionTest {
  protected:
    void TearDown() override {
        db::writehooks::reset();
        CompletionTest::TearDown();
    }

    // A cash bill of 50.00 on `table` paid at this workstation; with `owed` its local part
    // fails after the shared commit.
    void pay(const QString& payid, const QString& table, bool owed) {
        test::paycash(shared(), local(), payid, table, Money::fromCents(5000), owed);
    }

    // What this workstation's database holds of its takings: the cash, the guests, the cash the
    // drawer should hold and the payments it has received.
    QString takings() {
        return local()
            .scalar(
                "SELECT ifnull((SELECT printf('%g/%g', cashpaid, guests) FROM dailytrans), "
                "'none') || ' drawer ' || (SELECT printf('%g', cashindrawer) FROM security) "
                "|| ' applied ' || (SELECT ifnull(group_concat(payid), '') FROM payapplied)")
            .toString();
    }
    QStringList journal() {
        return shared()
            .scalar(
                "SELECT group_concat(payid) FROM (SELECT payid FROM payjournal ORDER BY "
                "payid)")
            .toString()
            .split(',', Qt::SkipEmptyParts);
    }

    // The fixture shift with the owed payment, counted at 1,430.00 against the 1,434.00 the
    // drawer should hold with it, its report printed.
    countform& printedWithOwedPayment() {
        fixtureShift();
        pay("owed1", "T1", true);
        EXPECT_EQ(takings(), "1234.5/42 drawer 1384 applied ");
        countform& c = open("200");
        boxes();
        type(c.fn, "21");
        type(c.tn, "15");
        type(c.tennote, "5");
        type(c.fivenote, "6");
        c.Command2->click();
        EXPECT_EQ(c.prtext->text(), "1");
        return c;
    }
};

TEST_F(OwedPaymentTest, AnOwedPaymentCountsInTheClosedShiftOnceAndNeverAfter) {
    countform& c = printedWithOwedPayment();
    // The count opened with the payment in the shift's figures.
    EXPECT_EQ(takings(), "1284.5/44 drawer 1434 applied owed1");
    EXPECT_EQ(c.shouldtotaltext->text(), "1434");
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(23, 52, 30)));
    c.Command1->click();
    EXPECT_EQ(boxes().size(), 2);
    // The Z-read's cash and total hold the 50.00; the count matches what the drawer should hold
    // but for the 4.00 short of the fixture.
    EXPECT_EQ(zreads(),
              QStringList{"2026-12-15 00:00:00|1899-12-30 23:52:30|Ann|1284.5|2345.75|80|Gift "
                          "Card|40|Hotel Voucher|20|Name me|0|3710.25|-4|44|TILL1|null|null"});
    EXPECT_EQ(takings(), "none drawer 0 applied owed1," + kZreadId);
    // The next start brings nothing in a second time: the payment and the completion stay
    // journalled and marked as received.
    payment::rollforwardpayments(shared(), local());
    EXPECT_EQ(takings(), "none drawer 0 applied owed1," + kZreadId);
    EXPECT_EQ(journal(), (QStringList{"owed1", kZreadId}));
}

// The local database refuses the owed payment: the count says why and the shift cannot be
// completed; once the database takes it, the shift is counted and completed
// with it.
TEST_F(OwedPaymentTest, AnOwedPaymentThatCannotBeBroughtInKeepsTheShiftOpen) {
    fixtureShift();
    pay("owed1", "T1", true);
    local().execute(
        "CREATE TRIGGER refused BEFORE INSERT ON payapplied BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    countform& c = openUnasked();
    const QString refused =
        "Tillora was unable to complete the task due to the following reason:\r" +
        QString(kNotBroughtIn);
    EXPECT_EQ(boxes(), QStringList{refused});
    const QStringList before = everything();
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refused});
    c.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"ANN you may not exit until you print the end of shift report"});
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(takings(), "1234.5/42 drawer 1384 applied ");

    local().execute("DROP TRIGGER refused");
    c.Command3->click();
    countform& again = open("200");
    boxes();
    EXPECT_EQ(takings(), "1284.5/44 drawer 1434 applied owed1");
    again.Command2->click();
    again.Command1->click();
    EXPECT_EQ(boxes().size(), 2);
    ASSERT_EQ(zreads().size(), 1);
    EXPECT_TRUE(zreads()[0].contains("|1284.5|"));
    EXPECT_EQ(takings(), "none drawer 0 applied owed1," + kZreadId);
}

// A payment left owing after the count read the figures is not in them: the completion brings
// it in, or says why it cannot, and in either case the shift stays open to be counted again.
struct LateOwed {
    const char* name;
    bool refused;  // the local database will not take it
    const char* told;
    const char* takings;
};
void PrintTo(const LateOwed& k, std::ostream* os) {
    *os << k.name;
}

class LateOwedTest : public OwedPaymentTest, public ::testing::WithParamInterface<LateOwed> {};

TEST_P(LateOwedTest, APaymentOwedAfterTheCountOpenedKeepsTheShiftOpenUntilCountedAgain) {
    const LateOwed& k = GetParam();
    countform& c = printedWithOwedPayment();
    pay("owed2", "T2", true);
    if (k.refused)
        local().execute(
            "CREATE TRIGGER refused BEFORE INSERT ON payapplied BEGIN SELECT RAISE(ABORT, "
            "'refused'); END");
    const QStringList shown = screenBoxes(c);
    c.Command1->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList{"Tillora was unable to complete the task due to the "
                                   "following reason:\r" +
                                   QString(k.told)});
    EXPECT_EQ(takings(), k.takings);
    EXPECT_TRUE(zreads().isEmpty());
    EXPECT_EQ(screenBoxes(c), shown);
    EXPECT_FALSE(forms::instance<timedatecheck>().isLoaded());
    EXPECT_EQ(local().scalar("SELECT count(*) FROM tips").toInt(), 1);

    if (k.refused) local().execute("DROP TRIGGER refused");
    c.Command3->click();
    countform& again = open("200");
    boxes();
    again.Command2->click();
    again.Command1->click();
    EXPECT_EQ(boxes().size(), 2);
    ASSERT_EQ(zreads().size(), 1);
    EXPECT_TRUE(zreads()[0].contains("|1334.5|")) << zreads()[0].toStdString();
    EXPECT_EQ(takings(), "none drawer 0 applied owed1,owed2," + kZreadId);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateOwedTest,
    ::testing::Values(
        LateOwed{"BroughtIn", false,
                 "Payments taken at this workstation have just been added to this shift's "
                 "takings. Please press CANCEL and finish the shift again, so that the shift's "
                 "figures include them.",
                 "1334.5/46 drawer 1484 applied owed1,owed2"},
        LateOwed{"Refused", true, kNotBroughtIn, "1284.5/44 drawer 1434 applied owed1"}),
    [](const auto& row) { return std::string(row.param.name); });

// The completion forgets this workstation's journalled payments from before the shift it
// completes, all of whose local part it holds; the shift's own stay, should one be tried again,
// and so do other workstations'. Nothing forgotten is brought in again.
TEST_F(OwedPaymentTest, TheCompletionForgetsThePaymentsOfEarlierShifts) {
    fixtureShift();  // the shift began at 23:05:10 on 14 December
    clock::set(QDateTime(QDate(2026, 12, 14), QTime(22, 0, 0)));
    pay("earlier", "T1", false);
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 0, 0)));
    pay("thisshift", "T2", false);
    pay("owed", "T3", true);
    shared().execute(
        "INSERT INTO payjournal (payid, stationid, created, localdelta) VALUES ('elsewhere', "
        "'TILL2', '2026-12-01 10:00:00', ?)",
        {R"([{"kind":"cashindrawer","values":{"cash":99}}])"});
    // The count's opening brings the owed one in.
    db::Database here = local();
    db::Database all = shared();
    EXPECT_EQ(endofshift::applyowedpayments(here, all), 1);
    const QDateTime now(QDate(2026, 12, 15), QTime(23, 50, 0));
    endofshift::ZreadRow row;
    row.ldate = now.date();
    row.timedone = now.time();
    endofshift::completeshift(here, all, row, now);
    EXPECT_EQ(journal(), (QStringList{"elsewhere", "owed", "thisshift", kZreadId}));
    EXPECT_EQ(takings(), "none drawer 0 applied thisshift,owed," + kZreadId);
    payment::rollforwardpayments(shared(), local());
    EXPECT_EQ(takings(), "none drawer 0 applied thisshift,owed," + kZreadId);
}

// The description of a write that a rule of the table refused.
const QString kRuleBroken =
    "The changes you requested to the table were not successful because they would create "
    "duplicate values or break a rule of the table.";

// A completion whose local part this workstation's database refuses: its Z-read is recorded, the
// member is told so, and the shift is completed here once the database takes it, by the next
// start, with no second Z-read. Until then the count says why it cannot open the shift.
TEST_F(OwedPaymentTest, ACompletionLeftOwingIsCompletedByTheNextStartWithItsOneZread) {
    countform& c = printed();
    boxes();
    const QStringList before = shiftRows(local());
    local().execute(
        "CREATE TRIGGER refused BEFORE DELETE ON dailytrans BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    c.Command1->click();
    const QString told = "Tillora was unable to complete the task due to the following reason:\r" +
                         kZreadRecorded + kRuleBroken + kTryAgain;
    EXPECT_EQ(boxes(), QStringList{told});
    EXPECT_EQ(zreads().size(), 1);
    EXPECT_EQ(shiftRows(local()), before);
    EXPECT_EQ(takings(), "1234.5/42 drawer 1384 applied ");
    EXPECT_FALSE(forms::instance<timedatecheck>().isLoaded());

    c.Command3->click();
    openUnasked();
    EXPECT_EQ(boxes(), QStringList{told});
    EXPECT_EQ(shiftRows(local()), before);

    local().execute("DROP TRIGGER refused");
    payment::rollforwardpayments(shared(), local());
    EXPECT_EQ(zreads().size(), 1);
    EXPECT_EQ(shiftRows(local()), emptyTables());
    EXPECT_EQ(takings(), "none drawer 0 applied " + kZreadId);
    EXPECT_EQ(local().scalar("SELECT lastzreadtime FROM zreadtimes").toString(),
              "1899-12-30 23:40:00");
    EXPECT_EQ(journal(), QStringList{kZreadId});
}

// What a workstation records after a completion whose local part is still owed lands in the
// next shift: the completion is brought in first, so its emptying takes nothing recorded after it.
struct AfterOwed {
    const char* name;
    bool payment;  // else cash added at the drawer
    const char* takings;
    const char* movements;  // the shift's cash movements
};
void PrintTo(const AfterOwed& a, std::ostream* os) {
    *os << a.name;
}

class AfterOwedTest : public OwedPaymentTest, public ::testing::WithParamInterface<AfterOwed> {};

TEST_P(AfterOwedTest, WhatFollowsACompletionLeftOwingLandsInTheNextShift) {
    const AfterOwed& a = GetParam();
    countform& c = printed();
    boxes();
    local().execute(
        "CREATE TRIGGER refused BEFORE UPDATE ON security BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    c.Command1->click();
    EXPECT_EQ(boxes().size(), 1);
    c.Command3->click();
    local().execute("DROP TRIGGER refused");
    if (a.payment) {
        pay("next", "T5", false);
    } else {
        drawer::DrawerDatabases dbs{local(), shared()};
        drawer::addcash(dbs, "cash20", {"Ann", "TILL1"}, {}, drawer::CashIn::Cash,
                        Money::fromCents(2000));
    }
    EXPECT_EQ(zreads().size(), 1);
    EXPECT_EQ(takings(), a.takings);
    EXPECT_EQ(local().scalar("SELECT group_concat(reason) FROM shiftaddexp").toString(),
              a.movements);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM tips").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterOwedTest,
    ::testing::Values(AfterOwed{"Payment", true,
                                "50/2 drawer 50 applied zread TILL1 2026-12-14 23:05:10,next", ""},
                      AfterOwed{"CashAdded", false,
                                "none drawer 20 applied zread TILL1 2026-12-14 23:05:10,cash20",
                                "Added Cash"}),
    [](const auto& row) { return std::string(row.param.name); });

// On the host the local and the shared database are one file, which holds every
// workstation's open bills.
class HostCompletionTest : public CompletionTest {
  protected:
    void SetUp() override {
        CompletionTest::SetUp();
        local().execute("UPDATE setup SET datalocation = 'c:\\tillora'");
    }
};

TEST_F(HostCompletionTest, TheHostsCompletionKeepsTheBillsOtherWorkstationsHaveOpen) {
    db::Database host = local();
    host.execute(
        "INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '101', 1), ('T9', '109', "
        "0), ('Delivery110', '110', 0)");
    host.execute(
        "INSERT INTO tablecontent (TableId, itemname) VALUES ('T1', 'Soup'), ('t9', 'Steak'), "
        "('Delivery110', 'Pizza')");
    host.execute(
        "INSERT INTO modifierdetail (TableId, modname) VALUES ('T1', 'Salt'), ('T9', 'Rare')");
    host.execute(
        "INSERT INTO shiftorders (TableId, detailline) VALUES ('T1', 'Soup'), ('T9', 'Steak')");
    host.execute(
        "INSERT INTO deliveries (cname, billno) VALUES ('Ann', 101), ('Bob', 110), ('Cy', NULL)");
    host.execute("INSERT INTO dailytrans (cashpaid, guests) VALUES (10, 1)");
    countform& c = open("");
    boxes();
    c.Command2->click();
    c.Command1->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(
        host.scalar("SELECT group_concat(TableId) FROM (SELECT TableId FROM tables ORDER BY rowid)")
            .toString(),
        "T9,Delivery110");
    EXPECT_EQ(host.scalar("SELECT group_concat(itemname) FROM (SELECT itemname FROM tablecontent "
                          "ORDER BY rowid)")
                  .toString(),
              "Steak,Pizza");
    EXPECT_EQ(host.scalar("SELECT group_concat(modname) FROM (SELECT modname FROM modifierdetail "
                          "ORDER BY rowid)")
                  .toString(),
              "Rare");
    EXPECT_EQ(host.scalar("SELECT group_concat(detailline) FROM (SELECT detailline FROM "
                          "shiftorders ORDER BY rowid)")
                  .toString(),
              "Steak");
    EXPECT_EQ(
        host.scalar("SELECT group_concat(cname) FROM (SELECT cname FROM deliveries ORDER BY rowid)")
            .toString(),
        "Bob");
    EXPECT_EQ(host.scalar("SELECT count(*) FROM dailytrans").toInt(), 0);
    EXPECT_EQ(host.scalar("SELECT count(*) FROM zread").toInt(), 1);
    EXPECT_EQ(host.scalar("SELECT count(*) FROM active").toInt(), 0);
}

}  // namespace
}  // namespace tillora
