// The report layer: a report read from the shared database with its selection bound, laid out
// as pages and checked by the text of its PDF, printed on the report printer's spool, previewed
// page for page as it prints.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryFile>

#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "printing/deliverylog.h"
#include "printing/reprintickets.h"
#include "recording/vouchsales.h"
#include "reports/catalogue.h"
#include "reports/reportpreview.h"
#include "reports/runreport.h"
#include "staff/staffform.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using reports::Outcome;

// The tickets go to the shared database, while the report printer's name is a setting in the local
// one; tests change that setting to make printing fail.
class ReportTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
        // The tickets of two bills; bill 1045 had two orders, the second to two printers.
        ticket("7", "2026-12-15 00:00:00", "1899-12-30 09:05:00", "T1", "1045", "kitchen",
               " 2 x Pasta");
        ticket("8", "2026-12-15 00:00:00", "1899-12-30 09:20:00", "T1", "1045", "bar",
               " 1 x Wine Glass");
        ticket("8", "2026-12-15 00:00:00", "1899-12-30 09:20:00", "T1", "1045", "kitchen",
               " 1 x Tiramisu");
        ticket("9", "2026-12-15 00:00:00", "1899-12-30 09:25:00", "T4", "1046", "kitchen",
               " 3 x Soup");
    }
    // A time is stored on 1899-12-30, the zero day of OLE dates, with the real day apart in odate,
    // so the report is expected to show the two as separate texts. Staff and number of people are
    // the same on every ticket.
    void ticket(const QString& id, const QString& day, const QString& time, const QString& table,
                const QString& bill, const QString& printer, const QString& detail) {
        shared().execute(
            "INSERT INTO shiftorders (orderid, odate, otime, TableId, billno, targetprinter, "
            "stafforder, people, detailline) VALUES (?, ?, ?, ?, ?, ?, 'Sam', 2, ?)",
            {id, day, time, table, bill, printer, detail});
    }
    QList<devices::SpoolEntry> spooled(const QString& printer) {
        return devices::readSpool(printer);
    }
    // The empty question makes the run print without asking, so tests using this request need no
    // answer ready unless they set a question themselves.
    static reports::Request ticketsOf(const QString& bill) {
        return {"reprinticket.rpt", reports::Selection::equal("billno", bill, "Bill " + bill), {}};
    }
};

