/*
 * Drives payments off customer accounts through the drawer screen, from the customer lookup to the
 * saved records, the printed receipt and the opened drawer. The fixture seeds one customer who
 * owes money and one without account rows; lookup() queues the answer to the prompt before it
 * clicks, and pay() fills in the amounts and confirms them. Dialogs collect in a shared double, so
 * a test empties it with boxes() or take() before it checks the next messages. records() takes a
 * snapshot that shows whether a refused or failed payment left the data alone. The last test
 * stands apart and checks how a receipt heading finds its column.
 */
#include "drawer/rules/account.h"
#include "drawertest.h"

namespace tillora {
namespace {

using dialogs::Icon;
using drawer::drawform;

// Jo Blogs (account 1, phone 0412345678) owes 40.00; Ann Lee (account 2) has no account rows.
class AccountPaymentTest : public test::DrawerTest {
  protected:
    // The base fixture has to be set up first, since the statements below need its shared and
    // local databases.
    void SetUp() override {
        test::DrawerTest::SetUp();
        shared().execute(
            "INSERT INTO loyalty (id, cname, phone, balance) VALUES (1, 'Jo Blogs', '0412345678', "
            "40), (2, 'Ann Lee', '0499', 0)");
        // The debt follows from these rows: 50 spent less 10 paid is 40, the same figure as the
        // balance kept in loyalty. A test that adds rows here without touching loyalty makes the
        // two differ.
        shared().execute(
            "INSERT INTO custtrans (customerid, moneyspend, moneypaid) VALUES (1, 50, NULL), "
            "(1, NULL, 10)");
        // The heading is read from the workstation's own setup row, while the bill number below is
        // in the shared one. header3 holds '0', and the receipt is expected to show "-" in its
        // place.
        local().execute(
            "UPDATE setup SET header1 = 'CAFES', header2 = 'Main Street', header3 = '0', "
            "header4 = 'Tel 5551234', header5 = 'ABN 77'");
        // The count starts at 0 so that the first payment gets number 1 in the log and on the
        // receipt.
        shared().execute("UPDATE setup SET billno = 0");
    }
    // The account payment frame of the drawer screen, with the customer looked up.
    drawform& lookup(const QString& answer) {
        // The answer must be queued before the click, because the prompt opens and is answered
        // while the click runs. The prompt stays among the shown dialogs until the test takes it.
        drawform& d = open();
        dialogs_.type(answer);
        d.custpay->click();
        return d;
    }
    // Sets the four amounts and presses OK. An amount left out is set to empty, so a voucher value
    // already filled in by the voucher button is wiped unless it is passed again. The cheque comes
    // last, after the voucher.
    void pay(drawform& d, const char* cash, const char* card, const char* voucher = "",
             const char* cheque = "") {
        d.cashpaid->setText(cash);
        d.cardpaid->setText(card);
        d.voucherpaid->setText(voucher);
        d.chequepaid->setText(cheque);
        d.okbutt->click();
    }
    // The table name is joined into the SQL text, as a name cannot be bound as a parameter, so
    // pass literals here.
    int count(const char* table) {
        return shared().scalar(QString("SELECT count(*) FROM ") + table).toInt();
    }
    // Returns a single value, which is why callers join several columns with || into one text.
    QString row(const QString& sql) { return shared().scalar(sql).toString(); }
    // What a payment leaves in the records, to compare before and after.
    QStringList records() {
        // Tables are compared by their number of rows, except for the bill number and the balance
        // of customer 1, which are compared by value. A changed amount inside an existing takings
        // or voucher row therefore does not show here.
        return {QString::number(count("custtrans")),
                row("SELECT billno FROM setup"),
                row("SELECT balance FROM loyalty WHERE id = 1"),
                QString::number(count("dailytrans")),
                log().join(';'),
                cash().toString(),
                movements(local()).join(';'),
                QString::number(count("unredvoucher")),
                QString::number(count("voucherlog"))};
    }
    // Columns count from 1: padding the label to column - 1 characters puts the value at the
    // column itself. For column 25 the label fills 24 places. A longer label is not cut and would
    // push the value to the right.
    static QString at(int column, const QString& label, const QString& value) {
        return label.leftJustified(column - 1) + value;
    }
};

// Runs each answer against a newly opened form. Answers without an ASCII digit get the request for
// a key; those with a digit that match no customer get the not-found message, so "-1" and "2abc"
// fall in the second group and "abc" in the first.
TEST_F(AccountPaymentTest, TheCustomerIsFoundByIdOrPhoneOnlyAsAValue) {
    const char* kNoKey = "Please enter a phone number or a customer ID and try again";
    const char* kNotFound = "Sorry, but no customer with this ID or Phone Number, could be located";
    struct Case {
        const char* answer;
        const char* message;  // none: found
        Icon icon;
        const char* name;
    };
    // The phone number with blanks around it and the plain id lead to the same customer, which
    // shows that one prompt serves both keys.
    for (const Case& c : {
             Case{"", kNoKey, Icon::Critical, ""}, Case{"abc", kNoKey, Icon::Critical, ""},
             Case{"  ", kNoKey, Icon::Critical, ""},
             Case{"\u0662", kNoKey, Icon::Critical, ""},  // an Arabic-Indic 2
             Case{"99", kNotFound, Icon::Exclamation, ""},
             Case{" 0412345678 ", "", Icon::None, "Jo Blogs"},
             Case{"1", "", Icon::None, "Jo Blogs"}, Case{" 2 ", "", Icon::None, "Ann Lee"},
             // Only an id typed whole is an id: what begins with one names no customer.
             Case{"2' OR '1'='1", kNotFound, Icon::Exclamation, ""},
             Case{"2abc", kNotFound, Icon::Exclamation, ""},
             Case{"1e0", kNotFound, Icon::Exclamation, ""},
             Case{"1,000", kNotFound, Icon::Exclamation, ""},
             Case{"1.0", kNotFound, Icon::Exclamation, ""},
             Case{"-1", kNotFound, Icon::Exclamation, ""},
             Case{"+1", kNotFound, Icon::Exclamation, ""},
             Case{"1\t", "", Icon::None, "Jo Blogs"},  // blanks of any kind around it aside
         }) {
        drawform& d = lookup(c.answer);
        QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        // A found customer leaves just the prompt; a failed lookup adds one message box after it.
        // ASSERT stops the test here, because shown[1] would be out of range if the box were
        // missing.
        ASSERT_EQ(shown.size(), *c.message ? 2 : 1) << c.answer;
        EXPECT_EQ(shown[0].input.prompt,
                  "Please Enter the Customer's ID or the customer's Phone Number (no spaces)");
        if (*c.message) {
            EXPECT_EQ(shown[1].box.text, c.message) << c.answer;
            EXPECT_EQ(shown[1].box.icon, c.icon) << c.answer;
            EXPECT_TRUE(d.payframe->isHidden());
        } else {
            EXPECT_FALSE(d.payframe->isHidden());
            EXPECT_EQ(d.custname->text(), c.name);
            EXPECT_EQ(d.payproc->text(), "Sam");
            // Ann Lee has no account rows, and the missing sum has to read as 0.00 rather than as
            // an empty field. With no amounts entered yet, the new balance equals the old one.
            EXPECT_EQ(d.oldbalance->text(), QString(c.name) == "Jo Blogs" ? "40.00" : "0.00");
            EXPECT_EQ(d.newbalance->text(), d.oldbalance->text());
        }
        // The form is unloaded so that the next answer starts with a hidden payment frame;
        // otherwise a frame left open by a found customer would spoil the isHidden() check of a
        // failed one.
        d.unload();
    }
}

TEST_F(AccountPaymentTest, APaymentIsRecordedEverywhereWithItsReceiptAndTheDrawerOpensForItsCash) {
    drawform& d = lookup("1");
    // Takes the lookup prompt away, so that the next boxes() holds just the messages of the
    // payment.
    boxes();
    // Totals follow the text as it changes, before OK is pressed: 40.00 less 10 gives 30.00.
    d.cashpaid->setText("10");
    EXPECT_EQ(d.totalpayments->text(), "10.00");
    EXPECT_EQ(d.newbalance->text(), "30.00");
    pay(d, "10", "5.50");
    EXPECT_EQ(boxes(), QStringList{"Customer Transaction Record and Balance was updated, "
                                   "successfully"});
    EXPECT_TRUE(d.payframe->isHidden());
    EXPECT_TRUE(d.cashpaid->text().isEmpty() && d.totalpayments->text().isEmpty());
    EXPECT_TRUE(d.isActive());  // the member goes on at the drawer screen

    // Cash and card become one account row: 10 + 5.50 = 15.5, leaving 40 - 15.5 = 24.5 owed. The
    // date is stored at midnight, although the receipt prints the time 9:30.
    EXPECT_EQ(row("SELECT customerid || '|' || moneypaid || '|' || transdate || '|' || Description "
                  "FROM custtrans WHERE moneypaid = 15.5"),
              "1.0|15.5|2026-12-15 00:00:00|Payment processed by Sam");
    // The balance as every screen keeps it: what is still owed, a debt being positive.
    EXPECT_EQ(shared().scalar("SELECT balance FROM loyalty WHERE id = 1").toDouble(), 24.5);
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 1);
    // The log, the cash and the movement carry the 10 in cash, not the 15.5 paid in total, since
    // the card part never enters the drawer.
    EXPECT_EQ(log(), QStringList{"Sam|Account Payment #1|10|-|TILL1"});
    EXPECT_EQ(cash().toDouble(), 10);
    // The cash is this workstation's cash moved, where its count finds it.
    EXPECT_EQ(movements(local()), QStringList{"Sam|Account Payment #1|10|"});
    EXPECT_TRUE(movements(shared()).isEmpty());
    // In SQLite, NULL joined with || makes the whole text NULL, so the columns that may be NULL go
    // through ifnull. The new takings row carries no id and leaves the unused ways of paying NULL,
    // not 0.
    EXPECT_EQ(row("SELECT cashpaid || '|' || cardpaid || '|' || ifnull(chequepaid, '-') || '|' || "
                  "ifnull(voucherpaid, '-') || '|' || ifnull(id, '-') FROM dailytrans"),
              "10.0|5.5|-|-|-");
    // Takings go to the shared database, unlike the cash movement, which is kept locally.
    EXPECT_EQ(local().scalar("SELECT count(*) FROM dailytrans").toInt(), 0);
    EXPECT_EQ(kicks(), QList<QByteArray>{kickBytes()});

