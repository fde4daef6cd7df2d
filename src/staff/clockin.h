#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "staff/rules/timeclock.h"

namespace tillora::staff {

// The clock-in pad over the start screen: a member keys a pincode and is clocked in at once,
// with a receipt; a manager's pincode opens the manager panel instead, where the manager picks
// any member to clock in today at a corrected time.
class clockin : public forms::Form {
    Q_OBJECT
  public:
    clockin();
    // The pad's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QFrame> outline;  // the line around the pad, beneath the rest
    QPointer<QLabel> Label5;   // "CLOCK IN"
    // The keypad: the pincode, its keys and OK.
    QPointer<QFrame> Frame1;
    // 0-8 the digits 1 to 9, 9 the 0, 10 "Clear", 11 "Cancel".
    std::array<QPointer<QPushButton>, 12> pibutt;
    QPointer<QLineEdit> pincode;  // shown as "*"
    QPointer<QPushButton> okbutt;
    // The manager panel.
    QPointer<QPlainTextEdit> head;
    QPointer<QListWidget> stafflist;
    QPointer<QLabel> timel;  // "Clock in Time"
    QPointer<QLineEdit> hourtext;
    QPointer<QPushButton> uphour;
    QPointer<QPushButton> downhour;
    QPointer<QLabel> Label6;  // ":"
    QPointer<QLineEdit> minutetext;
    QPointer<QPushButton> upminute;
    QPointer<QPushButton> downminute;
    QPointer<QPushButton> Command1;  // "Cancel"

    void pibutt_Click(int index);
    void pincode_KeyPress();  // Enter in the pincode box
    void okbutt_Click();
    void stafflist_Click(int row);
    void uphour_Click();
    void downhour_Click();
    void upminute_Click();
    void downminute_Click();
    void Command1_Click();

    QSize designSize() const override;

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;
    void formDeactivate() override;
    void formUnload() override;

  private:
    void check();  // the pincode check, run by OK and by Enter
    void fillstafflist();
    void showkeypad();
    void showpanel(bool shown);
    // Opens the period of `period`'s member unless one is open, then the receipt or the notice,
    // and closes the screen; a database that cannot be reached leaves it open.
    void clockmein(const ClockIn& period, NameMatch match);
    void receipt(const ClockIn& period);
    void closetostart();  // the screen closed and the start screen shown
    void adjust(QLineEdit* box, int (*step)(int, int), int by);

    // The screen's working state: it goes with the controls at every unload.
    QString ntext;      // the member the pincode found
    qlonglong tid = 0;  // that member's pincode
    QString namein;     // the member the manager clocks in
    bool temp = false;  // the mode: the manager panel is open
    QString loctimein;  // the clock-in written last
    QString locdatein;
    QList<Member> members;  // the member list's members, position for position
};

}  // namespace tillora::staff
