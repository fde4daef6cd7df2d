// The payment screen's tips: the tip box, and the tip panel opened by "Add Cash Tips " or a card
// "Finalize", the keypad typing the tip, the new total following it, Cancel, and Process with
// the tip adjustment at the card gateway or the tip's row and the run of OK that closes the
// screen.
#include <QTest>
#include <optional>

#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/devices/printers.h"
#include "common/devices/recordingbackend.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/cardgateway.h"
#include "support/handover.h"
#include "support/paybill.h"
#include "support/settings.h"
#include "support/workstation.h"
#include "tables/seltable.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using payment::cashform;
namespace testprocessor = payment::testprocessor;

class TipPanelTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET currsymbol = '$', usepaygetway = 0");
        test::business([](auto& b) { b.currsymbol = "$"; });
    }
    // Bill 77 of table T1 handed over for 42.50.
    static cashform& open() { return test::handover({"T1", "42.50", "77"}); }
    static void key(cashform& c, const QString& keys) {
        for (QChar k : keys) c.Command3[k == '.' ? 12 : k.digitValue()]->click();
    }
};

TEST_F(TipPanelTest, AddCashTipsOpensThePanelOnTheBillAndTheNewTotalFollowsTheTip) {
    cashform& c = open();
    EXPECT_TRUE(c.tipbutt->isHidden());
    EXPECT_TRUE(c.tipframe->isHidden());
    c.cardbutt->click();
    QTest::mouseClick(c.cardtext1, Qt::LeftButton);
    key(c, "64");
    c.tipbutt->show();  // as the processed payment leaves it
    c.tipbutt->click();
    EXPECT_FALSE(c.tipframe->isHidden());
    EXPECT_EQ(c.transid->text(), "77");
    EXPECT_EQ(c.totalamount->text(), "42.5");  // what was owed when the screen opened
    EXPECT_TRUE(c.cashtip);
    EXPECT_FALSE(c.gatewaytip);
    key(c, "6");
    EXPECT_EQ(c.tipamount->text(), "6");
    EXPECT_EQ(c.totalamount->text(), "70.00");
    EXPECT_EQ(c.cardtext1->text(), "64");  // the keypad types the tip only

    c.Command94->click();
    EXPECT_TRUE(c.tipframe->isHidden());
    EXPECT_EQ(c.tipamount->text(), "");
    EXPECT_EQ(c.totalamount->text(), "64.00");
    EXPECT_EQ(c.orgtext->text(), "");
    key(c, "5");
    EXPECT_EQ(c.tipamount->text(), "");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TipPanelTest, OnAGatewayTransactionTheTipGoesOnWhatTheFinalizeTook) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    struct Case {
        double debit, credit;
        const char* total;
    } cases[] = {{30, 0, "35.00"}, {30, 20, "25.00"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.total);
        cashform& c = open();
        c.cardbutt->click();
        ASSERT_FALSE(c.Frame3->isHidden());
        c.debitfinal = Money::fromDouble(k.debit);
        c.creditfinal = Money::fromDouble(k.credit);
        c.tipbutt->show();
        c.tipbutt->click();
        key(c, "5");
        EXPECT_EQ(c.totalamount->text(), k.total);
        forms::destroyAll();
    }
}

TEST_F(TipPanelTest, OpeningTheScreenForTheNextBillClosesThePanelAndForgetsItsTips) {
    cashform& c = open();
    c.tipbutt->show();
    c.tipbutt->click();
    c.gatewaytip = c.cardtip = true;
    c.debitfinal = Money::fromDouble(30);
    c.hide();
    open();
    EXPECT_TRUE(c.tipframe->isHidden());
    EXPECT_TRUE(c.tipbutt->isHidden());
    EXPECT_FALSE(c.cashtip || c.cardtip || c.gatewaytip);
    EXPECT_EQ(c.debitfinal, Money());
}

