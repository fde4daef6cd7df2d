// The order history: a bill's printed ticket lines listed, an order printed again on the
// printers it went to, exactly as stored, and the bill's tickets as an A4 report.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryFile>

#include "common/devices/printers.h"
#include "common/devices/recordingbackend.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/systembackend.h"
#include "common/forms/form.h"
#include "printing/reprintickets.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora {
namespace {

// Checks the order history form against ticket lines that SetUp writes to shiftorders. A test
// opens the form for a bill, queues the answer to the coming question, touches a grid row or the
// report button, then reads the boxes shown and the documents the print backend received. Tickets
// go to a recording backend; the A4 test swaps in a spool backend before it opens the form. Whole
// tickets are compared line by line, so blank lines and divider lengths count.
const QString kDashes31(31, '-');
// A reprint closes its item lines with 32 dashes, while the divider under the heading has 31, so
// the two constants are not interchangeable.
const QString kReprintDashes(32, '-');

// Every test starts from seven stored lines, six of them of bill 1045, and three installed
// printers. None of the three is called upstairs, which is what makes order 9 unprintable here.
class ReprintTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        // Bill 1045 on T1: order 7 to the kitchen on the 14th; order 8 to the kitchen and the
        // text-only bar printer today, with the bill's name line; order 9 to a printer this
        // workstation does not have. Bill 1046's ticket is not listed.
        ticket("7", "2026-12-14", "09:05:00", "1045", "kitchen", " 2 x Pasta");
        // The grid lists this stored name line, but a reprint leaves it out of the items and
        // prints the name found in tablecontent instead.
        ticket("8", "2026-12-15", "09:20:00", "1045", "kitchen", "####Jo Brown####");
        ticket("8", "2026-12-15", "09:20:00", "1045", "kitchen", " 1 x Tiramisu");
        ticket("8", "2026-12-15", "09:20:00", "1045", "kitchen", "   [no cream");
        // One minute later than the kitchen lines of the same order: the bar ticket must show 9:21
        // and the kitchen ticket 9:20, so the time belongs to the printer's lines and not to the
        // order.
        ticket("8", "2026-12-15", "09:21:00", "1045", "Generic / Text Only", " 1 x Wine Glass");
        ticket("9", "2026-12-15", "09:25:00", "1045", "upstairs", " 1 x Soup");
        ticket("10", "2026-12-15", "09:30:00", "1046", "kitchen", " 3 x Soup");
        recorder = devices::RecordingBackend::install({{"bill", "Receipt", "/dev/usb/lp0"},
                                                       {"Generic / Text Only", "Text", "LPT2:"},
                                                       {"kitchen", "Receipt", "/dev/usb/lp1"}});
    }
    // The day is stored at midnight and the time on the date 1899-12-30, in separate columns.
    // Table T1, waiter Sam and two guests are fixed, and the expected headings rely on them.
    void ticket(const QString& id, const QString& day, const QString& time, const QString& bill,
                const QString& printer, const QString& detail) {
        shared().execute(
            "INSERT INTO shiftorders (orderid, odate, otime, TableId, billno, targetprinter, "
            "stafforder, people, detailline) VALUES (?, ?, ?, 'T1', ?, ?, 'Sam', 2, ?)",
            {id, day + " 00:00:00", "1899-12-30 " + time, bill, printer, detail});
    }
    // The bill is set before show(), because the tests read the filled grid as soon as this
    // returns.
    printing::reprintickets& open(const QString& bill = "1045") {
        printing::reprintickets& s = forms::loaded<printing::reprintickets>();
        s.globtable = bill;
        s.show();
        return s;
    }
    // Touches the grid's row r (1 = the first line), answers the question and returns the
    // boxes shown after it.
    QList<dialogs::DialogDouble::Shown> touch(printing::reprintickets& s, int r,
                                              dialogs::Answer answer) {
        // The answer must be queued first, since the question comes up inside ordergrid_Click.
        dialogs_.answer(answer);
        s.ordergrid_Click(r);
        QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        // Without this guard shown[0] below would read past an empty list. The empty result looks
        // like "no further boxes", but the test has already been marked as failed.
        if (shown.isEmpty()) {
            ADD_FAILURE() << "no question";
            return {};
        }
        // Column 0 holds the order number. On an empty row the cell is blank, so the question
        // simply ends after "order ".
        EXPECT_EQ(shown[0].box.text,
                  "Are you sure you want to reprint order " + s.ordergrid->textMatrix(r, 0));
        EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Question);
        // Drops the checked question, so callers see only what followed the answer.
        shown.removeFirst();
        return shown;
    }
    static QStringList texts(const devices::Document& d) { return d.texts(); }
    // Kept so that tests can read the documents per printer and make a print job fail after the
    // backend is installed.
    std::shared_ptr<devices::RecordingBackend> recorder;
};

