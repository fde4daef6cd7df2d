// The split bills as a model: no screen is loaded in these tests.
#include "bill/splitbill.h"

#include "bill/openbill.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/format/number.h"
#include "support/fixture.h"
#include "support/money.h"
#include "support/workstation.h"

namespace tillora::bill {
namespace {

using test::m;

// Table T1, bill 12. Lines are added with their unit price, quantity and the rates of their
// first two taxes.
class SplitBillTest : public test::WorkstationTest {
  protected:
    // The clock is pinned so that the date and time stored with a split bill can be compared as
    // exact texts. The table row gives T1 the bill number 12, from which the split numbers such as
    // 12:1 are formed.
    void SetUp() override {
        test::WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 3, 5), QTime(19, 30, 15)));
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno) "
            "VALUES ('T1', 4, 'Sam', '12')");
        db = shared();
    }
    // Only the rates are stored, not the tax amounts, so the taxes on a split line have to be
    // worked out when a unit moves. A null `rate2` also leaves the second tax without a name.
    // splitpaid is not written: a new line has no units split off.
    void addLine(double recordid, const QString& name, double qty, double price,
                 const QVariant& rate1 = 10, const QVariant& rate2 = QVariant(),
                 const QString& table = "T1") {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
            "itemsaleprice, linetotal, itemtaxname, itemtaxperc, itemtaxname2, itemtaxperc2) "
            "VALUES (?, ?, ?, 'c', ?, ?, ?, 'GST', ?, ?, ?)",
            {table, recordid, name, qty, price, qty * price, rate1,
             rate2.isNull() ? QVariant() : QVariant("PST"), rate2});
    }
    // Reads the stored bill anew at each call, so the result includes what earlier moves wrote to
    // it.
    OpenBill main() { return OpenBill::read(shared(), "T1"); }
    // The place of the line numbered `recordid` on the bill.
    int at(const OpenBill& b, double recordid) {
        // Line numbers can be compared exactly, as they are read back just as they were stored and
        // never calculated.
        for (int i = 0; i < b.lines().size(); ++i)
            if (b.line(i)->recordid == recordid) return i;
        return -1;
    }
    double splitpaid(double recordid) {
        // A NULL count reads as 0 here, so this cannot tell a line never split from one whose
        // units all came back.
        return shared()
            .scalar("SELECT splitpaid FROM tablecontent WHERE recordid = ?", {recordid})
            .toDouble();
    }
    // The stored lines of a split bill: "text qty price total tax1 tax2 loc" each.
    QStringList stored(const QString& number, const QString& name) {
        QStringList out;
        // Ordering by rowid gives the lines in the order they were written, which is part of what
        // the tests compare.
        for (db::Recordset rs = db::Recordset::select(
                 shared(), "SELECT * FROM sbcontent WHERE billno = ? AND sbname = ? ORDER BY rowid",
                 {number, name});
             !rs.eof(); rs.moveNext())
            out << QStringList{rs.text("itemname"),     rs.text("itemqty"),
                               rs.text("itemprice"),    rs.text("sbtotal"),
                               rs.text("itemtaxvalue"), rs.text("itemtaxvalue2"),
                               rs.text("itemloc")}
                       .join(' ');
        return out;
    }
    int count(const char* table) {
        // The table name is joined into the text because SQL placeholders can stand only for
        // values.
        return shared().scalar(QString("SELECT count(*) FROM ") + table).toInt();
    }
    // Moves one unit of the line numbered `recordid` from a freshly read main bill. The default
    // total of 1000 is far above any bill here, so the limit on the part's total matters only to a
    // test that passes its own.
    MoveResult move(SplitBill& split, double recordid, Money mainTotal = m(1000)) {
        const OpenBill b = main();
        return split.moveUnit(*db, b, at(b, recordid), settings, mainTotal);
    }
    // Every test gets a new fixture and so begins with the default settings; within a test,
    // changes last until they are overwritten.
    SplitSettings settings;
    // Empty until SetUp fills it, so *db may not be used earlier.
    std::optional<db::Database> db;
};

