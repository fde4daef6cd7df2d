#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::tables {

// The waiter's pincode pad, a small keypad over the screen that opened it. Its opener writes
// the mode into `ortext` before it shows the pad: "service", the waiter of the bill on the
// order entry screen; "tables", a manager for the table plan designer.
class padform : public forms::Form {
    Q_OBJECT
  public:
    // The entry holds a pincode of at most six digits.
    static constexpr int kDigits = 6;

    padform();
    // The pad's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "Please enter your pincode and press ENTER"
    // 0-9 the digits, 10 "OK", 11 "Clear".
    std::array<QPointer<QPushButton>, 12> Command1;
    QPointer<QPushButton> canbutt;  // "Cancel"
    QPointer<QLineEdit> hand;       // the pincode, shown as "#"
    QPointer<QLineEdit> ortext;     // hidden: the mode

    void Command1_Click(int index);
    void canbutt_Click();
    // Enter in the entry: the confirmation, in the "service" mode only.
    void hand_KeyPress();
    // The bill-number step: the bill on the order entry screen gets the next bill number
    // unless it has one, and is saved.
    void billno();

    QSize designSize() const override;

  protected:
    std::optional<QPoint> designPosition() const override;
    void createControls(QWidget* window) override;
    void formActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void confirm();         // OK
    void confirmservice();  // the waiter of the bill
    void confirmtables();   // a manager for the designer
    // The waiter, named `name`, takes the bill: its number and the save follow.
    void takebill(const QString& name);
    void closepad();  // the entry emptied and the pad hidden
};

}  // namespace tillora::tables
