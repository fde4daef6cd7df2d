// The paid receipt and "Print Bill/Check" of the payment screen, as the bill printer's spool
// reads them: the payment screen opened with table T1's bill handed over, the tenders typed
// on its keypad.
#include <QDir>
#include <QTest>

#include "common/devices/recordingbackend.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/cardgateway.h"
#include "support/handover.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using devices::SpoolEntry;
using payment::cashform;

// Rules of two widths are printed: 33 dashes frame the card block and stand under the account
// charged or above the balance owing, while the 40-dash rule belongs to the bill's body and the
// suggested tip. Swapping them breaks the text comparisons.
const QString kDashes33(33, '-');
const QString kDashes40(40, '-');
// The raw write expected after a printed copy. The recording-backend test spells the same eight
// bytes out in its trace, so the two have to be changed together.
const QByteArray kPartialCut = QByteArray::fromHex("1B400D0A1B6D0D0A");

// Bill 1045 of table T1 for two guests served by Sam: pasta and wine, GST on both, a liquor
// tax on the wine; 115.50 in all. This workstation's bill printer is the spool printer "bill";
// the host's row names another, so that a receipt read from the wrong row goes astray.
class ReceiptTest : public test::OrderEntryTest {
  protected:
    // The base fixture runs first because the rows below go into databases it provides. The shared
    // and the local setup row disagree on purpose: the printer has to come from the local one and
    // the cut from the shared one, so code reading either value from the wrong row fails a test.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '3')");
        // CS1 is the quick sale and F the function, with 40 guests. CS1 alone starts with
        // Billprinted 0, which the quick sale test relies on when it checks the printed mark.
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno, Billprinted) VALUES "
            "('T1', 2, 'Sam', '1045', 1), ('CS1', 1, 'Sam', '1046', 0), "
            "('F', 40, 'Sam', '1047', 1)");
        // The three tables carry the same two lines, so body() can serve them all: 40 + 60 =
        // 100.00 before tax, 4 + 6 of GST and 5.50 of liquor tax make 15.50, together 115.50. The
        // second argument is the record id by which a later test finds the pasta.
        for (const char* table : {"T1", "CS1", "F"}) {
            billLine(table, 1, "Pasta", "c", 2, 20, 40, "GST", 4);
            billLine(table, 2, "Wine Glass", "w", 6, 10, 60, "GST", 6, "Liquor", 5.5);
        }
        // These values reach the expected text: header3 of '0' prints as a lone "-", header5 of
        // '0' prints no line, and the one-character comment3 is left out. The tips, taxcasc,
        // incltax and gateway settings start switched off, and a test turns on just what it needs.
        shared().execute(
            "UPDATE setup SET header1 = 'CAFE ROMA', header2 = '1 High St', header3 = '0', "
            "header4 = 'Ph 555 0100', header5 = '0', comment1 = 'Thank you for dining', "
            "comment2 = '', comment3 = 'A', tips = 0, partcut = 1, fullcut = 0, incltax = 0, "
            "taxcasc = 0, billprinter = 'report', usepaygetway = 0, currsymbol = '$'");
        // The local row names the printer that spool() reads and has both cuts off, so a cut seen
        // in a test was asked for by the shared row.
        local().execute("UPDATE setup SET billprinter = 'bill', partcut = 0, fullcut = 0");
    }

    // The bill of `table` on the order screen, handed to the payment screen as PAY hands it.
    cashform& pay(const QString& table = "T1") {
        // The order matters: the table must be set and its bill read before fillcashform hands it
        // over. With a second currency set up the handover asks a question, so a test must queue
        // its answer before calling pay(), and read the box afterwards.
        orderentry::enterceipt& s = screen();
        s.serverallowed->setText("Sam");
        s.show();
        s.table->setText(table);
        s.readbill(table);
        s.fillcashform("Kim");
        return forms::instance<cashform>();
    }
    // The screen opened again on the split part `splitno` of the bill it holds.
    static cashform& assplit(cashform& c, const QString& splitno) {
        // The request is copied from the open screen, so the bill and the member stay as they were
        // handed over and just the kind of payment and the part number change. The part must
        // already be stored, see splitPart().
        payment::PaymentRequest r = c.request();
        r.paying = payment::Paying::SplitPart;
        r.splitno = splitno;
        c.open(r);
        return c;
    }
    // Clicking the box first makes it the target of the keypad. Digits map to the Command3 button
    // of the same index and the point to index 12, so "90.5" clicks 9, 0, 12, 5. Any other
    // character gives digitValue() -1 and an invalid index, so keys may hold digits and points
    // only.
    static void key(cashform& c, QLineEdit* box, const QString& keys) {
        QTest::mouseClick(box, Qt::LeftButton);
        for (QChar k : keys) c.Command3[k == '.' ? 12 : k.digitValue()]->click();
    }

    // Split part 1045:2 of T1's bill: two soups, 22.00 with their tax.
    void splitPart() {
        // The part starts unprinted and unpaid, and its total of 22 is the line's 20 plus its tax
        // of 2. A test can therefore see billprinted turn to 1 after printing.
        shared().execute(
            "INSERT INTO sbtables (sbtableid, sbbillno, billprinted, billpaid, sbbilltotal) "
            "VALUES ('T1', '1045:2', 0, 0, 22)");
        shared().execute(
            "INSERT INTO sbcontent (billno, itemname, itemqty, itemprice, sbtotal, itemtaxname, "
            "itemtaxvalue, itemloc) VALUES ('1045:2', 'Soup', 2, 10, 20, 'GST', 2, 1)");
    }

    // Reads the folder afresh on each call, so a list taken before a print does not show what came
    // after it.
    static QList<SpoolEntry> spool() { return devices::readSpool("bill"); }
    // A case of a table starts on a closed screen and an empty bill printer.
    static void startAgain() {
        // The databases are left alone, so settings changed by one case still hold in the next
        // unless that case sets them again.
        forms::destroyAll();
        emptySpool();
    }
    static void emptySpool() {
        // The folder is made again after its removal so that the printer still has a place to
        // write to.
        QDir(devices::spoolFolder("bill")).removeRecursively();
        QDir().mkpath(devices::spoolFolder("bill"));
    }
    // Each document the bill printer received, as its lines joined, and each raw write.
    static QStringList received() {
        QStringList out;
        // Raw writes become "RAW " and upper-case hex, and documents become their text, in the
        // order of the spool. One string comparison can thus check the contents and also that the
        // cut follows its copy.
        for (const SpoolEntry& e : spool())
            out << (e.kind == SpoolEntry::Kind::Raw ? "RAW " + e.bytes.toHex().toUpper()
                                                    : e.document.texts().join("\n"));
        return out;
    }

    // Documents and writes one after another, so that a failure shows them as printed.
    static std::string shown(const QStringList& printed) {
        // A single std::string is compared instead of a list because the test library prints it
        // legibly, with the line breaks kept, when two receipts differ.
        return printed.join("\n~~~~~~~~\n").toStdString();
    }

    // The bill's body inside the receipt, from the heading to its closing blank.
    static QStringList body(const QString& table = "T1", const QString& billno = "1045",
                            const QString& guests = "2") {
        // The result stops at the TOTAL line. Callers add the " " that closes the body themselves,
        // because a total in the second currency may come before it. An empty line "" and a blank
        // " " are different lines here and must not be exchanged.
        QStringList out{"               CAFE ROMA",
                        "               1 High St",
                        "               -",
                        "             Ph 555 0100",
                        kDashes40,
                        "Transaction #:     " + billno};
        // A table id that starts with CS is a quick sale, whose receipt has no table line.
        if (!table.startsWith("CS")) out << "Tabel ID #:        " + table;
        // Date and time are constants, so this matches only while the fixture's clock stands at
        // that moment and the locale prints month first. The Australian test changes the date
        // format and therefore compares parts of the receipt that hold no date.
        out << "Date               12/15/2026"
            << "Time               9:30:00 AM"
            << "Cashier Name:      Sam"
            << "No of Guests       " + guests << " "
            << " "
            << "Description           Item  Qty   Price" << kDashes40
            << "Pasta                 20.00   2   40.00"
            << "Wine Glass            10.00   6   60.00" << kDashes40
            << "Subtotal -                       100.00"
            << " "
            << "Tax -                             15.50"
            << " "
            << "TOTAL -                          115.50";
        return out;
    }
    // The comments, the feed and the end of each copy.
    static QStringList closing() {
        // Holds for a bill with just the first comment set; a test that sets comment2 builds its
        // own ending. The eleven blanks feed the paper before the cut.
        QStringList out{"", "", "     Thank you for dining"};
        for (int i = 0; i < 11; ++i) out << " ";
        return out;
    }
    static QStringList cardLines(bool merchant) {
        // Both copies have room for a tip and a total, but the signature line is on the merchant's
        // copy alone, with an empty line above it.
        QStringList out{"", "", "Tip: ___________________________________",
                        "", "", "Total :_________________________________",
                        ""};
        if (merchant)
            out << ""
                << "Signature :____________________________";
        return out;
    }
};

