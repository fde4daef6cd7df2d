// The department records below the departments screen: the checks, the department rows in
// the shared database with their items, and this workstation's printer rows in the local one.
#include "menusetup/rules/departments.h"

#include "common/db/recordset.h"
#include "menusetup/menurows.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using namespace menusetup;

// Runs the department rules against two databases, the shared one and this workstation's local
// one, and reads both back afterwards. The small helpers write rows with plain SQL or the shared
// item helper, so a test can set up states the rules themselves would refuse or tidy up, such as
// leftover or doubled printer rows. mains() and editor() give complete, acceptable input that a
// test then alters in one place. Expected printer rows are written as name, menu, printer, second
// printer, font size and position, joined by bars.
class DepartmentRecordsTest : public test::WorkstationTest {
  protected:
    // Fills four columns and leaves the rest unset. The failed rename test relies on this: a
    // colour that is still null there proves the row was not touched.
    void department(const QString& menu, int position, const QString& name, const QString& type) {
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES (?, ?, ?, ?)",
            {menu, position, name, type});
    }
    // The menu is part of the lookup because the tests put departments of the same name on
    // different menus.
    qlonglong idOf(const QString& name, const QString& menu) {
        return shared()
            .scalar("SELECT id FROM categories WHERE catname = ? AND catmenu = ?", {name, menu})
            .toLongLong();
    }
    // Position and department name are separate arguments, so an item can sit at a department's
    // position under another name. The rules treat the two differently: a rename follows the name,
    // a delete looks at the position.
    void item(const QString& name, const QString& menu, int position, const QString& department) {
        test::addItem(shared(), name, menu, position, department);
    }
    // Gives one text per item, such as "Steak:Mains", in the order the table is read. The expected
    // lists therefore follow the order in which the items were added.
    QStringList itemDepartments() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "stock");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << r.text("productname") + ":" + r.text("catname");
        return out;
    }
    // Takes the database because one test also needs such a row in the shared one. Position is
    // fixed at 0 while mains() has 4, so a row the rules have rewritten ends in "12|4" and an
    // untouched one in "12|0". Inside the tests this member hides the rule function of the same
    // name, which must be called as menusetup::printerRow.
    void printerRow(db::Database db, const QString& name, const QString& menu,
                    const QString& printer, const QString& second = {}) {
        db.execute(
            "INSERT INTO localprinters (category, catmenu, printername, printer2, fontsize, "
            "buttindex) VALUES (?, ?, ?, ?, 12, 0)",
            {name, menu, printer, second});
    }
    // The three font sizes differ (16 for the name, 14 for the ticket, 12 for the printer row), so
    // a size stored in the wrong column shows up in the add test.
    static DepartmentEntry mains() {
        DepartmentEntry e;
        e.menu = "A";
        e.name = "Mains";
        e.position = 4;
        e.type = "c";
        // 255 + 16384 + 8388608 = 8405247, the text the tests expect back from ccolour.
        e.colour = 255 + 256 * 64 + 65536 * 128;
        e.fontName = "Times";
        e.fontSize = 16;
        e.bold = true;
        e.italic = false;
        e.ticketFont = 14;
        e.printer = "kitchen";
        e.printer2 = "bar";
        e.printerRowFont = 12;
        return e;
    }
    // Passes every check as it stands while no other department on the menu has the name. A case
    // that spoils one field therefore gets its refusal from that field. The sizes are texts
    // because the checks must also judge input such as "14pt".
    static EditorValues editor(const QString& name, const QString& menu = "A") {
        EditorValues v;
        v.menu = menu;
        v.name = name;
        v.groupText = "Meals";
        v.chosenType = "c";
        v.printer = "kitchen";
        v.printerFont = "12";
        v.ticketFont = "12";
        return v;
    }
};

