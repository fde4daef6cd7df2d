#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <array>
#include <map>
#include <memory>

#include "common/forms/form.h"
#include "common/money/money.h"
#include "payment/cardgateway.h"
#include "payment/tender.h"

namespace tillora::payment {

// The payment screen. Who hands it a bill writes its hand-over fields, then shows it; writing
// a field loads the screen without showing it. The tenders are spread over its boxes; every
// change of a box recomputes the balance owing from all of them, and a box whose text is no
// amount of money is refused and keeps its amount. Nothing is written to a database here:
// OK records the payment.
class cashform : public forms::Form {
    Q_OBJECT
  public:
    cashform();

    // --- The hand-over.
    QPointer<QLineEdit> bill;              // the bill number (of the main bill for a split bill)
    QPointer<QLabel> usertext;             // the member taking the payment
    QPointer<QLabel> tabelno;              // the table id
    QPointer<QLineEdit> balancetext;       // still to pay, starting at the bill total
    QPointer<QLabel> total;                // to pay
    QPointer<QLineEdit> cashtext;          // the cash part of the bill
    QPointer<QLineEdit> cashreceivedtext;  // the cash the guest handed over
    QPointer<QLineEdit> chequetext;
    QPointer<QLineEdit> cardtext1;
    QPointer<QLineEdit> cardtext2;
    QPointer<QLineEdit> cardtext3;
    QPointer<QLineEdit> cardtext4;
    // The gift voucher's value and the two further voucher kinds.
    std::array<QPointer<QLineEdit>, 3> gifttext;
    QString sbbill;               // the number of the split bill being paid
    QPointer<QLineEdit> partpay;  // "true": a split bill is being paid
    QPointer<QLabel> cname;       // the name the payer goes by: the split bill's

    // --- Hidden state boxes.
    QPointer<QLineEdit> orgtext;      // the keypad target
    QPointer<QLineEdit> printedtext;  // "y" once the payment was processed
    QPointer<QLineEdit> done;         // "y" after the first grey key of a cash sale
    QPointer<QLineEdit> csdone;       // "1" after the first note of a cash sale
    QPointer<QLineEdit> vcid;         // the gift voucher being used
    QPointer<QLineEdit> vred;         // the voucher id as typed, when it was found

    // --- Amounts and balance.
    QPointer<QLabel> symbol;
    QPointer<QFrame> Shape4;  // the balance indicator: red while something is owed
    QPointer<QLineEdit> tiptext;
    QPointer<QLineEdit> changetext;
    QPointer<QLabel> chtext;    // the change line
    QPointer<QLabel> Label1_0;  // "Cash Part of Bill" / "Cash Part of Deposit"

    // --- The keypads.
    std::array<QPointer<QPushButton>, 13> Command3;  // 0-9, "enter", "CLEAR", "."
    std::array<QPointer<QPushButton>, 16> fifbutt;   // the notes and coins, 0.01 to 500

    // --- The sections and their buttons.
    QPointer<QPushButton> shape1;  // "DONT PAY NOW- PUT ON CUSTOMER ACCOUNT/TAB"
    QPointer<QGroupBox> Frame1;    // the account section
    QPointer<QLineEdit> tabtext;
    QPointer<QLabel> cidlabel;
    QPointer<QPushButton> cardbutt;  // "CARD PAYMENTS"
    QPointer<QGroupBox> Frame2;      // cards 1 to 4
    QPointer<QGroupBox> Frame3;      // the card gateway's debit and credit amounts
    QPointer<QLineEdit> debitpay;
    QPointer<QLineEdit> creditpay;
    QPointer<QPushButton> alldebit;
    QPointer<QPushButton> allcredit;
    QPointer<QPushButton> giftbutt;    // "CHECK (CHEQUE) AND GIFT CARD PAYMENTS"
    QPointer<QPushButton> giftshield;  // "Enter Card/Voucher ID"
    std::array<QPointer<QLabel>, 3> vouch;
    QPointer<QPushButton> cashbutt;  // "CASH PAYMENTS"

    // --- The discount panel.
    QPointer<QPushButton> discbutt;  // "Discount"
    QPointer<QGroupBox> discframe;   // "On the Spot Discount"
    QPointer<QLineEdit> discper;
    QPointer<QPushButton> mindisc;   // "+"
    QPointer<QPushButton> plusdisc;  // "-"
    QPointer<QGroupBox> Frame5;      // "Discount in " and the currency
    QPointer<QLineEdit> currper;
    QPointer<QLabel> balowe;
    QPointer<QPushButton> okpercbutt;  // "Apply"
    QPointer<QPushButton> canbutt;     // "Cancel"

    // --- The actions.
    QPointer<QPushButton> Command2;    // "OK /Process Payment"
    QPointer<QPushButton> Command9;    // "Finished/Done"
    QPointer<QPushButton> cancelbutt;  // "PAY LATER"
    QPointer<QPushButton> resetbutt;   // "Reset"
    QPointer<QPushButton> Command1;    // account payments at the drawer
    QPointer<QPushButton> infobutt;    // "More Information"

    // The bill's sums by drink group, for the paid-bill record.
    struct DrinkTotals {
        Money softdrinks, beer, mixed, wine;
    };
    DrinkTotals bevtotals;
    QString accountcustomer;  // the id of the customer whose account takes tabtext
    bool polefound = false;
    QString poleport;
    QString cardtransid;  // the gateway's transaction id stored on the bill

