#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::startup {

// The host selection screen: asks for the computer that holds the shared data, tests that a
// database opens there, records the folder in the local `setup.datalocation` and ends the
// program, which uses the new location from its next start.
class drivesel : public forms::Form {
    Q_OBJECT
  public:
    drivesel();
    // The screen's controls, in the order they are made: the heading and the host's frame,
    // then the commands and the network instructions' frame.
    static forms::Table controls();
    static forms::Table commandControls();

    QPointer<QLabel> Label2;
    QPointer<QGroupBox> Frame1;
    QPointer<QTextEdit> Text1;
    QPointer<QPushButton> Command1;  // NEXT STEP
    QPointer<QLabel> Label4;
    QPointer<QPushButton> Command3;  // Network Information
    QPointer<QGroupBox> Frame2;
    QPointer<QTextEdit> Text2;
    QPointer<QPushButton> Command4;  // Hide
    QPointer<QPushButton> Command2;  // CANCEL
    QPointer<QLineEdit> selpathh;    // hidden: the location being chosen

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void savedata();

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::startup
