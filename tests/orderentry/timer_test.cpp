// The order entry screen's 200 ms pass over the open bills of every workstation.
#include <sqlite3.h>

#include <QFile>

#include "common/clock/clock.h"
#include "common/db/transaction.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "startup/welcomeform.h"
#include "support/colours.h"
#include "support/fixture.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

using test::kCyan;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::kYellow;

// Compared as the end of the box only, since the text in front of it depends on the failure.
const QString kNetworkAdvice =
    "\rAn Error has occured, please check all Network connections, and try again";

// A 1 x 1 GIF.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// The day comes last and defaults to 15 December 2026, so a test names it only when it needs the
// day before or after: at(0, 10, 0, 16) is ten past midnight on the 16th.
QDateTime at(int h, int m, int s = 0, int day = 15) {
    return QDateTime(QDate(2026, 12, day), QTime(h, m, s));
}

// Loads the order screen with its 48 table buttons blank, then lets each test put bills in the
// shared database, run a pass by hand and read the buttons.
class TimerTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        writeServeMe();
        screen_ = &forms::loaded<enterceipt>();
        // No table on any button until a test puts one there.
        for (int i = 0; i < 48; ++i) {
            // A button is matched to its bill by its tag, so an empty tag keeps whatever the load
            // put there out of the tests.
            s().Command1[i]->setProperty("tag", QString());
            s().Command1[i]->setText(QString());
            s().Command1[i]->setVisible(false);
        }
        // The starting point of every test: pictures due after 30 minutes, no limit to one
        // server's tables, and no function check armed or run.
        s().showserviceinterval("30");
        s().serverallowed->setText("all");
        s().ftext->setText(QString());
    }

    enterceipt& s() { return *screen_; }
    // Calls the timer's handler directly, so a test decides when a pass happens and need not wait
    // for the event loop.
    void pass() { s().Timer1_Timer(); }

    void writeServeMe() {
        QFile f(productFile("serveme.GIF"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kGif);
    }
    // A table button showing `tag`.
    QPushButton* button(int i, const QString& tag) {
        // Leaves "backcolor" alone on purpose: on a button no pass has reached yet, the property
        // is still missing, and some tests look for that.
        QPushButton* b = s().Command1[i];
        b->setProperty("tag", tag);
        b->setText(tag);
        b->setVisible(true);
        return b;
    }
    void bill(const QString& id, const QString& server, bool printed, bool paid,
              const QTime& saved) {
        // Only a time of day is saved with the bill, not a date, which is why the cases around
        // midnight come out as they do.
        shared().execute(
            "INSERT INTO tables (TableId, ServerName, Billprinted, Billpaid, \"Time\") "
            "VALUES (?, ?, ?, ?, ?)",
            {id, server, printed ? 1 : 0, paid ? 1 : 0, saved});
    }
    // A customer's name is kept as a line too, written between two marks of "####".
    void line(const QString& id, const QString& item) {
        shared().execute("INSERT INTO tablecontent (TableId, itemname) VALUES (?, ?)", {id, item});
    }
    void served(const QString& id, const QDateTime& when) {
        // The column is called table, an SQL keyword, so its name has to stay in quotes.
        shared().execute("INSERT INTO active (\"table\", lastserviced) VALUES (?, ?)", {id, when});
    }

    // Without the property this gives an invalid colour, so isValid() tells whether a pass has
    // painted the button.
    static QColor colour(const QPushButton* b) { return b->property("backcolor").value<QColor>(); }
    static bool picture(const QPushButton* b) { return b->property("picture").toBool(); }

    enterceipt* screen_ = nullptr;
};

