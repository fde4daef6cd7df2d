// A new owner on a fresh install: into the set-up with the first pincode, a department "Mains"
// on menu A printing in the kitchen, and its button on the order entry screen.
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/forms/form.h"
#include "common/paths/paths.h"
#include "drawer/drawform.h"
#include "menusetup/setupcategories.h"
#include "menusetup/stocksetupform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "preferences/setupform.h"
#include "startup/getid.h"
#include "startup/rules/install.h"
#include "startup/splash.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

// Walks a freshly installed system from the first start to the first sale by working its real
// screens, and then reads the result from widgets and from the database. Control passes from the
// start screen by pincode into the set-up, back to the start screen, and from there into order
// entry. Answers to questions are queued in dialogs_ before the click that asks them. boxes()
// hands over the messages since its last call and empties the list, so a forgotten call makes a
// later comparison fail.
class NewBusinessTest : public test::OrderEntryTest {
  protected:
    // The base fixture runs first because dir_ comes from it. Its databases are closed before the
    // product folder moves, so that later opens go to the new folder. A failed install ends the
    // set-up here, before the printer backend is put in place.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        db::closeAll();
        // A machine that has never run the system.
        paths::setProductFolder(dir_.path() + "/fresh");
        ASSERT_TRUE(startup::installProductFolder());
        devices::setBackend(
            std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
    }
    // Works for both ways in from the start screen: the button clicked before it, Command8 for the
    // set-up or Command1 for order entry, decides where the pincode leads.
    static void key(startup::splash& s, const QString& pincode) {
        s.passtext->setText(pincode);
        s.okbutt->click();
    }
    // The set-up by the first pincode, from the start screen.
    preferences::setupform& intoSetup() {
        startup::getid& first = forms::instance<startup::getid>();
        first.load();
        // Loading may end with the screen already unloaded again, so it is shown only if it is
        // still there.
        if (first.isLoaded()) first.show();
        startup::splash& start = forms::instance<startup::splash>();
        start.Command8->click();
        key(start, "8605");
        return forms::instance<preferences::setupform>();
    }
    // A new department at a free button of menu A, printing where its item group prints.
    void addDepartment(int position, const QString& name, const QString& group) {
        // Leaves the editor closed for the next department. findText gives -1 for a group the box
        // does not offer, which would clear the choice instead of failing here.
        auto& departments = forms::instance<menusetup::setupcategories>();
        departments.catbutt[position]->click();
        departments.cname->setText(name);
        departments.mcombo->setCurrentIndex(departments.mcombo->findText(group));
        // Queued before the click, because the question is asked and answered while savebutt is
        // being handled.
        dialogs_.answer(dialogs::Answer::Yes);
        departments.savebutt->click();
        EXPECT_EQ(boxes(), QStringList{"Are you sure you want to add another Department"});
    }
    // A new item at a free place of the department shown.
    void addItem(int place, const QString& name, const QString& price) {
        // The place counts within the department chosen last on the items screen, so the caller
        // clicks a department button first. Unlike a department, an item is stored without a
        // question, and any message at all means it was refused.
        auto& items = forms::instance<menusetup::stocksetupform>();
        items.prodbutt[place]->click();
        items.itemname->setText(name);
        items.salep->setText(price);
        // Without tax the bill can be expected as the plain sum of the prices.
        items.taxcombo[0]->setCurrentIndex(items.taxcombo[0]->findText("NO TAX"));
        items.recbutt->click();
        EXPECT_TRUE(boxes().isEmpty()) << name.toStdString();
    }
};

// The short journey: one department made in the set-up has to arrive on the order entry screen
// with its name, group and printer, although nothing but the screens carried it there.
TEST_F(NewBusinessTest, FirstDepartmentIsMadeInTheSetUpAndShowsOnTheOrderEntryScreen) {
    startup::getid& first = forms::instance<startup::getid>();
    first.load();
    if (first.isLoaded()) first.show();
    startup::splash& start = forms::instance<startup::splash>();
    ASSERT_TRUE(start.isActive());

    start.Command8->click();
    key(start, "8605");
    auto& preferences = forms::instance<preferences::setupform>();
    ASSERT_TRUE(preferences.isActive());

    preferences.Command2[0]->click();  // "Menu Departments"
    auto& departments = forms::instance<menusetup::setupcategories>();
    ASSERT_TRUE(departments.isActive());
    // A new install already names its menus; no row is written for that here.
    EXPECT_EQ(departments.Command3[0]->text(), "MENU A");
    departments.catbutt[0]->click();
    departments.cname->setText("Mains");
    departments.mcombo->setCurrentIndex(departments.mcombo->findText("Meals"));
    // Checked before saving: choosing the group alone has already picked the printer.
    EXPECT_EQ(departments.printercombo[0]->currentText(), "kitchen");
    dialogs_.answer(dialogs::Answer::Yes);
    departments.savebutt->click();
    // One queued answer serves one question, so leaving the screen needs a second Yes.
    dialogs_.answer(dialogs::Answer::Yes);
    departments.Command1->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to add another Department",
                                    "Are you sure you want to EXIT"}));
    ASSERT_TRUE(preferences.isActive());
    preferences.Command3->click();  // "Save and Exit"

    startup::splash& again = forms::instance<startup::splash>();
    ASSERT_TRUE(again.isActive());
    again.Command1->click();
    key(again, "8605");
    // The first entry into order entry opens a shift and says so once; the text has to match to
    // the character, with \r as its line break.
    EXPECT_EQ(boxes(),
              QStringList{"THIS IS THE BEGINNING OF A NEW SHIFT\r==========================="
                          "=\rPlease Count or Add the Float/Starting cash on the "
                          "Cashdrawer Screen"});
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    ASSERT_TRUE(order.isVisible());
    EXPECT_EQ(order.Command11->text(), "MENU A");
    EXPECT_EQ(order.catbutt[0]->text(), "Mains");
    // The tag carries the group's letter, "c" for Meals, which the order entry screen gets from
    // the department's row.
    EXPECT_EQ(order.catbutt[0]->property("tag").toString(), "c");
    EXPECT_EQ(order.buttprinter[0], "kitchen");
}

