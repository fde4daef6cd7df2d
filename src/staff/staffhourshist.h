#pragma once

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora::staff {

// The wages history: for the days picked on two calendars, one line a member and day with the
// hours worked and the wages paid as the time-sheet resets booked them, the totals of the
// range, and the range's report on the report printer. It only reads.
class staffhourshist : public forms::Form {
    Q_OBJECT
  public:
    staffhourshist();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "STAFF HOURS HISTORY"
    QPointer<QLabel> Label2;  // "Start Date"
    QPointer<QLineEdit> sdate;
    QPointer<QLabel> Label3;  // "Finishing Date"
    QPointer<QLineEdit> fdate;
    QPointer<forms::Grid> vengrid;
    QPointer<QLabel> Label4;  // "Totals"
    QPointer<QLabel> totalhours;
    QPointer<QLabel> texpense;
    QPointer<QPushButton> Command1;  // "Create Staff Wages Hisotry  Report"
    QPointer<QPushButton> exbutt;    // "EXIT"
    QPointer<QCalendarWidget> sMonthView;
    QPointer<QCalendarWidget> fMonthView;

    // The range as picked; the boxes show it.
    std::optional<QDate> startday;
    std::optional<QDate> finishday;

    void sdate_Click();
    void fdate_Click();
    void sMonthView_DateClick(const QDate& day);
    void fMonthView_DateClick(const QDate& day);
    void readdata();
    void Command1_Click();
    void exbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void picked(std::optional<QDate>& day, const QDate& clicked, QCalendarWidget* calendar);
    void showdates();
};

}  // namespace tillora::staff
