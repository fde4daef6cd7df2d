// The item sales of the five-year cycle on the display: the table in use opened with its meals
// and drinks, the other tables stepped through with "+", the searches and the quantity reports,
// and an interval that names no table ending the program.
#include "reports/stockperform.h"

#include <gtest/gtest.h>

#include <QFile>

#include "common/devices/spoolfiles.h"
#include "common/forms/canvas.h"
#include "common/registry/registry.h"
#include "support/fixture.h"
#include "support/grid.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using reports::stockperform;

// The tests compare the whole box text, so this must match the screen's words letter for letter.
const QString kDateMessage = "Please correct you date on your computer, and try again";

// SetUp puts table 3 in use for 2026 and fills it, with one older sale in table 2, and the tests
// then drive the real screen through its buttons and fields. The `sale` and `cycle` helpers write
// only to the shared database, while the local one holds a different interval and date on purpose.
class StockperformTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        // The interval test writes this same name into a table file to mark the table as held by
        // this workstation.
        registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
        cycle(3, "2026-11-01 00:00:00");
        // The local row names another table: a read from the wrong database shows it.
        local().execute("UPDATE security SET interval = 1, cldate = '2019-01-01 00:00:00'");
        // One meal has blanks around its name, which the search test expects back as stored. The
        // four drinks each have a different origin, so a drink group left out of the query shows
        // as a missing name.
        sale(3, "  Soup  ", "MEALS SOLD", 2026, {4, 0, 2});
        sale(3, "Steak", "MEALS SOLD", 2026, {0, 5});
        sale(3, "Lager", "BEER SOLD", 2026, {10, 2.5});
        sale(3, "Cola", "DRINKS SOLD", 2026, {3});
        sale(3, "Merlot", "WINE SOLD", 2026, {1});
        sale(3, "Mojito", "MIXED SOLD", 2026, {2});
        sale(2, "Pie", "MEALS SOLD", 2025, {7});
    }
    void TearDown() override {
        // The computer name written in SetUp is dropped here, so it does not reach the next test.
        registry::reset();
        test::WorkstationTest::TearDown();
    }
    // The interval is a QVariant so that a test can also store NULL or a text that is no number.
    void cycle(const QVariant& interval, const QString& cldate) {
        shared().execute("UPDATE security SET interval = ?, cldate = ?", {interval, cldate});
    }
    // One item's row in a yearly table: the quantities of January on, the total their sum.
    void sale(int table, const QString& name, const QString& origin, int year,
              std::initializer_list<double> months) {
        // At most three months can be given, one for each name here. Months not given are left out
        // of the INSERT and keep the column's default, so Steak with {0, 5} shows an empty March.
        static const char* kMonths[] = {"jan", "feb", "mar"};
        QString fields = "ProductName, origin, currentyear, datesoldlast, soldtotal";
        QString marks = "?, ?, ?, '2026-03-07 00:00:00', ?";
        // The fields, the marks and the values must stay in the same order. The 0 in fourth place
        // holds the seat of soldtotal until the months are summed: {4, 0, 2} stores 6.
        QVariantList values{name, origin, year, 0};
        double total = 0;
        int m = 0;
        for (double q : months) {
            fields += QString(", ") + kMonths[m++];
            marks += ", ?";
            values << q;
            total += q;
        }
        values[3] = total;
        // A table name cannot be a bound value, so its number is put into the text, while the
        // quantities and names are bound.
        shared().execute(
            QString("INSERT INTO stocksales%1 (%2) VALUES (%3)").arg(table).arg(fields, marks),
            values);
    }
    static stockperform& open() {
        stockperform& s = forms::instance<stockperform>();
        s.show();
        return s;
    }
    // Row 0 is the heading, so the names start at row 1. They are returned untrimmed.
    static QStringList names(const forms::Grid& g) {
        QStringList out;
        for (int r = 1; r < g.rowsWithHeader(); ++r) out << g.textMatrix(r, 0);
        return out;
    }
    // The visible markers are read as the digits of one number: marker 3 alone gives 3, markers 2
    // and 4 together would give 24, and none gives 0. Comparing with a single digit thus also
    // proves that the other four are hidden.
    static int shownMarker(const stockperform& s) {
        int shown = 0;
        for (int k = 0; k < 5; ++k)
            if (s.a[k]->isVisibleTo(s.a[k]->parentWidget())) shown = shown * 10 + k + 1;
        return shown;
    }
};

