/*
 * Drives the order entry screen and the shared database against each other: a test types into
 * boxes or inserts rows, calls the screen to read, save, clear or stamp a bill, then checks the
 * boxes and the stored rows. The id in the screen's table box decides which bill a save writes, so
 * tests set it or read a bill before saving. Expected times follow from the test clock, which
 * stands at 09:30:00 on 2026-12-15 until a test advances it. Stored rows and screen state carry
 * over between the steps of one test, so the order of those steps matters.
 */
#include <QTest>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/hostile.h"
#include "support/settings.h"
#include "support/workstation.h"
#include "tables/seltable.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

class OpenBillTest : public test::OrderEntryTest {
  protected:
    // isVisibleTo asks whether the control would show if its window did, so the checks hold even
    // while the window itself is not on display.
    static bool shown(QWidget* control) { return control->isVisibleTo(screen().window()); }

    // One bill line; a null value leaves the field without a value, as header lines have it.
    void addLine(const QString& id, const QVariant& recordid, const QString& name,
                 const QString& origin, const QVariant& qty, const QVariant& ordered,
                 const QVariant& price, const QVariant& total, const QString& printer) {
        // Every line gets modified 1 and a tax value of 1.234. The grid test relies on both: they
        // appear there as "True" and "1.23", and the tax goes into the bill total.
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal, printername, modified, itemtaxvalue2) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1.234)",
            {id, recordid, name, origin, qty, ordered, price, total, printer});
    }
    // A NULL reads as 0 here, so a result of 0 does not prove that a value was stored.
    int count(const QString& sql) { return shared().scalar(sql).toInt(); }
};

TEST_F(OpenBillTest, TheCustomerBoxNamesACustomerOnlyByAnIdTypedWhole) {
    enterceipt& s = screen();
    shared().execute("INSERT INTO tables (TableId) VALUES ('T5')");
    struct Case {
        QString typed;
        double customer;
    };
    // Only digits count, with blanks around them and leading zeros allowed. "1e1" must not become
    // 10, nor "17 18" become 1718. The refused inputs follow accepted ones, so a 17 left over from
    // an earlier case would be noticed.
    QList<Case> cases = {{"17", 17},  {" 17 ", 17}, {"0017", 17}, {"17abc", 0},
                         {"17.0", 0}, {"1e1", 0},   {"+17", 0},   {"17 18", 0}};
    for (const QString& value : test::hostileValues()) cases.append({value, 0});
    for (const Case& c : cases) {
        // Reading first puts T5 on screen, so the save below goes to its row and each case starts
        // from the stored header.
        s.readbill("T5");
        test::enter(s.custno, c.typed);
        // The header in memory is checked before the save and the column after it, which shows on
        // which side a wrong number arises.
        EXPECT_EQ(s.openbill().header().customernr, c.customer) << test::shown(c.typed);
        s.savebill();
        EXPECT_EQ(shared().scalar("SELECT customernr FROM tables WHERE TableId = 'T5'").toDouble(),
                  c.customer)
            << test::shown(c.typed);
    }
}

