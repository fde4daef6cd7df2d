#include <QTest>

#include "common/devices/spoolfiles.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/cardgateway.h"
#include "support/handover.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using payment::cashform;
namespace testprocessor = payment::testprocessor;

// Bill 77 on table T1, and its split bill 77:2, open in the shared database; the card gateway
// in use with its settings in two fields.
class CashformCardTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        testprocessor::reset();
        shared().execute(
            "UPDATE setup SET currsymbol = '$', usepaygetway = 1, getwaysetup1 = 'merchant=5;', "
            "getwaysetup2 = NULL, getwaysetup3 = 'key=k'");
        shared().execute("INSERT INTO tables (TableId, billno) VALUES ('T1', '77')");
        shared().execute("INSERT INTO sbtables (sbtableid, sbbillno) VALUES ('T1', '77:2')");
        preferences::settings().setLocale("Australia");
    }
    void TearDown() override {
        testprocessor::reset();
        test::WorkstationTest::TearDown();
    }
    cashform& open(const QString& amount, const QString& bill = "77", bool split = false) {
        return test::handover({"T1", amount, bill, split ? "77:2" : ""});
    }
    // The card fields of a bill row: auth, dauth, crauth, transid; "-" for Null.
    QString marks(const QString& table, const QString& key, const QString& value) {
        return shared()
            .scalar(QString("SELECT ifnull(auth, '-') || ' ' || ifnull(dauth, '-') || ' ' || "
                            "ifnull(crauth, '-') || ' ' || ifnull(transid, '-') FROM %1 "
                            "WHERE %2 = ?")
                        .arg(table, key),
                    {value})
            .toString();
    }
    QString billMarks() { return marks("tables", "billno", "77"); }
    QString splitMarks() { return marks("sbtables", "sbbillno", "77:2"); }
};

TEST_F(CashformCardTest, AnApprovedDebitSaleMarksTheBillBeforeChargingAndLeavesItOpen) {
    cashform& c = open("42.50");
    c.cardbutt->click();
    ASSERT_FALSE(c.Frame3->isHidden());
    QString markedWhileCharging;
    bool unitOpen = true;
    testprocessor::whileRunning([&](const testprocessor::Call&) {
        markedWhileCharging = billMarks();
        unitOpen = shared().inTransaction();
    });
    c.Command4->click();
    // The mark was committed before the card service was asked, and no unit waited on it.
    EXPECT_EQ(markedWhileCharging, "- 1 - -");
    EXPECT_FALSE(unitOpen);
    const QList<testprocessor::Call> calls = testprocessor::calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].operation, "debitsale");
    EXPECT_EQ(calls[0].request.amount, Money::fromCents(4250));
    EXPECT_EQ(calls[0].request.clerk, "Kim");
    EXPECT_EQ(calls[0].request.reference, "#77");
    EXPECT_EQ(calls[0].settings, "merchant=5;key=k");
    EXPECT_EQ(billMarks(), "- 1 - TS000001");
    EXPECT_EQ(splitMarks(), "- - - -");
    EXPECT_TRUE(c.cardapproved);
    EXPECT_EQ(c.cardtransid, "TS000001");
    EXPECT_EQ(c.cardapproval, "TP000001");
    EXPECT_EQ(c.cardnumber, "XXXXXXXXXXXX5556");
    EXPECT_EQ(c.cardtype, "DEBIT");
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(forms::instance<orderentry::enterceipt>().isVisible());
    // The member is told the sale and how the bill is completed.
    EXPECT_EQ(boxes(), QStringList{test::authorised("Debit", 1)});

    // Opened again for the same bill: no second sale is offered, of either card; only the
    // debit's Finalize takes the balance on the sale. The reply is still its own.
    open("42.50");
    EXPECT_TRUE(c.cardbutt->isHidden());
    // The gateway's amounts are shown, with the Finalize that completes the sale.
    EXPECT_FALSE(c.Frame3->isHidden());
    EXPECT_TRUE(c.Frame2->isHidden());
    EXPECT_FALSE(c.Command4->isEnabled());
    EXPECT_FALSE(c.Command6->isEnabled());
    EXPECT_TRUE(c.Command7->isEnabled());
    EXPECT_FALSE(c.Command8->isEnabled());
    EXPECT_EQ(c.cardtransid, "TS000001");
    EXPECT_EQ(c.cardapproval, "TP000001");
    c.unload();
    // Opened for another bill: that bill's receipt never shows this card.
    open("10.00", "78");
    EXPECT_TRUE(c.cardapproval.isEmpty() && c.cardnumber.isEmpty() && c.cardtransid.isEmpty());
    EXPECT_FALSE(c.cardapproved);
}

