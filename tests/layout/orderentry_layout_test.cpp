// The order entry screen, its panels and its pads on the display, at the display size the run is
// given (1024 x 768 and 1920 x 1080): inside the display, finger-sized, nothing overlapping, the
// places the screen has always had kept to the twip, a long bill scrolling in its place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollBar>
#include <functional>
#include <map>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "orderentry/bill/numpadform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using forms::Twips;
using orderentry::enterceipt;
using orderentry::extraform;
using orderentry::numpadform;
using orderentry::productform;

// Where the screen has always had them, in twips.
Twips department(int n) {
    // Three columns by seven rows, n running from 0 to 20 across each row. The first four rows are
    // 975 high and the rest 1095. For n = 13, column 1 and row 4 give left 12240, top 6840 and
    // height 1095. The jump from 3120 to 5880 between the third and fourth rows leaves room for
    // the menu buttons.
    const int left[] = {10800, 12240, 13680};
    const int top[] = {1200, 2160, 3120, 5880, 6840, 7920, 9000};
    return {left[n % 3], top[n / 3], 1455, n / 3 < 4 ? 975 : 1095};
}
// In the order Command11, Command12, Command13. They stand from 4200 to 4815, in the gap between
// the third department row, which ends at 4095, and the fourth, which starts at 5880.
const Twips kMenus[] = {
    {10680, 4200, 1575, 615}, {12240, 4200, 1455, 615}, {13680, 4200, 1575, 615}};
Twips itemCell(int n) {
    // Cells step by 1680 and 720 but are 15 twips larger each way, so neighbours overlap by that
    // much. Cell 44 is column 2, row 14: left 3360, top 10080, its right edge at 5055, the pad's
    // full width.
    return {1680 * (n % 3), 720 * (n / 3), 1695, 735};
}
Twips priceBox(int n) {
    // The box sits at the lower right of its cell. In the first two columns it ends at 1080 + 615
    // = 1695, 15 twips into the next cell. In the last column it starts at 960 and so ends 120
    // short of the cell's edge.
    return {1680 * (n % 3) + (n % 3 == 2 ? 960 : 1080), 720 * (n / 3) + 480, 615, 240};
}
Twips takeAwayButton(int n) {
    // Relative to the frame, not the window. Button 50, the last, is column 2, row 16: left 4320,
    // top 10200.
    return {240 + 2040 * (n % 3), 600 + 600 * (n / 3), 1815, 615};
}

// The faults the layout check finds on the order entry screen and its pads, one a line; the
// start screen that stays beneath them has its own test.
std::string problems() {
    // Naming the windows keeps faults of other open windows out of the result; an empty string
    // means no fault was found.
    return problemsOf({"enterceipt", "productform", "extraform", "numpadform"});
}

// Every button of a window: where it stands on the window and whether it is shown.
std::map<QString, std::pair<QRect, bool>> buttonsOf(QWidget* window) {
    // The search goes down into frames too. Buttons without a name are left out, since they would
    // all share one key and overwrite each other.
    std::map<QString, std::pair<QRect, bool>> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty())
            out[b->objectName()] = {onWindow(b), b->isVisibleTo(window)};
    return out;
}