TEST_F(OpenBillTest, SaveAndReadCarryEveryHeaderField) {
    enterceipt& s = screen();
    // The discount's figures and the divider come with the bill as it was stored.
    shared().execute(
        "INSERT INTO tables (TableId, \"Discount%\", discountpp, rowdiv, perpeop) "
        "VALUES ('t5', 10, 2.5, 3, 2)");
    // The row is stored as 't5' and still found. This read must come before the save: it is what
    // brings in the discount and divider figures that the save then writes back.
    s.readbill("T5");
    s.table->setText("  T5 ");
    s.setguests(4, "4 guests");
    s.setserver("Sam");
    s.setbillno("");
    markprinted("TRUE");
    markpaid("false");
    s.showcustomer("17");
    s.commtext->setText("No onions");
    s.savebill();

    // The save trims the box on screen as well as the stored id.
    EXPECT_EQ(s.table->text(), "T5");
    const db::Recordset row = db::Recordset::table(shared(), "tables");
    // One row means the save replaced 't5' instead of adding 'T5' beside it.
    ASSERT_EQ(row.recordCount(), 1);
    // Time and date are kept in two columns: the time carries the fixed day 1899-12-30 and the
    // date carries midnight.
    EXPECT_EQ(row.text("Time"), "1899-12-30 09:30:00");
    EXPECT_EQ(row.text("Date"), "2026-12-15 00:00:00");
    EXPECT_EQ(row.text("TableId"), "T5");
    EXPECT_EQ(row.number("Guests"), 4);
    EXPECT_EQ(row.text("ServerName"), "Sam");
    EXPECT_TRUE(row.text("billno").isEmpty());
    // An empty bill number is stored as empty text, not as NULL; the check above alone could not
    // tell the two apart.
    EXPECT_FALSE(row.isNull("billno"));
    EXPECT_EQ(row.integer("Billprinted"), 1);
    EXPECT_EQ(row.integer("Billpaid"), 0);
    EXPECT_EQ(row.number("Discount%"), 10);
    EXPECT_EQ(row.number("discountpp"), 2.5);
    EXPECT_EQ(row.number("rowdiv"), 3);
    EXPECT_EQ(row.number("perpeop"), 2);
    EXPECT_EQ(row.number("customernr"), 17);
    EXPECT_EQ(row.text("customerpref"), "No onions");

    // Another bill on screen, then the saved one read back.
    for (QLineEdit* box :
         {s.billno.data(), s.printedtext.data(), s.paidtext.data(), s.percent.data(),
          s.userperc.data(), s.rowdiv.data(), s.perpeop.data(), s.custno.data()})
        box->setText("x");
    s.table->setText("T9");
    s.setguests(1);
    s.setserver("Kim");
    s.comframe->setVisible(false);
    // The trailing blank differs from the "PAY" expected later, so that check fails if the read
    // leaves the button alone.
    s.openbutt->setText("PAY ");
    s.readbill(" T5 ");
    EXPECT_EQ(s.starttime->text(), "9:30:00 AM");
    EXPECT_EQ(s.datetext->text(), "12/15/2026");
    EXPECT_EQ(s.table->text(), "T5");
    EXPECT_EQ(s.people->text(), "4");
    EXPECT_EQ(s.service->text(), "Sam");
    EXPECT_EQ(s.billno->text(), "");
    EXPECT_EQ(s.printedtext->text(), "True");
    EXPECT_EQ(s.paidtext->text(), "False");
    EXPECT_EQ(s.openbutt->text(), "PAY");
    EXPECT_EQ(s.percent->text(), "10");
    EXPECT_EQ(s.userperc->text(), "2.5");
    EXPECT_EQ(s.rowdiv->text(), "3");
    EXPECT_EQ(s.perpeop->text(), "2");
    EXPECT_EQ(s.custno->text(), "17");
    EXPECT_EQ(s.commtext->text(), "No onions");
    // The frame was hidden before the read; a bill with a customer number brings it back.
    EXPECT_TRUE(shown(s.comframe));
    EXPECT_TRUE(shown(s.splitbutt));
}

// The number and customer typed into their boxes are saved; a new load of the screen starts
// with no guests, waiter, number or customer, as its boxes show none.
TEST_F(OpenBillTest, TypedBoxesAreSavedAndANewLoadStartsWithAnEmptyHeader) {
    enterceipt& s = screen();
    s.table->setText("T5");
    s.setguests(3);
    s.setserver("Sam");
    // keyClicks adds to the text already in the box, so the box is emptied first.
    s.billno->clear();
    QTest::keyClicks(s.billno, "88");
    s.custno->clear();
    QTest::keyClicks(s.custno, "17");
    s.savebill();
    // In SQLite, joining with || gives NULL as soon as one part is NULL, so a match also proves
    // that all four columns hold a value. The customer number comes out as 17.0 because it is
    // stored as a real number.
    EXPECT_EQ(shared()
                  .scalar("SELECT Guests || '/' || ServerName || '/' || billno || '/' || "
                          "customernr FROM tables")
                  .toString(),
              "3/Sam/88/17.0");

    // This ends the loaded screen, so s must not be used after it; the next call of screen() gives
    // a new one.
    forms::destroyAll();
    enterceipt& again = screen();
    EXPECT_FALSE(again.hasguests());
    again.table->setText("T6");
    again.savebill();
    EXPECT_EQ(shared()
                  .scalar("SELECT Guests || '/' || ServerName || '/' || billno || '/' || "
                          "customernr FROM tables WHERE TableId = 'T6'")
                  .toString(),
              "0///0.0");
}

TEST_F(OpenBillTest, YesNoBoxesSaveYesOnlyForTrueInAnyCase) {
    enterceipt& s = screen();
    s.table->setText("T5");
    // Only the word itself counts as yes. "yes" and "-1" are stored as 0.
    for (const auto& [text, stored] : {std::pair{"true", 1},
                                       {"TRUE", 1},
                                       {"tRuE", 1},
                                       {"", 0},
                                       {"false", 0},
                                       {"yes", 0},
                                       {"-1", 0}}) {
        markprinted(text);
        markpaid(text);
        s.savebill();
        EXPECT_EQ(count("SELECT Billprinted FROM tables"), stored) << text;
        EXPECT_EQ(count("SELECT Billpaid FROM tables"), stored) << text;
    }
}