TEST_F(TimerTest, TableButtonsShowTheStateOfTheirBills) {
    clock::set(at(9, 30));
    // Minutes are counted from clock minute to clock minute, without seconds. At 9:30 a bill saved
    // at 9:01:59 is 29 minutes old and gets no picture, while one saved at 9:00:30 counts as 30
    // and gets it, though only 29 and a half minutes have gone by.
    struct Case {
        const char* what;
        QString tag, id, server;
        bool printed, paid;
        QTime saved;
        QColor colour;
        bool picture;
    } cases[] = {
        {"no bill", "T0", "", "", false, false, {}, kWhite, false},
        {"paid", "T1", "T1", "Anna", false, true, QTime(8, 0), kGreen, false},
        {"printed and paid", "T2", "T2", "Anna", true, true, QTime(8, 0), kGreen, false},
        {"printed, saved 5 minutes ago", "T3", "T3", "Anna", true, false, QTime(9, 25), kYellow,
         false},
        {"printed, saved 40 minutes ago", "T4", "T4", "Anna", true, false, QTime(8, 50), kYellow,
         true},
        {"occupied, 29 minutes", "T5", "T5", "Anna", false, false, QTime(9, 1, 59), kCyan, false},
        {"occupied, 30 minutes", "T6", "T6", "Anna", false, false, QTime(9, 0, 30), kCyan, true},
        {"open without server", "T7", "T7", "  ", false, false, QTime(8, 0), kWhite, false},
        {"cash sale printed", "T8", "T8", " Cash Sale ", true, false, QTime(8, 0), kCyan, false},
        {"cash sale paid", "T9", "T9", "Cash Sale", true, true, QTime(8, 0), kGreen, false},
        {"id found without case", "garden", "GARDEN", "Anna", false, false, QTime(9, 25), kCyan,
         false},
        {"tag with a blank stays white", "T11 ", "T11", "Anna", false, false, QTime(8, 0), kWhite,
         false},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        button(i, cases[i].tag);
        // A case without an id leaves its button with no bill at all.
        if (!cases[i].id.isEmpty())
            bill(cases[i].id, cases[i].server, cases[i].printed, cases[i].paid, cases[i].saved);
    }
    // A colour or picture of an earlier pass does not survive a bill that has gone.
    s().Command1[0]->setProperty("backcolor", kGreen);

    pass();

    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(colour(s().Command1[i]), cases[i].colour);
        EXPECT_EQ(picture(s().Command1[i]), cases[i].picture);
        // The property, the icon and the palette are set separately, so each is checked; the
        // property alone would not prove what the member sees.
        EXPECT_EQ(s().Command1[i]->icon().isNull(), !cases[i].picture);
        EXPECT_EQ(s().Command1[i]->palette().color(QPalette::Button), cases[i].colour);
    }
    EXPECT_EQ(s().lbltime->text(), "9:30:00 AM");
    EXPECT_EQ(s().lbldate->text(), "12/15/2026");
}

