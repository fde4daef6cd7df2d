// The departments screen as the owner works it: menus, department buttons, the editor, the
// button's look, the printers of this workstation.
#include "menusetup/setupcategories.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "common/db/recordset.h"
#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "menusetup/editmenues.h"
#include "menusetup/menurows.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "preferences/setupform.h"
#include "startup/welcomeform.h"
#include "support/colours.h"
#include "support/fixture.h"
#include "support/hostile.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using menusetup::setupcategories;

using test::kWhite;
// Works the departments screen through its widgets and compares what it shows with what it writes.
// A department's row lives in the shared database and its printers in this workstation's local
// one, so most saves are checked in both. A button click opens the editor for a free or a stored
// position, and saving, deleting or hiding closes it and frees the buttons again. Answers,
// colours, fonts and files are queued in dialogs_ before the click that asks for them, and boxes()
// empties the messages it returns.
const QStringList kPrinters = {"bar", "bill", "kitchen", "pole", "report"};

// Seeds both databases and offers short ways to add rows, open the screen and read its state. Rows
// have to be added before open() or before a click that fills the buttons again, because the
// screen shows what it read at that time.
class SetupcategoriesTest : public test::OrderEntryTest {
  protected:
    // Gives the menus names that differ from the built-in ones, and this workstation two different
    // default printers. That lets a check tell whether a printer came from the food default,
    // kitchen, or the drink default, bar.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute("UPDATE setup SET maname = 'Lunch', mbname = 'Dinner', mcname = 'Kids'");
        local().execute("UPDATE setup SET foodprinter = 'kitchen', drinkprinter = 'bar'");
    }
    static setupcategories& open() {
        setupcategories& s = forms::instance<setupcategories>();
        s.show();
        return s;
    }
    // look holds seven values in the order of the columns from cpicture to printerfont; with the
    // four before them they fill the eleven placeholders, so a shorter list would not fit. The
    // default is a department with no stored look: nulls throughout, except that bold and italic
    // are stored as 0.
    void department(const QString& menu, int position, const QString& name, const QString& type,
                    const QVariantList& look = {QVariant(), QVariant(), QVariant(), QVariant(), 0,
                                                0, QVariant()}) {
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype, cpicture, ccolour, "
            "cfontname, cfontsize, cfontbold, cfontitalic, printerfont) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            QVariantList{menu, position, name, type} + look);
    }
    // Leaves the button position unset, which is why such a row reads "Soup|A|kitchen||12|" with
    // an empty last field, while a row the screen has written ends in its position.
    void printerRow(const QString& name, const QString& menu, const QString& first,
                    const QString& second = {}, int size = 12) {
        local().execute(
            "INSERT INTO localprinters (category, catmenu, printername, printer2, fontsize) "
            "VALUES (?, ?, ?, ?, ?)",
            {name, menu, first, second, size});
    }
    void item(const QString& name, const QString& menu, int position, const QString& department) {
        test::addItem(shared(), name, menu, position, department);
    }
    QStringList localRows() { return test::printerRows(local()); }
    static QStringList entries(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    // The boxes can be typed into, so currentText would also return text that is no entry. Going
    // by the index gives an empty string whenever no installed printer is chosen.
    static QString selected(QComboBox* box) {
        return box->currentIndex() < 0 ? QString() : box->itemText(box->currentIndex());
    }
    // Reads the widget's own hidden flag, so the result does not depend on its parents being
    // visible.
    static bool shown(QWidget* w) { return !w->isHidden(); }
    // The editor's record buttons on offer: Record, Update, Delete, Edit this Entry, HIDE.
    static QString offered(const setupcategories& s) {
        // One digit per button in the order above: "10001" is a new department with Record and
        // HIDE, "01101" a stored one with Update, Delete and HIDE.
        QString out;
        for (QPushButton* b : {s.savebutt.data(), s.editbutt.data(), s.delbutt.data(),
                               s.edbutt.data(), s.Command2.data()})
            out += shown(b) ? "1" : "0";
        return out;
    }
    // A new department at a free position, named and with a group.
    static void prepareNew(setupcategories& s, int position, const QString& name,
                           const QString& group) {
        // The click comes first because it resets the editor and would overwrite a name or group
        // set earlier. The group is set as text, so callers can also try one the box does not
        // offer.
        s.catbutt[position]->click();
        s.cname->setText(name);
        s.mcombo->setEditText(group);
    }
};