TEST_F(DepartmentRecordsTest, NewDepartmentIsCheckedInTheOrderTheUserIsToldOfIt) {
    // The one stored department, which the two " soup " cases are compared with.
    department("A", 0, "Soup", "c");
    struct Case {
        const char* what;
        std::function<void(EditorValues&)> change;
        Refusal refusal;
    } cases[] = {
        {"one character", [](EditorValues& v) { v.name = "S"; }, Refusal::None},
        {"apostrophe first",
         [](EditorValues& v) {
             // Two faults at once: the apostrophe and the missing printer. Expecting Apostrophe
             // fixes the order, with the name's characters judged before the printer.
             v.name = "Joe's";
             v.printer = "";
         },
         Refusal::Apostrophe},
        {"empty", [](EditorValues& v) { v.name = ""; }, Refusal::EmptyName},
        {"no printer", [](EditorValues& v) { v.printer = ""; }, Refusal::NoPrinter},
        {"no font size", [](EditorValues& v) { v.printerFont = ""; }, Refusal::NoFontSize},
        {"no ticket size", [](EditorValues& v) { v.ticketFont = ""; }, Refusal::TicketFont},
        {"a ticket size beginning a text", [](EditorValues& v) { v.ticketFont = "14pt"; },
         Refusal::TicketFont},
        {"a ticket size of 0", [](EditorValues& v) { v.ticketFont = "0"; }, Refusal::TicketFont},
        {"a ticket size of half points", [](EditorValues& v) { v.ticketFont = " 9.5 "; },
         Refusal::None},
        {"placeholder", [](EditorValues& v) { v.groupText = "Select Type of products"; },
         Refusal::GroupPlaceholder},
        {"first placeholder", [](EditorValues& v) { v.groupText = "Select your item group"; },
         Refusal::GroupPlaceholder},
        {"same name in the menu", [](EditorValues& v) { v.name = " soup "; }, Refusal::Duplicate},
        {"same name in another menu",
         [](EditorValues& v) {
             // On menu A the same text is a duplicate, since case and outer spaces are ignored.
             // Menu B has no Soup, so the name is free there.
             v.name = " soup ";
             v.menu = "B";
         },
         Refusal::None},
        {"no group since the screen opened", [](EditorValues& v) { v.chosenType = " "; },
         Refusal::NoType},
        {"typed group text, chosen letter kept", [](EditorValues& v) { v.groupText = "xyz"; },
         Refusal::None},
        {"quotes, percent and tabs", [](EditorValues& v) { v.name = "\"50%\"\tOff"; },
         Refusal::None},
    };
    for (Case& c : cases) {
        // Built anew for each case, so that one case's change does not leak into the next.
        EditorValues v = editor("Mains");
        c.change(v);
        EXPECT_EQ(checkNew(shared(), v), c.refusal) << c.what;
    }
}

// The letter handed back shows how far the check got. An apostrophe is refused before the group is
// worked out, leaving the letter empty. An empty name, a bad size, a missing printer or a
// duplicate is refused after it, with "c" already set.
TEST_F(DepartmentRecordsTest, ChangeTakesTheGroupFromTheBoxAndMayKeepItsOwnName) {
    department("A", 0, "Soup", "c");
    department("A", 1, "Wine", "w");
    // Passing this id is what lets "SOUP" through as the department's own name, while "wine "
    // still collides with the other row.
    const qlonglong soup = idOf("Soup", "A");
    struct Case {
        const char* what;
        std::function<void(EditorValues&)> change;
        Refusal refusal;
        const char* letter;
    } cases[] = {
        {"own name", [](EditorValues&) {}, Refusal::None, "c"},
        {"own name in capitals", [](EditorValues& v) { v.name = "SOUP"; }, Refusal::None, "c"},
        {"typed m is meals", [](EditorValues& v) { v.groupText = "m"; }, Refusal::None, "c"},
        {"wine", [](EditorValues& v) { v.groupText = "Wine Beverages"; }, Refusal::None, "w"},
        {"typed letter", [](EditorValues& v) { v.groupText = "c"; }, Refusal::InvalidGroup, ""},
        {"apostrophe", [](EditorValues& v) { v.name = "Joe's"; }, Refusal::Apostrophe, ""},
        {"empty name", [](EditorValues& v) { v.name = ""; }, Refusal::EmptyName, "c"},
        {"no font size", [](EditorValues& v) { v.printerFont = ""; }, Refusal::NoFontSize, "c"},
        {"a ticket size beyond", [](EditorValues& v) { v.ticketFont = "73"; }, Refusal::TicketFont,
         "c"},
        {"no printer", [](EditorValues& v) { v.printer = ""; }, Refusal::NoPrinter, "c"},
        {"another's name", [](EditorValues& v) { v.name = "wine "; }, Refusal::Duplicate, "c"},
    };
    for (Case& c : cases) {
        EditorValues v = editor("Soup");
        v.chosenType = "";  // plays no part in a change
        c.change(v);
        // Starts empty for each case, so a letter from the case before cannot pass for this one's.
        QString letter;
        EXPECT_EQ(checkChange(shared(), v, soup, letter), c.refusal) << c.what;
        // Compared on refusals too, since the letter is part of what the order of checks decides.
        EXPECT_EQ(letter, c.letter) << c.what;
    }
}

