#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "staff/rules/clockout.h"

namespace tillora::staff {

// The clock-out pad over the start screen: a member keys a pincode and is clocked out at once,
// with the waiter's shift report of the takings and a receipt, and hands any unpaid tables to a
// colleague; a manager's pincode opens the list of the members clocked in instead, where the
// manager clocks out the picked member at the time set.
class clockout : public forms::Form {
    Q_OBJECT
  public:
    clockout();
    // The pad's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QFrame> outline;  // the line around the pad, beneath the rest
    QPointer<QLabel> Label5;   // "CLOCK OUT"
    // The keypad: the pincode, its keys and OK.
    QPointer<QFrame> Frame1;
    // 0-8 the digits 1 to 9, 9 the 0, 10 "Clear", 11 "Cancel".
    std::array<QPointer<QPushButton>, 12> pibutt;
    QPointer<QLineEdit> pin;  // shown as "*"
    QPointer<QPushButton> okbutt;
    // The manager panel: the members clocked in, as the caller filled them, and the time.
    QPointer<QPlainTextEdit> head;
    QPointer<QListWidget> stafflist;
    QPointer<QLabel> timel;  // "Clock out Time"
    QPointer<QLineEdit> hourtext;
    QPointer<QPushButton> uphour;
    QPointer<QPushButton> downhour;
    QPointer<QLabel> Label6;  // ":"
    QPointer<QLineEdit> minutetext;
    QPointer<QPushButton> upminute;
    QPointer<QPushButton> downminute;
    QPointer<QPushButton> Command1;  // "CANCEL"
    // The clock-out's working state as the screen shows it.
    QPointer<QLabel> locdateout;     // the clock-out date
    QPointer<QLineEdit> loctimeout;  // the clock-out time
    QPointer<QLineEdit> inname;      // the member who keyed the pincode
    QPointer<QLineEdit> fromtext;    // clock-in date "-" time: the report's "From: "
    QPointer<QLineEdit> totext;      // clock-out date "-" time: the report's "To: "
    // The hand-over of the unpaid tables.
    QPointer<QFrame> swapframe;
    std::array<QPointer<QLabel>, 2> Label10;
    QPointer<QComboBox> selstaff;
    QPointer<QPushButton> selok;

    void pibutt_Click(int index);
    void pin_KeyPress();  // Enter in the pincode box
    void okbutt_Click();
    void stafflist_Click(int row);
    void uphour_Click();
    void downhour_Click();
    void upminute_Click();
    void downminute_Click();
    void Command1_Click();
    void selok_Click();

    QSize designSize() const override;

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formDeactivate() override;
    void formUnload() override;

  private:
    void check();  // the pincode way, run by OK and by Enter
    void showkeypad();
    void showpanel(bool shown);
    // Makes the shared bill printer the current one, telling when it is not installed.
    void findbillprinter(bool tellmissing = true);
    // The waiter's shift report of the member being clocked out, printed until the member is
    // satisfied with it: the takings to close with the period, none when nothing is to be
    // closed (the open mode, no payments). False when the takings could not be read.
    bool checkreport(std::optional<ShiftClose>& takings);
    // The period and the takings closed as one; what came of it, having told why nothing was
    // written when it was overtaken; none when the database failed.
    std::optional<ClockOutResult> close(const ClockOut& out);
    void receipt(const QString& time, double hours);
    // True when the hand-over frame is shown for the member's unpaid tables.
    bool handover();
    void adjust(QLineEdit* box, int (*step)(int, int), int by);
    Cutter cutter() const;

    QString staffname_;  // the member being clocked out
    QDate dateout_;      // the clock-out date the label shows
};

}  // namespace tillora::staff
