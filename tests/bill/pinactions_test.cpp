#include <QColor>
#include <QTest>

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "drawer/drawform.h"
#include "endofshift/countform.h"
#include "endofshift/runincome.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "startup/splash.h"
#include "support/fixture.h"
#include "support/hostile.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

// Bill T1 of 2 guests; Boss has code 4, Ann 3; every keyword's level is within Ann's reach
// except those that ask for 4.
class PinActionsTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        // The drawer's state is this workstation's, and so is the printer the drawer hangs on.
        local().execute(
            "UPDATE security SET drawinchargeaccess = '3', "
            "drawincharge = '0'");
        local().execute("UPDATE setup SET drawprinter = 'bill'");
        shared().execute("UPDATE setup SET percentkey = 3, percentpreset = 0");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES "
            "('Boss', 4444, '4'), ('Ann', 3333, '3')");
        enterceipt& s = screen();
        s.serverallowed->setText("all");
        s.table->setText("T1");
        s.setserver("Sam");
        s.setguests(2);
        markpaid("False");
        s.savebill();
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty) "
            "VALUES ('T1', 1, 'Soup', 1), ('T2', 1, 'Soup', 1)");
    }
    static void confirm(const QString& keyword, const QString& pincode) {
        enterceipt& s = screen();
        s.destext->setText(keyword);
        s.passcheck();
        s.passtext->setText(pincode);
        s.okbutt->click();
    }
    int count(const QString& sql) { return shared().scalar(sql).toInt(); }
};

TEST_F(PinActionsTest, VoidRemovesTheBillAndOnlyIt) {
    confirm("void", "4444");
    EXPECT_EQ(count("SELECT count(*) FROM tablecontent WHERE TableId = 'T1'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tables WHERE TableId = 'T1'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tablecontent WHERE TableId = 'T2'"), 1);
    EXPECT_TRUE(screen().bill[0]->isHidden());
}

TEST_F(PinActionsTest, TicketsRunningIncomeDeleteFrameAndPayment) {
    confirm("printorder", "3333");
    EXPECT_EQ(screen().frmstaffname->text(), "Ann");
    confirm("Running Income", "4444");
    endofshift::runincome& income = forms::instance<endofshift::runincome>();
    EXPECT_TRUE(income.isVisible());
    // The order screen waits behind it until CLOSE.
    EXPECT_FALSE(screen().window()->isEnabled());
    income.Command1->click();
    EXPECT_TRUE(screen().window()->isEnabled());
    confirm("Delete Item", "3333");
    EXPECT_FALSE(screen().delframe->isHidden());
    EXPECT_TRUE(screen().passframe->isHidden());
    confirm("cashform", "3333");
    EXPECT_TRUE(forms::instance<payment::cashform>().isVisible());
    EXPECT_EQ(local().scalar("SELECT drawincharge FROM security").toString(), "Ann");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PinActionsTest, DrawerOffersTheOtherReasonToAManagerOnly) {
    for (const auto& [pincode, name, other] :
         {std::tuple{"4444", "Boss", true}, std::tuple{"3333", "Ann", false}}) {
        confirm("Draw", pincode);
        drawer::drawform& d = forms::instance<drawer::drawform>();
        ASSERT_TRUE(d.isVisible()) << name;
        EXPECT_EQ(!d.changebutt->isHidden(), other) << name;
        EXPECT_TRUE(d.payreason->isHidden() && d.floattext->isHidden()) << name;
        EXPECT_FALSE(d.countbutt->isHidden()) << name;
        EXPECT_EQ(d.usertext->text(), name);
        EXPECT_EQ(d.accesstext->text(), other ? "4" : "3");
        EXPECT_EQ(local().scalar("SELECT drawincharge FROM security").toString(), name);
        d.hide();
    }
}

