#pragma once

// The staff screens still to be written: each stands in under its name, with the variables
// and controls other screens use, until it is built.

#include <QLabel>
#include <QListWidget>

#include "common/forms/build.h"
#include "common/forms/standin.h"
#include "staff/staffform.h"
#include "staff/staffhourshist.h"
#include "staff/staffsalesform.h"
#include "staff/staffshifthistory.h"

namespace tillora::staff {

// The waiter's shift sales report; its callers say whose report it is and whether it offers
// the staff picker.
class staffshiftsales : public forms::StandinForm {
    Q_OBJECT
  public:
    staffshiftsales();
    // The controls it carries for its callers, made after the stand-in's own.
    static forms::Table controls();
    QString staffid;        // the member's pincode
    bool fromform = false;  // true: choose the member from the staff list
    QPointer<QLabel> usertext;

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::staff
