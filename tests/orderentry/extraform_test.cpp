#include "orderentry/extraform.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "preferences/rules/snapshot.h"
#include "printing/messform.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using orderentry::extraform;
using orderentry::productform;

const QString kTooMany =
    QStringLiteral("This item has 9 modifiers already, no more modifiers can be added to it");

class ExtraformTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        screen().Command1_Click(0);
        ASSERT_EQ(screen().table->text(), "T1");
        line("T1", 5, "Burger");
        line("T1", 6, "Fries");
        // The same item at the same number on another bill.
        line("T2", 5, "Burger");
        modifier(0, "NO ONION", 0, "Burger", "A", "Onion", 1);
        modifier(1, "EXTRA CHEESE", 1.5, "Burger", "A", "Cheese", 0.25);
        modifier(2, "BACON", 2, "Burger", "B");
    }

    static extraform& pad() { return forms::loaded<extraform>(); }
    static bool shown(QWidget* control) { return control->isVisibleTo(control->window()); }

    void line(const QString& table, double recordid, const QString& item) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, itemordered, "
            "itemsaleprice, linetotal, origin, category) VALUES (?, ?, ?, 1, 0, 9, 9, 'c', "
            "'MainsA')",
            {table, recordid, item});
    }
    void modifier(int pos, const QString& name, QVariant price, const QString& item,
                  const QString& menu, const QString& ing = {}, QVariant qty = {}) {
        shared().execute(
            "INSERT INTO modifiers (mpos, moname, mprice, mitem, mname, ing, ingqty) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {pos, name, price, item, menu, ing.isEmpty() ? QVariant() : ing, qty});
    }

    // The pad opened for the burger at line 5: over the item pad, or from the bill's line.
    extraform& open(bool fromBill = false) {
        screen().modbutt->setVisible(fromBill);
        if (!fromBill) forms::instance<productform>().show();
        extraform& p = pad();
        p.productext->setText("Burger");
        p.temptext->setText("Burger");
        p.dtloc->setText("5");
        p.tbid->setText("T1");
        p.loctable->setText("T1");
        p.globorigin = "c";
        p.globcat = "Mains";
        p.show();
        return p;
    }

    // One text per stored line of a bill, in the bill's order.
    QStringList lines(const QString& table) {
        QStringList out;
        const db::Recordset rs = db::Recordset::select(
            shared(), "SELECT * FROM tablecontent WHERE TableId = ? ORDER BY origin, recordid",
            {table});
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QString("%1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(r.text("recordid"), r.text("itemname"), r.text("itemsaleprice"),
                            r.text("itemqty"), r.text("itemordered"), r.text("category"),
                            r.text("modified"), r.text("lastid"));
        return out;
    }
    QStringList details() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "modifierdetail");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QStringList{r.text("TableId"), r.text("modname"), r.text("itemname"),
                               r.text("id"),      r.text("ing"),     r.text("ingqty")}
                       .join("|");
        return out;
    }
    QStringList gridColumn(int column) {
        QStringList out;
        for (int r = 1; r < screen().bill[0]->rowsWithHeader(); ++r)
            out << screen().bill[0]->textMatrix(r, column);
        return out;
    }
};

