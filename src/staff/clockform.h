#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "staff/rules/timesheet.h"

namespace tillora::staff {

// The current time sheet: every clock-in to clock-out period of the staff, with the total
// hours of one member, the deletion of a wrong entry, the hand-over of the entries still open
// to the clock-out screen, the pay reports and the reset of the sheet into the wages history.
class clockform : public forms::Form {
    Q_OBJECT
  public:
    clockform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "STAFF CURRENT TIMESHEET"
    QPointer<forms::Grid> loggrid;
    QPointer<QLineEdit> rtext;          // the first cell of the row touched last: row x 6
    QPointer<QPushButton> delbutt;      // "Delete Entry"
    QPointer<QPushButton> odentrycomm;  // "Clock out overdue entries"
    QPointer<QPushButton> staffbutt;    // " Pay Report"
    QPointer<QPushButton> Command3;     // "Pay Report with Tips"
    QPointer<QPushButton> Command1;     // "Cash Paid Wages Summary"
    QPointer<QPushButton> Command2;     // "Reset Current Timesheet"
    QPointer<QPushButton> excoomm;      // "Exit"

    // Set once a pay report has run since the screen was last activated; the reset of the
    // time sheet needs it.
    bool payreportprinted = false;

    // Reads the whole time sheet into the grid with its headings.
    void readfile();
    // The entries the grid shows, as last read.
    const QList<SheetEntry>& entries() const { return entries_; }

    void loggrid_Click(int row);  // row 1 is the first entry
    void loggrid_DblClick(int row);
    void delbutt_Click();
    void odentrycomm_Click();
    void excoomm_Click();

    // The pay (clockformpay.cpp): the two pay reports, the cash wages summary and the reset.
    void staffbutt_Click();
    void calculate_pay();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void resetsheet();
    void cashwages();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    void deletestaff();
    int selectedrow() const;  // the row rtext names; 0 for none or the heading
    void payreport(const QString& file);

    QList<SheetEntry> entries_;
};

}  // namespace tillora::staff
