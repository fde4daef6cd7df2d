/*
 * Takes units off stored bill lines through the order-entry screen's delete buttons and compares
 * the rows in tablecontent before and after. A test stores its lines with SQL, select() reads the
 * bill and makes one line current, and a button then acts on that current line. Lines not yet sent
 * in full come off at once, while a line sent in full first brings up the pincode frame, which
 * confirm() answers. Refusals are checked twice, by the dialog shown and by the row having kept
 * its values.
 */
#include "common/db/recordset.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Icon;
using orderentry::enterceipt;

// A bill on table T1 (bill 7, 2 guests, waiter Sam), prices without tax, taxes 10 and 8.
class RemoveLinesTest : public test::OrderEntryTest {
  protected:
    // The access codes lie on both sides of the '3' stored in intranet: Low has '2' and High has
    // '3'. The drawinchargeaccess of '4' is above both of them.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute("UPDATE security SET drawinchargeaccess = '4'");
        shared().execute("UPDATE intranet SET Text = '3'");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES "
            "('Low', 1111, '2'), ('High', 3333, '3')");
        enterceipt& s = screen();
        s.serverallowed->setText("all");
        s.table->setText("T1");
        s.setserver("Sam");
        s.setguests(2);
        s.setbillno("7");
        s.savebill();
    }

    // Taxes are worked out on top of the price: 2 at 5.00 give a total of 10.00 with 1.00 and 0.80
    // of tax. `ordered` is the number of units already sent.
    void addLine(double recordid, const QString& name, double qty, double ordered, double price) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal, itemtaxperc, itemtaxvalue, itemtaxperc2, itemtaxvalue2) "
            "VALUES ('T1', ?, ?, 'f', ?, ?, ?, ?, 10, ?, 8, ?)",
            {recordid, name, qty, ordered, price, qty * price, qty * price / 10,
             qty * price * 0.08});
    }
    // The bill read onto the screen with the line of `recordid` selected.
    static void select(double recordid) {
        enterceipt& s = screen();
        s.readbill("T1");
        s.bill[0]->setVisible(true);
        // Row 0 of textMatrix is the header, which setCurrentCell leaves out, hence r - 1.
        for (int r = 1; r < s.bill[0]->rowsWithHeader(); ++r)
            if (format::val(s.bill[0]->textMatrix(r, 13)) == recordid)
                s.bill[0]->setCurrentCell(r - 1, 0);
    }
    QVariantList line(double recordid) {
        const db::Recordset rs =
            db::Recordset::where(shared(), "tablecontent", "recordid = ?", {recordid});
        if (rs.isEmpty()) return {};
        return {rs.number("itemqty"), rs.number("itemordered"), rs.number("linetotal"),
                rs.number("itemtaxvalue"), rs.number("itemtaxvalue2")};
    }
    static void confirm(const QString& pincode) {
        screen().passtext->setText(pincode);
        screen().okbutt->click();
    }
};

TEST_F(RemoveLinesTest, UnitsComeOffTheLineAndItsModifierLines) {
    // Steak 4 at 5.00 with modifiers 4.1 (2) and 4.2 (1); Soup 5 stays out of every case.
    struct Case {
        const char* what;
        double selected;
        double itemqty, itemordered;
        // A pointer to the member, not to the button itself, so the table can be built without a
        // screen; it is resolved against screen() at the click.
        QPointer<QPushButton> enterceipt::*button;
        QVariantList steak, mod1, mod2;  // qty, sent, total, tax 1, tax 2; empty: deleted
    };
    // Modifier lines lose as many units as their item and go once nothing is left: one Steak off
    // turns 4.1 from 2 into 1 and deletes 4.2, which had 1. The sent count is only lowered when it
    // would exceed the quantity: 4 with 3 sent, less two, leaves 2 with 2 sent, but 2 with 1 sent,
    // less one, keeps its 1. Removing a modifier line leaves its item and the other modifier as
    // they were.
    const Case cases[] = {
        {"one off",
         4,
         2,
         1,
         &enterceipt::deleteone,
         {1., 1., 5., 0.5, 0.4},
         {1., 0., 2., 0.2, 0.16},
         {}},
        {"two off, sent follows", 4, 4, 3, &enterceipt::delone, {2., 2., 10., 1., 0.8}, {}, {}},
        {"all, part sent, no pincode", 4, 5, 3, &enterceipt::deleteall, {}, {}, {}},
        {"a modifier line alone",
         4.1,
         2,
         0,
         &enterceipt::deleteall,
         {2., 0., 10., 1., 0.8},
         {},
         {1., 0., 2., 0.2, 0.16}},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        addLine(4, "Steak", c.itemqty, c.itemordered, 5);
        addLine(4.1, "[Rare]", 2, 0, 2);
        addLine(4.2, "[Chips]", 1, 0, 2);
        addLine(5, "Soup", 3, 3, 4);
        select(c.selected);
        (screen().*c.button)->click();
        EXPECT_TRUE(boxes().isEmpty()) << c.what;
        EXPECT_EQ(line(4), c.steak) << c.what;
        EXPECT_EQ(line(4.1), c.mod1) << c.what;
        EXPECT_EQ(line(4.2), c.mod2) << c.what;
        EXPECT_EQ(line(5), (QVariantList{3., 3., 12., 1.2, 0.96})) << c.what;
        // isHidden() tells only whether the panel itself was hidden; isVisible() would also be
        // false while its window is not shown.
        EXPECT_FALSE(screen().delframe->isHidden()) << c.what;
        EXPECT_FALSE(screen().ncbutt->isEnabled()) << c.what;
    }
}

