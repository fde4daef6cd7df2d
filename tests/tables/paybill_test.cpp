// "PAY " on the order entry screen: the checks of the bill on screen and the hand-over to the
// payment screen, straight to the member in charge of the drawer or after a pincode.
#include "payment/cashform.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using dialogs::Icon;
using orderentry::enterceipt;

const QString kNotPrinted =
    QStringLiteral("You must give the customer a Bill before a payment can be made");

class PayBillTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        shared().execute("UPDATE setup SET printbill = 1");
        screen().staffpin->setText("1234");
    }
    // T1 open with its bill of 28.50, or with nothing on it, printed as `printed` says.
    enterceipt& withBill(bool printed = true, bool lines = true) {
        enterceipt& s = open(1);
        if (!lines) {
            shared().execute("DELETE FROM tablecontent");
        } else if (shared().scalar("SELECT count(*) FROM tablecontent").toInt() == 0) {
            addLine("T1", 1, "Steak", 20);
            addLine("T1", 2, "Wine", 8.5);
        }
        s.readbill("T1");
        markprinted(printed ? "True" : "False");
        return s;
    }
    void drawer(bool live, const QString& incharge) {
        local().execute("UPDATE security SET drawlive = ?, drawincharge = ?",
                        {live ? 1 : 0, incharge});
    }
    static payment::cashform& pay() { return forms::instance<payment::cashform>(); }
    // The hand-over fields as the payment screen holds them.
    static QStringList handedOver() {
        payment::cashform& p = pay();
        QStringList fields{p.bill->text(), p.usertext->text(), p.tabelno->text(),
                           p.balancetext->text(), p.total->text()};
        for (QLineEdit* tender :
             {p.cashtext.data(), p.cashreceivedtext.data(), p.chequetext.data(), p.cardtext1.data(),
              p.cardtext2.data(), p.cardtext3.data(), p.cardtext4.data()})
            fields << tender->text();
        return fields;
    }
    static void typeTenders() {
        payment::cashform& p = forms::loaded<payment::cashform>();
        for (QLineEdit* tender :
             {p.cashtext.data(), p.cashreceivedtext.data(), p.chequetext.data(), p.cardtext1.data(),
              p.cardtext2.data(), p.cardtext3.data(), p.cardtext4.data()})
            tender->setText("9.99");
    }
};

TEST_F(PayBillTest, APrintedBillGoesStraightToTheMemberInChargeOfTheDrawer) {
    drawer(true, "Kim");
    typeTenders();  // left from a payment before
    enterceipt& s = withBill();
    s.openbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(pay().isVisible());
    EXPECT_EQ(handedOver(),
              QStringList({"42", "Kim", "T1", "28.50", "28.50", "", "", "", "", "", "", ""}));
    // The pincode of the member who entered the screen, not that of the member in charge.
    EXPECT_EQ(s.passtext->text(), "1234");
    EXPECT_FALSE(s.ncbutt->isEnabled());
    EXPECT_FALSE(shown(s.passframe));
}

TEST_F(PayBillTest, WithNobodyInChargeOfTheDrawerAPincodeHandsTheBillOver) {
    for (const auto& [live, name] :
         {std::pair{false, "Kim"}, {true, "   "}, {true, ""}, {true, "0"}}) {
        drawer(live, name);
        enterceipt& s = withBill();
        s.openbutt->click();
        EXPECT_TRUE(boxes().isEmpty()) << name;
        EXPECT_FALSE(pay().isVisible()) << name;
        EXPECT_TRUE(shown(s.passframe)) << name;
        EXPECT_EQ(s.destext->text(), "cashform");
        EXPECT_EQ(s.passframe->title(), "Payment");  // the action, not the screen's name
        EXPECT_EQ(s.passtext->text(), "");
    }
    // The manager's pincode: the bill is handed over in the manager's name.
    enterceipt& s = screen();
    s.passtext->setText("8605");
    s.okbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(pay().isVisible());
    EXPECT_EQ(handedOver(),
              QStringList({"42", "Manager", "T1", "28.50", "28.50", "", "", "", "", "", "", ""}));
}