// Builds a full shop before each test: tables, staff, departments, items and modifiers. The
// helpers below then open table T1 on the working area, with or without a bill. Those that compare
// places take twips and convert them for the display in use, so one set of figures serves each
// size.
class OrderEntryLayoutTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        // All data from here on is written before a test loads a form, so the forms find it in
        // place when they read.
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        shared().execute(
            "UPDATE setup SET maname = 'Lunch', mbname = 'Dinner', "
            "mcname = 'Drinks', onnetwork = 1");
        // Ids run from 0 to 47 and names from T1 to T48, so id 0 is T1, the table start() opens.
        for (int i = 0; i < 48; ++i)
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)",
                             {i, QStringLiteral("T%1").arg(i + 1)});
        // The long name tests the width of the waiter list. The pincode is taken from the name's
        // hash and lies between 1000 and 8999, so it has four digits.
        for (const char* name : {"Sam", "Bea", "Alexandra Montgomery", "Joe", "Kim", "Lou", "Max",
                                 "Ned", "Ola", "Pia", "Quin", "Rob"})
            shared().execute(
                "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, '4')",
                {QString::fromLatin1(name), 1000 + int(qHash(QByteArray(name)) % 8000)});
        const char* departments[] = {"Entrees",  "Mains",   "Pizzas",
                                     "Pasta",    "Salads",  "Soups",
                                     "Grill",    "Seafood", "Burgers",
                                     "Kids",     "Sides",   "Sauces",
                                     "Desserts", "Cakes",   "Coffee",
                                     "Tea",      "Juices",  "Soft Drinks",
                                     "Beer",     "Wine",    "Spirits and Liqueurs"};
        // The position in the array becomes buttindex, so Mains is button 1, which is the one the
        // item pad tests click and the catindex given to the stock below.
        for (int i = 0; i < 21; ++i)
            shared().execute(
                "INSERT INTO categories (catmenu, buttindex, catname, cattype) "
                "VALUES ('A', ?, ?, 'c')",
                {i, QString::fromLatin1(departments[i])});
        // A full department: an item on every cell.
        for (int cell = 0; cell < 44; ++cell)
            shared().execute(
                "INSERT INTO stock (menu, catindex, catname, buttloc, productname, saleprice, "
                "available, sprice) VALUES ('A', 1, 'Mains', ?, ?, ?, 'yes', 1)",
                {cell, QStringLiteral("Chargrilled Item %1").arg(cell + 1), 10 + cell});
        for (int pos = 0; pos < 35; ++pos)
            shared().execute(
                "INSERT INTO modifiers (mpos, moname, mprice, mitem, mname) "
                "VALUES (?, ?, 1.5, 'Line 1', 'A')",
                {pos, QStringLiteral("EXTRA TOPPING %1").arg(pos + 1)});
    }

    // The working area in front, open to all, with table T1 open on it.
    enterceipt& start() {
        // The order counts: serverallowed is set before the screen is shown, the table is opened
        // next, and the server and guests are set once there is a table to hold them.
        enterceipt& s = forms::loaded<enterceipt>();
        s.serverallowed->setText("all");
        s.show();
        s.Command1_Click(0);
        s.setserver("Sam");
        s.setguests(4);
        return s;
    }
    // The working area with a bill of `lines` lines, the first selected.
    enterceipt& withLines(int lines) {
        // The lines must be stored before readbill(), which fetches them. The first cell is then
        // made current so that the pads opened afterwards have a line to work on.
        addLines(1, lines);
        enterceipt& s = start();
        s.readbill("T1");
        s.bill[0]->setCurrentCell(0, 0);
        return s;
    }
    // Both ends are included. The number is also the recordid, so a test can lengthen a bill by
    // calling it again with the next range, as 1 to 1 followed by 2 to 30.
    void addLines(int from, int to) {
        for (int n = from; n <= to; ++n)
            shared().execute(
                "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
                "itemordered, itemsaleprice, linetotal) VALUES ('T1', ?, ?, 'f', 1, 0, 12.5, "
                "12.5)",
                {n, QStringLiteral("Line %1").arg(n)});
    }
    // geometry() is measured from the parent widget, so for a control inside a frame the frame's
    // own place must be passed as parent. The default stands for a control directly on the window.
    static void expectPlace(const QWidget* control, Twips twips, Twips parent = {}) {
        EXPECT_EQ(control->geometry(), expectedRect(control->window(), twips, parent))
            << control->objectName().toStdString();
    }
    // Asks the window which widget lies at the panel's centre. The answer may be the panel or
    // something inside it; anything else means the panel is covered. When nothing is found there,
    // the test fails and says so.
    static void expectOnTop(QWidget* panel) {
        QWidget* window = panel->window();
        const QPoint centre = panel->mapTo(window, panel->rect().center());
        QWidget* top = window->childAt(centre);
        EXPECT_TRUE(top == panel || panel->isAncestorOf(top))
            << panel->objectName().toStdString() << " is under "
            << (top ? top->objectName().toStdString() : "nothing");
        // Being on top is not enough: a panel partly off the window would still pass the check at
        // its centre.
        EXPECT_TRUE(window->rect().contains(onWindow(panel))) << panel->objectName().toStdString();
    }
};

