// The raw stock and supplier screens on the display: the list with its panels, and the
// supplier list with a supplier's details.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "stock/inventoryform.h"
#include "stock/vendcardform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using stock::inventoryform;
using stock::vendcardform;

// Opens the raw stock and supplier forms on seeded rows and measures them state by state. SetUp
// writes one supplier and two stock items that name it, before a form is created. Each display
// test then shows a form, drives it by its own handlers and buttons, and repeats the layout checks
// after each step, since a newly opened panel can bring problems the bare list did not have.
class StockScreensLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        shared().execute(
            "INSERT INTO vendorcards (CompanyName, contactname, contactphone, streetaddress, "
            "suburb, postcode, state, balance) VALUES ('Harbourside Wholesale Providores', "
            "'Alexandra Montgomery', '0398765432', '1234 Long Harbour Road', 'Port Melbourne', "
            "'3207', 'VIC', 123456.5)");
        // The vendorid column takes the supplier's name, spelled exactly as CompanyName above;
        // change both together. One item has long values and a fraction, the other short ones.
        shared().execute(
            "INSERT INTO bulkstock (stockname, qty, unit, lastpurchprice, reorder, vendorid, "
            "barcode) VALUES ('Mozzarella cheese shredded 2kg', 1234.5, 'KG', 12.25, 40, "
            "'Harbourside Wholesale Providores', '9300633001234'), ('Bun', 24, 'No', 0.4, 10, "
            "'Harbourside Wholesale Providores', 'B100')");
    }
};

// The forms are only loaded here, not shown: the places in their control tables are compared
// without opening a window on the display.
TEST_F(StockScreensLayoutTest, EveryControlStandsAsItsTableSays) {
    EXPECT_EQ(tableProblems(forms::loaded<inventoryform>().window(), inventoryform::controls())
                  .join(" | ")
                  .toStdString(),
              "");
    EXPECT_EQ(tableProblems(forms::loaded<vendcardform>().window(), vendcardform::controls())
                  .join(" | ")
                  .toStdString(),
              "");
}

TEST_F(StockScreensLayoutTest, TheRawStockListAndBothPanelsFitTheDisplay) {
    inventoryform& s = forms::instance<inventoryform>();
    s.show();
    keepScreenshot("inventoryform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    // The handler is called directly, without a mouse click on a cell. From here on the labels are
    // checked as well; the bare list was checked for captions only.
    s.stockgrid_Click(1);
    keepScreenshot("inventoryform-details");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    // Command1 changes what the grid leads to, so the same call with 1 now gives the second panel.
    // The button has to come before the call.
    s.Command1->click();
    s.stockgrid_Click(1);
    keepScreenshot("inventoryform-delivery");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
}

TEST_F(StockScreensLayoutTest, TheSupplierListAndASuppliersDetailsFitTheDisplay) {
    vendcardform& s = forms::instance<vendcardform>();
    s.show();
    keepScreenshot("vendcardform");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

    // The list must be shown first; this call then brings up the details that the checks below
    // measure.
    s.vendgrid_Click(1);
    keepScreenshot("vendcardform-supplier");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(s.window()), QStringList());
    EXPECT_EQ(cutOffCaptions(s.window()), QStringList());
}

}  // namespace
}  // namespace tillora::test
