// Orders without a table and the day's functions, below the screens: the loyalty lookups,
// the delivery rows and the members added, the meal windows, the placement of a function, and
// two workstations (two processes) doing either at the same moment.
#include "tables/rules/orders.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QSet>
#include <cerrno>
#include <functional>

#include "common/db/recordset.h"
#include "support/fixture.h"
#include "support/workstation.h"
#include "tables/rules/functions.h"
#include "tables/rules/tablelock.h"

namespace tillora {
namespace {

using test::kShare;
using test::kSharedDb;

// Adds ways to seed members and to read query results as text to the workstation fixture.
// FunctionsTest below builds on it.
class OrdersTest : public test::WorkstationTest {
  protected:
    // Balance and limit are fixed because the lookups do not depend on them. A null phone is
    // stored as NULL, which must match no key.
    void member(qlonglong id, const QString& name, const QVariant& phone, const QVariant& phone2) {
        shared().execute(
            "INSERT INTO loyalty (id, cname, phone, phone2, balance, \"limit\") "
            "VALUES (?, ?, ?, ?, 0, 100)",
            {id, name, phone, phone2});
    }
    // Gives one string per row with the fields joined by '|'. NULL and empty text look alike in
    // it, so queries that must tell them apart wrap the column in quote(). Row order is only
    // certain with an ORDER BY.
    QStringList rows(const QString& sql) {
        QStringList out;
        for (db::Recordset rs = db::Recordset::select(shared(), sql); !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (const QString& field : rs.fieldNames()) fields << rs.text(field);
            out << fields.join('|');
        }
        return out;
    }
};

TEST_F(OrdersTest, MembersAreFoundByNumberOrPhoneAsTypedAndNothingElse) {
    // The phones are chosen to trip a careless lookup: one is a lone "%", one holds a quote and a
    // comment mark, and one equals its member's own number.
    member(7, "Smith", "0412 345", "555");
    member(12, "Jones", "12", "%");
    member(30, "O'Brien", "30'--", QVariant());
    struct Case {
        const char* key;
        qlonglong found;  // 0: nobody
    } cases[] = {{"7", 7},        {" 555 ", 7},    {"0412 345", 7}, {"12", 12},
                 {"12 Smith", 0}, {"%", 12},       {"5%", 0},       {"_", 0},
                 {"30'--", 30},   {"' OR 1=1", 0}, {"", 0},         {"99999999999999999999", 0},
                 {"007", 7},      {"7.0", 0}};
    for (const Case& c : cases) {
        // The key is trimmed and compared whole, as a number or a phone. "007" is member 7, but
        // "7.0" and "12 Smith" are nobody. "%" finds Jones, whose phone it is, while "5%" does not
        // find the 555 of Smith, so there are no wildcards. Twenty digits do not fit 64 bits and
        // find nobody either.
        const std::optional<tables::Member> m = tables::findMember(shared(), c.key);
        EXPECT_EQ(m ? m->id : 0, c.found) << c.key;
    }
    // Names match in any letter case, but only whole.
    EXPECT_EQ(tables::findMemberNamed(shared(), "SMITH")->id, 7);
    EXPECT_FALSE(tables::findMemberNamed(shared(), "Smi%"));
    // The names come sorted, not in the order they were added.
    EXPECT_EQ(tables::memberNames(shared()), QStringList({"Jones", "O'Brien", "Smith"}));
}

TEST_F(OrdersTest, TextsReadAsNumbersAndNameLinesGiveTheirNames) {
    // Blanks, tabs and line breaks are skipped even between digits, and reading stops at the first
    // character that does not belong to the number. So "12 Smith" gives 12 here, although the
    // member lookup finds nobody for it. Text without a leading number gives 0.
    for (const auto& [text, number] :
         std::initializer_list<std::pair<QString, double>>{{"0412 345 678", 412345678},
                                                           {"12 Smith", 12},
                                                           {"Smith", 0},
                                                           {"0", 0},
                                                           {" 1\t2\n3", 123},
                                                           {"2.5x", 2.5},
                                                           {"", 0}})
        EXPECT_EQ(tables::readNumber(text), number) << text.toStdString();
    // The name starts after the four leading marks and ends at the next mark or at the end of the
    // text, so "####A#B####" gives "A".
    for (const auto& [line, name] :
         std::initializer_list<std::pair<QString, QString>>{{"####SMITH####", "SMITH"},
                                                            {"####SMITH", "SMITH"},
                                                            {"########", ""},
                                                            {"####A#B####", "A"},
                                                            {"####", ""}})
        EXPECT_EQ(tables::nameOfLine(line), name) << line.toStdString();
}

TEST_F(OrdersTest, OpenOrdersAreTheNameLinesOfTheirKindInAnyCase) {
    // Only lines with the name marks stand for an order: Chips adds no second entry to Take Out-5,
    // and Take Out-7, which has no name line, is not listed at all. T1 has a name line but is of
    // neither kind.
    for (const auto& [id, item] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Take Out-5", "####SMITH####"},
                                                                    {"Take Out-5", "Chips"},
                                                                    {"take out-6", "####jones####"},
                                                                    {"Take Out-7", "Burger"},
                                                                    {"Delivery8", "####BROWN####"},
                                                                    {"T1", "####GREEN####"}})
        shared().execute("INSERT INTO tablecontent (TableId, itemname) VALUES (?, ?)", {id, item});
    const auto names = [this](const char* kind) {
        QStringList out;
        for (const tables::OpenOrder& o : tables::openOrders(shared(), kind))
            out << o.name + "@" + o.tableId;
        return out;
    };
    // The kind is matched in any letter case, while names and ids come back as they were stored.
    EXPECT_EQ(names(tables::kTakeOutKind), QStringList({"SMITH@Take Out-5", "jones@take out-6"}));
    EXPECT_EQ(names(tables::kDeliveryKind), QStringList({"BROWN@Delivery8"}));
}

TEST_F(OrdersTest, AMemberAddedGetsTheNumberTheDatabaseGivesAndANameOnlyOnce) {
    member(40, "Last", "1", QVariant());
    member(3, "Early", "2", QVariant());  // the last row stored is not the highest number
    const tables::NewMember m{"Ann", "1 Main St", "Northside", "555", "na", QDate(2026, 12, 15)};
    const std::optional<qlonglong> id = tables::addMember(shared(), m);
    ASSERT_TRUE(id);
    // One more than the highest number, 40, and not one more than the 3 stored last.
    EXPECT_EQ(*id, 41);
    // The row also gets a last table and a limit that m does not give.
    EXPECT_EQ(rows("SELECT id, cname, Address, suburb, postcode, phone, lasttable, comment, "
                   "lastvisit, \"limit\" FROM loyalty WHERE cname = 'Ann'"),
              QStringList({"41|Ann|1 Main St|Northside|na|555|Home Delivery|na|2026-12-15 "
                           "00:00:00|100"}));
    // Differs from the stored name in letter case alone, which is enough to be refused; the count
    // below shows that nothing was written.
    tables::NewMember again = m;
    again.cname = "ANN";
    EXPECT_FALSE(tables::addMember(shared(), again));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM loyalty").toInt(), 3);
}

TEST_F(OrdersTest, ADeliveryRowHoldsTheNumberOfItsBillAndItsNameOnce) {
    // The setup row holds the last number drawn, so the first delivery gets 102.
    shared().execute("UPDATE setup SET billno = 101");
    tables::DeliveryOrder order{"Ann", "1 Main St", "Northside", "555",
                                false, "",          "na",        QTime(18, 5, 0)};
    EXPECT_EQ(tables::placeDelivery(shared(), order), 102);
    order.cname = "Bob";
    order.paidByCard = true;
    order.callerId = "0412 345";
    order.comment = "back door";
    EXPECT_EQ(tables::placeDelivery(shared(), order), 103);
    // The caller id "0412 345" is stored as the number 412345, and an empty one as 0. The order
    // time carries the fixed day 1899-12-30, and no driver is set yet.
    EXPECT_EQ(rows("SELECT cname, Address, suburb, phone, payment, custid, quote(comment), otime, "
                   "billno, quote(driver) FROM deliveries ORDER BY rowid"),
              QStringList({"Ann|1 Main St|Northside|555|Had to collect cash|0|'na'|1899-12-30 "
                           "18:05:00|102|NULL",
                           "Bob|1 Main St|Northside|555|Paid by card|412345|NULL|1899-12-30 "
                           "18:05:00|103|NULL"}));
    // The name is taken until its row goes, in any letter case, and takes no number meanwhile.
    order.cname = "ann";
    EXPECT_FALSE(tables::placeDelivery(shared(), order));
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 103);
    shared().execute("DELETE FROM deliveries WHERE billno = 102");
    // Deleting the row frees the name but not its number: the next one is 104, and 102 is not
    // given out again.
    EXPECT_EQ(tables::placeDelivery(shared(), order), 104);
}