TEST_F(OrderEntryLayoutTest, EmptyScreenFillsTheDisplayWithTheDepartmentsWhereTheyHaveAlwaysBeen) {
    enterceipt& s = forms::loaded<enterceipt>();
    s.serverallowed->setText("all");
    s.show();
    // Clears the screen, so the places are measured with no table open.
    s.clrall();
    keepScreenshot("enterceipt-empty");
    EXPECT_EQ(problems(), "");
    QWidget* w = s.window();
    EXPECT_EQ(w->geometry(), forms::displayGeometry());
    for (int n = 0; n < 21; ++n) expectPlace(s.catbutt[n], department(n));
    expectPlace(s.Command11, kMenus[0]);
    expectPlace(s.Command12, kMenus[1]);
    expectPlace(s.Command13, kMenus[2]);
    // The menu backgrounds cover the whole screen, behind everything.
    for (QWidget* back :
         {static_cast<QWidget*>(s.greenback.data()), static_cast<QWidget*>(s.yellowback.data()),
          static_cast<QWidget*>(s.blueback.data())}) {
        EXPECT_EQ(back->geometry(), w->rect()) << back->objectName().toStdString();
        // A window's children are listed from the bottom up, so a lower index means further back.
        // Frame2 serves as the mark the backgrounds must stay behind.
        EXPECT_LT(w->children().indexOf(back), w->children().indexOf(s.Frame2));
    }
    // Looks up the widget at each visible button's centre. If another widget covered it there, a
    // touch would go to that one, even where the rectangles themselves are right.
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w))
            EXPECT_EQ(w->childAt(b->mapTo(w, b->rect().center())), b)
                << b->objectName().toStdString();
    // No message box came up on the way; one would point to an error raised while the screen was
    // loading or clearing.
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderEntryLayoutTest, EveryControlStandsAsItsTableSays) {
    enterceipt& s = start();
    EXPECT_EQ(tableProblems(s.window(), enterceipt::controls()).join(" | ").toStdString(), "");
}

TEST_F(OrderEntryLayoutTest, ABillOfThirtyLinesScrollsInItsPlaceAndMovesNoButton) {
    // Starts with a single line so that the places are recorded with a bill already open; the
    // second reading then differs in length alone.
    addLines(1, 1);
    enterceipt& s = start();
    s.readbill("T1");
    QWidget* w = s.window();
    const auto before = buttonsOf(w);
    const QRect grid = onWindow(s.bill[0]);
    addLines(2, 30);
    s.readbill("T1");
    keepScreenshot("enterceipt-bill30");
    EXPECT_EQ(problems(), "");
    // Thirty lines and the header row. Without this, an unread bill would pass the place checks.
    ASSERT_EQ(s.bill[0]->rowsWithHeader(), 31);
    EXPECT_EQ(onWindow(s.bill[0]), grid);
    QCoreApplication::processEvents();  // the grid lays its rows out when it next paints
    EXPECT_GT(s.bill[0]->verticalScrollBar()->maximum(), 0);  // the lines scroll
    const auto after = buttonsOf(w);
    // Sizes are asserted first, then each earlier name is looked up, so a button that appeared,
    // vanished, moved or changed visibility is caught.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, place] : before) EXPECT_EQ(after.at(name), place) << name.toStdString();
    EXPECT_TRUE(boxes().isEmpty());
}

