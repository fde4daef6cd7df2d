// Split mode as a model: a table's bill split, its split bills made, filled, emptied, deleted
// and paid, with no screen loaded.
#include "bill/splitsession.h"

#include "bill/openbill.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "support/fixture.h"
#include "support/money.h"
#include "support/workstation.h"

namespace tillora::bill {
namespace {

using test::m;

// Table T1 holds bill 12; its prices include tax, a first tax of 10 % on each line.
class SplitSessionTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 3, 5), QTime(19, 30, 15)));
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno) "
            "VALUES ('T1', 2, 'Sam', '12')");
        settings.mode = TaxMode::Inclusive;
        db = shared();
    }
    void addLine(double recordid, const QString& name, double qty, double price) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
            "itemsaleprice, linetotal, itemtaxname, itemtaxperc) "
            "VALUES ('T1', ?, ?, 'c', ?, ?, ?, 'GST', 10)",
            {recordid, name, qty, price, qty * price});
    }
    // Split mode of bill 12 with `due` to pay, its list read.
    void enter(Money due = m(1000)) {
        ASSERT_EQ(session.enter("T1", "12", due, false), SplitStart::Started);
        session.relist(*db);
    }
    // A new split bill named `name`.
    void create(const QString& name) {
        const NewSplit made = session.create(*db, [&] { return name; });
        ASSERT_FALSE(made.full);
    }
    // One unit of the line numbered `recordid` onto the split bill open.
    MoveResult move(double recordid, Money mainDue = m(1000)) {
        const OpenBill main = OpenBill::read(shared(), "T1");
        for (int i = 0; i < main.lines().size(); ++i)
            if (main.line(i)->recordid == recordid) session.pick(i);
        return session.moveUnit(*db, main, settings, mainDue);
    }
    // The list as read: "number name shown" each, with "printed" and "paid" marks.
    QStringList listed() {
        QStringList out;
        for (const SplitEntry& e : session.entries())
            out << QStringList{e.number, e.name, twoDecimals(e.shown), e.printed ? "printed" : "-",
                               e.paid ? "paid" : "-"}
                       .join(' ');
        return out;
    }
    double splitpaid(double recordid) {
        return shared()
            .scalar("SELECT splitpaid FROM tablecontent WHERE recordid = ?", {recordid})
            .toDouble();
    }
    // The units of the line numbered `recordid` on all stored split bills.
    double onSplits(double recordid) {
        return shared()
            .scalar("SELECT coalesce(sum(itemqty), 0) FROM sbcontent WHERE itemloc = ?", {recordid})
            .toDouble();
    }
    int count(const QString& sql) { return shared().scalar(sql).toInt(); }
    // The member answering `name` when asked; asked counts the questions.
    AskName answering(const QString& name) {
        return [this, name] {
            ++asked;
            return name;
        };
    }

    int asked = 0;
    SplitSession session;
    SplitSettings settings;
    std::optional<db::Database> db;
};

TEST_F(SplitSessionTest, ABillIsSplitOnlyWhileItHasSomethingToPay) {
    struct Case {
        const char* what;
        Money due;
        bool paid;
        SplitStart start;
    };
    const Case cases[] = {
        {"nothing to pay", m(0), false, SplitStart::NothingToSplit},
        {"nothing to pay and marked paid", m(0), true, SplitStart::NothingToSplit},
        {"marked paid", m(5), true, SplitStart::BillPaid},
        {"something to pay", m(0.01), false, SplitStart::Started},
    };
    for (const Case& c : cases) {
        SplitSession s;
        s.armDelete();
        EXPECT_EQ(s.enter("T1", "12", c.due, c.paid), c.start) << c.what;
        EXPECT_EQ(s.active(), c.start == SplitStart::Started) << c.what;
        EXPECT_FALSE(s.deleteArmed()) << c.what;
    }
}