TEST_F(PinActionsTest, DiscountAsksThePercentageAndTakesOnlyAShareOfTheBill) {
    const QString kAsked = "Please enter the Percentage you wish to Discount this Bill/Table";
    const QString kRefused =
        "The Percentage must be a number above 0 and at most 100, please try again";
    struct Case {
        QString typed;
        double stored;
        bool refused;
    };
    QList<Case> cases = {{"15", 15, false},   {" 0.5 ", 0.5, false}, {"100", 100, false},
                         {"", 0, false},      {"  ", 0, false},      {"150", 0, true},
                         {"100.01", 0, true}, {"15%", 0, true},      {"15abc", 0, true},
                         {"1e1", 0, true}};
    for (const QString& value : test::hostileValuesBut({"", "  "})) cases.append({value, 0, true});
    for (const Case& c : cases) {
        enterceipt& s = screen();
        shared().execute("UPDATE tables SET \"Discount%\" = 0, perpeop = 0");
        s.readbill("T1");
        const QString before = test::contents(shared()) + test::contents(local());
        dialogs_.type(c.typed);
        confirm("percent", "3333");
        EXPECT_EQ(boxes(), c.refused ? QStringList({kAsked, kRefused}) : QStringList{kAsked})
            << test::shown(c.typed);
        const db::Recordset header = db::Recordset::where(shared(), "tables", "TableId = 'T1'");
        EXPECT_EQ(header.number("Discount%"), c.stored) << test::shown(c.typed);
        EXPECT_EQ(header.number("perpeop"), c.stored ? 2 : 0) << test::shown(c.typed);
        if (!c.stored)
            EXPECT_EQ(test::contents(shared()) + test::contents(local()), before)
                << test::shown(c.typed);
    }
}

TEST_F(PinActionsTest, FinishShiftWaitsForEveryTableAndThenHandsOverToTheCount) {
    enterceipt& s = screen();
    s.Command1[5]->setText("T6");
    s.Command1[5]->setProperty("backcolor", QColor(255, 255, 0));
    confirm("Finish Shift", "3333");
    EXPECT_EQ(boxes(), QStringList{"Table   T6 has not paid yet,ensure all Tables are paid for, "
                                   "before trying again"});
    EXPECT_FALSE(forms::instance<endofshift::countform>().isVisible());
    EXPECT_TRUE(s.isLoaded());

    s.Command1[5]->setProperty("backcolor", QColor(0, 255, 0));
    dialogs_.type("");
    confirm("Finish Shift", "3333");
    // The count's opening asks its float while the order screen is still shown.
    EXPECT_EQ(boxes(),
              QStringList{"Please enter the amount of Float you will leave in the drawer"});
    endofshift::countform& count = forms::instance<endofshift::countform>();
    EXPECT_TRUE(count.isVisible());
    EXPECT_EQ(count.usertext->text(), "Ann");
    EXPECT_FALSE(forms::instance<enterceipt>().isLoaded());

    // Leaving the count never leaves the display empty: the order screen comes back.
    count.Command3->click();
    EXPECT_FALSE(count.isLoaded());
    EXPECT_TRUE(forms::instance<enterceipt>().isVisible());
}

// The item pad still open from the sale closes with the working area: the count screen is the
// one in front, and nothing loads the working area behind it again.
TEST_F(PinActionsTest, FinishShiftWithTheItemPadOpenLeavesTheCountInFront) {
    enterceipt& s = screen();
    orderentry::productform& pad = forms::loaded<orderentry::productform>();
    pad.show();
    dialogs_.type("");
    confirm("Finish Shift", "3333");
    boxes();
    endofshift::countform& count = forms::instance<endofshift::countform>();
    EXPECT_TRUE(count.isActive());
    EXPECT_FALSE(pad.isVisible());
    EXPECT_FALSE(s.isLoaded());
    // Only the start screen waits beneath it.
    EXPECT_EQ(forms::visibleForms(),
              (QList<forms::Form*>{&forms::instance<startup::splash>(), &count}));
    EXPECT_TRUE(QTest::qWaitForWindowActive(count.window(), 1000));
}

}  // namespace
}  // namespace tillora
