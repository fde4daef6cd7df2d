#pragma once

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora::staff {

// The waiters' closed shifts: one member's shifts between two days, newest first, as the
// clock-outs recorded them, and the member's report on the report printer. It only reads.
class staffshifthistory : public forms::Form {
    Q_OBJECT
  public:
    staffshifthistory();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "STAFF SHIFT SALES HISTORY"
    QPointer<QLabel> Label2;  // "Select Staff available"
    QPointer<QComboBox> staffcombo;
    QPointer<QLabel> Label3;  // "From Date"
    QPointer<QLineEdit> sdate;
    QPointer<QLabel> Label4;  // "To Date"
    QPointer<QLineEdit> fdate;
    QPointer<QPushButton> Command3;  // "GO"
    QPointer<QPushButton> Command2;  // "RESET"
    QPointer<forms::Grid> drawgrid;
    QPointer<QPushButton> Command1;  // "Create Report"
    QPointer<QPushButton> exbutt;    // "EXIT"
    QPointer<QCalendarWidget> sMonthView;
    QPointer<QCalendarWidget> fMonthView;

    void sdate_Click();
    void fdate_Click();
    void sMonthView_DateClick(const QDate& day);
    void fMonthView_DateClick(const QDate& day);
    void readdata();
    void Command2_Click();
    void Command1_Click();
    void exbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void picked(QLineEdit* box, const QDate& day, QCalendarWidget* calendar);
    QString member() const;  // the name picked in the list; "" when none is
};

}  // namespace tillora::staff