// A workstation of its own: a child process with its own connection to the shared file. It
// waits until `go` reaches its end, runs `work` and ends with its result.
pid_t startWorkstation(int go[2], const std::function<int(db::Database&)>& work) {
    // The parent returns at once, also with -1 when the fork fails, which the caller checks. The
    // child must close its own copy of the writing end, since a pipe reaches its end only when no
    // process holds that end open.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(go[1]);
    char c;
    // Nothing is ever written to the pipe: read blocks until the end and then returns 0. A signal
    // can interrupt it with EINTR, which must not count as the start.
    while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
    }
    // The child ends through _exit with this code, so it never returns into the test runner it was
    // copied from. An exception becomes code 100, which the parent sees as a failure.
    int code = 0;
    try {
        // Opened in the child and after the start, so each process has a connection that no other
        // one shares.
        db::Database shared = db::Database::open(kSharedDb);
        code = work(shared);
    } catch (...) {
        code = 100;
    }
    ::_exit(code);
}

// Runs `work` on two workstations at once; true when both ended well.
bool onTwoWorkstations(const std::function<int(db::Database&, int)>& work) {
    // SQLite connections must not be carried across a fork, so this has to happen before the first
    // child starts.
    db::closeAll();  // no connection of this process may live on in the children
    int go[2];
    if (::pipe(go) != 0) return false;
    // Each child inherits both ends of the pipe. The first cannot start early, because this
    // process and then the second child still hold the writing end.
    const pid_t a = startWorkstation(go, [&](db::Database& db) { return work(db, 1); });
    const pid_t b = startWorkstation(go, [&](db::Database& db) { return work(db, 2); });
    ::close(go[0]);
    ::close(go[1]);  // both start now
    // A failed fork gives -1. The loop still waits for the child that did start, so none is left
    // behind.
    bool ok = a > 0 && b > 0;
    for (const pid_t pid : {a, b}) {
        int status = -1;
        // waitpid with -1 would wait for any child, hence the guard. Without a wait, status keeps
        // its -1 and ok is already false.
        if (pid > 0) ::waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

TEST_F(OrdersTest, TwoWorkstationsTakingDeliveriesAtOnceNeverShareANameOrANumber) {
    constexpr int kEach = 60;
    shared().execute("UPDATE setup SET billno = 100");
    // Both take the same names, and each some of its own.
    ASSERT_TRUE(onTwoWorkstations([](db::Database& db, int station) {
        // Odd i gives names both stations try, even i gives names of one station alone. With 60
        // rounds that is 30 shared names and 30 own ones for each station.
        for (int i = 0; i < kEach; ++i) {
            const QString name =
                i % 2 ? QString("Shared %1").arg(i) : QString("Till%1 %2").arg(station).arg(i);
            // The result is ignored on purpose: for each shared name, one of the two stations is
            // refused.
            tables::placeDelivery(
                db, {name, "1 Main St", "Northside", "555", false, "", "na", QTime(18, 0)});
        }
        return 0;
    }));
    const QStringList names = rows("SELECT cname FROM deliveries");
    // 60 + 30 = 90 rows: 30 shared names stored once and 2 * 30 own ones.
    EXPECT_EQ(names.size(), kEach + kEach / 2);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    const QStringList numbers = rows("SELECT billno FROM deliveries ORDER BY billno");
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size());
    // Every number drawn is a delivery's: nothing drawn for a name already taken.
    EXPECT_EQ(numbers.first(), "101");
    // The counter ends at 190. With 90 different numbers from 101 on, that leaves no gap.
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 100 + names.size());
}

