// The look of an item's button, deleting an item with its recipe, the two reports on the
// report printer, the screen's help text and the road to an item's modifiers.
#include "common/devices/printers.h"
#include "common/devices/spoolfiles.h"
#include "common/format/messagetext.h"
#include "menusetup/itemsscreen.h"
#include "menusetup/modifiersetup.h"
#include "support/pdftext.h"

namespace tillora {
namespace {

using dialogs::Answer;
using menusetup::stocksetupform;

// The tests rely on two habits of the base fixture: boxes() hands over the messages gathered since
// its last call, while choosers() keeps counting from the start of the test. An extra call to
// boxes() in the middle of a test would therefore swallow what a later line expects.
class ItemLookTest : public test::ItemsScreenTest {
  protected:
    static QFont times() {
        QFont f(QStringLiteral("Times"));
        f.setPointSizeF(16);
        f.setBold(true);
        f.setItalic(true);
        f.setUnderline(true);
        return f;
    }
    // The text of every report on the report printer, in order.
    static QStringList reports() {
        // The whole spool is read at each call and earlier reports stay in it, so a second print
        // is found at index 1 and a print that did not happen shows as an unchanged size.
        QStringList out;
        for (const devices::SpoolEntry& e : devices::readSpool("report")) {
            EXPECT_EQ(e.kind, devices::SpoolEntry::Kind::Pdf);
            out << test::pdfText(e.bytes);
        }
        return out;
    }
};

TEST_F(ItemLookTest, AColourAndAFontChosenMakeTheButtonsLook) {
    stocksetupform& s = open();
    s.prodbutt[0]->click();
    const QFont before = forms::designFont(s.colbutt);
    // Choices are queued before the click, because the colour and font dialogs are answered from
    // them while the click is still being handled.
    dialogs_.chooseColour(QColor(0, 128, 255));
    dialogs_.chooseFont(times());
    s.colbutt->click();
    EXPECT_EQ(dialogs_.choosers(), QStringList({"colour", "font"}));
    // lastColour() and lastFont() tell what a dialog was opened with, not what was chosen in it:
    // here black and the button's own font.
    EXPECT_EQ(dialogs_.lastColour(), QColor(0, 0, 0));
    EXPECT_EQ(dialogs_.lastFont().family(), before.family());
    EXPECT_EQ(colourOf(s.colbutt), QColor(0, 128, 255));
    QFont font = forms::designFont(s.colbutt);
    EXPECT_EQ(font.family(), "Times");
    EXPECT_EQ(font.pointSizeF(), 16);
    EXPECT_TRUE(font.bold() && font.italic() && font.underline());

    // The font dialog cancelled: the colour still counts, the font stays; the colour dialog
    // starts where it was left.
    dialogs_.chooseColour(QColor(254, 0, 0));
    dialogs_.chooseFont(std::nullopt);
    s.colbutt->click();
    EXPECT_EQ(dialogs_.lastColour(), QColor(0, 128, 255));
    EXPECT_EQ(dialogs_.lastFont().family(), "Times");
    EXPECT_EQ(colourOf(s.colbutt), QColor(254, 0, 0));
    EXPECT_EQ(forms::designFont(s.colbutt).family(), "Times");

    // The colour dialog cancelled: no font dialog, nothing changes.
    dialogs_.chooseColour(std::nullopt);
    s.colbutt->click();
    // Two dialogs for each of the first two clicks and the colour dialog alone for the third make
    // 2 + 2 + 1 = 5; a sixth would mean the font was asked for after a cancelled colour.
    EXPECT_EQ(dialogs_.choosers().size(), 5);
    EXPECT_EQ(colourOf(s.colbutt), QColor(254, 0, 0));

    s.itemname->setText("Coke");
    s.recbutt->click();
    // Red sits in the lowest byte of the stored number, so (254, 0, 0) is stored as 254. With red
    // in the highest of the three bytes it would be 254 * 65536 = 16646144.
    EXPECT_EQ(stored("colour"), QStringList{"254"});
    EXPECT_EQ(stored("fname"), QStringList{"Times"});
    EXPECT_EQ(stored("fsize"), QStringList{"16"});
    EXPECT_EQ(stored("fitalic"), QStringList{"True"});
    EXPECT_EQ(stored("funderline"), QStringList{"True"});
    EXPECT_EQ(colourOf(s.prodbutt[0]), QColor(254, 0, 0));
    font = forms::designFont(s.prodbutt[0]);
    EXPECT_EQ(font.family(), "Times");
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ItemLookTest, PureRedIsRefusedAndChangesNothing) {
    stocksetupform& s = open();
    s.prodbutt[0]->click();
    const QColor colourBefore = colourOf(s.colbutt);
    const QFont fontBefore = forms::designFont(s.colbutt);
    // Only the exact value is refused: the test above records an item with a red of 254, one step
    // below this.
    dialogs_.chooseColour(QColor(255, 0, 0));
    // A font is queued too, so that the unchanged font further down shows the refusal at work and
    // not merely the lack of a choice.
    dialogs_.chooseFont(times());
    s.colbutt->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(),
              QStringList{"IMPORTANT\r======================\rThe Color Red cannot be used "
                          "for the Background color of an Item button\rThe Color red "
                          "indicates that an item is not available or out of stock"});
    EXPECT_EQ(colourOf(s.colbutt), colourBefore);
    EXPECT_EQ(forms::designFont(s.colbutt), fontBefore);
    // The dialog still starts at the red chosen in it.
    dialogs_.chooseColour(std::nullopt);
    s.colbutt->click();
    EXPECT_EQ(dialogs_.lastColour(), QColor(255, 0, 0));
}

TEST_F(ItemLookTest, DeletingAnItemTakesItsRecipeWithItAfterTheQuestion) {
    const qint64 burger = item("Burger", 6);
    const qint64 chips = item("Chips", 7);
    // Each recipe row carries the id and the name of its item. The second item and its recipe are
    // there to show that a deletion takes nothing but its own pair.
    shared().execute(
        "INSERT INTO recipie (id, itemname, rectext) VALUES (?, 'Burger', 'Grill'), (?, 'Chips', "
        "'Fry')",
        {burger, chips});
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    EXPECT_EQ(s.delbutt->text(), "Delete Item");
    const QString question =
        "When you delete this Item, its recipie will be deleted as well.\rAre you sure you want "
        "to delete this Item ?";
    // With No, both items stay and the detail frame remains open, so the same button can be
    // clicked again below without choosing the item anew.
    dialogs_.answer(Answer::No);
    s.delbutt->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Exclamation);
    EXPECT_EQ(dialogs_.shown()[0].box.buttons, dialogs::Buttons::YesNo);
    EXPECT_EQ(boxes(), QStringList{question});
    EXPECT_EQ(stored("productname"), QStringList({"Burger", "Chips"}));
    EXPECT_TRUE(shown(s.detailframe));

    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes(), QStringList{question});
    EXPECT_EQ(stored("productname"), QStringList{"Chips"});
    EXPECT_EQ(shared().scalar("SELECT group_concat(itemname) FROM recipie").toString(), "Chips");
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.prodbutt[6]->text(), "");
    EXPECT_EQ(s.prodbutt[7]->text(), "Chips");
    // Deleting also empties the frame's lists, not just hides the frame.
    EXPECT_EQ(s.sunitcombo->count(), 0);

    // An item deleted elsewhere meanwhile: nothing to do, nothing said.
    s.prodbutt[7]->click();
    // The row vanishes while the frame still shows Chips. The question is asked as usual, but with
    // no item found the deletion ends there: the frame stays open with its name, and the Chips
    // recipe is still counted at the end.
    shared().execute("DELETE FROM stock");
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes(), QStringList{question});
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(s.itemname->text(), "Chips");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM recipie").toInt(), 1);
}

