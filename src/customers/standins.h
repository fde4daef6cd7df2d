#pragma once

#include <QLineEdit>
#include <QPointer>

#include "common/forms/standin.h"

namespace tillora::customers {

// Group functions; `doingdeposit` holds "true" while a deposit is being taken, when no function
// is placed on its table.
class funcform : public forms::StandinForm {
    Q_OBJECT
  public:
    funcform();
    QPointer<QLineEdit> doingdeposit;

  protected:
    void createControls(QWidget* window) override;
};
using custform = forms::Standin<"custform">;                // the customer list
using customerbooking = forms::Standin<"customerbooking">;  // table bookings

}  // namespace tillora::customers