// --- The day's functions.

TEST_F(OrdersTest, FunctionsAreDueInTheirMealsWindows) {
    // With lunch at 11, the lunch window runs from 11:01:00 to 16:59:59 and dinner from 17:01:00
    // to the end of the day; the minutes 11:00 and 17:00 belong to neither. Morning runs from
    // 06:00:00 to 10:59:59. With a lunch hour of 5, midnight and 04:59 count as morning too,
    // though with 11 they do not.
    struct Case {
        const char* booking;
        int lunch;
        QTime now;
        tables::MealWindow due;
    } cases[] = {
        {"Lunch", 11, QTime(11, 0, 30), tables::MealWindow::None},
        {"Lunch", 11, QTime(11, 1, 0), tables::MealWindow::Lunch},
        {"Lunch", 11, QTime(16, 59, 59), tables::MealWindow::Lunch},
        {"Lunch", 11, QTime(17, 0, 0), tables::MealWindow::None},
        {"lunch", 11, QTime(12, 0, 0), tables::MealWindow::None},  // dinner, not due at noon
        {"Dinner", 11, QTime(17, 0, 59), tables::MealWindow::None},
        {"Dinner", 11, QTime(17, 1, 0), tables::MealWindow::Dinner},
        {"Dinner", 11, QTime(23, 59, 59), tables::MealWindow::Dinner},
        {"Dinner", 11, QTime(6, 0, 0), tables::MealWindow::Morning},
        {"Dinner", 11, QTime(10, 59, 59), tables::MealWindow::Morning},
        {"Dinner", 11, QTime(5, 59, 0), tables::MealWindow::None},
        {"Dinner", 11, QTime(0, 0, 0), tables::MealWindow::None},
        {"Dinner", 11, QTime(11, 0, 0), tables::MealWindow::None},
        {"Dinner", 11, QTime(17, 0, 0), tables::MealWindow::None},
        {"Dinner", 5, QTime(0, 0, 0), tables::MealWindow::Morning},
        {"Dinner", 5, QTime(4, 59, 0), tables::MealWindow::Morning},
    };
    for (const Case& c : cases) {
        // Starts as false for every case, so no case depends on the one before.
        bool morning = false;
        EXPECT_EQ(tables::dueWindow(c.booking, c.lunch, c.now, morning), c.due)
            << c.booking << " " << c.lunch << " " << c.now.toString().toStdString();
    }
    // Only whole hours of a day count: "11.0" passes, while "11.5" and "24" give no hour.
    for (const auto& [text, hour] :
         std::initializer_list<std::pair<QString, std::optional<int>>>{{"11", 11},
                                                                       {"11.0", 11},
                                                                       {" 5 ", 5},
                                                                       {"", std::nullopt},
                                                                       {"x", std::nullopt},
                                                                       {"11.5", std::nullopt},
                                                                       {"24", std::nullopt}})
        EXPECT_EQ(tables::lunchHour(text), hour) << text.toStdString();
}