TEST_F(ReceiptTest, ACashPaymentPrintsOneCopyWithTheCashAndTheChangeThenTheCut) {
    shared().execute("UPDATE setup SET comment3 = ''");
    cashform& c = pay();
    // The button puts the whole 115.50 into the cash box, and the 120 typed next is what the guest
    // hands over, so the change is 120.00 - 115.50 = 4.50.
    c.cashbutt->click();
    key(c, c.cashreceivedtext, "120");
    ASSERT_TRUE(c.printbill());
    EXPECT_TRUE(boxes().isEmpty());
    const QStringList receipt = body() +
                                QStringList{" ", "Tendered: Cash                   120.00",
                                            "Change -                           4.50"} +
                                closing();
    // Comparing the full list also proves that nothing else was printed: one document, then one
    // cut.
    EXPECT_EQ(shown(received()),
              shown({receipt.join("\n"), "RAW " + kPartialCut.toHex().toUpper()}));
    const QList<SpoolEntry> entries = spool();
    EXPECT_EQ(entries[0].document.lines[0].runs[0].font, (devices::Font{"fonta10", 10}));
    // The boxes show what the receipt printed; the business name heads the screen.
    EXPECT_EQ(c.cashtext->text(), "115.50");
    EXPECT_EQ(c.cashreceivedtext->text(), "120.00");
    EXPECT_EQ(c.total->text(), "115.50");
    EXPECT_EQ(c.cname->text(), "CAFE ROMA");
    // The spelling is part of the check. This bill was already marked as printed and shows "True",
    // while the quick sale, not yet marked, ends with "true".
    EXPECT_EQ(c.printedtext->text(), "True");
    EXPECT_TRUE(c.inreceipt);
}

