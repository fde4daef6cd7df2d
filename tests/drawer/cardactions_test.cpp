/*
 * Drives card refunds and tips from the drawer screen to a test processor that records each call
 * and can be told how to answer. A refund starts from an approval number, which fills the refund
 * frame from the saved bill; pressing the button checks the entries, sends the request and prints
 * a receipt if it is approved. A tip is typed in freely, checked and confirmed by a question
 * before it is sent. Outcomes and dialog answers must be queued before the click that uses them,
 * and the tests compare the recorded calls with the messages and the printed text.
 */
#include "drawertest.h"
#include "payment/rules/cardgateway.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using drawer::drawform;
using payment::GatewayOutcome;
namespace testprocessor = payment::testprocessor;

// The business uses the card gateway; bill 17 was paid 45.50 by card, approval "000123",
// gateway transaction "T900"; bill 18 has the approval "A55".
class CardActionsTest : public test::DrawerTest {
  protected:
    // The two bills differ on purpose: one has an approval in digits with leading zeros and a
    // transaction id that begins with a letter, the other the reverse. Together they show how each
    // value is turned into a number for a refund.
    void SetUp() override {
        test::DrawerTest::SetUp();
        shared().execute(
            "UPDATE setup SET usepaygetway = 1, getwaysetup1 = 'merchant=', getwaysetup2 = '42'");
        shared().execute(
            "INSERT INTO savedbills (billnumber, cardpaid, approvno, transid) VALUES "
            "(17, 45.5, '000123', 'T900'), (18, 12, 'A55', '900')");
    }
    // Queues the approval and then clicks, as the prompt is answered during the click. The prompt
    // is left among the shown dialogs, so tests call boxes() before they check what follows.
    drawform& refundFrame(const QString& approval) {
        drawform& d = open();
        dialogs_.type(approval);
        d.dcreturn->click();
        return d;
    }
    // Joins the lines of the printed bill documents, so an empty list also means that nothing was
    // printed.
    QStringList receipt() {
        QStringList out;
        for (const devices::Document& doc : rec->documents("bill")) out += doc.texts();
        return out;
    }
    // Pads the label so that the value starts at the given column, counted from 1.
    static QString at(int column, const QString& label, const QString& value) {
        return label.leftJustified(column - 1) + value;
    }
};

TEST_F(CardActionsTest, ARefundFindsTheBillByItsApprovalAndGoesThroughTheGatewayWithItsReceipt) {
    drawform& d = refundFrame(" 000123 ");
    EXPECT_EQ(boxes(), QStringList{"Please enter the Approval ID of the Transaction you wish to "
                                   "refund"});
    ASSERT_FALSE(d.returnframe->isHidden());
    EXPECT_EQ(d.transref->text(), "000123");
    EXPECT_EQ(d.amount->text(), "45.5");
    EXPECT_EQ(d.cashier->text(), "Sam");
    EXPECT_EQ(d.untrans->text(), "T900");
    // Neither card type is preset, so the member has to choose one before a refund can go out.
    EXPECT_FALSE(d.Option1->isChecked() || d.Option2->isChecked());

    // Lowers the 45.5 filled in from the bill to 20, a partial refund, which reaches the gateway
    // as 2000 cents.
    d.amount->setText("20");
    d.Option2->setChecked(true);
    d.cbutt->click();
    // An approved refund shows no message; the receipt and the closed frame are its only signs.
    EXPECT_TRUE(boxes().isEmpty());
    const QList<testprocessor::Call> calls = testprocessor::calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].operation, "debitrefund");
    EXPECT_EQ(calls[0].request.clerk, "Sam");
    EXPECT_EQ(calls[0].request.reference, "Refund");
    EXPECT_EQ(calls[0].request.amount, Money::fromCents(2000));
    // The approval goes out as a number, so "000123" loses its zeros. "T900" does not begin with a
    // digit and is sent as 0, although the screen shows it in full.
    EXPECT_EQ(calls[0].request.priorReference, "123");
    EXPECT_EQ(calls[0].request.transactionId, "0");
    // Only the last four digits of the card stand on the receipt.
    EXPECT_EQ(receipt(),
              QStringList({"Debit Card REFUND", QString(22, '-'), at(28, "Amount:", "20.00"),
                           at(28, "Transaction ref:", "TP000001"), at(28, "Credit Card:", "1111"),
                           QString(22, '-')}));
    EXPECT_EQ(rec->documents("bill")[0].lines[0].runs[0].font,
              (devices::Font{"fonta10", 12, false, false}));
    EXPECT_TRUE(d.returnframe->isHidden());
    EXPECT_TRUE(d.transref->text().isEmpty() && d.amount->text().isEmpty() &&
                d.cashier->text().isEmpty());
    EXPECT_EQ(d.untrans->text(), "T900");
    // A refund records nothing and opens no drawer.
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(kicks().isEmpty());

    // An approval that begins with a letter is sent as 0; the card type chosen stays.
    refundFrame("A55");
    boxes();
    // The amount is the 12 filled in from bill 18. Option2 is still checked from the first refund,
    // so this goes out as a debit refund without choosing again.
    d.cbutt->click();
    EXPECT_EQ(testprocessor::calls().last().request.priorReference, "0");
    EXPECT_EQ(testprocessor::calls().last().request.transactionId, "900");
    EXPECT_EQ(testprocessor::calls().last().operation, "debitrefund");
}

