#pragma once

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/money/money.h"
#include "customers/rules/functions.h"
#include "payment/rules/deposit.h"
#include "payment/rules/outcome.h"

namespace tillora::customers {

// A function's booking as the deposit carries it between this screen and the payment screen.
struct FunctionBooking {
    QString bookingid;  // shown in `taxnotext`
    QString customer;   // the customer's name
    Money paid;         // the deposits paid on it
    Money balance;      // the balance still owed on it
};

// The group functions: the list of every function, searched by booking number or surname, and
// the entry frame in which a function is started, loaded from the list, checked, saved under
// its booking number, deleted, printed as a receipt and paid on through the payment screen;
// the two function reports. `doingdeposit` holds "true" while a deposit is being taken, when
// no function is placed on its table and no other function can be loaded. After the deposit's
// commit the payment screen hands the function what the deposit paid and left (`takedeposit`),
// then calls `prc`, `record` and `clear`; leaving the payment unpaid it calls `clear`.
class funcform : public forms::Form {
    Q_OBJECT
  public:
    funcform();
    static forms::Table controls();

    QPointer<QLabel> Label29;  // "AUTOMATED GROUP BOOKING SYSTEM"
    QPointer<forms::Grid> funcgrid;
    QPointer<QPushButton> Command5;   // "Search for Bookings"
    QPointer<QPushButton> Command6;   // "Show all Bookings"
    QPointer<QPushButton> Command11;  // "Create New Booking"
    QPointer<QPushButton> Command1;   // "Create Report sorted by Balance Due Dates"
    QPointer<QPushButton> Command10;  // "Create  Report sorted by Booking Dates"
    QPointer<QPushButton> infobutt;   // "More Information"
    QPointer<QPushButton> Command14;  // "EXIT"

    // The entry frame.
    QPointer<QGroupBox> detailframe;
    QPointer<QLabel> taxnotext;  // the booking number
    QPointer<QLineEdit> functiondate;
    QPointer<QLabel> daytext;
    QPointer<QComboBox> timecombo;
    QPointer<QLineEdit> custid;
    QPointer<QLineEdit> customer;
    QPointer<QLineEdit> guestamount;
    QPointer<QLineEdit> costperhead;
    QPointer<QLineEdit> tabelno;
    QPointer<QLineEdit> usertext;     // "Booked by"
    QPointer<QPushButton> staffbutt;  // "Click/Touch here"
    QPointer<QLineEdit> occassion;    // the phone
    QPointer<QLineEdit> addresstext;
    QPointer<QLineEdit> suburb;
    QPointer<QLineEdit> state;
    QPointer<QLineEdit> postcode;
    QPointer<QComboBox> occcombo;
    QPointer<QComboBox> taxcombo;
    QPointer<QLineEdit> taxperc;
    QPointer<QLabel> taxvalue;
    QPointer<QLabel> depositpaid;
    QPointer<QLabel> balancetext;
    QPointer<QLabel> duedate;
    QPointer<QPushButton> Command7;   // "Record  Bookings"
    QPointer<QPushButton> Command8;   // "Delete Booking"
    QPointer<QPushButton> Command9;   // "Pay Deposit"
    QPointer<QPushButton> Command13;  // "Print a Receipt"
    QPointer<QPushButton> Command3;   // "Show Comments"
    QPointer<QPushButton> Command4;   // "HIDE"
    QPointer<QLineEdit> doingdeposit;
    QPointer<QLineEdit> paidtext;
    // The pincode frame.
    QPointer<QFrame> secframe;
    QPointer<QLabel> Label1;          // "Please Enter Your Pincode"
    QPointer<QLineEdit> staffpc;      // each character shows as "*"
    QPointer<QPushButton> Command12;  // "OK"
    QPointer<QPushButton> Command15;  // "Cancel"
    // The comments frame.
    QPointer<QGroupBox> custframe;
    QPointer<QPlainTextEdit> custbox;
    QPointer<QPushButton> Command2;  // "HIDE"
    QPointer<QCalendarWidget> MonthView1;

    // The function whose deposit is under way, for the payment screen's receipt and call-backs.
    const FunctionBooking& booking() const { return booking_; }
    // A function's deposit figures shown as the deposit starts with them.
    void setbooking(const FunctionBooking& booking);
    // What the committed deposit paid and left.
    void takedeposit(const payment::DepositResult& result);

    // Balance and tax from the entry fields.
    void calc();
    // The function date read and rewritten, marked when it is no date or a day passed.
    bool alter();
    // Empties the entry fields and ends a deposit under way; writes nothing.
    void clear();

  private:
    // What the payment screen tells: a deposit's receipt printing marks it paid; a committed
    // deposit is taken; left after a deposit, the member comes back here, the fields emptied
    // when nothing was paid; a deposit left unpaid while the order screen is not loaded empties
    // the fields (with the order screen loaded, it decides, as a bill being split keeps them).
    void takepaymentoutcome(const payment::PaymentOutcome& outcome);
    // The committed deposit's balance and deposits paid taken, then the booking printed,
    // recorded and cleared.
    void takerecordeddeposit(const payment::DepositResult& result);

  public:
    // Saves the entry fields as the function of its booking number. A database failure is
    // thrown to the payment screen's call; the screen's own buttons report it.
    void record();
    // Names the member who books by pincode.
    void readstaff(qlonglong pincode);
    // The function receipt on the bill printer.
    void prc();
    // The entry check; sets entryok.
    void checkentry();
    // The whole list by date.
    void sort();

    void funcgrid_Click(int row);  // row 1 is the first function
    void Command5_Click();
    void Command6_Click();
    void Command11_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command13_Click();
    void Command1_Click();
    void Command10_Click();
    void Command14_Click();
    void Command12_Click();
    void Command15_Click();
    void staffbutt_Click();
    void staffpc_Enter();
    void Label1_Click();
    void infobutt_Click();
    void functiondate_Change();
    void functiondate_Click();
    void MonthView1_DateClick(const QDate& day);
    void taxcombo_Click();
    void custid_LostFocus();
    void customer_LostFocus();
    void costperhead_LostFocus();

    bool entryok = false;

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formDeactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillrows(const QList<Function>& rows);
    void select(FunctionSelection selection, const QString& typed = {});
    Function entered() const;
    void refuse(FunctionRefusal refusal);
    void mark(QWidget* box);
    void unmark(QWidget* box);
    void showdate(const QDate& day);
    void removefunction(const QString& bookingid);
    void report(const char* file);
    bool depositunderway() const;

    FunctionBooking booking_;
    QList<Function> rows_;  // what the list shows, in its order
    bool isnew_ = false;    // started by "Create New Booking", not saved yet
    // The deposit under way was started here: its payment writes it on the function itself.
    bool paidbypayment_ = false;
    std::optional<Money> tax_;  // the tax shown, when calc worked it out
};

}  // namespace tillora::customers