// Adds bookings, their placement and a view of the lock files to the helpers above.
class FunctionsTest : public OrdersTest {
  protected:
    qlonglong function(const QString& table, const QString& name, double people = 12,
                       const QString& date = "2026-12-15 00:00:00",
                       const QVariant& customer = "0") {
        // The cost per head has three decimals so that the placement test can see where it is
        // rounded. The booking is for dinner on the day of the test clock unless the caller gives
        // another date.
        shared().execute(
            "INSERT INTO functions (bookingid, \"Date\", bookingtime, customerid, cname, people, "
            "costperhead, paid, \"table\", lastalteredby, taxname, taxperc, taxvalue, comment) "
            "VALUES ('501', ?, 'Dinner', ?, ?, ?, 25.456, 100, ?, 'Sam', 'GST', 10, 27.77, "
            "'Vegetarian')",
            {date, customer, name, people, table});
        // The row just inserted has the highest rowid, so this is the booking's own.
        return shared().scalar("SELECT max(rowid) FROM functions").toLongLong();
    }
    // Places as TILL1; busy names the table that this workstation has on its own screen.
    tables::Placement place(qlonglong rowid, const QString& table, const QString& busy = "") {
        return tables::placeFunction(shared(), {kShare, "TILL1", busy}, rowid, table);
    }
    // A held table shows as a .txt file in the shared folder, so an empty list means that no table
    // is locked.
    QStringList locks() const { return QDir(sharedFile("")).entryList({"*.txt"}, QDir::Files); }
};

