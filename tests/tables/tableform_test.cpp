// The table names set-up: the 48 names loaded, typed into the buttons touched, tested as each
// button is left, held while the table has an open bill, and saved as exactly 48 rows.
#include "tables/tableform.h"

#include <QApplication>
#include <QTest>

#include "tables/rules/tablelock.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using tables::tableform;

const QString kDuplicate =
    "The Table you have last entered does exist already, you must change the table Name";
const QString kBareCs =
    "When using a table as a Quick sale table(CS) ,you must add an additional identifier after "
    "the CS\rThere is also a Standard Quick sales button on the POS Main working area";

// The tests start from eight stored names, T1 to T8 on buttons 0 to 7, as the list after CANCEL
// shows.
class TableformTest : public test::TablesTest {
  protected:
    // Makes the window the active one, because the leaving of a button depends on focus, which an
    // inactive window does not give. After a save or CANCEL has unloaded the form, the next call
    // reads the names again.
    tableform& names() {
        tableform& f = forms::instance<tableform>();
        f.show();
        f.window()->activateWindow();
        QApplication::setActiveWindow(f.window());
        return f;
    }
    // A touch on button i and the keys typed into it, as a user does them.
    static void typeInto(tableform& f, int i, const QString& keys) {
        // The click also leaves the button touched before, and that is when its name is tested.
        // With empty keys this is a touch alone.
        QTest::mouseClick(f.Command1[std::size_t(i)], Qt::LeftButton);
        QTest::keyClicks(f.Command1[std::size_t(i)], keys);
    }
    static QString caption(tableform& f, int i) { return f.Command1[std::size_t(i)]->text(); }
    static QColor colour(tableform& f, int i) {
        return f.Command1[std::size_t(i)]->palette().color(QPalette::Button);
    }
    // The rows with a name, in rowid order, as in "0=T1 1=T2"; empty names and NULL drop out.
    QString storedNames() {
        return shared()
            .scalar(
                "SELECT group_concat(id || '=' || TableId, ' ') FROM (SELECT * FROM "
                "tablenames WHERE TableId <> '' ORDER BY rowid)")
            .toString();
    }
};

TEST_F(TableformTest, OpeningStopsAtTheFirstRowNoButtonCanShow) {
    struct Case {
        const char* rows;      // VALUES of (id, TableId)
        QStringList captions;  // of buttons 0 to 3
    } cases[] = {
        {"(2, 'C'), (0, 'A'), (1, 'B')", {"A", "B", "C", ""}},
        {"(0, 'A'), (48, 'X'), (1, 'B')", {"A", "", "", ""}},
        {"(0, 'A'), (1, NULL), (2, 'C')", {"A", "", "", ""}},
        {"(0, 'A'), (-1, 'X'), (2, 'C')", {"A", "", "", ""}},
    };
    // Rows are read in stored order and placed by id. With ids 0, 48, 1 the reading ends at 48,
    // since the buttons are 0 to 47, and B is not shown; sorted by id, B would have come before
    // 48. A NULL name or a negative id ends the reading in the same way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        shared().execute("DELETE FROM tablenames");
        shared().execute(QStringLiteral("INSERT INTO tablenames (id, TableId) VALUES ") + c.rows);
        tableform& f = names();
        EXPECT_EQ(f.window()->windowTitle(), "KEL TABLE SETUP");
        QStringList shown;
        for (int i = 0; i < 4; ++i) shown << caption(f, i);
        EXPECT_EQ(shown, c.captions);
        // Unloads the form, so that the next case reads its own rows.
        f.Command2->click();  // CANCEL
        EXPECT_FALSE(f.isLoaded());
    }
}

