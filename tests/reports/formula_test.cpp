// The selection formulas the screens build, read into bound conditions: each form selects
// exactly its rows, a quote in a value stays a value, and a formula that cannot be read
// selects nothing and says why. The journals' read of a period, without a screen.
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "reports/catalogue.h"
#include "reports/formula.h"
#include "reports/rules/formula.h"
#include "reports/rules/journalread.h"
#include "support/workstation.h"

namespace tillora {
namespace {

class FormulaTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        for (const auto& [day, time, staff, station] :
             {std::tuple{"2024-01-11", "08:00:00", "Ann", "TILL1"},
              {"2024-01-12", "09:30:00", "Ann", "TILL1"},
              {"2024-01-12", "23:59:00", "O'Brien", "TILL2"},
              {"2024-01-13", "10:00:00", "ann", "TILL2"}})
            shared().execute(
                "INSERT INTO cashdrawerlog (ldate, ltime, staffname, comment1, comment2, "
                "comment3, stationid) VALUES (?, ?, ?, 'Added Cash', '-', '-', ?)",
                {QString(day) + " 00:00:00", QString("1899-12-30 ") + time, staff, station});
    }
    // The staff names and days of the rows a formula selects, or the failure.
    QString selected(const QString& formula) {
        const reports::Definition d = reports::cashdrawerlog();
        try {
            QStringList rows;
            const reports::Laid laid = reports::read(d, shared(), reports::selectionOf(d, formula));
            for (const reports::Laid::Row& r : laid.rows) rows << r.cells[2] + " " + r.cells[0];
            return rows.join(", ");
        } catch (const db::DbError& e) {
            return e.number() == db::err::kPunctuation ? "refused: " + e.description()
                                                       : e.description();
        }
    }
};

TEST_F(FormulaTest, EachFormSelectsExactlyItsRows) {
    const QDate twelfth(2024, 1, 12);
    const struct Case {
        QString formula;
        const char* rows;
    } cases[] = {
        {reports::periodformula("{cashdrawerlog.ldate}", twelfth, QDate(2024, 1, 13)),
         "ann 1/13/2024, Ann 1/12/2024, O'Brien 1/12/2024"},
        {"{cashdrawerlog.ldate}=" + reports::dayexpression(twelfth),
         "Ann 1/12/2024, O'Brien 1/12/2024"},
        // Names compare without letter case, as the grid lists them.
        {"{cashdrawerlog.staffname}= " + reports::quotedtext("ANN"),
         "ann 1/13/2024, Ann 1/12/2024, Ann 1/11/2024"},
        {"{cashdrawerlog.staffname}= " + reports::quotedtext("O'Brien") +
             " and {cashdrawerlog.ldate}= " + reports::dayexpression(twelfth) +
             " and {cashdrawerlog.stationid}='TILL2'",
         "O'Brien 1/12/2024"},
        {"{cashdrawerlog.ldate}= " + reports::dayexpression(twelfth) +
             " and {cashdrawerlog.stationid}= 'TILL1' ",
         "Ann 1/12/2024"},
        // A quote in a typed value stays inside the value.
        {"{cashdrawerlog.staffname}= " + reports::quotedtext("x' or 'a'='a"), ""},
        {"{cashdrawerlog.ldate} in Date(2024, 02, 30) to Date (2024, 03, 01)",
         "refused: The selection formula {cashdrawerlog.ldate} in Date(2024, 02, 30) to Date "
         "(2024, 03, 01) can not be used: no such day"},
        {"{cashdrawerlog.ldate} in Date(, , ) to Date (, , )",
         "refused: The selection formula {cashdrawerlog.ldate} in Date(, , ) to Date (, , ) can "
         "not be used: a number expected"},
        {"{zread.ldate} in Date(2024, 01, 12) to Date (2024, 01, 12)",
         "refused: The selection formula {zread.ldate} in Date(2024, 01, 12) to Date (2024, 01, "
         "12) can not be used: the report cashdrawerlog.rpt reads no table zread"},
        {"{cashdrawerlog.staffname}='Ann' or 1=1",
         "refused: The selection formula {cashdrawerlog.staffname}='Ann' or 1=1 can not be used: "
         "unexpected text at or 1=1"},
        {"{cashdrawerlog.pincode}=1", "refused: No column pincode in the report cashdrawerlog.rpt"},
    };
    for (const Case& c : cases) EXPECT_EQ(selected(c.formula), c.rows) << c.formula.toStdString();
}

TEST_F(FormulaTest, TheFormulaTextsAreWrittenAsTheReportsExpectThem) {
    EXPECT_EQ(reports::periodformula("{zread.ldate}", QDate(2024, 12, 5), QDate(2024, 12, 9)),
              "{zread.ldate} in Date(2024, 12, 05) to Date (2024, 12, 09)");
    EXPECT_EQ(reports::dayexpression(QDate(2024, 1, 12)), "Date ( 2024, 1, 12)");
    EXPECT_EQ(reports::quotedtext("O'Brien"), "'O''Brien'");
}