TEST_F(SplitBillTest, ANewSplitBillIsNumberedAfterTheHighestOfItsOwnBill) {
    struct Case {
        const char* what;
        QStringList stored;
        QString next;
    };
    // The next number is one above the highest still stored: 12:1 and 12:3 give 12:4, leaving the
    // gap open. A number deleted from the top is given out again. Only numbers of the form 12:n
    // count, so 120:3, 1:7 and a bare 12 leave the first split bill at 12:1.
    const Case cases[] = {
        {"none", {}, "12:1"},
        {"a gap left by a deletion", {"12:1", "12:3"}, "12:4"},
        {"bills whose numbers begin alike", {"120:1", "120:2", "120:3", "1:7", "12"}, "12:1"},
        {"after the highest was deleted", {"12:1"}, "12:2"},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM sbtables");
        for (const QString& number : c.stored)
            shared().execute("INSERT INTO sbtables (sbbillno, sbname) VALUES (?, 'x')", {number});
        // The blanks around the bill number must not end up in the result or prevent a match.
        EXPECT_EQ(SplitBill::nextNumber(shared(), " 12 "), c.next) << c.what;
    }
}

TEST_F(SplitBillTest, EachMoveCountsOneUnitAndALineNeverSplitsBeyondItsQuantity) {
    addLine(1, "Soup", 3, 4.5);
    SplitBill a("T1", "12:1", "Ann");
    // The three units gather on one split line: 3 x 4.50 = 13.50, with 10 percent on top making
    // 1.35.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(move(a, 1), MoveResult::Moved);
    ASSERT_EQ(a.lines().size(), 1);
    EXPECT_EQ(a.lines()[0].qty, 3);
    EXPECT_EQ(a.lines()[0].total, m(13.5));
    EXPECT_EQ(a.lines()[0].taxes[0], m(1.35));
    EXPECT_EQ(splitpaid(1), 3);
    EXPECT_EQ(stored("12:1", "Ann"), QStringList{"Soup 3 4.5 13.5 1.35 0 1"});
    EXPECT_EQ(move(a, 1), MoveResult::AllSplit);
    EXPECT_EQ(splitpaid(1), 3);

    // Two on one split bill and one on another use the line up as well.
    shared().execute("DELETE FROM sbcontent");
    // The count on the main line has to be reset along with the split lines, or the line would
    // still pass for used up.
    shared().execute("UPDATE tablecontent SET splitpaid = NULL");
    SplitBill b("T1", "12:2", "Bob");
    SplitBill c("T1", "12:3", "Cy");
    EXPECT_EQ(move(b, 1), MoveResult::Moved);
    EXPECT_EQ(move(b, 1), MoveResult::Moved);
    EXPECT_EQ(move(c, 1), MoveResult::Moved);
    // This split bill holds only one unit, but splitpaid belongs to the main line and counts the
    // units of all split bills: 2 + 1 = 3.
    EXPECT_EQ(move(c, 1), MoveResult::AllSplit);
    EXPECT_EQ(splitpaid(1), 3);
    EXPECT_EQ(stored("12:2", "Bob"), QStringList{"Soup 2 4.5 9 0.9 0 1"});
    EXPECT_EQ(stored("12:3", "Cy"), QStringList{"Soup 1 4.5 4.5 0.45 0 1"});
}

TEST_F(SplitBillTest, TheSameItemOnTwoLinesOfTheMainBillGivesTwoLines) {
    addLine(1, "Soup", 1, 4);
    addLine(2, "-------------------------------", 0, 0);
    addLine(3, "Soup", 2, 4);
    SplitBill a("T1", "12:1", "Ann");
    EXPECT_EQ(move(a, 1), MoveResult::Moved);
    EXPECT_EQ(move(a, 3), MoveResult::Moved);
    EXPECT_EQ(move(a, 3), MoveResult::Moved);
    EXPECT_EQ(stored("12:1", "Ann"), (QStringList{"Soup 1 4 4 0.4 0 1", "Soup 2 4 8 0.8 0 3"}));
    // A name with "#" in it is the item's own.
    addLine(4, "Combo #2", 1, 9);
    // The "#" is the seventh character, but no digit stands before it, so the count is 0 and not
    // the quantity of 1.
    EXPECT_EQ(move(a, 4), MoveResult::Moved);
    EXPECT_EQ(a.lines().last().itemname, "Combo #2");
}