TEST_F(FunctionsTest, APlacedFunctionIsAnOpenBillWithItsThreeLinesAndLeavesTheList) {
    const qlonglong row = function("T5", "Smith Party", 12, "2026-12-15 00:00:00", "17");
    function("T6", "Tomorrow", 8, "2026-12-16 00:00:00");
    // The function of the 16th must not be listed for the 15th.
    ASSERT_EQ(tables::functionsOf(shared(), QDate(2026, 12, 15)).size(), 1);
    EXPECT_EQ(place(row, "T5"), tables::Placement::Placed);
    // The booking's id becomes the bill number, its last editor the waiter and its comment the
    // customer's preference. The bill starts unprinted and unpaid.
    EXPECT_EQ(rows("SELECT TableId, Guests, ServerName, billno, Billprinted, Billpaid, rowdiv, "
                   "customernr, customerpref, \"Date\", \"Time\" FROM tables"),
              QStringList({"T5|12|Sam|501|0|0|6|17|Vegetarian|2026-12-15 00:00:00|1899-12-30 "
                           "09:30:00"}));
    // The price is rounded before it is multiplied: 25.456 becomes 25.46, and 12 * 25.46 = 305.52,
    // where the unrounded price would give 305.47. The deposit of 100 is entered as a negative
    // total, and the last line only separates.
    EXPECT_EQ(rows("SELECT itemname, origin, quote(itemsaleprice), quote(itemqty), linetotal, "
                   "quote(itemtaxname), quote(recordid), quote(itemordered) FROM tablecontent "
                   "ORDER BY rowid"),
              QStringList({"Smith Party|c|25.46|12.0|305.52|'GST'|NULL|NULL",
                           "Deposit paid|y|NULL|NULL|-100|NULL|NULL|NULL",
                           "******************|x|NULL|NULL||NULL|NULL|NULL"}));
    EXPECT_EQ(rows("SELECT cname FROM functions"), QStringList({"Tomorrow"}));
    EXPECT_TRUE(locks().isEmpty());  // held while placing, released after
    // Placed once: the second placement finds it gone and writes nothing.
    EXPECT_EQ(place(row, "T5"), tables::Placement::Gone);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent").toInt(), 3);
}