// An interval that is empty or not a number works as 0, so a bill saved this very minute is
// already due. Past midnight the count goes negative: 0:10 is minute 10 and 23:50 is minute 1430,
// which gives -1420, below even an interval of 0.
TEST_F(TimerTest, ServeMePictureCountsMinutesWithinTheDay) {
    struct Case {
        const char* what;
        QString interval;
        QDateTime now;
        QTime saved;
        bool picture;
    } cases[] = {
        {"interval 0, saved now", "0", at(9, 30), QTime(9, 30), true},
        {"empty interval", "", at(9, 30), QTime(9, 30), true},
        {"interval not a number", "soon", at(9, 30), QTime(9, 30), true},
        {"saved before midnight, 20 minutes ago", "0", at(0, 10, 0, 16), QTime(23, 50), false},
        {"saved before midnight, long interval", "30", at(0, 10, 0, 16), QTime(23, 50), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same two ids are inserted for every case, so the earlier bills must go first.
        shared().execute("DELETE FROM tables");
        clock::set(c.now);
        s().showserviceinterval(c.interval);
        button(0, "T1");
        // A cash sale as old as Anna's bill, to show that it gets no picture even where hers does.
        button(1, "CS");
        bill("T1", "Anna", false, false, c.saved);
        bill("CS", "Cash Sale", false, false, c.saved);

        pass();

        EXPECT_EQ(picture(s().Command1[0]), c.picture);
        EXPECT_FALSE(picture(s().Command1[1]));
    }
}

TEST_F(TimerTest, MissingServeMePictureShowsNoneAndNoBox) {
    // The screen is loaded by now, so this also shows that the file is needed at the pass and not
    // only at the load.
    QFile::remove(productFile("serveme.GIF"));
    button(0, "T1");
    bill("T1", "Anna", false, false, QTime(8, 0));

    pass();

    EXPECT_EQ(colour(s().Command1[0]), kCyan);
    EXPECT_FALSE(picture(s().Command1[0]));
    EXPECT_TRUE(s().Command1[0]->icon().isNull());
}

TEST_F(TimerTest, OneServersTablesAloneStayShown) {
    // With " Anna " the blanks are trimmed but letter case counts: the bill of "ANNA" is another
    // server's and its button goes. A bill with no server and a button with no bill stay shown in
    // every case.
    struct Case {
        QString allowed;
        bool annaShown, bobShown, upperShown;
    } cases[] = {
        {"", true, true, true},
        {"all", true, true, true},
        {" Anna ", true, false, false},
    };
    bill("A", "Anna", false, false, QTime(9, 0));
    bill("B", "Bob", true, false, QTime(9, 0));
    bill("C", "ANNA", false, false, QTime(9, 0));
    bill("N", "", false, false, QTime(9, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowed.toStdString());
        s().serverallowed->setText(c.allowed);
        // button() also shows the button again, which undoes any hiding by the case before.
        button(0, "A");
        button(1, "B");
        button(2, "C");
        button(3, "N");
        button(4, "free");

        pass();

        EXPECT_EQ(!s().Command1[0]->isHidden(), c.annaShown);
        EXPECT_EQ(!s().Command1[1]->isHidden(), c.bobShown);
        EXPECT_EQ(!s().Command1[2]->isHidden(), c.upperShown);
        EXPECT_FALSE(s().Command1[3]->isHidden());
        EXPECT_FALSE(s().Command1[4]->isHidden());
    }

    // Bob's table, hidden, stays hidden and uncoloured even once the bill is Anna's.
    shared().execute("UPDATE tables SET ServerName = 'Anna' WHERE TableId = 'B'");
    pass();
    EXPECT_TRUE(s().Command1[1]->isHidden());
    // The bill is still marked printed, so the button would be yellow had the pass coloured it.
    EXPECT_EQ(colour(s().Command1[1]), kWhite);
}

// Unlike the table buttons, these are only ever painted over: yellow or green is set when a
// visible button's bill calls for it, and in the other cases the old colour stays.
TEST_F(TimerTest, TakeAwayButtonsTurnYellowWhenPrintedAndGreenWhenPaid) {
    struct Case {
        const char* what;
        QString tag;
        bool visible;
        // No value means no bill in the database, which is not the same as a bill that is neither
        // printed nor paid.
        std::optional<std::pair<bool, bool>> bill;  // printed, paid
        QColor colour;
    } cases[] = {
        {"printed and paid", "Take Out-1", true, std::pair{true, true}, kGreen},
        {"printed", "Take Out-2", true, std::pair{true, false}, kYellow},
        {"paid, id in another case", "take out-3", true, std::pair{false, true}, kGreen},
        {"open", "Take Out-4", true, std::pair{false, false}, kWhite},
        {"gone", "Take Out-5", true, std::nullopt, kWhite},
        {"hidden", "Take Out-6", false, std::pair{true, true}, kWhite},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        QPushButton* b = s().takebutt[i];
        b->setProperty("tag", cases[i].tag);
        // The starting colour has to be given here, because the pass does not paint an open bill's
        // button white.
        b->setProperty("backcolor", kWhite);
        b->setVisible(cases[i].visible);
        if (cases[i].bill)
            bill(QString("Take Out-%1").arg(i + 1), "Anna", cases[i].bill->first,
                 cases[i].bill->second, QTime(9, 0));
    }

    pass();

    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(colour(s().takebutt[i]), cases[i].colour);
    }
    // A bill that has gone leaves the colour the button had.
    shared().execute("DELETE FROM tables WHERE TableId = 'Take Out-2'");
    pass();
    EXPECT_EQ(colour(s().takebutt[1]), kYellow);
}

