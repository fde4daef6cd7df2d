#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "common/money/money.h"
#include "payment/rules/cardgateway.h"
#include "payment/rules/cardmarks.h"
#include "payment/rules/cardroads.h"
#include "payment/rules/cardsettle.h"
#include "payment/rules/deposit.h"
#include "payment/rules/dualcurrency.h"
#include "payment/rules/outcome.h"
#include "payment/rules/paymentrequest.h"
#include "payment/rules/processing.h"
#include "payment/rules/tender.h"
#include "payment/rules/tenderboxes.h"
#include "payment/rules/tenderpad.h"
#include "payment/rules/tippanel.h"

namespace tillora::payment {

// The payment screen. Who hands it a payment opens it with a PaymentRequest; shown again
// without one (back from a screen in front of it) it goes on with the payment in hand. The
// tenders are spread over its boxes; every change of a box recomputes the balance owing from
// all of them, and a box whose text is no amount of money is refused and keeps its amount.
// Nothing is written to a database here: OK records the payment.
class cashform : public forms::Form {
    Q_OBJECT
  public:
    cashform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // Opens the screen on `request`: its hand-over boxes show the request, the tenders are
    // emptied, and the screen is shown.
    void open(const PaymentRequest& request);
    // What the screen was opened to take.
    const PaymentRequest& request() const { return request_; }

    // --- The hand-over, as the request gives it.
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
    QPointer<QLineEdit> partpay;  // "true": a split bill is being paid (the request's kind)
    QPointer<QLabel> cname;       // the name the payer goes by: the split bill's

    // --- Hidden state boxes.
    QPointer<QLineEdit> orgtext;      // the keypad target's keyword (pad_)
    QPointer<QLineEdit> printedtext;  // "y" once the payment was processed (stage_)
    QPointer<QLineEdit> done;         // "y" after the first grey key of a cash sale
    QPointer<QLineEdit> csdone;       // "1" after the first note of a cash sale, else "0"
    QPointer<QLineEdit> vcid;         // the gift voucher being used
    QPointer<QLineEdit> vred;         // the voucher id as typed, when it was found (redeemed_)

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

    // >>> the paid receipt's body and "Print Bill/Check"
    //   payment/cashformreceipt.cpp  the receipt, the button
    //   payment/printbill1.cpp       the bill's body (printing/rules/receiptbody.h)
    QPointer<QPushButton> prtbill;  // "Print Bill/Check"
    bool inreceipt = false;         // the paid receipt is printing, not the button
    QString billprintername;        // the bill printer as the last bill print named it
    enum class BodyPrinted {
        Printed,
        Refused,  // an empty bill, or a low average per guest not to be printed: its box shown
        Failed,   // the bill printer could not be printed to: the document is dropped
    };
    // The bill handed over, or the split invoice of the split bill being paid, on the
    // bill printer, leaving the document open. Outside the receipt its failures are shown;
    // inside it a failure is left to the receipt, and a database failure throws db::DbError.
    // The paid receipt (printbill) is false, too, when its settings cannot be read.
    BodyPrinted printbill1(const QString& intable);
    // "Print Bill/Check": the bill alone, before it is paid.
    void prtbill_Click();
    // <<< the paid receipt's body and "Print Bill/Check"

    // >>> the tip panel (payment/cashformtips.cpp): a tip added to a card transaction or
    //     recorded as a cash tip; its "Process" belongs to the payment's processing
    QPointer<QPushButton> tipbutt;    // "Add Cash Tips ": shown once the payment was processed
    QPointer<QGroupBox> tipframe;     // "Add Tips to a Transaction"
    QPointer<QLineEdit> transid;      // the gateway's transaction id, or the bill number
    QPointer<QLineEdit> tipamount;    // the keypad's "fin"
    QPointer<QLineEdit> totalamount;  // the new total: the tip on top of what the card paid
    std::array<QPointer<QPushButton>, 14> probutt;  // [13] "Process"
    QPointer<QPushButton> Command94;                // "Cancel"
    bool cashtip = false;                           // the panel records a cash tip
    bool cardtip = false;                           // the panel records a card tip
    bool gatewaytip = false;                        // "Process" sends the tip to the card gateway
    Money debitfinal;   // what a debit "Finalize" took, the new total's base
    Money creditfinal;  // what a credit "Finalize" took
    void tipbutt_Click();
    // "Process": the tip adjustment at the card gateway, or the tip kept for its `tips` row,
    // then OK's run with `tipprocessed` set, which closes the screen.
    void probutt_Click();
    void Command94_Click();

  private:
    void tiptext_Change();
    // The tip adjustment of the frame's card transaction, once for that transaction; true when
    // the card now carries the tip.
    bool processchargeitpro(Money tip);
    // The tip "Process" took, recorded once per payment id after the payment itself. False,
    // with the message shown, when it could not be written.
    bool recordpaneltip(const PaymentRecord& payment);
    TipPanel tips_;  // the tip waiting for the payment's recording, the transactions adjusted

  public:
    // <<< the tip panel