TEST_F(ReportTest, APrintedReportCarriesItsHeadingItsSelectedRowsInGroupsAndItsPageNumbers) {
    const reports::Result r = reports::runreport(ticketsOf("1045"));
    EXPECT_EQ(r.outcome, Outcome::Printed) << r.description.toStdString();
    const QList<devices::SpoolEntry> spool = spooled("report");
    ASSERT_EQ(spool.size(), 1);
    ASSERT_EQ(spool[0].kind, devices::SpoolEntry::Kind::Pdf);
    const QString text = test::pdfText(spool[0].bytes);
    for (const char* expected :
         {"CAFE ROMA", "Printed Tickets", "Bill 1045", "Printed 12/15/2026 9:30:00 AM", "Order 8",
          "Order 7", "2 x Pasta", "1 x Wine Glass", "1 x Tiramisu", "9:05:00 AM", "12/15/2026",
          "Page 1 of 1"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Soup"));
    // The newest order first, the lines of one order together.
    EXPECT_LT(text.indexOf("Order 8"), text.indexOf("Wine Glass"));
    // Order 7's heading has to come after both lines of order 8, which went to two printers, so
    // the lines are grouped by order and not by printer.
    EXPECT_LT(text.indexOf("Tiramisu"), text.indexOf("Order 7"));
    // Nothing went to the receipt printer.
    EXPECT_TRUE(spooled("bill").isEmpty());
}

// Each case names the reason expected in the result's description, which is empty for a declined
// run. The column name with a bracket and OR in it is refused as unknown instead of becoming part
// of the condition.
TEST_F(ReportTest, RunsThatPrintNothingSayWhy) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        reports::Request request;
        std::optional<dialogs::Answer> answer;
        Outcome outcome;
        QString description;
    } cases[] = {
        {"the question answered No",
         [] {},
         {"reprinticket.rpt", {}, "Are you sure you want to print a report"},
         dialogs::Answer::No,
         Outcome::Declined,
         ""},
        {"no report printer installed by that name (letter case counts)",
         [this] { local().execute("UPDATE setup SET reportprinter = 'Report'"); },
         ticketsOf("1045"),
         {},
         Outcome::Failed,
         "The report printer Report is not installed"},
        {"no report printer set",
         [this] { local().execute("UPDATE setup SET reportprinter = NULL"); },
         ticketsOf("1045"),
         {},
         Outcome::Failed,
         "The report printer  is not installed"},
        {"a report the system does not have",
         [] {},
         {"nosuch.rpt", {}, {}},
         {},
         Outcome::Failed,
         "No report nosuch.rpt"},
        {"a selection on a column the report does not have",
         [] {},
         {"reprinticket.rpt", reports::Selection::equal("people) OR (1", 1, ""), {}},
         {},
         Outcome::Failed,
         "No column people) OR (1 in the report reprinticket.rpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The printer is set back before each case, because the cases before it may have renamed
        // or cleared it and would otherwise decide this one's outcome.
        local().execute("UPDATE setup SET reportprinter = 'report'");
        c.arrange();
        if (c.answer) dialogs_.answer(*c.answer);
        const reports::Result r = reports::runreport(c.request);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.description, c.description);
        if (c.answer) {
            const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].box.text, c.request.question);
            EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Question);
        }
        EXPECT_TRUE(spooled("report").isEmpty());
        EXPECT_TRUE(spooled("bill").isEmpty());
    }
}

