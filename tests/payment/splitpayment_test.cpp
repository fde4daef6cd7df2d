// A bill paid by its split parts, driven as the waiter and the cashier do: the bill split on
// the order entry screen, each part's "Pay", its tenders and "OK /Process Payment"; and the
// table button of a paid bill.
#include <QFile>
#include <QTest>

#include "bill/columns.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/devices/recordingbackend.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/generalerror.h"
#include "support/colours.h"
#include "support/settings.h"
#include "support/stockrows.h"
#include "support/workstation.h"
#include "tables/seltable.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using payment::cashform;

using test::kGeneral;
using test::kGreen;

// Table T1 (the first table button) holds bill 12 of 2 guests served by Sam: a steak of 24.00
// and two glasses of wine of 8.50, prices with their tax (GST 2.18 and 1.55). Ann is in charge
// of the drawer, so that "Pay" hands a split bill straight to the payment screen; no receipt
// is printed.
class SplitPaymentTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute(
            "UPDATE security SET drawinchargeaccess = '3', drawlive = 1, drawincharge = 'Ann'");
        local().execute(
            "UPDATE setup SET printbill = 0, poleprinter = NULL, billprinter = 'bill', "
            "drawprinter = 'bill', cashdrawer = 1, cdstring = 'p'");
        shared().execute(
            "UPDATE setup SET printbill = 0, incltax = 1, taxcasc = 0, dualtax = 0, rounding = 1, "
            "domistring = "
            "'1111111111111111', currsymbol = '$', billprinter = 'false', usepaygetway = 0, "
            "tableplan = 0");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Ann', 3333, '3')");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1'), (1, 'T2')");
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno, Billpaid, Billprinted, "
            "rowdiv) VALUES ('T1', 2, 'Sam', '12', 0, 0, 1)");
        billLine("T1", 1, "Steak", "c", 1, 24, 24, "GST", 2.18);
        billLine("T1", 2, "Wine", "w", 2, 8.5, 17, "GST", 1.55);
        printers_ = devices::RecordingBackend::install({{"bill", "spool", "LPT1:"}});
        screen();
        test::business([](auto& b) { b.currsymbol = "$"; });
    }
    void TearDown() override {
        db::writehooks::reset();
        test::OrderEntryTest::TearDown();
    }

    // The table of `button` touched: on the table plan when it is in use, else on the order
    // entry screen.
    enterceipt& open(int button = 0) {
        enterceipt& s = screen();
        s.serverallowed->setText("all");
        if (plan_) {
            tables::seltable& plan = forms::instance<tables::seltable>();
            plan.show();
            plan.Command2[std::size_t(button)]->click();
            return s;
        }
        if (!s.isVisible()) s.show();
        s.Command1[std::size_t(button)]->click();
        return s;
    }
    // A split bill named `name` made of one unit of each of the lines numbered `units`.
    void makesplit(const QString& name, const QList<double>& units, int button = 0) {
        enterceipt& s = open(button);
        s.splitbutt->click();
        dialogs_.type(name);
        s.createsplitt->click();
        boxes();  // the name prompt
        for (double recordid : units) touchline(recordid);
        s.Command3->click();   // back to the list
        s.Command18->click();  // out of split mode
    }
    static void touchline(double recordid) {
        forms::Grid* grid = screen().bill[0];
        for (int r = 1; r < grid->rowsWithHeader(); ++r) {
            if (format::val(grid->textMatrix(r, bill::column::Loc)) != recordid) continue;
            QTableWidgetItem* cell = grid->item(r - 1, 0);
            grid->scrollToItem(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(cell).center());
            return;
        }
        ADD_FAILURE() << "no line " << recordid;
    }
    // "Pay" on the split bill named `name`: the payment screen in front with it. `member`: the
    // loyalty member put on the bill first.
    cashform& paysplit(const QString& name, int button = 0, const QString& member = QString()) {
        enterceipt& s = open(button);
        s.splitbutt->click();
        for (int i = 0; i < 22; ++i)
            if (!s.sbbl[i]->isHidden() && s.sbbl[i]->text() == name) s.sbbl[i]->click();
        if (!member.isEmpty()) s.showcustomer(member);
        s.temppay->click();
        cashform& pay = forms::instance<cashform>();
        EXPECT_TRUE(pay.isVisible()) << name.toStdString();
        return pay;
    }
    // The tenders typed: all of it in cash, or on the first card.
    static void tender(cashform& pay, bool cash) {
        if (cash) {
            pay.cashbutt->click();
            pay.cashreceivedtext->setText(pay.cashtext->text());
        } else {
            pay.cardtext1->setText(pay.balancetext->text());
        }
    }

    QString text(const QString& sql) { return shared().scalar(sql).toString(); }
    int count(const QString& sql) { return shared().scalar(sql).toInt(); }
    // What the payments left on bill 12, in one line: the bill's paid mark, the split bills
    // (paid or not) and their lines, the payment lines' totals, the taxes of the day and of the
    // shift, the archive rows and the takings of the shift.
    std::string state() {
        return QStringList{
            text("SELECT Billpaid FROM tables WHERE TableId = 'T1'"),
            text("SELECT ifnull(group_concat(sbname || '=' || billpaid, ','), '-') FROM "
                 "(SELECT * FROM sbtables ORDER BY sbbillno)"),
            text("SELECT count(*) FROM sbcontent"),
            text("SELECT ifnull(group_concat(linetotal, ','), '-') FROM tablecontent WHERE "
                 "itemname = '#Payment:#9:30:00 AM'"),
            text("SELECT ifnull(group_concat(taxname || '=' || \"Value\" || '#' || billnumber, "
                 "','), '-') FROM taxcollected"),
            text("SELECT ifnull(group_concat(taxname || '=' || taxvalue, ','), '-') FROM "
                 "shifttax"),
            text("SELECT count(*) || ' ' || ifnull(sum(cashpaid + cardpaid), 0) FROM "
                 "savedbills WHERE \"table\" = 'T1SPLIT'"),
            local().scalar("SELECT ifnull(sum(cashpaid + cardpaid), 0) FROM dailytrans").toString(),
        }
            .join(" | ")
            .toStdString();
    }
    static bool green(int button) {
        return screen().Command1[std::size_t(button)]->palette().color(QPalette::Button) == kGreen;
    }

    std::shared_ptr<devices::RecordingBackend> printers_;
    bool plan_ = false;
};

