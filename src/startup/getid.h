#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::startup {

// The first screen: upgrades the shared database, refuses a second copy, checks both
// databases and hands over to the start screen, or to the host selection screen when a
// database cannot be opened. Its load and its activation run the same sequence; at the start
// the activation that follows the load hands over on the load's checks.
class getid : public forms::Form {
    Q_OBJECT
  public:
    getid();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;         // the printer notice
    QPointer<QPushButton> Command1;  // EXIT

    void Drive1_Change();  // the hand-over
    void Command1_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;

  private:
    bool refuseSecondCopy();  // true when this copy must end
    // The tables this workstation held when it last stopped, whose lock files it left on the
    // share, let go at its start, their orders kept; the member is told which.
    void letgoheldtables();
    void checkShared();  // throws what opening the shared database throws

    // Whether the shared database opened at the load, until the activation that follows it;
    // none once that activation has run.
    std::optional<bool> startChecks_;
};

}  // namespace tillora::startup