// Every case reads the same definition and tables, so a selection that stayed behind from one read
// would change the counts of the next; the unfiltered case after three filtered ones would then
// miss its 4 rows.
TEST_F(ReportTest, SelectionsAreValuesAndEveryRunStandsAlone) {
    const reports::Definition& d = *reports::definition("reprinticket.rpt");
    struct Case {
        const char* what;
        reports::Selection selection;
        int details;
    } cases[] = {
        {"one bill", reports::Selection::equal("billno", "1045", ""), 3},
        {"a quote in the value selects what it says",
         reports::Selection::equal("billno", "1045' OR '1'='1", ""), 0},
        {"text without letter case", reports::Selection::equal("targetprinter", "KITCHEN", ""), 3},
        {"no selection: every row, after a filtered run", reports::Selection::all(), 4},
        {"whole days, both ends included",
         reports::Selection::days("odate", QDate(2026, 12, 15), QDate(2026, 12, 15)), 4},
        {"a range of other days",
         reports::Selection::days("odate", QDate(2026, 12, 16), QDate(2026, 12, 31)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int details = 0;
        for (const reports::Laid::Row& row : reports::read(d, shared(), c.selection).rows)
            details += row.kind == reports::Laid::Row::Kind::Detail;
        EXPECT_EQ(details, c.details);
    }
    // The report's file named with either separator, in the shared folder.
    EXPECT_EQ(reports::definition("\\\\HOST\\Tillora\\reprinticket.rpt"), &d);
    // The folder is cut off and letter case does not matter: DELIVERY.rpt finds the definition
    // kept as delivery.rpt.
    EXPECT_EQ(reports::definition("c:/tillora/DELIVERY.rpt")->file, "delivery.rpt");
}

// A period of whole days: its first day from midnight and its last to the end of the day, as
// stored with a time or as a day alone, and no moment of the days around it; read by the index
// of its day field when the table has one, so that the years kept do not count.
TEST_F(ReportTest, APeriodKeepsItsWholeDaysAndIsReadByTheIndexOfItsDay) {
    shared().execute("CREATE TABLE kept (ldate TEXT, amount REAL)");
    shared().execute("CREATE INDEX kept_ldate ON kept (ldate)");
    // The moments stand on both sides of each bound: one second before midnight of the 5th, that
    // midnight, a day alone, the last second of the 7th and the midnight after. The last is a time
    // without a day, whose zero day lies far before the period.
    for (const char* moment : {"2026-12-04 23:59:59", "2026-12-05 00:00:00", "2026-12-06",
                               "2026-12-07 23:59:59", "2026-12-08 00:00:00", "1899-12-30 12:00:00"})
        shared().execute("INSERT INTO kept VALUES (?, 1)", {moment});
    reports::Definition d;
    d.file = "kept.rpt";
    d.title = "Kept";
    d.query = "SELECT ldate, amount FROM kept";
    d.order = "ldate";
    d.columns = {{"Day", "ldate", reports::Column::Kind::Text, 20}};
    // The statement the read runs, as it ran with its values.
    QByteArray ran;
    // SQLite takes a plain function here, so the lambda captures nothing and gets ran through the
    // context pointer. The read prepares its statement itself, and the trace is how the test gets
    // hold of it with the values filled in.
    sqlite3_trace_v2(
        shared().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* into, void* statement, void*) {
            // The expanded text is allocated by SQLite and must go back through sqlite3_free; it
            // can be null when memory runs out, and freeing null does nothing. Statements that do
            // not read kept are passed over.
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
            if (sql && QByteArray(sql).contains("FROM kept")) *static_cast<QByteArray*>(into) = sql;
            sqlite3_free(sql);
            return 0;
        },
        &ran);
    QStringList days;
    for (const reports::Laid::Row& row :
         reports::read(d, shared(),
                       reports::Selection::days("ldate", QDate(2026, 12, 5), QDate(2026, 12, 7)))
             .rows)
        if (row.kind == reports::Laid::Row::Kind::Detail) days << row.cells.value(0);
    // The trace has to end here: the EXPLAIN below also contains FROM kept and would overwrite
    // ran, and the callback must not outlive the local ran it points to.
    sqlite3_trace_v2(shared().handle(), 0, nullptr, nullptr);
    // Dates in this form compare as text in the order of time, and a day alone sorts before the
    // same day with a time; the three kept moments therefore come back in order.
    EXPECT_EQ(days, (QStringList{"2026-12-05 00:00:00", "2026-12-06", "2026-12-07 23:59:59"}));
    ASSERT_FALSE(ran.isEmpty());
    QStringList plan;
    // The plan is asked for the very statement that ran, values included, since SQLite picks an
    // index by the conditions as they are written.
    for (db::Recordset r = db::Recordset::select(shared(), "EXPLAIN QUERY PLAN " + ran); !r.eof();
         r.moveNext())
        plan << r.text("detail");
    // Searched for by its bounds, not every row walked through the index in its order.
    EXPECT_TRUE(plan.join(" ").contains("SEARCH kept USING INDEX kept_ldate"))
        << plan.join(" | ").toStdString();
}

// A report of the day's sales by waiter: its groups, totals, a chart over the days, and a
// second page of rows when the first is full.
TEST_F(ReportTest, GroupAndGrandTotalsAChartOverTheDaysAndPagesNumberedOfTheirCount) {
    shared().execute("CREATE TABLE sold (waiter TEXT, ldate TEXT, amount REAL)");
    // Even numbers go to Sam and odd ones to Ann, 30 rows each: 30 x 10.25 = 307.50, together
    // 615.00. The day is 1 + i % 3, so each of the first three days gets 20 rows, or 205.00.
    for (int i = 0; i < 60; ++i)
        shared().execute("INSERT INTO sold VALUES (?, ?, ?)",
                         {i % 2 ? "Ann" : "Sam",
                          QString("2026-12-%1 12:00:00").arg(1 + i % 3, 2, 10, QChar('0')), 10.25});
    reports::Definition d;
    d.file = "sold.rpt";
    d.title = "Sales by waiter";
    d.query = "SELECT waiter, ldate, amount FROM sold";
    // The group field leads the order, so that each waiter's rows stand together and get one
    // total; the day sorts within them.
    d.order = "waiter, ldate";
    d.groupField = "waiter";
    d.columns = {{"Waiter", "waiter", reports::Column::Kind::Text, 10},
                 {"Day", "ldate", reports::Column::Kind::Date, 10},
                 {"Amount", "amount", reports::Column::Kind::Money, 10, true}};
    d.chart = reports::Chart{"ldate", "amount", "Sales a day"};
    const reports::Laid laid = reports::read(d, shared(), reports::Selection::all());
    // The chart has one point a day, summed over both waiters, not one for each row or group.
    ASSERT_EQ(laid.series.size(), 3);
    EXPECT_EQ(laid.series[0], qMakePair(QDate(2026, 12, 1), 205.0));
    const QString text = test::pdfText(reports::pdf(laid));
    for (const char* expected : {"Total Ann", "307.50", "Total Sam", "Grand total", "615.00",
                                 "Sales a day", "Page 1 of 3", "Page 2 of 3", "Page 3 of 3"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf("Total Ann"), text.indexOf("Total Sam"));
}

// Each kind of column shows each kind of stored value as it always has: numbers, texts that
// hold a number or a date or neither, a blob, nothing; and sums it where it totals.
TEST_F(ReportTest, EveryKindOfColumnShowsEveryKindOfStoredValue) {
    // Column a has no type, so SQLite applies no conversion and each value keeps the type it was
    // stored with: the text 12.5 stays a text and the blob a blob.
    shared().execute("CREATE TABLE kept (k INTEGER, a)");
    const QVariant values[] = {QVariant(),
                               qlonglong(12),
                               2.675,
                               "12.5",
                               " 7 ",
                               "abc",
                               QByteArray("12"),
                               "",
                               "2026-03-05 00:00:00",
                               "1899-12-30 09:05:00",
                               "2026-03-05 00:00:00",
                               "2026-03-05 00:00:00",
                               "2026-03-06"};
    for (int k = 0; k < int(std::size(values)); ++k)
        shared().execute("INSERT INTO kept VALUES (?, ?)", {k, values[k]});
    reports::Definition d;
    d.file = "kept.rpt";
    d.query = "SELECT k, a FROM kept";
    d.order = "k";
    using Kind = reports::Column::Kind;
    // Six columns show the same field, one for each kind, so a row of the expected table is one
    // value seen in all kinds. Only Number and Money are totalled.
    for (const Kind kind :
         {Kind::Text, Kind::Number, Kind::Money, Kind::Date, Kind::Time, Kind::DateTime})
        d.columns << reports::Column{"", "a", kind, 10,
                                     kind == Kind::Number || kind == Kind::Money};
    // Number keeps up to two decimals and Money exactly two, so 2.675 gives 2.68 in both, although
    // the nearest double is slightly less. Text that is no number counts as 0 there, while null
    // shows nothing. DateTime drops a midnight time and the 1899 day, and leaves a day stored
    // alone as it is. The total is 12 + 2.675 + 12.5 + 7 + 12 = 46.175, shown as 46.18.
    const QStringList expected[] = {
        {"", "", "", "", "", ""},
        {"12", "12", "12.00", "12", "12", "12"},
        {"2.675", "2.68", "2.68", "2.675", "2.675", "2.675"},
        {"12.5", "12.5", "12.50", "12.5", "12.5", "12.5"},
        {" 7 ", "7", "7.00", " 7 ", " 7 ", " 7 "},
        {"abc", "0", "0.00", "abc", "abc", "abc"},
        {"12", "12", "12.00", "12", "12", "12"},
        {"", "0", "0.00", "", "", ""},
        {"2026-03-05 00:00:00", "0", "0.00", "3/5/2026", "12:00:00 AM", "3/5/2026"},
        {"1899-12-30 09:05:00", "0", "0.00", "12/30/1899", "9:05:00 AM", "9:05:00 AM"},
        {"2026-03-05 00:00:00", "0", "0.00", "3/5/2026", "12:00:00 AM", "3/5/2026"},
        {"2026-03-05 00:00:00", "0", "0.00", "3/5/2026", "12:00:00 AM", "3/5/2026"},
        {"2026-03-06", "0", "0.00", "3/6/2026", "12:00:00 AM", "2026-03-06"},
        {"Grand total", "46.18", "46.18", "", "", ""},
    };
    const reports::Laid laid = reports::read(d, shared(), reports::Selection::all());
    // Thirteen values and the grand total, with no group rows as no group field is set; the size
    // is checked first because the loop indexes laid.rows by it.
    ASSERT_EQ(laid.rows.size(), qsizetype(std::size(expected)));
    for (int k = 0; k < int(std::size(expected)); ++k)
        EXPECT_EQ(laid.rows[k].cells, expected[k]) << "row " << k;
}

// The open vouchers' list long enough for five pages, the fifth holding the grand total alone.
class LongReportTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        sold(1);
        const reports::Laid one = reports::read(*reports::definition("vouchersales.rpt"), shared(),
                                                reports::Selection::all());
        // One voucher is laid out first just to learn how many rows fit a page, so no row count is
        // fixed here. With 40 rows a page, 1 + 4 x 40 - 1 = 160 vouchers fill four pages and the
        // total goes to the fifth.
        sold(4 * reports::paginate(one).rowsPerPage - 1);
    }
    void sold(int count) {
        shared().execute("BEGIN");
        for (int i = 0; i < count; ++i)
            shared().execute(
                "INSERT INTO unredvoucher (voucherid, vouchervalue, voucherdate, vouchertime, "
                "voucherstaff) VALUES (?, 25, '2026-12-14 00:00:00', '1899-12-30 18:00:00', "
                "'Alexandra Papadopoulou')",
                {++vouchers_});
        shared().execute("COMMIT");
    }
    static reports::Request list() {
        return {"vouchersales.rpt", reports::Selection::all(),
                "Are you sure you want to print a Report on the A4 printer"};
    }
    static reports::reportpreview& shown() { return forms::instance<reports::reportpreview>(); }
    // What the preview shows of its page, written out as a PDF of the page view's own size.
    static QString onDisplay() {
        QWidget* view = shown().pageview;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            // The writer finishes the document when it is destroyed, so it has its own block and
            // bytes is complete before it is read.
            QPdfWriter writer(&buffer);
            writer.setResolution(96);
            // The view's size in pixels times 72 / 96 = 0.75 gives points, so at 96 dots an inch
            // one dot of the PDF is one pixel of the view: 800 pixels become 600 points and again
            // 800 dots.
            writer.setPageLayout(QPageLayout(QPageSize(view->size() * 0.75, QPageSize::Point),
                                             QPageLayout::Portrait, QMarginsF()));
            view->render(&writer);
        }
        return test::pdfText(bytes);
    }
    // Each page the preview shows, turned with its Next Page button.
    static QStringList previewed() {
        // Starts at the page now shown and leaves the preview on its last page. The disabled Next
        // Page button is what ends the loop, so it must become disabled there.
        QStringList pages;
        reports::reportpreview& p = shown();
        for (;;) {
            pages << onDisplay();
            if (!p.nextbutt->isEnabled()) break;
            p.nextbutt->click();
        }
        return pages;
    }
    // Counts on across both calls of sold, so no voucher number is used twice.
    int vouchers_ = 0;
};