// The tip box shows what is typed as "###0.00" and the tip is owed on top of the bill; the
// box emptied owes the bill alone again.
TEST_F(TipPanelTest, TheTipBoxFormatsWhatIsTypedAndRaisesTheBalance) {
    cashform& c = open();
    QTest::keyClicks(c.tiptext, "5");
    EXPECT_EQ(c.tiptext->text(), "5.00");
    EXPECT_EQ(c.balancetext->text(), "47.50");
    EXPECT_EQ(c.orgtext->text(), "tips");
    c.orgtext->clear();
    c.tiptext->selectAll();
    QTest::keyClick(c.tiptext, Qt::Key_Delete);
    EXPECT_EQ(c.tiptext->text(), "");
    EXPECT_EQ(c.balancetext->text(), "42.50");
    EXPECT_EQ(c.orgtext->text(), "tips");

    // Cash covering bill and tip leaves nothing owed.
    QTest::keyClicks(c.tiptext, "5");
    c.cashbutt->click();
    EXPECT_EQ(c.cashtext->text(), "47.50");
    EXPECT_EQ(c.balancetext->text(), "0.00");
    EXPECT_TRUE(boxes().isEmpty());
}

// The tip panel's Process on a bill to pay.
class TipProcessTest : public test::PayBillTest {
  protected:
    static void key(cashform& c, const QString& keys) {
        for (QChar k : keys) c.Command3[k == '.' ? 12 : k.digitValue()]->click();
    }
    // The payment's figures: the shift's and all workstations' card takings, the archive
    // rows, the paid mark and the journal rows.
    QString recorded() { return paymentfigures("cardpaid"); }
    // The tips rows: cash tip/card tip/date/staff, "-" for Null.
    QStringList tips() {
        QStringList rows;
        db::Recordset rs = db::Recordset::select(
            shared(),
            "SELECT ifnull(tvalue, '-') || '/' || ifnull(cardtip, '-') || '/' || ldate || '/' || "
            "staff AS r FROM tips ORDER BY rowid");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) rows << rs.text("r");
        return rows;
    }
    QList<testprocessor::Call> adjustments() {
        QList<testprocessor::Call> found;
        for (const testprocessor::Call& call : testprocessor::calls())
            if (call.operation == "tipadjust") found << call;
        return found;
    }
    int receipts() { return int(printers_->documents("bill").size()); }
    int kicks() { return int(printers_->rawWrites("LPT1:").size()); }
    int drawerlog() { return shared().scalar("SELECT count(*) FROM cashdrawerlog").toInt(); }
};

const char* const kToday = "2026-12-15 00:00:00";

// "Add Cash Tips " after the payment: one cash tip row, nothing of the payment again, no second
// kick or receipt, the screen closed onto the table plan or the order screen; a second tap on
// Process as the screen closes adds nothing.
TEST_F(TipProcessTest, ACashTipIsStoredOnceAndTheScreenClosesWithoutRecordingAgain) {
    for (const bool tableplan : {false, true}) {
        SCOPED_TRACE(tableplan);
        shared().execute("UPDATE setup SET tableplan = ?", {tableplan});
        shared().execute("UPDATE tables SET Billpaid = 0");
        shared().execute("DELETE FROM tips");
        forms::instance<tables::seltable>().hide();
        cashform& c = open();
        c.cashbutt->click();
        c.cashreceivedtext->setText("30");
        c.Command2->click();
        ASSERT_TRUE(boxes().isEmpty());
        const QString once = recorded();
        const int printed = receipts(), kicked = kicks(), logged = drawerlog();
        EXPECT_FALSE(c.tipbutt->isHidden());
        c.tipbutt->click();
        key(c, "6");
        EXPECT_EQ(c.totalamount->text(), "6.00");  // the tip on card 1, which took nothing
        c.probutt[13]->click();
        c.probutt[13]->click();
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_EQ(tips(), QStringList{QString("6.0/-/") + kToday + "/Kim"});
        EXPECT_EQ(recorded(), once);
        EXPECT_EQ(receipts(), printed);
        EXPECT_EQ(kicks(), kicked);
        EXPECT_EQ(drawerlog(), logged);
        EXPECT_FALSE(c.isLoaded());
        EXPECT_EQ(forms::instance<tables::seltable>().isVisible(), tableplan);
        EXPECT_TRUE(tableplan || screen().isVisible());
        EXPECT_TRUE(adjustments().isEmpty());
    }
}

