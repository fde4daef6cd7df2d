// Split bills on the order entry screen, driven as a waiter does: the table touched, "Split
// Bill", a split bill made and its lines touched over from the bill, opened from its button,
// deleted, paid and handed back paid.
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "bill/amounts.h"
#include "bill/columns.h"
#include "bill/splitbill.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "support/fixture.h"
#include "support/money.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using orderentry::enterceipt;

using Box = std::pair<QString, Icon>;
using Titled = std::pair<QString, QString>;  // a box's text and title

using test::m;

// Table T1 holds bill 12 and table T2 bill 120, each of 2 guests served by Sam. Prices include
// tax; every line carries a first tax of 10 %. Ann is in charge of this workstation's cash
// drawer, and a bill is printed before it is paid.
class SplitModeTest : public test::OrderEntryTest {
  protected:
    // The base set-up runs first because local() and shared() are written to right after it. The
    // clock is set to 19:30:15, which is where the "7:30:15 PM" in later tests comes from, both as
    // the name of an unnamed split bill and in the text of a payment line.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        clock::set(QDateTime(QDate(2026, 3, 5), QTime(19, 30, 15)));
        // With the drawer live and Ann in charge, Pay goes straight to the payment screen.
        // PayAsksThePincodeWhenNobodyHasTheDrawer overwrites these two values for each of its
        // cases.
        local().execute(
            "UPDATE security SET drawinchargeaccess = '3', drawlive = 1, drawincharge = 'Ann'");
        local().execute("UPDATE setup SET printbill = 1");
        // incltax = 1 has to agree with the fixture's `mode`, which starts as Inclusive. A test
        // that changes one changes the other as well, or the taxes stored by addLine would not fit
        // the way the screen adds them up.
        shared().execute("UPDATE setup SET incltax = 1, taxcasc = 0, dualtax = 0, rounding = 1");
        // Ann's pincode 3333 is the one typed on the pad when Pay asks who is taking the money.
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Ann', 3333, '3')");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1'), (1, 'T2')");
        // The numbers 12 and 120 share their first digits on purpose: a search for split bills by
        // a bare "12" prefix would also find those of bill 120.
        header("T1", "12");
        header("T2", "120");
    }
    void header(const QString& table, const QString& billno, double percent = 0) {
        // The old row goes first, so a test may call this again for the same table, to give it a
        // discount or to set Billpaid and Billprinted back to 0. A percent above 0 also sets
        // perpeop to 2.
        shared().execute("DELETE FROM tables WHERE TableId = ?", {table});
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno, Billpaid, Billprinted, "
            "\"Discount%\", perpeop, rowdiv) VALUES (?, 2, 'Sam', ?, 0, 0, ?, ?, 1)",
            {table, billno, percent, percent > 0 ? 2 : 0});
    }
    // A line of T1 with its first tax as the tax mode gives it.
    void addLine(double recordid, const QString& name, double qty, double price) {
        // The tax is worked out from the whole line, not per unit, and depends on `mode`, so a
        // test must set `mode` before it adds lines. With 10 % Inclusive, 3 x 4.50 = 13.50 holds
        // 13.50 x 10 / 110 = 1.23; with Parallel, 12.00 gets 1.20 on top.
        const Money total = bill::lineTotal(m(price), qty);
        const Money tax = bill::lineTaxes(total, {10, 0, 0, 0}, mode)[0].value_or(Money());
        // itemqty and itemordered both get the full quantity, and splitpaid is left NULL, meaning
        // that no unit has been moved to a split bill yet.
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal, itemtaxname, itemtaxperc, itemtaxvalue) "
            "VALUES ('T1', ?, ?, 'c', ?, ?, ?, ?, 'GST', 10, ?)",
            {recordid, name, qty, qty, price, total.toDouble(), tax.toDouble()});
    }
    // A split bill of T1 stored as the screen stores one: its lines (line number, text, units,
    // unit price) counted on the bill's lines.
    void storeSplit(const QString& number, const QString& name,
                    const QList<std::tuple<double, QString, double, double>>& lines,
                    bool printed = false, bool paid = false) {
        double total = 0;
        for (const auto& [recordid, text, qty, price] : lines) {
            // itemloc carries the line number of the bill's line the units came from; it ties the
            // split line back to tablecontent. The tax value is stored as 0, so a test using this
            // helper should not expect a stored tax.
            shared().execute(
                "INSERT INTO sbcontent (billno, sbname, itemname, itemqty, itemprice, sbtotal, "
                "itemtaxname, itemtaxper, itemtaxvalue, itemtaxname2, itemtaxper2, "
                "itemtaxvalue2, itemloc) VALUES (?, ?, ?, ?, ?, ?, 'GST', 10, 0, '-', 0, 0, ?)",
                {number, name, text, qty, price, qty * price, recordid});
            // The units are added to those counted by earlier split bills, so two bills with 1 and
            // 2 units of a line leave splitpaid at 3. coalesce is needed because addLine leaves
            // the column NULL, and NULL + 1 is NULL. The line must exist already: without it this
            // update matches no row and the count is lost silently.
            shared().execute(
                "UPDATE tablecontent SET splitpaid = coalesce(splitpaid, 0) + ? "
                "WHERE TableId = 'T1' AND recordid = ?",
                {qty, recordid});
            total += qty * price;
        }
        // The header row comes last because its total is summed up in the loop: 2 x 4.5 + 1 x 8
        // gives 17. The table is fixed to T1, as it is in the update of the lines.
        shared().execute(
            "INSERT INTO sbtables (sbtableid, sbbillno, sbname, sbbilltotal, billprinted, "
            "billpaid) VALUES ('T1', ?, ?, ?, ?, ?)",
            {number, name, total, printed ? 1 : 0, paid ? 1 : 0});
    }

    // The working area in front with the table of `button` touched.
    static enterceipt& open(int button = 0) {
        // The reference is valid until the forms are destroyed; a test that calls
        // forms::destroyAll() has to call open() again and use the new one.
        enterceipt& s = screen();
        s.serverallowed->setText("all");
        if (!s.isVisible()) s.show();
        s.Command1[button]->click();
        return s;
    }
    // Split mode of the table on screen.
    static void split() { screen().splitbutt->click(); }
    // "Create new Split Bill", named `name`; the name prompt is taken.
    void create(const QString& name) {
        // The reply is queued before the click because the name prompt comes up while the click is
        // being handled.
        dialogs_.type(name);
        screen().createsplitt->click();
        // Reading the boxes here also removes the prompt, so a later check that no box was shown
        // is not upset by it.
        EXPECT_EQ(boxes(), QStringList{"A -Please enter a Name you wish to assign to this "
                                       "splitbill\r\rB- Leave this line blank and the current "
                                       "time will be assign to it as its name"});
    }
    // A finger on row `row` of a grid (1 = its first line).
    static void touch(forms::Grid* grid, int row) {
        // `row` counts the header as 0, as textMatrix does, while QTableWidget numbers its items
        // without the header; hence row - 1. Row 1 is item(0, 0).
        QTableWidgetItem* cell = grid->item(row - 1, 0);
        // ASSERT_NE returns from this function and not from the test, which goes on after the
        // failure. It also requires the function to return void.
        ASSERT_NE(cell, nullptr) << "row " << row;
        // The cell must be scrolled into view first: visualItemRect gives viewport coordinates,
        // and a click at a point outside the viewport would not land on the cell.
        grid->scrollToItem(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(cell).center());
    }
    // A finger on the bill's line numbered `recordid`.
    static void touchLine(double recordid) {
        forms::Grid* grid = screen().bill[0];
        // Row 0 is the header. The line is found by its number in the Loc column, not by its
        // position, and a row with an empty Loc cell is passed over, so it cannot be taken for a
        // numbered line.
        for (int r = 1; r < grid->rowsWithHeader(); ++r)
            if (format::val(grid->textMatrix(r, bill::column::Loc)) == recordid &&
                !grid->textMatrix(r, bill::column::Loc).isEmpty())
                return touch(grid, r);
        // Reached when no row matched; the test is marked as failed but keeps running, with
        // nothing touched.
        ADD_FAILURE() << "no line " << recordid;
    }
    // The bill grid's cell of the line numbered `recordid`.
    static QString billCell(double recordid, int column) {
        forms::Grid* grid = screen().bill[0];
        for (int r = 1; r < grid->rowsWithHeader(); ++r)
            if (format::val(grid->textMatrix(r, bill::column::Loc)) == recordid)
                return grid->textMatrix(r, column);
        // A word no cell is expected to hold, so a missing line shows up as a failed comparison
        // instead of passing for an empty cell.
        return "none";
    }
    // The lines of the split grid: "text qty price total" each.
    static QStringList splitRows() {
        forms::Grid* grid = screen().splitbill;
        QStringList out;
        // The loop starts below the header row. An empty result therefore means a split bill
        // without lines, not a missing grid.
        for (int r = 1; r < grid->rowsWithHeader(); ++r)
            out << QStringList{grid->textMatrix(r, 0), grid->textMatrix(r, 1),
                               grid->textMatrix(r, 2), grid->textMatrix(r, 3)}
                       .join(' ');
        return out;
    }
    // The split bills listed: "name number total" each, with the button's colour.
    static QStringList listed() {
        enterceipt& s = screen();
        QStringList out;
        // The screen has 22 buttons for split bills, and those not in use are hidden. The order of
        // the result is the order of the buttons.
        for (int i = 0; i < 22; ++i) {
            if (s.sbbl[i]->isHidden()) continue;
            // Green stands for paid, yellow for printed and white for neither; a bill both printed
            // and paid is green. A colour outside these three appears as its hex name, so the cyan
            // of an open bill would read "#00ffff".
            const QColor c = s.sbbl[i]->property("backcolor").value<QColor>();
            const QString colour = c == QColor(0, 255, 0)       ? "green"
                                   : c == QColor(255, 255, 0)   ? "yellow"
                                   : c == QColor(255, 255, 255) ? "white"
                                                                : c.name();
            out << QStringList{s.sbbl[i]->text(), s.sbbl[i]->property("tag").toString(),
                               s.splitsum[i]->text(), colour}
                       .join(' ');
        }
        return out;
    }
    // The button of the split bill named `name`.
    static int button(const QString& name) {
        // Hidden buttons are skipped because they may still carry the text of an earlier list.
        // With two split bills of the same name, the first one is returned.
        for (int i = 0; i < 22; ++i)
            if (!screen().sbbl[i]->isHidden() && screen().sbbl[i]->text() == name) return i;
        ADD_FAILURE() << "no split bill " << name.toStdString();
        // An index that exists, so the caller can go on using it after the failure has been
        // recorded.
        return 0;
    }
    // NULL, the state of a line no split bill has touched, converts to 0, so callers cannot tell
    // it from a count of zero.
    double splitpaid(double recordid) {
        return shared()
            .scalar("SELECT splitpaid FROM tablecontent WHERE TableId = 'T1' AND recordid = ?",
                    {recordid})
            .toDouble();
    }
    int count(const QString& sql) { return shared().scalar(sql).toInt(); }
    // The box shown last with its icon, after the ones before it are let go.
    Box lastBox() {
        // take() empties the record of boxes, so each check sees what was shown since the previous
        // one. Boxes before the last are dropped without being compared; use onlyBox or boxes()
        // where their number matters.
        const auto shown = dialogs_.take();
        if (shown.isEmpty()) return {"none", Icon::None};
        return {shown.last().box.text, shown.last().box.icon};
    }

    // The one box shown: its text and its title.
    Titled onlyBox() {
        const auto shown = dialogs_.take();
        // The count takes the place of the text when there is not exactly one box, so a failed
        // comparison reads "0 boxes" or "2 boxes".
        if (shown.size() != 1) return {QString("%1 boxes").arg(shown.size()), {}};
        return {shown[0].box.text, shown[0].box.title};
    }

    // Read by addLine; kept in step with setup.incltax by the tests that change it.
    bill::TaxMode mode = bill::TaxMode::Inclusive;
};