TEST_F(DepartmentRecordsTest, AddStoresTheDepartmentSharedAndItsPrinterRowLocally) {
    addDepartment(shared(), local(), mains());
    const db::Recordset row = db::Recordset::table(shared(), "categories");
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text("catmenu"), "A");
    EXPECT_EQ(row.text("catname"), "Mains");
    EXPECT_EQ(row.text("cattype"), "c");
    EXPECT_EQ(row.integer("buttindex"), 4);
    EXPECT_EQ(row.text("cpicture"), "0");  // no picture
    EXPECT_EQ(row.text("ccolour"), "8405247");
    EXPECT_EQ(row.text("cfontname"), "Times");
    EXPECT_EQ(row.text("cfontsize"), "16");
    EXPECT_TRUE(row.flag("cfontbold"));
    EXPECT_FALSE(row.flag("cfontitalic"));
    // The ticket size goes here; the printer row's own size, 12, goes to the local row checked
    // next.
    EXPECT_EQ(row.text("printerfont"), "14");
    EXPECT_EQ(test::printerRows(local()), QStringList{"Mains|A|kitchen|bar|12|4"});
    // Neither half may spill over: no printer row in the shared database, no department in the
    // local one.
    EXPECT_TRUE(test::printerRows(shared()).isEmpty());
    EXPECT_EQ(db::Recordset::table(local(), "categories").recordCount(), 0);
}

// The leftover "MAINS" is matched without regard to case and taken over completely: spelling, both
// printers and position. A second row beside it would leave two for one department. The row of the
// same name on menu B is not touched.
TEST_F(DepartmentRecordsTest, AddChangesALeftoverPrinterRowOfTheNameInsteadOfHidingBehindIt) {
    printerRow(local(), "MAINS", "A", "old");
    printerRow(local(), "Mains", "B", "menu b");
    addDepartment(shared(), local(), mains());
    EXPECT_EQ(test::printerRows(local()),
              QStringList({"Mains|A|kitchen|bar|12|4", "Mains|B|menu b||12|0"}));
}

// Covers quotes, SQL wildcards, a backslash, 500 characters, and a tab with a line break. All
// three departments go to position 4 of menu A, so adding does not refuse a position already in
// use.
TEST_F(DepartmentRecordsTest, NamesAreStoredAsTyped) {
    for (const QString& name :
         {QString("Joe\"s 100% \\ _"), QString(500, QChar('d')), QString("Tab\tand\nline")}) {
        DepartmentEntry e = mains();
        e.name = name;
        addDepartment(shared(), local(), e);
        // Rows of earlier passes stay in the table, so the newest is read, here by id and in the
        // local table by rowid.
        EXPECT_EQ(shared().scalar("SELECT catname FROM categories ORDER BY id DESC").toString(),
                  name);
        EXPECT_EQ(
            local().scalar("SELECT category FROM localprinters ORDER BY rowid DESC").toString(),
            name);
    }
}

