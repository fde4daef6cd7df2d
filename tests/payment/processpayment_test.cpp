#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/devices/printers.h"
#include "common/devices/recordingbackend.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/generalerror.h"
#include "payment/rules/processing.h"
#include "support/filefaults.h"
#include "support/handover.h"
#include "support/settings.h"
#include "support/workstation.h"
#include "tables/otherworkstation.h"
#include "tables/seltable.h"

namespace tillora {
namespace {

using payment::cashform;

using test::kGeneral;

// The workstation's bill printer "bill" on LPT1: drives the drawer (kick string "p", 25,
// 250); the shared bill printer is the same printer.
class ProcessPaymentTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '77', 0)");
        billLine("T1", 1, "Steak", "c", 2, 25, 50);
        shared().execute(
            "UPDATE setup SET domistring = '1111111111111111', currsymbol = '$', "
            "billprinter = 'bill', usepaygetway = 0, tableplan = 0");
        local().execute(
            "UPDATE setup SET poleprinter = NULL, billprinter = 'bill', drawprinter = 'bill', "
            "cashdrawer = 1, cdstring = ?",
            {QString("p") + QChar(25) + QChar(250)});
        printers_ = devices::RecordingBackend::install(
            {{"bill", "spool", "LPT1:"}, {"kitchen", "spool", "LPT2:"}});
        screen();  // loaded as at the start of the working area
        test::business([](auto& b) { b.currsymbol = "$"; });
    }
    cashform& open(const QString& table = "T1", const QString& amount = "50.00") {
        screen().table->setText(table);
        screen().readbill(table);
        return test::handover({table, amount});
    }
    QStringList drawerlog() {
        QStringList rows;
        db::Recordset rs = db::Recordset::select(
            shared(),
            "SELECT staffname, comment1, comment2, comment3, stationid, ldate, ltime "
            "FROM cashdrawerlog ORDER BY rowid");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (const QString& f : rs.fieldNames()) cells << rs.text(f);
            rows << cells.join('|');
        }
        return rows;
    }
    QList<QByteArray> kicks() { return printers_->rawWrites("LPT1:"); }
    static QByteArray kick() { return QByteArray("\x1Bp\x19\xFA\r\n"); }

    void TearDown() override {
        db::writehooks::reset();
        test::OrderEntryTest::TearDown();
    }
    // The figures a payment records, in one text.
    QString recorded() { return paymentfigures("cashpaid"); }

    std::shared_ptr<devices::RecordingBackend> printers_;
};

