/*
 * Checks the rules behind the table plan directly, without opening a window. Bills are stored as
 * rows in the shared database and read back as a snapshot, from which a table's state, reminder
 * and hiding are worked out for a given time and waiter. Separate cases take stored plan rows
 * through placing and back to rows, and put customer names from bill lines on the tables. The time
 * is passed in as an argument, so no result hangs on the clock of the machine.
 */
#include "tables/rules/planrules.h"

#include "support/workstation.h"

namespace tillora {
namespace {

using tables::BillState;

class PlanRulesTest : public test::WorkstationTest {
  protected:
    void bill(const QString& id, const QString& server, bool paid, bool printed,
              const QString& time = "12:00:00") {
        shared().execute(
            "INSERT INTO tables (TableId, ServerName, Billpaid, Billprinted, \"Time\") VALUES "
            "(?, ?, ?, ?, ?)",
            {id, server, paid, printed, time});
    }
    // Reads the bills anew on each call, so a row stored just before is already counted. The
    // defaults, 15 minutes and "all", give a screen without restriction.
    tables::TableLook look(const QString& tag, const QTime& now, int interval = 15,
                           const QString& allowed = "all") {
        return tables::lookOf(tables::PlanBills::read(shared()), tag, now, interval, allowed);
    }
};

// Each bill state with its colour state and reminder, at 12:20 with an interval of 15.
TEST_F(PlanRulesTest, EachBillStateGivesItsLookAndReminder) {
    bill("T1", "Sam", false, false);
    bill("T2", "Sam", false, true);
    bill("T3", "Sam", true, true);
    bill("T4", "Cash Sale", false, true);
    // Only spaces as the server count as no server: the table is Unserved and gets no reminder,
    // although its bill is 20 minutes old.
    bill("T5", "  ", false, false);
    // Ten minutes old at 12:20, so still under the interval of 15; T1, from 12:00, is over it.
    bill("T6", "Sam", false, false, "12:10:00");
    // Stored in lower case and looked up as " T7 ": the lookup ignores case and outer spaces.
    bill("t7", "Sam", false, true);
    struct Case {
        const char* tag;
        BillState state;
        bool reminder;
    } cases[] = {
        {"T0", BillState::Free, false},   {"T1", BillState::Open, true},
        {"T2", BillState::Printed, true}, {"T3", BillState::Paid, false},
        {"T4", BillState::Open, false},   {"T5", BillState::Unserved, false},
        {"T6", BillState::Open, false},   {" T7 ", BillState::Printed, true},
    };
    for (const Case& c : cases) {
        const tables::TableLook l = look(c.tag, QTime(12, 20, 0));
        EXPECT_EQ(l.state, c.state) << c.tag;
        EXPECT_EQ(l.reminder, c.reminder) << c.tag;
        EXPECT_FALSE(l.hide) << c.tag;
    }
}

TEST_F(PlanRulesTest, TheReminderComesAtTheIntervalInMinutesOfTheDay) {
    bill("T1", "Sam", false, false, "12:00:00");
    // The stored value carries a date, but only its time of day counts. At 23:59 nine minutes have
    // passed, over the interval of 5; at 0:10 the minute of the day is 10 against 1430, so the
    // count does not run on past midnight.
    bill("T2", "Sam", false, false, "1899-12-30 23:50:00");
    EXPECT_FALSE(look("T1", QTime(12, 14, 59)).reminder);
    EXPECT_TRUE(look("T1", QTime(12, 15, 0)).reminder);
    EXPECT_TRUE(look("T2", QTime(23, 59, 0), 5).reminder);
    EXPECT_FALSE(look("T2", QTime(0, 10, 0), 5).reminder);
}

TEST_F(PlanRulesTest, ARestrictedScreenHidesOtherWaitersTablesOnly) {
    bill("T1", "Sam", false, false);
    bill("T2", "Ann", false, false);
    bill("T3", "Cash Sale", false, false);
    bill("T4", "", false, false);
    for (const QString& allowed : {QString("all"), QString(), QString("  ")})
        for (const char* tag : {"T1", "T2", "T3", "T9"})
            EXPECT_FALSE(look(tag, QTime(12, 0), 15, allowed).hide) << tag;
    // The allowed name is trimmed before it is compared. A table is hidden only when its bill
    // names another server, "Cash Sale" included; a blank server (T4) or no bill at all (T9)
    // leaves it in view.
    EXPECT_FALSE(look("T1", QTime(12, 0), 15, " Sam ").hide);
    EXPECT_TRUE(look("T2", QTime(12, 0), 15, "Sam").hide);
    EXPECT_TRUE(look("T3", QTime(12, 0), 15, "Sam").hide);
    EXPECT_FALSE(look("T4", QTime(12, 0), 15, "Sam").hide);
    EXPECT_FALSE(look("T9", QTime(12, 0), 15, "Sam").hide);
}

// Both limits compare whole minutes and leave out the limit itself: with lunch at 11, 11:00:59 is
// still minute 660 and not due, 11:01 is. The minute of 17:00 is a gap between two due stretches.
TEST_F(PlanRulesTest, FunctionsAreDueAfterLunchStartAndAfterFive) {
    struct Case {
        QTime now;
        bool due;
    } cases[] = {
        {QTime(0, 0), false},      {QTime(11, 0, 59), false}, {QTime(11, 1), true},
        {QTime(16, 59, 59), true}, {QTime(17, 0), false},     {QTime(17, 0, 59), false},
        {QTime(17, 1), true},      {QTime(23, 59, 59), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tables::functionsDue(c.now, 11), c.due) << c.now.toString().toStdString();
}

TEST_F(PlanRulesTest, ThePlanSkipsBlankIdsPlacesUnplacedTablesAndWritesBackInOrder) {
    // Blank, empty and null ids fall out, leaving three tables in the order of the rows, not of
    // their ids: " B " has id 1 and still comes last.
    const QList<tables::TableNameRow> rows = {{5, "T1", 100.0, 200.0}, {6, "   ", 1, 1},
                                              {7, "", {}, {}},         {8, "T2", {}, {}},
                                              {9, QString(), {}, {}},  {1, " B ", 300.5, {}}};
    const QList<tables::PlanTable> plan = tables::planTables(rows);
    ASSERT_EQ(plan.size(), 3);
    EXPECT_EQ(plan[0].tag, "T1");
    EXPECT_EQ(plan[0].left, 100);
    EXPECT_EQ(plan[0].top, 200);
    EXPECT_EQ(plan[1].tag, "T2");
    // A missing coordinate is filled in by itself, so only its range can be checked. " B " keeps
    // its left, cut from 300.5 to 300, and gets just a top.
    EXPECT_TRUE(plan[1].left >= 1 && plan[1].left <= 14640);
    EXPECT_TRUE(plan[1].top >= 1 && plan[1].top <= 9000);
    EXPECT_EQ(plan[2].tag, " B ");
    EXPECT_EQ(plan[2].left, 300);
    EXPECT_TRUE(plan[2].top >= 1 && plan[2].top <= 9000);

    const QList<tables::TableNameRow> back = tables::planRows(plan);
    ASSERT_EQ(back.size(), 3);
    for (qsizetype i = 0; i < back.size(); ++i) {
        // Ids are given out again from 0 by position, so the stored 5, 8 and 1 become 0, 1 and 2.
        EXPECT_EQ(back[i].id, i);
        EXPECT_EQ(back[i].tableId, plan[i].tag);
        EXPECT_EQ(back[i].left.toDouble(), plan[i].left);
        EXPECT_EQ(back[i].top.toDouble(), plan[i].top);
    }
}

TEST_F(PlanRulesTest, NameLinesNameTheirTablesTheLaterLineWinning) {
    QList<tables::PlanTable> plan =
        tables::planTables({{0, "T5", 1, 1}, {1, "T6", 1, 1}, {2, "t7", 1, 1}, {3, "T8", 1, 1}});
    // Only a text set between hashes is a name, so "Beer" names nothing. T7 does not name "t7", as
    // case counts here, unlike in the bill lookup, and T9 is not on the plan.
    for (const auto& [id, item] : {std::pair{"T5", "####Jones####"},
                                   {"T5", "####Smith####"},
                                   {"T7", "####Lee####"},
                                   {"T8", "Beer"},
                                   {"T9", "####X####"}})
        shared().execute("INSERT INTO tablecontent (TableId, itemname) VALUES (?, ?)",
                         {QString(id), QString(item)});
    tables::nameTables(plan, shared());
    // The caption joins tag and name without the hashes, the tooltip keeps the whole line, and the
    // tag stays as it was, since it identifies the table.
    EXPECT_EQ(plan[0].caption, "T5Smith");
    EXPECT_EQ(plan[0].tooltip, "####Smith####");
    EXPECT_EQ(plan[0].tag, "T5");
    EXPECT_TRUE(plan[0].named);
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(plan[i].caption, plan[i].tag);
        EXPECT_FALSE(plan[i].named);
    }
}

}  // namespace
}  // namespace tillora
