#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "reports/runreport.h"
#include "staff/rules/staffrecords.h"

namespace tillora::staff {

// The staff list: members recorded, their access code and pay changed, members deleted (the
// manager rule keeping one member coded 4), and the staff list and the deletion record as A4
// reports, printed or previewed first.
class staffform : public forms::Form {
    Q_OBJECT
  public:
    staffform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label8;  // "STAFF INFORMATION"
    QPointer<forms::Grid> staffgrid;
    QPointer<QPushButton> Command2;     // "Create New Staffmember"
    QPointer<QPushButton> Command5;     // "Create Staff List Report"
    QPointer<QPushButton> previewlist;  // the staff list on the display
    QPointer<QPushButton> Command6;     // "Staff Deletion record"
    QPointer<QPushButton> previewdel;   // the deletion record on the display
    QPointer<QPushButton> Command7;     // "Staff Performance"
    QPointer<QPushButton> Command1;     // "EXIT"
    QPointer<QGroupBox> detailframe;    // "Staff Details"
    QPointer<QLabel> namelabel;
    QPointer<QLineEdit> stafftext;
    QPointer<QLabel> pinlabel;
    QPointer<QLineEdit> pintext;
    QPointer<QLabel> accesslabel;
    QPointer<QLineEdit> accesstext;
    QPointer<QLabel> paylabel;
    QPointer<QLineEdit> paytext;
    QPointer<QLabel> totallabel;
    QPointer<QLineEdit> totaltext;
    QPointer<QLabel> salarylabel;
    QPointer<QCheckBox> ycheck;
    QPointer<QCheckBox> ncheck;
    QPointer<QLabel> datelabel;
    QPointer<QLineEdit> datetext;
    QPointer<QLabel> warnlabel;
    QPointer<QPushButton> recbutt;   // "Record"
    QPointer<QPushButton> repbutt;   // "Replace"
    QPointer<QPushButton> delbutt;   // "Delete Staff"
    QPointer<QPushButton> Command4;  // "Cancel"
    QPointer<QPushButton> moreinfo;  // "More Information"

    // The stored access code of the member selected last in the list; the manager rule
    // reads it. Neither Cancel nor Create New Staffmember clears it.
    int lastaccess = 0;

    // Empties the boxes, closes the details and unlocks the name and pincode.
    void clearall();
    // The manager rule for the member shown: false, after telling why, when no member with
    // the access code 4 would remain.
    bool checkmaster();

    void staffgrid_Click(int row);  // row 1 is the first member
    void Command2_Click();
    void recbutt_Click();
    void repbutt_Click();
    void delbutt_Click();
    void Command4_Click();
    void moreinfo_Click();
    void Command5_Click();
    void Command6_Click();
    void previewlist_Click();
    void previewdel_Click();
    void Command7_Click();
    void Command1_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;

  private:
    void filllist();
    StaffDetails details() const;
    // Tells of a refusal of the details; false when there is none.
    bool refused(DetailsRefusal refusal);
    // Runs a change of the list; true when it went through. A database failure is told and
    // leaves the list and the boxes as they were.
    bool store(const std::function<StaffChange(db::Database)>& change);
    void stopmessage();
    QString shownname() const;
    static reports::Request listreport();
    static reports::Request deletionreport();

    QList<StaffMember> members_;  // the rows of the list, as last read
};

}  // namespace tillora::staff