// Two refusals are checked: T1 without a line, then T1 with a line but paid. Neither may bring up
// the list of split bills, and the table buttons must stay usable, since locking them belongs to a
// split that has really begun.
TEST_F(SplitModeTest, ABillWithNothingToPayOrPaidAlreadyIsNotSplit) {
    enterceipt& s = open();
    split();
    EXPECT_EQ(lastBox(), Box("IMFOFRMATION\r===================\rSorry, but the Bill is "
                             "empty,or has been already paid for, there is nothing to split",
                             Icon::Information));
    EXPECT_TRUE(s.sbframe->isHidden());

    addLine(1, "Soup", 1, 5);
    shared().execute("UPDATE tables SET Billpaid = 1 WHERE TableId = 'T1'");
    // The table is touched again so that the screen reads the line added and the changed header;
    // the paid flag is then set on the screen as well.
    open();
    markpaid("TRUE");
    split();
    EXPECT_EQ(lastBox(),
              Box("This bill has been paid completely, it cannot be split", Icon::Exclamation));
    EXPECT_TRUE(s.sbframe->isHidden());
    EXPECT_TRUE(s.Command1[0]->isEnabled());
}

TEST_F(SplitModeTest, SplitModeLocksTheScreenUntilHideLeavesItIdle) {
    addLine(1, "Soup", 1, 5);
    enterceipt& s = open();
    split();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(s.sbframe->isVisible());
    EXPECT_EQ(s.sbframe->title(), "SPLIT BILLS FOR TABLE: T1");
    EXPECT_TRUE(listed().isEmpty());
    // Everything here could change or leave the bill while its units are being moved. The same
    // list is used again after Hide, so a control added to the lock is checked in both directions.
    const QList<QWidget*> locked{
        s.Command2[1],  s.Command6, s.messbutt[0], s.exbutt,      s.Command5, s.vouchbutt,
        s.finshiftcomm, s.drawcomm, s.divbutt,     s.holdbutt,    s.voidbutt, s.hidebutt,
        s.ncbutt,       s.table,    s.openbutt,    s.delbillitem, s.relbutt};
    for (QWidget* c : locked) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // Just the first 48 buttons are locked; numbers 48 and 49 stay enabled throughout split mode.
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(s.Command1[i]->isEnabled()) << i;
    EXPECT_TRUE(s.Command1[48]->isEnabled());
    EXPECT_TRUE(s.Command1[49]->isEnabled());
    EXPECT_TRUE(s.splitbutt->isHidden());

    s.Command18->click();  // "Hide"
    // clrall leaves "No Charge" and "Sell Gift Card/Vouch." off itself.
    for (QWidget* c : locked)
        if (c != s.ncbutt && c != s.vouchbutt)
            EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    for (int i = 0; i < 48; ++i) EXPECT_TRUE(s.Command1[i]->isEnabled()) << i;
    EXPECT_FALSE(s.ncbutt->isEnabled());
    EXPECT_TRUE(s.sbframe->isHidden());
    EXPECT_TRUE(s.tbframe->isHidden());
    EXPECT_TRUE(s.bill[0]->isHidden());  // idle: the waiter opens the table again
    EXPECT_EQ(s.splitbilltotal->text(), "0");
}

