/*
 * Drives the payment screen through its own widgets and checks the balance, change, discount,
 * voucher and customer account it shows. A test changes the setup rows first, because the opening
 * reads them, then calls `open()`, presses buttons or fills boxes, and reads the result. The
 * answer to a dialog has to be queued in `dialogs_` before the click that raises it, and `boxes()`
 * then gives the texts shown since it was last read. What went to the customer pole is read back
 * from its spool.
 */
#include <QLabel>
#include <QTest>

#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "support/handover.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using payment::cashform;

class CashformTest : public test::WorkstationTest {
  protected:
    // The base set-up runs first, as the rows updated here must already exist. Sixteen ones in
    // `domistring` leave the cash buttons showing, and with `usepaygetway` 0 the card section is
    // the four plain amount boxes.
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute(
            "UPDATE setup SET domistring = '1111111111111111', currsymbol = '$', "
            "voucherb = 'Coupon', voucherc = 'Dining card', usepaygetway = 0");
        // This name ties the pole to the spool that `poleBytes()` reads.
        local().execute("UPDATE setup SET poleprinter = 'pole'");
        test::business([](auto& b) { b.currsymbol = "$"; });
    }
    // Bill 77 of table T1 handed over for 50.00, as PAY hands it over.
    cashform& open(const QString& table = "T1", const QString& amount = "50.00") {
        return test::handover({table, amount});
    }
    // `keys` may hold digits and a point only: `digitValue()` gives -1 for a character that is no
    // digit, which is no index. Button 12 is the point, and button 11 clears.
    static void key(cashform& c, const QString& keys) {
        for (QChar k : keys) c.Command3[k == '.' ? 12 : k.digitValue()]->click();
    }
    // A touch does more than move the focus: `key()` then types into that box, and the cheque box
    // is emptied by it.
    static void touch(QLineEdit* box) { QTest::mouseClick(box, Qt::LeftButton); }
    static bool red(const cashform& c) {
        return c.Shape4->palette().color(QPalette::Window) == QColor(255, 0, 0);
    }
    // The bytes pile up over a test, so callers look at the end or past a length noted earlier.
    // Entries that are not raw are passed over.
    QByteArray poleBytes() {
        QByteArray bytes;
        for (const auto& e : devices::readSpool("pole"))
            if (e.kind == devices::SpoolEntry::Kind::Raw) bytes += e.bytes;
        return bytes;
    }
    QByteArray databases() {
        QByteArray all;
        for (db::Database d : {local(), shared()})
            for (const char* t : {"tables", "loyalty", "unredvoucher", "setup", "tablecontent"})
                all += d.scalar(QString("SELECT group_concat(quote(t.rowid)) || count(*) FROM %1 t")
                                    .arg(t))
                           .toString()
                           .toUtf8();
        return all;
    }
};

TEST_F(CashformTest, TheBalanceFollowsEveryBoxAndItsColourFollowsTheBalance) {
    cashform& c = open();
    EXPECT_EQ(c.window()->windowTitle(), "KEL-TABLE PAYMENT FORM");
    EXPECT_EQ(c.balancetext->text(), "50.00");
    EXPECT_TRUE(red(c));
    c.cardbutt->click();
    EXPECT_FALSE(c.Frame2->isHidden());
    touch(c.cardtext2);
    key(c, "20");
    EXPECT_EQ(c.cardtext2->text(), "20");
    EXPECT_EQ(c.balancetext->text(), "30.00");
    touch(c.tiptext);
    key(c, "5");
    EXPECT_EQ(c.balancetext->text(), "35.00");  // a tip is owed on top
    c.giftbutt->click();
    touch(c.chequetext);
    key(c, "35");
    EXPECT_EQ(c.balancetext->text(), "0.00");
    EXPECT_FALSE(red(c));
    touch(c.chequetext);  // touching the cheque empties it
    EXPECT_EQ(c.balancetext->text(), "35.00");
    // An overpayment shows 0.00 and green.
    touch(c.gifttext[2]);
    // 20 by card and 99 by voucher against 50 plus a tip of 5 is 64 too much, yet the balance
    // stops at 0.00.
    key(c, "99");
    EXPECT_EQ(c.balancetext->text(), "0.00");
    EXPECT_FALSE(red(c));
    EXPECT_TRUE(boxes().isEmpty());
}

