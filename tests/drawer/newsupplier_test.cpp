// A pay-out at the drawer to a supplier on a fresh install, where no supplier is on file yet:
// the pay-out frame's "Create new Account" opens the supplier cards, the supplier is recorded
// there, and EXIT brings the drawer back offering it, to be paid.
#include "common/forms/form.h"
#include "drawer/drawform.h"
#include "drawertest.h"
#include "stock/vendcardform.h"

namespace tillora {
namespace {

using dialogs::Answer;
using drawer::drawform;

class NewSupplierTest : public test::DrawerTest {};

TEST_F(NewSupplierTest, ASupplierRecordedThroughCreateNewAccountIsPaidAtOnce) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
    local().execute("UPDATE security SET cashindrawer = 100");
    ASSERT_EQ(shared().scalar("SELECT count(*) FROM vendorcards").toInt(), 0);
    drawform& d = open();
    d.paybutt->click();
    EXPECT_EQ(d.vendlist->count(), 0);

    d.suppbutt->click();
    stock::vendcardform& cards = forms::instance<stock::vendcardform>();
    ASSERT_TRUE(cards.isActive());
    cards.Command2->click();
    cards.companytext->setText("Fresh Foods");
    cards.contacttext->setText("Pat");
    dialogs_.answer(Answer::Yes);
    cards.recbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to record the Details of FRESH FOODS",
                                    "The New Vendor(Supplier) with the name FRESH FOODS has been "
                                    "recorded successfully"}));
    cards.Command1->click();
    ASSERT_TRUE(d.isActive());
    ASSERT_EQ(d.vendlist->count(), 1);
    EXPECT_EQ(d.vendlist->itemText(0), "Fresh Foods");

    d.paybutt->click();
    d.vendlist->setCurrentIndex(0);
    d.payreason->setText("Vegetables");
    d.payamount->setText("15");
    d.okobutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(cash().toDouble(), 85);
    EXPECT_EQ(shared()
                  .scalar("SELECT CompanyName || '|' || contactname || '|' || balance FROM "
                          "vendorcards")
                  .toString(),
              "Fresh Foods|Pat|15.0");
    EXPECT_EQ(shared()
                  .scalar("SELECT rname || '|' || reason || '|' || amount || '|' || method FROM "
                          "expenserecords")
                  .toString(),
              "Fresh Foods|Vegetables|15.0|Cash");
}

}  // namespace
}  // namespace tillora