// Follows one line from its first unit to its last: three units are moved, the fourth touch is
// refused, and the grid, the bill's Paid column, the line's splitpaid and the stored split bill
// have to agree.
TEST_F(SplitModeTest, TouchedLinesMoveOneUnitAtATimeOntoTheSplitBillOpen) {
    // Three units are ordered, so three touches succeed and the fourth finds none left.
    addLine(1, "Soup", 3, 4.5);
    addLine(2, "####ANN SMITH####", 1, 0);
    addLine(3, "#Dine In Surcharge#", 1, 2);
    addLine(4, "-------------------------------", 0, 0);
    enterceipt& s = open();
    split();
    create("Ann");
    EXPECT_EQ(s.sbname->text(), "Ann");
    EXPECT_EQ(s.sbillno->text(), "12:1");
    EXPECT_TRUE(s.tbframe->isVisible());
    EXPECT_TRUE(s.sbframe->isHidden());
    EXPECT_TRUE(s.temppay->isVisible());
    EXPECT_EQ(s.splitbilltotal->text(), "0.00");
    EXPECT_EQ(count("SELECT count(*) FROM sbtables"), 0);  // stored with its first unit

    // The customer's name, a surcharge and a divider stay where they are, without a word.
    for (double line : {2, 3, 4}) touchLine(line);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(splitRows().isEmpty());

    for (int i = 0; i < 3; ++i) touchLine(1);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(splitRows(), QStringList{"Soup 3 4.50 13.50"});
    // The tax held in the price of all three units: 13.50 x 10 / 110 = 1.227, rounded to 1.23.
    EXPECT_EQ(s.splitbill->textMatrix(1, bill::splitcolumn::TaxValue), "1.23");
    EXPECT_EQ(s.splitbilltotal->text(), "13.50");
    EXPECT_EQ(billCell(1, bill::column::Paid), "3");
    EXPECT_EQ(splitpaid(1), 3);
    // Prices with tax: the split bill shows no subtotal and tax of its own.
    EXPECT_TRUE(s.subtext->isHidden());
    EXPECT_TRUE(s.Label15->isHidden());
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbbillno = '12:1' AND sbname = 'Ann' "
                    "AND sbbilltotal = 13.5 AND sbtableid = 'T1'"),
              1);

    // splitpaid is 3 and so is the quantity ordered. The touch must be answered with a box and
    // must not raise the count to 4.
    touchLine(1);
    EXPECT_EQ(lastBox(), Box("INFORMATION\r================================\rAll Quantities "
                             "ordered from this Item have been added to this or other split "
                             "bills on this table",
                             Icon::Information));
    EXPECT_EQ(splitpaid(1), 3);

    s.Command3->click();  // "Exit": back to the list
    EXPECT_TRUE(s.tbframe->isHidden());
    // The split bill has neither been printed nor paid, hence white.
    EXPECT_EQ(listed(), QStringList{"Ann 12:1 13.50 white"});
}

TEST_F(SplitModeTest, PrintBillPrintsTheSplitBillOpenAsShownAndListsItPrinted) {
    local().execute("UPDATE setup SET billprinter = 'bill'");
    // Left-over spool files are cleared away so that entry 0 below is the one printed by this
    // test.
    QDir(devices::spoolFolder("bill")).removeRecursively();
    QDir().mkpath(devices::spoolFolder("bill"));
    addLine(1, "Soup", 3, 4.5);
    enterceipt& s = open();
    split();
    create("Ann");
    touchLine(1);
    touchLine(1);

    s.splitprint->click();
    EXPECT_TRUE(boxes().isEmpty());
    const QList<devices::SpoolEntry> spool = devices::readSpool("bill");
    ASSERT_FALSE(spool.isEmpty());
    // The document is compared by its texts, joined into one string: the item and the total of the
    // two units moved, 2 x 4.50 = 9.00, must occur somewhere in it. The layout is not checked.
    const QString invoice = spool[0].document.texts().join('\n');
    EXPECT_TRUE(invoice.contains("Soup")) << invoice.toStdString();
    EXPECT_TRUE(invoice.contains("9.00")) << invoice.toStdString();
    EXPECT_EQ(s.sbprinted->text(), "true");
    // Printing has to mark the stored row as well as the screen, because the list takes the yellow
    // of a printed bill from what is stored.
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbbillno = '12:1' AND billprinted = 1 "
                    "AND sbbilltotal = 9"),
              1);

    s.Command3->click();
    EXPECT_EQ(listed(), QStringList{"Ann 12:1 9.00 yellow"});
}

