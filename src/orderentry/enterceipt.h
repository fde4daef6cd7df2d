#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/form.h"

namespace tillora::orderentry {

// The order entry screen, the main working area.
class enterceipt : public forms::Form {
    Q_OBJECT
  public:
    enterceipt();

    QPointer<QPushButton> drawcomm;     // "Cashdrawer Access"
    QPointer<QLineEdit> serverallowed;  // hidden: "all", or the one member who may act
    QPointer<QLineEdit> staffpin;       // hidden: the pincode of the member who entered
    QPointer<QLineEdit> interval;       // hidden: the item-sales cycle number
    QPointer<QPushButton> exbutt;       // "EXIT"

    void exbutt_Click();

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::orderentry