TEST_F(ExtraformTest, ModifiersFollowTheirItemLineAndTheItemPadComesBack) {
    extraform& p = open();
    EXPECT_EQ(p.window()->windowTitle(), "EXTRA");
    EXPECT_EQ(p.Command5[1]->text(), "EXTRA CHEESE");
    EXPECT_EQ(p.mprice[1]->text(), "1.50");
    EXPECT_TRUE(shown(p.mprice[2]));
    EXPECT_FALSE(shown(p.mprice[3]));
    EXPECT_EQ(p.Command5[0]->font().family(), "Arial");
    EXPECT_TRUE(p.mprice[0]->isReadOnly());

    // A note typed for the kitchen goes under the item before the modifier pressed after it.
    p.messtext->setText(" well done ");
    for (int position : {0, 1, 2}) p.Command5_Click(position);
    EXPECT_EQ(lines("T1"),
              QStringList({"5 Burger 9 1 0 MainsA 1 5.4", "5.1 [well done] 0 1 0 MainsA  ",
                           "5.2 [NO ONION] 0 1 0 MainsA  ", "5.3 [EXTRA CHEESE] 1.5 1 0 MainsA  ",
                           "5.4 [BACON] 2 1 0 MainsA  ", "6 Fries 9 1 0 MainsA  "}));
    // The other bill's burger is not touched.
    EXPECT_EQ(lines("T2"), QStringList({"5 Burger 9 1 0 MainsA  "}));
    EXPECT_EQ(details(),
              QStringList({"T1|NO ONION|Burger|5|Onion|1", "T1|EXTRA CHEESE|Burger|5|Cheese|0.25",
                           "T1|BACON|Burger|5||0"}));
    // The grid shows each modifier under its item, and the note box is emptied.
    EXPECT_EQ(gridColumn(0), QStringList({"Burger", "[well done]", "[NO ONION]", "[EXTRA CHEESE]",
                                          "[BACON]", "Fries"}));
    EXPECT_EQ(p.messtext->text(), "");
    EXPECT_TRUE(p.isVisible());

    p.gobutt_Click();
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(screen().extraori, "extra");
    EXPECT_TRUE(forms::instance<productform>().isActive());
    EXPECT_EQ(pad().productext->text(), "");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ExtraformTest, ClosingHandsBackToWhereThePadWasOpened) {
    struct Case {
        const char* what;
        bool fromBill;
        bool pressFirst;
        bool ok;
        bool itemPad;          // the item pad is the screen worked in afterwards
        const char* extraori;  // nullptr: the item pad's own activation decides
    };
    const Case cases[] = {
        {"item pad, OK", false, false, true, true, "extra"},
        {"item pad, CANCEL", false, false, false, true, nullptr},
        {"bill line, OK", true, false, true, false, ""},
        {"bill line, CANCEL", true, false, false, false, ""},
        // A modifier written from the bill line puts the pad on the item pad's road.
        {"bill line and a modifier, OK", true, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        extraform& p = open(c.fromBill);
        EXPECT_TRUE(shown(screen().closebutt)) << c.what;
        if (c.pressFirst) p.Command5_Click(0);
        c.ok ? p.gobutt_Click() : p.Command1_Click();
        if (c.extraori) EXPECT_EQ(screen().extraori, c.extraori) << c.what;
        EXPECT_EQ(forms::instance<productform>().isActive(), c.itemPad) << c.what;
        EXPECT_FALSE(shown(screen().modbutt)) << c.what;
        if (c.ok && c.fromBill && !c.pressFirst) EXPECT_FALSE(shown(screen().closebutt)) << c.what;
        EXPECT_FALSE(p.isVisible()) << c.what;
        // OK unloads the pad, CANCEL only hides it; either way there is no item to modify.
        EXPECT_EQ(p.isLoaded(), !c.ok) << c.what;
        EXPECT_EQ(pad().productext->text(), "") << c.what;
        forms::instance<productform>().hide();
        screen().extraori.clear();
    }
    // What was written stays on the bill.
    EXPECT_EQ(lines("T1").size(), 3);
}

TEST_F(ExtraformTest, TaxesOfTheModifierLine) {
    struct Case {
        int pair;
        QString percent;
        double price;
        bool included;
        QString name, perc, value;  // the pair's fields on the line, "" when empty
    };
    const Case cases[] = {
        {1, "10", 2.00, false, "GST", "10", "0.2"},
        {2, "10", 2.00, true, "GST", "10", "0.18"},
        // The tax inside a price is the part above its base, whatever the rate.
        {4, "15", 11.50, true, "GST", "15", "1.5"},
        {3, "0", 2.00, false, "", "", ""},
        {1, "", 2.00, false, "", "", ""},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM modifiers");
        shared().execute("DELETE FROM tablecontent WHERE itemname LIKE '[%'");
        shared().execute("UPDATE tablecontent SET lastid = NULL");
        shared().execute(
            QString("INSERT INTO modifiers (mpos, moname, mprice, mitem, taxname%1, taxper%1) "
                    "VALUES (0, 'SAUCE', ?, 'Burger', 'GST', ?)")
                .arg(c.pair),
            {c.price, c.percent});
        screen();
        shared().execute("UPDATE setup SET incltax = ?", {c.included});
        preferences::settings().reloadBusiness(shared());
        extraform& p = open();
        p.Command5_Click(0);
        const QString suffix = c.pair == 1 ? QString() : QString::number(c.pair);
        const db::Recordset rs =
            db::Recordset::where(shared(), "tablecontent", "itemname = ?", {QString("[SAUCE]")});
        ASSERT_EQ(rs.recordCount(), 1);
        const std::string what = QString("tax %1 at '%2'").arg(c.pair).arg(c.percent).toStdString();
        EXPECT_EQ(rs.text("itemtaxname" + suffix), c.name) << what;
        EXPECT_EQ(rs.text("itemtaxperc" + suffix), c.perc) << what;
        EXPECT_EQ(rs.text("itemtaxvalue" + suffix), c.value) << what;
        EXPECT_EQ(rs.number("linetotal"), c.price) << what;
        p.Command1_Click();
    }
}

TEST_F(ExtraformTest, NoMakesTheNextModifierFreeEvenAfterResetAndReopening) {
    extraform& p = open();
    p.nobutt_Click();
    p.littlebutt_Click();
    p.lotbutt_Click();
    p.yesbutt_Click();
    EXPECT_EQ(p.messtext->text(), "-NO -A LITTLE BIT OF -A LOT OF -XTRA ");
    p.resbutt_Click();
    EXPECT_EQ(p.messtext->text(), "");
    p.Command1_Click();

    open();
    p.Command5_Click(2);  // BACON, 2.00
    p.Command5_Click(2);
    EXPECT_EQ(lines("T1").mid(1, 2),
              QStringList({"5.1 [BACON] 0 1 0 MainsA  ", "5.2 [BACON] 2 1 0 MainsA  "}));
    EXPECT_EQ(details().size(), 2);
}

TEST_F(ExtraformTest, DepartmentModifiersOfTheMenuShownAndTheirIngredientsForgotten) {
    modifier(2, "NO SALT", 0.5, "Mains", "A", "Salt", 1);
    modifier(3, "MENU B ONLY", 1, "Mains", "B");
    modifier(4, "OTHER DEPT", 1, "Drinks", "A");
    extraform& p = open();
    p.Command3_Click();
    EXPECT_EQ(p.Command5[2]->text(), "NO SALT");
    EXPECT_EQ(p.mprice[2]->text(), "0.50");
    for (int position : {3, 4}) {
        EXPECT_EQ(p.Command5[position]->text(), "") << position;
        EXPECT_FALSE(shown(p.mprice[position])) << position;
    }
    p.Command5_Click(2);
    // Back to the item's own list: BACON, without an ingredient, takes position 2 again.
    p.Command6_Click();
    EXPECT_EQ(p.Command5[2]->text(), "BACON");
    p.Command5_Click(2);
    EXPECT_EQ(details(), QStringList({"T1|NO SALT|Burger|5|Salt|1", "T1|BACON|Burger|5||0"}));
    EXPECT_EQ(lines("T1")[1], "5.1 [NO SALT] 0.5 1 0 MainsA  ");
}

TEST_F(ExtraformTest, RightClickAddsOrRenamesOnlyThisItemsModifier) {
    modifier(0, "NO ONION", 0, "Pizza", "A");
    modifier(7, "NO ONION", 0, "Mains", "A");
    extraform& p = open();
    const auto rows = [this] {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "modifiers");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QString("%1 %2 %3 %4")
                       .arg(r.text("mpos"), r.text("moname"), r.text("mitem"), r.text("mprice"));
        return out;
    };
    const QStringList before = rows();

    // An empty answer changes nothing.
    dialogs_.type("");
    p.Command5_MouseUp(0, true);
    EXPECT_EQ(boxes(), QStringList({"Enter the name of the new Modifier"}));
    EXPECT_EQ(rows(), before);

    // The right button released over a button renames this item's modifier there.
    dialogs_.type("NO RED ONION");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(p.Command5[0], &release);
    boxes();
    EXPECT_EQ(p.Command5[0]->text(), "NO RED ONION");

    // A blank button gets a new modifier, charged nothing until the menu set-up prices it.
    dialogs_.type("HOLD");
    p.Command5_MouseUp(10, true);
    boxes();
    EXPECT_EQ(p.Command5[10]->text(), "HOLD");
    EXPECT_EQ(p.mprice[10]->text(), "0.00");
    p.Command5_Click(10);
    EXPECT_EQ(lines("T1")[1], "5.1 [HOLD] 0 1 0 MainsA  ");

    // A department modifier shown on a button is not renamed: the item gets a row of its own.
    p.Command3_Click();
    dialogs_.type("NO ONION PLEASE");
    p.Command5_MouseUp(7, true);
    boxes();
    EXPECT_EQ(rows(), QStringList({"0 NO RED ONION Burger 0", "1 EXTRA CHEESE Burger 1.5",
                                   "2 BACON Burger 2", "0 NO ONION Pizza 0", "7 NO ONION Mains 0",
                                   "10 HOLD Burger ", "7 NO ONION PLEASE Burger "}));

    // A left release is only the click.
    p.Command5_MouseUp(0, false);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ExtraformTest, PressesThatFindNoRoomOrNoItemLine) {
    extraform& p = open();
    // A blank button writes nothing.
    p.Command5_Click(20);
    EXPECT_EQ(lines("T1").size(), 2);
    EXPECT_TRUE(details().isEmpty());

    // Nine modifiers fill the tenths of the item's number; a tenth is refused.
    shared().execute("UPDATE tablecontent SET lastid = 5.9 WHERE TableId = 'T1' AND recordid = 5");
    p.Command5_Click(0);
    EXPECT_EQ(boxes(), QStringList({kTooMany}));
    EXPECT_EQ(lines("T1").size(), 2);
    EXPECT_TRUE(details().isEmpty());

    // An item line that is gone still gets its modifier, numbered from line 1.
    p.dtloc->setText("");
    p.Command5_Click(1);
    EXPECT_EQ(p.dtloc->text(), "1");
    EXPECT_EQ(lines("T1")[0], "1.1 [EXTRA CHEESE] 1.5 1 0 MainsA  ");
    EXPECT_EQ(details(), QStringList({"T1|EXTRA CHEESE|Burger|1|Cheese|0.25"}));
}

TEST_F(ExtraformTest, KeyboardAndMessageScreen) {
    extraform& p = open();
    p.Command2_Click();
    EXPECT_EQ(shell_.started, QStringList({shell::programPath(shell::Program::OnScreenKeyboard)}));
    p.Command4_Click();
    EXPECT_TRUE(forms::instance<printing::messform>().isActive());
}

}  // namespace
}  // namespace tillora
