#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/forms/standin.h"

namespace tillora::customers {

// Group functions; `doingdeposit` holds "true" while a deposit is being taken, when no function
// is placed on its table. The paid receipt of a deposit prints the booking number `taxnotext`
// and marks `paidtext` "y".
class funcform : public forms::StandinForm {
    Q_OBJECT
  public:
    funcform();
    QPointer<QLineEdit> doingdeposit;
    QPointer<QLabel> taxnotext;
    QPointer<QLineEdit> paidtext;

  protected:
    void createControls(QWidget* window) override;
};
using custform = forms::Standin<"custform">;                // the customer list
using customerbooking = forms::Standin<"customerbooking">;  // table bookings

}  // namespace tillora::customers