// A sale not approved clears its mark and keeps the payment on the screen. A decline shows
// nothing; a failure or a time-out is told, naming it, with the gateway's result text, since the
// card may have been charged all the same.
TEST_F(CashformCardTest, ASaleNotApprovedClearsItsMarkAndKeepsThePaymentOnTheScreen) {
    const QString check =
        "\rThe card may have been charged: check the card terminal before the card is charged "
        "again";
    struct Case {
        bool debit;
        const char* amount;  // the cents tell the test processor how to answer
        const char* what;
        const char* result;  // the result text it is told, when not its own
        QString message;     // "" none
    } cases[] = {
        {true, "42.01", "declined", nullptr, ""},
        {false, "42.02", "failed", nullptr,
         "The Credit Card Sale could not be processed by the card gateway\rThe card processor "
         "did not answer" +
             check},
        {true, "42.02", "failed, its own text", "No line to the bank",
         "The Debit Card Sale could not be processed by the card gateway\rNo line to the bank" +
             check},
        {true, "42.03", "timed out", nullptr,
         "The Debit Card Sale got no answer in time from the card gateway\rThe card processor "
         "did not answer in time" +
             check},
        {false, "42.03", "timed out", nullptr,
         "The Credit Card Sale got no answer in time from the card gateway\rThe card "
         "processor did not answer in time" +
             check},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        shared().execute("UPDATE tables SET dauth = NULL, crauth = NULL");
        cashform& c = open(k.amount);
        c.cardbutt->click();
        if (k.result) testprocessor::answerNext(payment::GatewayOutcome::Failed, k.result);
        QString marksWhenTold;
        dialogs_.whileShown(
            [&](const dialogs::DialogDouble::Shown&) { marksWhenTold = billMarks(); });
        (k.debit ? c.Command4 : c.Command6)->click();
        dialogs_.whileShown({});
        ASSERT_TRUE(c.isLoaded());
        EXPECT_FALSE(c.cardapproved);
        EXPECT_FALSE(c.Command2->isHidden());
        EXPECT_EQ((k.debit ? c.debitpay : c.creditpay)->text(), k.amount);
        EXPECT_TRUE((k.debit ? c.creditpay : c.debitpay)->text().isEmpty());
        EXPECT_EQ(c.balancetext->text(), "0.00");
        EXPECT_EQ(billMarks(), k.debit ? "- 0 - -" : "- - 0 -");
        EXPECT_TRUE(c.cardtransid.isEmpty());
        EXPECT_EQ(testprocessor::calls().last().operation, k.debit ? "debitsale" : "creditsale");
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        if (k.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty());
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].box.text, k.message);
            EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Exclamation);
            // Told once the mark is cleared, with no unit waiting on the box.
            EXPECT_EQ(marksWhenTold, billMarks());
        }
        // The card may be tried again.
        EXPECT_TRUE((k.debit ? c.Command4 : c.Command6)->isEnabled());
        c.unload();
    }
    EXPECT_EQ(splitMarks(), "- - - -");
}