TEST_F(SplitSessionTest, SplitBillsAreNumberedInSequenceUntilTheBillHasAsManyAsItTakes) {
    addLine(1, "Soup", 30, 1);
    enter();
    // Nothing is stored until a split bill has something on it: an empty one keeps its number
    // free for the next.
    EXPECT_EQ(session.create(*db, answering("Ann")).name, "Ann");
    EXPECT_EQ(session.current().number(), "12:1");
    session.relist(*db);
    EXPECT_EQ(session.create(*db, answering(" Bob ")).name, " Bob ");
    EXPECT_EQ(session.current().number(), "12:1");
    EXPECT_EQ(session.current().name(), "Bob");
    EXPECT_EQ(move(1), MoveResult::Moved);

    // A blank name is the time.
    EXPECT_EQ(session.create(*db, answering("  ")).name, "7:30:15 PM");
    EXPECT_EQ(session.current().number(), "12:2");
    EXPECT_EQ(move(1), MoveResult::Moved);
    session.relist(*db);
    EXPECT_EQ(listed(), (QStringList{"12:1 Bob 1.00 - -", "12:2 7:30:15 PM 1.00 - -"}));
    EXPECT_EQ(asked, 3);

    for (int n = 3; n <= SplitSession::kMost; ++n) {
        create(QString("S%1").arg(n));
        EXPECT_EQ(session.current().number(), QString("12:%1").arg(n));
        EXPECT_EQ(move(1), MoveResult::Moved);
        session.relist(*db);
    }
    EXPECT_TRUE(session.full());
    const NewSplit refused = session.create(*db, answering("Cy"));
    EXPECT_TRUE(refused.full);
    EXPECT_EQ(asked, 3);  // refused before the name is asked
    EXPECT_EQ(session.current().number(), "12:22");
}

TEST_F(SplitSessionTest, UnitsMovedOnAndBackKeepTheMainBillsSplitCountInStep) {
    addLine(1, "Soup", 3, 4.5);
    addLine(2, "Wine", 2, 8);
    enter();
    create("Ann");
    const auto inStep = [&](const char* when, double soup, double wine) {
        EXPECT_EQ(splitpaid(1), soup) << when;
        EXPECT_EQ(onSplits(1), soup) << when;
        EXPECT_EQ(splitpaid(2), wine) << when;
        EXPECT_EQ(onSplits(2), wine) << when;
    };
    EXPECT_EQ(move(1), MoveResult::Moved);
    EXPECT_EQ(move(1), MoveResult::Moved);
    EXPECT_EQ(move(2), MoveResult::Moved);
    inStep("three on Ann", 2, 1);
    EXPECT_EQ(session.picked().value_or(-1), 1);  // the wine's place on the bill
    EXPECT_EQ(session.totals(settings).shown, "17.00");
    EXPECT_EQ(session.due(), m(17));

    create("Bob");
    EXPECT_EQ(session.due(), Money());
    EXPECT_EQ(move(1), MoveResult::Moved);
    EXPECT_EQ(move(1), MoveResult::AllSplit);
    inStep("one on Bob", 3, 1);

    ASSERT_TRUE(session.takeUnitBack(*db, 0, settings));
    inStep("Bob's back", 2, 1);
    EXPECT_TRUE(session.current().lines().isEmpty());
    EXPECT_FALSE(session.takeUnitBack(*db, 0, settings));  // nothing left to take back
    inStep("nothing taken", 2, 1);

    session.relist(*db);
    ASSERT_TRUE(session.open(*db, 0));
    EXPECT_EQ(session.current().name(), "Ann");
    EXPECT_EQ(session.due(), Money());  // until its totals are taken
    ASSERT_TRUE(session.takeUnitBack(*db, 1, settings));
    inStep("Ann's wine back", 2, 0);
    ASSERT_TRUE(session.takeUnitBack(*db, 0, settings));
    inStep("one of Ann's soups back", 1, 0);
    EXPECT_EQ(session.totals(settings).shown, "4.50");
}

TEST_F(SplitSessionTest, AMoveThatWouldCostMoreThanTheMainBillIsRefused) {
    addLine(1, "Steak", 2, 12);
    enter(m(20));
    create("Ann");
    EXPECT_EQ(move(1, m(20)), MoveResult::Moved);
    EXPECT_EQ(move(1, m(20)), MoveResult::Exceeds);
    EXPECT_EQ(splitpaid(1), 1);
    EXPECT_EQ(onSplits(1), 1);
    ASSERT_EQ(session.current().lines().size(), 1);
    EXPECT_EQ(session.current().lines()[0].qty, 1);
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbbilltotal = 12"), 1);
}