// Ann pays the steak in cash, then Bob the wine by card: the first part leaves the bill open
// with its payment line; the last pays the bill, removes its split bills and collects the
// taxes of all its lines, once.
TEST_F(SplitPaymentTest, ABillPaidPartByPartIsPaidByItsLastPartAndTaxedOnce) {
    shared().execute(
        "INSERT INTO loyalty (id, cname, people, balancespent) VALUES (5, 'Lee', 10, 100)");
    makesplit("Ann", {1});
    makesplit("Bob", {2, 2});
    ASSERT_TRUE(boxes().isEmpty());
    struct Step {
        const char* name;
        bool cash;
        const char* state;
        const char* billtotal;  // the bill read again after the part
        bool green;
    } steps[] = {
        {"Ann", true, "0 | Ann=1,Bob=0 | 2 | -24.0 | - | - | 1 24.0 | 24", "17.00", false},
        {"Bob", false, "1 | - | 0 | -24.0,-17.0 | GST=3.73#12.0 | GST=3.73 | 2 41.0 | 41", "0.00",
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        cashform& pay = paysplit(step.name, 0, "5");       // with the bill's member
        EXPECT_TRUE(QFile::exists(sharedFile("t1.txt")));  // held while it is paid
        tender(pay, step.cash);
        pay.Command2->click();
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_EQ(state(), step.state);
        enterceipt& s = screen();
        EXPECT_EQ(s.billtotal->text(), step.billtotal);
        EXPECT_TRUE(s.sbframe->isHidden());
        EXPECT_TRUE(s.tbframe->isHidden());
        EXPECT_EQ(s.splitbilltotal->text(), "0");
        EXPECT_EQ(green(0), step.green);
        EXPECT_FALSE(green(1));
        // The part's table is let go; the payment screen stays for tips.
        EXPECT_FALSE(QFile::exists(sharedFile("t1.txt")));
        EXPECT_EQ(text("SELECT inuseid FROM tables WHERE TableId = 'T1'"), "0");
        EXPECT_TRUE(pay.isVisible());
        EXPECT_TRUE(pay.Command2->isHidden());
        pay.Command9->click();
    }
    EXPECT_EQ(count("SELECT count(*) FROM payjournal WHERE kind = 'split'"), 2);
    // The bill's two guests counted once, with the spend the parts paid.
    EXPECT_EQ(text("SELECT peoplevisited || ' ' || totalspend FROM averageperhead"), "2 41.0");
    // And once in the shift's takings, here and of all workstations.
    EXPECT_EQ(local().scalar("SELECT guests FROM dailytrans").toInt(), 2);
    EXPECT_EQ(text("SELECT guests FROM ALLdailytrans"), "2");
    EXPECT_EQ(text("SELECT people || ' ' || balancespent || ' ' || lastspend FROM loyalty"),
              "12 141.0 17.0");
}

// A part paid keeps the drink groups of the whole table with it, not of the part: the steak
// paid alone stores the table's wine and beer.
TEST_F(SplitPaymentTest, APartPaidStoresTheDrinkGroupsOfTheWholeTable) {
    billLine("T1", 3, "Lager", "r", 1, 4.5, 4.5, "GST", 0.41);
    makesplit("Ann", {1});
    ASSERT_TRUE(boxes().isEmpty());
    cashform& pay = paysplit("Ann");
    tender(pay, true);
    pay.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(text("SELECT na || '|' || beer || '|' || wine || '|' || mixd FROM savedbills"),
              "0.0|4.5|17.0|0.0");
}

// The last part's recording fails at the payment line and then at the removal of the split
// bills: each time the failure named, nothing of the part recorded and the tenders kept; OK
// again records it once.
TEST_F(SplitPaymentTest, AFailedLastPartRecordsNothingAndItsRetryRecordsItOnce) {
    makesplit("Ann", {1});
    makesplit("Bob", {2, 2});
    cashform& first = paysplit("Ann");
    tender(first, true);
    first.Command2->click();
    first.Command9->click();
    const std::string before = state();

    cashform& pay = paysplit("Bob");
    tender(pay, false);
    for (const char* table : {"tablecontent", "sbcontent", "taxcollected"}) {
        SCOPED_TRACE(table);
        db::writehooks::failWriteOn(table);
        pay.Command2->click();
        db::writehooks::reset();
        EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
        EXPECT_EQ(state(), before);
        EXPECT_EQ(pay.cardtext1->text(), "17.00");
        EXPECT_FALSE(pay.Command2->isHidden());
    }
    pay.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(state(), "1 | - | 0 | -24.0,-17.0 | GST=3.73#12.0 | GST=3.73 | 2 41.0 | 41");
    EXPECT_TRUE(green(0));
    pay.Command2->click();  // a second press records nothing more
    EXPECT_EQ(state(), "1 | - | 0 | -24.0,-17.0 | GST=3.73#12.0 | GST=3.73 | 2 41.0 | 41");
}

// The bill paid whole, then the same bill paid in two parts: the first part takes nothing of
// the stock; the last part's commit refused takes nothing either, and its retry takes exactly
// what the whole payment took, once.
TEST_F(SplitPaymentTest, ABillPaidInTwoPartsTakesItsStockOnceWithItsLastPartAsWhenPaidWhole) {
    test::stockedmenu(shared());
    local().execute("UPDATE security SET interval = '2'");
    open().openbutt->click();
    cashform& whole = forms::instance<cashform>();
    tender(whole, false);
    whole.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    const QString paidwhole = test::stockrows(shared());
    EXPECT_EQ(paidwhole,
              "Steak=1/24/MEALS SOLD Wine=2/17/WINE SOLD | - | Steak=1/1 Wine=2/2 | Beef=9.75 "
              "Pepper=1 Red wine=19.7 | Beef=0.25 kg Used on Table T1, Red wine=0.3 l Used on "
              "Table T1");
    whole.Command9->click();

    // The same bill open again, nothing of it sold.
    shared().execute("UPDATE tables SET Billpaid = 0");
    test::restock(shared());
    forms::destroyAll();
    makesplit("Ann", {1});
    makesplit("Bob", {2, 2});
    cashform& first = paysplit("Ann");
    tender(first, true);
    first.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(test::stockrows(shared()), test::kNothingSold);
    first.Command9->click();

    cashform& last = paysplit("Bob");
    tender(last, false);
    db::writehooks::onPoint([](const QString& point) {
        if (point == "before-commit")
            throw db::DbError(db::err::kLocked,
                              "Couldn't update; currently locked by another user.");
    });
    last.Command2->click();
    db::writehooks::reset();
    EXPECT_EQ(boxes(), QStringList{kGeneral});
    EXPECT_EQ(test::stockrows(shared()), test::kNothingSold);
    EXPECT_EQ(last.cardtext1->text(), "17.00");
    last.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(test::stockrows(shared()), paidwhole);
    EXPECT_EQ(text("SELECT Billpaid FROM tables WHERE TableId = 'T1'"), "1");
}

// The whole bill paid with split bills made of it: they go with its payment, and its button
// turns green.
TEST_F(SplitPaymentTest, AWholeBillPaidTakesItsSplitBillsWithIt) {
    makesplit("Ann", {1});
    enterceipt& s = open();
    s.openbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    cashform& pay = forms::instance<cashform>();
    ASSERT_TRUE(pay.isVisible());
    tender(pay, false);
    pay.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(state(), "1 | - | 0 | - | GST=3.73#12.0 | GST=3.73 | 0 0 | 41");
    EXPECT_TRUE(green(0));
    EXPECT_FALSE(green(1));
}

// A quick sale paid whole leaves the open bills, and its button shows it free, not paid.
TEST_F(SplitPaymentTest, AQuickSalePaidWholeShowsItsButtonFree) {
    shared().execute("INSERT INTO tablenames (id, TableId) VALUES (2, 'CS7')");
    shared().execute(
        "INSERT INTO tables (TableId, Guests, ServerName, billno, Billpaid, Billprinted, "
        "rowdiv) VALUES ('CS7', 1, 'Sam', '13', 0, 0, 1)");
    billLine("CS7", 1, "Tea", "d", 1, 3, 3);
    enterceipt& s = open(2);
    s.openbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    cashform& pay = forms::instance<cashform>();
    ASSERT_TRUE(pay.isVisible());
    tender(pay, false);
    pay.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM tables WHERE TableId = 'CS7'"), 0);
    EXPECT_EQ(screen().Command1[2]->palette().color(QPalette::Button), QColor(255, 255, 255));
}

// A bill paid by one part that takes all of it: its table's button shows it paid, on the table
// plan when the plan is in use, and a quick-sale table's button shows it free again.
TEST_F(SplitPaymentTest, TheButtonOfABillPaidByItsLastPartShowsItPaidOrFree) {
    shared().execute("INSERT INTO tablenames (id, TableId) VALUES (2, 'CS7')");
    shared().execute(
        "INSERT INTO tables (TableId, Guests, ServerName, billno, Billpaid, Billprinted, "
        "rowdiv) VALUES ('CS7', 1, 'Sam', '13', 0, 0, 1)");
    billLine("CS7", 1, "Tea", "d", 1, 3, 3);
    struct Case {
        const char* name;
        bool plan;
        int button;
        QList<double> units;
        QColor colour;
    } cases[] = {
        {"order screen", false, 0, {1, 2, 2}, kGreen},
        {"table plan", true, 1, {1, 2, 2}, kGreen},
        {"quick-sale table", false, 2, {1}, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared().execute("UPDATE tables SET Billpaid = 0");
        shared().execute("DELETE FROM tablecontent WHERE itemname LIKE '#Payment:#%'");
        shared().execute("UPDATE tablecontent SET splitpaid = NULL");
        shared().execute("UPDATE setup SET tableplan = ?", {c.plan ? 1 : 0});
        forms::destroyAll();
        plan_ = c.plan;
        makesplit("Ann", c.units, c.button);
        cashform& pay = paysplit("Ann", c.button);
        tender(pay, false);
        pay.Command2->click();
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_EQ(count("SELECT count(*) FROM sbtables"), 0);
        tables::seltable& plan = forms::instance<tables::seltable>();
        const QPushButton* button = c.plan ? plan.Command2[std::size_t(c.button)].data()
                                           : screen().Command1[std::size_t(c.button)].data();
        EXPECT_EQ(button->palette().color(QPalette::Button), c.colour);
        EXPECT_EQ(plan.isVisible(), c.plan);
        pay.Command9->click();
    }
}

}  // namespace
}  // namespace tillora
