// The group functions below the screen: their totals, the checks of an entry, the numbers they
// take from the bill-number counter, the list's searches and the receipt's layout; and a save
// stopped at each statement by a killed process, or met by another workstation's at once.
#include "customers/rules/functions.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "common/db/unitofwork.h"
#include "common/devices/printers.h"
#include "common/devices/spoolfiles.h"
#include "customers/rules/functionreceipt.h"
#include "customerstest.h"
#include "payment/rules/processing.h"
#include "tables/otherworkstation.h"
#include "tables/rules/billnumber.h"

namespace tillora {
namespace {

using customers::Function;
using customers::FunctionRefusal;
using customers::FunctionSelection;

// Each test starts with the counter at 1200, so the first function saved through saveNewFunction
// is expected to be 1201 and the second 1202, unless a test puts a row in the way.
class FunctionRulesTest : public test::CustomersTest {
  protected:
    void SetUp() override {
        test::CustomersTest::SetUp();
        shared().execute("UPDATE setup SET billno = 1200");
        // "cs1" is listed so that the entry " cs1" can pass the lookup, while "CS1" is refused
        // although its table exists. "Patio" is in mixed case so that "patio " shows that case and
        // a trailing blank do not matter.
        for (const auto& [id, table] : {std::pair{0, "T1"}, {1, "cs1"}, {2, "Patio"}})
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)", {id, table});
    }
    // The balance is written out as 10 x 30 = 300 with nothing paid. The booking number stays
    // unset, since saveNewFunction picks it and returns it.
    static Function party(const QString& name, const QDate& day = QDate(2026, 12, 20)) {
        Function f;
        f.cname = name;
        f.date = day;
        f.people = 10;
        f.costperhead = 30;
        f.balance = Money::fromDouble(300);
        f.table = "T1";
        return f;
    }
    // Read from the database at each call, so it also shows what another process has committed in
    // the meantime.
    qlonglong counter() { return shared().scalar("SELECT billno FROM setup").toLongLong(); }
    // Number and name in the order of FunctionSelection::Stored. The order matters to the tests: a
    // row replaced keeps its place, a row added again comes last.
    QStringList stored() {
        QStringList out;
        for (const Function& f : customers::functionList(shared(), FunctionSelection::Stored))
            out << f.bookingid + ":" + f.cname;
        return out;
    }
};

// The balance is guests x cost - paid and may fall below zero: 10 x 25.5 - 300 = -45.00. The tax
// is the percentage of the price before deposits, so 255.00 at 10 percent gives 25.50 whether 0 or
// 300 has been paid.
TEST(FunctionTotals, AreThePriceLessTheDepositsAndTheTaxOfTheWholePrice) {
    struct Case {
        double guests, cost, paid, percent;
        const char *balance, *tax;
    } cases[] = {
        {10, 25.5, 0, 10, "255.00", "$25.50"}, {10, 25.5, 300, 10, "-45.00", "$25.50"},
        {10, 30, 100, 10, "200.00", "$30.00"}, {400, 1000, 0, 12.5, "400000.00", "$50,000.00"},
        {0, 30, 0, 10, "0.00", "$0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        const customers::FunctionTotals t =
            customers::functionTotals(c.guests, c.cost, Money::fromDouble(c.paid), c.percent);
        // The amounts are compared as shown text, which pins the rounding to cents as well: the
        // balance without thousands separators, the tax with its currency sign and commas, as in
        // $50,000.00.
        EXPECT_EQ(t.balance.format("####0.00"), c.balance);
        EXPECT_EQ(t.tax.format("$###,###,###0.00"), c.tax);
    }
}

// Each check on its own, the entry otherwise complete; only the first failing one is told.
TEST_F(FunctionRulesTest, AnEntryIsRefusedAtItsFirstFailingCheck) {
    // Filled by position, so the order of the fields in FunctionEntry matters here: who booked,
    // table, date, meal, phone, tax chosen, customer, guests, cost per head, address. The date is
    // month/day/year, and the meal 1 is dinner, 0 being lunch.
    const customers::FunctionEntry full{"Kim", "T1",  "12/20/2026", 1,    "0400",
                                        true,  "ann", "10",         "30", "1 Main St"};
    const QDateTime morning(QDate(2026, 12, 15), QTime(10, 20, 30));
    // `change` spoils one thing in a complete entry. `now` is handed to the check as a value, so
    // the cases around the end of lunch need not move the clock.
    struct Case {
        const char* name;
        std::function<void(customers::FunctionEntry&)> change;
        QDateTime now;
        FunctionRefusal refusal;
    } cases[] = {
        {"complete", [](auto&) {}, morning, FunctionRefusal::None},
        {"nobody booked it", [](auto& e) { e.bookedby.clear(); }, morning,
         FunctionRefusal::BookedBy},
        {"a cash sale table", [](auto& e) { e.table = "CS1"; }, morning,
         FunctionRefusal::CashSaleTable},
        {"a cash sale table spelt apart", [](auto& e) { e.table = "cs 2"; }, morning,
         FunctionRefusal::CashSaleTable},
        {"Cs", [](auto& e) { e.table = "Cs"; }, morning, FunctionRefusal::CashSaleTable},
        {"a blank before cs1 then looked up without it", [](auto& e) { e.table = " cs1"; }, morning,
         FunctionRefusal::None},
        {"a table not listed", [](auto& e) { e.table = "T9"; }, morning,
         FunctionRefusal::UnknownTable},
        {"no table", [](auto& e) { e.table.clear(); }, morning, FunctionRefusal::UnknownTable},
        {"the table's name in any case", [](auto& e) { e.table = "patio "; }, morning,
         FunctionRefusal::None},
        {"no date", [](auto& e) { e.date.clear(); }, morning, FunctionRefusal::NoDate},
        {"a date that is none", [](auto& e) { e.date = "20th"; }, morning,
         FunctionRefusal::UnreadableDate},
        {"yesterday", [](auto& e) { e.date = "12/14/2026"; }, morning, FunctionRefusal::DatePassed},
        {"today", [](auto& e) { e.date = "12/15/2026"; }, morning, FunctionRefusal::None},
        {"lunch today at 17:00:00",
         [](auto& e) {
             // Lunch today is accepted up to and including 17:00:00. The 900 milliseconds in this
             // case show that a started second does not count as past the limit.
             e.date = "12/15/2026";
             e.meal = 0;
         },
         QDateTime(QDate(2026, 12, 15), QTime(17, 0, 0, 900)), FunctionRefusal::None},
        {"lunch today at 17:00:01",
         [](auto& e) {
             // One second later the same lunch is refused. The date is still today, so the refusal
             // is LunchOver and not DatePassed.
             e.date = "12/15/2026";
             e.meal = 0;
         },
         QDateTime(QDate(2026, 12, 15), QTime(17, 0, 1)), FunctionRefusal::LunchOver},
        {"dinner today at 23:00", [](auto& e) { e.date = "12/15/2026"; },
         QDateTime(QDate(2026, 12, 15), QTime(23, 0)), FunctionRefusal::None},
        {"no time", [](auto& e) { e.meal.reset(); }, morning, FunctionRefusal::NoMeal},
        {"no phone", [](auto& e) { e.phone.clear(); }, morning, FunctionRefusal::NoPhone},
        {"no tax", [](auto& e) { e.taxchosen = false; }, morning, FunctionRefusal::NoTax},
        {"no customer", [](auto& e) { e.customer.clear(); }, morning, FunctionRefusal::NoCustomer},
        {"half a guest", [](auto& e) { e.guests = "0.5"; }, morning, FunctionRefusal::NoGuests},
        {"one guest", [](auto& e) { e.guests = "1"; }, morning, FunctionRefusal::None},
        {"9 cents a head", [](auto& e) { e.costperhead = "0.09"; }, morning,
         FunctionRefusal::NoCost},
        {"10 cents a head", [](auto& e) { e.costperhead = "0.1"; }, morning, FunctionRefusal::None},
        {"no address", [](auto& e) { e.address.clear(); }, morning, FunctionRefusal::NoAddress},
        {"all empty: the first check", [](auto& e) { e = {}; }, morning, FunctionRefusal::BookedBy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that a change made for one does not carry over into the
        // next.
        customers::FunctionEntry e = full;
        c.change(e);
        EXPECT_EQ(customers::checkFunctionEntry(shared(), e, c.now), c.refusal);
    }
}

// A new function takes the counter's next number, passing one a function already holds; every
// later save moves the counter on too, and it never goes back.
TEST_F(FunctionRulesTest, ANewFunctionTakesTheNextNumberNoFunctionHolds) {
    // Showing the number does not take it: the counter stays at 1200, and the save that follows
    // still gets 1201.
    EXPECT_EQ(customers::shownFunctionNumber(shared()), "1201");
    EXPECT_EQ(customers::saveNewFunction(shared(), party("ann")), "1201");
    EXPECT_EQ(counter(), 1201);
    Function held = party("bea");
    held.bookingid = "1202";
    // Put in past the counter, which stays at 1201. The next save finds 1202 held, goes on to 1203
    // and leaves the counter there, not at 1202.
    shared().execute("INSERT INTO functions (bookingid, cname) VALUES ('1202', 'bea')");
    EXPECT_EQ(customers::saveNewFunction(shared(), party("cid")), "1203");
    EXPECT_EQ(counter(), 1203);

    Function ann = *customers::functionByNumber(shared(), "1201");
    EXPECT_EQ(ann.balance, Money::fromDouble(300));
    EXPECT_EQ(ann.date, QDate(2026, 12, 20));
    ann.paid = Money::fromDouble(100);
    ann.balance = Money::fromDouble(200);
    // Longer than is kept: of the 200 characters, 150 come back when the function is read again.
    ann.comment = QString(200, 'c');
    customers::saveFunction(shared(), ann);
    // The function keeps its number 1201, yet the counter moves from 1203 to 1204. A number passed
    // this way is not given to a function later.
    EXPECT_EQ(counter(), 1204);
    const Function saved = *customers::functionByNumber(shared(), "1201");
    EXPECT_EQ(saved.paid, Money::fromDouble(100));
    EXPECT_EQ(saved.comment.size(), 150);
    // Saving a stored function replaces it in place: 1201 is still first in the list.
    EXPECT_EQ(stored(), (QStringList{"1201:ann", "1202:bea", "1203:cid"}));

    // Deleted by another workstation meanwhile: saving it adds it again under its number.
    EXPECT_TRUE(customers::deleteFunction(shared(), "1201"));
    // The result tells whether a row was there to delete, so the second call for the same number
    // gives false.
    EXPECT_FALSE(customers::deleteFunction(shared(), "1201"));
    // `ann` is a copy in memory and outlives the deleted row. The save finds nothing to replace
    // and adds it at the end of the list under 1201, while the counter goes from 1204 to 1205.
    customers::saveFunction(shared(), ann);
    EXPECT_EQ(stored(), (QStringList{"1202:bea", "1203:cid", "1201:ann"}));
    EXPECT_EQ(counter(), 1205);
}

// Surnames match from their first letter in any case, and % and _ stand for themselves: "50%"
// finds "50% off" but not "5000", and "5_" finds nothing. A number must match whole, so "12" does
// not find 121, and "12abc" or " 12" is not read as 12.
TEST_F(FunctionRulesTest, ASearchByNumberIsExactAndBySurnameAPrefixOfWhatWasTyped) {
    for (const auto& [number, name] : {std::pair{"12", "smith"},
                                       {"121", "Smithers"},
                                       {"13", "o'brien"},
                                       {"14", "50% off"},
                                       {"15", "5000"}})
        shared().execute("INSERT INTO functions (bookingid, cname) VALUES (?, ?)", {number, name});
    struct Case {
        FunctionSelection selection;
        const char* typed;
        const char* found;
    } cases[] = {
        {FunctionSelection::BookingNumber, "12", "12"},
        {FunctionSelection::BookingNumber, "12abc", ""},
        {FunctionSelection::BookingNumber, " 12", ""},
        {FunctionSelection::Surname, "smi", "12 121"},
        {FunctionSelection::Surname, "SMITHE", "121"},
        {FunctionSelection::Surname, "o'b", "13"},
        {FunctionSelection::Surname, "50%", "14"},
        {FunctionSelection::Surname, "5_", ""},
        {FunctionSelection::Surname, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList found;
        for (const Function& f : customers::functionList(shared(), c.selection, c.typed))
            found << f.bookingid;
        // The numbers are joined in the order of the list, so the order is checked too. An empty
        // list joins to an empty text, which is what the cases without a match expect.
        EXPECT_EQ(found.join(' '), c.found);
    }
}

// The column is 20 less half the length, the half rounded down: 7 letters give 20 - 3 = 17. With
// `even` an odd column moves one to the left, 17 to 16, while 16 and 18 stay. A text of 60 would
// start at -10 and is held at column 1.
TEST(FunctionReceiptHeading, IsCentredOnColumnTwenty) {
    struct Case {
        int length;
        bool even;
        int column;
    } cases[] = {{7, false, 17}, {9, false, 16}, {7, true, 16},
                 {9, true, 16},  {5, true, 18},  {60, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(customers::centredColumn(QString(c.length, 'x'), c.even), c.column)
            << c.length << " " << c.even;
}

// Deposit 100 on 20 guests at 30: the lines with their columns as a bill printer gets them.
TEST_F(FunctionRulesTest, TheReceiptPutsEachValueInItsColumn) {
    customers::FunctionReceipt r;
    r.customer = "ann";
    r.bookingid = "1201";
    r.table = "T1";
    r.bookedby = "Kim";
    r.guests = "20";
    r.costperhead = "30.00";
    // The price comes as a number, 20 x 30, but the deposit, balance and tax as finished texts.
    // The figures have to agree before the call: 600.00 - 100.00 = 500.00, and 10 percent of
    // 600.00 is 60.00.
    r.price = 600;
    r.meal = "Dinner";
    r.weekday = "Sunday";
    r.date = "12/20/2026";
    r.deposit = "100.00";
    r.balance = "500.00";
    r.taxname = "GST";
    r.tax = "60.00";
    r.moment = "12/15/2026 10:20:30 AM";
    // The receipt call names no printer, so the bill printer is looked up before it, and the
    // result is then read from that printer's spool.
    ASSERT_TRUE(devices::findprinter("bill", devices::Match::Exact).found);
    // The empty second heading still takes its line, so the lines below keep their places.
    customers::printFunctionReceipt(r, {"CAFE ROMA", "", "12", "1 Long Street", "51 824 753"});
    const QList<devices::SpoolEntry> spool = devices::readSpool("bill");
    ASSERT_EQ(spool.size(), 1);
    const QStringList lines = spool[0].document.texts();
    ASSERT_EQ(lines.size(), 42);
    const QString rule(40, '-');
    // Item values end in column 24, quantities in 31 and prices in 39, so a change of width in one
    // of them shifts the ones to its right and fails here.
    const QStringList expected = {
        "",
        "               CAFE ROMA",
        "        Function booking receipt",
        "               CAFE ROMA",
        "",
        "               12",
        "             1 Long Street",
        rule,
        "TAX INVOICE NO        1201",
        "ABN:                  51 824 753",
        "Table No              T1",
        rule,
        "Date & time      12/15/2026 10:20:30 AM",
        "Booked by        Kim",
        "No of People     20",
        "Booked for       Dinner",
        "Sunday           12/20/2026",
        rule,
        "Description           Item  Qty   Price$",
        rule,
        "ann                30.00     20  600.00",
        "Deposit              ---    ---  100.00",
        rule,
        "TOTAL                            500.00",
        "GSTincl.                          60.00",
        rule,
        "                Please note: ",
        " Final guest numbers must be confirmed",
        "     and final payment must be made ",
        "     7 days before the booking date",
        "",
        "             THANK YOU",
    };
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    // The 32 lines of text are followed by ten more, which hold one blank each and are not empty.
    for (int i = int(expected.size()); i < 42; ++i) EXPECT_EQ(lines[i], " ");
    // The font is read after the receipt is finished, so this is the state it leaves behind on the
    // shared printers object.
    EXPECT_EQ(devices::printers().font().name, "16 cpi");
    EXPECT_TRUE(devices::printers().font().italic);
    EXPECT_FALSE(devices::printers().font().bold);
}

// Two workstations start new functions at the same moment, both shown 1201: each is saved with
// a number of its own, and the counter stands at the last.
TEST_F(FunctionRulesTest, TwoWorkstationsSavingNewFunctionsAtOnceTakeTwoNumbers) {
    const QString path = sharedFile("kel.db");
    // The order in which the two saves run is left to chance, so the race is run three times, each
    // from an empty table and the counter at 1200.
    for (int round = 0; round < 3; ++round) {
        shared().execute("DELETE FROM functions");
        shared().execute("UPDATE setup SET billno = 1200");
        test::OtherWorkstation other(
            [path] { return customers::saveNewFunction(db::Database::open(path), party("there")); },
            true);
        ASSERT_TRUE(other.started());
        other.open();
        // The other workstation is let go just before this save, so that the two overlap. It works
        // on a database it opened by path, not on this process's connection.
        const QString here = customers::saveNewFunction(shared(), party("here"));
        const QString there = other.finish();
        EXPECT_NE(here, there);
        // Either side may come first, so only the pair is fixed: both numbers are 1201 or 1202,
        // and the check before has made sure they differ.
        EXPECT_EQ(QStringList({here, there}).filter(QRegularExpression("^120[12]$")).size(), 2);
        EXPECT_EQ(counter(), 1202);
        EXPECT_EQ(shared().scalar("SELECT count(DISTINCT bookingid) FROM functions").toInt(), 2);
    }
}

// Run by the stop test in a process of its own: a new function's save, killed as its statement
// number TILLORA_STOP_AT begins.
TEST(FunctionChild, SavesAndDiesAtTheStatement) {
    const QString path = qEnvironmentVariable("TILLORA_FUNCTION_SHARED");
    // In an ordinary run of all tests the variable is not set and the test is skipped. Only the
    // parent test sets it.
    if (path.isEmpty()) GTEST_SKIP() << "run by the stop test";
    // Static, because the trace callback is a plain C function pointer and its lambda cannot
    // capture local variables.
    static int at = qEnvironmentVariableIntValue("TILLORA_STOP_AT");
    static int seen = 0;
    db::Database db = db::Database::open(path);
    // SQLite calls this as a statement begins to run. It is set after the database is opened, so
    // the count starts with the first statement after that.
    sqlite3_trace_v2(
        db.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void*, void*) {
            // SIGKILL cannot be caught: no destructor runs and nothing is rolled back by the
            // process itself, as in a power cut to the program.
            if (++seen == at) ::kill(::getpid(), SIGKILL);
            return 0;
        },
        nullptr);
    Function f;
    f.cname = "ann";
    f.people = 10;
    f.costperhead = 30;
    f.balance = Money::fromDouble(300);
    // Reached only when the process was not killed. A wrong number makes the test fail, which the
    // parent sees in the exit code.
    EXPECT_EQ(customers::saveNewFunction(db, f), "1201");
}

// Stopped anywhere, a save leaves no function with the counter where it was, or the function
// with its number taken: never a number given twice or a function without one.
TEST_F(FunctionRulesTest, ASaveStoppedAnywhereLeavesNoFunctionOrItWithItsNumberTaken) {
    int at = 1;
    for (; at < 30; ++at) {
        SCOPED_TRACE(at);
        shared().execute("DELETE FROM functions");
        shared().execute("UPDATE setup SET billno = 1200");
        // This process lets go of its connections before the child writes. shared() then opens the
        // file anew, and SQLite undoes what the dead child left uncommitted.
        db::closeAll();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TILLORA_FUNCTION_SHARED", sharedFile("kel.db"));
        env.insert("TILLORA_STOP_AT", QString::number(at));
        child.setProcessEnvironment(env);
        // The same test program, narrowed to the one child test. The environment is the parent's
        // with the path and the statement number added.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=FunctionChild.SavesAndDiesAtTheStatement"});
        ASSERT_TRUE(child.waitForFinished(-1));
        // Qt reports a process ended by a signal as CrashExit, which tells a killed child from one
        // that ran through with a failed check.
        const bool killed = child.exitStatus() == QProcess::CrashExit;
        // With no rows group_concat gives NULL, read here as an empty text. A second function
        // would show as a list with a comma and match neither allowed state.
        const QString saved =
            shared().scalar("SELECT group_concat(bookingid) FROM functions").toString();
        const qlonglong now = counter();
        EXPECT_TRUE((saved.isEmpty() && now == 1200) || (saved == "1201" && now == 1201))
            << saved.toStdString() << " " << now;
        if (!killed) {
            EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().data();
            EXPECT_EQ(saved, "1201");
            break;
        }
    }
    // The loop ends at the first run that is not killed, so a value above 3 shows that the save
    // was stopped at each of its first three statements at least.
    EXPECT_GT(at, 3);
}

// The statement at which the deposit's process below is stopped.
int gDepositStopAt = 0;

// A deposit in cash on function 1201 of 300.00, taken at a workstation.
payment::PaymentRecord deposit(const QString& payid, const QString& station, double cash) {
    payment::PaymentRecord p;
    // The payment's identity: the test below pays twice under one payid and expects the second to
    // be recognised. Two separate deposits need two different ones.
    p.payid = payid;
    p.tableid = "F";
    p.staff = "Kim";
    p.stationid = station;
    // What is owing, not what is paid now. With 100.00 in cash, 200.00 is left on the function.
    p.total = Money::fromDouble(300);
    p.totalshown = "300.00";
    p.tenders.cash = Money::fromDouble(cash);
    p.cashreceived = Money::fromDouble(cash);
    p.functionno = "1201";
    p.facts.currsymbol = "$";
    return p;
}

// A deposit of 100.00 in cash on function 1201 (300.00 owing) recorded by a process killed as
// its statement on the shared database number `at` begins, then the workstation started again:
// the deposit stands on the function, in every workstation's takings and in this workstation's
// takings and drawer together, or in none, and paying it again records it once.
TEST_F(FunctionRulesTest, ADepositStoppedAnywhereIsOnTheFunctionAndInTheTakingsOrInNeither) {
    payment::PaymentRecord p = deposit({}, "TILL1", 100);
    const QString sharedPath = sharedFile("kel.db");
    const QString localPath = productFile("kel.db");
    // The whole outcome in one text: paid/balance and the takings from the shared database, then
    // this workstation's takings and drawer. Missing takings are turned into 'none', since a NULL
    // would make the whole joined text NULL.
    const auto state = [&] {
        return shared()
                   .scalar(
                       "SELECT (SELECT printf('%g/%g', paid, balance) FROM functions) || ' ' || "
                       "ifnull((SELECT printf('%g', depcashpaid) FROM ALLdailytrans), 'none')")
                   .toString() +
               " here " +
               local()
                   .scalar(
                       "SELECT ifnull((SELECT printf('%g', depcashpaid) FROM dailytrans), "
                       "'none') || ' drawer ' || (SELECT printf('%g', cashindrawer) FROM "
                       "security)")
                   .toString();
    };
    int at = 1;
    for (; at < 60; ++at) {
        SCOPED_TRACE(at);
        shared().execute("DELETE FROM functions");
        shared().execute("DELETE FROM ALLdailytrans");
        shared().execute(
            "INSERT INTO functions (bookingid, cname, people, costperhead, paid, balance) VALUES "
            "('1201', 'ann', 10, 30, 0, 300)");
        local().execute("DELETE FROM dailytrans");
        local().execute("UPDATE security SET cashindrawer = 0");
        // A new payid for each round, because those of earlier rounds are already recorded and
        // would be answered with AlreadyRecorded.
        p.payid = QString("deposit-%1").arg(at);
        // Set before the other process is started, which reads it in its trace callback.
        gDepositStopAt = at;
        test::OtherWorkstation till([&] {
            db::Database db = db::Database::open(sharedPath);
            static int seen = 0;
            // Only the connection to the shared database is traced. Statements on the local one,
            // opened below, are not counted, but the process can still die between them.
            sqlite3_trace_v2(
                db.handle(), SQLITE_TRACE_STMT,
                [](unsigned, void*, void*, void*) {
                    if (++seen == gDepositStopAt) ::kill(::getpid(), SIGKILL);
                    return 0;
                },
                nullptr);
            payment::recordpayment(db, db::Database::open(localPath), p);
            return QString("ran to its end");
        });
        ASSERT_TRUE(till.started());
        const QString ended = till.finish();
        // What the workstation does when it starts again: it brings the local takings and drawer
        // up to a payment already committed on the shared database. It has to run before the state
        // is compared.
        db::rollForward(shared(), local(), "TILL1");
        // The shared database decides: if it holds this payid the deposit counts as taken, and all
        // the places must show it, otherwise none of them.
        const bool recorded = db::UnitOfWork::committed(shared(), p.payid);
        EXPECT_EQ(state(),
                  recorded ? "100/200 100 here 100 drawer 100" : "0/300 none here none drawer 0");
        // Paid again under the same payid: a deposit that stands is reported and not added twice,
        // one that was lost is recorded now. Both ways end in the same state, checked next.
        EXPECT_EQ(payment::recordpayment(shared(), local(), p),
                  recorded ? payment::Recorded::AlreadyRecorded : payment::Recorded::Done);
        EXPECT_EQ(state(), "100/200 100 here 100 drawer 100");
        if (ended == "ran to its end") break;
    }
    EXPECT_GT(at, 5);
}

// Deposits of 100.00 and 50.00 on function 1201 taken at two workstations at the same moment:
// both stand on the function, whichever commits first.
TEST_F(FunctionRulesTest, DepositsTakenAtTwoWorkstationsAtOnceBothCount) {
    shared().execute(
        "INSERT INTO functions (bookingid, cname, people, costperhead, paid, balance) VALUES "
        "('1201', 'ann', 10, 30, 0, 300)");
    db::closeAll();  // the second workstation's local database: a copy of the first's
    // QFile::copy does not overwrite and returns false if the target exists, so the test stops
    // here rather than run on a stale copy.
    ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
    const QString sharedPath = sharedFile("kel.db");
    const QString otherLocal = productFile("till2.db");
    test::OtherWorkstation till2(
        [&] {
            // The other process can hand back only a text, so the result is passed as its number
            // and compared in the same form below.
            return QString::number(int(payment::recordpayment(db::Database::open(sharedPath),
                                                              db::Database::open(otherLocal),
                                                              deposit("till2", "TILL2", 50))));
        },
        true);
    ASSERT_TRUE(till2.started());
    till2.open();
    const payment::Recorded here =
        payment::recordpayment(shared(), local(), deposit("till1", "TILL1", 100));
    EXPECT_EQ(till2.finish(), QString::number(int(payment::Recorded::Done)));
    EXPECT_EQ(here, payment::Recorded::Done);
    // Paid is 100 + 50 and the balance 300 - 150. Had one workstation written back a value read
    // before the other's commit, this would be 100/200 or 50/250.
    EXPECT_EQ(shared()
                  .scalar("SELECT printf('%g/%g', paid, balance) FROM functions")
                  .toString()
                  .toStdString(),
              "150/150");
}

}  // namespace
}  // namespace tillora