// Each bad entry brings exactly one message, leaves the frame open and sends nothing. 45.51 is one
// cent over the 45.50 paid by card, the closest amount that must be refused.
TEST_F(CardActionsTest, RefundsBeyondTheSaleOrWithoutAnAmountOrACardTypeAreNotSent) {
    drawform& d = refundFrame("000123");
    boxes();
    struct Case {
        const char* amount;
        bool credit;
        const char* message;
        Icon icon;
    };
    // No card type is chosen before the first refund; once chosen, one stays chosen.
    for (const Case& c : {
             // This case has to come first: after Option1 is checked by a later one, the missing
             // card type could no longer be tested on this form.
             Case{"10", false,
                  "You must select if the refund is a CREDIT CARD or DEBIT CARD "
                  "refund",
                  Icon::Information},
             Case{"45.51", true,
                  "The Amount to refund may not be more than 45.50, the amount "
                  "paid by card",
                  Icon::Critical},
             Case{"0", true, "You must enter an Amount, greater than Zero", Icon::Critical},
             Case{"ten", true,
                  "The Amount entered is not a valid amount of money, please try "
                  "again",
                  Icon::Critical},
         }) {
        d.amount->setText(c.amount);
        if (c.credit) d.Option1->setChecked(true);
        d.cbutt->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1) << c.amount;
        EXPECT_EQ(shown[0].box.text, c.message);
        EXPECT_EQ(shown[0].box.icon, c.icon);
        EXPECT_FALSE(d.returnframe->isHidden());
    }
    // The approval is looked up again: one typed over is refused as it stands.
    d.transref->setText("999");
    d.amount->setText("5");
    d.Option1->setChecked(true);
    d.cbutt->click();
    EXPECT_EQ(boxes(), QStringList{"A Transaction with the Transaction Reference could not be "
                                   "located"});
    EXPECT_TRUE(testprocessor::calls().isEmpty());
    EXPECT_TRUE(receipt().isEmpty());
}

TEST_F(CardActionsTest, ARefundTheGatewayDoesNotApproveIsReportedAndPrintsNothing) {
    for (const auto& [outcome, message] :
         {std::pair{GatewayOutcome::Declined,
                    "The Refund was declined by the card gateway\rDECLINED"},
          {GatewayOutcome::Failed,
           "The Refund could not be processed by the card gateway\rThe "
           "card processor did not answer"}}) {
        // Set for one answer and before the click. The message joins a fixed sentence and the
        // processor's own text, which here is its default for that outcome.
        testprocessor::answerNext(outcome);
        drawform& d = refundFrame("000123");
        boxes();
        d.Option1->setChecked(true);
        d.cbutt->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.text, message);
        EXPECT_EQ(shown[0].box.icon, Icon::Exclamation);
        // The frame closes even though the refund failed, unlike after a refused entry, where it
        // stays open to be corrected.
        EXPECT_TRUE(d.returnframe->isHidden());
        // Option1 stands for a credit card. last() is used because the calls of both passes
        // collect in one list.
        EXPECT_EQ(testprocessor::calls().last().operation, "creditrefund");
        d.unload();
    }
    EXPECT_TRUE(receipt().isEmpty());
}