TEST_F(StockperformTest, OpensOnTheTableInUseWithItsMealsAndItsDrinksOfEveryDrinkGroup) {
    stockperform& s = open();
    // The shared row says 3 and the local row 1, so a 1 here would mean the wrong database was
    // read.
    EXPECT_EQ(s.tblcounttxt->text(), "3");
    EXPECT_EQ(shownMarker(s), 3);
    EXPECT_EQ(s.yy->text(), "2026");
    EXPECT_EQ(test::gridRows(*s.stockgrid[0], 6).join("\n").toStdString(),
              "Product Name|Last Sold|Sold|Jan|Feb|Mar\n"
              "Soup|07-Mar-26|6|4|0|2\nSteak|07-Mar-26|5|0|5|");
    // The four drink groups are merged into one list ordered by name, not by group. Lager is
    // therefore row 2, and its total is 10 + 2.5 = 12.5.
    EXPECT_EQ(names(*s.stockgrid[1]), QStringList({"Cola", "Lager", "Merlot", "Mojito"}));
    EXPECT_EQ(s.stockgrid[1]->textMatrix(2, 2), "12.5");
    // The drinks keep the wide name column of their format string.
    EXPECT_EQ(s.stockgrid[1]->formatString(), stockperform::kDrinksFormat);
    EXPECT_GT(s.stockgrid[1]->columnWidth(0), s.stockgrid[0]->columnWidth(0));
    EXPECT_EQ(s.stockgrid[0]->columnWidth(0), forms::pixelsAcross(3000));
    EXPECT_EQ(s.stockgrid[0]->columnWidth(2), forms::pixelsAcross(500));
    for (int g = 0; g < 2; ++g) {
        EXPECT_TRUE(s.stockgrid[g]->isVisible());
        EXPECT_TRUE(s.Command6[g]->isVisible());
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(StockperformTest, AGroupWithoutSalesUncoversItsNoticeAndHidesItsButtons) {
    struct Case {
        const char* deleted;
        int empty;  // the group without rows
    } cases[] = {{"origin = 'MEALS SOLD'", 0}, {"origin <> 'MEALS SOLD'", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        shared().execute(QString("DELETE FROM stocksales3 WHERE ") + c.deleted);
        stockperform& s = open();
        // Grid 0 holds the meals and grid 1 the drinks, so 1 minus the empty group is the one that
        // still has rows.
        const int full = 1 - c.empty;
        EXPECT_FALSE(s.stockgrid[c.empty]->isVisible());
        for (QPushButton* b :
             {s.Command2[c.empty], s.Command4[c.empty], s.Command6[c.empty], s.Command7[c.empty]})
            EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
        // warning[1] lies under the meals, warning[0] under the drinks.
        EXPECT_TRUE(s.warning[1 - c.empty]->isVisible());
        EXPECT_TRUE(s.stockgrid[full]->isVisible());
        EXPECT_TRUE(s.Command7[full]->isVisible());
        // The screen must be closed before the next case, so that opening it loads the tables
        // again.
        s.Command1->click();
        EXPECT_FALSE(s.isLoaded());
        // Fills the table again, since the next case needs back the group that this one deleted.
        SetUp();
    }
}

TEST_F(StockperformTest, PlusStepsRoundTheCycleWithTheYearOfEachTable) {
    cycle(5, "2026-11-01 00:00:00");
    // SetUp filled table 3, which has to be empty here to show how a year is worked out for a
    // table without sales.
    shared().execute("DELETE FROM stocksales3");
    sale(1, "Bread", "MEALS SOLD", 2022, {1});
    stockperform& s = open();
    // The table in use is empty: the year of the last roll-over check.
    EXPECT_EQ(s.yy->text(), "2026");
    EXPECT_FALSE(s.stockgrid[0]->isVisible());
    // The walk starts at table 5, so the first step wraps round to 1. Table 3 is empty and follows
    // 2025, giving 2026, and table 4 gives 2027. Table 5 would be 2028 by the same rule, but as
    // the table in use it takes the year of the check, 2026.
    struct Step {
        const char* table;
        const char* year;
        QStringList meals;
    } steps[] = {
        {"1", "2022", {"Bread"}},                     // its own year
        {"2", "2025", {"Pie"}},   {"3", "2026", {}},  // empty: the year before plus one
        {"4", "2027", {}},        {"5", "2026", {}},  // the table in use: the year of the check
    };
    for (const Step& step : steps) {
        s.Command3->click();
        EXPECT_EQ(s.tblcounttxt->text(), step.table);
        EXPECT_EQ(s.yy->text(), step.year) << step.table;
        EXPECT_EQ(shownMarker(s), QString(step.table).toInt());
        EXPECT_EQ(s.stockgrid[0]->isVisible(), !step.meals.isEmpty()) << step.table;
        // An empty table hides its grid, so the names are compared only where there are meals.
        if (!step.meals.isEmpty()) EXPECT_EQ(names(*s.stockgrid[0]), step.meals);
    }
}

TEST_F(StockperformTest, SearchesListTheNamesBeginningWithTheTypedText) {
    sale(3, "O'Brien's Stew", "MEALS SOLD", 2026, {1});
    sale(3, "50% Lemonade", "DRINKS SOLD", 2026, {1});
    sale(3, "5 Lemons", "DRINKS SOLD", 2026, {1});
    stockperform& s = open();
    // Only the beginning of a name counts and case does not: "st" finds Steak but not O'Brien's
    // Stew. The quote in "o'b" must not break the query. As a wildcard, "5_" would find both names
    // that begin with 5, so its empty result shows that "_" is taken literally.
    struct Case {
        QLineEdit* box;
        int grid;
        const char* typed;
        QStringList found;
    } cases[] = {
        {s.Itemtofind, 0, "st", {"Steak"}},
        {s.Itemtofind, 0, "o'b", {"O'Brien's Stew"}},
        {s.Itemtofind, 0, "  Sou", {"  Soup  "}},  // the name as stored
        {s.Itemtofind, 0, "x", {}},
        {s.Itemtofind, 0, "", {"  Soup  ", "O'Brien's Stew", "Steak"}},
        {s.drinktobefound, 1, "m", {"Merlot", "Mojito"}},  // wine and mixed are drinks
        {s.drinktobefound, 1, "50%", {"50% Lemonade"}},    // "%" is a letter of the name
        {s.drinktobefound, 1, "5_", {}},
    };
    for (const Case& c : cases) {
        // Setting the text is enough to run the search; no button is pressed. A search that finds
        // nothing leaves the grid visible, unlike a group that is empty when the screen opens.
        c.box->setText(c.typed);
        EXPECT_EQ(names(*s.stockgrid[c.grid]), c.found) << c.typed;
        EXPECT_TRUE(s.stockgrid[c.grid]->isVisible()) << c.typed;
    }
    // The drinks keep their own wide heading.
    EXPECT_EQ(s.stockgrid[1]->formatString(), stockperform::kDrinksFormat);
    EXPECT_GT(s.stockgrid[1]->columnWidth(0), s.stockgrid[0]->columnWidth(0));
    s.Command7[1]->click();
    EXPECT_EQ(s.drinktobefound->text(), "");
    // Clearing the search brings back all the drinks: the four of SetUp and the two added above.
    EXPECT_EQ(names(*s.stockgrid[1]).size(), 6);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(StockperformTest, QuantityReportsPrintTheShownTableOfTheGroup) {
    stockperform& s = open();
    // From table 3 the four steps pass 4, 5 and 1 and end at 2. Printing there shows that a report
    // follows the table on display, not the table in use.
    s.Command3->click();
    s.Command3->click();
    s.Command3->click();
    s.Command3->click();  // table 2
    s.Command2[0]->click();
    s.Command3->click();  // table 3
    s.Command4[1]->click();
    s.Command6[1]->click();
    const QList<devices::SpoolEntry> spool = devices::readSpool("report");
    // The spool is read by position below, in the order the buttons were pressed, so a missing
    // report must stop the test here.
    ASSERT_EQ(spool.size(), 3);
    const QString date = test::pdfText(spool[0].bytes);
    EXPECT_TRUE(date.contains("Year Table 2")) << date.toStdString();
    EXPECT_TRUE(date.contains("Pie"));
    const QString month = test::pdfText(spool[1].bytes);
    EXPECT_TRUE(month.contains("Menu Item Sales by Month - Year Table 3")) << month.toStdString();
    for (const char* drink : {"Lager", "Cola", "Merlot", "Mojito", "BEER SOLD", "Drinks Sold"})
        EXPECT_TRUE(month.contains(drink)) << drink;
    // The button of group 1 prints the drinks alone, so a meal of the same table must not appear.
    EXPECT_FALSE(month.contains("Soup"));
    // The year's best seller of a group first.
    const QString year = test::pdfText(spool[2].bytes);
    EXPECT_TRUE(year.contains("Menu Item Sales of the Year - Year Table 3"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(StockperformTest, AnIntervalNamingNoTableEndsTheProgramLettingGoOfItsTables) {
    struct Case {
        QVariant interval;
        bool ends;
    } cases[] = {{0, true}, {6, true}, {QVariant(), true}, {"x", true}, {1, false}, {5, false}};
    // 0 and 6 lie just outside the five tables, 1 and 5 are the first and last that are accepted.
    // NULL and "x" give no number at all and must end the program as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval.toString().toStdString());
        cycle(c.interval, "2026-11-01 00:00:00");
        // A table this workstation holds and one another holds.
        QFile mine(sharedFile("t1.txt")), theirs(sharedFile("t2.txt"));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        // The file of a held table contains the computer's name in quotes, and TILL1 is the name
        // SetUp gave this one.
        mine.write("\"TILL1\"\r\n");
        mine.close();
        ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
        theirs.write("\"TILL2\"\r\n");
        theirs.close();
        EXPECT_EQ(ends([] { open(); }), c.ends);
        // Each call returns only the boxes shown since the last one, so every case starts its
        // count afresh.
        EXPECT_EQ(boxes(), c.ends ? QStringList{kDateMessage} : QStringList{});
        // On ending, the program removes its own table file and leaves the one of TILL2, or
        // another workstation would lose a table it still has open. When the screen opens normally
        // both files stay.
        EXPECT_EQ(QFile::exists(sharedFile("t1.txt")), !c.ends);
        EXPECT_TRUE(QFile::exists(sharedFile("t2.txt")));
        // In the cases that do not end the program the file is still there, so it is removed by
        // hand.
        QFile::remove(sharedFile("t1.txt"));
        // An ended program's screens go with it.
        forms::destroyAll();
    }
}

TEST_F(StockperformTest, ACycleThatCannotBeReadIsToldAndTheScreenStaysClosed) {
    // Only the shared table goes. The local one still holds a valid interval of 1, so a screen
    // that fell back on it would open and fail the test.
    shared().execute("DROP TABLE security");
    // A failed read is not treated as a wrong interval: the program goes on, and the single box
    // names the table that could not be read.
    EXPECT_FALSE(ends([] { open(); }));
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("security")) << shown[0].toStdString();
    EXPECT_FALSE(forms::instance<stockperform>().isLoaded());
}

}  // namespace
}  // namespace tillora