TEST_F(LongReportTest, ThePreviewShowsThePagesThePrintMakesLineForLine) {
    // The callback holds a reference to told and is run later, when Print is clicked, so told must
    // stay alive until the preview has closed.
    QList<reports::Result> told;
    ASSERT_TRUE(reports::preview(list(), [&](const reports::Result& r) { told << r; }));
    reports::reportpreview& p = shown();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.pagelabel->text(), "Page 1 of 5");
    EXPECT_FALSE(p.prevbutt->isEnabled());
    // Nothing is asked before the preview: nothing is printed.
    EXPECT_EQ(boxes(), QStringList());
    const QStringList pages = previewed();
    ASSERT_EQ(pages.size(), 5);
    EXPECT_EQ(p.pagelabel->text(), "Page 5 of 5");
    p.prevbutt->click();
    EXPECT_EQ(p.pagelabel->text(), "Page 4 of 5");

    // The answer is laid ready before the click, because the question is asked and answered while
    // click() runs.
    dialogs_.answer(dialogs::Answer::Yes);
    p.printbutt->click();
    EXPECT_EQ(boxes(), QStringList{list().question});
    ASSERT_EQ(spooled("report").size(), 1);
    const QStringList printed = test::pdfPages(spooled("report")[0].bytes);
    ASSERT_EQ(printed.size(), pages.size());
    for (qsizetype i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(test::words(pages[i]), test::words(printed[i])) << printed[i].toStdString();
        EXPECT_TRUE(printed[i].contains(QString("Page %1 of 5").arg(i + 1)));
    }
    // The vouchers end with the fourth page, so the staff name is still on page 4 and no longer on
    // page 5.
    EXPECT_TRUE(printed[4].contains("Grand total"));
    EXPECT_FALSE(printed[4].contains("Papadopoulou"));
    EXPECT_TRUE(printed[3].contains("Papadopoulou"));
    // Printed, the preview has closed and the caller heard it.
    EXPECT_FALSE(p.isVisible());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].outcome, Outcome::Printed);
}