// A voucher's line, a part paid and the prompt for a loyalty customer show whole: a line
// without a blank wraps in its cell, a line of three lines takes a taller row, a figure below
// nought widens its column.
TEST_F(OrderEntryLayoutTest, TheBillsLongLinesItsPaymentsAndTheCustomerPromptShowWhole) {
    // The samples cover a plain name, names with a # in them, negative prices and a two-digit
    // quantity, so that both wrapping and column widths are put to the test.
    const struct {
        const char* name;
        double qty;
        double price;
    } lines[] = {
        {"Chargrilled Item 1", 2, 12.5},     {"#Gift Voucher#V12345", 1, -28.5},
        {"#Payment:#10:30:00 AM", 1, -28.5}, {"#Payment:#10:45:00 PM", 1, -134.75},
        {"Spirits and Liqueurs", 12, 9.5},
    };
    // The table's own row is stored as well as its lines, with the same server and guest count
    // that start() sets.
    shared().execute(
        "INSERT INTO tables (TableId, ServerName, Guests, Billpaid) VALUES ('T1', 'Sam', 4, 0)");
    int record = 0;
    // Each total is the quantity times the price, so the first line comes to 25 and the last to
    // 114. The record number is raised before use and starts at 1.
    for (const auto& line : lines)
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
            "itemordered, itemsaleprice, linetotal) VALUES ('T1', ?, ?, 'f', ?, 0, ?, ?)",
            {++record, QString::fromLatin1(line.name), line.qty, line.price,
             line.qty * line.price});
    enterceipt& s = start();
    s.readbill("T1");
    // Five lines and the header; it also makes sure there are cells to measure before
    // cutOffCells() is trusted to find none.
    ASSERT_EQ(s.bill[0]->rowsWithHeader(), 6);
    keepScreenshot("enterceipt-payments");
    EXPECT_EQ(problems(), "");
    EXPECT_EQ(cutOffCells(s.bill[0]).join(" | ").toStdString(), "");
    EXPECT_EQ(s.custno->text(), "Personalise Bill");
    EXPECT_EQ(cutOffTexts({s.custno}), QStringList());
}

// Runs each panel through the same round: record the buttons, open, measure, close, and compare
// with the record. The bill is stored once before the loop because it lives in the database, while
// the form is made anew for each case.
TEST_F(OrderEntryLayoutTest, EachPanelOpensOnTopInsideTheScreenAndClosesBackToIt) {
    addLines(1, 3);
    // The panel is given as a function, not a pointer, because each case works on a new form and
    // the widget does not exist until then.
    struct Case {
        const char* state;
        std::function<QWidget*(enterceipt&)> panel;
        std::function<void(enterceipt&)> open;
        std::function<void(enterceipt&)> close;
    };
    const Case cases[] = {
        {"pincode", [](enterceipt& s) { return s.passframe.data(); },
         [](enterceipt& s) {
             // The text is set before passcheck() is called, so the pincode panel opens for a
             // named request.
             s.destext->setText("Draw");
             s.passcheck();
         },
         [](enterceipt& s) { s.cancomm->click(); }},
        {"delete", [](enterceipt& s) { return s.delframe.data(); },
         [](enterceipt& s) {
             s.itemtodelete->setText("Line 2");
             s.delframe->setVisible(true);
         },
         [](enterceipt& s) { s.cendelbutt->click(); }},
        {"checkframe", [](enterceipt& s) { return s.checkframe.data(); },
         [](enterceipt& s) { s.checkframe->setVisible(true); },
         [](enterceipt& s) { s.checkframe->setVisible(false); }},
        {"stafflist", [](enterceipt& s) { return s.stafflist.data(); },
         [](enterceipt& s) { s.swait_Click(); }, [](enterceipt& s) { s.stafflist_LostFocus(); }},
        {"guestkeys", [](enterceipt& s) { return s.guestframe.data(); },
         [](enterceipt& s) { s.qtyguest_Click(); }, [](enterceipt& s) { s.qtyguest_Click(); }},
        {"keyboardbox", [](enterceipt& s) { return s.comframe.data(); },
         [](enterceipt& s) {
             s.commtext->setText("Window seat, birthday cake at nine");
             s.comframe->setVisible(true);
         },
         [](enterceipt& s) { s.comframe->setVisible(false); }},
    };
    for (const Case& c : cases) {
        enterceipt& s = start();
        s.readbill("T1");
        QWidget* w = s.window();
        // Recorded after the bill is read and before the panel opens, so the later comparison
        // shows just what opening and closing changed.
        const auto before = buttonsOf(w);
        c.open(s);
        keepScreenshot(QStringLiteral("enterceipt-%1").arg(QString::fromLatin1(c.state)));
        EXPECT_EQ(problems(), "") << c.state;
        QWidget* panel = c.panel(s);
        EXPECT_TRUE(panel->isVisible()) << c.state;
        expectOnTop(panel);
        c.close(s);
        EXPECT_FALSE(panel->isVisible()) << c.state;
        // Closing has to restore both the place and the visibility of each named button; a tool
        // left hidden by the panel fails here.
        EXPECT_EQ(buttonsOf(w), before) << c.state;
        EXPECT_TRUE(boxes().isEmpty()) << c.state;
        // Destroys the form so that the next case cannot inherit an open panel or changed text.
        // The references taken in this round must not be used after it.
        forms::destroyAll();
    }
}