// Every refusal of the checks, with what it leaves: nothing written, no kick, the tenders on
// the screen and the buttons to correct them.
TEST_F(ProcessPaymentTest, ARefusedPaymentWritesNothingAndKeepsItsTenders) {
    struct Case {
        const char* name;
        const char* table;
        const char* card;
        const char* cheque;
        const char* cash;
        const char* received;
        const char* voucherid;
        const char* message;
    } cases[] = {
        {"owing", "T1", "40", "", "", "", "",
         "This Transaction may not be completed, because the Balance is not 0(zero)"},
        {"overpaid", "T1", "", "60", "", "", "",
         "Important\r========================\rAmount entered greater then total, please "
         "re-enter"},
        {"deposit overpaid", "F", "", "60", "", "", "",
         "This Transaction may not be completed, because the Balance is less then 0(zero)"},
        {"short cash", "T1", "", "", "50", "40", "",
         "Sorry can't complete, didn't get enough cash from customer"},
        {"short cash with a card", "T1", "10", "", "40", "30", "",
         "Sorry may not complete, need more cash"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cashform& c = open(k.table);
        c.cancelbutt->hide();
        c.resetbutt->hide();
        c.cardtext1->setText(k.card);
        c.chequetext->setText(k.cheque);
        c.cashtext->setText(k.cash);
        c.cashreceivedtext->setText(k.received);
        c.vcid->setText(k.voucherid);
        c.Command2->click();
        EXPECT_EQ(boxes(), QStringList{k.message});
        EXPECT_TRUE(drawerlog().isEmpty());
        EXPECT_TRUE(kicks().isEmpty());
        EXPECT_TRUE(c.isVisible());
        EXPECT_FALSE(c.cancelbutt->isHidden());
        EXPECT_FALSE(c.resetbutt->isHidden());
        EXPECT_EQ(c.cardtext1->text(), k.card);
        EXPECT_EQ(c.cashtext->text(), k.cash);
        c.unload();
    }
}

// An id the voucher prompt finds no voucher for, or that is not typed whole ("12abc" is no
// voucher 12), is no voucher: the overpayment only a voucher may leave is refused.
TEST_F(ProcessPaymentTest, AnIdThatFindsNoVoucherLetsNoOverpaymentThrough) {
    shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (12, 25)");
    cashform& c = open();
    c.giftbutt->click();
    for (const char* typed : {"999", "12abc", "+12", "1,2", "12.0", "1e1", "12\t", "12 OR 1=1"}) {
        dialogs_.type(typed);
        c.giftshield->click();
        EXPECT_EQ(boxes(), (QStringList{"Please enter the Giftvoucher ID",
                                        "And unredeemend Gift Voucher with this ID, can not be "
                                        "located,this Voucher might have been redeemend already"}))
            << typed;
        EXPECT_EQ(c.vcid->text(), "") << typed;
        EXPECT_EQ(c.gifttext[0]->text(), "") << typed;
    }
    c.chequetext->setText("60");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"Important\r========================\rAmount entered greater "
                                   "then total, please re-enter"});
    EXPECT_TRUE(drawerlog().isEmpty());
    EXPECT_EQ(recorded(), "0 0 0 0 0");
    EXPECT_EQ(shared().scalar("SELECT vouchervalue FROM unredvoucher").toDouble(), 25.0);
    // Typed whole, with blanks around it, the id finds its voucher.
    dialogs_.type(" 12 ");
    c.giftshield->click();
    EXPECT_EQ(boxes(), QStringList{"Please enter the Giftvoucher ID"});
    EXPECT_EQ(c.vcid->text(), "12");
    EXPECT_EQ(c.gifttext[0]->text(), "25");
}

TEST_F(ProcessPaymentTest, AnAccountAmountWithoutACustomerIsRefused) {
    cashform& c = open();
    c.tabtext->setText("50");  // typed into the box, no customer accepted
    EXPECT_EQ(c.balancetext->text(), "0.00");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"There is no Customer for the Account(Tab) amount, please use "
                                   "DONT PAY NOW- PUT ON CUSTOMER ACCOUNT/TAB to choose one"});
    EXPECT_TRUE(drawerlog().isEmpty());
    EXPECT_EQ(recorded(), "0 0 0 0 0");
    EXPECT_FALSE(c.Command2->isHidden());
}

TEST_F(ProcessPaymentTest, ABillPaidInFullAfterADiscountIsRecorded) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.discbutt->click();
    c.currper->setText("5");  // 5.00 off
    c.okpercbutt->click();
    ASSERT_EQ(c.total->text(), "45.00");
    c.cashtext->setText("45");
    c.cashreceivedtext->setText("45");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{});
    EXPECT_EQ(recorded(), "45 45 1 1 1");
    EXPECT_TRUE(c.Command2->isHidden());
}

TEST_F(ProcessPaymentTest, AGiftCardWorthMoreThanTheBillPassesOnlyWithItsId) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (1234, 80)");
    cashform& c = open();
    c.gifttext[0]->setText("80");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"Important\r========================\rAmount entered greater "
                                   "then total, please re-enter"});
    c.vcid->setText("1234");
    c.Command2->click();
    // Shown after the commit: what is left on the card.
    EXPECT_EQ(boxes(), QStringList{"Important\r===============================\rThe Balance of "
                                   "Giftvoucher/card with the ID #1234 has been updated to $ 30"});
    EXPECT_EQ(drawerlog().size(), 1);
    EXPECT_EQ(shared().scalar("SELECT vouchervalue FROM unredvoucher").toDouble(), 30.0);
}