// The next payment is processed as every payment is: its receipt printed, the screen left open
// for tips.
TEST_F(TipProcessTest, ThePaymentAfterATipRunPrintsItsReceiptAndStaysOpen) {
    cashform& c = open();
    c.cardtext1->setText("30");
    c.Command2->click();
    c.tipbutt->click();
    c.probutt[13]->click();  // no tip: no row, the screen closes
    EXPECT_TRUE(tips().isEmpty());
    EXPECT_FALSE(c.isLoaded());
    const int printed = receipts();

    shared().execute("UPDATE tables SET Billpaid = 0");
    cashform& next = open();
    next.cardtext1->setText("30");
    next.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_GT(receipts(), printed);
    EXPECT_TRUE(next.isVisible());
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 2);
}

// A debit or credit "Finalize" of 30.00, then the tip: one tip adjustment of the sale at the
// card gateway whatever it answers (one not approved is said so), a card tip row of the waiter
// when the gateway took the tip, the payment
// recorded once without a second receipt, the screen closed. The messages of a transaction id or
// new total missing, and No at the question, send nothing and still complete the payment.
TEST_F(TipProcessTest, AGatewayTipIsOneAdjustmentOfTheSaleAndThePaymentIsCompleted) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    const QString question = "Are you sure the Transaction ID and Tip Amount is correct";
    const char* kNoTotal = "You must enter a new Total Amount, greater than Zero";
    struct Case {
        const char* name;
        bool debit;
        const char* tip;
        const char* transid;  // typed over the frame's, unless null
        const char* total;    // typed over the new total, unless null
        std::optional<Answer> answer;
        std::optional<payment::GatewayOutcome> outcome;  // the gateway's answer to the tip
        const char* message;                             // shown before the question, or none
        bool sent;
        const char* after = nullptr;  // shown after the question: the gateway's refusal
    } cases[] = {
        {"debit approved", true, "5", nullptr, nullptr, Answer::Yes,
         payment::GatewayOutcome::Approved, nullptr, true},
        {"credit approved", false, "5", nullptr, nullptr, Answer::Yes,
         payment::GatewayOutcome::Approved, nullptr, true},
        {"declined", true, "5", nullptr, nullptr, Answer::Yes, payment::GatewayOutcome::Declined,
         nullptr, true, "The Tip was declined by the card gateway\rDECLINED"},
        {"failed", false, "5", nullptr, nullptr, Answer::Yes, payment::GatewayOutcome::Failed,
         nullptr, true,
         "The Tip could not be processed by the card gateway\rThe card processor did not answer"},
        {"No", true, "5", nullptr, nullptr, Answer::No, std::nullopt, nullptr, false},
        {"no tip", true, "", nullptr, nullptr, std::nullopt, std::nullopt, nullptr, false},
        {"no transaction", true, "5", " ", nullptr, std::nullopt, std::nullopt,
         "You must enter a valid Transaction ID of the Transaction you wish to add the Tip "
         "Amount to",
         false},
        {"no new total", true, "5", nullptr, "0", std::nullopt, std::nullopt,
         "You must enter a new Total Amount, greater than Zero", false},
        {"typed total", true, "5", nullptr, " 35 ", Answer::Yes, payment::GatewayOutcome::Approved,
         nullptr, true},
        {"total of letters after it", true, "5", nullptr, "35abc", {}, {}, kNoTotal, false},
        {"total with an exponent", true, "5", nullptr, "3.5e1", {}, {}, kNoTotal, false},
        {"total with a separator", true, "5", nullptr, "1,035", {}, {}, kNoTotal, false},
        {"total of a third decimal", true, "5", nullptr, "35.001", {}, {}, kNoTotal, false},
        {"negative total", true, "5", nullptr, "-35", {}, {}, kNoTotal, false},
        {"huge total", true, "5", nullptr, "1e308", {}, {}, kNoTotal, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shared().execute(
            "UPDATE tables SET Billpaid = 0, dauth = NULL, crauth = NULL, transid = NULL");
        shared().execute("DELETE FROM tips");
        const qsizetype earlier = adjustments().size();
        cashform& c = open();
        c.cardbutt->click();
        (k.debit ? c.Command7 : c.Command8)->click();
        ASSERT_FALSE(c.tipframe->isHidden());
        const QString sale = c.cardtransid;
        ASSERT_FALSE(sale.isEmpty());
        const QString before = recorded();
        const int printed = receipts();
        key(c, k.tip);
        if (k.transid) c.transid->setText(k.transid);
        if (k.total) c.totalamount->setText(k.total);
        if (k.answer) dialogs_.answer(*k.answer);
        if (k.outcome) testprocessor::answerNext(*k.outcome);
        c.probutt[13]->click();

        QStringList shown;
        if (k.message) shown << k.message;
        if (k.answer) shown << question;
        if (k.after) shown << k.after;
        const QList<dialogs::DialogDouble::Shown> boxesShown = dialogs_.take();
        QStringList texts;
        for (const auto& b : boxesShown) texts << b.box.text;
        EXPECT_EQ(texts, shown);
        if (k.message) EXPECT_EQ(boxesShown[0].box.icon, Icon::Critical);
        const QList<testprocessor::Call> sent = adjustments().mid(earlier);
        ASSERT_EQ(sent.size(), k.sent ? 1 : 0);
        if (k.sent) {
            EXPECT_EQ(sent[0].request.transactionId, sale);
            EXPECT_EQ(sent[0].request.tip, Money::fromCents(500));
            EXPECT_EQ(sent[0].request.amount, Money::fromCents(3500));
            EXPECT_EQ(sent[0].request.reference, "Tip");
            EXPECT_EQ(sent[0].request.clerk, "Kim");
            EXPECT_EQ(sent[0].settings, "merchant=5;key=k");
        }
        const bool taken = k.sent && k.outcome == payment::GatewayOutcome::Approved;
        EXPECT_EQ(tips(), taken ? QStringList{QString("-/5.0/") + kToday + "/Kim"} : QStringList());
        EXPECT_NE(recorded(), before);
        EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 1);
        EXPECT_EQ(receipts(), printed);
        EXPECT_FALSE(c.isLoaded());
        EXPECT_TRUE(screen().isVisible());
        shared().execute("DELETE FROM payjournal");
        shared().execute("DELETE FROM savedbills");
    }
}