    // Two documents are printed in order: the receipt first, then the one that opens the drawer.
    const QList<devices::Document> docs = rec->documents("bill");
    ASSERT_EQ(docs.size(), 2);
    const QString rule(40, '-');
    EXPECT_EQ(
        docs[0].texts(),
        QStringList({at(13, "", "CAFES"), at(12, "", "Main Street"), at(12, "", "-"),
                     at(13, "", "Tel 5551234"), rule, at(25, "TAX INVOICE NO...", " 1 "),
                     at(25, "ABN:...", "ABN 77"), rule, at(25, "Date...", "12/15/2026"),
                     at(25, "Time...", "9:30:00 AM"), at(25, "Pay Processed by...", "Sam"), rule,
                     "ACCOUNT PAYMENT RECEIPT", rule, at(25, "Customer Name....", "Jo Blogs"),
                     at(25, "Account Number...:", "1"), at(25, "Payment received...:", "15.50"),
                     at(25, "New Account Balance...:", "24.50"), rule}) +
            QStringList(11, " "));
    EXPECT_EQ(docs[0].lines[0].runs.last().font, (devices::Font{"arial", 14, false, false}));
    EXPECT_EQ(docs[0].lines[1].runs.last().font, (devices::Font{"arial", 10, false, false}));
    // The driver's own drawer opener follows a payment in cash.
    EXPECT_EQ(docs[1].texts(), QStringList{QString(QChar(129))});
    EXPECT_EQ(docs[1].lines[0].runs[0].font, (devices::Font{"16 cpi", 8, false, false}));
}

// Pays 20 by card and 5 by cheque, so the account is paid and numbered while whatever belongs to
// cash stays untouched: no kick, no log line, no movement and no opener document after the
// receipt.
TEST_F(AccountPaymentTest, APaymentWithoutCashOpensNothingAndStillPrintsItsNumberedReceipt) {
    // Starting from 41 shows that the receipt carries the raised number, 42, and that the same
    // number is stored.
    shared().execute("UPDATE setup SET billno = 41");
    shared().execute("INSERT INTO dailytrans (id, cardpaid, chequepaid) VALUES (3, 100, NULL)");
    drawform& d = lookup("1");
    boxes();
    pay(d, "", "20", "", "5");
    boxes();
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(movements(local()).isEmpty());
    EXPECT_EQ(cash().toDouble(), 0);
    EXPECT_EQ(rec->documents("bill").size(), 1);
    EXPECT_TRUE(rec->documents("bill")[0].texts().contains(at(25, "TAX INVOICE NO...", " 42 ")));
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 42);
    // A takings row that carries an id takes the amounts itself.
    EXPECT_EQ(count("dailytrans"), 1);
    // The amounts are added to what the row held: 100 + 20 = 120 by card. The cheque column was
    // NULL and must count as 0, as NULL + 5 would stay NULL in SQL.
    EXPECT_EQ(row("SELECT cardpaid || '|' || chequepaid FROM dailytrans"), "120.0|5.0");
}