TEST_F(SetupcategoriesTest, OpensOnMenuAWithItsDepartmentsAsTheyWillLook) {
    // 8405247 is 255 + 256 * 64 + 65536 * 128: red sits in the lowest byte, which gives the colour
    // (255, 64, 128) expected below.
    department("A", 0, "Mains", "c", {QVariant(), "8405247", "Times", "16", 1, 1, "14"});
    department("A", 20, "Wine", "w");
    department("B", 1, "Beer", "r");

    setupcategories& s = open();
    // The heading keeps its own text until a menu button is clicked, although the button for this
    // menu already reads "Lunch".
    EXPECT_EQ(s.menu->text(), "MENU A");
    EXPECT_EQ(s.selmenu, "A");
    EXPECT_EQ(s.menutext->text(), "A");
    EXPECT_EQ(s.buttframe->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(s.Command3[0]->text(), "Lunch");
    EXPECT_EQ(s.Command3[2]->text(), "Kids");
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.catbutt[0]->text(), "Mains");
    EXPECT_EQ(menusetup::buttonColour(s.catbutt[0]), QColor(255, 64, 128));
    EXPECT_EQ(forms::designFont(s.catbutt[0]).family(), "Times");
    EXPECT_EQ(forms::designFont(s.catbutt[0]).pointSize(), 16);
    EXPECT_TRUE(forms::designFont(s.catbutt[0]).italic());
    // Nothing stored: white, Arial 12 bold as the screen loaded it, no caption.
    EXPECT_EQ(s.catbutt[20]->text(), "Wine");
    EXPECT_EQ(forms::designFont(s.catbutt[20]).pointSize(), 12);
    // The size is null and stays as loaded, but bold is stored as 0 and is taken from the row.
    EXPECT_FALSE(forms::designFont(s.catbutt[20]).bold());
    EXPECT_EQ(s.catbutt[1]->text(), "");
    EXPECT_EQ(menusetup::buttonColour(s.catbutt[1]), kWhite);
    for (const auto& b : s.catbutt) EXPECT_TRUE(b->isEnabled());
    // The full list in this order: both boxes offer what is installed, whatever the defaults are.
    EXPECT_EQ(entries(s.printercombo[0]), kPrinters);
    EXPECT_EQ(entries(s.printercombo[1]), kPrinters);
    EXPECT_EQ(s.mcombo->currentText(), "Select your item group");

    s.Command3[1]->click();
    EXPECT_EQ(s.menu->text(), "Dinner");
    EXPECT_EQ(s.menutext->text(), "B");
    EXPECT_EQ(s.buttframe->palette().color(QPalette::Window), QColor(255, 255, 0));
    // Switching menus has to clear the buttons of menu A as well as fill those of menu B.
    EXPECT_EQ(s.catbutt[0]->text(), "");
    EXPECT_EQ(s.catbutt[1]->text(), "Beer");
    EXPECT_TRUE(boxes().isEmpty());
}

// Follows one new department through the whole editor: the defaults on opening, the live preview,
// the look, both printers, the two rows written, and the screen's return to its starting state.
TEST_F(SetupcategoriesTest, FreePositionIsRecordedAsANewDepartmentWithItsLookAndPrinters) {
    setupcategories& s = open();
    s.catbutt[5]->click();
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(offered(s), "10001");
    EXPECT_EQ(s.tempnum->text(), "5");
    EXPECT_EQ(s.mcombo->currentText(), "Select Type of products");
    // While a new department is being entered no other position can be chosen. With a stored
    // department in the editor the buttons stay enabled.
    for (const auto& b : s.catbutt) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(selected(s.printercombo[0]), "bar");  // no group yet: the bar's printer

    s.cname->setText("Mains");
    EXPECT_EQ(s.Command8->text(), "Mains");
    s.mcombo->setCurrentIndex(0);  // "Meals": the kitchen's printer
    // The group's letter is set by the choice itself and goes into cattype on saving.
    EXPECT_EQ(s.seltype, "c");
    EXPECT_EQ(selected(s.printercombo[0]), "kitchen");
    dialogs_.chooseColour(QColor(0, 128, 255));
    s.Command9->click();
    QFont font(QStringLiteral("Times"), 18);
    font.setItalic(true);
    dialogs_.chooseFont(font);
    s.Command11->click();
    // The ticket size belongs to the department's row. The size in the local printer row is
    // another field, fsize, and stays at 12 below.
    s.prfont->setText("16");
    // Uncovers the second printer; chosen behind the cover it would not be stored.
    s.prinerbutt->click();
    s.printercombo[1]->setCurrentIndex(0);

    dialogs_.answer(Answer::Yes);
    s.savebutt->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to add another Department"});
    const db::Recordset row = db::Recordset::table(shared(), "categories");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text("catname"), "Mains");
    EXPECT_EQ(row.text("catmenu"), "A");
    EXPECT_EQ(row.text("cattype"), "c");
    EXPECT_EQ(row.integer("buttindex"), 5);
    // Red in the lowest byte, then green and blue: 0 + 32768 + 16711680 = 16744448.
    EXPECT_EQ(row.text("ccolour"), QString::number(0 + 256 * 128 + 65536 * 255));
    EXPECT_EQ(row.text("cfontname"), "Times");
    EXPECT_EQ(row.text("cfontsize"), "18");
    EXPECT_TRUE(row.flag("cfontitalic"));
    // A new department without a picture is stored with "0", the value picturefile starts from,
    // and not with an empty field.
    EXPECT_EQ(row.text("cpicture"), "0");
    EXPECT_EQ(row.text("printerfont"), "16");
    // Name, menu, first printer, second printer, size, button position.
    EXPECT_EQ(localRows(), QStringList{"Mains|A|kitchen|bar|12|5"});
    // The buttons again, the new one among them; the preview starts plain.
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.catbutt[5]->text(), "Mains");
    EXPECT_EQ(menusetup::buttonColour(s.catbutt[5]), QColor(0, 128, 255));
    for (const auto& b : s.catbutt) EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(s.Command8->text(), "");
    EXPECT_EQ(s.picturefile, "0");
}