TEST_F(ReceiptTest, ACardPaymentPrintsACustomerAndAMerchantCopyEachCutAndOnlyTheLastFourDigits) {
    shared().execute("UPDATE setup SET comment3 = ''");
    cashform& c = pay();
    c.cardbutt->click();
    // The amount is typed into the first card box, which is the way a hand-keyed card is entered;
    // this is what calls for a merchant copy besides the customer's.
    key(c, c.cardtext1, "115.50");
    // The gateway's reply, as an approved sale leaves it (a number not masked is still cut
    // down to its last four digits).
    c.cardtype = "VISA";
    // A full number is used on purpose: the receipt may show 4242 but none of the leading digits,
    // which the loop at the end looks for as "41111".
    c.cardnumber = "4111111111114242";
    c.cardtransid = "T-991";
    c.cardapproval = "A123";
    c.cardflow = true;
    ASSERT_TRUE(c.printbill());
    EXPECT_TRUE(c.cardslipprinted);
    EXPECT_TRUE(boxes().isEmpty());

    // The card block stands between two 33-dash rules and above the tender. Change is printed as
    // 0.00 because the card pays exactly the total.
    const QStringList card{kDashes33,
                           "Card type:                         VISA",
                           "Last 4 digits :                    4242",
                           "Trans ID:                         T-991",
                           "Approval No:                       A123",
                           kDashes33,
                           "Tendered: CARD:                  115.50",
                           "Change -                           0.00",
                           "",
                           ""};
    // Builds one expected copy: caption and two blanks, the body with its closing blank, the card
    // block, the lines to fill in, then the closing. The copies differ only in their caption and
    // the signature line.
    auto copy = [&](const QString& caption, bool merchant) {
        return (QStringList{"            " + caption, " ", " "} + body() + QStringList{" "} + card +
                cardLines(merchant) + closing())
            .join("\n");
    };
    const QString cut = "RAW " + kPartialCut.toHex().toUpper();
    EXPECT_EQ(shown(received()),
              shown({copy("* Customer Copy *", false), cut, copy("* Merchant Copy *", true), cut}));
    for (const QString& printed : received())
        EXPECT_FALSE(printed.contains("41111")) << printed.toStdString();
}

// Through the card gateway the slip a guest signs is printed once the sale is approved, with the
// transaction that a tip is later added to; a declined card gets no slip.
TEST_F(ReceiptTest, AGatewaySaleIsPrintedOnceApprovedWithItsTransaction) {
    shared().execute("UPDATE setup SET comment3 = '', usepaygetway = 1, getwaysetup1 = 'm=1'");
    // The test processor keeps its state outside the fixture, so it is reset before use and again
    // at the end. Without the first reset, answers queued or transactions counted by an earlier
    // test could change the result here.
    payment::testprocessor::reset();
    // The answer is used up by the first attempt, so the second click on the same button is
    // approved.
    payment::testprocessor::answerNext(payment::GatewayOutcome::Declined);
    cashform& c = pay();
    c.cardbutt->click();
    c.Command4->click();
    // After a decline the screen stays open with its amounts, ready for another try, and nothing
    // has been printed.
    EXPECT_TRUE(c.isLoaded());
    EXPECT_TRUE(received().isEmpty());
    c.Command4->click();  // tried again, approved
    // An approved payment closes the screen by itself; the receipt has to be printed before that,
    // and the test does not call printbill().
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(boxes(), QStringList{test::authorised("Debit", 1)});
    const QStringList printed = received();
    ASSERT_EQ(printed.size(), 4);  // the customer's and the merchant's copy, each cut
    // Documents are at 0 and 2 and their cuts at 1 and 3. Both copies must carry the transaction
    // number.
    for (const int copy : {0, 2})
        EXPECT_TRUE(printed[copy].split('\n').contains("Trans ID:                      TS000001"))
            << printed[copy].toStdString();
    payment::testprocessor::reset();
}

// A take-away order has no waiter: its receipt names the member taking the payment.
TEST_F(ReceiptTest, ATakeAwayReceiptNamesTheMemberTakingThePayment) {
    // The stored server name is the take-away marker and not a person, so the cashier line has to
    // fall back on the member that pay() hands over. On a normal table the same line shows the
    // stored server.
    shared().execute(
        "INSERT INTO tables (TableId, Guests, ServerName, billno) VALUES "
        "('Take Out-9', 1, 'Take Out-', '1050')");
    billLine("Take Out-9", 1, "Pasta", "c", 1, 20, 20, "GST", 2);
    cashform& c = pay("Take Out-9");
    c.cashbutt->click();
    key(c, c.cashreceivedtext, "30");
    ASSERT_TRUE(c.printbill());
    ASSERT_FALSE(received().isEmpty());
    EXPECT_TRUE(received()[0].split('\n').contains("Cashier Name:      Kim"))
        << received()[0].toStdString();
}