TEST_F(ItemLookTest, TheStockListPrintsEveryItemAsAReportAtOnce) {
    // An ingredient named '0' counts as none: in the expected text Steak follows directly after
    // "Bun 1", with no third ingredient between them.
    item("Burger", 6, "ing1 = 'Beef', qty1 = 0.25, ing2 = 'Bun', qty2 = 1, ing3 = '0'");
    item("Steak", 1,
         "menu = 'B', catname = 'Grill', saleprice = 30, costprice = 11.5, "
         "profit = 18.5");
    stocksetupform& s = open();
    EXPECT_EQ(s.Command5->text(), "Create Stock Report");
    const QString current = devices::printers().current().deviceName;
    s.Command5->click();
    EXPECT_TRUE(boxes().isEmpty());
    const QStringList printed = reports();
    ASSERT_EQ(printed.size(), 1);
    const QString text = test::words(printed[0]).join(' ');
    EXPECT_TRUE(text.contains("Stock Report")) << text.toStdString();
    for (const char* shown :
         {"Item Menu Department Price Cost Profit Ingredient Qty",
          "Burger A Mains 12.50 4.00 8.50 Beef 0.25 Bun 1 Steak B Grill 30.00 11.50 18.50"})
        EXPECT_TRUE(text.contains(shown)) << shown << "\n" << text.toStdString();
    // The current printer is the one it was.
    EXPECT_EQ(devices::printers().current().deviceName, current);
    // A report printer that is not installed: the list is not printed, and the member is told.
    local().execute("UPDATE setup SET reportprinter = 'gone'");
    s.Command5->click();
    EXPECT_EQ(
        boxes(),
        QStringList{format::unableToCompleteText("The report printer gone is not installed")});
    EXPECT_EQ(reports().size(), 1);
    EXPECT_TRUE(devices::readSpool(current).isEmpty());
}

