/*
 * Clicks through the drawer screen's own buttons and checks which screen is on top, which buttons
 * it offers, which boxes come up and whether table T1's lock is released. The tests enter by
 * pincode through open(), except the last, which uses openfrompayment(). Settings, suppliers and
 * flags are written straight into the databases, sometimes while the screen is open, so a check
 * after coming back shows whether they were read again.
 */
#include <QDir>

#include "drawertest.h"
#include "payment/cashform.h"
#include "preferences/printsel.h"
#include "stock/stockscreens.h"

namespace tillora {
namespace {

using dialogs::Icon;
using drawer::drawform;

class DrawformTest : public test::DrawerTest {
  protected:
    // Both halves matter: the drawer screen can stay loaded behind another, so an active order
    // screen alone does not prove that it was closed.
    bool atOrderScreen() { return order().isActive() && !drawer().isLoaded(); }
    // A table's lock is a file in the shared folder named after the table in lower case: T1 is
    // locked while t1.txt exists.
    bool locked(const QString& table) const {
        return QDir(sharedFile("")).exists(table.toLower() + ".txt");
    }
    // Table T1 open on the order screen, locked by this workstation.
    void openTable() {
        // Button 0 is T1 because the fixture stores that table with id 0. The assertion below ends
        // only this helper, not the test that called it.
        order().Command1_Click(0);
        ASSERT_TRUE(locked("T1"));
    }
};

TEST_F(DrawformTest, TheCardButtonsFollowTheUseOfTheCardGatewayOnLoadAndEveryActivation) {
    drawform& d = open();
    EXPECT_EQ(d.window()->windowTitle(), "KEL-DRAWER ACCESS FORM");
    EXPECT_EQ(d.Label1->text(), "SELECT A REASON FOR OPENING THE CASH DRAWER");
    EXPECT_TRUE(d.dcreturn->isHidden() && d.dctips->isHidden());
    shared().execute("UPDATE setup SET usepaygetway = 1");
    // The setting changed while the screen was already loaded. Going to the delivery screen and
    // leaving it activates the drawer screen again without a new load; the unload and second
    // open() further down cover the load itself.
    d.Command5->click();
    forms::instance<stock::inventoryform>().Command2->click();
    ASSERT_TRUE(d.isActive());
    EXPECT_FALSE(d.dcreturn->isHidden() || d.dctips->isHidden());
    d.unload();
    open();
    EXPECT_FALSE(d.dcreturn->isHidden());
    EXPECT_FALSE(d.staffbutt->isHidden());  // shown by the pincode road
    EXPECT_EQ(d.sectext->text(), " ");
}

// A printer never chosen and one stored empty, which the payment refuses as well: the drawer
// screen does not open on either.
TEST_F(DrawformTest, WithoutADrawerPrinterTheMemberIsSentToChooseOne) {
    for (const QVariant& drawprinter : {QVariant(), QVariant(QString(""))}) {
        SCOPED_TRACE(drawprinter.isNull() ? "never chosen" : "empty");
        local().execute("UPDATE setup SET drawprinter = ?", {drawprinter});
        open();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.text,
                  "IMPORTANT\r==============================\rTo process this Information,you "
                  "must select the Printer, where the cash drawer is attached to.\rDo select the "
                  "printer go to Setup and Preferences via the welcome screen");
        EXPECT_EQ(shown[0].box.icon, Icon::Critical);
        EXPECT_FALSE(drawer().isLoaded());
        preferences::printsel& devices = forms::instance<preferences::printsel>();
        EXPECT_TRUE(devices.isActive());
        // Left open, this screen would still be active in the second pass and its check would pass
        // without the drawer having sent the member there.
        devices.unload();
    }
}

TEST_F(DrawformTest, ExitWritesTheBusyFlagIntoTheLockAndReleasesTheTable) {
    openTable();
    local().execute("UPDATE security SET sec = '1'");  // left over, and cleared by EXIT
    drawform& d = open();
    d.canbutt->click();
    EXPECT_TRUE(atOrderScreen());
    EXPECT_EQ(local().scalar("SELECT sec FROM security").toString(), " ");
    EXPECT_FALSE(locked("T1"));
    EXPECT_TRUE(order().bill[0]->isHidden());  // the order screen idle
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(DrawformTest, WhileAFloatIsAwaitedTheMemberStaysOnTheScreen) {
    drawform& d = open();
    d.floatbutt->click();
    // The attempt to leave must fail: the delivery screen does not take over, and the single box
    // shows that starting the float raised none of its own.
    d.Command5->click();
    EXPECT_EQ(boxes(), QStringList{"Sam, you must complete what you have started"});
    EXPECT_EQ(forms::activeForm(), &d);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(DrawformTest, AnotherScreenOverTheDrawerReturnsToTheOrderScreenUnlessTheDrawerHandedOver) {
    openTable();
    drawform& d = open();
    // The ingredient delivery opens over the drawer screen, which stays behind it.
    d.Command5->click();
    EXPECT_TRUE(forms::instance<stock::inventoryform>().isActive());
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(order().isActive());
    EXPECT_FALSE(locked("T1"));

    // Without a hand-over, another screen taking over sends the member to the order screen.
    forms::instance<stock::inventoryform>().Command2->click();
    // The hand-over above already released T1, so the second half starts afresh with the table
    // locked again and the drawer screen newly opened.
    d.unload();
    openTable();
    drawform& again = open();
    forms::instance<payment::cashform>().show();
    EXPECT_TRUE(order().isActive());
    EXPECT_FALSE(again.isVisible());
    EXPECT_FALSE(locked("T1"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(DrawformTest, ANewSupplierAccountIsOfferedOnReturnFromTheSupplierScreen) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (50)");
    shared().execute("INSERT INTO vendorcards (CompanyName) VALUES ('Ice')");
    drawform& d = open();
    d.paybutt->click();
    EXPECT_EQ(d.vendlist->count(), 1);
    EXPECT_EQ(d.vendlist->currentText(), "");
    d.suppbutt->click();
    EXPECT_TRUE(d.Frame1->isHidden());
    EXPECT_TRUE(forms::instance<stock::vendcardform>().isActive());
    shared().execute("INSERT INTO vendorcards (CompanyName) VALUES ('Gas Co')");
    forms::instance<stock::vendcardform>().Command1->click();
    ASSERT_TRUE(d.isActive());
    // The list is filled anew on return, not added to: appending would give three entries, Ice
    // twice and Gas Co. Gas Co stands second because it was stored second; by name it would come
    // first.
    EXPECT_EQ(d.vendlist->count(), 2);
    EXPECT_EQ(d.vendlist->itemText(1), "Gas Co");
}

TEST_F(DrawformTest, EveryRoadComesBackWhenASubScreenIsLeftWithoutRecording) {
    shared().execute("INSERT INTO vendorcards (CompanyName) VALUES ('Ice')");
    drawform& d = open();
    // Names the buttons on view in a fixed order, so a failed comparison shows which one is
    // missing. isVisible also needs the parents to be shown, unlike isHidden, which looks at the
    // button's own state.
    const auto roads = [&d] {
        QStringList shown;
        for (QWidget* b : std::initializer_list<QWidget*>{d.addbutt, d.staffbutt, d.countbutt,
                                                          d.changebutt, d.paybutt})
            if (b->isVisible()) shown << b->objectName();
        return shown.join(' ').toStdString();
    };
    const std::string all = roads();
    // Pinned by name, since the later comparisons with this text would prove little if buttons
    // were already missing here.
    ASSERT_EQ(all, "addbutt staffbutt countbutt changebutt paybutt");
    // The wages frame's CANCEL.
    d.staffbutt->click();
    EXPECT_EQ(roads(), "staffbutt paybutt");
    d.clcbutt->click();
    EXPECT_EQ(roads(), all);
    // The pay-out frame's Cancel, opened over the wages frame.
    d.staffbutt->click();
    d.paybutt->click();
    // Cancel here must also bring back the three buttons that the wages frame hid, not just undo
    // what the pay-out frame changed.
    d.Command1->click();
    EXPECT_EQ(roads(), all);
    // The supplier screen's EXIT.
    d.paybutt->click();
    d.suppbutt->click();
    forms::instance<stock::vendcardform>().Command1->click();
    ASSERT_TRUE(d.isActive());
    EXPECT_EQ(roads(), all);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(DrawformTest, TheOnScreenKeyboardStartsAndTheScreenStays) {
    drawform& d = open();
    d.Command6->click();
    EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::OnScreenKeyboard)});
    EXPECT_TRUE(d.isActive());
}

TEST_F(DrawformTest, ThePaymentScreensRoadAsksTheDrawersLevelLikeEveryOther) {
    forms::instance<payment::cashform>().show();
    // The member asking, whether the screen opens, and whether changebutt is then offered. With
    // level 3 required, Sam's code 4 gets both, Ann's 3 only the screen, and a name not on the
    // staff list neither.
    struct Case {
        const char* member;
        bool opens;
        bool other;
    };
    for (const Case& c :
         {Case{"Sam", true, true}, Case{"Ann", true, false}, Case{"Nobody", false, false}}) {
        drawer().openfrompayment(c.member);
        EXPECT_EQ(drawer().isVisible(), c.opens) << c.member;
        if (c.opens) {
            EXPECT_EQ(drawer().usertext->text(), c.member);
            EXPECT_EQ(!drawer().changebutt->isHidden(), c.other) << c.member;
            EXPECT_TRUE(drawer().staffbutt->isHidden());
            EXPECT_FALSE(drawer().custpay->isHidden());
            EXPECT_TRUE(boxes().isEmpty());
        } else {
            EXPECT_EQ(boxes(), QStringList{" You are not authorised to Open the Draw"});
        }
        // Unloaded in each pass, so that a refusal is not judged on the screen left by the member
        // before.
        drawer().unload();
    }
    // With the level raised to 4, Ann's code 3 no longer opens the screen that it opened in the
    // loop.
    local().execute("UPDATE security SET drawinchargeaccess = '4'");
    drawer().openfrompayment("Ann");
    EXPECT_FALSE(drawer().isVisible());
    EXPECT_EQ(boxes().size(), 1);
    // The member in charge of the drawer has it on this road too.
    local().execute("UPDATE security SET drawlive = 1, drawincharge = 'Ann'");
    drawer().openfrompayment("Ann");
    EXPECT_TRUE(drawer().isVisible());
    // Being in charge outweighs her own code: the screen holds 4 although the staff list still
    // gives Ann 3.
    EXPECT_EQ(drawer().accesstext->text(), "4");
}

}  // namespace
}  // namespace tillora