// Without the gateway the card section is four boxes: each says which card it takes, from just
// above it, and a touch on it types that card's amount.
TEST_F(CashformTest, EachCardBoxIsLabelledWithItsCard) {
    cashform& c = open();
    c.cardbutt->click();
    const std::array<QLineEdit*, 4> cards{c.cardtext1, c.cardtext2, c.cardtext3, c.cardtext4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto* caption = c.Frame2->findChild<QLabel*>(QString("cardlabel_%1").arg(i));
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->isVisibleTo(c.window()));
        EXPECT_EQ(caption->text(), QString("Card %1").arg(i + 1));
        const QRect box = cards[std::size_t(i)]->geometry();
        EXPECT_EQ(caption->geometry().left(), box.left());
        // In Qt `bottom()` is top + height - 1, hence the + 1; the caption must then end within a
        // pixel of its box.
        EXPECT_NEAR(caption->geometry().bottom() + 1, box.top(), 1);
        touch(cards[std::size_t(i)]);
        key(c, QString::number(i + 1));
    }
    EXPECT_EQ(c.cardtext4->text(), "4");
    EXPECT_EQ(c.balancetext->text(), "40.00");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CashformTest, AnAmountThatIsNoMoneyIsRefusedAndTheBoxKeepsItsAmount) {
    cashform& c = open();
    c.cardtext1->setText("12.50");
    // Letters, a minus sign, a third decimal and a number too large: each brings one box, and
    // 12.50 stays, leaving 50.00 - 12.50 = 37.50 owed.
    for (const char* bad : {"12abc", "-5", "1.234", "9999999999999999"}) {
        c.cardtext1->setText(bad);
        EXPECT_EQ(c.cardtext1->text(), "12.50") << bad;
        EXPECT_EQ(c.balancetext->text(), "37.50") << bad;
        EXPECT_EQ(boxes().size(), 1) << bad;
    }
}

TEST_F(CashformTest, CashGivesTheChangeLineAndThePoleShowsDueAndChange) {
    cashform& c = open("T1", "42.50");
    const QByteArray due = QByteArray(61, ' ') + "\r\nDue: $42.50\r\n";
    EXPECT_TRUE(poleBytes().endsWith(due));
    // Taking cash puts the whole amount owed into the cash part, so the balance falls to 0.00
    // before a note is received. The change line goes by the cash received, which is still
    // nothing.
    c.cashbutt->click();
    EXPECT_EQ(c.cashtext->text(), "42.50");
    EXPECT_EQ(c.balancetext->text(), "0.00");
    EXPECT_EQ(c.chtext->text(), "Still need $42.50");
    key(c, "50");
    EXPECT_EQ(c.changetext->text(), "7.50");
    EXPECT_EQ(c.chtext->text(), "change $:7.50");
    const QByteArray b22(22, ' ');
    EXPECT_TRUE(poleBytes().endsWith(b22 + "\r\n\r\r\n" + b22 + "\r\n\r\r\n" + QByteArray(41, ' ') +
                                     "Due: $42.50\r\nChange: $7.50\r\n"));
    c.Command3[11]->click();  // CLEAR
    c.fifbutt[11]->click();   // 20
    c.fifbutt[11]->click();
    // After the clear the notes add up: 20 + 20 = 40.00, which is 2.50 short of 42.50.
    EXPECT_EQ(c.cashreceivedtext->text(), "40.00");
    EXPECT_EQ(c.chtext->text(), "Still need $2.50");
}

TEST_F(CashformTest, AQuickSaleReplacesTheAmountWithTheFirstKeyAndTheFirstNote) {
    cashform& c = open("CS1");
    EXPECT_EQ(c.orgtext->text(), "cashsale");
    c.cashreceivedtext->setText("50.00");
    // The 2 replaces 50.00 and the 0 is appended. The first note then replaces the typed 20, and
    // only the second note adds: 10 + 10.
    key(c, "20");
    EXPECT_EQ(c.cashreceivedtext->text(), "20");
    c.fifbutt[10]->click();
    EXPECT_EQ(c.cashreceivedtext->text(), "10.00");
    c.fifbutt[10]->click();
    EXPECT_EQ(c.cashreceivedtext->text(), "20.00");
}

// A quick sale takes the cash before "CASH PAYMENTS": the change is what the cash leaves over
// the amount owed, and what is short is still needed.
TEST_F(CashformTest, AQuickSaleShowsTheChangeOverTheAmountOwedBeforeItsCashPartIsSet) {
    cashform& c = open("CS1", "3.50");
    c.fifbutt[9]->click();  // 5
    EXPECT_EQ(c.chtext->text(), "change $:1.50");
    EXPECT_EQ(c.changetext->text(), "1.50");
    c.Command3[11]->click();  // CLEAR
    c.fifbutt[8]->click();    // 2
    EXPECT_EQ(c.chtext->text(), "Still need $1.50");
    c.cashbutt->click();
    // The 2 received before the cash part was set still counts, so this one makes 4.00 against
    // 3.50.
    c.fifbutt[8]->click();
    EXPECT_EQ(c.cashtext->text(), "3.50");
    EXPECT_EQ(c.chtext->text(), "change $:0.50");
}