// A paid bill keeps what it sold of each drink group with it: soft drinks, beer, wine and
// mixed drinks, each the sum of its lines; the meals and any other line count in none.
TEST_F(ProcessPaymentTest, APaidBillKeepsItsSoftDrinksBeerWineAndMixedDrinks) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    struct Line {
        const char* origin;
        double total;
    };
    const struct Case {
        const char* table;
        std::vector<Line> lines;  // besides a steak of 50.00
        const char* stored;       // soft drinks | beer | wine | mixed drinks
    } cases[] = {
        {"T2", {}, "0.0|0.0|0.0|0.0"},
        {"T3", {{"r", 4.5}, {"r", 9}}, "0.0|13.5|0.0|0.0"},
        {"T4",
         {{"d", 3}, {"r", 4.5}, {"w", 12}, {"x", 8.25}, {"s", 2}, {"c", 6}},
         "3.0|4.5|12.0|8.25"},
        {"T5", {{"x", 7}, {"x", 7}, {"d", 2.5}}, "2.5|0.0|0.0|14.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES (?, '80', 0)",
                         {c.table});
        billLine(c.table, 1, "Steak", "c", 2, 25, 50);
        double due = 50;
        double recordid = 2;
        for (const Line& l : c.lines) {
            billLine(c.table, recordid++, "Drink", l.origin, 1, l.total, l.total);
            due += l.total;
        }
        const QString amount = QString::number(due, 'f', 2);
        cashform& pay = open(c.table, amount);
        pay.cashtext->setText(amount);
        pay.cashreceivedtext->setText(amount);
        pay.Command2->click();
        EXPECT_EQ(boxes(), QStringList{});
        EXPECT_EQ(shared()
                      .scalar("SELECT na || '|' || beer || '|' || wine || '|' || mixd FROM "
                              "savedbills WHERE \"table\" = ?",
                              {c.table})
                      .toString(),
                  c.stored);
        pay.Command9->click();
    }
}

TEST_F(ProcessPaymentTest, TheDrawerPrinterMustBeChosenBeforeAnythingIsWritten) {
    struct Case {
        QVariant drawprinter;
        const char* message;
    } cases[] = {
        {QVariant(),
         "IMPORTANT\r==============================\rTo process this "
         "Information,you must select the Printer, where the cash drawer is attached "
         "to.\rTo select the printer go to SETUP AND PREFERENCES via the welcome "
         "screen"},
        {QString(""),
         "You must select the Printer, where the cash drawer is attached to in the "
         "TOOLBOX, before this transaction can be processed"},
    };
    for (const Case& k : cases) {
        local().execute("UPDATE setup SET drawprinter = ?", {k.drawprinter});
        cashform& c = open();
        c.cashbutt->click();
        c.cashreceivedtext->setText("50");
        c.Command2->click();
        EXPECT_EQ(boxes(), QStringList{k.message});
        EXPECT_TRUE(drawerlog().isEmpty());
        EXPECT_TRUE(kicks().isEmpty());
        c.unload();
    }
}

// The drawer-log row is written for every payment that passes, the kick only for cash. After
// a recording that failed, OK with the same tenders neither logs nor kicks again; other
// tenders are another opening of the drawer, logged and kicked.
TEST_F(ProcessPaymentTest, TheDrawerIsLoggedAndOpenedOnceForTheTendersItWasOpenedFor) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.tabtext->setText("50");
    c.accountcustomer = "12";
    db::writehooks::failWriteOn("savedbills");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_TRUE(kicks().isEmpty());  // no cash: the drawer stays shut
    EXPECT_EQ(drawerlog(), QStringList{"Kim|T1|50.00|Charged to Tab ID:12|TILL1|"
                                       "2026-12-15 00:00:00|1899-12-30 09:30:00"});
    c.unload();

    cashform& again = open();
    again.cashbutt->click();
    again.cashreceivedtext->setText("60");
    db::writehooks::failWriteOn("savedbills");
    again.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_EQ(kicks(), QList<QByteArray>{kick()});
    db::writehooks::failWriteOn("savedbills");
    again.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_EQ(drawerlog().size(), 2);
    again.cashreceivedtext->setText("70");
    again.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(kicks().size(), 2);
    EXPECT_EQ(drawerlog().size(), 3);
    EXPECT_EQ(drawerlog().last().section('|', 1, 3), "T1|50.00|");
    EXPECT_EQ(recorded(), "50 50 1 1 1");
}

