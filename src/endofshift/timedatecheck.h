#pragma once

#include <QCalendarWidget>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::endofshift {

// The last screen of a completed shift: the member confirms or corrects the workstation's time
// and date; "Save and OK" sets the computer's clock, starts the maintenance tool, which
// restarts the program, and ends the program. It has no other way out.
class timedatecheck : public forms::Form {
    Q_OBJECT
  public:
    timedatecheck();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLineEdit> thours;                // 0 to 23
    QPointer<QLineEdit> tminutes;              // 0 to 59
    QPointer<QPushButton> Command1, Command2;  // an hour later, earlier
    QPointer<QPushButton> Command3, Command4;  // a minute later, earlier
    QPointer<QLabel> tdate;                    // the date, in the short date form
    QPointer<QPushButton> Command5;            // "Change Date"
    QPointer<QCalendarWidget> MonthView1;      // hidden until "Change Date"
    QPointer<QPushButton> Command6;            // "Save and OK"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void MonthView1_DateClick(const QDate& clicked);
    void Command6_Click();

    QSize designSize() const override;

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;

  private:
    void stephours(int by);
    void stepminutes(int by);
    // The moment the member set, seconds 0; none when a box holds no valid hour, minute or date
    // (the refusal has been shown).
    std::optional<QDateTime> chosenmoment();
    // The moment the screen showed as it opened, to the minute: the clock is set only when the
    // member chose another.
    QDateTime shown_;
};

}  // namespace tillora::endofshift