    // >>> a paid take-away or delivery bill taken off the open bills
    // The shared `setup.clearcheck` as the opening read it: such a bill leaves with its
    // payment, whose unit of work deletes it (payment::removepaidbill).
    bool autoclear = false;
    // <<< a paid take-away or delivery bill taken off the open bills

  signals:
    // What became of the payment, as it happens: the screens it was handed over from take it.
    void paymentoutcome(const PaymentOutcome& outcome);
    // What those screens are told of the screen meanwhile: the bill as it prints, the deposit's
    // receipt, the screen left.
    void paymentnotice(const PaymentOutcome& notice);

  protected:
    void createControls(QWidget* window) override;
    void formConnect() override;
    void formActivate() override;
    void formUnload() override;

  private:
    void watch(QLineEdit* box);
    void boxChanged(QLineEdit* box);
    void cashChanged();
    void recompute();
    // The balance box shows `text`; balance_ holds it.
    void showbalance(const QString& text);
    // The amount a tender box holds; 0 for a box that is none.
    Money amountOf(const QLineEdit* box) const;
    // The box the keypad and the notes key into; orgtext shows its keyword.
    void settarget(KeyTarget target);
    QLineEdit* target() const;
    void keypad(int index);
    void note(int index);
    void shownum();
    void aim(KeyTarget target, QLineEdit* emptied);
    void calcbevtotals();
    // This workstation's pole display as its settings row names it, read again; none without
    // a row or a name.
    static std::optional<QString> stationpole();
    void custdisplay();
    void clearpole();
    void writepole(const QByteArray& bytes);
    void leave(bool tableplan);
    // Unloads the screen, then tells that it was left: the screen the member comes back to
    // shows itself, the table plan when `tableplan`.
    void unloadto(bool tableplan);
    // Left unpaid (PAY LATER, an authorised card): told as such.
    void leaveidle();
    // The outcome of the payment on screen told, as the request gives it.
    void tell(PaymentOutcome::Kind kind);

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
    void chtext_Click();  // the change line: back to the order screen once processed
    void cancelbutt_Click();
    void Command1_Click();
    void infobutt_Click();
    void processpayment();
    // The paid receipt and "Print Bill/Check"; the tip panel.
    void connectReceiptControls();
    bool printreceipt();
    void connectTipControls();
    void resettips();
    void tipamount_Change();

    TenderBoxes boxes_;  // each tender box's amount, from the last text it took
    QString balance_;    // the balance as its box shows it
    PaymentRequest request_;
    TenderPad pad_;
    // How far the payment on screen is, as printedtext shows it: opened ("n"), its bill's body
    // being printed ("true"), printed ("True"), processed ("y"). Only a processed payment lets
    // the change line lead back to the order screen.
    enum class Stage { Opened, Printing, Printed, Processed };
    void setstage(Stage stage);
    Stage stage_ = Stage::Opened;
    QString redeemed_;     // the gift voucher's id as typed, once it was found
    bool opened_ = false;  // open() handed a new payment: the next activation starts it
    // To pay, as `total` shows it: the request's amount, in the second currency when the guest
    // pays in it, less an on-the-spot discount.
    Money topay_;
    Money owing_;       // still owing, as the balance box shows it: never below nothing
    Money discounted_;  // still owing after the discount the panel shows (balowe)
    Money change_;      // the change to give, as changetext shows it
    // A quick sale's cash received keyed afresh: done and csdone show the pad's two marks.
    void showcashsalekeys();
    double discpercent_ = 0;  // the on-the-spot discount's percentage, as discper shows it
    Money dueamount_;
    QString localsymbol_;
    bool usegateway_ = false;
    bool tableplan_ = false;

    // --- Processing the payment (OK, cashformprocess.cpp): the payment's id from the opening,
    // the payment as OK froze it, and the steps of its processing in their order.
    void beginpayment();                        // the full opening: a new id, nothing frozen
    PaymentRecord paymentinboxes() const;       // the payment as the boxes hold it now
    std::optional<Refusal> checkboxes() const;  // the balance and tender checks
    bool opendrawer(PaymentRecord& payment);    // the drawer-log row and the kick
    QString paymentfailure(const db::DbError& e) const;  // a step's database failure, told
    void printreceipt(PaymentRecord& payment);           // the receipt, once for these tenders
    void leaveunpaid();  // the drawer's failure: the screen is left, the bill open
    void recordandshow(PaymentRecord& payment);        // the recording unit, then what it shows
    void showprocessed(const PaymentRecord& payment);  // after the commit only
    // The paid table's lock in the shared folder, after the commit.
    void releasetable(const PaymentRecord& payment, const QString& sharedFolder);
    BillFacts billfacts() const;  // the bill as the request handed it over
    bool recorded_ = false;       // this payment id is committed
    bool secure_ = false;         // each waiter carries their own takings (shared setup.wcc)
    QString payid_;
    std::optional<PaymentRecord> frozen_;
    DrawerSettings drawersettings_;
    QString drawerport_;
    QString receiptprinter_;  // the shared bill printer; "false": none
    bool printcsreceipt_ = false;
    int coinstep_ = 1;  // the smallest coin in cents (shared setup.rounding), as the bill's total