// A bill that carries a card sale already, or is not there at all: the card is not charged.
TEST_F(CashformCardTest, TheCardIsNotChargedWithoutItsMarkTakenOnAnUnmarkedBill) {
    struct Case {
        const char* what;
        const char* bill;
        const char* marks;  // set on bill 77 after the screen opened
        bool debit;
        const char* message;
    } cases[] = {
        {"a debit sale started elsewhere", "77", "dauth = 1", false,
         "The card was not charged: a card sale of this bill was already started at this or "
         "another workstation"},
        {"a credit sale charged elsewhere", "77", "crauth = 1, transid = 'TS000417'", true,
         "The card was not charged: a card sale of this bill was already started at this or "
         "another workstation"},
        {"no such bill", "78", "dauth = NULL", true,
         "The card was not charged: this bill is no longer among the open bills"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        shared().execute("UPDATE tables SET dauth = NULL, crauth = NULL, transid = NULL");
        cashform& c = open("42.50", k.bill);
        c.cardbutt->click();
        const QString before = billMarks();
        shared().execute(QString("UPDATE tables SET %1").arg(k.marks));
        const QString marked = billMarks();
        (k.debit ? c.Command4 : c.Command6)->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.text, k.message);
        EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Exclamation);
        EXPECT_EQ(billMarks(), marked);
        EXPECT_EQ(before, "- - - -");
        EXPECT_TRUE(testprocessor::calls().isEmpty());
        EXPECT_TRUE(c.isLoaded());
        c.unload();
    }
}

TEST_F(CashformCardTest, ForASplitPartTheMarksGoToTheSplitBillNeverToTheWholeBill) {
    cashform& c = open("20.00", "77", true);
    c.cardbutt->click();
    c.Command6->click();
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(boxes(), QStringList{test::authorised("Credit", 1)});
    EXPECT_EQ(splitMarks(), "- - 1 TS000001");
    EXPECT_EQ(billMarks(), "- - - -");
    // The reference is the split part's number, by which its sale is found again.
    EXPECT_EQ(testprocessor::calls().last().request.reference, "#77:2");

    shared().execute("UPDATE sbtables SET crauth = NULL, transid = NULL");
    cashform& again = open("20.01", "77", true);
    again.cardbutt->click();
    again.Command4->click();
    EXPECT_TRUE(again.isLoaded());
    EXPECT_EQ(splitMarks(), "- 0 - -");
    EXPECT_EQ(billMarks(), "- - - -");
}

TEST_F(CashformCardTest, TheAuthorizeButtonsTakeTheBalanceAsTheyEachDo) {
    // Debit with 20.00 typed of 50.00: the debit box takes the 30.00 still owed.
    cashform& c = open("50.00");
    c.cardbutt->click();
    QTest::mouseClick(c.debitpay, Qt::LeftButton);
    c.Command3[2]->click();
    c.Command3[0]->click();
    EXPECT_EQ(c.balancetext->text(), "30.00");
    c.Command4->click();
    EXPECT_EQ(testprocessor::calls().last().request.amount, Money::fromCents(3000));
    // Credit with the whole bill already typed: taken again whole.
    shared().execute("UPDATE tables SET dauth = NULL, transid = NULL");
    cashform& d = open("50.00");
    d.cardbutt->click();
    d.creditpay->setText("50");
    EXPECT_EQ(d.balancetext->text(), "0.00");
    d.Command6->click();
    EXPECT_EQ(testprocessor::calls().last().request.amount, Money::fromCents(5000));
    EXPECT_EQ(testprocessor::calls().size(), 2);
    EXPECT_EQ(boxes(), (QStringList{test::authorised("Debit", 1), test::authorised("Credit", 2)}));
}

TEST_F(CashformCardTest, AllPutsTheWholeRemainingBalanceOnTheCardChosen) {
    cashform& c = open("40.00");
    c.cardbutt->click();
    c.debitpay->setText("10");
    EXPECT_EQ(c.balancetext->text(), "30.00");
    c.allcredit->click();
    EXPECT_TRUE(c.debitpay->text().isEmpty());
    EXPECT_EQ(c.creditpay->text(), "40.00");
    c.alldebit->click();
    EXPECT_TRUE(c.creditpay->text().isEmpty());
    EXPECT_EQ(c.debitpay->text(), "40.00");
    EXPECT_EQ(c.balancetext->text(), "0.00");
    EXPECT_TRUE(testprocessor::calls().isEmpty());
}