// Items are found by menu and old name together, whatever their position. The printer row is found
// the same way, by old name and menu.
TEST_F(DepartmentRecordsTest, ChangeRenamesTheItemsOfTheMenuAndThePrinterRowUnderTheOldName) {
    department("A", 4, "Mains", "c");
    department("B", 4, "Mains", "c");
    item("Steak", "A", 4, "Mains");
    item("Pie", "A", 7, "Mains");        // carries the name at another position: renamed too
    item("Toast", "A", 4, "Breakfast");  // at the position under another name: kept
    item("Fish", "B", 4, "Mains");       // another menu: kept
    shared().execute("INSERT INTO modifiers (mitem, moname, mname) VALUES ('Mains', 'Extra', 'A')");
    printerRow(local(), "Mains", "A", "bar");
    printerRow(local(), "Mains", "B", "bar");

    DepartmentEntry e = mains();
    e.name = "Main Courses";
    e.picture = "";
    // The entry carries the new name; the last two arguments carry the old one, by which the
    // dependent rows are found.
    ASSERT_EQ(changeDepartment(shared(), local(), e, idOf("Mains", "A"), "Mains", "Mains"),
              Stored::Done);

    const db::Recordset row = db::Recordset::where(shared(), "categories", "catmenu = 'A'");
    EXPECT_EQ(row.text("catname"), "Main Courses");
    EXPECT_EQ(row.text("cpicture"), "");  // a change without a picture stores an empty text
    EXPECT_EQ(row.text("ccolour"), "8405247");
    EXPECT_EQ(itemDepartments(), QStringList({"Steak:Main Courses", "Pie:Main Courses",
                                              "Toast:Breakfast", "Fish:Mains"}));
    // The menu A row was "Mains|A|bar||12|0", so the change rewrites printers and position as well
    // as the name.
    EXPECT_EQ(test::printerRows(local()),
              QStringList({"Main Courses|A|kitchen|bar|12|4", "Mains|B|bar||12|0"}));
    // Department-wide modifiers keep the name they were stored under.
    EXPECT_EQ(shared().scalar("SELECT mitem FROM modifiers").toString(), "Mains");
}

// The department may have been added at another workstation, so a change must not count on a local
// row being there. The result equals that of an add.
TEST_F(DepartmentRecordsTest, ChangeAddsAPrinterRowWhenThisWorkstationHasNone) {
    department("A", 4, "Mains", "c");
    ASSERT_EQ(changeDepartment(shared(), local(), mains(), idOf("Mains", "A"), "Mains", "Mains"),
              Stored::Done);
    EXPECT_EQ(test::printerRows(local()), QStringList{"Mains|A|kitchen|bar|12|4"});
}

// The id must belong to the entry's menu. An id from menu B with an entry for menu A counts as
// gone, just like the unknown id 999.
TEST_F(DepartmentRecordsTest, ChangeOfADepartmentGoneOrOfAnotherMenuWritesNothing) {
    department("B", 4, "Mains", "c");
    item("Steak", "A", 4, "Mains");
    EXPECT_EQ(changeDepartment(shared(), local(), mains(), idOf("Mains", "B"), "Mains", "Mains"),
              Stored::Gone);
    EXPECT_EQ(changeDepartment(shared(), local(), mains(), 999, "Mains", "Mains"), Stored::Gone);
    EXPECT_EQ(db::Recordset::table(shared(), "categories").text("catmenu"), "B");
    EXPECT_EQ(itemDepartments(), QStringList{"Steak:Mains"});
    // A successful change would have added a row here, as the test before shows, so an empty list
    // proves the local side was left alone too.
    EXPECT_TRUE(test::printerRows(local()).isEmpty());
}

// Taking the stock table away makes the item update fail partway, and everything already written
// must be undone.
TEST_F(DepartmentRecordsTest, RenameThatCannotReachTheItemsLeavesTheDepartmentAsItWas) {
    department("A", 4, "Mains", "c");
    printerRow(local(), "Mains", "A", "bar");
    shared().execute("ALTER TABLE stock RENAME TO stockgone");
    EXPECT_THROW(changeDepartment(shared(), local(), mains(), idOf("Mains", "A"), "Mains", "Old"),
                 db::DbError);
    // Puts the table back under its own name before the results are read.
    shared().execute("ALTER TABLE stockgone RENAME TO stock");
    const db::Recordset row = db::Recordset::table(shared(), "categories");
    EXPECT_EQ(row.text("catname"), "Mains");
    // The name is "Mains" before and after, so it cannot reveal a half-done change. The colour
    // can: mains() would have set it.
    EXPECT_TRUE(row.isNull("ccolour"));
    EXPECT_EQ(test::printerRows(local()), QStringList{"Mains|A|bar||12|0"});
}