TEST_F(RemoveLinesTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        double qty;
        QPointer<QPushButton> enterceipt::*button;
        // These defaults let a case name only its button and quantity: unpaid, not split, and an
        // empty `box`, which means that no dialog may appear.
        QString paid = "False";
        bool split = false;
        QString box;
        Icon icon = Icon::None;
    };
    // With quantity 0 the button for one unit explains itself, but the one for all stays silent.
    // Taking two from a line of 1 is refused outright and not cut down to the one unit there is.
    const Case cases[] = {
        {"more than the line has", 1, &enterceipt::deltwo, "False", false,
         "Warning\r================\rThere are only 1 STEAK on the bill", Icon::Critical},
        {"no quantity", 0, &enterceipt::delone, "False", false,
         "INFORMATION\r==========================\rTHIS ITEM CANNOT BE DELETED", Icon::Information},
        {"no quantity, all", 0, &enterceipt::deleteall},
        {"paid", 2, &enterceipt::deleteone, "True", false,
         "This Bill has been paid for, no item can be deleted from it", Icon::Critical},
        {"split", 2, &enterceipt::deleteone, "False", true,
         "Sorry, no items can be deleted off this Bill, this been has bill/check split into "
         "various SPLIT BILLS\rTo remove items from this bill, you have to delete all open, "
         "non-paid, SPLIT BILLS",
         Icon::Critical},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        shared().execute("DELETE FROM sbtables");
        // Bill 70's split bill is not bill 7's.
        shared().execute("INSERT INTO sbtables (sbbillno, billpaid) VALUES ('70:1', 0)");
        // The split bill is stored as paid, and its existence alone still blocks the deletion.
        if (c.split)
            shared().execute("INSERT INTO sbtables (sbbillno, billpaid) VALUES ('7:1', 1)");
        // Nothing has been sent, so the pincode cannot be what stops the deletion.
        addLine(4, "Steak", c.qty, 0, 5);
        select(4);
        markpaid(c.paid);
        (screen().*c.button)->click();
        // Taking the dialogs also empties the record, so the next case counts only its own.
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << c.what;
        } else {
            ASSERT_EQ(shown.size(), 1) << c.what;
            EXPECT_EQ(shown[0].box.text, c.box) << c.what;
            EXPECT_EQ(shown[0].box.icon, c.icon) << c.what;
        }
        EXPECT_EQ(line(4), (QVariantList{c.qty, 0., c.qty * 5, c.qty * 0.5, c.qty * 0.4}))
            << c.what;
    }
}

TEST_F(RemoveLinesTest, ALineSentInFullNeedsAPincodeForThatLine) {
    addLine(1, "Soup", 2, 2, 4);
    addLine(2, "Bread", 3, 1, 1);
    addLine(3, "Steak", 2, 2, 5);
    enterceipt& s = screen();

    // "Delete Item" on a line sent in full asks the pincode; a member below the level gets
    // nothing, not even a word.
    select(1);
    s.delbillitem->click();
    EXPECT_FALSE(s.passframe->isHidden());
    EXPECT_EQ(s.destext->text(), "Delete Item");
    confirm("1111");
    EXPECT_TRUE(s.delframe->isHidden());
    EXPECT_TRUE(boxes().isEmpty());

    // A line sent in part opens the panel directly; a line sent in full selected inside it
    // asks again and stays.
    select(2);
    s.delbillitem->click();
    EXPECT_TRUE(s.passframe->isHidden());
    EXPECT_FALSE(s.delframe->isHidden());
    EXPECT_EQ(s.itemtodelete->text(), "Bread");
    select(3);
    s.deleteone->click();
    EXPECT_FALSE(s.passframe->isHidden());
    EXPECT_EQ(line(3), (QVariantList{2., 2., 10., 1., 0.8}));

    // At the level the pincode lets that line come off, and no other.
    confirm("3333");
    EXPECT_FALSE(s.delframe->isHidden());
    // The pincode only gives permission and removes nothing itself: the line still has both units
    // until this click, which leaves 1, with the sent count following from 2 to 1.
    s.deleteone->click();
    EXPECT_EQ(line(3), (QVariantList{1., 1., 5., 0.5, 0.4}));
    select(1);
    s.deleteone->click();
    EXPECT_FALSE(s.passframe->isHidden());
    EXPECT_EQ(line(1), (QVariantList{2., 2., 8., 0.8, 0.64}));
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