// The prefix "A2#" says that 2 units are paid for, and the line holds 2, so none is left to move
// even though splitpaid is still empty. The refusal must leave that count at 0.
TEST_F(SplitModeTest, ALineWhoseTextCountsItsUnitsPaidForStaysOnTheBill) {
    addLine(1, "A2#Soup", 2, 4);
    enterceipt& s = open();
    split();
    create("Ann");
    touchLine(1);
    EXPECT_EQ(onlyBox(), Titled("All of the selected items have been paid for, this "
                                "item will not be transfered",
                                "Tillora INFO"));
    EXPECT_TRUE(splitRows().isEmpty());
    EXPECT_EQ(splitpaid(1), 0);
    EXPECT_EQ(s.splitbilltotal->text(), "0.00");
}

TEST_F(SplitModeTest, WherePricesExcludeTaxTheSplitBillShowsItsSubtotalAndTax) {
    // The mode and incltax are changed together, and before addLine, which works out the stored
    // tax from the mode.
    mode = bill::TaxMode::Parallel;
    shared().execute("UPDATE setup SET incltax = 0");
    addLine(1, "Steak", 1, 12);
    addLine(2, "Salad", 1, 7.48);
    enterceipt& s = open();
    split();
    create("Ann");
    touchLine(1);
    touchLine(2);
    EXPECT_TRUE(s.subtext->isVisible());
    EXPECT_TRUE(s.taxtext->isVisible());
    EXPECT_TRUE(s.Label17->isVisible());
    // 12.00 + 7.48 = 19.48; with the taxes of 1.95 on top the total is 21.43. In the Inclusive
    // tests these fields stay hidden, since the tax is already in the prices.
    EXPECT_EQ(s.subtext->text(), "19.48");
    EXPECT_EQ(s.taxtext->text(), "1.95");  // 1.20 + 0.75
    EXPECT_EQ(s.splitbilltotal->text(), "21.43");
}

// A bill under the general tax-free amount is charged without its taxes; a split bill carries
// them, and so would cost more than the bill.
TEST_F(SplitModeTest, AUnitThatWouldMakeTheSplitBillDearerThanTheBillStaysOnTheBill) {
    mode = bill::TaxMode::Parallel;
    // The bill of 12.00 lies under the limit of 100, so it is charged without its 1.20 of tax.
    shared().execute("UPDATE setup SET incltax = 0, gentaxfree = 100");
    addLine(1, "Steak", 1, 12);
    enterceipt& s = open();
    ASSERT_EQ(s.billtotal->text(), "12.00");
    split();
    create("Ann");
    // The split bill would come to 12.00 + 1.20 = 13.20, more than the 12.00 of the bill, so the
    // unit is refused. Nothing may be left behind: no row in the grid, no unit counted and no
    // split bill stored.
    touchLine(1);
    EXPECT_EQ(onlyBox(), Titled("INFORMATION\r===================================\rThis Bill has "
                                "been completely split (on one ore more split bills)",
                                "Tillora INFO"));
    EXPECT_TRUE(splitRows().isEmpty());
    EXPECT_EQ(splitpaid(1), 0);
    EXPECT_EQ(count("SELECT count(*) FROM sbtables"), 0);
}

TEST_F(SplitModeTest, ASplitBillLeftEmptyIsNotKeptAndABlankNameIsTheTime) {
    addLine(1, "Soup", 1, 5);
    enterceipt& s = open();
    split();
    // A name made up of blanks counts as no name, just like an empty one, and the time set in
    // SetUp takes its place.
    create("   ");
    EXPECT_EQ(s.sbname->text(), "7:30:15 PM");
    s.Command3->click();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM sbtables"), 0);
    create("");  // Cancel
    EXPECT_EQ(s.sbname->text(), "7:30:15 PM");
    touchLine(1);
    s.Command3->click();
    // The number is 12:1 again although a split bill was opened and left before this one: a split
    // bill without lines is not stored and so uses up no number.
    EXPECT_EQ(listed(), QStringList{"7:30:15 PM 12:1 5.00 white"});
}

TEST_F(SplitModeTest, TwentyTwoSplitBillsAreAsManyAsABillTakes) {
    addLine(1, "Soup", 30, 1);
    // Each of the 21 stored bills takes one of the 30 units, which leaves 9, so the 22nd bill can
    // still be given a unit. Without one it would not be kept, and the limit would not be reached.
    for (int n = 1; n <= 21; ++n)
        storeSplit(QString("12:%1").arg(n), QString("S%1").arg(n), {{1, "Soup", 1, 1}});
    enterceipt& s = open();
    split();
    EXPECT_EQ(listed().size(), 21);
    create("V");
    EXPECT_EQ(s.sbillno->text(), "12:22");
    touchLine(1);
    s.Command3->click();
    EXPECT_EQ(listed().size(), 22);
    // The button is clicked directly and not through create(), because a refusal is expected here
    // instead of the name prompt.
    s.createsplitt->click();
    EXPECT_EQ(lastBox(),
              Box("Sorry, but you are not allowed to split table 12 any further", Icon::Critical));
    EXPECT_TRUE(s.sbframe->isVisible());
}