// Checks amounts one by one and not just their sum: -5 and 20 add up to a positive 15 and are
// still refused. "0" with "0.00" is treated like two empty fields. The frame stays open after a
// refusal, so the cases share one form.
TEST_F(AccountPaymentTest, AmountsThatAreNoMoneyOrNothingAtAllAreRefused) {
    struct Case {
        const char *cash, *card;
        const char* message;
    };
    drawform& d = lookup("1");
    boxes();
    const QStringList before = records();
    for (const Case& c : {
             Case{"-5", "20", "The Amount entered may not be less than Zero, please try again"},
             Case{"10", "-10", "The Amount entered may not be less than Zero, please try again"},
             Case{"12.50abc", "",
                  "The Amount entered is not a valid amount of money, please try "
                  "again"},
             Case{"", "", "You did not enter any amount to be paid, please try again"},
             Case{"0", "0.00", "You did not enter any amount to be paid, please try again"},
         }) {
        pay(d, c.cash, c.card);
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1) << c.cash;
        EXPECT_EQ(shown[0].box.text, c.message);
        EXPECT_EQ(shown[0].box.icon, Icon::Critical);
        EXPECT_FALSE(d.payframe->isHidden());
    }
    EXPECT_EQ(records(), before);
    EXPECT_TRUE(rec->documents("bill").isEmpty());
    EXPECT_TRUE(kicks().isEmpty());
}