TEST_F(CashformCardTest, WithoutTheGatewayTheUsaLocaleAuthorisesACreditCardOnTheBill) {
    shared().execute("UPDATE setup SET usepaygetway = 0");
    cashform& other = open("25.00");
    other.cardbutt->click();
    EXPECT_TRUE(other.auth1->isHidden());
    EXPECT_TRUE(other.fin1->isHidden());
    other.unload();

    preferences::settings().setLocale("USA");
    cashform& c = open("25.00");
    c.cardbutt->click();
    ASSERT_FALSE(c.Frame2->isHidden());
    EXPECT_FALSE(c.auth1->isHidden());
    EXPECT_FALSE(c.fin1->isHidden());
    c.auth1->click();
    EXPECT_EQ(billMarks(), "1 - - -");
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(c.cardslipprinted);
    EXPECT_TRUE(testprocessor::calls().isEmpty());

    // Card 1 holding an amount keeps it; opened again the bill offers only the finalising.
    cashform& again = open("25.00");
    EXPECT_TRUE(again.cardbutt->isHidden());
    EXPECT_FALSE(again.auth1->isEnabled());
    EXPECT_TRUE(again.fin1->isEnabled());
    EXPECT_FALSE(again.cardslipprinted);
}

TEST_F(CashformCardTest, AuthorizingCardOneTakesTheBalanceAsAPlainNumberOnlyWhenItIsEmpty) {
    shared().execute("UPDATE setup SET usepaygetway = 0");
    preferences::settings().setLocale("USA");
    struct Case {
        const char* typed;
        const char* card1;
    } cases[] = {{"", "12.5"}, {"4", "4"}};
    for (const Case& k : cases) {
        cashform& c = open("12.50");
        c.cardbutt->click();
        c.cardtext1->setText(k.typed);
        // The screen is closed by the click: follow card 1 while it is still there.
        QString card1 = c.cardtext1->text();
        QObject::connect(c.cardtext1, &QLineEdit::textChanged,
                         [&card1](const QString& t) { card1 = t; });
        c.auth1->click();
        EXPECT_EQ(card1, k.card1) << k.typed;
        EXPECT_EQ(billMarks(), "1 - - -") << k.typed;
        shared().execute("UPDATE tables SET auth = NULL");
    }
}

TEST_F(CashformCardTest, FinalizeChargesTheCardAndOpensTheTipFrameOnTheSale) {
    for (const bool debit : {true, false}) {
        shared().execute("UPDATE tables SET dauth = NULL, crauth = NULL, transid = NULL");
        cashform& c = open("30.00");
        c.cardbutt->click();
        (debit ? c.Command7 : c.Command8)->click();
        ASSERT_TRUE(c.isLoaded()) << debit;
        EXPECT_EQ(testprocessor::calls().last().operation, debit ? "debitsale" : "creditsale");
        EXPECT_EQ(billMarks(), debit ? "- 1 - " + c.cardtransid : "- - 1 " + c.cardtransid);
        EXPECT_FALSE(c.tipframe->isHidden());
        EXPECT_EQ(c.transid->text(), c.cardtransid);
        EXPECT_EQ(c.totalamount->text(), "30.00");
        EXPECT_EQ(c.orgtext->text(), "fin");
        EXPECT_TRUE(c.gatewaytip);
        c.Command3[5]->click();  // the keypad fills the tip
        EXPECT_EQ(c.tipamount->text(), "5");
        EXPECT_EQ(c.totalamount->text(), "35.00");
        c.Command94->click();  // Cancel
        EXPECT_TRUE(c.tipframe->isHidden());
        EXPECT_TRUE(c.tipamount->text().isEmpty());
        EXPECT_EQ(c.totalamount->text(), "30.00");
        c.unload();
    }
    EXPECT_EQ(testprocessor::calls().size(), 2);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CashformCardTest, FinalizeOnABillAlreadyChargedTakesTheBalanceWithoutASecondSale) {
    shared().execute("UPDATE tables SET dauth = 1, transid = 'TS000417'");
    cashform& c = open("42.50");
    EXPECT_TRUE(c.cardbutt->isHidden());
    c.resetbutt->click();
    c.cardbutt->click();
    EXPECT_FALSE(c.Command4->isEnabled());
    c.Command7->click();
    EXPECT_EQ(c.debitpay->text(), "42.5");
    EXPECT_EQ(c.totalamount->text(), "42.50");
    EXPECT_EQ(c.transid->text(), "TS000417");
    EXPECT_TRUE(testprocessor::calls().isEmpty());
    EXPECT_FALSE(c.cardslipprinted);
    c.Command3[5]->click();
    EXPECT_EQ(c.totalamount->text(), "47.50");
}