// The journals' read: whole days from the first to the last, every row of the table without a
// period, rows of a day in their stored order, the total over the same rows.
TEST_F(FormulaTest, AJournalReadsWholeDaysAndTotalsTheSameRows) {
    shared().execute(
        "INSERT INTO zread (ldate, timedone, staffdone, balance, workstationid) VALUES "
        "('2024-01-12 00:00:00', '1899-12-30 22:00:00', 'Ann', -5, 'TILL2'), "
        "('2024-01-11 00:00:00', '1899-12-30 21:00:00', 'Ann', 2.5, 'TILL1'), "
        "('2024-01-12 00:00:00', '1899-12-30 23:00:00', 'Kim', NULL, 'TILL1')");
    using Show = reports::JournalColumn::Show;
    const reports::JournalSource source{"zread",
                                        "ldate",
                                        {{"workstationid", Show::AsStored},
                                         {"ldate", Show::MediumDate},
                                         {"timedone", Show::Time},
                                         {"balance", Show::Currency}},
                                        "balance"};
    const auto rows = [&](const std::optional<reports::Period>& p) {
        const reports::JournalRead r = reports::readJournal(shared(), source, p);
        QStringList text;
        for (const QStringList& row : r.rows) text << row.join('|');
        return text.join(", ") + " = " + (r.total ? QString::number(*r.total) : "none");
    };
    EXPECT_EQ(rows(reports::Period{QDate(2024, 1, 12), QDate(2024, 1, 12)}),
              "TILL2|12-Jan-24|10:00:00 PM|-$5.00, TILL1|12-Jan-24|11:00:00 PM| = -5");
    EXPECT_EQ(rows(std::nullopt),
              "TILL1|11-Jan-24|9:00:00 PM|$2.50, TILL2|12-Jan-24|10:00:00 PM|-$5.00, "
              "TILL1|12-Jan-24|11:00:00 PM| = -2.5");
    EXPECT_EQ(rows(reports::Period{QDate(2024, 1, 13), QDate(2024, 1, 31)}), " = none");
    // The stored order, for a journal that asks for no order.
    reports::JournalSource stored = source;
    stored.storedOrder = true;
    EXPECT_EQ(reports::readJournal(shared(), stored, std::nullopt).rows.value(0).value(0), "TILL2");
}

// A journal read a window at a time: counted as the whole read lists it, with its total, and
// its windows, laid end to end, the whole read's rows and keys.
TEST_F(FormulaTest, AJournalCountedAndReadInWindowsListsAsTheWholeRead) {
    for (int i = 0; i < 23; ++i)
        shared().execute(
            "INSERT INTO zread (ldate, timedone, staffdone, balance, workstationid) VALUES "
            "(?, '1899-12-30 22:00:00', 'Ann', ?, ?)",
            {QDate(2024, 1, 1 + (i * 7) % 20).toString("yyyy-MM-dd 00:00:00"), i,
             QString("TILL%1").arg(i)});
    using Show = reports::JournalColumn::Show;
    const reports::JournalSource source{
        "zread",
        "ldate",
        {{"workstationid", Show::AsStored}, {"ldate", Show::MediumDate}},
        "balance"};
    const struct {
        const char* name;
        std::optional<reports::Period> period;
    } periods[] = {
        {"every row", std::nullopt},
        {"some days", reports::Period{QDate(2024, 1, 3), QDate(2024, 1, 9)}},
        {"one day", reports::Period{QDate(2024, 1, 8), QDate(2024, 1, 8)}},
        {"no day", reports::Period{QDate(2024, 2, 1), QDate(2024, 2, 9)}},
    };
    for (const auto& p : periods) {
        SCOPED_TRACE(p.name);
        const reports::JournalRead whole = reports::readJournal(shared(), source, p.period);
        const reports::JournalCount counted = reports::countJournal(shared(), source, p.period);
        EXPECT_EQ(counted.rows, whole.rows.size());
        EXPECT_EQ(counted.total, whole.total);
        for (int window : {1, 4, 100}) {
            reports::JournalRead joined;
            for (int first = 0; first < counted.rows + window; first += window) {
                const reports::JournalRead part =
                    reports::readJournal(shared(), source, p.period, first, window);
                EXPECT_LE(part.rows.size(), window);
                EXPECT_FALSE(part.total.has_value());
                joined.rows << part.rows;
                joined.keys << part.keys;
            }
            EXPECT_EQ(joined.rows, whole.rows) << window;
            EXPECT_EQ(joined.keys, whole.keys) << window;
        }
    }
}

}  // namespace
}  // namespace tillora