// A "#" among the second to the tenth character ends a count of units paid for: the digits
// before it, each by its face value. A line whose count is its quantity is not moved.
TEST_F(SplitBillTest, ALineWhoseTextCountsEveryUnitPaidForIsNotMoved) {
    struct Case {
        QString text;
        double qty;
        MoveResult result;
    };
    // The first character is left out of the count: "211#Soup" gives 1 + 1 = 2 and matches its
    // quantity, while "3x#Tea" gives 0 and moves. "A2#Soup" counts 2, so with a quantity of 3
    // there is still a unit to move.
    const Case cases[] = {
        {"A2#Soup", 2, MoveResult::PaidFor},    {"A2#Soup", 3, MoveResult::Moved},
        {"211#Soup", 2, MoveResult::PaidFor},   {"3x#Tea", 3, MoveResult::Moved},
        {"Combo #2", 1, MoveResult::Moved},     {"Sou# 0", 1, MoveResult::Moved},
        {"Xmas Cake #1", 1, MoveResult::Moved},  // the "#" beyond the tenth character
        {"Bo#", 1, MoveResult::Moved},
    };
    double recordid = 0;
    for (const Case& c : cases) {
        // Each case gets a line number of its own, since the lines of earlier cases stay on the
        // main bill.
        addLine(++recordid, c.text, c.qty, 2);
        SplitBill a("T1", "12:1", "Ann");
        EXPECT_EQ(move(a, recordid), c.result) << c.text.toStdString() << " " << c.qty;
        EXPECT_EQ(splitpaid(recordid), c.result == MoveResult::Moved ? 1 : 0)
            << c.text.toStdString();
        // The split bills are emptied so that no case finds lines or a header under 12:1 from the
        // one before.
        shared().execute("DELETE FROM sbcontent");
        shared().execute("DELETE FROM sbtables");
    }
}