TEST_F(OpenBillTest, SavingAgainRewritesTheOneRowOfTheIdWhateverItsCase) {
    enterceipt& s = screen();
    s.table->setText("T5");
    s.savebill();
    // 90 seconds after 09:30:00 gives the 09:31:30 expected below, so the second save writes a new
    // time too. group_concat would list a second row if there were one.
    clock::advance(90);
    s.table->setText("t5");
    s.setserver("Kim");
    s.savebill();
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(TableId || '/' || ServerName || '/' || \"Time\") "
                          "FROM tables")
                  .toString(),
              "t5/Kim/1899-12-30 09:31:30");
}

TEST_F(OpenBillTest, CustomerOnTheBillTravelsAsItsNumber) {
    enterceipt& s = screen();
    s.table->setText("T5");
    s.showcustomer("Personalise Bill");
    s.commtext->setText("VIP");
    s.savebill();
    EXPECT_EQ(count("SELECT customernr FROM tables"), 0);
    // The frame is shown by hand so that the check below proves the read hides it. A text that is
    // no number is stored as customer 0, and such a bill comes back without its comment.
    s.comframe->setVisible(true);
    s.readbill("T5");
    EXPECT_EQ(s.custno->text(), "Personalise Bill");
    EXPECT_EQ(s.commtext->text(), "");
    EXPECT_FALSE(shown(s.comframe));
}

TEST_F(OpenBillTest, GridShowsTheLinesByOriginThenLineNumberInTheirFormats) {
    addLine("T5", 2, "Steak", "m", 2, 2, 612.5, 1225, "kitchen");
    addLine("T5", 1, "Soup", "m", 1, 0, 4.5, 4.5, "grill");
    addLine("T5", QVariant(), "####SMITH####", "a", QVariant(), QVariant(), QVariant(), QVariant(),
            "");
    addLine("T6", 1, "Other table", "m", 1, 0, 9, 9, "bar");
    shared().execute("INSERT INTO tables (TableId, billno) VALUES ('T5', '42')");
    enterceipt& s = screen();
    s.readbill("T5");

    const forms::Grid& grid = *s.bill[0];
    // rowcount counts cells, not lines: 3 lines of 23 columns make 69. The grid itself has one row
    // more, its header.
    EXPECT_EQ(s.rowcount, 69);
    ASSERT_EQ(grid.rowsWithHeader(), 4);
    EXPECT_EQ(grid.textArray(0), "Description");
    EXPECT_EQ(grid.textArray(22), "taxvalue4");
    struct Row {
        int row;
        QStringList cells;  // columns 0 to 5, 11, 13 and 16
    } rows[] = {
        {1, {"####SMITH####", "", "", "", "", "a", "True", "", "1.23"}},
        {2, {"Soup", "", "4.50", "1", "4.50", "m", "True", "1", "1.23"}},
        {3, {"Steak", "2", "612.50", "2", "1225.00", "m", "True", "2", "1.23"}},
    };
    for (const Row& r : rows) {
        QStringList cells;
        // Cells are numbered row by row across 23 columns, so column 13 of row 2 is cell 2 * 23 +
        // 13 = 59. An ordered quantity of 0 shows as an empty cell, just as a missing one does.
        for (int column : {0, 1, 2, 3, 4, 5, 11, 13, 16})
            cells << grid.textArray(r.row * 23 + column);
        EXPECT_EQ(cells, r.cells) << r.row;
    }
    // The bill is totalled after the read: 4.50 + 1225.00, and the three lines' tax 2 of
    // 1.234 each (3.702, shown as 3.70), prices without tax.
    EXPECT_EQ(s.billtotal->text(), "1233.20");
    // The printer of the menu line written last goes to special lines.
    EXPECT_EQ(s.lastprinter, "grill");

    shared().execute("INSERT INTO tables (TableId) VALUES ('T7')");
    s.readbill("T7");
    EXPECT_EQ(s.rowcount, 0);
    EXPECT_EQ(s.bill[0]->rowsWithHeader(), 1);
    EXPECT_EQ(s.billtotal->text(), "0.00");
    // A bill without lines leaves the last printer as it was.
    EXPECT_EQ(s.lastprinter, "grill");
}

TEST_F(OpenBillTest, ReadingWithoutAHeaderKeepsTheScreenAndShowsTheLinesOfTheTableOnScreen) {
    addLine("T5", 1, "Soup", "m", 1, 0, 4.5, 4.5, "grill");
    enterceipt& s = screen();
    // With no header row to read, the lines are those of the table in this box, so it must be set
    // before the read.
    s.table->setText("T5");
    s.setserver("Sam");
    s.comframe->setVisible(true);
    s.readbill("T5");
    EXPECT_EQ(s.service->text(), "Sam");
    EXPECT_FALSE(shown(s.comframe));
    EXPECT_EQ(s.rowcount, 23);
    EXPECT_EQ(s.bill[0]->textArray(23), "Soup");
}