TEST_F(TableformTest, TypingAppendsToTheButtonTouchedAndANewTouchStartsANewName) {
    tableform& f = names();
    EXPECT_EQ(caption(f, 4), "T5");
    // The first key after a touch replaces T5; the keys that follow are appended.
    typeInto(f, 4, "A1");
    EXPECT_EQ(caption(f, 4), "A1");
    EXPECT_EQ(colour(f, 4), QColor(0, 255, 255));
    QTest::keyClicks(f.Command1[4], "b");
    EXPECT_EQ(caption(f, 4), "A1b");
    typeInto(f, 9, "X");
    EXPECT_EQ(colour(f, 4), QColor(255, 255, 255));
    EXPECT_EQ(colour(f, 9), QColor(0, 255, 255));
    typeInto(f, 4, "Z");
    EXPECT_EQ(caption(f, 4), "Z");
    // "Clear Current Button" empties it, and the next key starts again.
    f.Command4->click();
    EXPECT_EQ(caption(f, 4), "");
    // click() moves no focus, so button 4 was not left and is still the one being named.
    QTest::keyClicks(f.Command1[4], "Q");
    EXPECT_EQ(caption(f, 4), "Q");
    EXPECT_TRUE(boxes().isEmpty());
}

// Each case types into button 20, leaves it by touching 21 and then saves. Blanks at both ends are
// trimmed before the length is tested, so 20 characters with two blanks on either side are kept as
// 20, while 21 characters are refused.
TEST_F(TableformTest, ANameIsTestedAsItsButtonIsLeft) {
    const QString tooLong =
        "Please change the ID of the table, it may be at most 20 characters long";
    struct Case {
        const char* typed;
        QString box;       // empty: accepted
        const char* kept;  // what the button keeps when accepted; nullptr: as typed
    } cases[] = {
        {"T2", kDuplicate, nullptr},
        {"t2", kDuplicate, nullptr},  // "t2" and "T2" would be one bill and one lock
        {" T2 ", kDuplicate, nullptr},
        {"CS", kBareCs, nullptr},
        {"cs", kBareCs, nullptr},
        {"CS1", "", nullptr},
        {"CSBAR", "", nullptr},
        {"A/1", tables::badIdMessage(), nullptr},
        {"B\\2", tables::badIdMessage(), nullptr},
        {"C:3", tables::badIdMessage(), nullptr},
        {"..", tables::badIdMessage(), nullptr},
        {"   ", tables::badIdMessage(), nullptr},
        {"\r\r", tables::badIdMessage(), nullptr},
        {"D\bE", tables::badIdMessage(), nullptr},  // the backspace is a character, not an edit
        {"D\b", "", "D"},                           // and one at the end is trimmed off
        {"  A1  ", "", "A1"},
        {"A1\r", "", "A1"},  // the Return key
        {"12345678901234567890", "", nullptr},
        {"  12345678901234567890  ", "", "12345678901234567890"},
        {"123456789012345678901", tooLong, nullptr},
        {"The table by the window", tooLong, nullptr},
        {"T 20", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tableform& f = names();
        typeInto(f, 20, c.typed);
        typeInto(f, 21, "");  // leaves button 20
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes().isEmpty());
            EXPECT_EQ(caption(f, 20), c.kept ? c.kept : c.typed);
        } else {
            EXPECT_EQ(boxes(), QStringList{c.box});
            // A refused name is wiped from the button, which is why the save below raises no box.
            EXPECT_EQ(caption(f, 20), "");
        }
        // Saved, a refused name is not stored, an accepted one is stored as it was kept.
        f.Command3->click();
        EXPECT_TRUE(boxes().isEmpty());
        // A null QString compares equal to an empty one, so QString() matches the empty name of a
        // refused case.
        EXPECT_EQ(shared().scalar("SELECT TableId FROM tablenames WHERE id = 20").toString(),
                  c.box.isEmpty() ? QString(c.kept ? c.kept : c.typed) : QString());
        // Button 20 must be empty again for the next case.
        shared().execute("UPDATE tablenames SET TableId = '' WHERE id = 20");
    }
    // Two free buttons are no duplicates of each other.
    tableform& f = names();
    typeInto(f, 30, "");
    typeInto(f, 31, "");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TableformTest, ATableWithAnOpenBillKeepsItsName) {
    // Stored as t3 and shown as T3: the bill is found whatever the case of the id.
    shared().execute("INSERT INTO tables (TableId, ServerName) VALUES ('t3', 'Sam')");
    tableform& f = names();
    // The touch and the key together raise one box, and the X does not reach the button.
    typeInto(f, 2, "X");
    EXPECT_EQ(boxes(), QStringList{"Table T3 must be cleared in the Main Working Area, before its "
                                   "name/number can be altered"});
    EXPECT_EQ(caption(f, 2), "T3");
    f.Command4->click();
    EXPECT_EQ(caption(f, 2), "T3");
    f.Command3->click();
    EXPECT_TRUE(storedNames().contains("2=T3"));
}