// A deposit's row in the drawer log holds the cash that went into the drawer, not the
// booking's total: a deposit by card alone put none there.
TEST_F(ProcessPaymentTest, AFunctionDepositIsLoggedAsFunctionWithTheCashTaken) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    struct Case {
        const char* name;
        const char* card;
        const char* cash;
        const char* logged;
        bool kicked;
    } cases[] = {
        {"by card", "40", "", "Kim|Function|0.00|", false},
        {"in cash", "", "20", "Kim|Function|20.00|", true},
        {"card and cash", "15", "12.5", "Kim|Function|12.50|", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shared().execute("DELETE FROM functions");
        shared().execute("DELETE FROM cashdrawerlog");
        shared().execute(
            "INSERT INTO functions (bookingid, cname, people, costperhead, paid, balance) VALUES "
            "('501', 'Ann', 10, 10, 0, 100)");
        printers_->clearLog();
        customers::funcform& f = forms::loaded<customers::funcform>();
        f.setbooking({"501", "Ann", Money(), Money::fromDouble(100)});
        f.doingdeposit->setText("true");
        cashform& c = open("F", "100.00");
        c.cardtext1->setText(k.card);
        c.cashbutt->click();
        c.cashtext->setText(k.cash);
        dialogs_.answer(dialogs::Answer::No);
        c.Command2->click();
        EXPECT_EQ(drawerlog().value(0).section('|', 0, 3), k.logged);
        EXPECT_EQ(drawerlog().size(), 1);
        EXPECT_EQ(kicks().isEmpty(), !k.kicked);
        EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to print a booking receipt for Ann",
                                        "Payment for this Function has been successfully "
                                        "processed and recorded"}));
        c.unload();
    }
}

// A guest paying in the second currency hands over its amounts; the shift records the local
// ones, and a retry after a failure converts from the same tenders, never twice.
TEST_F(ProcessPaymentTest, ABillPaidInTheSecondCurrencyIsRecordedInTheLocalOne) {
    shared().execute("UPDATE setup SET xrate = 2, xsymbol = 'E'");
    dialogs_.answer(dialogs::Answer::Yes);
    cashform& c = open();
    EXPECT_EQ(boxes(),
              QStringList{"The Total of 50.00 $ equals 100.00 E\r\rWould like to pay in E ?"});
    ASSERT_EQ(c.total->text(), "100.00");
    c.cashbutt->click();
    c.cashreceivedtext->setText("100");
    db::writehooks::failWriteOn("savedbills");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(recorded(), "50 50 1 1 1");
}

// The drawer port refuses the kick: the bill printer's driver opens it instead; when the bill
// printer is not there the tenders stay for another try; when the driver fails too the screen
// is left with the bill open.
TEST_F(ProcessPaymentTest, AKickThatFailsFallsBackToThePrinterOrStops) {
    printers_->refusePort("LPT1:");
    {
        cashform& c = open();
        c.cashbutt->click();
        c.cashreceivedtext->setText("50");
        c.Command2->click();
        EXPECT_TRUE(boxes().isEmpty());
        // The driver's "A" opens the drawer, then the receipt prints.
        const QList<devices::Document> docs = printers_->documents("bill");
        ASSERT_EQ(docs.size(), 2);
        EXPECT_EQ(docs[0].texts(), QStringList{"A"});
        EXPECT_TRUE(docs[1].texts().join('\n').contains("Tendered: Cash"));
        EXPECT_EQ(drawerlog().size(), 1);
        c.unload();
    }
    {
        printers_->refusePort("LPT1:");
        local().execute("UPDATE setup SET billprinter = 'nosuch'");
        cashform& c = open();
        c.cashbutt->click();
        c.cashreceivedtext->setText("50");
        c.Command2->click();
        EXPECT_EQ(boxes(), QStringList{"IMPORTANT\r========================\rTillora tried to "
                                       "locate the NOSUCH Printer\rBut, was unable to locate it "
                                       "under Windows' Printers and Faxes\rPlease change the "
                                       "selected printer in Setup and Preferences"});
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(c.cashreceivedtext->text(), "50");
        EXPECT_EQ(drawerlog().size(), 2);
        // OK again logs the opening it then makes.
        printers_->refusePort("LPT1:");
        c.Command2->click();
        boxes();
        EXPECT_EQ(drawerlog().size(), 3);
        c.unload();
    }
    {
        local().execute("UPDATE setup SET billprinter = 'bill'");
        printers_->refusePort("LPT1:");
        printers_->failEndDoc(1);
        cashform& c = open();
        c.cashbutt->click();
        c.cashreceivedtext->setText("50");
        c.Command2->click();
        EXPECT_EQ(boxes(), QStringList{"The Specified Printer....BILL... does not have a "
                                       "cashdrawer attached to it,or cannot open the cashdrawer "
                                       "via a Network Station\r Please check the cashdrawer "
                                       "connection or select a different printer in the "
                                       "TOOLBOX"});
        EXPECT_FALSE(c.isLoaded());
        EXPECT_TRUE(forms::instance<orderentry::enterceipt>().isVisible());
        EXPECT_EQ(drawerlog().size(), 4);
    }
}