// The long journey: two departments, five items, a table, the float, an order from both
// departments, and the payment. The steps build on one another, so the screens are asserted active
// on the way to stop at the first one that did not open.
TEST_F(NewBusinessTest, AMenuBuiltOnScreenIsSoldFromOnATable) {
    preferences::setupform& preferences = intoSetup();
    ASSERT_TRUE(preferences.isActive());
    preferences.Command2[0]->click();  // "Menu Departments"
    addDepartment(0, "Mains", "Meals");
    addDepartment(1, "Drinks", "Non Alcoholic Beverages");
    dialogs_.answer(dialogs::Answer::Yes);
    forms::instance<menusetup::setupcategories>().Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to EXIT"});

    ASSERT_TRUE(preferences.isActive());
    preferences.Command9->click();  // "Menu Items"
    auto& items = forms::instance<menusetup::stocksetupform>();
    ASSERT_TRUE(items.isActive());
    // Decides which department the next three items belong to.
    items.catbutt[0]->click();
    addItem(0, "Burger", "12.50");
    addItem(1, "Fish", "15");
    addItem(2, "Chips", "4.50");
    items.catbutt[1]->click();
    addItem(0, "Cola", "2.50");
    addItem(1, "Juice", "3");
    // Place 0 held Burger a moment ago; with Drinks chosen the same button shows that department's
    // first item.
    EXPECT_EQ(items.prodbutt[0]->text(), "Cola");
    items.exbutt->click();
    ASSERT_TRUE(preferences.isActive());
    preferences.Command3->click();  // "Save and Exit"

    // The table names are set on a screen of their own, written here as it stores them. The
    // drawer's printer is the bill printer a new install has.
    db::Database one = db::Database::open("c:\\tillora\\kel");
    // Stored before order entry is opened below, so that its first table button carries the name.
    // The connection is kept for the two queries at the end.
    one.execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'Table 1')");

    startup::splash& start = forms::instance<startup::splash>();
    ASSERT_TRUE(start.isActive());
    start.Command1->click();
    key(start, "8605");
    // Emptied here so that the check after the float sees just the drawer's own messages.
    boxes();  // the beginning of a new shift
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    ASSERT_TRUE(order.isVisible());
    order.drawcomm->click();
    order.passtext->setText("8605");
    order.okbutt->click();
    auto& drawer = forms::instance<drawer::drawform>();
    ASSERT_TRUE(drawer.isActive());
    // The float the new shift asked for, entered before anything is sold; accepting it returns to
    // order entry.
    drawer.floatbutt->click();
    drawer.floattext->setText("100");
    drawer.ok1butt->click();
    ASSERT_TRUE(order.isActive());
    EXPECT_TRUE(boxes().isEmpty());

    EXPECT_EQ(order.Command1[0]->text(), "Table 1");
    order.Command1[0]->click();
    order.stafflist->setCurrentRow(0);
    // Choosing the row in code is followed by calling the handler directly, as a click by the user
    // would.
    order.stafflist_Click();
    order.numkeys_Click(2);
    order.numkeys_Click(10);
    EXPECT_EQ(order.catbutt[0]->text(), "Mains");
    order.catbutt[0]->click();
    auto& pad = forms::instance<orderentry::productform>();
    EXPECT_EQ(pad.prodbutt[2]->text(), "Chips");
    pad.prodbutt[0]->click();
    pad.prodbutt[2]->click();
    order.catbutt[1]->click();
    EXPECT_EQ(pad.prodbutt[1]->text(), "Juice");
    // The same button as Burger before, now Cola, because the pad was refilled when the second
    // department was clicked.
    pad.prodbutt[0]->click();
    EXPECT_TRUE(boxes().isEmpty());
    QStringList lines;
    // Row 0 is the header, so the bill's lines start at 1.
    for (int row = 1; row < order.bill[0]->rowsWithHeader(); ++row)
        lines << order.bill[0]->textMatrix(row, 0);
    // The first drink brings a separator line in front of it, which counts as a line of its own.
    EXPECT_EQ(lines, QStringList({"Burger", "Chips", "----------BEVERAGES--------", "Cola"}));
    // 12.50 + 4.50 + 2.50, in the two-decimal form the screen shows.
    EXPECT_EQ(order.billtotal->text(), "19.50");

    // The first cash payment: a 20 note for the bill, and the drawer logged.
    order.Command4->click();  // Print Bill
    order.openbutt->click();  // PAY, by pincode
    order.passtext->setText("8605");
    order.okbutt->click();
    auto& pay = forms::instance<payment::cashform>();
    ASSERT_TRUE(pay.isActive());
    pay.cashbutt->click();
    pay.fifbutt[11]->click();
    // 20.00 less 19.50.
    EXPECT_EQ(pay.changetext->text(), "0.50");
    pay.Command2->click();  // OK /Process Payment
    EXPECT_EQ(boxes(), QStringList());
    // Exactly one entry, filed under the table's name: a payment logged twice would fail here as
    // well.
    EXPECT_EQ(one.scalar("SELECT count(*) FROM cashdrawerlog WHERE comment1 = 'Table 1'").toInt(),
              1);
    EXPECT_EQ(one.scalar("SELECT Billpaid FROM tables WHERE TableId = 'Table 1'").toInt(), 1);
}

}  // namespace
}  // namespace tillora