TEST_F(ItemLookTest, TheMenuPrintsTheDepartmentsOfTheMenuShownAfterTheQuestion) {
    item("Burger", 6);
    // Chips is added after Burger but sits at place 2, before place 6. The menu prints by place,
    // hence "Chips 4.00 Burger 12.50" below.
    item("Chips", 2, "saleprice = 4");
    item("Steak", 1, "menu = 'B', catname = 'Grill', saleprice = 30");
    stocksetupform& s = open();
    EXPECT_EQ(s.printmenu->text(), "Create active menu");
    dialogs_.answer(Answer::No);
    s.printmenu->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Question);
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print the Menu A"});
    EXPECT_TRUE(reports().isEmpty());
    // The report printer became the current one all the same.
    EXPECT_EQ(devices::printers().current().deviceName, "report");

    dialogs_.answer(Answer::Yes);
    s.printmenu->click();
    // Takes the Menu A question away, so that the next call returns the one for Menu B alone.
    boxes();
    ASSERT_EQ(reports().size(), 1);
    const QString a = test::words(reports()[0]).join(' ');
    // The heading joins the letter with the stored menu name, departments come in capitals, and
    // WINE is printed though none of the three items belongs to it.
    for (const char* shown : {"Menu", "Menu A - Lunch", "MAINS", "Chips 4.00 Burger 12.50", "WINE"})
        EXPECT_TRUE(a.contains(shown)) << shown << "\n" << a.toStdString();
    EXPECT_FALSE(a.contains("Steak"));
    // Switching the menu on screen changes the question, the heading and the choice of items
    // together.
    s.Command2[1]->click();
    dialogs_.answer(Answer::Yes);
    s.printmenu->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print the Menu B"});
    ASSERT_EQ(reports().size(), 2);
    const QString b = test::words(reports()[1]).join(' ');
    for (const char* shown : {"Menu B - Dinner", "GRILL", "Steak 30.00"})
        EXPECT_TRUE(b.contains(shown)) << shown << "\n" << b.toStdString();
    EXPECT_FALSE(b.contains("Burger"));
    EXPECT_FALSE(b.contains("MAINS"));
    // The stock list after a menu is still the whole list.
    s.Command5->click();
    ASSERT_EQ(reports().size(), 3);
    const QString all = test::words(reports()[2]).join(' ');
    for (const char* shown : {"Chips", "Burger", "Steak"})
        EXPECT_TRUE(all.contains(shown)) << shown << "\n" << all.toStdString();
}

TEST_F(ItemLookTest, TheHelpTextTellsOfRecipesModifiersAndIngredients) {
    stocksetupform& s = open();
    s.infobutt->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::None);
    EXPECT_EQ(dialogs_.shown()[0].box.buttons, dialogs::Buttons::Ok);
    // The text is compared as a whole, spelling and rows of signs included, with \r as the line
    // break; any change to the screen's wording has to be made here as well.
    EXPECT_EQ(
        boxes(),
        QStringList{
            "RECEPES\r==========================\rYou can add any instruction or desription to "
            "any item, which you can select to be printed when ordered(handy for cocktails)\rWhen "
            "you select an item without selecting the table first, the available recipe for that "
            "item is shown on screen which allows you to supply information to your customers "
            "regarding the contents of the item\r\rMODIFIERS\r============================\rYou "
            "can up to 35 additional varations to each of the items you sell (ie. rare, no sugar "
            "etc)\r\rINGREDIANTS\r======================\rEach item can contain up to 7 "
            "ingrediants of raw materials/stock, qty and name are preset in the INVENTORY OF "
            "INGREDIANTS form located in Reports or SETUP AND PREFERENCES"});
}

TEST_F(ItemLookTest, ItemModifiersHandOverTheNameTyped) {
    item("Burger", 6);
    // Both modifiers belong to Burger but to different menus. The screen is opened for menu A, so
    // RARE fills button 0 and button 1, the place of NO BUN under B, stays blank.
    shared().execute(
        "INSERT INTO modifiers (mpos, moname, mitem, mname, glob, mprice) VALUES (0, 'RARE', "
        "'Burger', 'A', 0, 0), (1, 'NO BUN', 'Burger', 'B', 0, 0)");
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    EXPECT_EQ(s.modbutt->text(), "Item Modifiers");
    s.modbutt->click();
    auto& modifiers = forms::instance<menusetup::modifiersetup>();
    EXPECT_TRUE(modifiers.isActive());
    EXPECT_EQ(modifiers.menulabel->text(), "A");
    EXPECT_EQ(modifiers.deplabel->text(), "Mains");
    EXPECT_EQ(modifiers.itemlabel->text(), "Burger");
    EXPECT_EQ(modifiers.Command1[0]->text(), "RARE");
    EXPECT_EQ(modifiers.Command1[1]->text(), "");
    // Leaving the modifiers leads back to the items screen without a message.
    modifiers.Command3_Click();
    EXPECT_TRUE(s.isActive());
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