TEST_F(ProcessPaymentTest, TheDrawerLogThatCannotBeWrittenStopsBeforeTheKick) {
    shared().execute("DROP TABLE cashdrawerlog");
    cashform& c = open();
    c.cashbutt->click();
    c.cashreceivedtext->setText("50");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{format::unableToCompleteText(
                           "The database engine cannot find the input table "
                           "(cashdrawerlog).")});
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_TRUE(c.isVisible());
}

// Cash, OK: the drawer opens, the payment is recorded and only then shown as processed; OK
// again records nothing more.
TEST_F(ProcessPaymentTest, ACashPaymentIsRecordedOnceAndShownAfterItsCommit) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.cashbutt->click();
    c.cashreceivedtext->setText("60");
    EXPECT_EQ(recorded(), "0 0 0 0 0");
    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(recorded(), "50 50 1 1 1");
    EXPECT_EQ(c.printedtext->text(), "y");
    EXPECT_TRUE(c.Command2->isHidden());
    EXPECT_TRUE(c.cancelbutt->isHidden());
    EXPECT_TRUE(c.resetbutt->isHidden());
    EXPECT_EQ(c.chtext->text(), "Change: $ 10.00");
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 50.0);
    c.Command2->click();
    EXPECT_EQ(recorded(), "50 50 1 1 1");
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_EQ(drawerlog().size(), 1);
    EXPECT_TRUE(c.isVisible());  // open for tips
}

// A receipt the bill printer cannot print is told once; the payment is recorded all the same,
// and OK again neither prints nor tells it again.
TEST_F(ProcessPaymentTest, AReceiptThatCannotBePrintedIsToldAndThePaymentRecorded) {
    local().execute("UPDATE setup SET billprinter = 'nowhere'");
    cashform& c = open();
    c.cashbutt->click();
    c.cashreceivedtext->setText("50");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"The Specified Printer bill can not be printed to, the receipt "
                                   "could not be printed"});
    EXPECT_EQ(recorded(), "50 50 1 1 1");
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_TRUE(c.Command2->isHidden());
    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(recorded(), "50 50 1 1 1");
}

// The change line touched leaves for the order screen once the payment is processed, and does
// nothing before.
TEST_F(ProcessPaymentTest, TheChangeLineLeavesOnlyOnceThePaymentIsProcessed) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.cashbutt->click();
    c.cashreceivedtext->setText("60");
    QTest::mouseClick(c.chtext, Qt::LeftButton);
    EXPECT_TRUE(c.isVisible());
    c.Command2->click();
    QTest::mouseClick(c.chtext, Qt::LeftButton);
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_EQ(recorded(), "50 50 1 1 1");
}

// The recording fails: the message once, nothing recorded, the tenders kept; OK records it
// once without opening the drawer again.
TEST_F(ProcessPaymentTest, AFailedRecordingIsRetriedWithoutASecondKick) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.cashbutt->click();
    c.cashreceivedtext->setText("50");
    db::writehooks::failWriteOn("savedbills");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_EQ(recorded(), "0 0 0 0 0");
    EXPECT_EQ(c.printedtext->text(), "n");
    EXPECT_FALSE(c.Command2->isHidden());
    EXPECT_EQ(c.cashtext->text(), "50.00");
    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(recorded(), "50 50 1 1 1");
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_EQ(drawerlog().size(), 1);
}