TEST_F(AccountPaymentTest, APaymentFailingPartWayRecordsNothingAndRepeatedIsRecordedOnce) {
    drawform& d = lookup("1");
    boxes();
    const QStringList before = records();
    // The trigger makes the write of the balance fail inside the database. Whatever the payment
    // wrote before that point must be rolled back with it, which the comparison with the snapshot
    // proves.
    shared().execute(
        "CREATE TRIGGER nobalance BEFORE UPDATE OF balance ON loyalty BEGIN SELECT "
        "RAISE(ABORT, 'the account could not be written'); END");
    pay(d, "10", "5");
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].box.text.startsWith("ERROR: "));
    EXPECT_TRUE(shown[0].box.text.endsWith(
        "  This Transacton has to be repeated, Due to the Selected Billprinter could not be "
        "located,or there is no cashdrawer attached to this Computer\rGo to <TOOLBOX> <PRINTERS "
        "AND CASHDRAWER> to select the correct printer"));
    EXPECT_EQ(shown[0].box.icon, Icon::Critical);
    EXPECT_EQ(d.sectext->text(), "0");
    EXPECT_EQ(records(), before);
    // The drawer stays shut because the failure comes before the step that opens it.
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_TRUE(rec->documents("bill").isEmpty());
    // The frame keeps the amounts for the payment to be taken again.
    EXPECT_EQ(d.cashpaid->text(), "10");

    // Then the receipt printer fails, after the drawer opened: nothing recorded either.
    shared().execute("DROP TRIGGER nobalance");
    // This time the records can be written but the receipt cannot be finished, so the records must
    // still be open to rollback while the receipt prints. OK is pressed again with the amounts 10
    // and 5 left in the frame.
    rec->failEndDoc(1);
    d.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{"ERROR: Printer error 482  This Transacton has to be repeated, "
                                   "Due to the Selected Billprinter could not be located,or there "
                                   "is no cashdrawer attached to this Computer\rGo to <TOOLBOX> "
                                   "<PRINTERS AND CASHDRAWER> to select the correct printer"});
    EXPECT_EQ(records(), before);
    // An opened drawer cannot be undone, so this kick remains although nothing is recorded. The
    // payment that succeeds adds the second one counted below.
    EXPECT_EQ(kicks().size(), 1);

    d.okbutt->click();
    boxes();
    // Two rows come from SetUp and one from the payment that went through. The bill number is 1,
    // so the failed tries used up no numbers.
    EXPECT_EQ(count("custtrans"), 3);
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toInt(), 1);
    EXPECT_EQ(log(), QStringList{"Sam|Account Payment #1|10|-|TILL1"});
    EXPECT_EQ(cash().toDouble(), 10);
    EXPECT_EQ(count("dailytrans"), 1);
    EXPECT_EQ(movements(local()).size(), 1);
    EXPECT_EQ(kicks().size(), 2);
    EXPECT_EQ(rec->documents("bill").size(), 2);  // the receipt and the drawer opener
}

