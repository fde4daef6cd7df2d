#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "payment/rules/cardgateway.h"

namespace tillora::preferences {

// The card gateway settings screen: whether card payments go through the card gateway for the
// whole business, the processor's own settings window, and the card service's web page. The
// tick is read when the screen is loaded and stored by "Exit", which hides the screen without
// unloading it. The settings text is kept in the shared setup row in five fields; it is never
// shown here, and one too long for the five is refused, never cut.
class credirservice : public forms::Form {
    Q_OBJECT
  public:
    credirservice();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QCheckBox> Check1;      // `usepaygetway`
    QPointer<QPushButton> Command3;  // "Go to ChargeitPro Setup"
    QPointer<QPushButton> Command2;  // "Connect to Chargeitpro website"
    QPointer<QPushButton> Command1;  // "Exit"
    QPointer<QLabel> contact;        // how to reach the card service

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;

  private:
    // The processor this screen asks for its settings window, made at the first request.
    std::unique_ptr<payment::cardgateway> gateway_;
};

}  // namespace tillora::preferences