TEST_F(SplitModeTest, ASplitBillOpensFromItsButtonAndAPaidOneCannotChange) {
    addLine(1, "Soup", 3, 4.5);
    addLine(2, "Wine", 2, 8);
    // Ann's bill is paid and printed, Bob's just printed. Together they take all 3 units of Soup
    // and 1 of the 2 units of Wine.
    storeSplit("12:1", "Ann", {{1, "Soup", 1, 4.5}}, true, true);
    storeSplit("12:2", "Bob", {{1, "Soup", 2, 4.5}, {2, "Wine", 1, 8}}, true);
    // A stored total that does not fit the lines shows where each figure comes from: the list
    // gives the stored 99.00, while the opened bill adds up its lines, 2 x 4.50 + 1 x 8.00 =
    // 17.00.
    shared().execute("UPDATE sbtables SET sbbilltotal = 99 WHERE sbname = 'Bob'");
    enterceipt& s = open();
    split();
    EXPECT_EQ(listed(), (QStringList{"Ann 12:1 4.50 green", "Bob 12:2 99.00 yellow"}));

    s.sbbl[button("Bob")]->click();
    EXPECT_TRUE(s.tbframe->isVisible());
    EXPECT_TRUE(s.sbframe->isHidden());
    // The button of the split bill being opened turns cyan; Bob's is the second one, index 1.
    EXPECT_EQ(s.sbbl[1]->property("backcolor").value<QColor>(), QColor(0, 255, 255));
    EXPECT_EQ(s.sbillno->text(), "12:2");
    EXPECT_EQ(s.sbprinted->text(), "True");
    EXPECT_EQ(s.sbpaid->text(), "False");
    EXPECT_TRUE(s.temppay->isVisible());
    EXPECT_EQ(splitRows(), (QStringList{"Soup 2 4.50 9.00", "Wine 1 8.00 8.00"}));
    // Row 0 is the header: the Pos column must still have its heading after the grid has been
    // filled from the store.
    EXPECT_EQ(s.splitbill->textMatrix(0, bill::splitcolumn::Pos), "loc");
    EXPECT_EQ(s.splitbilltotal->text(), "17.00");  // from its lines, not as it was stored

    s.Command3->click();
    s.sbbl[button("Ann")]->click();
    EXPECT_EQ(s.sbpaid->text(), "True");
    EXPECT_TRUE(s.temppay->isHidden());
    // Wine still has one unit free, so the refusal can only come from the split bill being paid
    // and not from a lack of units.
    touchLine(2);
    EXPECT_EQ(lastBox(), Box("INFORMATION\r===========================\rThis Split has "
                             "been paid, no items can be added to it",
                             Icon::Information));
    // The other direction is closed too: no unit can be taken off a paid split bill, and the
    // counts stay at 1 + 2 = 3 for Soup and 1 for Wine.
    touch(s.splitbill, 1);
    EXPECT_EQ(lastBox(), Box("This Splitbill cannot be altered, it has been paid", Icon::Critical));
    EXPECT_EQ(splitpaid(1), 3);
    EXPECT_EQ(splitpaid(2), 1);
}

TEST_F(SplitModeTest, AnArmedDeletionRemovesTheSplitBillTouchedUnlessItIsPaid) {
    // The line numbers 4 and 7 differ from the rows 1 and 2 the lines stand in, so units handed
    // back by row instead of by line number would show up in the counts below.
    addLine(4, "Soup", 3, 4.5);
    addLine(7, "Wine", 2, 8);
    storeSplit("12:1", "Ann", {{4, "Soup", 1, 4.5}}, false, true);
    storeSplit("12:2", "Bob", {{4, "Soup", 2, 4.5}, {7, "Wine", 1, 8}});
    enterceipt& s = open();
    split();

    // Deleting takes two answers: this one arms the deletion, and the next is asked about the
    // split bill then touched. Each must be queued before the click that asks for it.
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure want to remove a split bill ",
                                    "Please click/touch the split bill you wish to delete"}));
    EXPECT_TRUE(s.splitsession().deleteArmed());
    dialogs_.answer(Answer::No);  // not this one: it opens instead
    s.sbbl[button("Bob")]->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to delete the split Bill BOB"});
    // A No uses up the arming as well, so the next split bill touched is not at risk of being
    // deleted.
    EXPECT_FALSE(s.splitsession().deleteArmed());
    EXPECT_TRUE(s.tbframe->isVisible());
    EXPECT_EQ(splitRows().size(), 2);

    s.Command3->click();
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    // The two boxes of arming are dropped here so that the check after the touch sees its own
    // question alone.
    boxes();
    dialogs_.answer(Answer::Yes);
    s.sbbl[button("Bob")]->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to delete the split Bill BOB"});
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbname = 'Bob'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM sbcontent WHERE sbname = 'Bob'"), 0);
    // Bob's units go back to the lines they came from: Soup 3 - 2 = 1, which is Ann's unit, and
    // Wine 1 - 1 = 0.
    EXPECT_EQ(splitpaid(4), 1);
    EXPECT_EQ(splitpaid(7), 0);
    EXPECT_EQ(billCell(4, bill::column::Paid), "1");  // the bill read again
    EXPECT_EQ(listed(), QStringList{"Ann 12:1 4.50 green"});
    EXPECT_TRUE(s.tbframe->isHidden());
    EXPECT_FALSE(s.splitsession().deleteArmed());

    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    boxes();
    dialogs_.answer(Answer::Yes);
    // Even a confirmed deletion is refused for a paid split bill. Its rows and its counted unit
    // stay, and the arming ends here as it does after a deletion that went through.
    s.sbbl[button("Ann")]->click();
    EXPECT_EQ(lastBox(), Box("Sorry, this Split Bill cannot be deleted, it has bee paid for\rThe "
                             "paid SPLIT BILLS will be automatically deleted when the MAIN BILL "
                             "has been cleared or deleted",
                             Icon::Critical));
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbname = 'Ann'"), 1);
    EXPECT_EQ(splitpaid(4), 1);
    EXPECT_EQ(listed(), QStringList{"Ann 12:1 4.50 green"});
    EXPECT_FALSE(s.splitsession().deleteArmed());
}

TEST_F(SplitModeTest, ATouchOnALineOfTheSplitBillGivesOneUnitBack) {
    addLine(1, "Cake", 3, 2.5);
    enterceipt& s = open();
    split();
    create("Ann");
    for (int i = 0; i < 3; ++i) touchLine(1);
    ASSERT_EQ(splitRows(), QStringList{"Cake 3 2.50 7.50"});

    touch(s.splitbill, 1);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(splitRows(), QStringList{"Cake 2 2.50 5.00"});
    // The tax is worked out again for the 2 units left: 5.00 x 10 / 110 = 0.4545, rounded to 0.45.
    EXPECT_EQ(s.splitbill->textMatrix(1, bill::splitcolumn::TaxValue), "0.45");
    EXPECT_EQ(s.splitbilltotal->text(), "5.00");
    EXPECT_EQ(shared().scalar("SELECT sbbilltotal FROM sbtables").toDouble(), 5);
    EXPECT_EQ(billCell(1, bill::column::Paid), "2");
    // Units moved or given back change the Paid column and not the bill's own total, which stays
    // at 3 x 2.50 = 7.50.
    EXPECT_EQ(s.billtotal->text(), "7.50");

    // The last unit takes the line with it: the row leaves the grid and sbcontent instead of
    // staying with a quantity of 0.
    touch(s.splitbill, 1);
    touch(s.splitbill, 1);
    EXPECT_TRUE(splitRows().isEmpty());
    EXPECT_EQ(splitpaid(1), 0);
    EXPECT_EQ(count("SELECT count(*) FROM sbcontent"), 0);
}