TEST_F(TimerTest, CustomerNamesGoOnTheButtonsOfTheirTables) {
    // The caption is the tag, two blanks and the text between the marks: "####Jones####" loses
    // four characters at each end and leaves "Jones". "########" is just long enough and leaves an
    // empty name, hence "T3" with two blanks. The tooltip is the line as stored, marks included.
    struct Case {
        QString tag;
        QString caption, tooltip;
    } cases[] = {
        {"T1", "T1  Jones", "####Jones####"},  // a later line wins
        {"T2", "T2", ""},                      // the table id matches with its case
        {"T3", "T3  ", "########"},
        {"T4", "T4  ", "####ab"},  // too short to hold both marks: no name
        {"T5", "T5", ""},          // an item line
    };
    line("T1", "####Smith####");
    line("t2", "####Lee####");
    line("T1", "####Jones####");
    line("T3", "########");
    line("T4", "####ab");
    line("T5", "Soup");
    for (int i = 0; i < int(std::size(cases)); ++i) {
        QPushButton* b = button(i, cases[i].tag);
        // An old tooltip, underline and bold are put on every button, so that the checks below see
        // what the pass itself clears or keeps.
        b->setToolTip("old");
        QFont f = b->font();
        f.setUnderline(true);
        f.setBold(true);
        b->setFont(f);
    }
    // Taken before the pass, since named buttons have their font size changed by it.
    const int normalSize = s().Command1[1]->font().pointSize();

    pass();

    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].tag.toStdString());
        const QPushButton* b = s().Command1[i];
        EXPECT_EQ(b->text(), cases[i].caption);
        EXPECT_EQ(b->toolTip(), cases[i].tooltip);
        EXPECT_FALSE(b->font().underline());
        // Decided by the tooltip and not by the name: T3 and T4 have no name to show, yet their
        // lines begin with the mark and they get the small, plain font.
        const bool named = !cases[i].tooltip.isEmpty();
        EXPECT_EQ(b->font().pointSize(), named ? 8 : normalSize);
        EXPECT_EQ(b->font().bold(), !named);
    }

    // The caption is not restored by the pass once the name has gone.
    shared().execute("DELETE FROM tablecontent");
    pass();
    EXPECT_EQ(s().Command1[0]->text(), "T1  Jones");
    EXPECT_EQ(s().Command1[0]->toolTip(), "");
}

// Red needs more than 30 minutes since the last service and a bill neither printed nor paid. At
// 14:31 a table served at 14:00 is 31 minutes behind and red; one served at 14:01 is at exactly 30
// and stays cyan.
TEST_F(TimerTest, OverdueServiceTurnsOnlyServedTablesRed) {
    clock::set(at(14, 31));
    struct Case {
        const char* what;
        QString tag;
        bool printed, paid;
        QString servedId;
        QDateTime lastServed;
        QColor colour;
    } cases[] = {
        {"served 31 minutes ago", "T0", false, false, "T0", at(14, 0), kRed},
        {"printed", "T1", true, false, "T1", at(14, 0), kYellow},
        {"paid", "T2", false, true, "T2", at(14, 0), kGreen},
        {"served 30 minutes ago", "T3", false, false, "T3", at(14, 1), kCyan},
        {"served id in another case", "T4", false, false, "t4", at(14, 0), kCyan},
        {"served late yesterday", "T5", false, false, "T5", at(23, 0, 0, 14), kCyan},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        button(i, cases[i].tag);
        // Saved one minute before the pass, so the bills themselves are fresh and only the service
        // time can make a difference.
        bill(cases[i].tag, "Anna", cases[i].printed, cases[i].paid, QTime(14, 30));
        served(cases[i].servedId, cases[i].lastServed);
    }

    pass();

    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(colour(s().Command1[i]), cases[i].colour);
    }
}

