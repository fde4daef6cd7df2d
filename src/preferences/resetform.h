#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::preferences {

// The business reset screen: a manager's pincode keyed four times carries out the reset for a
// new owner and ends the program; "CANCEL PROCESS NOW" returns to the preferences screen.
class resetform : public forms::Form {
    Q_OBJECT
  public:
    resetform();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;
    QPointer<QLabel> Label3;
    std::array<QPointer<QLineEdit>, 4> yourpincode;
    QPointer<QPushButton> Command1;  // the reset
    QPointer<QPushButton> Command2;  // "CANCEL PROCESS NOW"

    void Command1_Click();
    void Command2_Click();

  protected:
    void createControls(QWidget* window) override;

  private:
    QPointer<QFrame> outline_;  // the white line around the pincodes
};

}  // namespace tillora::preferences