TEST_F(SplitModeTest, PayHandsTheSplitBillToThePaymentScreen) {
    addLine(1, "Soup", 2, 4.5);
    enterceipt& s = open();
    split();
    create("Ann");

    // An empty split bill is refused before anything is written, so sbtables must still have no
    // row.
    s.temppay->click();  // nothing on it yet
    EXPECT_EQ(lastBox(), Box("There is nothing to pay, please try again later", Icon::Critical));
    EXPECT_EQ(count("SELECT count(*) FROM sbtables"), 0);

    touchLine(1);
    payment::cashform& pay = forms::loaded<payment::cashform>();
    // Amounts are put into the tender fields of the payment form before it is shown, as if left by
    // an earlier payment. Pay has to clear them, or they would be counted towards this split bill.
    for (QLineEdit* tender : {pay.cashtext.data(), pay.cardtext1.data(), pay.cardtext4.data(),
                              pay.chequetext.data(), pay.gifttext[0].data()})
        tender->setText("9");
    local().execute("UPDATE setup SET printbill = 0");
    markprinted("true");
    s.temppay->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(pay.isVisible());
    // One of the two units was moved, so 4.50 is due and not the 9.00 of the whole bill.
    EXPECT_EQ(pay.balancetext->text(), "4.50");
    EXPECT_EQ(pay.total->text(), "4.50");
    EXPECT_EQ(pay.partpay->text(), "true");
    EXPECT_EQ(pay.cname->text(), "Ann");
    // The payment carries both numbers: the split bill's 12:1 in the request and the main bill's
    // 12 in its own field.
    EXPECT_EQ(pay.request().splitno, "12:1");
    EXPECT_EQ(pay.bill->text(), "12");
    EXPECT_EQ(pay.tabelno->text(), "T1");
    EXPECT_EQ(pay.usertext->text(), "Ann");
    for (QLineEdit* tender : {pay.cashtext.data(), pay.cardtext1.data(), pay.cardtext4.data(),
                              pay.chequetext.data(), pay.gifttext[0].data()})
        EXPECT_TRUE(tender->text().isEmpty());
    // The flag was set to "true" just before; Pay puts it back to "false".
    EXPECT_EQ(s.printedtext->text(), "false");
    EXPECT_TRUE(s.tbframe->isVisible());  // the split bill stays open behind the payment
    EXPECT_FALSE(s.ncbutt->isEnabled());
}

TEST_F(SplitModeTest, ASplitBillThatCannotBeStoredIsNeitherChangedNorPaid) {
    addLine(1, "Soup", 3, 4.5);
    enterceipt& s = open();
    split();
    create("Ann");
    touchLine(1);
    ASSERT_EQ(splitRows(), QStringList{"Soup 1 4.50 4.50"});
    // From here on, each write to sbcontent fails, while tablecontent and sbtables have no trigger
    // and can still be written. The first unit is stored before this, so there is a state that
    // must survive. arg() replaces both places of %1 with the same word.
    for (const char* when : {"INSERT", "UPDATE", "DELETE"})
        shared().execute(QString("CREATE TRIGGER full%1 BEFORE %1 ON sbcontent "
                                 "BEGIN SELECT RAISE(ABORT, 'The disk is full.'); END")
                             .arg(when));

    touchLine(1);  // the unit is not counted when its split bill is not stored
    const QStringList moved = boxes();
    ASSERT_EQ(moved.size(), 1);
    EXPECT_TRUE(moved[0].startsWith("Tillora was unable to complete the task"));
    // The count lives in tablecontent, where the write itself would succeed. That it stays at 1
    // shows that the unit is not counted apart from its split line.
    EXPECT_EQ(splitpaid(1), 1);
    EXPECT_EQ(splitRows(), QStringList{"Soup 1 4.50 4.50"});

    touch(s.splitbill, 1);  // nor given back
    const Box back = lastBox();
    EXPECT_TRUE(back.first.startsWith("Tillora has encountered the following error: "))
        << back.first.toStdString();
    EXPECT_EQ(back.second, Icon::Critical);
    EXPECT_EQ(splitpaid(1), 1);
    EXPECT_EQ(splitRows(), QStringList{"Soup 1 4.50 4.50"});

    // Pay stores the split bill before it shows the payment screen, so the failing write has to
    // stop it there. The split bill stays open, and the payment form stays hidden.
    s.temppay->click();  // nor paid
    const auto shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 1);
    // The error's number after a blank, a blank and its description.
    EXPECT_TRUE(QRegularExpression("^Tillora has encountered the following Error:\\r -?\\d+ \\S")
                    .match(shown[0].box.text)
                    .hasMatch())
        << shown[0].box.text.toStdString();
    EXPECT_EQ(shown[0].box.icon, Icon::Critical);
    EXPECT_FALSE(forms::instance<payment::cashform>().isVisible());
    EXPECT_TRUE(s.tbframe->isVisible());
    EXPECT_EQ(count("SELECT count(*) FROM sbcontent WHERE itemqty = 1 AND sbtotal = 4.5"), 1);
    // sbtables could be written to, yet its total must still be 4.5, in step with the single unit
    // in sbcontent.
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbbilltotal = 4.5"), 1);
}