// The question comes before the checks, so each refusal shows up as the second of two messages.
// Nothing may be written in any of them, which the count of one row confirms.
TEST_F(SetupcategoriesTest, NewDepartmentThatCannotBeRecordedIsToldWhy) {
    department("A", 0, "Soup", "c");
    struct Case {
        const char* name;
        const char* group;
        // Spoils one more field after the editor is filled; left empty where the name alone is at
        // fault, and therefore tested before it is called.
        std::function<void(setupcategories&)> more;
        QString message;
    } cases[] = {
        {"Joe's",
         "Meals",
         {},
         "You cannot use Characters such as   '    in the Department name,please try again"},
        {"",
         "Meals",
         {},
         " The Department Name must be longer then one character, please try again"},
        {"Mains", "Meals", [](setupcategories& s) { s.printercombo[0]->setEditText("kitchen2"); },
         "You must select a printer, where the order will be printed out,please try again"},
        {"Mains", "Meals", [](setupcategories& s) { s.fsize->clear(); },
         " The Font size must be greater then 0, please try again"},
        {"soup ",
         "Meals",
         {},
         "The Catergory SOUP  does exist already in Menu A\rPlease select a different name for "
         "this Department and try again"},
    };
    // The last case gives "soup " against a stored "Soup": case and trailing blanks do not make a
    // different name.
    for (const Case& c : cases) {
        setupcategories& s = open();
        prepareNew(s, 3, c.name, c.group);
        if (c.more) c.more(s);
        dialogs_.answer(Answer::Yes);
        s.savebutt->click();
        EXPECT_EQ(boxes(),
                  QStringList({"Are you sure you want to add another Department", c.message}))
            << c.name;
        EXPECT_TRUE(shown(s.detailframe)) << c.name;
        // Every case starts on a new screen, so a group or printer left from the one before cannot
        // help it through. The reference s must not be used after this.
        forms::destroyAll();
    }
    EXPECT_EQ(db::Recordset::table(shared(), "categories").recordCount(), 1);

    // The group box still asking: told, and the buttons are filled again.
    setupcategories& s = open();
    s.catbutt[3]->click();
    s.cname->setText("Mains");
    dialogs_.answer(Answer::Yes);
    s.savebutt->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to add another Department",
                                    "Please select the Item group of products which will be filed "
                                    "in this department/category and try again"}));
    // This refusal closes the editor, while the ones in the table above leave it open for another
    // try.
    EXPECT_FALSE(shown(s.detailframe));
    // No group chosen or shown since the screen opened.
    s.catbutt[3]->click();
    s.cname->setText("Mains");
    // Typed text that matches no group, so there is still no group letter to store.
    s.mcombo->setEditText("m");
    dialogs_.answer(Answer::Yes);
    s.savebutt->click();
    EXPECT_EQ(boxes(),
              QStringList({"Are you sure you want to add another Department",
                           "IMPORTANT\r==============================\rYou must select a Product "
                           "type for this Department"}));
    // Giving up the question writes nothing either.
    dialogs_.answer(Answer::No);
    s.savebutt->click();
    // Just the question: after a No none of the checks is reached.
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(db::Recordset::table(shared(), "categories").recordCount(), 1);
}