TEST_F(CashformCardTest, ASecondFinalizeOnTheSameOpeningChargesNoSecondSale) {
    for (const bool debit : {true, false}) {
        SCOPED_TRACE(debit ? "debit" : "credit");
        testprocessor::reset();
        cashform& c = open("42.50");
        c.cardbutt->click();
        QPushButton* finalize = debit ? c.Command7 : c.Command8;
        finalize->click();
        ASSERT_EQ(testprocessor::calls().size(), 1);
        const QString sale = c.transid->text();
        c.Command94->click();  // the tip frame cancelled
        finalize->click();
        EXPECT_EQ(testprocessor::calls().size(), 1);
        EXPECT_EQ(c.transid->text(), sale);
        EXPECT_FALSE((debit ? c.Command4 : c.Command6)->isEnabled());
        c.unload();
        shared().execute("UPDATE tables SET dauth = NULL, crauth = NULL, transid = NULL");
    }
}

TEST_F(CashformCardTest, FinalizeCreditCardPaymentOpensTheTipFrameOnCardOne) {
    shared().execute("UPDATE setup SET usepaygetway = 0");
    preferences::settings().setLocale("USA");
    // Not yet authorised: the bill is marked and card 1 takes the balance.
    cashform& c = open("64.00");
    c.cardbutt->click();
    c.fin1->click();
    EXPECT_EQ(billMarks(), "1 - - -");
    EXPECT_EQ(c.cardtext1->text(), "64");
    EXPECT_EQ(c.transid->text(), "77");
    EXPECT_EQ(c.totalamount->text(), "64.00");
    EXPECT_TRUE(c.cardtip);
    EXPECT_TRUE(c.cardslipprinted);
    c.unload();
    // Authorised earlier, a split part: nothing printed or marked again; the split bill's number.
    shared().execute("UPDATE sbtables SET auth = 1");
    cashform& d = open("64.00", "77", true);
    d.resetbutt->click();
    d.cardbutt->click();
    EXPECT_FALSE(d.auth1->isEnabled());
    d.fin1->click();
    EXPECT_EQ(d.cardtext1->text(), "64");
    EXPECT_EQ(d.transid->text(), "77:2");
    EXPECT_FALSE(d.cardslipprinted);
    d.Command3[6]->click();
    EXPECT_EQ(d.totalamount->text(), "70.00");
    EXPECT_TRUE(testprocessor::calls().isEmpty());
}

// The opening's second currency, the pole display while another screen is in front, and Reset
// of an account payment.
using CashformOpeningTest = CashformCardTest;