// The pages come from one layout whatever the device: a PDF file, a page printer at its own
// resolution and paper, a writer at the display's resolution.
TEST_F(LongReportTest, EveryDeviceGetsTheSamePagesWithTheSameLines) {
    // Laid out once and painted on each device; a resolution or paper that moved a page break
    // would show as a different page count or different words.
    const reports::Laid laid = reports::read(*reports::definition("vouchersales.rpt"), shared(),
                                             reports::Selection::all());
    const QStringList file = test::pdfPages(reports::pdf(laid));
    ASSERT_EQ(file.size(), 5);
    auto onPrinter = [&](QPrinter::PrinterMode mode) {
        // The file is opened first, because a temporary file gets its name only then. The bytes
        // are read through this handle before it goes out of scope and deletes the file, while the
        // printer still exists, so paint must have completed the document by itself.
        QTemporaryFile out;
        EXPECT_TRUE(out.open());
        QPrinter printer(mode);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.fileName());
        // Sets a paper that paint has to replace with the report's own, or the pages would be cut
        // for the wrong size.
        printer.setPageSize(QPageSize(QPageSize::Letter));
        EXPECT_TRUE(reports::paint(laid, printer));
        // The report's own paper, whatever the printer had.
        EXPECT_TRUE(printer.pageLayout().isEquivalentTo(reports::pageLayout(*laid.definition)));
        return out.readAll();
    };
    auto onWriter = [&](int resolution) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(resolution);
            EXPECT_TRUE(reports::paint(laid, writer));
        }
        return bytes;
    };
    const struct {
        const char* device;
        QByteArray pdf;
    } devices[] = {
        {"a printer at high resolution on letter paper", onPrinter(QPrinter::HighResolution)},
        {"a printer at the screen's resolution", onPrinter(QPrinter::ScreenResolution)},
        {"a writer at 72 dots an inch", onWriter(72)},
    };
    for (const auto& d : devices) {
        SCOPED_TRACE(d.device);
        const QStringList pages = test::pdfPages(d.pdf);
        ASSERT_EQ(pages.size(), file.size());
        for (qsizetype i = 0; i < pages.size(); ++i)
            EXPECT_EQ(test::words(pages[i]), test::words(file[i])) << i + 1;
    }
}