// "Finalize Credit Card Payment" on card 1: the tip is a card tip row.
TEST_F(TipProcessTest, ATipOnCardOneIsStoredAsACardTip) {
    screen();
    preferences::settings().setLocale("USA");
    cashform& c = open();
    c.cardbutt->click();
    c.fin1->click();
    EXPECT_EQ(c.cardtext1->text(), "30");
    const int printed = receipts();
    key(c, "6");
    EXPECT_EQ(c.totalamount->text(), "36.00");
    c.probutt[13]->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(tips(), QStringList{QString("-/6.0/") + kToday + "/Kim"});
    EXPECT_EQ(recorded(), "30 30 1 1 1");
    EXPECT_EQ(receipts(), printed);
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(adjustments().isEmpty());
}

// A tip that is not an amount of money, or is negative, is refused: nothing sent or stored,
// the frame open with the tip for correcting, the payment not completed by it.
TEST_F(TipProcessTest, ATipThatIsNoAmountOrNegativeIsRefused) {
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {
        {"-5", "The Amount entered may not be less than Zero, please try again"},
        {"5x", "The Amount entered is not a valid amount of money, please try again"},
        {"abc", "The Amount entered is not a valid amount of money, please try again"},
    };
    for (const bool gateway : {true, false}) {
        shared().execute("UPDATE setup SET usepaygetway = ?", {gateway});
        for (const Case& k : cases) {
            SCOPED_TRACE(QString("%1 %2").arg(gateway).arg(k.typed).toStdString());
            shared().execute("UPDATE tables SET dauth = NULL, transid = NULL");
            cashform& c = open();
            if (gateway) {
                c.cardbutt->click();
                c.Command7->click();  // the debit card charged: the frame on its sale
            } else {
                c.cardtext1->setText("30");
                c.Command2->click();
                c.tipbutt->click();
            }
            const QString before = recorded();
            QTest::keyClicks(c.tipamount, k.typed);
            c.probutt[13]->click();
            const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].box.text, k.message);
            EXPECT_FALSE(c.tipframe->isHidden());
            EXPECT_EQ(c.tipamount->text(), k.typed);
            EXPECT_EQ(c.orgtext->text(), "fin");
            EXPECT_TRUE(adjustments().isEmpty());
            EXPECT_TRUE(tips().isEmpty());
            EXPECT_EQ(recorded(), before);
            EXPECT_TRUE(c.isVisible());
            c.unload();
            shared().execute("DELETE FROM payjournal");
            shared().execute("UPDATE tables SET Billpaid = 0");
        }
    }
}

