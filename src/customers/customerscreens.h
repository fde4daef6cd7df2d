#pragma once

// The customer and function screens still to be written: each stands in under its name, with
// the variables and controls other screens use, until it is built.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/forms/standin.h"

namespace tillora::customers {

// Group functions; `doingdeposit` holds "true" while a deposit is being taken, when no function
// is placed on its table. The paid receipt of a deposit prints the booking number `taxnotext`
// and marks `paidtext` "y". A deposit paid at the payment screen hands the booking its balance
// left (`balancetext`) and its deposits paid (`depositpaid`), then calls `prc`, `record` and
// `clear`.
class funcform : public forms::StandinForm {
    Q_OBJECT
  public:
    funcform();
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
    // Saves the deposits paid and the balance on the booking numbered `taxnotext`, in a unit of
    // its own on the shared database, and ends the deposit (`doingdeposit` "false"). A booking
    // not yet stored is left to the function screen. A database failure is thrown.
    void record();
    // Empties the booking's fields; writes nothing.
    void clear();

  protected:
    void createControls(QWidget* window) override;
};
using custform = forms::Standin<"custform">;                // the customer list
using customerbooking = forms::Standin<"customerbooking">;  // table bookings

}  // namespace tillora::customers