TEST_F(SplitSessionTest, APaidSplitBillIsNeitherChangedNorDeleted) {
    addLine(1, "Soup", 3, 4.5);
    enter();
    create("Ann");
    move(1);
    create("Bob");
    move(1);
    create("Cy");
    move(1);
    session.relist(*db);
    ASSERT_EQ(listed().size(), 3);

    // Ann paid: listed paid. Bob paid at another till after the list was read.
    ASSERT_TRUE(session.open(*db, 0));
    session.totals(settings);
    session.markPaid(m(13.5));
    ASSERT_TRUE(session.save(*db));
    session.relist(*db);
    shared().execute("UPDATE sbtables SET billpaid = 1 WHERE sbname = 'Bob'");

    EXPECT_EQ(session.moveUnit(*db, OpenBill::read(shared(), "T1"), settings, m(1000)),
              MoveResult::Paid);
    struct Case {
        const char* what;
        int index;
        DeleteResult result;
        double splitpaid;
        int stored;
    };
    const Case cases[] = {
        {"listed paid", 0, DeleteResult::Paid, 3, 3},
        {"paid since it was listed", 1, DeleteResult::Paid, 3, 3},
        {"unpaid", 2, DeleteResult::Deleted, 2, 2},
        {"none listed there", 3, DeleteResult::None, 2, 2},
    };
    for (const Case& c : cases) {
        session.armDelete();
        EXPECT_EQ(session.remove(*db, c.index), c.result) << c.what;
        EXPECT_EQ(splitpaid(1), c.splitpaid) << c.what;
        EXPECT_EQ(onSplits(1), c.splitpaid) << c.what;
        EXPECT_EQ(count("SELECT count(*) FROM sbtables"), c.stored) << c.what;
    }
    session.relist(*db);
    EXPECT_FALSE(session.deleteArmed());
    EXPECT_EQ(listed(), (QStringList{"12:1 Ann 4.50 - paid", "12:2 Bob 4.50 - paid"}));
}

TEST_F(SplitSessionTest, TheLastPartPaidSettlesTheMainBill) {
    addLine(1, "Soup", 2, 4.5);
    enter(m(9));
    create("Ann");
    move(1, m(9));
    session.totals(settings);
    session.markPrinted();
    EXPECT_FALSE(session.markPaid(m(9)));  // 4.50 of 9.00
    ASSERT_TRUE(session.save(*db));
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbname = 'Ann' AND billpaid = 1 AND "
                    "billprinted = 1 AND sbbilltotal = 4.5"),
              1);
    // The bill has its payment of 4.50 and 4.50 left; no part is unpaid.
    EXPECT_FALSE(session.settled(*db, m(4.5)));
    EXPECT_TRUE(session.settled(*db, m(0.004)));  // less than a cent left

    create("Bob");
    move(1, m(4.5));
    session.totals(settings);
    EXPECT_FALSE(session.settled(*db, Money()));  // Bob's part stored and not paid
    EXPECT_TRUE(session.markPaid(m(4.5)));        // what is left of the bill
    ASSERT_TRUE(session.save(*db));
    EXPECT_TRUE(session.settled(*db, Money()));

    session.leave();
    EXPECT_FALSE(session.active());
    EXPECT_EQ(session.due(), Money());
    EXPECT_TRUE(session.current().number().isEmpty());
    EXPECT_FALSE(session.current().paid());
}

TEST_F(SplitSessionTest, ASplitBillIsStoredOnlyWithSomethingToPayAndUnderItsName) {
    addLine(1, "Soup", 2, 4.5);
    shared().execute(
        "INSERT INTO sbtables (sbtableid, sbbillno, sbname, sbbilltotal) "
        "VALUES ('T1', '12:1', '', 0)");
    enter();
    ASSERT_TRUE(session.open(*db, 0));
    session.totals(settings);
    EXPECT_FALSE(session.save(*db));  // nothing to pay

    session.name(answering("  Dee "));
    EXPECT_EQ(session.current().name(), "Dee");
    session.name(answering("Eve"));  // named already: not asked
    EXPECT_EQ(session.current().name(), "Dee");
    EXPECT_EQ(asked, 1);

    session.relist(*db);
    ASSERT_TRUE(session.open(*db, 0));
    session.name(answering(""));
    EXPECT_EQ(session.current().name(), "7:30:15 PM");
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace tillora::bill
