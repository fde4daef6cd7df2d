#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::tables {

// The table plan: the floor as a full-screen picture with one button a table at its place,
// coloured by the state of its bill every 100 ms; touching a table opens it on the order
// entry screen, the command bar below holds the plan's commands.
class seltable : public forms::Form {
    Q_OBJECT
  public:
    seltable();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // 0 is the hidden template; 1 to globcount are the plan. Tag: property "tag".
    std::vector<QPointer<QPushButton>> Command2;
    QPointer<QPushButton> Command5;  // "Main POS Area"
    QPointer<QFrame> Frame1;         // the command bar
    QPointer<QPushButton> Command4;  // "Swap/Switch Tables"
    QPointer<QPushButton> Command1;  // "Table Setup"
    QPointer<QPushButton> Command3;  // "EXIT"
    QPointer<QLabel> Label1;
    QPointer<QFrame> Line1;
    QPointer<QLabel> Label2;
    QPointer<QTimer> Timer1;

    int globcount = 0;
    QString opentable;
    bool swapfrom = false;
    bool swapto = false;
    QString fromtable;
    int serviceinterval = 0;

    void Command2_Click(int index);
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // One pass of the refresh; the timer runs it every 100 ms while the plan is loaded.
    void Timer1_Timer();

    QSize designSize() const override;

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formUnload() override;

  private:
    // The buttons from the stored plan, and the background; false when the plan could not be
    // read.
    bool buildtables();
    void timerError(const QString& description);
    QPointer<QLabel> floor_;  // the floor's picture behind the tables
    // Of each table button, as the refresh reads them 10 times a second: its table id (its
    // "tag") and whether it shows the reminder (its "picture").
    std::vector<QString> tags_;
    std::vector<char> reminded_;
    bool ticking_ = false;
    bool boxOpen_ = false;
};

}  // namespace tillora::tables
