/*
 * Checks the card gateway against its built-in test processor, along with the helpers that join
 * the gateway settings and mask card numbers. A test fills request(), runs an operation and reads
 * response(), with reset() between operations to clear both. Queued answers, recorded calls, past
 * sales and the open batch belong to the processor and outlive any one gateway object. That shared
 * state is why the fixture resets the processor before each test, and why the order of calls
 * within a test decides the numbers expected.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/db/database.h"
#include "payment/rules/cardgateway.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using payment::GatewayOutcome;
namespace testprocessor = payment::testprocessor;

class CardGatewayTest : public test::WorkstationTest {
  protected:
    // Without this reset a queued answer or a used number would carry over from the test before,
    // and the first approval would no longer be TP000001.
    void SetUp() override {
        test::WorkstationTest::SetUp();
        testprocessor::reset();
    }
};

TEST_F(CardGatewayTest, TheTestProcessorApprovesUnlessToldAndKeepsItsCallsForTheWholeProcess) {
    // Queued answers are used up in the order given, one for each operation. When none is left the
    // refunds are approved.
    testprocessor::answerNext(GatewayOutcome::Declined);
    testprocessor::answerNext(GatewayOutcome::Failed, "No line to the bank");
    struct Case {
        GatewayOutcome outcome;
        const char* result;
        const char* approval;
    } cases[] = {
        {GatewayOutcome::Declined, "DECLINED", ""},
        {GatewayOutcome::Failed, "No line to the bank", ""},
        {GatewayOutcome::Approved, "APPROVED", "TP000001"},
        {GatewayOutcome::Approved, "APPROVED", "TP000002"},
    };
    for (const Case& c : cases) {
        // A fresh object each time, as the drawer uses them: the processor's state is its own.
        const auto gateway = payment::makecardgateway();
        EXPECT_TRUE(gateway->configure("merchant=1"));
        // Clears the request and the response but not the settings, so configure() may come before
        // it.
        gateway->reset();
        gateway->request().amount = Money::fromCents(2000);
        gateway->request().transactionId = "T77";
        EXPECT_EQ(gateway->creditrefund(), c.outcome);
        EXPECT_EQ(gateway->approved(), c.outcome == GatewayOutcome::Approved);
        EXPECT_EQ(gateway->response().resultText, c.result);
        EXPECT_EQ(gateway->response().approvalNumber, c.approval);
        EXPECT_EQ(gateway->response().cardNumber,
                  c.outcome == GatewayOutcome::Approved ? "XXXXXXXXXXXX1111" : "");
        gateway->reset();
        EXPECT_FALSE(gateway->approved());
        EXPECT_TRUE(gateway->response().approvalNumber.isEmpty());
        EXPECT_TRUE(gateway->request().transactionId.isEmpty());
    }
    const auto gateway = payment::makecardgateway();
    gateway->request().tip = Money::fromCents(500);
    gateway->tipadjust();
    gateway->debitrefund();
    const QList<testprocessor::Call> calls = testprocessor::calls();
    // Four refunds from the loop, then the tip and the debit refund: indexes 0 to 3, 4 and 5.
    ASSERT_EQ(calls.size(), 6);
    EXPECT_EQ(calls[0].operation, "creditrefund");
    EXPECT_EQ(calls[0].request.amount, Money::fromCents(2000));
    EXPECT_EQ(calls[4].operation, "tipadjust");
    EXPECT_EQ(calls[4].request.tip, Money::fromCents(500));
    EXPECT_EQ(calls[5].operation, "debitrefund");
}

TEST_F(CardGatewayTest, ASaleIsAnsweredByTheCentsOfItsAmountAndHandsOutOnlyMaskedCards) {
    struct Case {
        bool debit;
        qint64 cents;
        GatewayOutcome outcome;
        const char* result;
        const char* transaction;
        const char* card;
        const char* type;
    } cases[] = {
        {true, 2500, GatewayOutcome::Approved, "APPROVED", "TS000001", "XXXXXXXXXXXX5556", "DEBIT"},
        {false, 1999, GatewayOutcome::Approved, "APPROVED", "TS000002", "XXXXXXXXXXXX1111", "VISA"},
        {false, 1201, GatewayOutcome::Declined, "DECLINED", "", "", ""},
        {true, 1202, GatewayOutcome::Failed, "The card processor did not answer", "", "", ""},
        {false, 103, GatewayOutcome::TimedOut, "The card processor did not answer in time", "", "",
         ""},
    };
    const auto gateway = payment::makecardgateway();
    for (const Case& c : cases) {
        gateway->configure("merchant=7");
        // One gateway serves all the rows, so without this the card or transaction of an approved
        // row would be there to mislead the next.
        gateway->reset();
        gateway->request().clerk = "Kim";
        gateway->request().reference = "#77";
        gateway->request().amount = Money::fromCents(c.cents);
        EXPECT_EQ(c.debit ? gateway->debitsale() : gateway->creditsale(), c.outcome) << c.cents;
        EXPECT_EQ(gateway->approved(), c.outcome == GatewayOutcome::Approved) << c.cents;
        const payment::GatewayResponse& r = gateway->response();
        EXPECT_EQ(r.resultText, c.result) << c.cents;
        EXPECT_EQ(r.transactionId, c.transaction) << c.cents;
        EXPECT_EQ(r.cardNumber, c.card) << c.cents;
        EXPECT_EQ(r.cardType, c.type) << c.cents;
        EXPECT_EQ(r.approvalNumber.isEmpty(), c.outcome != GatewayOutcome::Approved) << c.cents;
    }
    // An answer told beats the amount's rule, once.
    testprocessor::answerNext(GatewayOutcome::Declined);
    gateway->reset();
    gateway->request().amount = Money::fromCents(2500);
    EXPECT_EQ(gateway->creditsale(), GatewayOutcome::Declined);
    // No reset between the two sales: the amount of 2500 is still in the request, and with the
    // queued answer spent its cents approve it.
    EXPECT_EQ(gateway->creditsale(), GatewayOutcome::Approved);

    const QList<testprocessor::Call> calls = testprocessor::calls();
    // Five sales from the table and two after it; declined, failed and timed out ones are recorded
    // too.
    ASSERT_EQ(calls.size(), 7);
    EXPECT_EQ(calls[0].operation, "debitsale");
    EXPECT_EQ(calls[1].operation, "creditsale");
    EXPECT_EQ(calls[0].request.clerk, "Kim");
    EXPECT_EQ(calls[0].request.reference, "#77");
    EXPECT_EQ(calls[0].settings, "merchant=7");
}

// A sale looked up by its reference is answered from the last sale the processor answered under
// it, with that sale's own answer, unless the test tells it what to answer.
TEST_F(CardGatewayTest, ASaleIsFoundByItsReferenceAsTheProcessorAnsweredIt) {
    const auto gateway = payment::makecardgateway();
    // Sells under a reference with an amount whose cents choose the outcome, which sets up the
    // history that the lookups below search.
    const auto sell = [&](const QString& reference, qint64 cents, bool debit) {
        gateway->reset();
        gateway->request().reference = reference;
        gateway->request().amount = Money::fromCents(cents);
        debit ? gateway->debitsale() : gateway->creditsale();
    };
    sell("#77", 4250, true);   // approved: TS000001, TP000001
    sell("#78", 1001, false);  // declined
    sell("#79", 1000, false);  // approved: TS000002, TP000002
    sell("#79", 1002, false);  // then failed: the last sale of #79 charged nothing
    struct Case {
        const char* reference;
        std::optional<GatewayOutcome> told;
        GatewayOutcome outcome;
        const char* result;
        const char* transaction;
        const char* approval;
        const char* type;
    } cases[] = {
        {"#77", std::nullopt, GatewayOutcome::Approved, "APPROVED", "TS000001", "TP000001",
         "DEBIT"},
        {"#78", std::nullopt, GatewayOutcome::Declined, "NO SALE", "", "", ""},
        {"#79", std::nullopt, GatewayOutcome::Declined, "NO SALE", "", "", ""},
        {"#80", std::nullopt, GatewayOutcome::Declined, "NO SALE", "", "", ""},
        {"#77", GatewayOutcome::TimedOut, GatewayOutcome::TimedOut,
         "The card processor did not answer in time", "", "", ""},
        {"#77", GatewayOutcome::Declined, GatewayOutcome::Declined, "NO SALE", "", "", ""},
        // Told charged with no sale of its own: a new credit sale's answer.
        {"#80", GatewayOutcome::Approved, GatewayOutcome::Approved, "APPROVED", "TS000003",
         "TP000003", "VISA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // Queued just for the rows that name an answer, since a queued answer goes before the
        // search of past sales.
        if (c.told) testprocessor::answerNext(*c.told);
        gateway->reset();
        // The reference alone is filled in: a lookup needs no amount.
        gateway->request().reference = c.reference;
        EXPECT_EQ(gateway->findsale(), c.outcome);
        EXPECT_EQ(gateway->approved(), c.outcome == GatewayOutcome::Approved);
        const payment::GatewayResponse& r = gateway->response();
        EXPECT_EQ(r.resultText, c.result);
        EXPECT_EQ(r.transactionId, c.transaction);
        EXPECT_EQ(r.approvalNumber, c.approval);
        EXPECT_EQ(r.cardType, c.type);
        EXPECT_EQ(r.cardNumber.isEmpty(), c.outcome != GatewayOutcome::Approved);
    }
    EXPECT_EQ(testprocessor::calls().last().operation, "findsale");
    EXPECT_EQ(testprocessor::calls().last().request.reference, "#80");
}

TEST_F(CardGatewayTest, TheTestProcessorsSettingsWindowAsksTheSecretInputAndEmptyKeepsTheSettings) {
    const auto gateway = payment::makecardgateway();
    // One entry for each time the window asks. takeFirst needs a list that is not empty, so the
    // input may be asked just once for each call.
    QStringList typed = {"merchant=9;key=secret", ""};
    QStringList prompts;
    const payment::SecretInput ask = [&](const QString& prompt) {
        prompts << prompt;
        return typed.takeFirst();
    };
    EXPECT_EQ(gateway->settingsdialog("merchant=1", ask),
              std::optional<QString>("merchant=9;key=secret"));
    // nullopt tells the caller that nothing was entered, which is different from settings that are
    // an empty string.
    EXPECT_EQ(gateway->settingsdialog("merchant=1", ask), std::nullopt);
    ASSERT_EQ(prompts.size(), 2);
    for (const QString& p : prompts) EXPECT_FALSE(p.contains("merchant"));  // never shown
    EXPECT_EQ(testprocessor::calls().last().settings, "merchant=1");
}

TEST_F(CardGatewayTest, SettingsAreTheFivePiecesJoinedAndCardNumbersShowOnlyTheirLastFourDigits) {
    db::Database db = db::Database::open("\\\\HOST\\Tillora\\kel");
    // Covers a piece that is NULL and one that is empty: both add nothing. No separator is put in
    // between, so the semicolons in the result are those stored in the pieces.
    db.execute(
        "UPDATE setup SET getwaysetup1 = 'a=1;', getwaysetup2 = NULL, getwaysetup3 = '', "
        "getwaysetup4 = 'b=2;', getwaysetup5 = 'c'");
    EXPECT_EQ(payment::gatewaysettings(db), "a=1;b=2;c");
    // With no setup row at all the result is empty and not an error.
    db.execute("DELETE FROM setup");
    EXPECT_EQ(payment::gatewaysettings(db), "");

    // Every character before the last four becomes an X, spaces included: 19 characters give 15 X
    // and 1234. A text of four characters or fewer has nothing before them, so 123 comes back as
    // it is.
    EXPECT_EQ(payment::maskedcardnumber("4111 1111 1111 1234"), "XXXXXXXXXXXXXXX1234");
    EXPECT_EQ(payment::maskedcardnumber("5500000000000004"), "XXXXXXXXXXXX0004");
    EXPECT_EQ(payment::maskedcardnumber("123"), "123");
    EXPECT_EQ(payment::maskedcardnumber(""), "");
}

// A till left running for weeks: the processor keeps its last calls and sales, the newest
// found as ever, the oldest forgotten.
TEST_F(CardGatewayTest, TheTestProcessorKeepsItsLastCallsAndSales) {
    const auto gateway = payment::makecardgateway();
    // Has to equal the number of calls and sales the processor keeps; the loop goes five past it,
    // so #1 to #5 drop out and #6 becomes the oldest.
    const int kept = 1000;
    QString lastTransaction;
    for (int i = 1; i <= kept + 5; ++i) {
        gateway->reset();
        gateway->request().reference = QString("#%1").arg(i);
        // The amounts run from 1000 to 1600 in steps of 100, so their cents are 00 and each sale
        // is approved.
        gateway->request().amount = Money::fromCents(1000 + 100 * (i % 7));
        gateway->creditsale();
        lastTransaction = gateway->response().transactionId;
    }
    QList<testprocessor::Call> calls = testprocessor::calls();
    ASSERT_EQ(calls.size(), kept);
    EXPECT_EQ(calls.first().request.reference, "#6");
    EXPECT_EQ(calls.last().request.reference, QString("#%1").arg(kept + 5));
    struct Case {
        QString reference;
        GatewayOutcome outcome;
    } cases[] = {
        {QString("#%1").arg(kept + 5), GatewayOutcome::Approved},
        {"#6", GatewayOutcome::Approved},
        {"#5", GatewayOutcome::Declined},
        {"#1", GatewayOutcome::Declined},
    };
    // Each lookup is recorded as a call and pushes out an old one, yet #6 is still found after the
    // first lookup: sales are kept apart from calls, and a lookup adds no sale.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.toStdString());
        gateway->reset();
        gateway->request().reference = c.reference;
        EXPECT_EQ(gateway->findsale(), c.outcome);
    }
    // The newest sale's tip is added to its card.
    gateway->reset();
    // A tip names its sale by the transaction number, not by the reference.
    gateway->request().transactionId = lastTransaction;
    gateway->request().tip = Money::fromCents(250);
    gateway->tipadjust();
    calls = testprocessor::calls();
    ASSERT_EQ(calls.size(), kept);
    EXPECT_EQ(calls.last().operation, "tipadjust");
    gateway->reset();
    ASSERT_TRUE(gateway->batchclose());
    // The batch counts all 1005 sales, the forgotten ones too: the limit on kept sales must not
    // cut the totals to be settled.
    EXPECT_EQ(gateway->batchresult().creditcount, kept + 5);
    // Starts with the tip. The sales come to 1306300 cents, so the batch must hold 1306550.
    Money sold = Money::fromCents(250);
    for (int i = 1; i <= kept + 5; ++i) sold += Money::fromCents(1000 + 100 * (i % 7));
    EXPECT_EQ(gateway->batchresult().creditsubmitted, sold);
}

// What the processor approved is its open batch: sales and refunds on their cards, a tip on the
// card of its sale; a declined sale is not in it; the close settles it once.
TEST_F(CardGatewayTest, TheTestProcessorsBatchHoldsWhatItApproved) {
    const auto gateway = payment::makecardgateway();
    // The operation is passed as a pointer to member, so one helper runs sales, refunds and tips.
    // It returns the transaction number, which the tip needs to name its sale.
    const auto run = [&](auto operation, qint64 cents, const QString& transaction = {},
                         qint64 tip = 0) {
        gateway->reset();
        gateway->request().amount = Money::fromCents(cents);
        gateway->request().transactionId = transaction;
        gateway->request().tip = Money::fromCents(tip);
        ((*gateway).*operation)();
        return gateway->response().transactionId;
    };
    using G = payment::cardgateway;
    const QString credit = run(&G::creditsale, 2200);
    run(&G::debitsale, 1550);
    run(&G::creditsale, 901);  // declined by its cents
    // The sale of 2200 and the tip of 300 make the 2500 expected on the credit side; the amount
    // passed here is not added on top.
    run(&G::tipadjust, 2500, credit, 300);
    run(&G::debitrefund, 500);
    gateway->reset();
    ASSERT_TRUE(gateway->batchclose());
    const payment::gatewaybatch& b = gateway->batchresult();
    EXPECT_EQ(b.batchtext1, "BATCH CLOSED");
    // One credit sale, one debit sale and one debit refund. The tip belongs to its sale and is not
    // counted, and neither is the declined sale.
    EXPECT_EQ(b.batchtext2, "Test card processor: 3 transaction(s)");
    EXPECT_EQ(b.creditcount, 1);
    EXPECT_EQ(b.creditsubmitted, Money::fromCents(2500));
    EXPECT_EQ(b.creditsettled, Money::fromCents(2500));
    EXPECT_EQ(b.debitcount, 2);
    // The refund counts as a transaction but takes money off: 1550 - 500 = 1050.
    EXPECT_EQ(b.debitsettled, Money::fromCents(1050));
    gateway->reset();
    // Closing with nothing open still succeeds; the empty text and zero count are what show that
    // the batch was not settled twice.
    ASSERT_TRUE(gateway->batchclose());
    EXPECT_TRUE(gateway->batchresult().batchtext1.isEmpty());
    EXPECT_EQ(gateway->batchresult().creditcount, 0);
}

TEST_F(CardGatewayTest, TheTestProcessorClosesItsOpenBatchOnceAndKeepsItWhenTheCloseFails) {
    payment::gatewaybatch open;
    open.batchtext1 = "BATCH 12 CLOSED";
    open.creditcount = 3;
    open.creditsettled = Money::fromCents(12050);
    testprocessor::setOpenBatch(open);
    // Meant for the first close below; the second finds the queue empty and settles the batch.
    testprocessor::answerNext(GatewayOutcome::Failed, "No line to the bank");

    struct Case {
        bool closed;
        const char* text;
        int credits;
        const char* result;
    } cases[] = {
        {false, "", 0, "No line to the bank"},  // the batch stays open
        {true, "BATCH 12 CLOSED", 3, "APPROVED"},
        {true, "", 0, "APPROVED"},  // nothing left to settle
    };
    for (const Case& c : cases) {
        // A new gateway for each close, so the batch that survives the failed one must be held by
        // the processor.
        const auto gateway = payment::makecardgateway();
        gateway->configure("merchant=1");
        gateway->reset();
        EXPECT_EQ(gateway->batchclose(), c.closed) << c.text;
        EXPECT_EQ(gateway->response().resultText, c.result);
        EXPECT_EQ(gateway->batchresult().batchtext1, c.text);
        EXPECT_EQ(gateway->batchresult().creditcount, c.credits);
        // A row with no credits expects zero money, so a failed close must not hand out the totals
        // of the batch it left open.
        EXPECT_EQ(gateway->batchresult().creditsettled,
                  c.credits ? Money::fromCents(12050) : Money());
    }
    const QList<testprocessor::Call> calls = testprocessor::calls();
    // The failed close is recorded like the other two.
    ASSERT_EQ(calls.size(), 3);
    for (const testprocessor::Call& call : calls) {
        EXPECT_EQ(call.operation, "batchclose");
        EXPECT_EQ(call.settings, "merchant=1");
    }
}

}  // namespace
}  // namespace tillora
