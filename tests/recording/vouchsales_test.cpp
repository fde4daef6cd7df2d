/*
 * Drives the voucher list screen through its buttons and checks the grid, the message boxes and
 * the text of the printed reports. Rows go straight into the shared database before the screen
 * that must list them is opened. An answer or a typed ID is queued before the click that asks for
 * it. The expectations treat boxes() as giving only what was shown since its last call, while the
 * report spool keeps growing through a test, so counts there are cumulative.
 */
#include "recording/vouchsales.h"

#include <QRegularExpression>

#include "common/devices/spoolfiles.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "support/grid.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using recording::vouchsales;

const QString kLogPrompt =
    "Information Required\r=============================\rPlease enter the Voucher/Coupon ID, "
    "which you wish to view a Log";

class VoucherListTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
    }
    // The time is stored on the fixed day 1899-12-30, so "20:15:30" becomes "1899-12-30 20:15:30"
    // and the grid shows 8:15:30 PM. The sale day is a separate column.
    void sold(double id, double value, const char* staff, const char* time) {
        shared().execute(
            "INSERT INTO unredvoucher (voucherid, vouchervalue, voucherdate, vouchertime, "
            "voucherstaff) VALUES (?, ?, '2026-12-14 00:00:00', ?, ?)",
            {id, value, QString("1899-12-30 ") + time, staff});
    }
    // The ID is text here, unlike the number sold() takes, so "0012" and "12" stay two different
    // IDs.
    void logged(const char* id, double value, const char* comment) {
        shared().execute(
            "INSERT INTO voucherlog (voucherid, voucherdate, vouchertime, voucherstaff, "
            "voucherval, comment) VALUES (?, '2026-12-14 00:00:00', '1899-12-30 18:00:00', "
            "'Sam', ?, ?)",
            {id, value, comment});
    }
    static vouchsales& open() {
        vouchsales& s = forms::loaded<vouchsales>();
        s.show();
        return s;
    }
    static QStringList rows(const vouchsales& s) { return test::gridRows(*s.vouchgrid, 5); }
    // The text of the last report printed, the `count`th on the report printer.
    QString printed(int count = 1) {
        // The checks are EXPECT because ASSERT can't be used in a function that returns a value.
        // The empty test is therefore what keeps last() from being called on an empty list.
        const QList<devices::SpoolEntry> spool = devices::readSpool("report");
        EXPECT_EQ(spool.size(), count);
        if (spool.isEmpty()) return {};
        EXPECT_EQ(spool.last().kind, devices::SpoolEntry::Kind::Pdf);
        return test::pdfText(spool.last().bytes);
    }
};

TEST_F(VoucherListTest, TheListShowsEveryOpenVoucherAndTheirTotalEachTimeItIsActive) {
    vouchsales& s = open();
    EXPECT_EQ(s.window()->windowTitle(), "KEL Voucher Sales");
    // No open voucher: the heading row alone, and a total of 0.
    EXPECT_EQ(rows(s), QStringList{"ID|Value|Date issued|Issued by|Time issued"});
    EXPECT_EQ(s.vtotal->text(), "$0.00");

    sold(40, 25, "Sam", "20:15:30");
    sold(7, 1250.5, "Kim", "09:05:00");
    forms::loaded<vouchsales>().unload();
    vouchsales& again = open();
    EXPECT_EQ(rows(again), (QStringList{"ID|Value|Date issued|Issued by|Time issued",
                                        "40|$25.00|Monday, December 14, 2026|Sam|8:15:30 PM",
                                        "7|$1,250.50|Monday, December 14, 2026|Kim|9:05:00 AM"}));
    // 25 + 1250.5 = 1275.5. The total has no thousands separator, although the grid cell above
    // shows $1,250.50.
    EXPECT_EQ(again.vtotal->text(), "$1275.50");
    EXPECT_EQ(again.vouchgrid->formatString(), vouchsales::kHeader);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ((again.vouchgrid->item(0, c)->textAlignment() & Qt::AlignRight) != 0, c < 2) << c;
    // The widths the list has always had, on this display.
    const int widths[] = {1500, 1200, 1500};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(again.vouchgrid->columnWidth(c), forms::pixelsAcross(widths[c])) << c;

    again.Command1->click();
    EXPECT_FALSE(again.isLoaded());
}

TEST_F(VoucherListTest, TheListReportAsksFirstAndPrintsTheOpenVouchersByIdOnTheReportPrinter) {
    // ID 40 goes in before 7, so neither insertion order nor text order, where "40" precedes "7",
    // would pass the order check below.
    sold(40, 25, "Sam", "20:15:30");
    sold(7, 12.5, "Kim", "09:05:00");
    vouchsales& s = open();
    dialogs_.answer(dialogs::Answer::No);
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print a Report on the A4 printer"});
    EXPECT_TRUE(devices::readSpool("report").isEmpty());

    dialogs_.answer(dialogs::Answer::Yes);
    s.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print a Report on the A4 printer"});
    const QString text = printed();
    EXPECT_TRUE(text.contains("CAFE ROMA")) << text.toStdString();
    const qsizetype seven = text.indexOf(QRegularExpression("\\b7\\s+12\\.50"));
    // A missing 40 gives -1, which also fails the comparison with the position of 7.
    const qsizetype forty = text.indexOf(QRegularExpression("\\b40\\s+25\\.00"));
    EXPECT_GE(seven, 0) << text.toStdString();
    EXPECT_GT(forty, seven) << text.toStdString();
    // The total of both vouchers, 25 + 12.5.
    EXPECT_TRUE(text.contains("37.50")) << text.toStdString();
}

TEST_F(VoucherListTest, TheLogReportShowsTheEventsOfTheIdExactlyAsKeyed) {
    logged("0012", 20, "Issued");
    logged("12", 30, "Issued");
    logged("0012", -5, "paid for bill # 1045");
    vouchsales& s = open();

    dialogs_.type("0012");
    s.Command3->click();
    // No question before the log.
    EXPECT_EQ(boxes(), QStringList{kLogPrompt});
    const QString text = printed();
    EXPECT_TRUE(text.contains("paid for bill # 1045")) << text.toStdString();
    EXPECT_TRUE(text.contains("20.00")) << text.toStdString();
    // 30.00 belongs only to ID 12, so it would appear if the IDs were compared as numbers.
    EXPECT_FALSE(text.contains("30.00")) << text.toStdString();

    // Nothing keyed (or Cancel): no report.
    dialogs_.type("   ");
    s.Command3->click();
    EXPECT_EQ(boxes(), QStringList{kLogPrompt});
    EXPECT_EQ(devices::readSpool("report").size(), 1);

    // A quote in the answer is part of the id sought: a report of nothing.
    dialogs_.type("12' OR '1'='1");
    s.Command3->click();
    EXPECT_EQ(boxes(), QStringList{kLogPrompt});
    const QString none = printed(2);
    // Both stored IDs have an "Issued" row, so the word would show up if the quoted text widened
    // the search.
    EXPECT_FALSE(none.contains("Issued")) << none.toStdString();
}

TEST_F(VoucherListTest, AReportThatCannotPrintIsToldAsAFailure) {
    // The printer name is a setting of the local database, not the shared one.
    local().execute("UPDATE setup SET reportprinter = 'Nowhere'");
    vouchsales& s = open();
    dialogs_.answer(dialogs::Answer::Yes);
    s.Command2->click();
    const QStringList shown = boxes();
    // ASSERT stops the test here, since the next line reads the second box, the one after the
    // question.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith(
        "Tillora was unable to complete the task due to the following reason:\r"));
}

}  // namespace
}  // namespace tillora