TEST_F(ReceiptTest, ChequeAndVoucherTendersAndTheCommentsOfOneCharacterLeftOut) {
    shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (1001, 25)");
    shared().execute("UPDATE setup SET comment2 = 'Come again', comment3 = 'B'");
    // The voucher's 25.00 and the cheque's 90.50 add up to 115.50, so the balance reaches 0.00
    // with no cash and the receipt prints no change line.
    cashform& c = pay();
    c.giftbutt->click();
    // The voucher number is queued before the click because the click opens the prompt that
    // consumes it.
    dialogs_.type("1001");
    c.giftshield->click();
    boxes();
    key(c, c.chequetext, "90.50");
    ASSERT_EQ(c.balancetext->text(), "0.00");
    ASSERT_TRUE(c.printbill());
    // A voucher adds an empty line after its number, which makes three above the comments instead
    // of the usual two. comment2 is printed under comment1, and comment3, a single letter, is
    // dropped.
    QStringList receipt = body() + QStringList{" ",
                                               "Tendered: CHEQUE:                 90.50",
                                               "Tendered: VOUCHER:                   25.00",
                                               "RED.VOUCHER:                       1001",
                                               "",
                                               "",
                                               "",
                                               "     Thank you for dining",
                                               "          Come again"};
    for (int i = 0; i < 11; ++i) receipt << " ";
    const QStringList got = received();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(shown({got[0]}), shown({receipt.join("\n")}));
    EXPECT_EQ(c.chequetext->text(), "90.50");
    EXPECT_EQ(c.gifttext[0]->text(), "25.00");
}

TEST_F(ReceiptTest, ABillPutOnACustomersAccountPrintsTheAccountCharged) {
    shared().execute(
        "INSERT INTO loyalty (id, cname, balance, \"limit\") VALUES (5, 'Lee', 0, 500)");
    shared().execute("UPDATE setup SET comment3 = ''");
    cashform& c = pay();
    // The customer's id is queued ahead of the click that asks for it. The account's limit of 500
    // leaves room for the 115.50, so the whole bill goes onto it and the balance falls to 0.00.
    dialogs_.type("5");
    c.shape1->click();
    EXPECT_EQ(shown(boxes()), shown({"Please enter the Customer's ID"}));
    ASSERT_EQ(c.balancetext->text(), "0.00");
    ASSERT_TRUE(c.printbill());
    // value(0) yields an empty string when nothing was printed, so the failure shows a text
    // difference instead of stopping on a bad index.
    EXPECT_EQ(shown({received().value(0)}),
              shown({(body() + QStringList{" ", "Charged to Tab ID: 5", kDashes33} + closing())
                         .join("\n")}));
}

TEST_F(ReceiptTest, AFunctionDepositPrintsItsBookingNumberAndTheBalanceOwing) {
    // The function screen must be loaded and hold a booking before the payment screen prints,
    // since the booking line comes from it and it is marked as paid afterwards.
    customers::funcform& functions = forms::loaded<customers::funcform>();
    functions.setbooking({"Booking 88", {}, {}, {}});
    cashform& c = pay("F");
    // The balance is set by hand and part of it is typed into the cash box itself, as the cash
    // button would fill in the full amount. 115.50 - 50 leaves the 65.50 printed as owing.
    c.balancetext->setText("115.50");
    key(c, c.cashtext, "50");
    key(c, c.cashreceivedtext, "50");
    ASSERT_EQ(c.balancetext->text(), "65.50");
    ASSERT_TRUE(c.printbill());
    EXPECT_TRUE(boxes().isEmpty());
    QStringList receipt =
        body("F", "1047", "40") + QStringList{" ",
                                              "Booking 88",
                                              "Tendered: Cash                    50.00",
                                              "Change -                           0.00",
                                              kDashes33,
                                              "Balance owing                     65.50",
                                              "",
                                              "",
                                              "     Thank you for dining"};
    for (int i = 0; i < 11; ++i) receipt << " ";
    EXPECT_EQ(shown({received().value(0)}), shown({receipt.join("\n")}));
    // Printing the deposit's receipt reports back to the function screen.
    EXPECT_EQ(functions.paidtext->text(), "y");
    // The amount handed over stays for the payment to work out what the deposit paid.
    EXPECT_EQ(c.total->text(), "115.50");
}

TEST_F(ReceiptTest, AQuickSaleHasNoTableLineAndKeepsItsFirstPrintedMark) {
    shared().execute("UPDATE setup SET comment3 = ''");
    cashform& c = pay("CS1");
    // Here the cash received is typed before the button is pressed, the reverse of the first test,
    // and the receipt comes out the same.
    key(c, c.cashreceivedtext, "120");
    c.cashbutt->click();
    ASSERT_TRUE(c.printbill());
    const QStringList got = received();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(shown({got[0]}), shown({(body("CS1", "1046", "1") +
                                       QStringList{" ", "Tendered: Cash                   120.00",
                                                   "Change -                           4.50"} +
                                       closing())
                                          .join("\n")}));
    EXPECT_EQ(c.printedtext->text(), "true");
}

TEST_F(ReceiptTest, PrintBillCheckPrintsTheBillAloneWithItsTwelveBlanksAndNoCut) {
    cashform& c = pay();
    // A paid receipt is printed first and thrown away, so that the check on inreceipt below proves
    // the button clears the flag the receipt had set.
    c.printbill();
    emptySpool();
    c.prtbill->click();
    EXPECT_FALSE(c.inreceipt);
    QStringList bill = body();
    // Twelve blanks are the body's closing one and eleven of feed. No comments, tender or raw
    // write follow.
    for (int i = 0; i < 12; ++i) bill << " ";
    EXPECT_EQ(shown(received()), shown({bill.join("\n")}));
    EXPECT_TRUE(boxes().isEmpty());
}

