#pragma once

#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::startup {

// The first-time introduction: leads to the set-up screens, to the start screen and out of
// the program. Nothing opens it; it asks for no pincode, so it stays unreachable.
class welcomeform : public forms::Form {
    Q_OBJECT
  public:
    welcomeform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QPushButton> Command1;  // printer set-up
    QPointer<QPushButton> Command2;  // item editor
    QPointer<QPushButton> Command3;  // departments set-up
    QPointer<QPushButton> Command4;  // table names set-up
    QPointer<QPushButton> Command5;  // menu names set-up
    QPointer<QPushButton> Command6;  // preferences
    QPointer<QPushButton> Command7;  // Start Tillora
    QPointer<QPushButton> Command8;  // Exit

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::startup
