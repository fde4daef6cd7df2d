#pragma once

#include <QLineEdit>
#include <QPointer>

#include "common/forms/standin.h"

namespace tillora::tables {

// Screens of the table plan that are written later; each stands in under its own name.
using seltable = forms::Standin<"seltable">;    // the table plan
using tableform = forms::Standin<"tableform">;  // table names set-up
using tables = forms::Standin<"tables">;        // the table plan designer

// The waiter's pincode pad; its caller says what the pincode is for ("service": the waiter of
// the bill on the order entry screen).
class padform : public forms::StandinForm {
    Q_OBJECT
  public:
    padform();
    QPointer<QLineEdit> ortext;

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::tables