// The host is off the network at OK: the member is told so, that nothing was taken and what to
// do; nothing is written, the drawer stays shut and the tenders stay. Once the host is back, OK
// takes the payment once.
TEST_F(ProcessPaymentTest, APaymentWhileTheHostCannotBeReachedTakesNothingAndIsTakenOnceItIsBack) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.cashbutt->click();
    c.cashreceivedtext->setText("60");
    const QString share = netFolder() + "/HOST";
    ASSERT_TRUE(QDir().rename(share, share + "-off"));
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"The host computer \\\\HOST\\Tillora cannot be reached: nothing "
                                   "of this payment has been taken.\rPress OK /Process Payment "
                                   "again once the host is back on the network."});
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_FALSE(c.Command2->isHidden());
    EXPECT_EQ(c.cashreceivedtext->text(), "60");
    ASSERT_TRUE(QDir().rename(share + "-off", share));
    EXPECT_EQ(recorded(), "0 0 0 0 0");
    EXPECT_TRUE(drawerlog().isEmpty());

    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(recorded(), "50 50 1 1 1");
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_EQ(drawerlog().size(), 1);
}

// Only a shared database on another computer is a host out of reach; one on this computer that
// is missing, and a database held by another, are told as before.
TEST(PaymentFailureTest, AMissingSharedDatabaseOnAnotherComputerIsItsHostOutOfReach) {
    const db::DbError missing(db::err::kFileNotFound, "Could not find file 'x'.");
    const db::DbError locked(db::err::kLocked, "locked");
    const QString host =
        "The host computer \\\\TILL1\\Tillora cannot be reached: nothing of this payment has "
        "been taken.\rPress OK /Process Payment again once the host is back on the network.";
    EXPECT_EQ(payment::failuremessage(missing, "\\\\TILL1\\Tillora\\kel"), host);
    EXPECT_EQ(payment::failuremessage(missing, "//TILL1/Tillora/kel"), host);
    EXPECT_EQ(payment::failuremessage(missing, "c:\\tillora\\kel"),
              payment::failuremessage(missing));
    EXPECT_EQ(payment::failuremessage(missing, ""), payment::failuremessage(missing));
    EXPECT_EQ(payment::failuremessage(locked, "\\\\TILL1\\Tillora\\kel"),
              payment::generalfailuremessage());
}

TEST_F(ProcessPaymentTest, ABillPaidAtAnotherWorkstationIsNotRecordedAgain) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.cardtext1->setText("50");
    shared().execute("UPDATE tables SET Billpaid = 1");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{kGeneral});
    EXPECT_EQ(recorded(), "0 0 0 1 0");
    EXPECT_EQ(c.printedtext->text(), "n");
}

// The tip panel's run after the payment was recorded closes the screen and records nothing.
TEST_F(ProcessPaymentTest, TheRunAfterATipClosesTheScreenWithoutRecordingAgain) {
    shared().execute("UPDATE setup SET billprinter = 'false'");
    cashform& c = open();
    c.cardtext1->setText("50");
    c.Command2->click();
    EXPECT_EQ(recorded(), "0 0 1 1 1");
    c.tipprocessed = true;
    c.Command2->click();
    EXPECT_EQ(recorded(), "0 0 1 1 1");
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_TRUE(boxes().isEmpty());
}

// The shared database is on the host's share: a file gone from it is the host out of reach.
const QString kHostAway =
    "The host computer \\\\HOST\\Tillora cannot be reached: nothing of this payment has been "
    "taken.\rPress OK /Process Payment again once the host is back on the network.";

QString cause(const QString& description) {
    return format::unableToCompleteText(description);
}

