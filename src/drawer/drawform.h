#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <vector>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "common/money/typedamount.h"
#include "drawer/rules/movements.h"
#include "payment/rules/paymentrequest.h"

namespace tillora::drawer {

// The drawer screen: the one place where cash goes into or out of the drawer outside a sale.
// Every movement opens the drawer, writes its records and returns to the order screen. Its
// procedures are split by concern:
//   drawform.cpp          the controls
//   drawformload.cpp      load, activation, deactivation, EXIT, the roads in and out
//   drawformcash.cpp      cash added, tips, float, pay-outs, wages, count, other openings
//   drawformaccount.cpp   account payments and the gift voucher taken for them
//   drawformcards.cpp     card refunds and card tips
class drawform : public forms::Form {
    Q_OBJECT
  public:
    drawform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // --- Set by the screens that open it.
    QPointer<QLabel> usertext;       // the member working the drawer
    QPointer<QLineEdit> accesstext;  // hidden: that member's access code
    QPointer<QComboBox> staffcombo;  // the staff offered for cash wages

    // --- State boxes: they show the screen's state, which is kept apart from them.
    QPointer<QLineEdit> sectext;    // hidden: the drawer's mark, "1" while an opening waits
    QPointer<QLineEdit> ccashtext;  // hidden: the cash the drawer should hold

    QPointer<QLabel> Label1;            // "SELECT A REASON FOR OPENING THE CASH DRAWER"
    QPointer<QPushButton> addbutt;      // "Add Cash"
    QPointer<QPushButton> addcashtips;  // "Add Cash Tips"
    QPointer<QPushButton> floatbutt;    // "ADD Starting Cash (Float)"
    QPointer<QPushButton> paybutt;      // "Cash Payments or Removing Cash"
    QPointer<QPushButton> staffbutt;    // "PAY CASH WAGES"
    QPointer<QPushButton> countbutt;    // "Count Cash"
    QPointer<QPushButton> changebutt;   // "Open Draw for other reason"
    QPointer<QPushButton> custpay;      // "Customer Account  Payments"
    QPointer<QPushButton> dcreturn;     // "CREDIT CARD or DEBIT CARD Refunds"
    QPointer<QPushButton> dctips;       // "Add Tips to a CREDIT CARD Transaction"
    QPointer<QPushButton> Command5;     // "Ingrediant Delivery"
    QPointer<QPushButton> Command6;     // "On screen Keyboard"
    QPointer<QPushButton> canbutt;      // "EXIT"

    // --- The starting float.
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label7;  // "Type the Amount of Float "
    QPointer<QLineEdit> floattext;
    QPointer<QPushButton> ok1butt;   // "OK"
    QPointer<QPushButton> Command2;  // "CANCEL"

    // --- Pay-outs.
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label9;  // "Receiver of Cash"
    QPointer<QComboBox> vendlist;
    QPointer<QLabel> Label5;  // "Reason for taking Cash out of  Drawer (important for Reporting)"
    QPointer<QLineEdit> payreason;
    QPointer<QLabel> Label6;  // "Amount of Cash taken"
    QPointer<QLineEdit> payamount;
    QPointer<QPushButton> okobutt;   // "OK"
    QPointer<QPushButton> Command1;  // "Cancel"
    QPointer<QPushButton> suppbutt;  // "Create new Account"
    QPointer<QLabel> Label10;        // the notice on pay-outs to accounts only

    // --- Cash wages.
    QPointer<QGroupBox> staffframe;
    QPointer<QLabel> Label8;   // "Select the Staffmember from list below"
    QPointer<QLabel> Label11;  // "Enter the Amount Below"
    QPointer<QLineEdit> cashwages;
    QPointer<QLabel> Label12;       // the notice that wages are no expense here
    QPointer<QPushButton> ok2butt;  // "OK"
    QPointer<QPushButton> clcbutt;  // "CANCEL"

    // --- Account payments.
    QPointer<QGroupBox> payframe;
    QPointer<QLabel> Label13;  // "Receiving a Customers Account payment"
    QPointer<QLabel> custname;
    QPointer<QLabel> custid;
    QPointer<QLabel> oldbalance;
    QPointer<QLineEdit> cashpaid;
    QPointer<QLineEdit> cardpaid;
    QPointer<QLineEdit> voucherpaid;
    QPointer<QLineEdit> chequepaid;
    QPointer<QLabel> totalpayments;
    QPointer<QLabel> newbalance;
    QPointer<QLabel> payproc;
    QPointer<QPushButton> vouchbutt;  // "Click/Touch here"
    QPointer<QPushButton> okbutt;     // "Process Payement"
    QPointer<QPushButton> resbutt;    // "RESET"
    QPointer<QPushButton> cancbutt;   // "Cancel"

    // --- Card refunds.
    QPointer<QGroupBox> returnframe;
    QPointer<QLineEdit> transref;
    QPointer<QLineEdit> amount;
    QPointer<QLineEdit> cashier;
    QPointer<QLineEdit> untrans;
    QPointer<QRadioButton> Option1;  // "Credit Card"
    QPointer<QRadioButton> Option2;  // "Debit Card"
    QPointer<QPushButton> cbutt;     // "Process Refund"
    QPointer<QPushButton> exbutt;    // "Cancel"