TEST_F(CashformTest, TheNotesShownFollowTheDenominationMask) {
    // The character at position i, counted from 0, goes with `fifbutt[i]`: the zeros at 1, 4, 14
    // and 15 hide 0.02, 0.20, 200 and 500.
    shared().execute("UPDATE setup SET domistring = '1011011111111100'");
    cashform& c = open();
    QStringList hidden;
    for (QPushButton* b : c.fifbutt)
        if (b->isHidden()) hidden << b->text();
    EXPECT_EQ(hidden, (QStringList{"0.02", "0.20", "200", "500"}));
}

TEST_F(CashformTest, TheOpeningTakesTheBusinessRowAsItIsThenAndTellsWhenThereIsNone) {
    // What an earlier read left counts for nothing: the row is read again.
    test::business([](auto& b) {
        b.currsymbol = "EUR";
        b.voucherc = "Gone";
    });
    // The row and the earlier read now differ in symbol and voucher name, so the labels show which
    // one the opening used.
    shared().execute("UPDATE setup SET currsymbol = 'R'");
    cashform& c = open();
    EXPECT_EQ(c.symbol->text(), "R");
    EXPECT_EQ(c.vouch[1]->text(), "Coupon");
    EXPECT_EQ(c.vouch[2]->text(), "Dining card");
    EXPECT_TRUE(boxes().isEmpty());
    forms::destroyAll();

    shared().execute("DELETE FROM setup");
    open();
    EXPECT_EQ(boxes(), QStringList{"Tillora was unable to complete the task due to the following "
                                   "reason:\rNo current record."});
}

TEST_F(CashformTest, TheDiscountComesOffWhatIsOwedAndNeverAboveAHundredPercent) {
    cashform& c = open("T1", "80.00");
    c.discbutt->click();
    // `mindisc` raises the discount by one percent and `plusdisc` lowers it: 3% off 80.00 leaves
    // 77.60, 2% leaves 78.40.
    for (int i = 0; i < 3; ++i) c.mindisc->click();
    EXPECT_EQ(c.discper->text(), "3");
    EXPECT_EQ(c.balowe->text(), "77.60");
    c.plusdisc->click();
    EXPECT_EQ(c.balowe->text(), "78.40");
    // `currper` takes an amount, not a percentage: 100 off 80.00 stops at 0.00, and 10 gives
    // 70.00.
    c.currper->setText("100");
    EXPECT_EQ(c.balowe->text(), "0.00");
    c.currper->setText("10");
    c.okpercbutt->click();
    EXPECT_EQ(c.total->text(), "70.00");
    EXPECT_EQ(c.balancetext->text(), "70.00");
    c.discbutt->click();
    // A hundred steps reach 100% without a box; the next one is refused and the percentage stays.
    // Cancelling then leaves the earlier 70.00.
    for (int i = 0; i < 100; ++i) c.mindisc->click();
    EXPECT_EQ(c.balowe->text(), "0.00");
    c.mindisc->click();
    EXPECT_EQ(boxes(), QStringList{"The Discount can not be more than 100%"});
    EXPECT_EQ(c.discper->text(), "100");
    c.canbutt->click();
    EXPECT_EQ(c.total->text(), "70.00");
}

TEST_F(CashformTest, AGiftVoucherIsLookedUpAndTakenForItsValue) {
    shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (1001, 25)");
    cashform& c = open("T1", "40.00");
    c.giftbutt->click();
    // An unknown voucher leaves the balance alone and the button ready for another try; 1001 takes
    // 25 off 40.00 and hides the button.
    dialogs_.type("999");
    c.giftshield->click();
    EXPECT_EQ(boxes(), (QStringList{"Please enter the Giftvoucher ID",
                                    "And unredeemend Gift Voucher with this ID, can not be "
                                    "located,this Voucher might have been redeemend already"}));
    EXPECT_EQ(c.balancetext->text(), "40.00");
    dialogs_.type("1001");
    c.giftshield->click();
    boxes();
    EXPECT_EQ(c.gifttext[0]->text(), "25");
    EXPECT_EQ(c.vcid->text(), "1001");
    EXPECT_EQ(c.balancetext->text(), "15.00");
    EXPECT_TRUE(c.giftshield->isHidden());
    EXPECT_EQ(c.vouch[1]->text(), "Coupon");
}