// The name, group, ticket size and look come from the shared row, the printers and their size from
// the local one. Nulls are filled with defaults.
TEST_F(SetupcategoriesTest, ChosenDepartmentFillsTheEditorWithItsRowAndThisWorkstationsPrinters) {
    department("A", 2, "Drinks", "d",
               {QVariant(), "65280", "Courier", QVariant(), 1, 0, QVariant()});
    printerRow("Drinks", "A", "kitchen", "bar", 10);
    setupcategories& s = open();
    s.catbutt[2]->click();
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(offered(s), "01101");
    EXPECT_EQ(s.id->text(), shared().scalar("SELECT id FROM categories").toString());
    EXPECT_EQ(s.cname->text(), "Drinks");
    EXPECT_EQ(s.prfont->text(), "12");  // no ticket size stored
    EXPECT_EQ(s.mcombo->currentText(), "Non Alcoholic Beverages");
    EXPECT_EQ(s.seltype, "d");
    // From the local printer row, while prfont above falls back to 12 for the shared row.
    EXPECT_EQ(s.fsize->text(), "10");
    // The stored printer wins over the bar's default; the second printer is uncovered.
    EXPECT_EQ(selected(s.printercombo[0]), "kitchen");
    EXPECT_FALSE(shown(s.prinerbutt));
    EXPECT_EQ(s.printercombo[1]->currentText(), "bar");
    EXPECT_EQ(menusetup::buttonColour(s.Command8), QColor(0, 255, 0));
    EXPECT_EQ(forms::designFont(s.Command8).family(), "Courier");
    // Without a stored size the preview is drawn at 14 points, not at the 12 a department button
    // starts with.
    EXPECT_EQ(forms::designFont(s.Command8).pointSize(), 14);
    EXPECT_TRUE(forms::designFont(s.Command8).bold());
    // The name as stored is kept apart from the editable one, so that a rename can still find the
    // rows under the old name.
    EXPECT_EQ(s.oldcatname, "Drinks");
    EXPECT_EQ(s.tempstr->text(), "Drinks");
    for (const auto& b : s.catbutt) EXPECT_TRUE(b->isEnabled());
    // Both printers are installed here: nothing says otherwise.
    EXPECT_FALSE(shown(s.Label6));

    // A printer this workstation does not have: both lists refilled, nothing chosen, and the
    // notice says so until an installed printer is chosen.
    local().execute("UPDATE localprinters SET printername = 'gone', printer2 = '  '");
    s.catbutt[2]->click();
    EXPECT_EQ(selected(s.printercombo[0]), "");
    EXPECT_EQ(entries(s.printercombo[0]), kPrinters);
    EXPECT_TRUE(shown(s.prinerbutt));  // blanks are no second printer
    EXPECT_TRUE(boxes().isEmpty());
    // A missing printer is reported by this label and not by a message box.
    EXPECT_TRUE(shown(s.Label6));
    s.printercombo[0]->setCurrentIndex(0);
    EXPECT_FALSE(shown(s.Label6));
    // A second printer typed that is not installed.
    s.prinerbutt->click();
    s.printercombo[1]->setEditText("upstairs");
    EXPECT_TRUE(shown(s.Label6));
    // Choosing an installed printer in the second box clears the notice as well, so both boxes
    // count towards it.
    s.printercombo[1]->setCurrentIndex(1);
    EXPECT_FALSE(shown(s.Label6));
}

// Items and printer rows refer to a department by name, so a rename that missed one of them would
// leave it under a name no department has.
TEST_F(SetupcategoriesTest, UpdateRenamesTheDepartmentWithItsItemsAndPrinterRow) {
    department("A", 2, "Mains", "c");
    printerRow("Mains", "A", "kitchen", "bar");
    item("Steak", "A", 2, "Mains");
    setupcategories& s = open();
    s.catbutt[2]->click();
    s.cname->setText("Main Courses");
    s.Command13->click();  // the second printer switched off
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to replace this Department"});
    EXPECT_EQ(shared().scalar("SELECT catname FROM categories").toString(), "Main Courses");
    EXPECT_EQ(shared().scalar("SELECT catname FROM stock").toString(), "Main Courses");
    // The update also fills in the button position, which the seeded row did not have, and empties
    // the second printer.
    EXPECT_EQ(localRows(), QStringList{"Main Courses|A|kitchen||12|2"});
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.catbutt[2]->text(), "Main Courses");

    // A group the box does not offer is refused; a refusal leaves the editor for a new try.
    s.catbutt[2]->click();
    s.mcombo->setEditText("Snacks");
    dialogs_.answer(Answer::Yes);
    // Refused for its group. The next two updates go through the same open editor: the second
    // fails on the empty name, the third succeeds.
    s.editbutt->click();
    s.cname->clear();
    s.mcombo->setEditText("Meals");
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    s.cname->setText("Mains");
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    EXPECT_EQ(boxes(),
              QStringList({"Are you sure you want to replace this Department",
                           "You must select a valid Item Group, which you will be serving from "
                           "this Department ",
                           "Are you sure you want to replace this Department",
                           " The Department Name must be longer then one character, please try "
                           "again",
                           "Are you sure you want to replace this Department"}));
    // Renamed back: the item follows a second time, and the two refused updates between have left
    // it alone.
    EXPECT_EQ(shared().scalar("SELECT catname FROM stock").toString(), "Mains");
}