TEST_F(SplitModeTest, PayAsksThePincodeWhenNobodyHasTheDrawer) {
    addLine(1, "Soup", 2, 4.5);
    // `live` and `incharge` go into the security table, `paid` and `server` onto the screen. `box`
    // is the text expected, `pad` whether the pincode pad comes up and `list` whether the screen
    // returns to the list of split bills.
    struct Case {
        const char* what;
        int live;
        QString incharge, paid, server;
        QString box;  // "" none
        bool pad, list;
    };
    // Each case stops Pay at a different point. A missing waiter or a paid bill gives a box. A
    // live drawer with nobody in charge leads back to the list without a word. A drawer that is
    // not live asks for the pincode, but not for a paid bill, as the last case shows.
    const Case cases[] = {
        {"no waiter", 1, "Ann", "False", "",
         "You must select a Table Number, Fill in the amount "
         "of people and who is servicing the table",
         false, false},
        {"drawer open to nobody", 1, "", "False", "Sam", "", false, true},
        {"drawer not live", 0, "Ann", "False", "Sam", "", true, true},
        {"bill paid", 0, "Ann", "true", "Sam", "The Bill has been paid already", false, false},
    };
    for (const Case& c : cases) {
        // The drawer's settings are changed before the forms are destroyed and made anew, so the
        // new screen starts out with the values of this case.
        local().execute("UPDATE security SET drawlive = ?, drawincharge = ?", {c.live, c.incharge});
        forms::destroyAll();
        enterceipt& s = open();
        split();
        create("Ann");
        touchLine(1);
        // The waiter and the paid flag are set after the unit has been moved and right before Pay,
        // so that they affect the payment and not the steps leading up to it.
        s.setserver(c.server);
        markpaid(c.paid);
        s.temppay->click();
        EXPECT_EQ(boxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box}) << c.what;
        EXPECT_FALSE(forms::instance<payment::cashform>().isVisible()) << c.what;
        EXPECT_EQ(s.passframe->isVisible(), c.pad) << c.what;
        EXPECT_EQ(s.sbframe->isVisible(), c.list) << c.what;
        // Whatever stops the payment, the split bill itself must remain stored.
        EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbname = 'Ann'"), 1) << c.what;
        if (c.pad) {
            // destext holds the name of the form to be opened once the pincode is accepted; the
            // split bill stays open behind the pad until then.
            EXPECT_EQ(s.destext->text(), "cashform");
            EXPECT_TRUE(s.tbframe->isVisible());
            // 3333 is Ann's pincode from SetUp. The payment must then open just as it does with
            // the drawer live: in her name, as a part payment, for 12:1 and 4.50.
            s.passtext->setText("3333");
            s.okbutt->click();
            payment::cashform& pay = forms::instance<payment::cashform>();
            EXPECT_TRUE(pay.isVisible());
            EXPECT_EQ(pay.usertext->text(), "Ann");
            EXPECT_EQ(pay.partpay->text(), "true");
            EXPECT_EQ(pay.request().splitno, "12:1");
            EXPECT_EQ(pay.balancetext->text(), "4.50");
        }
        // The next case creates "Ann" again and expects number 12:1, so the split bills are
        // removed and the units given free. NULL is the value addLine leaves in splitpaid.
        shared().execute("DELETE FROM sbtables");
        shared().execute("DELETE FROM sbcontent");
        shared().execute("UPDATE tablecontent SET splitpaid = NULL");
    }
}

// A bill paid in parts: each part's total worked out by hand. Prices with tax take the
// discount from the whole part, prices without tax from its prices only, as the bill does;
// the parts add up to the bill, but for the coin the bill is rounded to.
TEST_F(SplitModeTest, ADiscountedBillPaidInPartsIsPaidExactlyWithItsLastPart) {
    struct Part {
        QString name;
        QList<double> touches;  // the line numbers touched, one unit each
        QString total;
    };
    // `coin` goes into setup.rounding, the step the bill's total is rounded to, and `percent` is
    // the bill's discount. `lines` holds the line number, text, units and unit price in the order
    // addLine takes them.
    struct Case {
        const char* what;
        bill::TaxMode mode;
        int coin;
        double percent;
        QList<std::tuple<double, QString, double, double>> lines;
        QString billtotal;
        QList<Part> parts;
    };
    const Case cases[] = {
        // 47.60 less 10 % (4.76) = 42.84; 32.50 x 0.9 = 29.25 and 15.10 x 0.9 = 13.59.
        {"two parts",
         bill::TaxMode::Inclusive,
         1,
         10,
         {{1, "Steak", 1, 24}, {2, "Wine", 2, 8.5}, {3, "Soup", 1, 6.6}},
         "42.84",
         {{"Ann", {1, 2}, "29.25"}, {"Bob", {2, 3}, "13.59"}}},
        // 57.60 less 15 % (8.64) = 48.96, which the coin of 5 makes 48.95; each part 19.20
        // less 15 % = 16.32, taken after the coin and not rounded to it again.
        {"three parts",
         bill::TaxMode::Inclusive,
         5,
         15,
         {{1, "Pizza", 3, 15.9}, {2, "Cola", 3, 3.3}},
         "48.95",
         {{"Ann", {1, 2}, "16.32"}, {"Bob", {1, 2}, "16.32"}, {"Cy", {1, 2}, "16.32"}}},
        // 30.00 less 10 % (3.00) = 27.00, and its taxes of 3.00 on top: 30.00; Ann's part
        // 22.00 less 2.00, Bob's 11.00 less 1.00.
        {"prices without tax",
         bill::TaxMode::Parallel,
         1,
         10,
         {{1, "Steak", 1, 20}, {2, "Wine", 1, 10}},
         "30.00",
         {{"Ann", {1}, "20.00"}, {"Bob", {2}, "10.00"}}},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        shared().execute("DELETE FROM sbtables");
        shared().execute("DELETE FROM sbcontent");
        // The rounding and the tax setting are written before the screen is made anew below.
        shared().execute("UPDATE setup SET rounding = ?, incltax = ?",
                         {c.coin, c.mode == bill::TaxMode::Inclusive ? 1 : 0});
        // The header is replaced, which brings in the discount and also sets Billpaid back to 0
        // after the case before has paid the bill.
        header("T1", "12", c.percent);
        mode = c.mode;
        for (const auto& [recordid, text, qty, price] : c.lines)
            addLine(recordid, text, qty, price);
        forms::destroyAll();
        enterceipt& s = open();
        ASSERT_EQ(s.billtotal->text(), c.billtotal) << c.what;

        split();
        // All the parts are made and closed before the first is paid, so each payment but the last
        // leaves unpaid split bills behind.
        for (const Part& p : c.parts) {
            create(p.name);
            for (double line : p.touches) touchLine(line);
            EXPECT_EQ(s.splitbilltotal->text(), p.total) << c.what << " " << p.name.toStdString();
            s.Command3->click();
        }
        EXPECT_TRUE(boxes().isEmpty()) << c.what;
        // The number of split lines before any payment, for instance 2 + 2 = 4 for "two parts". It
        // must not change until the last part is paid.
        const int stored = count("SELECT count(*) FROM sbcontent");

        for (int i = 0; i < c.parts.size(); ++i) {
            const Part& p = c.parts[i];
            // Each payment leaves the screen idle with both split frames hidden, so the table has
            // to be touched and split mode entered again for the next part.
            open();
            split();
            s.sbbl[button(p.name)]->click();
            s.temppay->click();
            payment::cashform& pay = forms::instance<payment::cashform>();
            ASSERT_TRUE(pay.isVisible()) << c.what;
            EXPECT_EQ(pay.balancetext->text(), p.total);
            // Called directly in place of taking money on the payment form, while the split bill
            // is still the one open on the screen.
            s.splitpartpaid();  // the payment recorded
            pay.hide();
            EXPECT_TRUE(boxes().isEmpty()) << c.what;
            const bool last = i == c.parts.size() - 1;
            // Each part adds one payment line to the bill. Their texts are alike because the clock
            // stands still, so they are counted: 1 after the first part, 2 after the second.
            EXPECT_EQ(count("SELECT count(*) FROM tablecontent WHERE itemname = "
                            "'#Payment:#7:30:15 PM'"),
                      i + 1)
                << c.what;
            // The bill becomes paid with its last part and not before. For "three parts" the
            // payments add up to 3 x 16.32 = 48.96 against a bill of 48.95, and that difference
            // must not keep the bill open.
            EXPECT_EQ(count("SELECT Billpaid FROM tables WHERE TableId = 'T1'"), last ? 1 : 0)
                << c.what << " after " << p.name.toStdString();
            // Paid split bills are kept, marked as paid, while others are still due. The last
            // payment removes all of them together with their lines.
            EXPECT_EQ(count("SELECT count(*) FROM sbtables"), last ? 0 : int(c.parts.size()))
                << c.what;
            EXPECT_EQ(count("SELECT count(*) FROM sbcontent"), last ? 0 : stored) << c.what;
            // Left out for the last part, since by then there are no rows to count.
            if (!last)
                EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE billpaid = 1"), i + 1)
                    << c.what;
            EXPECT_TRUE(s.tbframe->isHidden());
            EXPECT_TRUE(s.sbframe->isHidden());
        }
        EXPECT_EQ(s.paidtext->text().toLower(), "true") << c.what;
        // The bill once more: every part paid, nothing left of it.
        open();
        EXPECT_EQ(s.billtotal->text(), "0.00") << c.what;
    }
}