TEST_F(CashformTest, TheAccountTakesWhatIsOwedWithinTheCustomersLimit) {
    shared().execute(
        "INSERT INTO loyalty (id, cname, balance, \"limit\") VALUES (5, 'Lee', 80, 100)");
    // A balance of 80 with 20.00 owed reaches the limit of 100 exactly, which is allowed; one cent
    // more is not.
    struct Case {
        const char* owed;
        bool accepted;
    } cases[] = {{"20.00", true}, {"20.01", false}};
    for (const Case& k : cases) {
        cashform& c = open("T1", k.owed);
        dialogs_.type("5");
        c.shape1->click();
        if (k.accepted) {
            EXPECT_EQ(boxes(), QStringList{"Please enter the Customer's ID"}) << k.owed;
            EXPECT_EQ(c.cidlabel->text(), "5");
            EXPECT_EQ(c.orgtext->text(), "tab");
            EXPECT_EQ(c.balancetext->text(), "0.00");
        } else {
            EXPECT_EQ(boxes(), (QStringList{"Please enter the Customer's ID",
                                            "The Limit of Customer LEE has been reached"}));
            EXPECT_TRUE(c.tabtext->text().isEmpty());
            EXPECT_EQ(c.balancetext->text(), k.owed);
        }
        c.unload();
    }
    cashform& c = open();
    // Typing abc ends after the question, with no message that the customer was not found.
    dialogs_.type("abc");
    c.shape1->click();
    EXPECT_EQ(boxes(), QStringList{"Please enter the Customer's ID"});
}

TEST_F(CashformTest, TheAccountIsOnlyACustomersWhenItsIdIsTypedWhole) {
    shared().execute(
        "INSERT INTO loyalty (id, cname, balance, \"limit\") VALUES (5, 'Lee', 0, 100)");
    const QString kNotFound =
        "Sorry, but no Customer with this ID could be located, please try again later";
    struct Case {
        const char* typed;
        bool found;
    };
    // Spaces around the number and leading zeros are accepted, and the label then shows plain 5. A
    // tab, a sign, a separator or trailing letters are not, so 5abc must not open the account of
    // customer 5.
    for (const Case& k :
         {Case{" 5 ", true}, Case{"005", true}, Case{"5abc", false}, Case{"5.0", false},
          Case{"5e0", false}, Case{"-5", false}, Case{"+5", false}, Case{"5,000", false},
          Case{"5 OR 1=1", false}, Case{"5\t", false}, Case{"0", false}}) {
        cashform& c = open("T1", "20.00");
        const QByteArray before = databases();
        dialogs_.type(k.typed);
        c.shape1->click();
        if (k.found) {
            EXPECT_EQ(boxes(), QStringList{"Please enter the Customer's ID"}) << k.typed;
            EXPECT_EQ(c.cidlabel->text(), "5") << k.typed;
        } else {
            EXPECT_EQ(boxes(), (QStringList{"Please enter the Customer's ID", kNotFound}))
                << k.typed;
            EXPECT_TRUE(c.cidlabel->text().isEmpty()) << k.typed;
            EXPECT_EQ(databases(), before) << k.typed;
        }
        c.unload();
    }
}

TEST_F(CashformTest, ResetEmptiesEveryTenderAndDoneLeavesWritingNothing) {
    const QByteArray before = databases();
    cashform& c = open();
    c.cardbutt->click();
    c.cardtext1->setText("10");
    c.chequetext->setText("5");
    c.tiptext->setText("3");
    c.resetbutt->click();
    // Without the reset 50 - 10 - 5 + 3 = 38.00 would be owed.
    EXPECT_EQ(c.balancetext->text(), "50.00");
    EXPECT_FALSE(c.cardbutt->isHidden());
    for (QLineEdit* b : {c.cardtext1.data(), c.chequetext.data(), c.tiptext.data()})
        EXPECT_TRUE(b->text().isEmpty());
    // Noted before leaving, so the check below sees only what was sent to the pole from then on.
    const qsizetype written = poleBytes().size();
    c.Command9->click();
    EXPECT_FALSE(c.isLoaded());
    // The pole blanked (the order screen then greets on it).
    EXPECT_TRUE(poleBytes().mid(written).startsWith(QByteArray(" \r\n\r\r\n \r\n")));
    EXPECT_EQ(databases(), before);
}

TEST_F(CashformTest, PayLaterAsksAndAnsweredNoKeepsEveryTender) {
    cashform& c = open();
    c.cardtext1->setText("10");
    // Answered No, the screen stays open with its 10; the same button answered Yes closes it.
    dialogs_.answer(Answer::No);
    c.cancelbutt->click();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(c.cardtext1->text(), "10");
    dialogs_.answer(Answer::Yes);
    c.cancelbutt->click();
    boxes();
    EXPECT_FALSE(c.isLoaded());
}

}  // namespace
}  // namespace tillora
