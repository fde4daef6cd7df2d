#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::menusetup {

// The menu names screen: names menus A, B and C and chooses the menu each service (dine in,
// take out, home delivery) switches to by itself. What it shows is a working copy of the
// shared `setup` row, stored only by "Save and Exit"; each activation shows the stored values
// again.
class editmenues : public forms::Form {
    Q_OBJECT
  public:
    editmenues();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLineEdit> menuname;                   // the new name being typed
    std::array<QPointer<QPushButton>, 3> Command1;  // menus A, B and C
    // Box k: service k / 3 (0 dine in, 1 take out, 2 home delivery), menu k % 3.
    std::array<QPointer<QCheckBox>, 9> Dinecheck;
    QPointer<QPushButton> exbutt;  // "Save and Exit"

    void Command1_Click(int index);
    void Dinecheck_Click(int index);
    void exbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;

  private:
    bool checking_ = false;  // a box's change unchecks its neighbours without running again
};

}  // namespace tillora::menusetup