TEST_F(ReprintTest, TheListHoldsTheBillsLinesNewestDayFirstThenByOrder) {
    printing::reprintickets& s = open();
    EXPECT_EQ(s.ordergrid->formatString(), printing::reprintickets::kHeader);
    QStringList rows;
    // Row 0 is the heading, so the bill's lines start at 1.
    for (int r = 1; r < s.ordergrid->rowsWithHeader(); ++r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c) cells << s.ordergrid->textMatrix(r, c);
        rows << cells.join("|");
    }
    // Order 10 is absent because it belongs to bill 1046. The target printer is not among the six
    // columns, so the kitchen and bar lines of order 8 follow each other, and the leading blanks
    // of a line are kept.
    EXPECT_EQ(rows, (QStringList{"9|12/15/2026|9:25:00 AM|T1| 1 x Soup|Sam",
                                 "8|12/15/2026|9:20:00 AM|T1|####Jo Brown####|Sam",
                                 "8|12/15/2026|9:20:00 AM|T1| 1 x Tiramisu|Sam",
                                 "8|12/15/2026|9:20:00 AM|T1|   [no cream|Sam",
                                 "8|12/15/2026|9:21:00 AM|T1| 1 x Wine Glass|Sam",
                                 "7|12/14/2026|9:05:00 AM|T1| 2 x Pasta|Sam"}));
}

TEST_F(ReprintTest, AnOrderPrintsAgainOnEachOfItsPrintersAsStored) {
    // The bill now open on T1 carries the name the kitchen sees.
    shared().execute(
        "INSERT INTO tablecontent (TableId, recordid, itemname) VALUES ('T1', 0, '####Jo B####')");
    printing::reprintickets& s = open();
    // Row 3 is the Tiramisu line, after order 9 and the name line. Touching any one line reprints
    // the whole order, including the wine on the other printer.
    EXPECT_TRUE(touch(s, 3, dialogs::Answer::Yes).isEmpty());  // a line of order 8
    const QStringList head{" ", " ", "Order to Printer:"};
    const QStringList kitchen = head + QStringList{"kitchen",
                                                   " ",
                                                   "Ordered by:Sam",
                                                   "Date:12/15/2026",
                                                   "Time:9:20:00 AM",
                                                   "Guests on Table:2",
                                                   kDashes31,
                                                   " 1 x Tiramisu",
                                                   "   [no cream",
                                                   kReprintDashes,
                                                   " ",
                                                   " ",
                                                   " ",
                                                   "T1",
                                                   kReprintDashes,
                                                   "ORDER FOR:",
                                                   "####Jo B####"};
    ASSERT_EQ(recorder->documents("kitchen").size(), 1);
    const devices::Document k = recorder->documents("kitchen")[0];
    EXPECT_EQ(k.texts().join("\n"), kitchen.join("\n"));
    EXPECT_EQ(k.lines[16].runs[0].font, (devices::Font{"fonta10", 48}));
    EXPECT_EQ(k.lines[19].runs[0].font.name, "Arial");
    EXPECT_EQ(k.lines[19].runs[0].font.size, 17);
    // The text-only printer: the table in words, the name carried on, 11 blank lines.
    QStringList bar = head + QStringList{"Generic / Text Only",
                                         " ",
                                         "Ordered by:Sam",
                                         "Date:12/15/2026",
                                         "Time:9:21:00 AM",
                                         "Guests on Table:2",
                                         kDashes31,
                                         " 1 x Wine Glass",
                                         kReprintDashes,
                                         " ",
                                         " ",
                                         " ",
                                         kReprintDashes,
                                         "ORDER FOR TABLE: T1",
                                         kReprintDashes,
                                         kReprintDashes,
                                         "ORDER FOR:",
                                         "####Jo B####"};
    for (int i = 0; i < 11; ++i) bar << " ";
    ASSERT_EQ(recorder->documents("Generic / Text Only").size(), 1);
    EXPECT_EQ(recorder->documents("Generic / Text Only")[0].texts().join("\n"), bar.join("\n"));
    // The bill printer is installed but no line of order 8 names it, so it must stay idle.
    EXPECT_TRUE(recorder->documents("bill").isEmpty());
    // Nothing is written by a reprint.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM shiftorders").toInt(), 7);
}