TEST_F(SplitBillTest, MarkerLinesDividersAndLinesOfNothingStayOnTheMainBill) {
    addLine(1, "####ANN SMITH####", 1, 0);
    addLine(2, "#Dine In Surcharge#", 1, 2);
    addLine(3, "#Payment:#7:30:00 PM", 1, -10);
    addLine(4, "-------------------------------", 0, 0);
    addLine(5, "Soup", 0, 4);
    // The plain word is enough: this line has no "#" and a positive price, and it is still not
    // moved.
    addLine(6, "Payment", 1, 4);
    SplitBill a("T1", "12:1", "Ann");
    for (double line : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(move(a, line), MoveResult::Ignored) << line;
    EXPECT_TRUE(a.lines().isEmpty());
    // A move that goes through stores the split bill's header itself, so an ignored one must not
    // leave an empty split bill behind.
    EXPECT_EQ(count("sbtables"), 0);
    // count() over a column skips NULL, so 0 here means that not even a zero was written.
    EXPECT_EQ(shared().scalar("SELECT count(splitpaid) FROM tablecontent").toInt(), 0);

    // A paid split bill takes nothing.
    addLine(7, "Wine", 1, 8);
    // The mark is set only on the object and not saved, and the move already respects it.
    a.setPaid(true);
    EXPECT_EQ(move(a, 7), MoveResult::Paid);
    EXPECT_EQ(splitpaid(7), 0);
}

TEST_F(SplitBillTest, ALineNoLongerStoredAsTheBillShowsItIsNotMoved) {
    addLine(1, "Soup", 2, 4);
    addLine(2, "Wine", 1, 8);
    const OpenBill b = main();
    shared().execute("DELETE FROM tablecontent WHERE recordid = 1");
    addLine(1, "Soup", 2, 4);  // written again: another row
    SplitBill a("T1", "12:1", "Ann");
    // Called directly because move() would read the bill again and so never work from the outdated
    // copy in `b`. The same number, name and quantity are not enough: the row itself has to be the
    // one that was read.
    EXPECT_EQ(a.moveUnit(*db, b, 0, settings, m(100)), MoveResult::NotFound);
    EXPECT_TRUE(a.lines().isEmpty());
    EXPECT_EQ(count("sbtables"), 0);
    EXPECT_EQ(splitpaid(1), 0);
}

TEST_F(SplitBillTest, AUnitThatWouldMakeThePartDearerThanTheMainBillStaysOff) {
    addLine(1, "Soup", 2, 4);
    SplitBill a("T1", "12:1", "Ann");
    ASSERT_EQ(move(a, 1, m(8)), MoveResult::Moved);  // 4.40 with its tax
    // The first unit costs 4.00 + 0.40 = 4.40, within the 8.00 given. A second would make 8.80, so
    // it is refused, and the count, the line in memory and the stored line all stay at one unit.
    EXPECT_EQ(move(a, 1, m(8)), MoveResult::Exceeds);
    EXPECT_EQ(splitpaid(1), 1);
    EXPECT_EQ(a.lines()[0].qty, 1);
    EXPECT_EQ(stored("12:1", "Ann"), QStringList{"Soup 1 4 4 0.4 0 1"});
    // No save() was called: the move stored the total along with the line.
    EXPECT_EQ(shared().scalar("SELECT sbbilltotal FROM sbtables").toDouble(), 4.4);
}

TEST_F(SplitBillTest, TheTwoTaxesOfAUnitFollowTheTaxModeAndTheSecondTaxSetting) {
    struct Case {
        const char* what;
        TaxMode mode;
        bool dualtax;
        double price, rate1;
        QVariant rate2;
        Money tax1, tax2;
    };
    // In the price, each tax is taken out by its own rate: 11.50 x 15 / 115 = 1.50 and 11.50 x 5 /
    // 105 = 0.55, even with dualtax off. On top, the second tax needs dualtax: 20 x 5 percent =
    // 1.00. Cascading charges it on the price plus the first tax: 22 x 5 percent = 1.10.
    const Case cases[] = {
        {"in the price", TaxMode::Inclusive, false, 11, 10, QVariant(), m(1), m(0)},
        {"in the price, a second", TaxMode::Inclusive, false, 11.5, 15, 5, m(1.5), m(0.55)},
        {"on top, a second charged", TaxMode::Parallel, true, 20, 10, 5, m(2), m(1)},
        {"on top, no second charged", TaxMode::Parallel, false, 20, 10, 5, m(2), m(0)},
        {"cascading", TaxMode::Cascading, true, 20, 10, 5, m(2), m(1.1)},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        shared().execute("DELETE FROM sbcontent");
        addLine(1, "Steak", 1, c.price, c.rate1, c.rate2);
        settings.mode = c.mode;
        settings.dualtax = c.dualtax;
        SplitBill a("T1", "12:1", "Ann");
        ASSERT_EQ(move(a, 1), MoveResult::Moved) << c.what;
        // The line total stays the plain price in every mode; taxes on top are kept beside it.
        EXPECT_EQ(a.lines()[0].total, m(c.price)) << c.what;
        EXPECT_EQ(a.lines()[0].taxes[0], c.tax1) << c.what;
        EXPECT_EQ(a.lines()[0].taxes[1], c.tax2) << c.what;
    }
}

TEST_F(SplitBillTest, TheTotalTakesTheTaxTheCoinAndThenTheDiscount) {
    struct Case {
        const char* what;
        TaxMode mode;
        int coin;
        double percent;
        std::vector<std::array<double, 3>> lines;  // total, tax 1, tax 2
        QString shown;
        std::optional<QString> sub, tax;
    };
    const auto P = TaxMode::Parallel;
    const auto I = TaxMode::Inclusive;
    // Amounts go to the nearest coin, and exactly half a coin goes down: with coin 10, 12.45
    // becomes 12.40 and 12.46 becomes 12.50. The discount follows: 12.48 becomes 12.50, less 10
    // percent 11.25. Half a cent left by the discount goes up, 11.205 to 11.21. Taxes on top are
    // not discounted: 20 x 0.9 + 3 = 21.00. The subtotal and tax texts exist only when taxes come
    // on top, and a zero total is shown as .00.
    const Case cases[] = {
        {"nothing", P, 1, 0, {}, ".00", "0.00", "0.00"},
        {"nothing, prices with tax", I, 1, 0, {}, ".00", std::nullopt, std::nullopt},
        {"tax on top", P, 1, 0, {{12, 1.95, 0}, {7.48, 0, 0}}, "21.43", "19.48", "1.95"},
        {"coin 5 down", I, 5, 0, {{12.47, 1.13, 0}}, "12.45", std::nullopt, std::nullopt},
        {"coin 5 up", I, 5, 0, {{12.48, 1.13, 0}}, "12.50", std::nullopt, std::nullopt},
        {"coin 10, half a coin", I, 10, 0, {{12.45, 0, 0}}, "12.40", std::nullopt, std::nullopt},
        {"coin 10 up", I, 10, 0, {{12.46, 0, 0}}, "12.50", std::nullopt, std::nullopt},
        {"coin 1", I, 0, 0, {{12.47, 0, 0}}, "12.47", std::nullopt, std::nullopt},
        {"discount", I, 1, 10, {{20, 1.82, 0}}, "18.00", std::nullopt, std::nullopt},
        {"discount after the coin", I, 5, 10, {{12.48, 0, 0}}, "11.25", std::nullopt, std::nullopt},
        {"no discount on the tax", P, 1, 10, {{20, 2, 1}}, "21.00", "20.00", "3.00"},
        {"half a cent", I, 1, 10, {{12.45, 0, 0}}, "11.21", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        settings = SplitSettings{c.mode, true, c.coin, c.percent};
        SplitBill a("T1", "12:1", "Ann");
        shared().execute("DELETE FROM sbcontent");
        for (const auto& [total, tax1, tax2] : c.lines)
            shared().execute(
                "INSERT INTO sbcontent (billno, sbname, itemname, itemqty, itemprice, sbtotal, "
                "itemtaxvalue, itemtaxvalue2) VALUES ('12:1', 'Ann', 'x', 1, ?, ?, ?, ?)",
                {total, total, tax1, tax2});
        // The rows were stored with tax amounts but no rates, so the totals come from the stored
        // amounts. No header was written to sbtables either: open() finds the lines without one.
        const SplitTotals t = SplitBill::open(shared(), "T1", "12:1", "Ann").totals(settings);
        EXPECT_EQ(t.shown, c.shown) << c.what;
        EXPECT_EQ(t.total, m(format::val(c.shown))) << c.what;
        EXPECT_EQ(t.subtext, c.sub) << c.what;
        EXPECT_EQ(t.taxtext, c.tax) << c.what;
    }
    // A line without a text ends the lines that count.
    shared().execute(
        "INSERT INTO sbcontent (billno, sbname, itemname, itemqty, sbtotal) VALUES "
        "('12:1', 'Ann', '', 1, 5), ('12:1', 'Ann', 'y', 1, 7)");
    settings = SplitSettings{};
    // The 12.45 is the line of the last case. Neither the 5 of the line without a text nor the 7
    // of the line after it is added.
    EXPECT_EQ(SplitBill::open(shared(), "T1", "12:1", "Ann").totals(settings).shown, "12.45");
}

TEST_F(SplitBillTest, SavingReplacesTheStoredLinesAndKeepsTheHeaderOfNumberAndName) {
    addLine(1, "Soup", 3, 4);
    addLine(2, "Wine", 1, 8, 10, QVariant());
    // The apostrophe checks that a name passes unharmed through every statement that stores or
    // looks up the split bill.
    SplitBill a("T1", "12:1", "O'Neil");
    move(a, 1);
    move(a, 2);
    // Another split bill of the same number under another name is a split bill of its own.
    SplitBill b("T1", "12:1", "Pat");
    move(b, 1);
    a.setPrinted(true);
    // The total is stored as passed in; 13.20 is what the two lines come to, 4.00 + 0.40 + 8.00 +
    // 0.80.
    a.save(*db, m(13.2));
    const db::Recordset header =
        db::Recordset::where(shared(), "sbtables", "sbname = ?", {"O'Neil"});
    // Both moves and the save wrote the header, and there is still just one row for this number
    // and name.
    ASSERT_EQ(header.recordCount(), 1);
    EXPECT_EQ(header.text("sbbillno"), "12:1");
    EXPECT_EQ(header.text("sbtableid"), "T1");
    // Date and time are stored as text, the month first, without leading zeros and with a
    // twelve-hour clock.
    EXPECT_EQ(header.text("sbdate"), "3/5/2026");
    EXPECT_EQ(header.text("sbtime"), "7:30:15 PM");
    EXPECT_EQ(header.number("sbbilltotal"), 13.2);
    EXPECT_TRUE(header.flag("billprinted"));
    EXPECT_FALSE(header.flag("billpaid"));
    // A second tax that the main line does not have is stored as a dash, not as an empty name.
    EXPECT_EQ(shared().scalar("SELECT itemtaxname2 FROM sbcontent WHERE itemname = 'Wine'"), "-");

    // A stale line left behind by an earlier save never comes back.
    shared().execute(
        "INSERT INTO sbcontent (billno, sbname, itemname, itemqty, sbtotal) VALUES "
        "('12:1', 'O''Neil', 'Stale', 1, 99)");
    a.save(*db, m(13.2));
    EXPECT_EQ(stored("12:1", "O'Neil"), (QStringList{"Soup 1 4 4 0.4 0 1", "Wine 1 8 8 0.8 0 2"}));
    // The lines are replaced by number and name together; by number alone, saving O'Neil would
    // have wiped out Pat's.
    EXPECT_EQ(stored("12:1", "Pat"), QStringList{"Soup 1 4 4 0.4 0 1"});
    EXPECT_EQ(count("sbtables"), 2);

    // The name is found whatever its case.
    const SplitBill opened = SplitBill::open(shared(), "T1", "12:1", "o'neil");
    EXPECT_TRUE(opened.printed());
    EXPECT_FALSE(opened.paid());
    ASSERT_EQ(opened.lines().size(), 2);
    // The last cell is the number of the main line, which ties the split line to the line its
    // units came from.
    EXPECT_EQ(splitCells(opened.lines()[1]), (QStringList{"Wine", "1", "8.00", "8.00", "GST", "10",
                                                          "0.80", "-", "0", "0.00", "2"}));
}

TEST_F(SplitBillTest, AUnitTakenBackKeepsItsLineInStepWithTheMainBill) {
    addLine(4, "Cake", 3, 2.5, 10, 5);
    settings.dualtax = true;
    SplitBill a("T1", "12:1", "Ann");
    for (int i = 0; i < 3; ++i) move(a, 4);
    // The second tax is rounded on the whole line: 7.50 x 5 percent = 0.375, stored as 0.38.
    ASSERT_EQ(stored("12:1", "Ann"), QStringList{"Cake 3 2.5 7.5 0.75 0.38 4"});

    EXPECT_TRUE(a.takeUnitBack(*db, 0, settings));
    // 2 x 2.50 = 5.00: its taxes follow, so does the stored total (5.00 + 0.50 + 0.25).
    EXPECT_EQ(stored("12:1", "Ann"), QStringList{"Cake 2 2.5 5 0.5 0.25 4"});
    EXPECT_EQ(splitpaid(4), 2);
    EXPECT_EQ(shared().scalar("SELECT sbbilltotal FROM sbtables").toDouble(), 5.75);

    // The bill's count never falls below none.
    shared().execute("UPDATE tablecontent SET splitpaid = 0");
    // The unit still leaves the split line although the main line's count is already 0; that count
    // stays at 0 and does not turn negative.
    EXPECT_TRUE(a.takeUnitBack(*db, 0, settings));
    EXPECT_EQ(splitpaid(4), 0);
    EXPECT_EQ(stored("12:1", "Ann"), QStringList{"Cake 1 2.5 2.5 0.25 0.13 4"});

    // The last unit takes the line off; a main line gone leaves the split line to go alone.
    shared().execute("DELETE FROM tablecontent");
    EXPECT_TRUE(a.takeUnitBack(*db, 0, settings));
    EXPECT_TRUE(stored("12:1", "Ann").isEmpty());
    EXPECT_EQ(shared().scalar("SELECT sbbilltotal FROM sbtables").toDouble(), 0);
    // No line is left at place 0, so the call reports false.
    EXPECT_FALSE(a.takeUnitBack(*db, 0, settings));

    // A paid split bill gives nothing back.
    addLine(4, "Cake", 3, 2.5);
    move(a, 4);
    a.setPaid(true);
    // The refusal leaves the main line's count at the one unit just moved.
    EXPECT_FALSE(a.takeUnitBack(*db, 0, settings));
    EXPECT_EQ(splitpaid(4), 1);
}

TEST_F(SplitBillTest, ADeletedSplitBillGivesItsUnitsBackUnlessItIsPaid) {
    addLine(4, "Soup", 3, 4);
    addLine(7, "Wine", 2, 8);
    SplitBill a("T1", "12:1", "Ann");
    SplitBill b("T1", "12:2", "Bob");
    move(a, 4);
    move(a, 4);
    move(a, 7);
    move(b, 4);
    move(b, 7);
    EXPECT_TRUE(a.remove(*db));
    // Ann had two of the three Soups split off and one of the two Wines. Only those go back, so
    // what remains in each count is Bob's single unit.
    EXPECT_EQ(splitpaid(4), 1);
    EXPECT_EQ(splitpaid(7), 1);
    EXPECT_TRUE(stored("12:1", "Ann").isEmpty());
    EXPECT_EQ(count("sbtables"), 1);
    EXPECT_EQ(stored("12:2", "Bob").size(), 2);

    b.setPaid(true);
    // Saved as well as marked, so the stored header also says that the split bill is paid.
    b.save(*db, m(13.2));
    EXPECT_FALSE(b.remove(*db));
    EXPECT_EQ(stored("12:2", "Bob").size(), 2);
    EXPECT_EQ(splitpaid(4), 1);

    // The lines of the main bill gone, the split bill still goes.
    SplitBill c("T1", "12:3", "Cy");
    move(c, 4);
    shared().execute("DELETE FROM tablecontent");
    // There is no main line left to give the unit back to, and that must not keep the split bill
    // from being deleted.
    EXPECT_TRUE(c.remove(*db));
    EXPECT_TRUE(stored("12:3", "Cy").isEmpty());
}

TEST_F(SplitBillTest, TheSplitBillsOfABillAreListedCountedAndRemovedByItsNumberAlone) {
    // Writes a header and one line straight to the tables, since these calls need only the bill
    // number and no main bill.
    const auto add = [&](const QString& number, const QString& name, double total,
                         const QVariant& discount, int printed, int paid) {
        shared().execute(
            "INSERT INTO sbtables (sbbillno, sbname, sbbilltotal, discount, "
            "billprinted, billpaid) VALUES (?, ?, ?, ?, ?, ?)",
            {number, name, total, discount, printed, paid});
        shared().execute("INSERT INTO sbcontent (billno, sbname, itemname) VALUES (?, ?, 'x')",
                         {number, name});
    };
    add("1045:2", "Ann", 20, QVariant(), 1, 0);
    add("10450:1", "Other", 5, QVariant(), 0, 0);
    add("1045:1", "Bob", 30, 2.5, 1, 1);
    add("1045:3", "Cy", 0, QVariant(), 0, 0);

    const QVector<SplitEntry> listed = SplitBill::list(shared(), "1045");
    ASSERT_EQ(listed.size(), 3);
    // The list keeps the order of storing: 1045:2 was written before 1045:1 and comes first.
    // 10450:1 begins with the same digits but belongs to another bill.
    EXPECT_EQ(listed[0].number, "1045:2");
    EXPECT_EQ(listed[0].shown, m(20));
    EXPECT_TRUE(listed[0].printed);
    EXPECT_FALSE(listed[0].paid);
    EXPECT_EQ(listed[1].name, "Bob");
    // The stored discount is an amount and not a percentage: 30.00 - 2.50 = 27.50. Without one,
    // the total is shown unchanged.
    EXPECT_EQ(listed[1].shown, m(27.5));
    EXPECT_TRUE(listed[1].paid);
    // Ann and Cy count, one printed and one not; only the paid mark matters.
    EXPECT_EQ(SplitBill::unpaidCount(shared(), "1045"), 2);

    // Unlike remove(), this also takes split bills that are paid, such as Bob's.
    SplitBill::removeAll(*db, "1045");
    EXPECT_TRUE(SplitBill::list(shared(), "1045").isEmpty());
    EXPECT_EQ(SplitBill::list(shared(), "10450").size(), 1);
    EXPECT_EQ(stored("10450:1", "Other").size(), 1);
    EXPECT_EQ(count("sbcontent"), 1);
}

}  // namespace
}  // namespace tillora::bill