TEST_F(PayBillTest, AnUnprintedBillIsRefusedAndTheScreenGoesIdleButThePaymentScreenHasItsNumber) {
    drawer(true, "Kim");
    enterceipt& s = withBill(false);
    s.openbutt->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Information);
    EXPECT_EQ(boxes(), QStringList({kNotPrinted}));
    EXPECT_TRUE(s.bill[0]->isHidden());
    EXPECT_FALSE(pay().isVisible());
    EXPECT_EQ(pay().bill->text(), "42");

    // Without printing asked for, every bill counts as printed.
    shared().execute("UPDATE setup SET printbill = 0");
    withBill(false).openbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(s.printedtext->text(), "true");
    EXPECT_TRUE(pay().isVisible());
}

TEST_F(PayBillTest, ABillThatCannotBePaidGetsTheFirstReasonThatApplies) {
    drawer(true, "Kim");
    struct Case {
        const char* table;
        const char* total;
        const char* paid;
        const char* printed;
        const char* ftext;
        QString message;  // empty: PAY does nothing
    } cases[] = {
        {"T1", "0.00", "False", "True", "n",
         "There is nothing to pay....use Clear Table to erase the table"},
        {"T1", "0.00", "False", "True", "y", ""},
        {"T1", "0.00", "False", "True", "", ""},
        {"T1", "28.50", "True", "True", "n", "The Bill has been paid already"},
        {"T1", "0.00", "true", "false", "y", "The Bill has been paid already"},
        {"T1", "28.50", "", "True", "n", ""},              // neither paid nor unpaid
        {"CS-TILL1", "28.50", "False", "false", "n", ""},  // a quick sale is never unprinted
        {"T1", "1,234.50", "False", "false", "n", kNotPrinted},
    };
    for (const Case& c : cases) {
        enterceipt& s = withBill(true, QLatin1String(c.total) != QLatin1String("0.00"));
        s.table->setText(c.table);
        markpaid(c.paid);
        markprinted(c.printed);
        s.ftext->setText(c.ftext);
        s.openbutt->click();
        EXPECT_EQ(boxes(), c.message.isEmpty() ? QStringList() : QStringList({c.message}))
            << c.table << " " << c.total << " " << c.paid;
        EXPECT_FALSE(pay().isVisible());
        EXPECT_FALSE(shown(s.passframe));
    }
    // The payment screen is handed the bill's total as the bill holds it, whatever its box
    // shows ("1,234.50" would read as 1).
    enterceipt& s = withBill();
    s.billtotal->setText("1,234.50");
    s.openbutt->click();
    EXPECT_EQ(pay().total->text(), "28.50");
    EXPECT_EQ(pay().request().due, Money::fromCents(2850));
}

TEST_F(PayBillTest, ABillWithoutTableGuestsOrWaiterIsRefusedWithTheMessage) {
    drawer(true, "Kim");
    const std::function<void(enterceipt&)> empties[] = {
        [](enterceipt& s) { s.setserver(""); }, [](enterceipt& s) { s.setguests(0, QString()); },
        [](enterceipt& s) { s.table->setText(""); }};
    for (const auto& empty : empties) {
        enterceipt& s = withBill();
        empty(s);
        s.openbutt->click();
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Exclamation);
        EXPECT_EQ(boxes(), QStringList({"You must select a Table Number, Fill in the amount of "
                                        "people and who is servicing the table"}));
        EXPECT_FALSE(pay().isVisible());
        EXPECT_EQ(pay().bill->text(), "42");
    }
}

TEST_F(PayBillTest, ADrawerStateThatCannotBeReadHandsNothingOver) {
    enterceipt& s = withBill();
    local().execute("DROP TABLE security");
    s.openbutt->click();
    const QStringList shownBoxes = boxes();
    ASSERT_EQ(shownBoxes.size(), 1);
    EXPECT_TRUE(shownBoxes[0].startsWith(
        "Tillora was unable to complete the task due to the following reason:\r"));
    EXPECT_FALSE(pay().isVisible());
    EXPECT_FALSE(shown(s.passframe));
}

}  // namespace
}  // namespace tillora