// Calls `onStatement` with the text of every statement the connection starts, while it lives.
class StatementWatch {
  public:
    StatementWatch(const db::Database& db, std::function<void(const QByteArray&)> onStatement)
        : db_(db), onStatement_(std::move(onStatement)) {
        sqlite3_trace_v2(db_.handle(), SQLITE_TRACE_STMT, &StatementWatch::onTrace, this);
    }
    ~StatementWatch() { sqlite3_trace_v2(db_.handle(), 0, nullptr, nullptr); }
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

  private:
    static int onTrace(unsigned, void* self, void*, void* sql) {
        static_cast<StatementWatch*>(self)->onStatement_(static_cast<const char*>(sql));
        return 0;
    }
    db::Database db_;
    std::function<void(const QByteArray&)> onStatement_;
};

// Bill 77 of table T1 (50.00) paid by card, no receipt, while the shared database fails.
class FailureCauseTest : public ProcessPaymentTest {
  protected:
    void SetUp() override {
        ProcessPaymentTest::SetUp();
        shared().execute("UPDATE setup SET billprinter = 'false'");
    }
    QString recorded() { return paymentfigures("cardpaid"); }

    // The shared database opened as a workstation without write rights on it opens it: the
    // file is read-only and, since root writes whatever a file's mode says (and runs the tests
    // in CI), it is opened under an unprivileged user. Its connection stays read-only until the
    // connections are closed.
    void openreadonly() {
        const QString file = sharedFile("kel.db");
        db::closeAll();
        ASSERT_TRUE(
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (::geteuid() == 0) {
            // The way to the file must be open to that user.
            for (QDir d = QFileInfo(file).dir(); d.path().startsWith(dir_.path()); d.cdUp())
                ::chmod(d.path().toLocal8Bit().constData(), 0755);
            ASSERT_EQ(::seteuid(65534), 0);
            try {
                shared();
            } catch (...) {
            }
            ASSERT_EQ(::seteuid(0), 0);
        }
        ASSERT_EQ(sqlite3_db_readonly(shared().handle(), "main"), 1);
    }

    // Makes the fault and returns what mends it.
    using Fault = std::function<std::function<void()>()>;
    struct Cause {
        const char* name;
        Fault fault;
        QString message;
        bool retried;  // once mended, OK records the payment
    };

    QString before_;  // what stood recorded when OK was pressed
};

// What OK /Process Payment tells when the payment cannot be recorded: the bill taken by another
// workstation (paid meanwhile, or the shared database held beyond the wait) is the general
// message; a shared database that is read-only, full, gone or damaged is named by its cause.
// Either way nothing of the payment is recorded and its tenders stay for OK again.
TEST_F(FailureCauseTest, EachFailureIsToldByItsCauseAndNothingIsRecorded) {
    const QString file = sharedFile("kel.db");
    const Cause causes[] = {
        {"read-only shared database",
         [&] {
             openreadonly();
             return [&] {
                 QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
                 db::closeAll();
             };
         },
         cause("Cannot update. Database or object is read-only."), true},
        {"full shared database",
         [&] {
             // The archive's pages filled and no page may be added: the next archive row
             // finds no room.
             db::Database db = shared();
             db.execute("PRAGMA synchronous=OFF");
             db.scalar("PRAGMA max_page_count = " + db.scalar("PRAGMA page_count").toString());
             try {
                 for (int i = 0; i < 100000; ++i)
                     db.execute("INSERT INTO savedbills (\"table\") VALUES ('filler')");
             } catch (const db::DbError& e) {
                 EXPECT_EQ(e.number(), db::err::kDiskFull);
             }
             db.execute("PRAGMA synchronous=FULL");
             return [&] {
                 db::Database again = shared();
                 again.scalar("PRAGMA max_page_count = 1073741823");
                 again.execute("DELETE FROM savedbills WHERE \"table\" = 'filler'");
             };
         },
         cause("Disk or network error."), true},
        {"no file of the share may grow",
         [] {
             auto full = std::make_shared<test::FilesTakeNoBytes>();
             return [full]() mutable { full.reset(); };
         },
         cause("disk I/O error"), true},
        {"shared database removed",
         [&] {
             EXPECT_TRUE(QFile::rename(file, file + ".gone"));
             return [&] { QFile::rename(file + ".gone", file); };
         },
         kHostAway, true},
        {"shared database removed while the payment is recorded",
         [&] {
             // Gone once the recording holds the database, before its first write.
             auto watch = std::make_shared<StatementWatch>(shared(), [&](const QByteArray& sql) {
                 if (sql.contains("SELECT Billpaid AS paid FROM tables"))
                     QFile::rename(file, file + ".gone");
             });
             return [&, watch]() mutable {
                 watch.reset();
                 QFile::rename(file + ".gone", file);
             };
         },
         kHostAway, true},
        {"damaged shared database",
         [&] {
             db::closeAll();
             QFile f(file);
             EXPECT_TRUE(f.open(QIODevice::ReadWrite));
             auto header = std::make_shared<QByteArray>(f.read(100));
             f.seek(0);
             f.write(QByteArray(100, 'x'));
             f.close();
             return [&, header] {
                 QFile mended(file);
                 EXPECT_TRUE(mended.open(QIODevice::ReadWrite));
                 mended.write(*header);
                 mended.close();
                 db::closeAll();
             };
         },
         cause(QString("Unrecognized database format '%1'.").arg(file)), true},
        {"bill paid meanwhile at another workstation",
         [&] {
             db::closeAll();
             EXPECT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
             test::OtherWorkstation till2([&] {
                 payment::PaymentRecord p;
                 p.payid = "till2-T1";
                 p.tableid = "T1";
                 p.billno = "77";
                 p.stationid = "TILL2";
                 p.total = Money::fromDouble(format::val("50.00"));
                 p.totalshown = "50.00";
                 p.facts.billtotal = Money::fromCents(5000);
                 p.tenders.cards[0] = Money::fromCents(5000);
                 return payment::recordpayment(db::Database::open(file),
                                               db::Database::open(productFile("till2.db")),
                                               p) == payment::Recorded::Done
                            ? QString("paid")
                            : QString("not paid");
             });
             EXPECT_EQ(till2.finish(), "paid");
             before_ = recorded();
             return [] {};
         },
         kGeneral, false},
        {"shared database held by another workstation beyond the wait",
         [&] {
             auto other = std::shared_ptr<sqlite3>(
                 [&] {
                     sqlite3* h = nullptr;
                     sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
                     return h;
                 }(),
                 sqlite3_close);
             EXPECT_EQ(sqlite3_exec(other.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_busy_timeout(shared().handle(), 50);
             return [other] { sqlite3_exec(other.get(), "ROLLBACK", nullptr, nullptr, nullptr); };
         },
         kGeneral, true},
    };
    for (const Cause& c : causes) {
        SCOPED_TRACE(c.name);
        // The bill open again, nothing paid yet.
        shared().execute("UPDATE tables SET Billpaid = 0");
        for (const char* table : {"savedbills", "ALLdailytrans", "payjournal"})
            shared().execute(QString("DELETE FROM ") + table);
        for (const char* table : {"dailytrans", "payapplied"})
            local().execute(QString("DELETE FROM ") + table);
        forms::destroyAll();
        cashform& pay = test::handover({"T1", "50.00"});
        pay.cardtext1->setText("50.00");
        before_ = recorded();
        ASSERT_EQ(before_, "0 0 0 0 0");
        std::function<void()> mend = c.fault();
        pay.Command2->click();
        const QStringList told = boxes();
        mend();
        EXPECT_EQ(told, QStringList{c.message});
        EXPECT_EQ(recorded(), before_);
        EXPECT_EQ(pay.cardtext1->text(), "50.00");
        EXPECT_FALSE(pay.Command2->isHidden());
        EXPECT_EQ(pay.printedtext->text(), "n");
        // OK again, the fault mended: the payment is recorded once, unless the bill is gone.
        pay.Command2->click();
        if (c.retried) {
            EXPECT_TRUE(boxes().isEmpty());
            EXPECT_TRUE(pay.Command2->isHidden());
            EXPECT_EQ(recorded(), "50 50 1 1 1");
        } else {
            EXPECT_EQ(boxes(), QStringList{kGeneral});
            EXPECT_EQ(recorded(), before_);
        }
        pay.unload();
    }
}

}  // namespace
}  // namespace tillora