// A bill stored without guests prints one, and the order screen's bill has that guest from then
// on; each copy prints the same.
TEST_F(ReceiptTest, ABillWithoutGuestsPrintsOneAndTheOrderScreenKeepsIt) {
    shared().execute("UPDATE tables SET Guests = 0 WHERE TableId = 'T1'");
    cashform& c = pay();
    // Makes sure the order screen really holds zero guests before printing, since the change to
    // one must come from the print.
    ASSERT_EQ(screen().people->text(), "0");
    c.prtbill->click();
    QStringList bill = body("T1", "1045", "1");
    for (int i = 0; i < 12; ++i) bill << " ";
    EXPECT_EQ(shown(received()), shown({bill.join("\n")}));
    // The corrected count has to reach three places: the box on the order screen, the bill behind
    // it and the request the payment screen keeps. If one were missed, a later print or payment
    // could use zero again.
    EXPECT_EQ(screen().people->text(), "1");
    EXPECT_EQ(screen().openbill().header().guests, 1);
    EXPECT_EQ(c.request().bill.guests, 1);
    emptySpool();
    c.prtbill->click();
    EXPECT_EQ(shown(received()), shown({bill.join("\n")}));
}

TEST_F(ReceiptTest, ABillPrinterThatIsNotThereOrFailsPrintsNothingAndShowsNothing) {
    cashform& c = pay();
    // The printer is changed after the payment screen is open, so it has to be looked up at the
    // time of printing.
    local().execute("UPDATE setup SET billprinter = 'nowhere'");
    EXPECT_FALSE(c.printbill());
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(spool().isEmpty());
    // The shared row's printer is no fallback: a receipt must not turn up there when the local one
    // is missing.
    EXPECT_TRUE(devices::readSpool("report").isEmpty());

    // From the button the body says why.
    c.prtbill->click();
    EXPECT_EQ(boxes(), QStringList{"The Specified Printer nowhere can not be printed to, the "
                                   "process could not be completed successfully"});
    EXPECT_TRUE(spool().isEmpty());

    // Settings that cannot be read print nothing either.
    local().execute("UPDATE setup SET billprinter = 'bill'");
    // The local printer is put back first, so the unreadable settings are the one cause left for
    // the failure. The table is renamed and not emptied, which makes the query itself fail.
    shared().execute("ALTER TABLE setup RENAME TO setup_gone");
    EXPECT_FALSE(c.printbill());
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(spool().isEmpty());
}