TEST_F(SetupcategoriesTest, DeleteAsksAndIsRefusedWhileItemsSitOnTheDepartment) {
    department("A", 2, "Mains", "c");
    printerRow("Mains", "A", "kitchen");
    // The item carries another department's name but sits on menu A at position 2. Its place is
    // what blocks the deletion, not its name.
    item("Toast", "A", 2, "Breakfast");
    setupcategories& s = open();
    s.catbutt[2]->click();
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    // Taken as whole records instead of through boxes(), because the icon of the question is
    // checked too.
    const auto refusal = dialogs_.take();
    // Asserted and not just expected, since both entries are read by index next.
    ASSERT_EQ(refusal.size(), 2);
    EXPECT_EQ(refusal[0].box.text, "Are you sure you want to delete this Department");
    EXPECT_EQ(refusal[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(refusal[1].box.text,
              "This Department cannot be deleted, only renamed. There are currently one or more "
              "items located in this Department");
    shared().execute("DELETE FROM stock");
    // The name box edited without saving: the row is still the department's own.
    s.cname->setText("Something else");
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to delete this Department"});
    EXPECT_EQ(db::Recordset::table(shared(), "categories").recordCount(), 0);
    // The printer row goes with the department, found although the name box held something else.
    EXPECT_TRUE(localRows().isEmpty());
    EXPECT_EQ(s.catbutt[2]->text(), "");
    EXPECT_FALSE(shown(s.detailframe));
}

// Two departments vanish behind the screen's back, one before it is clicked and one while it is in
// the editor. In both cases the screen tells nothing and shows the buttons as they now are.
TEST_F(SetupcategoriesTest, DepartmentGoneSinceTheButtonsWereFilledIsShownGoneAndNotActedOn) {
    department("A", 1, "Soup", "c");
    department("A", 2, "Mains", "c");
    printerRow("Soup", "A", "kitchen");
    setupcategories& s = open();
    s.catbutt[1]->click();
    const QString soupId = s.id->text();
    shared().execute("DELETE FROM categories WHERE catname = 'Mains'");
    // The click finds no row, so it fills the buttons again instead of opening the editor on stale
    // data.
    s.catbutt[2]->click();
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.catbutt[2]->text(), "");
    EXPECT_EQ(s.catbutt[1]->text(), "Soup");
    EXPECT_TRUE(boxes().isEmpty());
    // Changed elsewhere while the editor was open: nothing is written.
    s.catbutt[1]->click();
    EXPECT_EQ(s.id->text(), soupId);
    shared().execute("DELETE FROM categories");
    s.cname->setText("Broth");
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to replace this Department"});
    EXPECT_EQ(db::Recordset::table(shared(), "categories").recordCount(), 0);
    // The printer row keeps its old name: the update stops at the missing department before it
    // renames anything else.
    EXPECT_EQ(localRows(), QStringList{"Soup|A|kitchen||12|"});
    EXPECT_FALSE(shown(s.detailframe));
}

// What is stored is the path of the picture and not its contents. The steps are an unreadable
// file, a cancelled choice, a good picture, and its removal from the stored department.
TEST_F(SetupcategoriesTest, PictureChosenShowsOnThePreviewAndIsStoredAndRemoved) {
    const QString picture = dir_.path() + "/mains.gif";
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    ASSERT_TRUE(pixmap.save(picture, "PNG"));  // what the file holds decides, not its name
    const QString text = dir_.path() + "/notes.bmp";
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("no picture");
    // Closed so that the text has reached the disk before the screen reads the file.
    notes.close();

    setupcategories& s = open();
    prepareNew(s, 0, "Mains", "Meals");
    dialogs_.chooseFile(text);
    s.Command10->click();
    EXPECT_EQ(boxes(), QStringList{"Tillora has encountered the following Error\rInvalid picture"});
    EXPECT_TRUE(s.Command8->icon().isNull());
    // Empty choices stand for dialogs the user cancelled; none of the three may change the
    // preview.
    dialogs_.chooseFile(std::nullopt);
    dialogs_.chooseColour(std::nullopt);
    dialogs_.chooseFont(std::nullopt);
    s.Command10->click();
    s.Command9->click();
    s.Command11->click();
    EXPECT_EQ(menusetup::buttonColour(s.Command8), kWhite);
    dialogs_.chooseFile(picture);
    s.Command10->click();
    // The filter reaches the dialog in this form, with the description and the patterns separated
    // by bars.
    EXPECT_EQ(dialogs_.choosers().first(), "file Picture format (*.bmp, *.gif)|*.bmp;*.gif|");
    EXPECT_FALSE(s.Command8->icon().isNull());
    EXPECT_EQ(s.picturefile, picture);
    dialogs_.answer(Answer::Yes);
    s.savebutt->click();
    boxes();
    EXPECT_EQ(shared().scalar("SELECT cpicture FROM categories").toString(), picture);
    EXPECT_FALSE(s.catbutt[0]->icon().isNull());

    s.catbutt[0]->click();
    s.Command12->click();
    EXPECT_TRUE(s.Command8->icon().isNull());
    dialogs_.answer(Answer::Yes);
    s.editbutt->click();
    boxes();
    // Removing a stored picture leaves the field empty, whereas a new department saved without one
    // gets "0".
    EXPECT_EQ(shared().scalar("SELECT cpicture FROM categories").toString(), "");
    EXPECT_TRUE(s.catbutt[0]->icon().isNull());
}

// The rows are filled in one after another, so an error halfway leaves the buttons before it done
// and those after it blank.
TEST_F(SetupcategoriesTest, StoredLookThatCannotBeShownStopsTheFillWithItsError) {
    department("A", 0, "Gone", "c",
               {dir_.path() + "/gone.gif", QVariant(), QVariant(), QVariant(), 0, 0, QVariant()});
    department("A", 1, "Soup", "c");
    // Added before "Late" on purpose: position 25 stops the fill, and "Late" stays off the screen
    // although its own position 2 exists.
    department("A", 25, "Far", "c");
    department("A", 2, "Late", "c");
    setupcategories& s = open();
    // A picture that is gone is no fault; a position beyond the buttons stops the fill there.
    EXPECT_EQ(boxes(), QStringList{"Tillora has encountered the following Error\rControl array "
                                   "element '25' doesn't exist"});
    EXPECT_EQ(s.catbutt[0]->text(), "Gone");
    EXPECT_TRUE(s.catbutt[0]->icon().isNull());
    EXPECT_EQ(s.catbutt[1]->text(), "Soup");
    EXPECT_EQ(s.catbutt[2]->text(), "");
    // The path is remembered even though the picture could not be loaded, so it is not lost to the
    // screen.
    EXPECT_EQ(s.butlook[0].picture, dir_.path() + "/gone.gif");

    shared().execute("DELETE FROM categories WHERE catname IN ('Far', 'Late')");
    shared().execute("UPDATE categories SET ccolour = 'blue' WHERE catname = 'Soup'");
    // Fills the buttons again. With the far position gone the fill now stops at Soup, whose colour
    // is not a number.
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"Tillora has encountered the following Error\rType mismatch"});
}

