/*
 * Drives the quantity keypad from the loaded order-entry screen and checks the stored lines as
 * well as what the screen shows. A test writes its lines to tablecontent with SQL, has the bill
 * read and one line selected, and clicks hidebutt to bring up the keypad for that line. The keys
 * build a number of units to add, canbutt applies it to the stored line, and Command2 leaves it
 * pending. Lines therefore have to be stored before the selection, and the selection made before
 * the keypad is opened.
 */
#include "common/db/recordset.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/bill/numpadform.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/snapshot.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using orderentry::numpadform;

// Table T1 with prices that include tax, two taxes of 10 on each line.
class QtyKeypadTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        enterceipt& s = screen();
        shared().execute("UPDATE setup SET incltax = 1");
        // The setup row was changed by SQL, so the settings are read again before the bill is
        // saved; otherwise they would still hold what was loaded earlier.
        preferences::settings().reloadBusiness(shared());
        s.table->setText("T1");
        s.setserver("Sam");
        s.setguests(2);
        s.savebill();
    }
    static numpadform& pad() { return forms::loaded<numpadform>(); }

    // The total follows from quantity and price, but both taxes are stored as 0.45 whatever the
    // line costs, which is right for 5.00 (5 x 10 / 110). On a line of 4.00 or 0.00 that figure
    // shows that the taxes were left untouched.
    void addLine(double recordid, const QString& name, double qty, double price) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal, itemtaxperc, itemtaxvalue, itemtaxperc2, itemtaxvalue2) "
            "VALUES ('T1', ?, ?, 'm', ?, 1, ?, ?, 10, 0.45, 10, 0.45)",
            {recordid, name, qty, price, qty * price});
    }
    static void select(double recordid) {
        enterceipt& s = screen();
        s.readbill("T1");
        // textMatrix counts the header as row 0 and setCurrentCell does not, hence r - 1.
        for (int r = 1; r < s.bill[0]->rowsWithHeader(); ++r)
            if (format::val(s.bill[0]->textMatrix(r, 13)) == recordid)
                s.bill[0]->setCurrentCell(r - 1, 0);
    }
    QVariantList line(double recordid) {
        const db::Recordset rs =
            db::Recordset::where(shared(), "tablecontent", "recordid = ?", {recordid});
        // A deleted line gives an empty list, which equals none of the expected values.
        if (rs.isEmpty()) return {};
        return {rs.number("itemqty"), rs.number("itemordered"), rs.number("linetotal"),
                rs.number("itemtaxvalue"), rs.number("itemtaxvalue2")};
    }
    static void key(std::initializer_list<int> keys) {
        for (int k : keys) pad().Command1[k]->click();
    }
};

TEST_F(QtyKeypadTest, KeyedUnitsAreAddedToTheSelectedLineOnly) {
    // The same item before and after a divider, and a modifier line of the second.
    addLine(1, "Cola", 2, 2.5);
    addLine(3, "Cola", 2, 2.5);
    addLine(3.1, "[Ice]", 2, 0);
    select(3);
    screen().hidebutt->click();
    ASSERT_TRUE(pad().isVisible());
    EXPECT_FALSE(screen().window()->isEnabled());
    EXPECT_EQ(pad().itemtext->text(), "Cola");
    key({1, 0});
    EXPECT_EQ(pad().totaltext->text(), "12");
    key({10});  // Undo
    EXPECT_EQ(pad().totaltext->text(), "2");
    key({1, 0, 0, 0, 0});  // at most four digits
    EXPECT_EQ(pad().multitext->text(), "1000");
    // Undo clears the whole entry and not just its last digit, so 1 and 0 make 10 again.
    key({10, 1, 0});
    pad().canbutt->click();

    // 12 x 2.50 = 30.00 with both taxes in it: 30 x 10 / 110 = 2.73.
    EXPECT_EQ(line(3), (QVariantList{12., 1., 30., 2.73, 2.73}));
    EXPECT_EQ(line(1), (QVariantList{2., 1., 5., 0.45, 0.45}));
    EXPECT_EQ(line(3.1), (QVariantList{2., 1., 0., 0.45, 0.45}));
    EXPECT_FALSE(pad().isVisible());
    EXPECT_TRUE(screen().window()->isEnabled());
    // The bill's colours leave the last line current: the edited line is found by its number.
    const forms::Grid& grid = *screen().bill[0];
    int r = 1;
    while (r < grid.rowsWithHeader() && format::val(grid.textMatrix(r, 13)) != 3) ++r;
    ASSERT_LT(r, grid.rowsWithHeader());
    EXPECT_EQ(grid.textMatrix(r, 3), "12");
    EXPECT_EQ(grid.textMatrix(r, 4), "30.00");
}

TEST_F(QtyKeypadTest, AnEntryLandsOnlyOnTheLineItWasOpenedFor) {
    addLine(1, "Cola", 2, 2.5);
    addLine(2, "Beer", 1, 4);
    select(1);
    screen().hidebutt->click();
    key({3});
    pad().Command2->click();  // "CANCEL" keeps the entry
    EXPECT_EQ(pad().totaltext->text(), "5");
    // Meanwhile the line goes: the entry applies to nothing, and the grid shows the bill.
    shared().execute("DELETE FROM tablecontent WHERE recordid = 1");
    pad().canbutt->click();
    EXPECT_EQ(line(2), (QVariantList{1., 1., 4., 0.45, 0.45}));
    // The two rows are the header and Beer.
    EXPECT_EQ(screen().bill[0]->rowsWithHeader(), 2);
}

TEST_F(QtyKeypadTest, QtyOpensNothingForLinesThatCannotGrow) {
    addLine(1, "#Payment:#12:30", 1, -10);
    addLine(2, "#Gift Voucher#77", 1, 50);
    for (double recordid : {1., 2.}) {
        select(recordid);
        screen().hidebutt->click();
        EXPECT_FALSE(pad().isVisible()) << recordid;
    }
    screen().bill[0]->setCurrentCell(-1, 0);  // nothing selected
    screen().hidebutt->click();
    EXPECT_FALSE(pad().isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