// OK refuses the payment after Process (card 1 covers part of the bill): nothing stored; the
// frame opened and processed again stands for the same tip, stored once when the payment is.
TEST_F(TipProcessTest, ATipProcessedTwiceBeforeThePaymentPassesIsStoredOnceWithIt) {
    screen();
    preferences::settings().setLocale("USA");
    cashform& c = open();
    c.cardbutt->click();
    c.cardtext1->setText("20");
    for (int press = 0; press < 2; ++press) {
        c.fin1->click();
        c.Command3[11]->click();  // CLEAR: the frame keeps the tip Process took
        key(c, "6");
        EXPECT_EQ(c.totalamount->text(), "26.00");
        c.probutt[13]->click();
        EXPECT_EQ(boxes(), QStringList{"This Transaction may not be completed, because the "
                                       "Balance is not 0(zero)"});
        EXPECT_TRUE(tips().isEmpty());
        EXPECT_EQ(recorded(), "0 0 0 0 0");
        EXPECT_TRUE(c.isVisible());
    }
    c.cashbutt->click();
    c.cashreceivedtext->setText("10");
    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(tips(), QStringList{QString("-/6.0/") + kToday + "/Kim"});
    EXPECT_EQ(recorded(), "20 20 1 1 1");
    EXPECT_FALSE(c.isLoaded());  // the tip's run closes the screen
}

// OK's recording failed (the drawer opened, the receipt printed): Process on the frame records
// the payment once, without a second kick or receipt, then the tip.
TEST_F(TipProcessTest, ATipAfterAFailedRecordingRecordsThePaymentOnceThenTheTip) {
    screen();
    preferences::settings().setLocale("USA");
    cashform& c = open();
    c.cardbutt->click();
    c.cardtext1->setText("20");
    c.fin1->click();  // the bill to sign, printed once
    c.Command94->click();
    const int tosign = receipts();
    c.cashbutt->click();
    c.cashreceivedtext->setText("10");
    db::writehooks::failWriteOn("savedbills");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_EQ(recorded(), "0 0 0 0 0");
    const int printed = receipts();
    EXPECT_GT(printed, tosign);
    EXPECT_EQ(kicks(), 1);
    db::writehooks::reset();

    c.fin1->click();
    key(c, "4");
    c.probutt[13]->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(recorded(), "20 20 1 1 1");
    EXPECT_EQ(tips(), QStringList{QString("-/4.0/") + kToday + "/Kim"});
    EXPECT_EQ(receipts(), printed);
    EXPECT_EQ(kicks(), 1);
    EXPECT_EQ(drawerlog(), 1);
    EXPECT_FALSE(c.isLoaded());
}

// The gateway tip's run fails to record: the adjustment went once; OK then records the payment
// once, without a receipt, and closes the screen.
TEST_F(TipProcessTest, AGatewayTipsRunThatFailsToRecordIsRecordedOnceByOK) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    cashform& c = open();
    c.cardbutt->click();
    c.Command7->click();
    const int printed = receipts();
    key(c, "5");
    dialogs_.answer(Answer::Yes);
    db::writehooks::failWriteOn("savedbills");
    c.probutt[13]->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure the Transaction ID and Tip Amount is correct",
                                    refusedWriteBox()}));
    EXPECT_EQ(adjustments().size(), 1);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 0);
    EXPECT_TRUE(c.isVisible());
    db::writehooks::reset();

    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(adjustments().size(), 1);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 1);
    EXPECT_EQ(drawerlog(), 1);
    EXPECT_EQ(receipts(), printed);
    // The tip the card took is the waiter's, stored with the payment.
    EXPECT_EQ(tips(), QStringList{QString("-/5.0/") + kToday + "/Kim"});
    EXPECT_FALSE(c.isLoaded());
}