// Each printer row starts on the other group's default, so a button that changed the wrong group,
// or none, shows in the result.
TEST_F(SetupcategoriesTest, SetAllButtonsAskAndPointTheGroupsAtTheDefaultPrinters) {
    department("A", 0, "Mains", "c");
    department("A", 1, "Wine", "w");
    printerRow("Mains", "A", "bar");
    printerRow("Wine", "A", "kitchen");
    setupcategories& s = open();
    s.catbutt[0]->click();
    dialogs_.answer(Answer::No);
    s.Command6->click();
    // A No leaves the editor open as it was; the Yes after it closes the editor.
    EXPECT_TRUE(shown(s.detailframe));
    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    EXPECT_FALSE(shown(s.detailframe));
    dialogs_.answer(Answer::Yes);
    s.Command5->click();
    EXPECT_EQ(boxes(),
              QStringList({"Are you sure you want to print all Meals to the Default printer, which "
                           "has been setup in PRINTERS/CASHDRAWER",
                           "Are you sure you want to print all Meals to the Default printer, which "
                           "has been setup in PRINTERS/CASHDRAWER",
                           "Are you sure you want to print all items ordered from the drink "
                           "Departments, to be printed to the drink default printer"}));
    // Mains moved to kitchen and Wine to bar. Wine has the letter "w", not "d", and still counts
    // among the drinks.
    EXPECT_EQ(localRows(), QStringList({"Mains|A|kitchen||12|", "Wine|A|bar||12|"}));

    local().execute("UPDATE setup SET drinkprinter = ''");
    dialogs_.answer(Answer::Yes);
    s.Command5->click();
    // The missing default is noticed after the question has been answered, so its message is the
    // second one.
    EXPECT_EQ(boxes().value(1),
              "No default Drinks printer has been setup on this Computer, please "
              "set it up in PRINTERS/CASHDRAWER first");
}