// Ann Lee's loyalty balance is still 0, yet -20.00 is shown: the old balance is worked out from
// the account rows, not read from loyalty. The payment then writes -20 - 10 = -30 there.
TEST_F(AccountPaymentTest, ACustomerInCreditPaysTheCreditHigher) {
    shared().execute("INSERT INTO custtrans (customerid, moneypaid) VALUES (2, 20)");
    drawform& d = lookup("2");
    boxes();
    EXPECT_EQ(d.oldbalance->text(), "-20.00");
    d.cardpaid->setText("10");
    EXPECT_EQ(d.newbalance->text(), "-30.00");
    d.okbutt->click();
    boxes();
    EXPECT_EQ(shared().scalar("SELECT balance FROM loyalty WHERE id = 2").toDouble(), -30);
}

// Amounts entered before another customer is looked up are paid off that customer's account:
// the frame and the receipt show that account's new balance, not the first one's.
TEST_F(AccountPaymentTest, AmountsInTheFrameCountAgainstTheCustomerLookedUpLast) {
    drawform& d = lookup("1");
    boxes();
    d.cardpaid->setText("10");
    EXPECT_EQ(d.newbalance->text(), "30.00");
    // No amount changes here, so the lookup itself has to work out the new balance again: 0 less
    // the 10 still entered gives -10.00, where 30.00 would be the first customer's.
    dialogs_.type("2");
    d.custpay->click();
    boxes();
    EXPECT_EQ(d.custname->text(), "Ann Lee");
    EXPECT_EQ(d.oldbalance->text(), "0.00");
    EXPECT_EQ(d.newbalance->text(), "-10.00");
    d.okbutt->click();
    boxes();
    EXPECT_EQ(row("SELECT customerid || '|' || moneypaid FROM custtrans WHERE moneypaid = 10 AND "
                  "customerid = 2"),
              "2.0|10.0");
    EXPECT_EQ(shared().scalar("SELECT balance FROM loyalty WHERE id = 1").toDouble(), 40);
    const QList<devices::Document> docs = rec->documents("bill");
    // A card payment prints no drawer opener, so the receipt is the sole document.
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(docs[0].texts().contains(at(25, "Customer Name....", "Ann Lee")));
    EXPECT_TRUE(docs[0].texts().contains(at(25, "New Account Balance...:", "-10.00")));
}