// The screen opened on its own from each kind of request, with no order screen behind it:
// the hand-over boxes show the request and the opening follows what is paid.
TEST_F(CashformOpeningTest, EachKindOfRequestOpensTheScreenOnWhatItPays) {
    using payment::Paying;
    struct Case {
        Paying paying;
        const char* table;
        const char* due;
        const char* split;
        const char* shown;    // total and balance
        const char* caption;  // Label1_0
        const char* target;   // the keypad's target at the opening
    } cases[] = {
        {Paying::TableBill, "T4", "30.00", "", "30.00", "Cash Part of Bill", ""},
        {Paying::SplitPart, "T4", "12.50", "77:2", "12.50", "Cash Part of Bill", ""},
        {Paying::QuickSale, "CS-TILL1", "8.00", "", "8.00", "Cash Part of Bill", "cashsale"},
        {Paying::Deposit, "F", "400.00", "", "400.00", "Cash Part of Deposit", ""},
    };
    for (const Case& k : cases) {
        payment::PaymentRequest r;
        r.paying = k.paying;
        r.tableid = k.table;
        r.billno = "77";
        r.splitno = k.split;
        r.payer = *k.split ? "Ann" : "";
        r.due = Money::fromDouble(format::val(k.due));
        r.staff = "Kim";
        r.workstation = "TILL2";
        cashform& c = forms::loaded<cashform>();
        c.open(r);
        SCOPED_TRACE(k.table);
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(
            (QStringList{c.bill->text(), c.usertext->text(), c.tabelno->text(), c.total->text(),
                         c.balancetext->text(), c.partpay->text(), c.cname->text()}),
            (QStringList{"77", "Kim", k.table, k.shown, k.shown, *k.split ? "true" : "false",
                         r.payer}));
        EXPECT_EQ(c.Label1_0->text(), k.caption);
        EXPECT_EQ(c.orgtext->text(), k.target);
        EXPECT_EQ(c.request().payingbill(), *k.split ? "77:2" : "77");
        c.unload();
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CashformOpeningTest, TheSecondCurrencyIsOfferedAtTheRateAndYesConvertsTheAmountToPay) {
    struct Case {
        double rate;
        const char* amount;
        Answer answer;
        const char* converted;  // "" when no question is asked
        const char* shown;
        const char* symbol;
    } cases[] = {
        {0, "10.00", Answer::No, "", "10.00", "$"},
        {2, "10.00", Answer::Yes, "20.00", "20.00", "EUR"},
        {2, "10.00", Answer::No, "20.00", "10.00", "$"},
        {0.5, "10.00", Answer::Yes, "5.00", "5.00", "EUR"},
        {2, "4.00", Answer::Yes, "8.00", "8.00", "EUR"},
    };
    for (const Case& k : cases) {
        shared().execute("UPDATE setup SET xrate = ?, xsymbol = 'EUR'", {k.rate});
        if (*k.converted) dialogs_.answer(k.answer);
        cashform& c = open(k.amount);
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        if (*k.converted) {
            ASSERT_EQ(shown.size(), 1) << k.rate;
            EXPECT_EQ(shown[0].box.text, QString("The Total of %1 $ equals %2 EUR\r\rWould like "
                                                 "to pay in EUR ?")
                                             .arg(k.amount, k.converted));
            EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Question);
            EXPECT_EQ(shown[0].box.buttons, dialogs::Buttons::YesNo);
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
        EXPECT_EQ(c.dualbutt->isHidden(), k.rate == 0) << k.rate;
        EXPECT_EQ(c.total->text(), k.shown) << k.rate;
        EXPECT_EQ(c.balancetext->text(), k.shown) << k.rate;
        EXPECT_EQ(c.symbol->text(), k.symbol) << k.rate;
        EXPECT_EQ(c.dualpay, k.answer == Answer::Yes && *k.converted) << k.rate;
        c.unload();
    }
}

TEST_F(CashformOpeningTest, APaymentAlreadyInTheSecondCurrencyIsNeverConvertedTwice) {
    shared().execute("UPDATE setup SET xrate = 2, xsymbol = 'EUR'");
    dialogs_.answer(Answer::Yes);
    cashform& c = open("10.00");
    ASSERT_EQ(dialogs_.take().size(), 1);
    EXPECT_EQ(c.total->text(), "20.00");
    // Another screen comes in front and goes: the opening runs again on the converted bill.
    forms::instance<orderentry::enterceipt>().show();
    boxes();
    c.show();
    EXPECT_TRUE(dialogs_.take().isEmpty());
    EXPECT_EQ(c.total->text(), "20.00");
    EXPECT_EQ(c.balancetext->text(), "20.00");
    EXPECT_EQ(c.symbol->text(), "EUR");
    EXPECT_TRUE(c.dualpay);
    c.unload();
    // The next payment is asked afresh.
    dialogs_.answer(Answer::No);
    cashform& next = open("10.00", "78");
    EXPECT_EQ(dialogs_.take().size(), 1);
    EXPECT_EQ(next.total->text(), "10.00");
    EXPECT_FALSE(next.dualpay);
}

TEST_F(CashformOpeningTest, DualCurrencyInfoTellsHowTheSecondCurrencyIsRecorded) {
    shared().execute("UPDATE setup SET xrate = 2, xsymbol = 'EUR'");
    dialogs_.answer(Answer::No);
    cashform& c = open("10.00");
    dialogs_.take();
    c.dualbutt->click();
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].box.text,
              "DUAL CURRENCY INFORMATION\r=====================================\rAfte a Payment "
              "was as accepted using the second currency\rAll transaction will be recorded in "
              "the local currency\rAffecting all End of Shift Z-read and all Reporting");
    EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Information);
}