TEST_F(FunctionsTest, ATableIsTakenByAnUnpaidBillItsLinesAnotherWorkstationOrThisScreen) {
    // The cases take T5 in four ways: an unpaid bill, lines without a header, a lock of TILL2 and
    // this screen itself. Letter case and blanks around the id make no difference. A paid bill and
    // a busy T6 leave T5 free.
    struct Case {
        const char* setup;  // SQL giving T5 its state
        bool otherHolds;
        const char* busyHere;
        tables::Placement result;
    } cases[] = {
        {"INSERT INTO tables (TableId, Billpaid) VALUES ('t5', 0)", false, "",
         tables::Placement::TableTaken},
        {"INSERT INTO tablecontent (TableId, itemname) VALUES ('T5', 'Soup')", false, "",
         tables::Placement::TableTaken},
        {"", true, "", tables::Placement::TableTaken},
        {"", false, " t5", tables::Placement::TableTaken},
        {"INSERT INTO tables (TableId, Billpaid) VALUES ('T5', 1)", false, "",
         tables::Placement::Placed},
        {"", false, "T6", tables::Placement::Placed},
    };
    for (const Case& c : cases) {
        // Each case starts with a free T5, including the lock file an earlier case may have left.
        // Bookings refused earlier stay in the list, so the check below asks for one rowid.
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        QFile::remove(sharedFile("t5.txt"));
        if (*c.setup) shared().execute(c.setup);
        // Taken is the good result here: TILL2 now holds the table.
        if (c.otherHolds)
            ASSERT_EQ(tables::openingCheck(kShare, "T5", "TILL2").result,
                      tables::LockResult::Taken);
        const qlonglong row = function("T5", "Party");
        EXPECT_EQ(place(row, "T5", c.busyHere), c.result) << c.setup << c.busyHere;
        const bool placed = c.result == tables::Placement::Placed;
        // A refused booking must stay in the list, so that it can be placed later.
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM functions WHERE rowid = ?", {row}).toInt(),
                  placed ? 0 : 1);
        // A paid bill gives way: the function's bill is the only one on the table.
        if (placed) EXPECT_EQ(rows("SELECT Billpaid, Guests FROM tables"), QStringList({"0|12"}));
        // A refusal leaves the other workstation's lock in place, and no outcome leaves one of
        // TILL1.
        EXPECT_EQ(locks(), c.otherHolds ? QStringList({"t5.txt"}) : QStringList());
    }
}

TEST_F(FunctionsTest, TwoWorkstationsPlacingTheSameFunctionsAtOncePlaceEachOnce) {
    constexpr int kFunctions = 40;
    for (int i = 0; i < kFunctions; ++i)
        function(QString("T%1").arg(i), QString("Party %1").arg(i));
    ASSERT_TRUE(onTwoWorkstations([](db::Database& db, int station) {
        // Each station needs a name of its own, as locks are held under it.
        const tables::Placer placer{kShare, QString("TILL%1").arg(station), ""};
        // A station can be refused a table the other one is holding at that moment, so further
        // rounds go over whatever is still listed.
        for (int round = 0; round < 3; ++round)
            for (const tables::DayFunction& f : tables::functionsOf(db, QDate(2026, 12, 15)))
                tables::placeFunction(db, placer, f.rowid, f.table);
        return 0;
    }));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM functions").toInt(), 0);
    // Forty different tables and forty bills in total: together they show that no table got a
    // second bill.
    EXPECT_EQ(shared().scalar("SELECT count(DISTINCT TableId) FROM tables").toInt(), kFunctions);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables").toInt(), kFunctions);
    // Each bill has three lines, so 120 in all; a function placed twice would leave more.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent").toInt(), 3 * kFunctions);
    EXPECT_TRUE(locks().isEmpty());
}

TEST_F(FunctionsTest, OnlyTablesOfTheTableNamesCanBeGiven) {
    // The name "0" is put into the list so that the test can show it is refused although it is
    // there.
    for (const auto& [id, name] : {std::pair{0, "A1"}, {1, "Patio"}, {2, "0"}})
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)", {id, name});
    // Blanks and letter case are ignored in what was typed, and the spelling of the list is
    // returned, so " a1 " gives "A1".
    EXPECT_EQ(tables::listedTable(shared(), " a1 "), "A1");
    EXPECT_EQ(tables::listedTable(shared(), "PATIO"), "Patio");
    EXPECT_FALSE(tables::listedTable(shared(), "0"));
    EXPECT_FALSE(tables::listedTable(shared(), "B7"));
    EXPECT_FALSE(tables::listedTable(shared(), ""));
}

}  // namespace
}  // namespace tillora