TEST_F(OpenBillTest, QuickSaleBillsReadAsPrinted) {
    enterceipt& s = screen();
    // Both quick sale ids read as printed although the column holds 0; T5, with the same 0, does
    // not.
    for (const auto& [id, printed] :
         {std::pair{"CS", "true"}, {"CS-TILL1", "true"}, {"T5", "False"}}) {
        shared().execute("INSERT INTO tables (TableId, Billprinted) VALUES (?, 0)", {id});
        s.readbill(id);
        EXPECT_EQ(s.printedtext->text(), printed) << id;
    }
}

TEST_F(OpenBillTest, PaidBillBringsThePlanBackUnlessATakeAwayButtonHeldItBack) {
    shared().execute("INSERT INTO tables (TableId, Billpaid) VALUES ('T5', 1)");
    enterceipt& s = screen();
    test::business([](auto& b) { b.tableplan = true; });
    s.suppressplan = true;
    s.readbill("T5");
    EXPECT_FALSE(shown(s.splitbutt));
    EXPECT_FALSE(forms::instance<tables::seltable>().isVisible());
    EXPECT_FALSE(s.suppressplan);  // held back once only

    // Emptying the box lets the next read put the paid text in anew, this time with nothing
    // holding the plan back.
    markpaid("");
    s.readbill("T5");
    EXPECT_TRUE(forms::instance<tables::seltable>().isVisible());
}

TEST_F(OpenBillTest, PaidTextShowsThePlanOnlyWithThePlanOnAndAPaidText) {
    enterceipt& s = screen();
    struct Case {
        bool plan;
        const char* text;
        bool suppress;
        bool shown;
    } cases[] = {{true, "True", false, true},
                 {true, "TRUE", false, true},
                 {true, "False", false, false},
                 {true, "true", true, false},
                 {false, "true", false, false}};
    for (const Case& c : cases) {
        // A plan shown by an earlier case would stay visible and spoil the next check.
        forms::instance<tables::seltable>().hide();
        markpaid("");
        test::business([&](auto& b) { b.tableplan = c.plan; });
        // The flag is set after the box is emptied, so that it meets the marking under test and
        // not the emptying.
        s.suppressplan = c.suppress;
        markpaid(c.text);
        EXPECT_EQ(forms::instance<tables::seltable>().isVisible(), c.shown) << c.text;
        EXPECT_FALSE(s.suppressplan);
    }
}

TEST_F(OpenBillTest, ClearingATableWithoutAHeaderDeletesNothing) {
    addLine("T7", 1, "Soup", "m", 1, 0, 4.5, 4.5, "grill");
    enterceipt& s = screen();
    s.cleartable("T7");
    // Asserted, not just expected, because the next line takes the first dialog.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList({"Sorry, but this could not be located in the database, the "
                                    "database must have been tampered with"}));
    EXPECT_EQ(count("SELECT count(*) FROM tablecontent"), 1);
}

TEST_F(OpenBillTest, ClearingATableDeletesItsHeaderAndLinesAndEmptiesTheGrid) {
    addLine("T8", 1, "Soup", "m", 1, 0, 4.5, 4.5, "grill");
    addLine("T8", 2, "Steak", "m", 1, 0, 20, 20, "grill");
    addLine("T9", 1, "Beer", "m", 1, 0, 5, 5, "bar");
    shared().execute("INSERT INTO tables (TableId) VALUES ('T8'), ('T9')");
    enterceipt& s = screen();
    // The read fills the grid first, so the checks at the end prove that clearing emptied it.
    s.readbill("T8");
    s.cleartable("t8");
    EXPECT_EQ(shared().scalar("SELECT group_concat(TableId) FROM tables").toString(), "T9");
    EXPECT_EQ(shared().scalar("SELECT group_concat(itemname) FROM tablecontent").toString(),
              "Beer");
    EXPECT_EQ(s.bill[0]->rowsWithHeader(), 1);
    // Even the column titles are gone: after a read this cell holds "Description".
    EXPECT_EQ(s.bill[0]->textArray(0), "");
}

TEST_F(OpenBillTest, ServingATableTwiceKeepsOneStampWithTheLaterTime) {
    enterceipt& s = screen();
    s.table->setText("T5");
    s.resact();
    // 120 seconds turn 09:30 into 09:32, and a second stamp for T5 would appear in the joined
    // text.
    clock::advance(120);
    s.resact();
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(\"table\" || '/' || lastserviced) FROM active")
                  .toString(),
              "T5/2026-12-15 09:32:00");
}

}  // namespace
}  // namespace tillora