// Toast belongs to Breakfast by name but sits at position 4 of menu A, and that alone blocks the
// delete. Nothing may be removed on either side.
TEST_F(DepartmentRecordsTest, DeleteIsRefusedWhileAnItemSitsAtThePositionWhateverItsName) {
    department("A", 4, "Mains", "c");
    item("Toast", "A", 4, "Breakfast");
    printerRow(local(), "Mains", "A", "kitchen");
    EXPECT_EQ(deleteDepartment(shared(), local(), idOf("Mains", "A"), "A", 4), Deleted::HoldsItems);
    EXPECT_EQ(db::Recordset::table(shared(), "categories").recordCount(), 1);
    EXPECT_EQ(test::printerRows(local()).size(), 1);
    // An item of the same position on another menu holds nothing here.
    shared().execute("UPDATE stock SET menu = 'B'");
    // The same call as before, now let through because Toast has moved to menu B.
    EXPECT_EQ(deleteDepartment(shared(), local(), idOf("Mains", "A"), "A", 4), Deleted::Done);
}

// deleteDepartment is given no name, so it has to take it from the stored row. Doubled local rows
// of that name and menu all go; the shared database's printer row stays, although the department
// itself is deleted there.
TEST_F(DepartmentRecordsTest, DeleteRemovesThePrinterRowsOfTheStoredNameAndMenuOnly) {
    department("A", 4, "Mains", "c");
    printerRow(local(), "Mains", "A", "kitchen");
    printerRow(local(), "Mains", "A", "leftover");
    printerRow(local(), "Mains", "B", "kitchen");
    printerRow(shared(), "Mains", "A", "host's own");
    EXPECT_EQ(deleteDepartment(shared(), local(), idOf("Mains", "A"), "A", 4), Deleted::Done);
    EXPECT_EQ(db::Recordset::table(shared(), "categories").recordCount(), 0);
    EXPECT_EQ(test::printerRows(local()), QStringList{"Mains|B|kitchen||12|0"});
    EXPECT_EQ(test::printerRows(shared()), QStringList{"Mains|A|host's own||12|0"});
    // No department is left by now, so a repeated delete reports Gone.
    EXPECT_EQ(deleteDepartment(shared(), local(), 1, "A", 4), Deleted::Gone);
}

// Reading is stricter than adding, which takes over a row in other capitals. "mains" is inserted
// first so that a loose comparison could return the wrong printer.
TEST_F(DepartmentRecordsTest, PrinterRowOfTheScreenIsFoundByExactNameAndMenu) {
    printerRow(local(), "mains", "A", "first");
    printerRow(local(), "Mains", "A", "second", "bar");
    const PrinterRow row = menusetup::printerRow(local(), "Mains", "A");
    EXPECT_TRUE(row.found);
    EXPECT_EQ(row.printer, "second");
    EXPECT_EQ(row.printer2, "bar");
    EXPECT_EQ(row.fontSize, "12");
    EXPECT_FALSE(menusetup::printerRow(local(), "Mains", "a").found);
    // A row without a name is the row of an empty name, as the screen's boxes read it.
    local().execute(
        "INSERT INTO localprinters (category, catmenu, printername) VALUES (NULL, 'B', 'none')");
    EXPECT_EQ(menusetup::printerRow(local(), "", "B").printer, "none");
    EXPECT_FALSE(menusetup::printerRow(local(), "", "A").found);
}