TEST_F(TableformTest, SaveWritesExactlyTheFortyEightNamesInOneUnitOfWork) {
    // A plan of 60 tables from the designer, with places.
    shared().execute("DELETE FROM tablenames");
    // Ids 48 to 59 have no button, so their rows are gone after the save, as are the places of the
    // rows that stay.
    for (int i = 0; i < 60; ++i)
        shared().execute(
            "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (?, ?, 10, 10)",
            {i, QStringLiteral("P%1").arg(i)});
    tableform& f = names();
    EXPECT_EQ(caption(f, 47), "P47");
    typeInto(f, 0, "Bar1");
    f.Command4->click();  // nothing left on button 0
    typeInto(f, 1, "Patio");
    // Counts from here on, so the inserts above are left out; one BEGIN means one transaction for
    // the whole save.
    test::StatementCounter begins(shared(), "BEGIN");
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(begins.count(), 1);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablenames").toInt(), 48);
    // Ordered by rowid, the ids show that the rows were written from 0 to 47 in turn.
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(id, ',') FROM (SELECT id FROM tablenames "
                          "ORDER BY rowid)")
                  .toString(),
              [] {
                  QStringList ids;
                  for (int i = 0; i < 48; ++i) ids << QString::number(i);
                  return ids.join(',');
              }());
    // An emptied button still gets its row, so the count stays at 48.
    EXPECT_EQ(shared().scalar("SELECT TableId FROM tablenames WHERE id = 0").toString(), "");
    EXPECT_EQ(shared().scalar("SELECT TableId FROM tablenames WHERE id = 1").toString(), "Patio");
    EXPECT_EQ(shared()
                  .scalar("SELECT count(*) FROM tablenames WHERE \"left\" IS NOT NULL OR top "
                          "IS NOT NULL")
                  .toInt(),
              0);
}

TEST_F(TableformTest, ANameThatCannotNameALockFileIsNeverSaved) {
    // Written straight to the table, past the test the form makes when a button is left. The save
    // has to test names that were not typed, too.
    shared().execute("UPDATE tablenames SET TableId = '../T4' WHERE id = 3");
    tableform& f = names();
    f.Command3->click();
    // The first save writes nothing: the bad name is wiped from its button, which becomes the
    // current one, and the row keeps its old value. The second save then stores the empty name.
    EXPECT_EQ(boxes(), QStringList{tables::badIdMessage()});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(caption(f, 3), "");
    EXPECT_EQ(colour(f, 3), QColor(0, 255, 255));
    EXPECT_EQ(shared().scalar("SELECT TableId FROM tablenames WHERE id = 3").toString(), "../T4");
    f.Command3->click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(storedNames(), "0=T1 1=T2 2=T3 4=T5 5=T6 6=T7 7=T8");
}

TEST_F(TableformTest, ANameStoredLongerThanATableNameMayBeIsNeverSavedAgain) {
    // The name has 22 characters, two more than allowed, and is handled like a bad one: a box, an
    // empty button and nothing written.
    shared().execute("UPDATE tablenames SET TableId = ? WHERE id = 3",
                     {QString("A very long table name")});
    tableform& f = names();
    f.Command3->click();
    EXPECT_EQ(boxes(), QStringList{"Please change the ID of the table, it may be at most 20 "
                                   "characters long"});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(caption(f, 3), "");
    EXPECT_EQ(shared().scalar("SELECT TableId FROM tablenames WHERE id = 3").toString(),
              "A very long table name");
}

TEST_F(TableformTest, CancelAndMoreInformationStoreNothing) {
    tableform& f = names();
    typeInto(f, 10, "New");
    f.Command5->click();
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Information);
    EXPECT_EQ(shown[0].box.text.count('\r'), 3);
    f.Command2->click();
    EXPECT_FALSE(f.isLoaded());
    // "New" on button 10 was dropped with the form.
    EXPECT_EQ(storedNames(), "0=T1 1=T2 2=T3 3=T4 4=T5 5=T6 6=T7 7=T8");
}

}  // namespace
}  // namespace tillora