TEST_F(CardActionsTest, TheRefundSearchTellsWhatItCannotFindAndCancelKeepsTheTransactionId) {
    drawform& d = refundFrame("");
    // An empty answer ends the search quietly: the one box is the prompt itself.
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_TRUE(d.returnframe->isHidden());
    // Approvals are compared as text, so "123" does not find "000123", even though that is the
    // number the gateway is sent.
    dialogs_.type("123");
    d.dcreturn->click();
    EXPECT_EQ(boxes().last(), "A Transaction with the Transaction Reference could not be located");
    EXPECT_TRUE(d.returnframe->isHidden());

    // The refund button closes the account and tip frames; Cancel empties all but the id.
    d.payframe->setVisible(true);
    d.dctips->click();
    EXPECT_TRUE(d.payframe->isHidden());
    dialogs_.type("000123");
    d.dcreturn->click();
    boxes();
    EXPECT_TRUE(d.tipframe->isHidden());
    d.exbutt->click();
    EXPECT_TRUE(d.returnframe->isHidden());
    EXPECT_TRUE(d.amount->text().isEmpty());
    EXPECT_EQ(d.untrans->text(), "T900");
}

TEST_F(CardActionsTest, ATipIsSentOnTheTransactionAsTypedAfterItsChecksAndAQuestion) {
    drawform& d = open();
    d.dctips->click();
    ASSERT_FALSE(d.tipframe->isHidden());
    EXPECT_EQ(d.tipframe->title(), "Add Tips to a Credit Card Transaction");
    struct Case {
        const char *transid, *tip, *total;
        const char* message;
    };
    // The entries are checked in the order id, tip, total, and the first fault ends the attempt. A
    // tip that cannot be read, such as "five", gets the same message as 0, while a total too large
    // to hold has its own.
    for (const Case& c : {
             Case{"   ", "5", "35",
                  "You must enter a valid Transaction ID of the Transaction you "
                  "wish to add the Tip Amount to"},
             Case{"T900", "0", "35", "You must enter a Tip Amount, greater than Zero"},
             Case{"T900", "-2", "35", "You must enter a Tip Amount, greater than Zero"},
             Case{"T900", "five", "35", "You must enter a Tip Amount, greater than Zero"},
             Case{"T900", "5", "", "You must enter a new Total Amount, greater than Zero"},
             Case{"T900", "5", "99999999999999",
                  "The Amount entered is too large, please try "
                  "again"},
         }) {
        d.transid->setText(c.transid);
        d.tipamount->setText(c.tip);
        d.totalamount->setText(c.total);
        d.Command3->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1) << c.tip;
        EXPECT_EQ(shown[0].box.text, c.message);
        EXPECT_EQ(shown[0].box.icon, Icon::Critical);
    }
    d.transid->setText(" T900 ");
    d.tipamount->setText("5");
    d.totalamount->setText("3");  // the screen does not weigh the two against each other
    // The question comes after the checks. Answering No sends nothing and keeps the entries.
    dialogs_.answer(Answer::No);
    d.Command3->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure the Transaction ID and Tip Amount is correct"});
    EXPECT_TRUE(testprocessor::calls().isEmpty());

    // Sent twice, twice it goes.
    for (int i = 0; i < 2; ++i) {
        dialogs_.answer(Answer::Yes);
        d.Command3->click();
        EXPECT_EQ(boxes().size(), 1);
    }
    const QList<testprocessor::Call> calls = testprocessor::calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].operation, "tipadjust");
    // The id goes out as typed, with blanks trimmed and its letter kept, whereas a refund would
    // send 0 for it. The tip and the new total travel as separate amounts, 500 and 300 cents.
    EXPECT_EQ(calls[0].request.transactionId, "T900");
    EXPECT_EQ(calls[0].request.tip, Money::fromCents(500));
    EXPECT_EQ(calls[0].request.amount, Money::fromCents(300));
    EXPECT_EQ(calls[0].request.reference, "Tip");
    EXPECT_EQ(calls[0].request.clerk, "Sam");
    EXPECT_FALSE(d.tipframe->isHidden());
    EXPECT_EQ(d.tipamount->text(), "5");
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(receipt().isEmpty());

    // Here the processor is given its own text, which must appear after the fixed sentence in
    // place of the default.
    testprocessor::answerNext(GatewayOutcome::Declined, "Card expired");
    dialogs_.answer(Answer::Yes);
    d.Command3->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure the Transaction ID and Tip Amount is correct",
                                    "The Tip was declined by the card gateway\rCard expired"}));

    // Closing the frame is what empties the three fields; sending a tip, approved or declined,
    // does not close it.
    d.Command4->click();
    EXPECT_TRUE(d.tipframe->isHidden());
    EXPECT_TRUE(d.transid->text().isEmpty() && d.tipamount->text().isEmpty() &&
                d.totalamount->text().isEmpty());
}

}  // namespace
}  // namespace tillora
