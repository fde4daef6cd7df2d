#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora::staff {

// The payments one member has taken in the current shift, with the member's total sales and
// tips, and the member's shift sales report. From the reports menu a manager picks any member;
// from the start screen it opens for the member whose pincode was keyed.
class staffshiftsales : public forms::Form {
    Q_OBJECT
  public:
    staffshiftsales();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // Written by the callers before they show the screen.
    QString staffid;        // the member's pincode, as the payments were taken under it
    bool fromform = false;  // true: the member is picked from the staff list

    QPointer<QLabel> Label1;    // "Current Shift Staff Sales"
    QPointer<QLabel> usertext;  // the member's name
    QPointer<QGroupBox> staffframe;
    QPointer<QComboBox> stafflist;
    QPointer<forms::Grid> vengrid;
    QPointer<QLabel> Label2;  // "Total Sales"
    QPointer<QLineEdit> totalsales;
    QPointer<QLabel> Label3;  // "Total Card Tips"
    QPointer<QLineEdit> cardtips;
    QPointer<QLabel> Label4;  // "Total Cash Tips"
    QPointer<QLineEdit> cashtips;
    QPointer<QPushButton> Command5;  // "Print Report"
    QPointer<QPushButton> Command3;  // "EXIT"

    void stafflist_Click(int index);
    void readdata();
    void Command5_Click();
    void Command3_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    QList<qlonglong> pinlist;  // the pincodes of the list's members, entry for entry
};

}  // namespace tillora::staff
