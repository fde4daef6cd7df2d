#include "common/db/recordset.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using orderentry::enterceipt;

// Table T1 (4 guests), prices without tax, taxes 10, 5, 2 and 1 on each line; the drawer's
// level is 3, Ann has 3.
class NoChargeTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute("UPDATE security SET drawinchargeaccess = '3'");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Ann', 1111, '3')");
        enterceipt& s = screen();
        s.serverallowed->setText("all");
        s.table->setText("T1");
        s.setserver("Sam");
        s.setguests(4);
        markpaid("False");
        s.savebill();
    }

    void addLine(double recordid, const QString& name, double qty, double ordered) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal, itemtaxperc, itemtaxvalue, itemtaxperc2, itemtaxvalue2, "
            "itemtaxperc3, itemtaxvalue3, itemtaxperc4, itemtaxvalue4) "
            "VALUES ('T1', ?, ?, 'f', ?, ?, 4, ?, 10, 9, 5, 9, 2, 9, 1, 9)",
            {recordid, name, qty, ordered, qty * 4});
    }
    static void select(double recordid) {
        enterceipt& s = screen();
        s.readbill("T1");
        for (int r = 1; r < s.bill[0]->rowsWithHeader(); ++r)
            if (format::val(s.bill[0]->textMatrix(r, 13)) == recordid)
                s.bill[0]->setCurrentCell(r - 1, 0);
    }
    QVariantList line(double recordid) {
        const db::Recordset rs =
            db::Recordset::where(shared(), "tablecontent", "recordid = ?", {recordid});
        if (rs.isEmpty()) return {};
        return {rs.number("itemqty"),      rs.number("itemordered"),   rs.number("linetotal"),
                rs.number("itemtaxvalue"), rs.number("itemtaxvalue2"), rs.number("itemtaxvalue3"),
                rs.number("itemtaxvalue4")};
    }
};

TEST_F(NoChargeTest, OneUnitOfTheFirstLineOfThatTextComesOffWithAllFourTaxes) {
    struct Case {
        const char* what;
        double qty, ordered;
        QVariantList first;  // empty: deleted
    };
    // 2 x 4.00 = 8.00: taxes 0.80, 0.40, 0.16, 0.08.
    const Case cases[] = {
        {"all sent", 3, 3, {2., 2., 8., 0.8, 0.4, 0.16, 0.08}},
        {"part sent", 3, 1, {2., 1., 8., 0.8, 0.4, 0.16, 0.08}},
        {"the last unit", 1, 1, {}},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        addLine(1, "Wine", c.qty, c.ordered);
        addLine(2, "Wine", 2, 2);  // selected, yet the first line gives the unit
        select(2);
        dialogs_.answer(Answer::Yes);
        screen().ncbutt->click();
        ASSERT_EQ(boxes(), QStringList{"Are you sure you want to present 1 of WINE at no charge ?"})
            << c.what;
        EXPECT_EQ(screen().destext->text(), "nocharge") << c.what;
        EXPECT_FALSE(screen().passframe->isHidden()) << c.what;
        screen().passtext->setText("1111");
        screen().okbutt->click();
        EXPECT_EQ(line(1), c.first) << c.what;
        EXPECT_EQ(line(2), (QVariantList{2., 2., 8., 9., 9., 9., 9.})) << c.what;
    }
}

TEST_F(NoChargeTest, NoAndAFreeLineChangeNothing) {
    addLine(1, "NC-Wine", 1, 1);
    select(1);
    dialogs_.answer(Answer::No);
    screen().ncbutt->click();
    EXPECT_FALSE(screen().ncbutt->isEnabled());
    screen().ncbutt->setEnabled(true);  // a touch on the line enables it again
    dialogs_.answer(Answer::Yes);
    screen().ncbutt->click();
    EXPECT_EQ(boxes().last(), "NC-WINE is already at NO CHARGE, please select a different item");
    EXPECT_TRUE(screen().passframe->isHidden());
    EXPECT_EQ(line(1), (QVariantList{1., 1., 4., 9., 9., 9., 9.}));
}

TEST_F(NoChargeTest, ApplyDiscountGivesThePresetAsksThePincodeOrReverses) {
    struct Case {
        const char* what;
        int percentkey, preset;
        bool discounted;  // 12.5% for the 4 guests of 40.00 is off the bill as stored
        QString paid;
        QString box;
        double storedPercent, storedPerpeop;
        bool pad = false;
    };
    const QString ask = "Are you sure you want to give a Discount to Table No T1";
    const Case cases[] = {
        {"preset", 0, 10, false, "False",
         "10% will be deducted from the Bill Total,for 4 guests....", 10, 4},
        {"none set", 0, 0, false, "False", "Sorry, but you are not authorised to use this option",
         0, 0},
        {"pincode", 3, 10, false, "False", "", 0, 0, true},
        {"reverse", 0, 10, true, "False", "", 0, 0},
    };
    for (const Case& c : cases) {
        shared().execute("UPDATE setup SET percentkey = ?, percentpreset = ?",
                         {c.percentkey, c.preset});
        enterceipt& s = screen();
        s.passframe->setVisible(false);
        shared().execute("DELETE FROM tablecontent");
        addLine(1, "Wine", 10, 10);
        shared().execute("UPDATE tables SET \"Discount%\" = ?, perpeop = ?",
                         {c.discounted ? 12.5 : 0, c.discounted ? 4 : 0});
        s.readbill("T1");
        test::business([](auto& b) { b.currsymbol = "$"; });
        markpaid(c.paid);
        dialogs_.answer(Answer::Yes);
        s.holdbutt->click();
        const QStringList texts = boxes();
        ASSERT_FALSE(texts.isEmpty()) << c.what;
        if (!c.discounted)
            EXPECT_EQ(texts[0], ask) << c.what;
        else
            EXPECT_EQ(texts[0],
                      "INFO\r============================\r5.00$ has been taken off the "
                      "bill already\rDo you want to reverse the discount")
                << c.what;
        if (!c.box.isEmpty()) EXPECT_EQ(texts.value(1), c.box) << c.what;
        const db::Recordset header = db::Recordset::table(shared(), "tables");
        EXPECT_EQ(header.number("Discount%"), c.storedPercent) << c.what;
        EXPECT_EQ(header.number("perpeop"), c.storedPerpeop) << c.what;
        EXPECT_EQ(!s.passframe->isHidden(), c.pad) << c.what;
    }
    markpaid("True");
    screen().holdbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Table No T1 has been paid for and closed"});
}

}  // namespace
}  // namespace tillora