    // --- Card payments: the credit card authorisation without the gateway, the gateway's
    // Authorize buttons, the sale and the bill's card marks (cashformcard.cpp).
  public:
    QPointer<QPushButton> auth1;     // "Authorize Credit Card Payment" (the "USA" locale only)
    QPointer<QPushButton> fin1;      // "Finalize Credit Card Payment" (the "USA" locale only)
    QPointer<QPushButton> Command4;  // the debit "Authorize"
    QPointer<QPushButton> Command6;  // the credit "Authorize"
    QPointer<QPushButton> Command7;  // the debit "Finalize"
    QPointer<QPushButton> Command8;  // the credit "Finalize"

    // The second currency: the rate (0: none) and symbol from the shared settings, and whether
    // the guest pays this bill in it; then every amount on the screen is in that currency.
    QPointer<QPushButton> dualbutt;  // "Dual Currency info"
    double exchrate = 0;
    QString exchsymbol;
    bool dualpay = false;

    // Who handed the payment over: "customerpay" for an account's payment, whose "Reset"
    // restores the balance to what the account owed, `startbalance`, as the request gives it;
    // "enterceipt" for the order screen's call of recordtrans.
    QPointer<QLineEdit> origin;
    QPointer<QLineEdit> startbalance;

    // >>> function deposits (payment/cashformdeposit.cpp)
    QPointer<QLineEdit> prefun;  // the deposit already paid on the bill handed over
    // The order screen's call for a bill holding a function deposit, before the payment screen
    // opens: `origin` shows "enterceipt" and `prefun` the deposit while it is carried into the
    // shift's `functionvalue`, once for the bill, in a unit of work of its own; nothing else is
    // recorded. Both are emptied after. A database failure is thrown to the caller, with both
    // kept.
    void recordtrans(PrepaidDeposit deposit);
    // <<< function deposits

    // Charges the debit amount, or else the credit amount, through the card gateway and keeps
    // the answer: approved, the sale's reply and its transaction id on the bill's row; not
    // approved, the bill's mark for that card cleared. The caller marked the bill first. Shows
    // a sale that failed or timed out (the card may have been charged) and a database failure;
    // a decline shows nothing.
    void handlecard();
    // The card gateway's settings, or none after telling why they could not be read.
    std::optional<QString> readgatewaysettings();

  protected:
    // The pole display shows two blank lines while another screen is in front.
    void formDeactivate() override;

  private:
    // The gateway's card amounts without the bill's approved mark for their card.
    std::optional<Refusal> unapprovedcard() const;

    void connectCardControls();
    void askSecondCurrency(double rate, const QString& symbol);
    void dualbutt_Click();
    void cardOpening();
    // The bill's card marks as the opening found them: a card already started is not offered
    // again.
    void cardMarks(const CardMarks& marks);
    // One gateway card sale a bill: once one was started neither Authorize charges a card again,
    // and only the Finalize of the card marked takes the balance, once its sale's answer is
    // stored.
    void closecardsales(bool debit, bool credit);
    // How a mark whose sale's answer was never stored is settled on this screen: the card
    // service asked, the sale it found kept, the mark cleared, the member told and asked.
    SettleSteps settlesteps();
    // The card service asked about the bill's last sale; its answer in `reply`.
    GatewayOutcome asksale(GatewayResponse& reply);
    // A sale the card service has as charged: its answer stored and kept, the member told.
    // False when it could not be stored.
    bool keepfoundsale(bool debit, const GatewayResponse& reply);
    // The card's mark cleared: its sale did not charge the card. False, told, when it failed.
    bool clearsale(bool debit);
    void alldebit_Click();
    void allcredit_Click();
    void auth1_Click();
    void cardAuthorize(bool debit);
    void takeCardAmount(bool debit);
    bool chargeCard(bool debit);
    // The card's mark taken on a bill that carries none; false, told, when it is not (the card
    // is then not charged).
    bool takemark(bool debit);
    // The screen's card gateway, configured with `settings` and reset for one operation.
    cardgateway& cardservice(const QString& settings);
    // An approved sale's reply kept for the receipt and the payment, as this bill's.
    void keepreply(const GatewayResponse& reply);
    // A write of the card marks on the shared database; false, told, when it failed.
    bool cardwrite(const std::function<void(db::Database&)>& write);
    void cardFinalize(bool debit);
    void fin1_Click();
    void openTipframe(const QString& transaction);
    // The credit card authorised outside the gateway marked on the bill; false, told, when
    // it failed.
    bool markauthorised();

    std::unique_ptr<cardgateway> gateway_;  // made at the first card sale, kept while loaded
    QString cardbill_;                      // the bill (or split bill) the card reply is of
    bool cardstored_ = false;               // the last sale's answer is stored on the bill
    Converted converted_;  // the bill (or split bill) whose amount to pay was converted, and how
};

}  // namespace tillora::payment