TEST_F(ReceiptTest, TheCopiesFollowTheCardAmountsAndTheCardReply) {
    // The cases separate three conditions: a card amount gives the caption and the card tender, a
    // card reply gives the card block, and a hand-keyed card adds the merchant copy with its
    // signature.
    struct Case {
        const char* name;
        const char* handkeyed;  // card 1
        const char* gateway;    // the credit amount taken through the gateway
        const char* cardtype;
        QStringList captions;  // the first line of each document
        bool cardBlock;
        bool cardTendered;
        QList<bool> signature;  // each document
    } cases[] = {
        {"a gateway amount without a card reply",
         "",
         "115.50",
         "",
         {"            * Customer Copy *"},
         false,
         true,
         {false}},
        {"a card reply without a card amount",
         "",
         "",
         "VISA",
         {"               CAFE ROMA"},
         true,
         false,
         {false}},
        {"a hand-keyed card without a card reply",
         "115.50",
         "",
         "",
         {"            * Customer Copy *", "            * Merchant Copy *"},
         false,
         true,
         {false, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        startAgain();
        cashform& c = pay();
        c.cardtext1->setText(k.handkeyed);
        c.creditpay->setText(k.gateway);
        // A case with a card amount clears the cash box so that no cash tender mixes in; the one
        // without is paid in cash, so that its bill has a tender at all.
        if (!QString(k.gateway).isEmpty() || !QString(k.handkeyed).isEmpty()) {
            c.cashtext->clear();
        } else {
            c.cashbutt->click();
            key(c, c.cashreceivedtext, "120");
        }
        // The card number is set in every case, so the card type alone decides whether the card
        // block appears.
        c.cardtype = k.cardtype;
        c.cardnumber = "XXXXXXXXXXXX4242";
        ASSERT_TRUE(c.printbill());
        QStringList documents;
        for (const SpoolEntry& e : spool())
            if (e.kind == SpoolEntry::Kind::Document)
                documents << e.document.texts().join("\n");
            else
                EXPECT_EQ(e.bytes, kPartialCut);
        // One cut for each document: one copy gives two entries, two copies give four.
        EXPECT_EQ(spool().size(), 2 * documents.size());
        ASSERT_EQ(documents.size(), k.captions.size());
        for (int i = 0; i < documents.size(); ++i) {
            EXPECT_EQ(documents[i].section('\n', 0, 0), k.captions[i]);
            EXPECT_EQ(documents[i].contains("Last 4 digits :                    4242"),
                      k.cardBlock);
            EXPECT_EQ(documents[i].contains("Tendered: CARD:                  115.50"),
                      k.cardTendered);
            EXPECT_TRUE(documents[i].contains("Tip: ____"));
            EXPECT_TRUE(documents[i].contains("Total :____"));
            EXPECT_EQ(documents[i].contains("Signature :"), k.signature[i]);
        }
    }
}

TEST_F(ReceiptTest, AnAustralianReceiptCarriesTheTaxInvoiceTheSecondCurrencyAndTheTipLines) {
    // The locale is set before the screens open, so the handover and the receipt both work under
    // it.
    locale::Settings australia;
    australia.lcid = locale::kAustralia;
    australia.shortDateFormat = "d/MM/yyyy";
    locale::set(australia);
    // With a rate of 2 the total is 231.00 in the second currency. Ten percent of 115.50 suggests
    // a tip of 11.55, and 115.50 + 11.55 = 127.05.
    shared().execute(
        "UPDATE setup SET header5 = '51824753556', tips = 10, xrate = 2, xsymbol = 'E', "
        "comment3 = ''");
    shared().execute("UPDATE intranet SET mailread = 1");
    // The guest pays in the local currency: the bill still shows the second one.
    dialogs_.answer(dialogs::Answer::No);
    cashform& c = pay();
    EXPECT_EQ(boxes(),
              QStringList{"The Total of 115.50 $ equals 231.00 E\r\rWould like to pay in E ?"});
    c.cardbutt->click();
    // The second card box is used here, and it too leads to two copies, hence the four entries
    // below.
    key(c, c.cardtext2, "115.50");
    ASSERT_TRUE(c.printbill());
    const QList<SpoolEntry> entries = spool();
    ASSERT_EQ(entries.size(), 4);
    const QStringList got = entries[0].document.texts();
    const qsizetype invoice = got.indexOf("TAX INVOICE NO     1045");
    // Index 8 is three caption lines, four headings and one rule. mid(invoice - 1, 4) then starts
    // at that rule.
    ASSERT_EQ(invoice, 8);  // under the copy's caption and the headings
    EXPECT_EQ(shown(got.mid(invoice - 1, 4)),
              shown({kDashes40, "TAX INVOICE NO     1045", "ABN:               51824753556",
                     "Transaction #:     1045"}));
    const qsizetype at = got.indexOf("TOTAL -                          115.50");
    ASSERT_GT(at, 0);
    // The slice begins eight lines above the total and runs twelve lines past it, so the next
    // check can go on at + 13 without a gap.
    EXPECT_EQ(shown(got.mid(at - 8, 21)), shown({"Subtotal -                       100.00",
                                                 " ",
                                                 " ",
                                                 "      Item market as * are taxed",
                                                 "",
                                                 " ",
                                                 "Tax -                             15.50",
                                                 " ",
                                                 "TOTAL -                          115.50",
                                                 "TOTAL in E                       231.00",
                                                 "",
                                                 "",
                                                 "Suggested Gratitute/TIPS % 10     11.55",
                                                 kDashes40,
                                                 "Total inclusive Suggested Tips   127.05",
                                                 "",
                                                 "",
                                                 "Add Tips-thank you  ................... ",
                                                 " ",
                                                 " ",
                                                 "\r"}));
    // The open dot leader is ended by the body's one closing blank.
    EXPECT_EQ(shown(got.mid(at + 13, 2)), shown({"Total including Tips................... ",
                                                 "Tendered: CARD:                  115.50"}));
}

TEST_F(ReceiptTest, TheTaxModesAndADiscountPrintTheirOwnTotals) {
    // With tax included the total stays 100.00 and the 15.50 is just summed up below. With
    // cascading tax the second subtotal is 100.00 + 10.00 GST = 110.00, and the 5.50 liquor tax
    // brings it to 115.50. The discount takes 10.00 off the goods but leaves the tax alone: 90.00
    // + 15.50 = 105.50.
    struct Case {
        const char* settings;
        const char* discount;  // the bill's discount
        QStringList totals;    // under the last item
    } cases[] = {
        {"incltax = 1, taxcasc = 0",
         "\"Discount%\" = 0, perpeop = 0",
         {kDashes40, "Total -                          100.00", "        Summary of Tax included",
          "Tax -                             15.50"}},
        {"incltax = 0, taxcasc = 1",
         "\"Discount%\" = 0, perpeop = 0",
         {kDashes40, "Subtotal -                       100.00",
          "Subtotal -                       110.00", " ", "TOTAL -                          115.50",
          " "}},
        {"incltax = 0, taxcasc = 0",
         "\"Discount%\" = 10, perpeop = 2",
         {"Subtotal -                       100.00", " 10 % Discount for 2 Guest(s)     10.00",
          kDashes40, "Subtotal -                        90.00", " ",
          "Tax -                             15.50", " ",
          "TOTAL -                          105.50"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.settings);
        // Rows keep their values from case to case, so every case states both tax settings, the
        // discount and the guests it covers, even where they are zero.
        shared().execute(QString("UPDATE setup SET ") + k.settings);
        shared().execute(QString("UPDATE tables SET ") + k.discount);
        startAgain();
        pay().prtbill->click();
        const QStringList got = spool().value(0).document.texts();
        // The last item's line is the anchor, as what stands above it is the same in all cases
        // while the lines below differ in number.
        const qsizetype at = got.indexOf("Wine Glass            10.00   6   60.00");
        ASSERT_GT(at, 0);
        EXPECT_EQ(shown(got.mid(at + 1, k.totals.size() + 1)), shown(k.totals + QStringList{" "}));
    }
}

TEST_F(ReceiptTest, APaidSplitPartPrintsItsInvoiceOnEachCopyAndCutsOnlyAfterEachCopy) {
    // The local cut is switched on as well: if the split invoice cut on its own account, more than
    // four entries would arrive.
    local().execute("UPDATE setup SET partcut = 1");
    splitPart();
    cashform& c = assplit(pay(), "1045:2");
    c.cardbutt->click();
    key(c, c.cardtext1, "22");
    ASSERT_TRUE(c.printbill());
    const QList<SpoolEntry> entries = spool();
    ASSERT_EQ(entries.size(), 4);
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        ASSERT_EQ(entries[2 * copy].kind, SpoolEntry::Kind::Document);
        const QStringList got = entries[2 * copy].document.texts();
        EXPECT_TRUE(got.contains("Table #:           T1 SPLIT"));
        // The part's invoice takes the place of the whole bill, so the parent's items must not
        // appear.
        EXPECT_FALSE(got.contains("Pasta                 20.00   2   40.00"));
        EXPECT_TRUE(got.contains("Tendered: CARD:                   22.00"));
        EXPECT_EQ(entries[2 * copy + 1].bytes, kPartialCut);
    }
    // The mark goes onto the part's own row, which splitPart() stored as 0.
    EXPECT_EQ(shared().scalar("SELECT billprinted FROM sbtables WHERE sbbillno = '1045:2'").toInt(),
              1);
}

TEST_F(ReceiptTest, AFailingBillPrinterDropsTheCopyAndAPrinterWithoutPortEndsAfterTheFirst) {
    // A failed print drops the document, and neither its cut nor the merchant copy follows. A
    // failure at the second end of document comes after the customer copy was handed on and cut.
    // Without a port there is nowhere to send a cut, so printing ends after one document and still
    // counts as printed.
    struct Case {
        const char* name;
        const char* port;
        // The statements are counted from the top of the customer copy, past its caption and body.
        // Adding or removing lines there shifts what the 30th one is, so the number has to be
        // checked again.
        int failingPrint;  // the print statement that fails; 0: none
        int failingEnd;    // the end of document that fails; 0: none
        bool printed;
        QStringList trace;  // documents ended and dropped, raw writes
    } cases[] = {
        {"a print that fails in the customer copy's payment", "LPT1:", 30, 0, false, {"abandon"}},
        {"the merchant copy that cannot be handed on",
         "LPT1:",
         0,
         2,
         false,
         {"end", "raw LPT1: 1B 40 0D 0A 1B 6D 0D 0A"}},
        {"a printer without a port", "", 0, 0, true, {"end"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        forms::destroyAll();
        // The recording backend stands in for the spool and is installed anew for each case, so
        // its trace and failure counts start from nothing. It is installed before the screen
        // opens.
        auto rec = devices::RecordingBackend::install({{"bill", "EPSON TM-T88IV", k.port}});
        cashform& c = pay();
        c.cardbutt->click();
        key(c, c.cardtext1, "115.50");
        if (k.failingPrint) rec->failPrint(k.failingPrint);
        if (k.failingEnd) rec->failEndDoc(k.failingEnd);
        EXPECT_EQ(c.printbill(), k.printed);
        QStringList trace;
        // Only events that end, drop or cut a document are kept; the printer's name and the copy
        // count are stripped, which leaves the port in the raw writes.
        for (const QString& event : rec->trace())
            if (event.startsWith("end") || event.startsWith("raw") || event.startsWith("abandon"))
                trace << event.section(" copies", 0, 0)
                             .replace("end bill", "end")
                             .replace("abandon bill", "abandon");
        EXPECT_EQ(shown(trace), shown(k.trace));
        EXPECT_TRUE(boxes().isEmpty());
    }
}

TEST_F(ReceiptTest, ABillRefusedByTheAverageCheckStillGetsItsPaymentPrinted) {
    // With two guests the average is 50.00 before tax or 57.75 with it, under the 100 asked for
    // either way, so the question is sure to come.
    shared().execute("UPDATE setup SET avhead = 100, diviateperc = 0, comment3 = ''");
    cashform& c = pay();
    c.cashbutt->click();
    key(c, c.cashreceivedtext, "120");
    // The answer is for the question asked while printing, so it can be queued after the bill was
    // handed over. No leaves out the body, yet printbill() still returns true, as the payment has
    // its own record to print.
    dialogs_.answer(dialogs::Answer::No);
    ASSERT_TRUE(c.printbill());
    EXPECT_EQ(shown(boxes()), shown({"WARNING !! - The average per head is too low please double "
                                     "check the bill\rWould you like to continue ?"}));
    EXPECT_EQ(shown(received()), shown({(QStringList{"Tendered: Cash                   120.00",
                                                     "Change -                           4.50"} +
                                         closing())
                                            .join("\n"),
                                        "RAW " + kPartialCut.toHex().toUpper()}));
}

TEST_F(ReceiptTest, ABillPaidInTheSecondCurrencySaysSoAboveItsTenders) {
    shared().execute("UPDATE setup SET currsymbol = 'R', xrate = 2, xsymbol = 'E', comment3 = ''");
    dialogs_.answer(dialogs::Answer::Yes);
    cashform& c = pay();
    EXPECT_EQ(boxes(),
              QStringList{"The Total of 115.50 R equals 231.00 E\r\rWould like to pay in E ?"});
    screen();
    ASSERT_EQ(preferences::settings().business().currsymbol, "R");
    c.cashbutt->click();
    // The cash is counted in the second currency: 240.00 less the 231.00 due gives 9.00 change.
    key(c, c.cashreceivedtext, "240");
    ASSERT_TRUE(c.printbill());
    EXPECT_TRUE(boxes().isEmpty());
    // The symbol in the print zone after the caption; the amounts are the guest's currency.
    const QStringList receipt =
        body() +
        QStringList{"TOTAL in E                       231.00", " ", "Currency Paid in:           E",
                    "Tendered: Cash                   240.00",
                    "Change -                           9.00"} +
        closing();
    EXPECT_EQ(shown(received()),
              shown({receipt.join("\n"), "RAW " + kPartialCut.toHex().toUpper()}));
}

// The line stands under the account charged and above the card block, and only where the guest
// pays in the second currency and the local symbol is not the dollar.
TEST_F(ReceiptTest, TheCurrencyLineFollowsTheGuestsChoiceAndTheLocalSymbol) {
    shared().execute(
        "INSERT INTO loyalty (id, cname, balance, \"limit\") VALUES (5, 'Lee', 0, 500)");
    // The third case answers Yes but has the dollar as local symbol, which suppresses the line;
    // the second has another symbol but answers No. Both conditions must hold.
    struct Case {
        const char* currsymbol;
        dialogs::Answer answer;
        bool line;
    } cases[] = {
        {"R", dialogs::Answer::Yes, true},
        {"R", dialogs::Answer::No, false},
        {"$", dialogs::Answer::Yes, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.currsymbol) +
                     (k.answer == dialogs::Answer::Yes ? " Yes" : " No"));
        startAgain();
        // The settings are written after the old screens are gone and before pay() opens new ones,
        // and the answer is queued in between, because the handover asks about the currency.
        shared().execute("UPDATE setup SET currsymbol = ?, xrate = 2, xsymbol = 'E'",
                         {k.currsymbol});
        dialogs_.answer(k.answer);
        cashform& c = pay();
        boxes();
        // On the account, with a card reply the gateway left.
        dialogs_.type("5");
        c.shape1->click();
        boxes();
        c.cardtype = "VISA";
        c.cardnumber = "XXXXXXXXXXXX4242";
        ASSERT_TRUE(c.printbill());
        const QStringList got = spool().value(0).document.texts();
        const qsizetype charged = got.indexOf("Charged to Tab ID: 5");
        ASSERT_GT(charged, 0);
        // The first rule closes the account line and the next one opens the card block. The
        // currency line goes between them, and where it is absent the two rules touch.
        const QStringList expected =
            k.line ? QStringList{kDashes33, "Currency Paid in:           E", kDashes33,
                                 "Card type:                         VISA"}
                   : QStringList{kDashes33, kDashes33, "Card type:                         VISA"};
        EXPECT_EQ(shown(got.mid(charged + 1, expected.size())), shown(expected));
    }
}

// With orders to go first, a bill holding a line not sent in full is not printed: the box says
// so, "Print Bill/Check" prints nothing and the paid receipt only the payment's own lines.
// A quick sale, a split part's invoice, or the setting off prints the bill as ever.
TEST_F(ReceiptTest, ABillWithOrdersNotYetSentIsNotPrintedWhenOrdersGoFirst) {
    const QString kNotOrdered =
        "Some items have not been ordered, you must order them before printing the Bill";
    // Stored once ahead of the loops, because startAgain() clears screens and spool but no rows;
    // storing it for each case would add the soup again.
    splitPart();
    // The refusal needs a table bill, the setting on and a line with less sent than ordered: 1 of
    // 2 is refused, 2 of 2 is not. The quick sale and the split part print with 0 sent even though
    // the setting is on.
    struct Case {
        const char* name;
        const char* table;
        int mustorder;
        int sent;  // of the pasta's 2 on each table's bill
        bool split;
        bool refused;
    } cases[] = {
        {"a line not sent in full", "T1", 1, 1, false, true},
        {"every line sent", "T1", 1, 2, false, false},
        {"the setting off", "T1", 0, 0, false, false},
        {"a quick sale", "CS1", 1, 0, false, false},
        {"a split part", "T1", 1, 0, true, false},
    };
    for (const Case& k : cases) {
        for (bool paid : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (paid ? ", paid" : ", Print Bill/Check"));
            startAgain();
            shared().execute("UPDATE setup SET mustorder = ?, comment3 = ''", {k.mustorder});
            // Record id 1 is the pasta on all three tables, so the update needs no table name.
            shared().execute("UPDATE tablecontent SET itemordered = ? WHERE recordid = 1",
                             {k.sent});
            cashform& c = k.split ? assplit(pay(k.table), "1045:2") : pay(k.table);
            if (paid) {
                c.cashbutt->click();
                key(c, c.cashreceivedtext, "120");
                // A refused bill still makes printbill() succeed, since the tender lines are
                // printed without the body.
                ASSERT_TRUE(c.printbill());
            } else {
                c.prtbill->click();
            }
            EXPECT_EQ(boxes(), k.refused ? QStringList{kNotOrdered} : QStringList{});
            // When nothing was printed this is an empty string, which holds no heading, so the
            // same check serves a refused button press and a refused receipt.
            const QString first = received().value(0);
            const QString heading = k.split ? "SPLIT" : "               CAFE ROMA";
            EXPECT_EQ(first.contains(heading), !k.refused) << first.toStdString();
            if (paid) {
                EXPECT_TRUE(first.contains("Tendered: Cash ")) << first.toStdString();
            } else if (k.refused) {
                EXPECT_TRUE(spool().isEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace tillora