// The departments supply the names of the chosen groups, and every printer row with such a name
// gets the default printer. Second printers, sizes and positions stay as they were.
TEST_F(DepartmentRecordsTest, SetAllPointsEveryDepartmentOfTheGroupsAtTheDefaultPrinter) {
    department("A", 0, "Mains", "c");
    department("A", 1, "Wine", "w");
    department("B", 0, "Old meals", "m");  // the letter older databases stored for meals
    department("B", 1, "Beer", "r");
    department("C", 1, "Mains", "d");  // the name is a drink department on menu C
    // All four rows are on menu A, though Old meals and Beer are departments of menu B. They are
    // still updated, because the menu is not compared.
    for (const char* name : {"Mains", "Wine", "Old meals", "Beer"})
        printerRow(local(), name, "A", "elsewhere", "second");
    printerRow(local(), "Mains", "C", "elsewhere");
    // The default printers are read from the local setup, so they are this workstation's own.
    local().execute("UPDATE setup SET foodprinter = 'kitchen', drinkprinter = 'bar'");

    ASSERT_TRUE(setAllPrinters(shared(), local(), Groups::Meals));
    EXPECT_EQ(test::printerRows(local()),
              QStringList({"Mains|A|kitchen|second|12|0", "Wine|A|elsewhere|second|12|0",
                           "Old meals|A|kitchen|second|12|0", "Beer|A|elsewhere|second|12|0",
                           "Mains|C|kitchen||12|0"}));
    // Rows are matched by name alone: the drink department of menu C takes the meal rows too.
    ASSERT_TRUE(setAllPrinters(shared(), local(), Groups::Drinks));
    // Mains is both a meal on menu A and a drink on menu C, so its rows follow whichever run came
    // last. Old meals, in no drink group, keeps kitchen.
    EXPECT_EQ(test::printerRows(local()),
              QStringList({"Mains|A|bar|second|12|0", "Wine|A|bar|second|12|0",
                           "Old meals|A|kitchen|second|12|0", "Beer|A|bar|second|12|0",
                           "Mains|C|bar||12|0"}));
}

TEST_F(DepartmentRecordsTest, SetAllWithoutADefaultPrinterChangesNothing) {
    department("A", 1, "Wine", "w");
    printerRow(local(), "Wine", "A", "elsewhere");
    // A null and a blank text both count as no default printer; the false result tells the caller
    // so.
    local().execute("UPDATE setup SET drinkprinter = NULL, foodprinter = ' '");
    EXPECT_FALSE(setAllPrinters(shared(), local(), Groups::Drinks));
    EXPECT_FALSE(setAllPrinters(shared(), local(), Groups::Meals));
    EXPECT_EQ(test::printerRows(local()), QStringList{"Wine|A|elsewhere||12|0"});
}

// With the same database passed twice, the shared and local writes must share one transaction
// instead of opening a second inside the first.
TEST_F(DepartmentRecordsTest, OnTheHostBothDatabasesAreOneFileAndOneUnitOfWork) {
    addDepartment(local(), local(), mains());
    local().execute(
        "INSERT INTO stock (productname, menu, catindex, catname) "
        "VALUES ('Steak', 'A', 4, 'Mains')");
    DepartmentEntry e = mains();
    e.name = "Grill";
    const qlonglong id = local().scalar("SELECT id FROM categories").toLongLong();
    ASSERT_EQ(changeDepartment(local(), local(), e, id, "Mains", "Mains"), Stored::Done);
    EXPECT_EQ(local().scalar("SELECT catname FROM categories").toString(), "Grill");
    EXPECT_EQ(test::printerRows(local()), QStringList{"Grill|A|kitchen|bar|12|4"});
    // The unit must have ended by itself; one left open would swallow later writes.
    EXPECT_FALSE(local().inTransaction());
    // Steak sits at position 4, but the check looks at the position passed in, 9, where there is
    // no item. The department itself is found by id, so the delete goes through.
    EXPECT_EQ(deleteDepartment(local(), local(), id, "A", 9), Deleted::Done);
    EXPECT_TRUE(test::printerRows(local()).isEmpty());
}

// "m" is accepted as a meal letter but has no text of its own, since new departments store "c".
// Meal letters count in either case, and an empty letter is not a meal.
TEST(ItemGroupsTest, LettersAndTextsOfTheGroups) {
    EXPECT_EQ(groupLetter("Meals"), "c");
    EXPECT_EQ(groupLetter("Liquor Beverages (inc. Mixed and Cocktails)"), "x");
    EXPECT_EQ(groupLetter("meals"), "");  // compared exactly
    EXPECT_EQ(groupText("r"), "Beer and Malt Liquor Beverages");
    EXPECT_EQ(groupText("m"), "");
    for (const char* meal : {"c", "m", "C", "M"}) EXPECT_TRUE(isMealGroup(meal)) << meal;
    for (const char* drink : {"d", "w", "r", "x", ""}) EXPECT_FALSE(isMealGroup(drink)) << drink;
}

}  // namespace
}  // namespace tillora