    // --- The card flow: the last approved sale, as the receipt prints it.
    bool cardapproved = false;
    QString cardapproval;
    QString cardnumber;  // masked: only the last four digits are ever known here
    QString cardtype;
    bool cardflow = false;         // a card authorise or finalise step is under way
    bool cardslipprinted = false;  // the receipt went out during this activation's card flow
    bool tipprocessed = false;     // the tip panel's Process has run in this activation

    // Prints the paid receipt (one copy, two with a card) on the bill printer. False when the
    // bill printer could not be printed to; it shows nothing: the caller decides what follows.
    bool printbill();

    // The tenders as they stand in the boxes (boxes refused keep their last amount).
    Tenders tenders() const;

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;
    void formUnload() override;

  private:
    void watch(QLineEdit* box);
    void boxChanged(QLineEdit* box);
    void cashChanged();
    void recompute();
    Money amountOf(const QLineEdit* box) const;
    QLineEdit* target() const;
    void keypad(int index);
    void note(int index);
    void shownum();
    void aim(const QString& keyword, QLineEdit* box);
    void calcbevtotals();
    void custdisplay();
    void clearpole();
    void writepole(const QByteArray& bytes);
    void leave(bool tableplan);

    void cashbutt_Click();
    void cardbutt_Click();
    void giftshield_Click();
    void Shape1_Click();
    void discbutt_Click();
    void stepdiscount(int step);
    void currper_Change();
    void okpercbutt_Click();
    void resetbutt_Click();
    void Command9_Click();
    void cancelbutt_Click();
    void Command1_Click();
    void infobutt_Click();
    void processpayment();

    std::map<const QLineEdit*, QString> taken_;  // each box's last text taken as an amount
    Money dueamount_;
    QString localsymbol_;
    bool usegateway_ = false;
    bool tableplan_ = false;

    // --- Card payments: the credit card authorisation without the gateway, the gateway's
    // Authorize buttons, the sale and the bill's card marks (cashformcard.cpp).
  public:
    QPointer<QPushButton> auth1;     // "Authorize Credit Card Payment" (the "USA" locale only)
    QPointer<QPushButton> fin1;      // "Finalize Credit Card Payment" (the "USA" locale only)
    QPointer<QPushButton> Command4;  // the debit "Authorize"
    QPointer<QPushButton> Command6;  // the credit "Authorize"
    QPointer<QPushButton> Command7;  // the debit "Finalize"
    QPointer<QPushButton> Command8;  // the credit "Finalize"

    // The tip frame "Add Tips to a Transaction", opened by the Finalize buttons on the card
    // transaction just made; the keypad then fills the tip and the new total follows it.
    QPointer<QGroupBox> tipframe;
    QPointer<QLineEdit> transid;      // "Transaction ID"
    QPointer<QLineEdit> tipamount;    // "Tip Amount"
    QPointer<QLineEdit> totalamount;  // "New Total Amount"
    QPointer<QPushButton> Command94;  // "Cancel"
    Money debitfinal;                 // the debit amount a debit "Finalize" took
    Money creditfinal;                // the credit amount a credit "Finalize" took
    bool gatewaytip = false;          // the tip goes to the gateway's transaction
    bool cardtip = false;             // the tip is a card tip on card 1

    // The second currency: the rate (0: none) and symbol from the shared settings, and whether
    // the guest pays this bill in it; then every amount on the screen is in that currency.
    QPointer<QPushButton> dualbutt;  // "Dual Currency info"
    double exchrate = 0;
    QString exchsymbol;
    bool dualpay = false;

    // The amount owed as the caller handed it over; with `origin` "customerpay", "Reset"
    // restores the balance to `startbalance` instead of the order screen's total.
    QPointer<QLineEdit> origin;
    QPointer<QLineEdit> startbalance;

    // Charges the debit amount, or else the credit amount, through the card gateway and keeps
    // the answer: approved, the sale's reply and its transaction id on the bill's row; not
    // approved, the bill's mark for that card cleared. The caller marked the bill first. Shows
    // nothing but a database failure.
    void handlecard();

  protected:
    // The pole display shows two blank lines while another screen is in front.
    void formDeactivate() override;

  private:
    void createCardAndCurrencyControls(QWidget* window);
    void askSecondCurrency(double rate, const QString& symbol);
    void dualbutt_Click();
    void cardOpening();
    void cardMarks(bool auth, bool crauth, bool dauth);
    void alldebit_Click();
    void allcredit_Click();
    void auth1_Click();
    void cardAuthorize(bool debit);
    void takeCardAmount(bool debit);
    bool chargeCard(bool debit);
    void cardFinalize(bool debit);
    void fin1_Click();
    void openTipframe(const QString& transaction);
    void tipamount_Change();
    bool markbill(const QString& field, const QVariant& value);
    void leaveAuthorised();

    std::unique_ptr<cardgateway> gateway_;  // made at the first card sale, kept while loaded
    QString cardbill_;                      // the bill (or split bill) the card reply is of
    QString dualbill_;   // the bill (or split bill) whose amount to pay was converted
    QString dualtotal_;  // the amount to pay it was converted to
};

}  // namespace tillora::payment