TEST_F(ReportTest, ThePreviewsPrintEndsAsARunEndsAndItsCloseGoesBack) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::optional<dialogs::Answer> answer;
        Outcome outcome;
        QString description;
    } cases[] = {
        {"the question answered No", [] {}, dialogs::Answer::No, Outcome::Declined, ""},
        {"the report printer not installed",
         [this] { local().execute("UPDATE setup SET reportprinter = 'Report'"); },
         dialogs::Answer::Yes, Outcome::Failed, "The report printer Report is not installed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        local().execute("UPDATE setup SET reportprinter = 'report'");
        c.arrange();
        QList<reports::Result> told;
        reports::Request request = ticketsOf("1045");
        request.question = "Are you sure you want to print a report";
        ASSERT_TRUE(reports::preview(request, [&](const reports::Result& r) { told << r; }));
        auto& p = forms::instance<reports::reportpreview>();
        // Both cases carry an answer, so it is read without a check. The failed case shows that
        // the question is asked even when the printer is not installed.
        dialogs_.answer(*c.answer);
        p.printbutt->click();
        EXPECT_EQ(boxes(), QStringList{request.question});
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].outcome, c.outcome);
        EXPECT_EQ(told[0].description, c.description);
        // Nothing printed, the preview still there to print again or close.
        EXPECT_TRUE(spooled("report").isEmpty());
        EXPECT_TRUE(p.isVisible());
        p.closebutt->click();
        EXPECT_FALSE(p.isVisible());
        // Still the one result from the print: closing is not reported to the caller.
        EXPECT_EQ(told.size(), 1);
    }
    EXPECT_TRUE(spooled("report").isEmpty());

    // A report the system does not have is no preview, and the caller is told why.
    QList<reports::Result> told;
    // The reason arrives through the same callback, already before preview returns false, so a
    // caller needs no second way to learn of it.
    EXPECT_FALSE(
        reports::preview({"nosuch.rpt", {}, {}}, [&](const reports::Result& r) { told << r; }));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].outcome, Outcome::Failed);
    EXPECT_EQ(told[0].description, "No report nosuch.rpt");
    EXPECT_FALSE(forms::instance<reports::reportpreview>().isVisible());
}