// Every take-away order of the shift is served as a table is, and stays among the served: the
// buttons' tables are found among them, the first button's and the last's alike.
TEST_F(TimerTest, OverdueServiceFindsEachButtonsTableAmongTheShiftsServedOrders) {
    clock::set(at(14, 31));
    // These 300 orders are all long overdue but have no bills and, but for "250", no button. They
    // must neither hide the tables served after them nor colour a button that is not theirs.
    for (int order = 1; order <= 300; ++order) served(QString::number(order), at(12, 0));
    const struct {
        int button;
        QString tag;
        QDateTime lastServed;
        QColor colour;
    } cases[] = {
        {0, "T1", at(14, 0), kRed},     {1, "T2", at(14, 20), kCyan}, {23, "T24", at(13, 0), kRed},
        {46, "T47", at(14, 25), kCyan}, {47, "T48", at(14, 0), kRed},
    };
    for (const auto& c : cases) {
        button(c.button, c.tag);
        bill(c.tag, "Anna", false, false, QTime(14, 30));
        served(c.tag, c.lastServed);
    }
    // A take-away order on a button is found as a table is.
    button(10, "250");
    // Its service at 12:00 comes from the loop at the top, so it is 151 minutes old and no
    // served() call is needed here.
    bill("250", "Anna", false, false, QTime(14, 30));

    pass();

    for (const auto& c : cases)
        EXPECT_EQ(colour(s().Command1[c.button]), c.colour) << c.tag.toStdString();
    EXPECT_EQ(colour(s().Command1[10]), kRed);
}

TEST_F(TimerTest, PassStaysOutWhileAnotherScreenHasTheWork) {
    button(0, "T1");
    bill("T1", "Anna", false, false, QTime(9, 0));

    forms::instance<payment::cashform>().show();
    pass();
    // An invalid colour and an empty time show that the pass stopped before touching anything, the
    // clock included.
    EXPECT_FALSE(colour(s().Command1[0]).isValid());
    EXPECT_EQ(s().lbltime->text(), "");
    forms::instance<payment::cashform>().unload();

    // The welcome screen sends the order screen away.
    s().show();
    boxes();  // what the screen's own show had to say
    button(0, "T1");
    forms::instance<startup::welcomeform>().show();
    pass();
    // Here the pass does one thing before it stops: it hides the order screen.
    EXPECT_FALSE(s().isVisible());
    EXPECT_FALSE(colour(s().Command1[0]).isValid());
    EXPECT_EQ(s().lbltime->text(), "");
    forms::instance<startup::welcomeform>().unload();

    pass();
    EXPECT_EQ(colour(s().Command1[0]), kCyan);
}

TEST_F(TimerTest, PassStaysOutWhileTheScreenLoads) {
    // The fixture has already loaded a screen, and a pass during loading needs a fresh one. The
    // pointer the fixture keeps is out of date from here on, so this test must not use s() or
    // pass().
    forms::destroyAll();
    // The load asks for the country and the town of a workstation that was renamed.
    local().execute("UPDATE setup SET workstationid = 'ELSEWHERE'");
    // Two empty answers are queued, one for each question; they have to be there before the load
    // starts asking.
    dialogs_.type("");
    dialogs_.type("");
    bool tried = false;
    // Runs while a question is up, which is in the middle of the load, and fires the timer's
    // handler there.
    dialogs_.whileShown([&](const dialogs::DialogDouble::Shown&) {
        enterceipt& screen = forms::instance<enterceipt>();
        screen.Timer1_Timer();
        EXPECT_EQ(screen.lbltime->text(), "");
        tried = true;
    });

    forms::loaded<enterceipt>();

    // Without this the test would also pass if the load had asked nothing and the handler had
    // never been called.
    EXPECT_TRUE(tried);
    boxes();
}