// Printed again, each ticket ends with the cut; the text-only printer's own blank lines are its
// feed, the other printer is fed as it ends.
TEST_F(ReprintTest, EachTicketPrintedAgainEndsWithTheWorkstationsCut) {
    // The cut is switched on in this workstation's own setup row, not in the shared one.
    local().execute("UPDATE setup SET partcut = 1");
    shared().execute(
        "INSERT INTO tablecontent (TableId, recordid, itemname) VALUES ('T1', 0, '####Jo B####')");
    printing::reprintickets& s = open();
    EXPECT_TRUE(touch(s, 3, dialogs::Answer::Yes).isEmpty());
    const QByteArray cut = QByteArray::fromHex("1B400D0A1B6D0D0A");
    ASSERT_EQ(recorder->documents("kitchen").size(), 1);
    const devices::Document k = recorder->documents("kitchen")[0];
    // The ticket text up to the name is the same as without the cut: four lines from index 16, the
    // table to the name.
    EXPECT_EQ(k.texts().mid(16, 4),
              (QStringList{"T1", kReprintDashes, "ORDER FOR:", "####Jo B####"}));
    EXPECT_EQ(k.texts().mid(20), QStringList(11, " "));
    EXPECT_EQ(k.cut, cut);
    ASSERT_EQ(recorder->documents("Generic / Text Only").size(), 1);
    const devices::Document t = recorder->documents("Generic / Text Only")[0];
    // The last 13 lines are the two name lines and 11 blanks, so the text-only ticket is not fed a
    // second time for the cut.
    EXPECT_EQ(t.texts().mid(t.lines.size() - 13),
              (QStringList{"ORDER FOR:", "####Jo B####"} + QStringList(11, " ")));
    EXPECT_EQ(t.cut, cut);
    // The cut travels with the document and is not written separately to the kitchen printer's
    // port.
    EXPECT_TRUE(recorder->rawWrites("/dev/usb/lp1").isEmpty());
}

TEST_F(ReprintTest, TouchesThatPrintNothing) {
    struct Case {
        const char* what;
        int row;
        // No value means that no question may appear at all.
        std::optional<dialogs::Answer> answer;
        QStringList after;  // boxes after the question
    } cases[] = {
        {"the heading row", 0, {}, {}},
        {"No to the question", 2, dialogs::Answer::No, {}},
        {"an order whose printer this workstation does not have", 1, dialogs::Answer::Yes, {}},
        {"an empty row", 7, dialogs::Answer::Yes, {"Sorry, but there is nothin to print"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printing::reprintickets& s = open();
        // The bill fills rows 1 to 6; eight rows with the heading make row 7 the first empty one.
        s.ordergrid->setRowsWithHeader(8);  // row 7 left empty
        QStringList after;
        // touch() reports a failure when no question comes, so the heading row is clicked directly
        // and the boxes() check below catches any box.
        if (c.answer) {
            for (const dialogs::DialogDouble::Shown& b : touch(s, c.row, *c.answer))
                after << b.box.text;
        } else {
            s.ordergrid_Click(c.row);
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(boxes(), QStringList());
        EXPECT_TRUE(recorder->documents("kitchen").isEmpty());
        EXPECT_TRUE(recorder->documents("Generic / Text Only").isEmpty());
        // The next round must open a new form, not the one whose grid was lengthened. The
        // reference s is dead after this call.
        forms::destroyAll();
    }
}

TEST_F(ReprintTest, APrinterThatFailsEndsTheReprintWithItsMessage) {
    recorder->failEndDoc(1);  // the text-only printer, listed before the kitchen
    printing::reprintickets& s = open();
    const QList<dialogs::DialogDouble::Shown> shown = touch(s, 3, dialogs::Answer::Yes);
    ASSERT_EQ(shown.size(), 1);
    // Only the start and one fixed phrase are compared, leaving the error's own wording open.
    EXPECT_TRUE(shown[0].box.text.startsWith("The Error < ")) << shown[0].box.text.toStdString();
    EXPECT_TRUE(shown[0].box.text.contains("Please ensure all printers are turned on"));
    EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Critical);
    // The first failure stops the whole reprint; the kitchen ticket is not tried.
    EXPECT_TRUE(recorder->documents("kitchen").isEmpty());
}

TEST_F(ReprintTest, TheA4ReportHoldsTheBillsTicketsOnTheReportPrinter) {
    // Replaces the recorder, so this test reads its output with readSpool().
    devices::setBackend(
        std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
    const QString question = "Are you sure you want to print of all Printed tickets for this shift";
    printing::reprintickets& s = open();
    dialogs_.answer(dialogs::Answer::No);
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{question});
    EXPECT_TRUE(devices::readSpool("report").isEmpty());

    dialogs_.answer(dialogs::Answer::Yes);
    s.Command2->click();
    // boxes() hands over the boxes since the last call, so the question is expected once again,
    // not twice.
    EXPECT_EQ(boxes(), QStringList{question});
    const QList<devices::SpoolEntry> spool = devices::readSpool("report");
    ASSERT_EQ(spool.size(), 1);
    const QString text = test::pdfText(spool[0].bytes);
    for (const char* expected : {"Bill 1045", "Order 8", "1 x Tiramisu", "Order 7", "2 x Pasta"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_FALSE(text.contains("3 x Soup"));

    // The form stays open across this change, so the report printer must be looked up at each
    // click.
    local().execute("UPDATE setup SET reportprinter = 'nowhere'");
    dialogs_.answer(dialogs::Answer::Yes);
    s.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{question,
                                    "There is Nothing to print or a temporarily Error "
                                    "has occured, Please try again"}));
    // Still the one report from before: the failed attempt spooled nothing.
    EXPECT_EQ(devices::readSpool("report").size(), 1);
}

}  // namespace
}  // namespace tillora
