// The cash drawer log as the manager uses it: nothing to print before a pick, the events
// narrowed pick by pick with the report formula of each pick, the report printing exactly the
// events the grid shows, and RESET.
#include "reports/drawlogform.h"

#include "journaltest.h"

namespace tillora {
namespace {

using reports::drawlogform;

class DrawlogformTest : public test::JournalTest {
  protected:
    void SetUp() override {
        test::JournalTest::SetUp();
        for (const auto& [day, time, staff, what, station] :
             {std::tuple{"2024-01-11", "08:00:00", "Ann", "Handled Float", "TILL1"},
              {"2024-01-12", "09:30:00", "Ann", "Added Cash", "TILL1"},
              {"2024-01-12", "23:59:00", "O'Brien", "Counted Cash", "TILL2"},
              {"2024-01-12", "12:00:00", "Ann", "Opened with no Reason given", "TILL2"},
              {"2024-01-13", "10:00:00", "Kim", "Added Cash", "TILL2"}})
            shared().execute(
                "INSERT INTO cashdrawerlog (ldate, ltime, staffname, comment1, comment2, "
                "comment3, stationid) VALUES (?, ?, ?, ?, '-', '$20.00', ?)",
                {QString(day) + " 00:00:00", QString("1899-12-30 ") + time, staff, what, station});
    }
    static drawlogform& open() {
        drawlogform& s = forms::instance<drawlogform>();
        s.show();
        return s;
    }
    // A touch on the list's entry, as the member picks it.
    static void pick(QComboBox* box, const QString& entry) {
        const int i = box->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    static QStringList shown(const drawlogform& s) {
        QStringList rows;
        for (const QString& r : test::gridRows(*s.drawgrid, 7, 1))
            rows << r.section('|', 1, 1) + " " + r.section('|', 0, 0) + " " + r.section('|', 3, 3);
        return rows;
    }
};

TEST_F(DrawlogformTest, ThePicksNarrowTheEventsAndTheFormulaFollowsEachPick) {
    drawlogform& s = open();
    EXPECT_EQ(s.staffcombo->currentText(), "Staff name ");
    EXPECT_EQ(s.datecombo->currentText(), "Date of activity");
    EXPECT_EQ(s.stationcombo->currentText(), "Worksation");
    EXPECT_EQ(s.staffcombo->count(), 3);
    EXPECT_EQ(s.datecombo->itemText(1), "12-Jan-24");
    EXPECT_EQ(s.drawgrid->formatString(), drawlogform::kActivationFormat);
    EXPECT_EQ(s.reportformula(), "ALL");
    // The heading and one empty row: nothing to print.
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Thers is nothing to print"});
    // Typing into a list picks nothing.
    s.staffcombo->setEditText("Ann");
    EXPECT_EQ(s.reportformula(), "ALL");

    const struct Step {
        QComboBox* list;
        const char* entry;
        const char* formula;
        QStringList events;
    } steps[] = {
        {s.staffcombo,
         "Ann",
         "{cashdrawerlog.staffname}= 'Ann'",
         {"Ann 1/12/2024 Added Cash", "Ann 1/12/2024 Opened with no Reason given",
          "Ann 1/11/2024 Handled Float"}},
        {s.datecombo,
         "12-Jan-24",
         "{cashdrawerlog.staffname}= 'Ann' and {cashdrawerlog.ldate}=Date ( 2024, 1, 12)",
         {"Ann 1/12/2024 Added Cash", "Ann 1/12/2024 Opened with no Reason given"}},
        {s.stationcombo,
         "TILL2",
         "{cashdrawerlog.staffname}= 'Ann' and {cashdrawerlog.ldate}= Date ( 2024, 1, 12) and "
         "{cashdrawerlog.stationid}='TILL2'",
         {"Ann 1/12/2024 Opened with no Reason given"}},
    };
    for (const Step& step : steps) {
        pick(step.list, step.entry);
        EXPECT_EQ(s.reportformula(), step.formula);
        EXPECT_EQ(shown(s), step.events);
        EXPECT_EQ(s.drawgrid->formatString(), drawlogform::kFilteredFormat);
    }
    // The report prints exactly the event the grid shows.
    s.Command1->click();
    QStringList texts = printed();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("1/12/2024 12:00:00 PM Ann Opened with no Reason given"))
        << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Added Cash") || texts[0].contains("Counted"));

    // A staff member whose events lie on other days: the heading alone, and no report.
    pick(s.staffcombo, "Kim");
    EXPECT_TRUE(shown(s).isEmpty());
    s.Command1->click();
    EXPECT_EQ(printed().size(), 1);

    // RESET: the lists refilled under their reset texts, the rows kept, every event printed.
    s.Command2->click();
    EXPECT_EQ(s.staffcombo->currentText(), "Staffname");
    EXPECT_EQ(s.stationcombo->currentText(), "Work Station");
    EXPECT_EQ(s.datecombo->currentText(), "Date of Activity");
    EXPECT_EQ(s.staffcombo->count(), 3);
    EXPECT_EQ(s.reportformula(), "ALL");
    pick(s.stationcombo, "TILL1");
    EXPECT_EQ(s.reportformula(), "{cashdrawerlog.stationid}= 'TILL1'");
    s.Command2->click();
    s.Command1->click();
    texts = printed();
    ASSERT_EQ(texts.size(), 2);
    for (const char* event : {"Handled Float", "Counted Cash", "Kim Added Cash"})
        EXPECT_TRUE(texts[1].contains(event)) << event;
}

TEST(DrawlogFormula, EachCombinationOfPicksHasItsText) {
    const QDate day(2024, 1, 12);
    const struct Case {
        reports::DrawlogPicks picks;
        const char* formula;
    } cases[] = {
        {{}, ""},
        {{"O'Brien", {}, {}}, "{cashdrawerlog.staffname}= 'O''Brien'"},
        {{{}, day, {}}, "{cashdrawerlog.ldate}=Date ( 2024, 1, 12)"},
        {{{}, {}, "TILL1"}, "{cashdrawerlog.stationid}= 'TILL1'"},
        {{"Ann", {}, "TILL1"},
         "{cashdrawerlog.staffname}= 'Ann' and {cashdrawerlog.stationid}='TILL1'"},
        {{{}, day, "TILL1"},
         "{cashdrawerlog.ldate}= Date ( 2024, 1, 12) and {cashdrawerlog.stationid}= 'TILL1' "},
    };
    for (const Case& c : cases) EXPECT_EQ(reports::drawlogformula(c.picks), c.formula);
}

}  // namespace
}  // namespace tillora
