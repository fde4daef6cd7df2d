#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::recording {

// The gift voucher sale, over the order entry screen (which it disables while it is open): the
// seller's pincode, the voucher's id and value; "OK and Record" records the voucher as open,
// logs it as issued and puts its line on the open bill.
class vouchform : public forms::Form {
    Q_OBJECT
  public:
    vouchform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLineEdit> vouchval;    // the value; "###0.00" once it loses focus
    QPointer<QLineEdit> user;        // the seller's pincode, shown as "*"
    QPointer<QLineEdit> vouchid;     // the voucher's id
    QPointer<QPushButton> Command1;  // "OK and Record"
    QPointer<QPushButton> Command2;  // "CANCEL"

    void vouchval_LostFocus();
    void Command1_Click();
    void Command2_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tillora::recording