// Opened directly, the screen leaves for the preferences. Opened from the guide, it leaves for the
// guide, so the way in has to be remembered at each opening.
TEST_F(SetupcategoriesTest, ExitAsksAndReturnsToTheScreenItCameFrom) {
    setupcategories& s = open();
    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_TRUE(s.isActive());
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());
    EXPECT_EQ(boxes(),
              QStringList({"Are you sure you want to EXIT", "Are you sure you want to EXIT"}));

    auto& guide = forms::instance<startup::welcomeform>();
    guide.show();
    guide.Command3->click();
    // The reference s serves again although the screen was unloaded above, because the guide
    // brings up the same instance.
    ASSERT_TRUE(s.isActive());
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    boxes();
    EXPECT_TRUE(guide.isActive());
}

TEST_F(SetupcategoriesTest, MenuNamesEditedOverTheScreenShowWhenItIsActiveAgain) {
    setupcategories& s = open();
    s.Command7->click();
    auto& names = forms::instance<menusetup::editmenues>();
    ASSERT_TRUE(names.isActive());
    names.menuname->setText("Breakfast");
    names.Command1[0]->click();
    names.exbutt->click();
    // Leaves the departments screen as the active one; becoming active is what makes it read the
    // menu names again.
    forms::instance<preferences::setupform>().unload();
    EXPECT_TRUE(s.isActive());
    EXPECT_EQ(s.Command3[0]->text(), "Breakfast");
}

TEST_F(SetupcategoriesTest, InformationTellsHowTheScreenWorks) {
    // Set before the button is clicked, because the address is put into the text of the message.
    menusetup::setDriversAddress("https://drivers.example");
    setupcategories& s = open();
    s.moreinfo->click();
    const auto shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Information);
    const QStringList lines = shown[0].box.text.split('\r');
    // The lines are separated by \r alone. Their number is asserted because the last one is read
    // by index.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "SETUP MENU DEPARTMENTS");
    EXPECT_EQ(lines[1], "===========================");
    EXPECT_TRUE(
        lines[7].endsWith("to be installed.Epson Window drivers can be downloaded from "
                          "https://drivers.example"));
}

// Tries every refused value twice, once on a new department and once on a stored one, because
// recording and updating both have to check the size.
TEST_F(SetupcategoriesTest, TicketFontSizeIsRecordedOnlyAsAPlainSizeAndStaysAsTyped) {
    department("A", 2, "Drinks", "d");
    printerRow("Drinks", "A", "kitchen");
    const QString kRefused =
        "The Fontsize must be a number above 0 and at most 72, please try again";
    setupcategories& s = open();
    QStringList refused = test::hostileValues();
    // Values a lenient number parser could let through: 72.5 is just above the limit, "1e1" would
    // be 10, and the others hide a 14 behind a sign or letters.
    refused << "72.5"
            << "14abc"
            << "1e1"
            << "+14"
            << "14pt";
    for (const QString& value : refused) {
        // A snapshot of both databases, compared after the two attempts, so a write to any table
        // is noticed and not only one to categories.
        const QString before = test::contents(shared()) + test::contents(local());
        prepareNew(s, 0, "Mains", "Meals");
        test::enter(s.prfont, value);
        EXPECT_EQ(s.prfont->text(), value) << test::shown(value);  // as typed, never rewritten
        dialogs_.answer(Answer::Yes);
        s.savebutt->click();
        EXPECT_EQ(boxes(),
                  QStringList({"Are you sure you want to add another Department", kRefused}))
            << test::shown(value);
        // HIDE closes the editor for the new department. Without it the department buttons would
        // still be disabled and the next click would do nothing.
        s.Command2->click();
        s.catbutt[2]->click();
        test::enter(s.prfont, value);
        dialogs_.answer(Answer::Yes);
        s.editbutt->click();
        EXPECT_EQ(boxes(),
                  QStringList({"Are you sure you want to replace this Department", kRefused}))
            << test::shown(value);
        s.Command2->click();
        EXPECT_EQ(test::contents(shared()) + test::contents(local()), before) << test::shown(value);
    }
    // A plain size is stored in its shortest form.
    const std::pair<const char*, const char*> taken[] = {
        {" 14 ", "14"}, {"9.5", "9.5"}, {"072", "72"}, {"0.5", "0.5"}};
    // Blanks and a leading zero are dropped, so "072" is stored as "72", which is also the highest
    // size allowed; 0.5 shows that sizes below 1 are taken.
    for (const auto& [typed, stored] : taken) {
        // A successful update closes the editor, so the department is chosen afresh in each round.
        s.catbutt[2]->click();
        test::enter(s.prfont, typed);
        dialogs_.answer(Answer::Yes);
        s.editbutt->click();
        EXPECT_EQ(boxes(), QStringList{"Are you sure you want to replace this Department"})
            << typed;
        EXPECT_EQ(shared().scalar("SELECT printerfont FROM categories").toString(), stored)
            << typed;
    }
}