TEST_F(OrderEntryLayoutTest, SplitFramesOpenOnTopInsideTheScreen) {
    enterceipt& s = start();
    // Both frames are shown directly, without splitting a bill, since their places are what is
    // being tested.
    s.tbframe->setVisible(true);
    s.sbframe->setVisible(true);
    keepScreenshot("enterceipt-splitframes");
    expectOnTop(s.tbframe);
    expectOnTop(s.sbframe);
    // The split bill stands over the bill it is split from, the list of split bills beside it.
    EXPECT_TRUE(onWindow(s.bill[0]).intersects(onWindow(s.tbframe)));
    // The two frames are open together and both must be usable, so neither may cover any part of
    // the other.
    EXPECT_FALSE(onWindow(s.tbframe).intersects(onWindow(s.sbframe)));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderEntryLayoutTest, TheGuestKeysOpenInTheirPanelAndLeaveItWithThem) {
    enterceipt& s = start();
    // Starts the count at nought, so that the keys 2 and 5 give exactly 25 and not digits added to
    // the four guests set by start().
    s.setguests(0, QString());
    s.qtyguest_Click();
    ASSERT_TRUE(s.guestframe->isVisible());
    for (int key : {2, 5}) s.numkeys[key]->click();
    EXPECT_EQ(s.people->text(), "25");
    s.numkeys[10]->click();  // OK
    EXPECT_FALSE(s.guestframe->isVisible());
    // Opens the keys a second time, to show that OK leaves them able to return and to have them
    // open when the waiter list is asked for.
    s.qtyguest_Click();
    EXPECT_TRUE(s.guestframe->isVisible());
    s.swait_Click();  // the waiter list closes the keys
    EXPECT_FALSE(s.guestframe->isVisible());
    EXPECT_TRUE(s.stafflist->isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderEntryLayoutTest, TakeAwayBillsStandWhereTheyHaveAlwaysStoodInTheirFrame) {
    for (const char* heading :
         {"Open  Take Away Bills/Checks", "Open Home Delivery Bills/Checks"}) {
        enterceipt& s = start();
        // The heading alone decides the case; with the delivery heading hdframe is opened as well
        // and must also lie on top.
        const bool delivery = QString::fromLatin1(heading).contains("Delivery");
        s.Label18->setText(QString::fromLatin1(heading));
        // Captions and visibility are set by hand on all 51 buttons, so the frame is measured
        // completely full without storing that many bills.
        for (int n = 0; n < 51; ++n) {
            s.takebutt[n]->setText(QStringLiteral("Customer with a long name %1").arg(n + 1));
            s.takebutt[n]->setVisible(true);
        }
        s.takeframe->setVisible(true);
        s.hdframe->setVisible(delivery);
        keepScreenshot(delivery ? "enterceipt-delivery" : "enterceipt-takeaway");
        EXPECT_EQ(problems(), "") << heading;
        expectOnTop(s.takeframe);
        if (delivery) expectOnTop(s.hdframe);
        // The frame's place in twips is needed because the buttons' figures count from its corner.
        const Twips frame = *forms::placeOf(s.takeframe);
        for (int n = 0; n < 51; ++n) expectPlace(s.takebutt[n], takeAwayButton(n), frame);
        expectPlace(s.Label18, {240, 120, 4335, 375}, frame);
        // The departments stay free to touch: a touch on one puts the list away.
        for (int n = 0; n < 21; ++n)
            EXPECT_FALSE(onWindow(s.takeframe).intersects(onWindow(s.catbutt[n]))) << n;
        EXPECT_TRUE(boxes().isEmpty());
        // The second heading starts on a new form, without the texts and frames left by the first.
        forms::destroyAll();
    }
}

TEST_F(OrderEntryLayoutTest, ItemPadOfAFullDepartmentOpensAtTheLeftEdgeWithItsCellsInPlace) {
    enterceipt& s = start();
    // Button 1 is Mains, the department given 44 items in the set-up.
    s.catbutt[1]->click();
    productform& pad = forms::instance<productform>();
    ASSERT_TRUE(pad.isVisible());
    keepScreenshot("productform-full");
    EXPECT_EQ(problems(), "");
    const QRect display = forms::displayGeometry();
    const QRect own = pad.window()->geometry();
    // Taller than the display by its cells: it shrinks evenly to the display's height.
    EXPECT_EQ(own.left(), display.left());
    EXPECT_EQ(own.top(), display.top());
    EXPECT_EQ(own.height(), display.height());
    const double across = forms::displayScaleX() * 5055;
    const double down = forms::displayScaleY() * 11655;
    // The pad is 5055 by 11655 twips and keeps its proportions when its height is cut to the
    // display's. At 15 twips a pixel that is 337 by 777, so on a display 768 high the width
    // becomes 337 * 768 / 777, about 333. One pixel is allowed for rounding.
    EXPECT_NEAR(own.width(), across * display.height() / down, 1);
    // The bill, the departments and the tools stay free beside it.
    for (QWidget* c :
         {static_cast<QWidget*>(s.bill[0].data()), static_cast<QWidget*>(s.catbutt[0].data()),
          static_cast<QWidget*>(s.Command11.data()), static_cast<QWidget*>(s.closebutt.data()),
          static_cast<QWidget*>(s.modbutt.data())})
        EXPECT_GE(c->mapToGlobal(QPoint(0, 0)).x(), own.right()) << c->objectName().toStdString();
    EXPECT_TRUE(s.closebutt->isVisible());
    // Each caption must match its cell number, so this checks the order of the items as well as
    // the places of cells and price boxes.
    for (int n = 0; n < 44; ++n) {
        EXPECT_EQ(pad.prodbutt[n]->text(), QStringLiteral("Chargrilled Item %1").arg(n + 1));
        expectPlace(pad.prodbutt[n], itemCell(n));
        expectPlace(pad.Text1[n], priceBox(n));
        EXPECT_TRUE(pad.Text1[n]->isVisible()) << n;
    }
    // Cell 44 has no item stored, so just its place is checked. The half pizza button starts at
    // 10800, where the row after it would begin.
    expectPlace(pad.prodbutt[44], itemCell(44));
    expectPlace(pad.pizzahalf, {0, 10800, 5055, 855});
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderEntryLayoutTest, EveryControlOfTheItemPadStandsAsItsTableSaysEachPriceOverItsCell) {
    enterceipt& s = start();
    s.catbutt[1]->click();
    productform& pad = forms::instance<productform>();
    ASSERT_TRUE(pad.isVisible());
    QWidget* w = pad.window();
    EXPECT_EQ(tableProblems(w, productform::controls()).join(" | ").toStdString(), "");
    // A price box lies over its own cell, and beneath the cell right of it, which overlaps it;
    // a touch on it is a touch on its cell.
    const QObjectList stacked = w->children();  // from the bottom up
    // Stacking is compared by index in the child list: a box must come after its own cell to be
    // drawn over it.
    for (int n = 0; n < productform::kCells; ++n) {
        const QRect price = onWindow(pad.Text1[n]);
        EXPECT_GT(stacked.indexOf(pad.Text1[n]), stacked.indexOf(pad.prodbutt[n])) << n;
        EXPECT_TRUE(onWindow(pad.prodbutt[n]).contains(price)) << n;
        // The box is drawn on top, yet the lookup must give the cell beneath, which works if the
        // box lets touches through; otherwise a touch on the price would not order the item.
        EXPECT_EQ(w->childAt(price.center()), pad.prodbutt[n]) << n;
        // The last column has no cell to its right. In the others the overlap is 15 twips, which
        // may round away in pixels, so it is looked for before the order is tested.
        if (n % 3 != 2 && price.right() >= onWindow(pad.prodbutt[n + 1]).left()) {
            EXPECT_LT(stacked.indexOf(pad.Text1[n]), stacked.indexOf(pad.prodbutt[n + 1])) << n;
            // In the shared strip the right-hand cell must take the touch, as it lies above the
            // box there.
            EXPECT_EQ(w->childAt(QPoint(price.right(), price.center().y())), pad.prodbutt[n + 1])
                << n;
        }
    }
}

TEST_F(OrderEntryLayoutTest, EveryControlOfTheModifiersPadStandsAsItsTableSays) {
    // The bill is opened with its line selected before the pad is loaded, so the pad has an order
    // to stand beside.
    withLines(1);
    extraform& mods = forms::loaded<extraform>();
    mods.show();
    EXPECT_EQ(tableProblems(mods.window(), extraform::controls()).join(" | ").toStdString(), "");
    mods.Command1->click();  // CANCEL
}

TEST_F(OrderEntryLayoutTest, ModifiersPadOpensBesideTheBillInsideTheDisplay) {
    withLines(3);

    extraform& mods = forms::loaded<extraform>();
    mods.productext->setText("Line 1");
    mods.dtloc->setText("1");
    mods.tbid->setText("T1");
    mods.show();
    keepScreenshot("extraform");
    EXPECT_EQ(problems(), "");
    // Position 0 carries topping 1, so each button is one behind its number, and the loop proves
    // that the stored positions decide the order.
    for (int i = 0; i < extraform::kButtons; ++i)
        EXPECT_EQ(mods.Command5[i]->text(), QStringLiteral("EXTRA TOPPING %1").arg(i + 1));
    EXPECT_TRUE(forms::displayGeometry().contains(mods.window()->geometry()));
    mods.Command1->click();  // CANCEL
    EXPECT_FALSE(mods.isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(OrderEntryLayoutTest, QuantityKeypadOpensOverTheBillInsideTheDisplay) {
    enterceipt& s = withLines(3);
    // The keypad is opened through the screen's own button with the first line selected, so the
    // path a waiter takes is tested too.
    s.hidebutt->click();
    numpadform& keypad = forms::instance<numpadform>();
    ASSERT_TRUE(keypad.isVisible());
    keepScreenshot("numpadform");
    EXPECT_EQ(problems(), "");
    EXPECT_TRUE(forms::displayGeometry().contains(keypad.window()->geometry()));
    // Over the bill it adds to.
    EXPECT_TRUE(
        onWindow(s.bill[0]).translated(s.window()->pos()).intersects(keypad.window()->geometry()));
    // The table is compared while the keypad is still open, before CANCEL puts it away.
    EXPECT_EQ(tableProblems(keypad.window(), numpadform::controls()).join(" | ").toStdString(), "");
    keypad.Command2->click();  // CANCEL
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora::test
