// The card batch close from the count screen, through the card gateway's test processor.
#include "common/devices/printers.h"
#include "counttest.h"
#include "endofshift/countform.h"
#include "payment/rules/cardgateway.h"

namespace tillora {
namespace {

using endofshift::countform;
using payment::GatewayOutcome;
namespace testprocessor = payment::testprocessor;

// Printouts are compared as exact text, so this must stay the same width as the dashed rule the
// batch close prints.
const QString kRule(26, '-');

// Each test puts a batch in the test processor, opens the count screen, presses closebatch, then
// compares the message boxes and the spooled lines as whole lists, so an extra line or box fails
// as surely as a missing one.
class BatchCloseTest : public test::CountTest {
  protected:
    void SetUp() override {
        test::CountTest::SetUp();
        // The processor's state sits behind namespace functions, not in the fixture, so it is
        // cleared here; the expectation of exactly one call counts from this point.
        testprocessor::reset();
        // One field is NULL and one is empty, so both kinds of gap are covered. The filled ones
        // carry their own semicolons: joined they give key=K1;site=9;lane=2, with no separator
        // added.
        shared().execute(
            "UPDATE setup SET usepaygetway = 1, getwaysetup1 = 'key=K1;', getwaysetup2 = NULL, "
            "getwaysetup3 = 'site=9;', getwaysetup4 = '', getwaysetup5 = 'lane=2'");
        // An evening time with a one-digit second pins the 12-hour form and the zero padding:
        // 23:45:07 prints as 11:45:07 PM.
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(23, 45, 7)));
    }
    // The amounts are in cents and chosen for their format: 2345675 prints as 23456.75 without a
    // thousands separator, and 50 as .50 without a leading zero. The debit amounts differ, so
    // swapping submitted and settled would show.
    static payment::gatewaybatch settledBatch() {
        payment::gatewaybatch b;
        b.batchtext1 = "Batch 0042 closed";
        b.batchtext2 = "Host ref 7781";
        b.creditcount = 3;
        b.debitcount = 12;
        b.creditsubmitted = Money::fromCents(12050);
        b.creditsettled = Money::fromCents(12050);
        b.debitsubmitted = Money::fromCents(2345675);
        b.debitsettled = Money::fromCents(50);
        return b;
    }
    // The defaults match settledBatch(); a test that changes the credit count or the settled
    // debits passes its own text for those two lines.
    static QStringList printout(const QString& credits = " 3  Credits",
                                const QString& debitSettled = "Debit Settled .50") {
        return {"CLOSE BATCH", kRule,         "Date:12/15/2026",          "Time:11:45:07 PM",
                "Done by:Ann", kRule,         "Batch 0042 closed",        "Host ref 7781",
                kRule,         credits,       "Credit submitted 120.50",  "Credit settled 120.50",
                kRule,         " 12  Debits", "Debit Submitted 23456.75", debitSettled,
                kRule};
    }
};

TEST_F(BatchCloseTest, TheSettledBatchIsPrintedOnTheBillPrinterLineForLine) {
    testprocessor::setOpenBatch(settledBatch());
    countform& c = open("");
    // Reading the boxes also clears them, so what opening the screen showed does not count against
    // the close.
    boxes();
    ASSERT_FALSE(c.closebatch->isHidden());
    c.closebatch->click();
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(printed("bill"), QList<QStringList>{printout()});
    EXPECT_EQ(devices::printers().current().deviceName, "bill");
    // One gateway object, configured with the five settings fields joined, the empty ones left out.
    const QList<testprocessor::Call> calls = testprocessor::calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].operation, "batchclose");
    EXPECT_EQ(calls[0].settings, "key=K1;site=9;lane=2");
    // The count screen is as it was, and the batch is closed: a second close has nothing.
    EXPECT_EQ(c.prtext->text(), "");
    c.closebatch->click();
    EXPECT_EQ(boxes(), QStringList{"No Debit Cards or Credit Card Transaction where processed by "
                                   "ChargeitPRO"});
    // The printed record accumulates, so a size still at 1 shows that the second close printed
    // nothing.
    EXPECT_EQ(printed("bill").size(), 1);
}

TEST_F(BatchCloseTest, AmountsCountsAndTheTextOnlyPrinterPrintAsTheyAlwaysHave) {
    struct Case {
        const char* printer;
        qint64 debitSettledCents;
        int credits;
        QString credit;
        QString debit;
        int blankLines;
    };
    // No cents at all still print as .00, and a count of one keeps the plural Credits. The
    // text-only printer gets eleven extra lines of a single space after the last rule.
    const Case cases[] = {
        {"Generic / Text Only", 0, 0, " 0  Credits", "Debit Settled .00", 11},
        {"bill", 1234, 1, " 1  Credits", "Debit Settled 12.34", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.printer);
        // A fresh backend for each pass starts with nothing printed and also offers the text-only
        // printer.
        rec = devices::RecordingBackend::install(
            {{"bill", "EPSON TM-T88IV", "LPT1:"},
             {"drawer", "EPSON TM-T20", "LPT3:"},
             {"Generic / Text Only", "Generic / Text Only", "LPT4:"}});
        local().execute("UPDATE setup SET billprinter = ?", {k.printer});
        payment::gatewaybatch b = settledBatch();
        b.creditcount = k.credits;
        b.debitsettled = Money::fromCents(k.debitSettledCents);
        testprocessor::setOpenBatch(b);
        countform& c = open("");
        boxes();
        c.closebatch->click();
        QStringList expected = printout(k.credit, k.debit);
        for (int i = 0; i < k.blankLines; ++i) expected << " ";
        EXPECT_EQ(printed(k.printer), QList<QStringList>{expected});
        // Unloaded so that the next pass opens the count screen anew.
        c.unload();
    }
}

TEST_F(BatchCloseTest, AnEmptyBatchOnlySaysSoAndAFailedCloseIsReportedNeverAsEmpty) {
    countform& c = open("");
    boxes();
    c.closebatch->click();
    // The icon has to be checked before boxes() is called, as that empties the list of shown
    // dialogs.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Information);
    EXPECT_EQ(boxes(), QStringList{"No Debit Cards or Credit Card Transaction where processed by "
                                   "ChargeitPRO"});

    testprocessor::setOpenBatch(settledBatch());
    // The failure is used up by one close, so the third press reaches the batch set above.
    testprocessor::answerNext(GatewayOutcome::Failed, "No line to the card service");
    c.closebatch->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList{"Tillora was unable to complete the task due to the following "
                                   "reason:\rNo line to the card service"});
    EXPECT_TRUE(printed("bill").isEmpty());

    // The batch stayed open at the card service and closes at the next try.
    c.closebatch->click();
    EXPECT_EQ(printed("bill"), QList<QStringList>{printout()});
}

// The drawer printer is the current one when the close starts, and a name that matches no
// installed printer leaves it so.
TEST_F(BatchCloseTest, ABillPrinterThatIsNotInstalledLeavesThePrintoutOnTheCurrentPrinter) {
    local().execute("UPDATE setup SET billprinter = 'gone'");
    testprocessor::setOpenBatch(settledBatch());
    countform& c = open("");
    boxes();
    c.closebatch->click();
    EXPECT_EQ(printed("drawer"), QList<QStringList>{printout()});
}

}  // namespace
}  // namespace tillora
