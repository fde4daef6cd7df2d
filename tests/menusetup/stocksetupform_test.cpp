// The items screen itself: the menus and their departments, the item places of a department,
// the emptied detail frame, the tax lists and the roads to the other set-up screens.
#include <QTemporaryDir>

#include "menusetup/editmenues.h"
#include "menusetup/itemsscreen.h"
#include "menusetup/modifiersetup.h"
#include "menusetup/recipe.h"
#include "menusetup/rules/taxcodes.h"
#include "menusetup/setupcategories.h"
#include "preferences/setupform.h"
#include "startup/welcomeform.h"
#include "support/colours.h"

namespace tillora {
namespace {

using menusetup::stocksetupform;

using test::kYellow;

// Adds nothing to its base, from which the helpers come. open() without an argument lands on
// department 4, which is Mains in menu A, and open(7) on Wine.
class StocksetupformTest : public test::ItemsScreenTest {};

// Covers the state before any choice is made: menu A is taken by itself, while the department
// index and the detail frame stay empty and hidden.
TEST_F(StocksetupformTest, OpensOnMenuAWithItsDepartmentsEmptyPlacesAndNoDetail) {
    stocksetupform& s = items();
    s.show();
    EXPECT_EQ(s.menu->text(), "A");
    EXPECT_EQ(s.stockgrid->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(s.Command2[0]->text(), "Lunch");
    EXPECT_EQ(s.Command2[1]->text(), "Dinner");
    EXPECT_EQ(s.Command2[2]->text(), "Kids");
    EXPECT_EQ(s.catbutt[4]->text(), "Mains");
    EXPECT_EQ(s.catbutt[7]->text(), "Wine");
    // Departments stand on the button of their buttindex rather than being packed from 0, so an
    // index without a row leaves a blank button between the others.
    EXPECT_EQ(s.catbutt[0]->text(), "");
    const QFont font = forms::designFont(s.catbutt[0]);
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.pointSizeF(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(shown(s.productframe));
    // A single space marks a place not yet filled for a department. Once a department is chosen,
    // an unused place reads "" instead, so the two captions must not be mixed up in a check.
    for (int n = 0; n < stocksetupform::kPlaces; ++n) EXPECT_EQ(s.prodbutt[n]->text(), " ");
    EXPECT_FALSE(s.prodbutt[44]->isEnabled());
    EXPECT_EQ(colourOf(s.prodbutt[44]), QColor(0, 0, 0));
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.globcatind->text(), "");
    EXPECT_FALSE(shown(s.globcatind));
    // Before any department is chosen, "Department Modifiers" opens an empty department.
    s.Command1->click();
    // instance() hands back the form the click has just opened, so its labels show what was passed
    // on from the items screen.
    auto& modifiers = forms::instance<menusetup::modifiersetup>();
    EXPECT_TRUE(modifiers.isActive());
    EXPECT_EQ(modifiers.menulabel->text(), "A");
    EXPECT_EQ(modifiers.deplabel->text(), "");
    EXPECT_EQ(modifiers.itemlabel->text(), "ALL");
}

// Starts on Wine, which has no items, and then goes to Mains, so the captions seen there must come
// from the second choice.
TEST_F(StocksetupformTest, ADepartmentChosenIsYellowWithItsHintAndItsItems) {
    item("Burger", 0);
    item("Chips", 43);
    stocksetupform& s = open(7);
    EXPECT_EQ(colourOf(s.catbutt[7]), kYellow);
    EXPECT_EQ(s.itmeinfo->text(), "WINE BEVERAGES only");
    EXPECT_EQ(s.category->text(), "Wine");
    EXPECT_EQ(s.selcatname, "Wine");
    EXPECT_EQ(s.globcatind->text(), "7");
    // Both items belong to Mains, so place 0 is blank here although Burger has that same place
    // number.
    EXPECT_EQ(s.prodbutt[0]->text(), "");
    s.catbutt[4]->click();
    EXPECT_EQ(s.itmeinfo->text(), "MEALS/FOOD only");
    EXPECT_EQ(s.prodbutt[0]->text(), "Burger");
    EXPECT_EQ(s.prodbutt[43]->text(), "Chips");
    EXPECT_EQ(s.prodbutt[1]->text(), "");
    // Wine had the white of a department without a colour of its own.
    EXPECT_EQ(colourOf(s.catbutt[7]), QColor(255, 255, 255));
    // Choosing a department fills the places but opens no detail; that takes a click on an item.
    EXPECT_FALSE(shown(s.detailframe));
    // An empty department button does nothing.
    s.catbutt[0]->click();
    // Index and items both still belong to Mains, so the click on the blank button 0 neither moved
    // the choice nor emptied the places.
    EXPECT_EQ(s.globcatind->text(), "4");
    EXPECT_EQ(s.prodbutt[0]->text(), "Burger");
}

// The hint follows the one-letter cattype. The letter is matched by case: "c" gives the meals
// hint, while "C" falls through like an unknown or empty type and leaves the bare " only" with its
// leading space.
TEST_F(StocksetupformTest, EachKindOfDepartmentGivesItsHint) {
    const struct {
        const char* type;
        const char* hint;
    } cases[] = {
        {"c", "MEALS/FOOD only"},
        {"d", "NON ALCOHOLIC BEVERAGES only"},
        {"w", "WINE BEVERAGES only"},
        {"r", "BEER BEVERAGES only"},
        {"x", "LIQUOR BEVERAGES(INCL.MIXED AND COCKTAILS)  only"},
        {"C", " only"},
        {"m", " only"},
        {"", " only"},
    };
    for (const auto& c : cases) {
        // The type is changed while no items screen exists, so the open() below builds its
        // departments from the new value.
        shared().execute("UPDATE categories SET cattype = ? WHERE catname = 'Mains'", {c.type});
        stocksetupform& s = open();
        EXPECT_EQ(s.itmeinfo->text(), c.hint) << c.type;
        // Without this the next round would go on with a form that had already read the previous
        // type.
        forms::destroyAll();
    }
}

// Colours are stored as decimal text with red in the lowest byte. 16711680 is 255 * 65536, so blue
// is 255 and red and green are 0, which is the QColor(0, 0, 255) expected below.
TEST_F(StocksetupformTest, DepartmentsKeepTheirOwnLookAndGetItBackWhenLeft) {
    QTemporaryDir pictures;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = pictures.path() + "/mains.png";
    // The icon is read from the path in cpicture, so the file must really exist; an ASSERT stops
    // here rather than letting a failed save look like a missing icon.
    ASSERT_TRUE(picture.save(file, "PNG"));
    shared().execute(
        "UPDATE categories SET ccolour = '16711680', cpicture = ?, cfontname = 'Times', "
        "cfontsize = '16', cfontbold = 0, cfontitalic = 1 WHERE catname = 'Mains'",
        {file});
    // Gives Wine the two short values: a colour of a single digit, and '0' as the picture, which
    // leaves the button without an icon.
    shared().execute("UPDATE categories SET ccolour = '7', cpicture = '0' WHERE catname = 'Wine'");
    stocksetupform& s = items();
    s.show();
    EXPECT_EQ(colourOf(s.catbutt[4]), QColor(0, 0, 255));
    EXPECT_FALSE(s.catbutt[4]->icon().isNull());
    EXPECT_TRUE(s.catbutt[7]->icon().isNull());
    const QFont font = forms::designFont(s.catbutt[4]);
    EXPECT_EQ(font.family(), "Times");
    EXPECT_EQ(font.pointSizeF(), 16);
    EXPECT_FALSE(font.bold());
    EXPECT_TRUE(font.italic());

    s.catbutt[4]->click();
    s.catbutt[7]->click();
    // Choosing Wine repaints the department being left, so Mains has its stored blue again instead
    // of yellow.
    EXPECT_EQ(colourOf(s.catbutt[4]), QColor(0, 0, 255));
    EXPECT_EQ(colourOf(s.catbutt[7]), kYellow);
    // A colour of one digit is not given back: the button takes the button face.
    s.catbutt[4]->click();
    EXPECT_EQ(colourOf(s.catbutt[7]), buttonFace());

    // Another screen over it and back: the buttons are built again, the highlight is lost.
    forms::instance<menusetup::recipe>().show();
    // Leaving the recipe screen brings the items screen back to the front, and that return is what
    // rebuilds the department buttons.
    forms::instance<menusetup::recipe>().exbutt->click();
    EXPECT_TRUE(s.isActive());
    EXPECT_EQ(colourOf(s.catbutt[4]), QColor(0, 0, 255));
    // The choice itself survives the rebuilding. After such a return globcatind tells which
    // department is current, and the button colour does not.
    EXPECT_EQ(s.globcatind->text(), "4");
}

// Index 21 cannot be placed on a button, and the building stops at that row. Departments read
// before it stay, and those after it are left out even when their own index would do.
TEST_F(StocksetupformTest, ADepartmentRowThatCannotBeShownEndsTheBuilding) {
    shared().execute(
        "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES ('A', 21, 'Bar', "
        "'d'), ('A', 9, 'Desserts', 'c')");
    stocksetupform& s = items();
    s.show();
    EXPECT_EQ(s.catbutt[4]->text(), "Mains");
    EXPECT_EQ(s.catbutt[7]->text(), "Wine");
    // Desserts has a usable index but was inserted after Bar, so its button stays blank.
    EXPECT_EQ(s.catbutt[9]->text(), "");
    // The building ends silently: the user gets no message about the row.
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(StocksetupformTest, ItemsShowInTheirOwnMenuAndDepartmentWithTheirLook) {
    // Shares place 12 with the items below but lies in another menu and department, so it must not
    // show until Grill is opened.
    item("Steak", 12, "menu = 'B', catname = 'Grill'");
    item("Burger", 12);
    item("Veggie", 12);  // the same place: the row read last stands
    item("Fish", 3,
         "colour = '65535', fname = 'Times', fsize = '14', fbold = 'True', "
         "fitalic = 'False', funderline = 'True'");
    item("Soup", 5, "fname = 'Times', fsize = '20'");  // a font without a colour: not shown
    stocksetupform& s = open();
    EXPECT_EQ(s.prodbutt[12]->text(), "Veggie");
    EXPECT_EQ(colourOf(s.prodbutt[12]), buttonFace());
    // 65535 is 255 + 255 * 256, so red and green are full and blue is 0: yellow.
    EXPECT_EQ(colourOf(s.prodbutt[3]), QColor(255, 255, 0));
    QFont font = forms::designFont(s.prodbutt[3]);
    EXPECT_EQ(font.family(), "Times");
    EXPECT_EQ(font.pointSizeF(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    // The font settings are applied together with a colour, so Soup's Times is passed over because
    // its colour is not set.
    EXPECT_NE(forms::designFont(s.prodbutt[5]).family(), "Times");

    s.Command2[1]->click();
    // The places stay hidden after a change of menu until a department of the new menu is chosen.
    EXPECT_FALSE(shown(s.productframe));
    // Button 4 is Grill now, since the buttons were rebuilt for menu B; the same index was Mains a
    // moment ago.
    s.catbutt[4]->click();
    EXPECT_EQ(s.prodbutt[12]->text(), "Steak");
    // Grill has nothing at place 3, so what is checked from here on is what Fish left behind on
    // the button.
    EXPECT_EQ(s.prodbutt[3]->text(), "");
    // Bold goes with the repaint; the other font settings stay as they were.
    font = forms::designFont(s.prodbutt[3]);
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(font.family(), "Times");
    EXPECT_EQ(colourOf(s.prodbutt[3]), buttonFace());
}

// A change of menu resets what is displayed but not the chosen department, so index and name can
// for a while describe a department that the new menu does not have.
TEST_F(StocksetupformTest, ChoosingAMenuHidesBothFramesEmptiesTheDetailAndBuildsItsDepartments) {
    item("Burger", 0);
    stocksetupform& s = open();
    s.prodbutt[0]->click();
    // The detail must be open and filled first, or the checks for hidden and empty would prove
    // nothing.
    ASSERT_TRUE(shown(s.detailframe));
    s.Command2[2]->click();
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_FALSE(shown(s.productframe));
    EXPECT_EQ(s.itemname->text(), "");
    EXPECT_EQ(s.itemidd->text(), "");
    EXPECT_EQ(s.menu->text(), "C");
    EXPECT_EQ(s.selmenu, "C");
    EXPECT_EQ(s.stockgrid->palette().color(QPalette::Window), QColor(0, 255, 255));
    // Menu C has no department at index 4, yet globcatind still says 4 below.
    EXPECT_EQ(s.catbutt[4]->text(), "");
    // The department chosen last is kept until the next department is chosen.
    EXPECT_EQ(s.globcatind->text(), "4");
    EXPECT_EQ(s.category->text(), "Mains");
    s.Command2[1]->click();
    EXPECT_EQ(s.catbutt[4]->text(), "Grill");
    EXPECT_EQ(s.stockgrid->palette().color(QPalette::Window), QColor(255, 255, 0));
}

TEST_F(StocksetupformTest, AnEmptiedFrameOffersTheTwelveUnitsAndIsAvailable) {
    // The item differs from the emptied state wherever it can: sold by weight, not available, with
    // an ingredient and a serving size, so each reset has something to undo.
    item("Burger", 0,
         "weightsell = 1, sellweight = 2, sunit = 'kg', available = 'no', ing1 = 'Beef', "
         "qty1 = 0.25, servingsize = '3'");
    stocksetupform& s = open();
    s.prodbutt[0]->click();
    ASSERT_TRUE(shown(s.Frame2));
    // Called directly rather than through a change of menu, so nothing but the emptying itself is
    // at work.
    s.clearall();
    EXPECT_TRUE(s.avy->isChecked());
    EXPECT_FALSE(s.avn->isChecked());
    EXPECT_EQ(s.sellweight->text(), "0");
    EXPECT_EQ(s.unit->text(), "-");
    EXPECT_FALSE(shown(s.Frame2));
    // The sold-by-weight choice stays.
    EXPECT_TRUE(s.weightyes->isChecked());
    QStringList units;
    for (int i = 0; i < s.sunitcombo->count(); ++i) units << s.sunitcombo->itemText(i);
    EXPECT_EQ(units, QStringList({"Lb", "oz", "doz", "Bbl", "ml", "kg", "g", "mg", "L", "no", "Pt",
                                  "Gal"}));
    // The list is filled but no unit is picked; -1 is Qt's index for no selection.
    EXPECT_EQ(s.sunitcombo->currentIndex(), -1);
    for (QLineEdit* box : {s.itemname.data(), s.salep.data(), s.ssize.data(), s.itemidd.data()})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_EQ(s.prof->text(), "");
    EXPECT_EQ(s.perprof->text(), "");
    EXPECT_EQ(s.Combo1[0]->currentIndex(), -1);
    EXPECT_EQ(s.Text2[0]->text(), "");
    EXPECT_EQ(s.Text3[0]->text(), "");
    // The quantities emptied leave no cost.
    EXPECT_EQ(s.costp->text(), "0");
}

// Just an incltax of 0 gives "PLUS TAX". The null case shows that an unset value counts as tax
// included.
TEST_F(StocksetupformTest, TheTaxLabelAndTheFourTaxLists) {
    const struct {
        QVariant incltax;
        const char* label;
    } cases[] = {{0, "PLUS TAX"}, {1, "INC TAX"}, {QVariant(), "INC TAX"}};
    for (const auto& c : cases) {
        shared().execute("UPDATE setup SET incltax = ?", {c.incltax});
        stocksetupform& s = items();
        s.show();
        EXPECT_EQ(s.Label12->text(), c.label);
        for (int t = 0; t < 4; ++t) {
            QStringList entries;
            for (int i = 0; i < s.taxcombo[t]->count(); ++i) entries << s.taxcombo[t]->itemText(i);
            EXPECT_EQ(entries, QStringList({"NO TAX", "GST", "PST", "Liquor"}));
            // The prompt is not one of the four entries, so a box showing it has no tax code
            // chosen yet.
            EXPECT_EQ(s.taxcombo[t]->currentText(), "Select from List");
            EXPECT_FALSE(s.taxcombo[t]->isHidden());
            EXPECT_FALSE(s.taxperc[t]->isHidden());
        }
        forms::destroyAll();
    }
    // Codes added later appear when the screen is opened again, not before.
    stocksetupform& s = items();
    s.show();
    // Added while the screen is open. The change of menu that follows rebuilds the departments but
    // leaves the lists at 4 entries; closing and showing the form makes them 5.
    menusetup::addTaxCode(shared(), "Sugar", 2);
    s.Command2[1]->click();
    EXPECT_EQ(s.taxcombo[0]->count(), 4);
    s.exbutt->click();
    s.show();
    EXPECT_EQ(s.taxcombo[0]->count(), 5);
}

// Where Exit leads depends on whether the welcome screen is showing at that moment, so it is shown
// before the items screen in the first round and left out in the second.
TEST_F(StocksetupformTest, ExitReturnsToTheWelcomeScreenWhenItShowsElseToThePreferences) {
    for (bool welcome : {true, false}) {
        SCOPED_TRACE(welcome);
        if (welcome) forms::instance<startup::welcomeform>().show();
        stocksetupform& s = items();
        s.show();
        s.exbutt->click();
        EXPECT_FALSE(s.isLoaded());
        if (welcome)
            EXPECT_TRUE(forms::instance<startup::welcomeform>().isActive());
        else
            EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());
        // Removes the welcome screen too, or the second round would still find it showing.
        forms::destroyAll();
    }
}

// The other screens open over this one, which stays visible and becomes active again as soon as
// the one above is hidden.
TEST_F(StocksetupformTest, RoadsToTheOtherSetUpScreensKeepThisOneLoadedBeneath) {
    const qint64 id = item("Burger", 0);
    stocksetupform& s = open();
    const struct {
        QPushButton* button;
        const char* caption;
        const char* screen;
    } roads[] = {
        {s.Command7, "Edit Menu Names", "editmenues"},
        {s.rawbutt, "Raw Stock Setup and Info", "inventoryform"},
        {s.Command3, "Debartments", "setupcategories"},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.screen);
        EXPECT_EQ(r.button->text(), r.caption);
        r.button->click();
        // Guards the dereference on the next line in case the button opened nothing.
        ASSERT_NE(forms::activeForm(), nullptr);
        EXPECT_EQ(forms::activeForm()->name(), r.screen);
        EXPECT_TRUE(s.isVisible());
        forms::activeForm()->hide();
        EXPECT_TRUE(s.isActive());
    }
    // The departments screen takes the item frame away with it.
    EXPECT_FALSE(shown(s.productframe));
    // The places are hidden at this point, so the department has to be chosen again before an item
    // can be clicked.
    s.catbutt[4]->click();
    s.prodbutt[0]->click();
    EXPECT_TRUE(shown(s.recibutt));
    EXPECT_EQ(s.recibutt->text(), "Iten Recipe");
    s.recibutt->click();
    auto& r = forms::instance<menusetup::recipe>();
    EXPECT_TRUE(r.isActive());
    // The recipe screen is handed the item's id as text, along with its name.
    EXPECT_EQ(r.id->text(), QString::number(id));
    EXPECT_EQ(r.itemname->text(), "Burger");
    // Pressed while the recipe screen lies on top. The modifiers screen takes the department but
    // not the item, so its item label reads "ALL" although Burger is open.
    s.Command1->click();
    auto& modifiers = forms::instance<menusetup::modifiersetup>();
    EXPECT_EQ(modifiers.deplabel->text(), "Mains");
    EXPECT_EQ(modifiers.itemlabel->text(), "ALL");
    modifiers.Command3_Click();
    EXPECT_TRUE(s.isActive());
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
