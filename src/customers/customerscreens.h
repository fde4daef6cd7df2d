#pragma once

// The customer and function screens still to be written: each stands in under its name, with
// the variables and controls other screens use, until it is built.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/forms/build.h"
#include "common/forms/standin.h"
#include "common/money/money.h"
#include "payment/rules/deposit.h"

namespace tillora::customers {

// A function's booking as the function screen holds it for its deposit.
struct FunctionBooking {
    QString bookingid;  // shown in `taxnotext`
    QString customer;   // the customer's name
    Money paid;         // the deposits paid on it
    Money balance;      // the balance still owed on it
};

// Group functions; `doingdeposit` holds "true" while a deposit is being taken, when no function
// is placed on its table. The paid receipt of a deposit prints the booking number and marks
// `paidtext` "y". After the deposit's commit the payment screen hands the booking what the deposit
// paid and left (`takedeposit`), then calls `prc`, `record` and `clear`.
class funcform : public forms::StandinForm {
    Q_OBJECT
  public:
    funcform();
    // The controls it carries for its callers, made after the stand-in's own.
    static forms::Table controls();
    // The booking the deposit is taken on; the booking's fields show it.
    void setbooking(const FunctionBooking& booking);
    const FunctionBooking& booking() const { return booking_; }
    // What the committed deposit paid and left.
    void takedeposit(const payment::DepositResult& result);
    QPointer<QLineEdit> doingdeposit;
    QPointer<QLabel> taxnotext;  // the booking number
    QPointer<QLineEdit> paidtext;
    QPointer<QLineEdit> customer;  // the customer's name
    QPointer<QLabel> depositpaid;  // the deposits paid on the booking
    QPointer<QLabel> balancetext;  // the balance still owed on it

    // With a customer on the booking, asks whether its booking receipt is to be printed; Yes
    // needs the shared bill printer. The receipt itself belongs to the function screen still to
    // be written: nothing is printed here.
    void prc();
    // Saves the deposits paid and the balance on the booking, in a unit of
    // its own on the shared database, and ends the deposit (`doingdeposit` "false"). A booking
    // not yet stored is left to the function screen. A database failure is thrown.
    void record();
    // Empties the booking's fields; writes nothing.
    void clear();

  protected:
    void createControls(QWidget* window) override;

  private:
    void showbooking();
    FunctionBooking booking_;
};

}  // namespace tillora::customers