TEST_F(TimerTest, OpenUnitOfWorkOrBusyDatabaseLeavesTheButtonsAsTheyWere) {
    clock::set(at(9, 30));
    button(0, "T1");
    bill("T1", "Anna", false, false, QTime(9, 0));
    pass();
    ASSERT_EQ(colour(s().Command1[0]), kCyan);

    {
        // A procedure's unit of work: the pass keeps only the clock going.
        db::Transaction unit(shared());
        // A pass that read the bills now would turn the button green, so the cyan below shows that
        // it did not.
        shared().execute("UPDATE tables SET Billpaid = 1");
        clock::set(at(9, 31));
        pass();
        EXPECT_EQ(colour(s().Command1[0]), kCyan);
        EXPECT_EQ(s().lbltime->text(), "9:31:00 AM");
    }

    // Another workstation writing: the pass is skipped without a word.
    sqlite3_busy_timeout(shared().handle(), 0);
    sqlite3* other = nullptr;
    // A second connection, opened outside the program's own database layer, plays the other
    // workstation. It holds its lock until the COMMIT below.
    ASSERT_EQ(sqlite3_open(sharedFile("kel.db").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE tables SET Billpaid = 1;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    clock::set(at(9, 32));
    pass();
    EXPECT_EQ(colour(s().Command1[0]), kCyan);
    // The clock was moved to 9:32 but the label was not: a pass skipped for a busy database does
    // not even show the time, whereas one during an open unit of work does.
    EXPECT_EQ(s().lbltime->text(), "9:31:00 AM");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    pass();
    EXPECT_EQ(colour(s().Command1[0]), kGreen);
}

TEST_F(TimerTest, LostSharedDatabaseShowsOneBoxAtATimeAndThePassGoesOn) {
    clock::set(at(9, 30));
    button(0, "T1");
    bill("T1", "Anna", false, false, QTime(9, 0));
    pass();
    ASSERT_EQ(colour(s().Command1[0]), kCyan);
    // The connections must be closed before the file goes, so that the next pass has to open it
    // again and finds it missing.
    db::closeAll();
    ASSERT_TRUE(QFile::remove(sharedFile("kel.db")));
    int boxesUp = 0;
    dialogs_.whileShown([&](const dialogs::DialogDouble::Shown&) {
        ++boxesUp;
        // The nested call must return without a box of its own. Otherwise this hook would run
        // again for that box, and the count at the end would go beyond one for each round.
        s().Timer1_Timer();  // the timer fires on while the box is up
    });
    clock::set(at(9, 31));

    // The second round shows that the failure is reported again once the first box has been
    // closed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pass();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("COULD NOT FIND FILE")) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].endsWith(kNetworkAdvice));
        // The button loses its cyan although the bills could not be read, so no state is shown
        // that might be out of date.
        EXPECT_EQ(colour(s().Command1[0]), kWhite);
        EXPECT_EQ(s().lbltime->text(), "9:31:00 AM");
    }
    EXPECT_EQ(boxesUp, 2);
}

// The flag is "n" once the check is armed and "y" once it has run. A pass may do both: at 12:30 an
// empty flag is armed and run at once and ends as "y". In the starting minute itself, 11:00 or
// 17:00, it is only armed, so 11:00:59 still gives "n".
TEST_F(TimerTest, FunctionCheckFlagFollowsTheTimeOfDay) {
    struct Case {
        // The time, the hour lunch starts as text, and the flag before and after one pass. With no
        // lunch hour the flag is left alone at 12:30, but the evening window from 17:00 works as
        // before.
        QTime now;
        QString lunch, before, after;
    } cases[] = {
        {QTime(12, 30), "11", "", "y"},     // after the lunch start: armed and run
        {QTime(11, 0, 59), "11", "", "n"},  // in the lunch-start minute: armed only
        {QTime(10, 59), "11", "n", "n"},    // 05:00 to lunch: never run
        {QTime(5, 0), "11", "n", "n"},
        {QTime(3, 0), "11", "", ""},    // the small hours: run only when armed,
        {QTime(3, 0), "11", "n", "y"},  // and then once
        {QTime(0, 0), "11", "n", "y"},
        {QTime(4, 59), "11", "y", "y"},
        {QTime(16, 59), "11", "y", "y"},  // armed again and run on every pass
        {QTime(17, 0), "11", "y", "n"},   // 17:00: armed only
        {QTime(17, 1), "11", "y", "y"},
        {QTime(23, 59), "11", "", "y"},
        {QTime(12, 30), "", "", ""},  // no lunch start: no lunch window
        {QTime(17, 0), "", "", "n"},
        {QTime(17, 1), "", "n", "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString() + " lunch " + c.lunch.toStdString() +
                     " flag '" + c.before.toStdString() + "'");
        clock::set(QDateTime(QDate(2026, 12, 15), c.now));
        test::business([&](auto& b) { b.lunchstart = c.lunch; });
        // The flag is set for every case, because the pass before has left its own result in it.
        s().ftext->setText(c.before);
        pass();
        EXPECT_EQ(s().ftext->text(), c.after);
    }
}

}  // namespace
}  // namespace tillora