// The road of a card authorised at one payment and completed at the next: Credit "ALL", then
// "Authorize" charges the card and leaves the bill open, telling the member how it is finished;
// PAY again shows the credit Finalize, which opens the tip frame on the stored sale without a
// second charge, and Process adds the tip and records the payment.
TEST_F(TipProcessTest, AnAuthorisedCardIsFinalisedAtTheNextPaymentAndThePaymentRecorded) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    cashform& c = open();
    c.cardbutt->click();
    c.allcredit->click();
    c.Command6->click();
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(boxes(), QStringList{test::authorised("Credit", 1)});
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 0);

    cashform& again = open();
    EXPECT_TRUE(again.cardbutt->isHidden());
    EXPECT_FALSE(again.Frame3->isHidden());
    EXPECT_FALSE(again.Command6->isEnabled());
    ASSERT_TRUE(again.Command8->isEnabled());
    again.Command8->click();
    EXPECT_FALSE(again.tipframe->isHidden());
    EXPECT_EQ(again.transid->text(), "TS000001");
    key(again, "5");
    EXPECT_EQ(again.totalamount->text(), "35.00");
    dialogs_.answer(Answer::Yes);
    again.probutt[13]->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure the Transaction ID and Tip Amount is correct"});
    QStringList operations;
    for (const testprocessor::Call& call : testprocessor::calls()) operations << call.operation;
    EXPECT_EQ(operations, (QStringList{"creditsale", "tipadjust"}));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 1);
    EXPECT_EQ(shared().scalar("SELECT Billpaid FROM tables WHERE TableId = 'T1'").toInt(), 1);
    EXPECT_EQ(tips(), QStringList{QString("-/5.0/") + kToday + "/Kim"});
    EXPECT_FALSE(again.isLoaded());
}

// A sale that had its tip is not given it again: the payment refused by OK's checks and left
// with "PAY LATER", the screen opened again and the debit "Finalize" on the stored sale, then
// Process once more: no question and no second adjustment, and the payment is completed.
TEST_F(TipProcessTest, ASaleIsGivenItsTipOnceWhenItIsProcessedAgain) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    cashform& c = open();
    c.cashbutt->click();
    c.cashtext->setText("5");  // and no cash received: OK refuses
    c.cardbutt->click();
    c.Command7->click();
    EXPECT_EQ(c.debitpay->text(), "25.00");
    key(c, "5");
    dialogs_.answer(Answer::Yes);
    c.probutt[13]->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure the Transaction ID and Tip Amount is correct",
                                    "Sorry may not complete, need more cash"}));
    ASSERT_EQ(adjustments().size(), 1);
    const QString sale = adjustments()[0].request.transactionId;
    dialogs_.answer(Answer::Yes);
    c.cancelbutt->click();
    boxes();

    cashform& again = open();
    again.resetbutt->click();
    again.cardbutt->click();
    again.Command7->click();
    EXPECT_EQ(again.transid->text(), sale);
    key(again, "5");
    again.probutt[13]->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(adjustments().size(), 1);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 1);
    EXPECT_EQ(tips(), QStringList{QString("-/5.0/") + kToday + "/Kim"});
    EXPECT_FALSE(again.isLoaded());
}

// A tip row that cannot be written: the payment stands, the message is shown and the screen
// stays open with "Add Cash Tips " to try again, which stores it once.
TEST_F(TipProcessTest, ATipRowThatCannotBeWrittenKeepsTheScreenForAnotherTry) {
    cashform& c = open();
    c.cardtext1->setText("30");
    c.Command2->click();
    const QString once = recorded();
    c.tipbutt->click();
    key(c, "3");
    db::writehooks::failWriteOn("tips");
    c.probutt[13]->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_TRUE(tips().isEmpty());
    EXPECT_TRUE(c.isVisible());
    EXPECT_FALSE(c.tipbutt->isHidden());
    db::writehooks::reset();
    c.tipbutt->click();
    key(c, "3");
    c.probutt[13]->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(tips(), QStringList{QString("3.0/-/") + kToday + "/Kim"});
    EXPECT_EQ(recorded(), once);
    EXPECT_FALSE(c.isLoaded());
}

}  // namespace
}  // namespace tillora