TEST_F(CashformOpeningTest, ThePoleShowsTwoBlankLinesWhileAnotherScreenIsInFront) {
    auto documents = [] {
        QList<devices::Document> found;
        for (const auto& e : devices::readSpool("pole"))
            if (e.kind == devices::SpoolEntry::Kind::Document) found << e.document;
        return found;
    };
    // Kim has the drawer, so the account payments' button brings the drawer screen in front.
    local().execute("UPDATE security SET drawlive = 1, drawincharge = 'Kim'");
    // No pole display set up: nothing is printed.
    cashform& c = open("10.00");
    c.Command1->click();  // the drawer screen comes in front
    boxes();              // the drawer's own notice
    EXPECT_TRUE(documents().isEmpty());
    c.unload();

    local().execute("UPDATE setup SET poleprinter = 'pole'");
    cashform& d = open("10.00");
    d.Command1->click();
    boxes();
    const QList<devices::Document> printed = documents();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].texts(), (QStringList{"", ""}));
    EXPECT_TRUE(d.polefound);
}

TEST_F(CashformOpeningTest, ResetOfAnAccountPaymentRestoresTheStartingBalance) {
    // An account's payment of what it owed when its payment began.
    payment::PaymentRequest account = test::request({"T1", "25.00", "77"});
    account.paying = payment::Paying::Account;
    cashform& c = forms::loaded<cashform>();
    c.open(account);
    EXPECT_EQ(c.origin->text(), "customerpay");
    EXPECT_EQ(c.startbalance->text(), "25.00");
    c.cardbutt->click();
    c.debitpay->setText("12");
    EXPECT_EQ(c.balancetext->text(), "13.00");
    c.resetbutt->click();
    EXPECT_EQ(c.balancetext->text(), "25.00");
    EXPECT_TRUE(c.debitpay->text().isEmpty());
    // A bill's payment: Reset shows the bill's total owing again.
    cashform& b = open("30.00");
    EXPECT_TRUE(b.origin->text().isEmpty());
    b.cardbutt->click();
    b.debitpay->setText("12");
    b.resetbutt->click();
    EXPECT_EQ(b.balancetext->text(), "30.00");
}

TEST_F(CashformOpeningTest, TheKeypadKeysTheTipInWholeUnitsAndItShowsWithTwoDecimals) {
    cashform& c = open("50.00");
    QTest::mouseClick(c.tiptext, Qt::LeftButton);
    EXPECT_EQ(c.orgtext->text(), "tips");
    struct Step {
        int key;  // 12 is the point
        const char* tip;
        const char* balance;
    } steps[] = {
        {5, "5.00", "55.00"},   {12, "5.00", "55.00"},  // the point is dropped
        {3, "53.00", "103.00"}, {11, "", "50.00"},      // CLEAR
        {0, "0.00", "50.00"},   {7, "7.00", "57.00"},
    };
    for (const Step& k : steps) {
        c.Command3[k.key]->click();
        EXPECT_EQ(c.tiptext->text(), k.tip) << k.key;
        EXPECT_EQ(c.balancetext->text(), k.balance) << k.key;
    }
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