// Whether the second printer counts depends on its box being uncovered and not on what the box
// holds. Once uncovered, a printer typed in by hand is stored as well.
TEST_F(SetupcategoriesTest, SecondPrinterIsStoredOnlyWhileItsRowIsUncovered) {
    setupcategories& s = open();
    prepareNew(s, 0, "Mains", "Meals");
    s.printercombo[1]->setCurrentIndex(1);  // behind the cover: not stored
    dialogs_.answer(Answer::Yes);
    s.savebutt->click();
    prepareNew(s, 1, "Soup", "Meals");
    s.prinerbutt->click();
    s.printercombo[1]->setEditText("typed printer");
    dialogs_.answer(Answer::Yes);
    s.savebutt->click();
    boxes();
    // The first row has an empty second printer although an entry was selected; the second row
    // keeps the typed text.
    EXPECT_EQ(localRows(),
              QStringList({"Mains|A|kitchen||12|0", "Soup|A|kitchen|typed printer|12|1"}));
}

// The two screens draw the button with code of their own from the same row, so the department is
// saved here and then compared on the order entry screen property by property.
TEST_F(SetupcategoriesTest, DepartmentButtonShowsTheLookTheOrderEntryScreenGivesIt) {
    setupcategories& s = open();
    prepareNew(s, 4, "Mains", "Meals");
    dialogs_.chooseColour(QColor(200, 100, 50));
    s.Command9->click();
    QFont font(QStringLiteral("Courier"), 15);
    font.setBold(true);
    dialogs_.chooseFont(font);
    s.Command11->click();
    dialogs_.answer(Answer::Yes);
    s.savebutt->click();
    boxes();

    // Fetched after saving, so that the order entry screen has the new row to read.
    orderentry::enterceipt& order = screen();
    QPushButton* there = order.catbutt[4];
    QPushButton* here = s.catbutt[4];
    EXPECT_EQ(there->text(), here->text());
    EXPECT_EQ(orderentry::pad::backColor(there), menusetup::buttonColour(here));
    EXPECT_EQ(there->font().family(), forms::designFont(here).family());
    EXPECT_EQ(there->font().pointSizeF(), forms::designFont(here).pointSizeF());
    EXPECT_EQ(there->font().bold(), forms::designFont(here).bold());
    EXPECT_EQ(there->font().italic(), forms::designFont(here).italic());
}

TEST_F(SetupcategoriesTest, ChosenButtonIsYellowUntilTheUserMovesOn) {
    department("A", 2, "Mains", "c", {QVariant(), "65280", QVariant(), QVariant(), 0, 0, {}});
    setupcategories& s = open();
    s.window()->activateWindow();
    // A widget has the focus only while its window is the active one, so without this the focus
    // checks below would fail.
    QApplication::setActiveWindow(s.window());
    // A real mouse click, since click() on a button sends its signals without moving the focus,
    // and the yellow depends on the focus.
    QTest::mouseClick(s.catbutt[2], Qt::LeftButton);
    ASSERT_TRUE(s.catbutt[2]->hasFocus());
    EXPECT_EQ(menusetup::buttonColour(s.catbutt[2]), QColor(255, 255, 0));
    EXPECT_EQ(forms::designFont(s.catbutt[2]).pointSize(), 12);
    QTest::mouseClick(s.cname, Qt::LeftButton);
    // Its own look again; without a stored size it is drawn at 14 points from now on.
    EXPECT_EQ(menusetup::buttonColour(s.catbutt[2]), QColor(0, 255, 0));
    EXPECT_EQ(forms::designFont(s.catbutt[2]).pointSize(), 14);
    // A free position hands the focus to the name at once.
    QTest::mouseClick(s.catbutt[3], Qt::LeftButton);
    EXPECT_TRUE(s.cname->hasFocus());
    // The focus has already gone to the name box, so the button is back to white by the time it is
    // looked at.
    EXPECT_EQ(menusetup::buttonColour(s.catbutt[3]), kWhite);
}

// The name typed so far becomes the one the editor treats as the old name, even though the stored
// row still says "Mains".
TEST_F(SetupcategoriesTest, EditThisEntryOpensTheShownDepartmentForChange) {
    department("A", 2, "Mains", "c");
    setupcategories& s = open();
    s.catbutt[2]->click();
    s.cname->setText("Main Courses");
    s.edbutt->click();
    EXPECT_EQ(s.oldcatname, "Main Courses");
    // Update and HIDE remain; Delete and the button itself are withdrawn once the change has
    // begun.
    EXPECT_EQ(offered(s), "01001");
}

}  // namespace
}  // namespace tillora