TEST_F(SplitModeTest, TheSplitBillsOfBillTwelveAreNeverThoseOfBill120) {
    addLine(1, "Soup", 2, 5);
    // Bill 120 gets three split bills whose numbers begin with "12" too; they must not be listed,
    // raise the number given to a new split bill or be removed along with those of bill 12.
    for (int n = 1; n <= 3; ++n)
        shared().execute(
            "INSERT INTO sbtables (sbtableid, sbbillno, sbname, sbbilltotal, billpaid) "
            "VALUES ('T2', ?, ?, 5, 0)",
            {QString("120:%1").arg(n), QString("Other %1").arg(n)});
    shared().execute(
        "INSERT INTO sbcontent (billno, sbname, itemname, itemqty) VALUES ('120:1', 'Other 1', "
        "'Soup', 1)");
    enterceipt& s = open();
    split();
    EXPECT_TRUE(listed().isEmpty());
    create("Ann");
    // The first number of bill 12: the three split bills of the other table are not counted.
    EXPECT_EQ(s.sbillno->text(), "12:1");
    // Both units are moved so that this one split bill covers the whole bill; paying it completes
    // bill 12 and sets off the removal of its split bills.
    touchLine(1);
    touchLine(1);
    s.temppay->click();
    s.splitpartpaid();
    forms::instance<payment::cashform>().hide();
    EXPECT_EQ(count("SELECT Billpaid FROM tables WHERE TableId = 'T1'"), 1);
    // The colon in the pattern is what keeps the two bills apart: '12:%' does not match '120:1',
    // while '12%' would.
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbbillno LIKE '12:%'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM sbtables WHERE sbbillno LIKE '120:%'"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM sbcontent WHERE billno = '120:1'"), 1);
}

TEST_F(SplitModeTest, ThePaidPartIsMarkedOnTheFirstLineOfItsText) {
    addLine(1, "Soup", 1, 4);
    addLine(2, "Soup", 2, 4);
    enterceipt& s = open();
    split();
    create("Ann");
    // Both units come from the second of two lines with the same text; the first has none moved.
    touchLine(2);
    touchLine(2);
    s.splitdisplay();
    EXPECT_EQ(billCell(1, bill::column::Paid), "2");
    EXPECT_EQ(billCell(2, bill::column::Paid), "2");  // as counted when the units moved
    // item() does not count the header, so its row 0 is the bill's first line. The mark is the
    // yellow background of the Prn cell.
    const QTableWidgetItem* prn = s.bill[0]->item(0, bill::column::Prn);
    ASSERT_NE(prn, nullptr);
    EXPECT_EQ(prn->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(count("SELECT count(*) FROM tables WHERE TableId = 'T1'"), 1);
}

TEST_F(SplitModeTest, ThePaymentLineOfASplitBillTakesOffItsTotalWithoutTax) {
    addLine(1, "Steak", 2, 23.5);
    enterceipt& s = open();
    split();
    create("Ann");
    touchLine(1);
    ASSERT_EQ(s.splitbilltotal->text(), "23.50");
    // The split bill open on the screen supplies the amount: no price is passed in, yet the line
    // must take off its 23.50.
    s.billupdate("#Payment:#9:30:00 AM", "SB", 0);
    const db::Recordset line = db::Recordset::where(shared(), "tablecontent",
                                                    "TableId = 'T1' AND itemname LIKE '#Payment%'");
    ASSERT_FALSE(line.isEmpty());
    // One unit at minus the split bill's total, so that the payment lowers the bill when its lines
    // are added up, and with an empty tax name.
    EXPECT_EQ(
        QStringList({line.text("itemqty"), line.text("itemordered"), line.text("itemsaleprice"),
                     line.text("linetotal"), line.text("origin"), line.text("itemtaxname")})
            .join('|'),
        "1|1|-23.5|-23.5|m|");
    // The tax columns have to be NULL and not just 0, which this query would count.
    EXPECT_EQ(count("SELECT count(*) FROM tablecontent WHERE itemname LIKE '#Payment%' AND "
                    "(itemtaxperc IS NOT NULL OR itemtaxvalue IS NOT NULL)"),
              0);
}

TEST_F(SplitModeTest, MoreInformationExplainsSplitting) {
    addLine(1, "Soup", 1, 4);
    enterceipt& s = open();
    split();
    s.moreinfosplit->click();
    // The whole text is compared, line ends (\r) and spelling included, so a change to the wording
    // on the screen has to be made here as well.
    EXPECT_EQ(
        lastBox(),
        Box("SPLTTING BILLS\r==============================\rEach MAIN BILL can be split into 21 "
            "induvidual SPLIT BILLS\rWhen transferring Items from the MAIN BILL, the item will "
            "not get physically reduced on the MAIN BILL ,but will appear on the SPLIT BILL\rWhen "
            "a SPLIT BILL has been paid for, then the payment will be displayed on the MAIN "
            "BILL\rEach SPLIT BILL can be given a Name, but if no name was given Tillora will "
            "assign the current time as the name for the SPLIT BILL\rTO TRANSFER ITEMS from the "
            "MAIN BILL to the SPLIT BILL simply touch/click the required item on the MAIN "
            "BILL\rTO DELETE ITEMS from the SPLIT BILL click or touch the item on the SPLIT BILL",
            Icon::Information));
}

}  // namespace
}  // namespace tillora