    // --- Card tips.
    QPointer<QGroupBox> tipframe;  // "Add Tips to a Credit Card Transaction"
    QPointer<QLineEdit> transid;
    QPointer<QLineEdit> tipamount;
    QPointer<QLineEdit> totalamount;
    QPointer<QPushButton> Command3;  // "Process"
    QPointer<QPushButton> Command4;  // "Cancel"

    // The road from the payment screen's account-payment button: the member taking the
    // payment gets the screen when the drawer's access level allows it, as on every road.
    void openfrompayment(const QString& staffname);
    // Offered to other screens; it does nothing.
    void finish() {}

    // --- Event handlers.
    void addbutt_Click();
    void addcashtips_Click();
    void floatbutt_Click();
    void ok1butt_Click();
    void Command2_Click();
    void processfloat();
    void paybutt_Click();
    void okobutt_Click();
    void process_expense();
    void Command1_Click();
    void suppbutt_Click();
    void staffbutt_Click();
    void ok2butt_Click();
    void clcbutt_Click();
    void countbutt_Click();
    void changebutt_Click();
    void custpay_Click();
    void amounts_Change();  // cashpaid, cardpaid, chequepaid, voucherpaid
    void okbutt_Click();
    void resbutt_Click();
    void cancbutt_Click();
    void vouchbutt_Click();
    void dcreturn_Click();
    void cbutt_Click();
    void exbutt_Click();
    void dctips_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void canbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formDeactivate() override;

  private:
    // The common end of a movement: the order screen's table released, that screen idle and
    // in front, this screen unloaded.
    void returntoorder();
    DrawerDevice drawer() const;
    Operator op() const;
    // The message for a typed amount that cannot be taken; empty when it can. Zero is refused
    // with `zeroMessage` unless `zeroAllowed`.
    static QString refusal(const TypedAmount& amount, const QString& zeroMessage,
                           bool zeroAllowed = false);
    // True when the amount cannot be taken; the member has been told why.
    static bool refused(const TypedAmount& amount, const QString& zeroMessage);
    // The recording of a movement under `id`: what it did, or nothing when it failed, which
    // has been reported (by `failed` with the failure's description and number, else as the
    // screen reports failures). A failure that leaves the movement recorded all the same is no
    // failure: the movement stands, recorded before (Stood::Before).
    using Recording = std::function<Moved(DrawerDatabases&, const QString& id)>;
    using Failure = std::function<void(const QString& description, int number)>;
    static std::optional<Moved> record(const QString& id, const Recording& recording,
                                       const Failure& failed = {});
    // Runs a movement of cash under an id of its own; once it is recorded the visit ends at the
    // order screen.
    void move(const Recording& movement);
    // Tells the member of a movement (`what`) that stands recorded other than whole: its
    // records on this workstation follow by themselves, or it was recorded already.
    static void told(Stood stood, const QString& what);
    // A movement's outcome: true when it was recorded; a drawer that would not open, or a
    // failure, has been reported.
    bool reported(Kick kick);
    // Runs a step that reaches the databases or the printers; a failure is reported and false
    // returned.
    static bool attempt(const std::function<void()>& step);
    // Readies the current printer's font for what the movement prints later; a printer that
    // refuses it prints in the font it has.
    static void readyfont(const QString& name, std::optional<double> size = std::nullopt);
    void emptyaccount();
    std::optional<TypedAmount> accountamount(QLineEdit* box) const;
    Money accounttotal() const;  // the amounts entered that are money
    // The account payment the last customer found opened; the frame shows it.
    payment::PaymentRequest account_;
    // The id the account payment in hand is recorded under, once: a new one for each customer
    // found and after each payment recorded, so that taking it again after a failure never
    // records it twice.
    QString accountid_;

    // The drawer's mark (security.sec) as this visit leaves it: what EXIT stores, and what keeps
    // the member on the screen while an opening waits for its amount. sectext shows it.
    enum class Mark {
        Untouched,  // " ": nothing of this visit has waited for an amount
        Waiting,    // "1": the float or the count waits for its amount
        Ended,      // "0": the last opening ended
        Reminded,   // "": the count ended with the reminder of the cash there should be
    };
    static QString marktext(Mark mark);
    void setmark(Mark mark);
    bool busy() const { return mark_ == Mark::Waiting; }
    Mark mark_ = Mark::Untouched;
    // The cash the shift's records say the drawer holds, as the load found it, to the cent as
    // ccashtext shows it; 0 when it could not be read.
    Money expectedcash_;

    // --- Settings read at load (the local setup row) and at activation.
    QString billprinter_;
    int rounding_ = 0;
    DrawerDevice drawer_;
    QString stationid_;
    bool otherform_ = false;
    // The drawer's own buttons that a frame hid as it opened; they come back when the frame is
    // left without recording, so the screen never loses a road until it is entered again.
    std::vector<QPointer<QWidget>> framehid_;
    void hideforframe(std::initializer_list<QWidget*> controls);
    void restorebuttons();
    // The gift voucher taken for the account payment in hand, and its value then.
    std::optional<qlonglong> takenvoucher_;
    Money takenvalue_;
};

}  // namespace tillora::drawer
