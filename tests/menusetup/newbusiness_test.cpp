// A new owner on a fresh install: into the set-up with the first pincode, a department "Mains"
// on menu A printing in the kitchen, and its button on the order entry screen.
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/forms/form.h"
#include "common/paths/paths.h"
#include "menusetup/setupcategories.h"
#include "orderentry/enterceipt.h"
#include "preferences/setupform.h"
#include "preferences/standins.h"
#include "startup/getid.h"
#include "startup/install.h"
#include "startup/splash.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

class NewBusinessTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        db::closeAll();
        // A machine that has never run the system.
        paths::setProductFolder(dir_.path() + "/fresh");
        ASSERT_TRUE(startup::installProductFolder());
        devices::setBackend(
            std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
    }
    static void key(startup::splash& s, const QString& pincode) {
        s.passtext->setText(pincode);
        s.okbutt->click();
    }
};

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
    EXPECT_EQ(departments.Command3[0]->text(), "MENU A");
    departments.catbutt[0]->click();
    departments.cname->setText("Mains");
    departments.mcombo->setCurrentIndex(departments.mcombo->findText("Meals"));
    EXPECT_EQ(departments.printercombo[0]->currentText(), "kitchen");
    dialogs_.answer(dialogs::Answer::Yes);
    departments.savebutt->click();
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
    EXPECT_EQ(boxes(),
              QStringList{"THIS IS THE BEGINNING OF A NEW SHIFT\r==========================="
                          "=\rPlease Count or Add the Float/Starting cash on the "
                          "Cashdrawer Screen"});
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    ASSERT_TRUE(order.isVisible());
    EXPECT_EQ(order.Command11->text(), "MENU A");
    EXPECT_EQ(order.catbutt[0]->text(), "Mains");
    EXPECT_EQ(order.catbutt[0]->property("tag").toString(), "c");
    EXPECT_EQ(order.buttprinter[0], "kitchen");
}

}  // namespace
}  // namespace tillora