TEST_F(AccountPaymentTest, AGiftVoucherTakenPaysWhatIsEnteredAndIsRedeemedOnceInThePayment) {
    shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (70001, 25)");
    drawform& d = lookup("1");
    boxes();
    // "70001.5" must not be rounded or cut to the voucher 70001, and a number without a voucher
    // gets the same answer as plain letters.
    for (const char* answer : {"77", "abc", "70001.5"}) {
        dialogs_.type(answer);
        d.vouchbutt->click();
        EXPECT_EQ(boxes(), QStringList({"Please enter the Giftvoucher ID",
                                        "No Gift voucher with this ID could be located\rYou must "
                                        "get your manager to accept this voucher"}))
            << answer;
    }
    dialogs_.type(" 70001 ");
    d.vouchbutt->click();
    boxes();
    // The voucher's full value is filled in as the amount, and the button hides while the voucher
    // is held, so a second one cannot be added to the same payment.
    EXPECT_EQ(d.voucherpaid->text(), "25");
    EXPECT_EQ(d.totalpayments->text(), "25.00");
    EXPECT_EQ(d.newbalance->text(), "15.00");
    EXPECT_TRUE(d.vouchbutt->isHidden());

    // More than the voucher holds is refused.
    d.voucherpaid->setText("30");
    d.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{"The Amount paid using a Voucher may not be more than the value "
                                   "of the Giftvoucher with the ID #70001: 25.00"});
    // Less is taken off it, and the use logged.
    d.voucherpaid->setText("10");
    d.okbutt->click();
    boxes();
    // 25 less the 10 used leaves 15 on the voucher. The log holds the use as a negative amount,
    // and the button returns once the payment is done.
    EXPECT_EQ(shared().scalar("SELECT vouchervalue FROM unredvoucher").toDouble(), 15);
    EXPECT_EQ(row("SELECT voucherid || '|' || voucherdate || '|' || voucherstaff || '|' || "
                  "voucherval || '|' || comment FROM voucherlog"),
              "70001|2026-12-15 00:00:00|Sam|-10.0|paid for account # 1");
    EXPECT_EQ(row("SELECT voucherpaid FROM dailytrans"), "10");
    EXPECT_FALSE(d.vouchbutt->isHidden());
    EXPECT_TRUE(kicks().isEmpty());

    // The rest of it pays it up: the voucher is gone.
    dialogs_.type("1");
    d.custpay->click();
    dialogs_.type("70001");
    d.vouchbutt->click();
    boxes();
    // The lookup filled in the remaining 15 and it is left as it stands, so the voucher reaches
    // zero and its row is deleted. The log keeps both uses.
    d.okbutt->click();
    boxes();
    EXPECT_EQ(count("unredvoucher"), 0);
    EXPECT_EQ(count("voucherlog"), 2);
}

TEST_F(AccountPaymentTest, AVoucherResetOrGoneMeanwhileIsNotRedeemedAndAGoneOneStopsThePayment) {
    shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (5, 25)");
    drawform& d = lookup("1");
    boxes();
    dialogs_.type("5");
    d.vouchbutt->click();
    // Reset must drop the voucher along with the amounts. If it were still held, the cheque
    // payment below would redeem it.
    d.resbutt->click();
    EXPECT_EQ(d.newbalance->text(), "40.00");
    EXPECT_FALSE(d.vouchbutt->isHidden());
    pay(d, "", "", "", "8");
    boxes();
    EXPECT_EQ(count("unredvoucher"), 1);
    EXPECT_EQ(count("voucherlog"), 0);

    // Another workstation takes the voucher between the lookup and the payment.
    dialogs_.type("1");
    d.custpay->click();
    dialogs_.type("5");
    d.vouchbutt->click();
    boxes();
    const QStringList before = records();
    // The voucher still exists but now holds 10, less than the 25 to be paid, so its value has to
    // be checked again at payment. The snapshot taken before still matches, because records()
    // counts voucher rows and not their value.
    shared().execute("UPDATE unredvoucher SET vouchervalue = 10");
    // The 10 in cash is refused together with the voucher: a payment is taken whole or not at all.
    pay(d, "10", "", "25");
    EXPECT_EQ(boxes(), QStringList{"No Gift voucher with this ID could be located\rYou must get "
                                   "your manager to accept this voucher"});
    EXPECT_EQ(records(), before);
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_FALSE(d.payframe->isHidden());
}

// The column is the base less half the length, and never below 1. Length 11 from base 18 gives
// 12.5, which becomes 13 when halves go up and 12 when they go to the even column; length 9 gives
// 13.5 and so the even 14. Length 40 from base 15 would give -5 and is held at 1.
TEST(HeadingColumnTest, AHalfColumnGoesUpOrToTheEvenColumn) {
    struct Case {
        int length, base;
        bool halfUp;
        int column;
    } cases[] = {
        {5, 15, true, 13}, {11, 18, false, 12}, {11, 18, true, 13}, {9, 18, false, 14},
        {8, 15, true, 11}, {10, 18, false, 13}, {40, 15, true, 1},  {31, 15, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawer::headingcolumn(c.length, c.base, c.halfUp), c.column)
            << c.length << " " << c.base;
}

}  // namespace
}  // namespace tillora