// A screen shown as its caller shows it.
template <class Screen>
forms::Form& opened() {
    // Returning the base class gives every screen's instance of this template the same function
    // type, so the cases below can keep them in one table.
    Screen& s = forms::loaded<Screen>();
    s.show();
    return s;
}

// Each report button's preview, pressed as a waiter would, over its own screen: the preview
// shows, its Print asks the screen's question and puts the report on the report printer, the
// screen is back in front; a print that fails is told with the screen's own message.
TEST_F(ReportTest, EveryReportButtonOpensItsPreviewWhosePrintReachesTheReportPrinter) {
    shared().execute(
        "INSERT INTO unredvoucher (voucherid, vouchervalue, voucherdate, vouchertime, "
        "voucherstaff) VALUES (12, 25, '2026-12-14 00:00:00', '1899-12-30 18:00:00', 'Kim')");
    shared().execute(
        "INSERT INTO voucherlog (voucherid, voucherdate, vouchertime, voucherstaff, voucherval, "
        "comment) VALUES ('0012', '2026-12-14 00:00:00', '1899-12-30 18:00:00', 'Kim', 25, "
        "'Issued')");
    shared().execute(
        "INSERT INTO staffdel (staffname, deltime, delitem) VALUES ('Old Hand', "
        "'2026-12-01 09:15:00', 'Staffmember deleted')");
    shared().execute(
        "INSERT INTO deliveries (cname, Address, suburb, phone, payment, otime) VALUES "
        "('Jo Brown', '12 High St', 'Richmond', '555 0199', 'Paid by card', "
        "'1899-12-30 18:40:00')");
    const QString nothing =
        "There is Nothing to print or a temporarily Error has occured, Please try again";
    const QString unable = "Tillora was unable to complete the task due to the following reason:";
    const QString logPrompt =
        "Information Required\r=============================\rPlease enter the Voucher/Coupon ID, "
        "which you wish to view a Log";
    // globtable holds a bill number here; bill 1045 is the one whose tickets include the Tiramisu
    // expected of the order history.
    forms::instance<printing::reprintickets>().globtable = "1045";
    struct Case {
        const char* what;
        // A function rather than a form, so each screen is opened in its own turn of the loop,
        // after the case before has unloaded.
        forms::Form& (*open)();
        const char* button;
        QString typed;  // the answer to an input box before the preview, if it asks one
        QString question;
        QString title;
        QString printed;  // a text of the report printed
        QString failure;  // how the screen tells a print that failed
    } cases[] = {
        {"the voucher list",
         opened<recording::vouchsales>,
         "previewlist",
         {},
         "Are you sure you want to print a Report on the A4 printer",
         "Gift Vouchers sold and not yet redeemed",
         "Kim",
         unable},
        {"the voucher log",
         opened<recording::vouchsales>,
         "previewlog",
         "0012",
         {},
         "Gift Voucher Log",
         "Issued",
         unable},
        {"the order history's tickets",
         opened<printing::reprintickets>,
         "previewreport",
         {},
         "Are you sure you want to print of all Printed tickets for this shift",
         "Printed Tickets",
         "1 x Tiramisu",
         nothing},
        {"the delivery log",
         opened<printing::deliverylog>,
         "previewreport",
         {},
         "Are you sure you want to Print a Delivery Report",
         "Home Delivery Log",
         "12 High St",
         nothing},
        {"the staff list",
         opened<staff::staffform>,
         "previewlist",
         {},
         "Are you sure you want to print the Staff INFO Report",
         "Staff Information",
         "Manager",
         unable},
        {"the staff deletion record",
         opened<staff::staffform>,
         "previewdel",
         {},
         "Are you sure you want to create a Staff Deletion Report",
         "Staff Deletion Record",
         "Old Hand",
         unable},
    };
    auto& preview = forms::instance<reports::reportpreview>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        local().execute("UPDATE setup SET reportprinter = 'report'");
        // The spool keeps the reports of earlier cases, so success is measured as one more entry
        // than before.
        const qsizetype before = spooled("report").size();
        forms::Form& screen = c.open();
        // Used twice for each case. An ASSERT inside a lambda leaves only the lambda, so after a
        // failed one the case goes on.
        auto press = [&] {
            if (!c.typed.isEmpty()) dialogs_.type(c.typed);
            // The button is found by its object name, so the name in the case has to match it
            // exactly; findChild gives null otherwise.
            screen.window()->findChild<QPushButton*>(c.button)->click();
            EXPECT_EQ(boxes(), c.typed.isEmpty() ? QStringList() : QStringList{logPrompt});
            ASSERT_TRUE(preview.isVisible());
            EXPECT_EQ(forms::activeForm(), &preview);
            EXPECT_EQ(preview.reporttitle->text(), c.title);
            // The voucher log has no question and prints at once, so no answer is laid ready for
            // it.
            if (!c.question.isEmpty()) dialogs_.answer(dialogs::Answer::Yes);
            preview.printbutt->click();
        };
        press();
        // The boxes shown before the preview were already taken in press(), so only the print's
        // own question is left.
        EXPECT_EQ(boxes(), c.question.isEmpty() ? QStringList() : QStringList{c.question});
        const QList<devices::SpoolEntry> spool = spooled("report");
        ASSERT_EQ(spool.size(), before + 1);
        EXPECT_TRUE(test::pdfText(spool.last().bytes).contains(c.printed));
        EXPECT_FALSE(preview.isVisible());
        EXPECT_EQ(forms::activeForm(), &screen);

        // No report printer: the screen's message over the preview, which stays.
        local().execute("UPDATE setup SET reportprinter = 'nowhere'");
        press();
        const QStringList shown = boxes();
        // The print's question, if any, comes first and the failure last. Only the start is
        // compared, since the message may go on with the reason.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.last().startsWith(c.failure)) << shown.last().toStdString();
        EXPECT_TRUE(preview.isVisible());
        preview.closebutt->click();
        EXPECT_EQ(forms::activeForm(), &screen);
        EXPECT_EQ(spooled("report").size(), before + 1);
        // Two of the screens serve two cases each; unloading keeps the next case from finding its
        // screen still open.
        screen.unload();
    }
}

}  // namespace
}  // namespace tillora
