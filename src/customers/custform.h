#pragma once

#include <QCalendarWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "customers/rules/members.h"

namespace tillora::customers {

// The loyalty members: listed, searched, added, changed and deleted, each with the account
// balance its journal gives (a debt positive), and the account statement, the balance list and
// the contact list on the report printer. The start screen and the reports menu open it without
// a pincode: changing a credit limit or a discount, and deleting a member, take a manager's.
class custform : public forms::Form {
    Q_OBJECT
  public:
    custform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "Loyalty Customer Details"
    QPointer<forms::Grid> custgrid;
    QPointer<QPushButton> freshbutt;  // "List all Members"
    QPointer<QPushButton> findcomm;   // "Find"
    QPointer<QPushButton> newbutt;    // "Add new Member"
    QPointer<QPushButton> Command4;   // "Balances Report"
    QPointer<QPushButton> Command5;   // " Contact Report"
    QPointer<QPushButton> Command3;   // "EXIT"

    // The member's details.
    QPointer<QGroupBox> Frame1;  // "Customer Details"
    QPointer<QLabel> idlabel;    // "ID:", touched to search by number
    QPointer<QLineEdit> custid;
    QPointer<QLabel> namelabel;
    QPointer<QLineEdit> custname;
    QPointer<QLabel> addlabel;
    QPointer<QLineEdit> custadd;
    QPointer<QLabel> suburblabel;
    QPointer<QLineEdit> custsuburb;
    QPointer<QLabel> postlabel;
    QPointer<QLineEdit> custpostcode;
    QPointer<QLabel> phonelabel;
    QPointer<QLineEdit> custphone;
    QPointer<QLabel> phone2label;
    QPointer<QLineEdit> custphone2;
    QPointer<QLabel> commlabel;
    QPointer<QLineEdit> commtext;
    QPointer<QLabel> birthlabel;
    QPointer<QLineEdit> birthtext;
    QPointer<QLabel> emaillabel;
    QPointer<QLineEdit> emailtext;
    QPointer<QLabel> limitlabel;
    QPointer<QLineEdit> crlimit;
    QPointer<QLabel> ratelabel;
    QPointer<QLineEdit> custrate;
    QPointer<QLabel> ballabel;
    QPointer<QLineEdit> custbal;  // the account's charges less its payments
    QPointer<QLabel> spentlabel;
    QPointer<QLineEdit> custspent;  // the account's charges
    QPointer<QLabel> guestlabel;
    QPointer<QLineEdit> custguests;
    QPointer<QLabel> tablelabel;
    QPointer<QLineEdit> custtable;
    QPointer<QLabel> visitlabel;
    QPointer<QLineEdit> custlastvisit;
    QPointer<QLabel> totallabel;
    QPointer<QLineEdit> totalspend;
    QPointer<QPushButton> Command2;  // "Record"
    QPointer<QPushButton> Delbutt;   // "Delete Customer"
    QPointer<QPushButton> Command6;  // "Account statement/Customer History"
    QPointer<QLabel> Label20;

    // The account statement.
    QPointer<QGroupBox> printframe;  // "Customer Account Statement"
    QPointer<QLabel> fromlabel;
    QPointer<QLineEdit> fromdate;
    QPointer<QLabel> tolabel;
    QPointer<QLineEdit> todate;
    QPointer<QPushButton> Command7;  // "Print selected Records"
    QPointer<QPushButton> Command9;  // "Print all records"
    QPointer<QPushButton> Command8;  // "Cancel"
    QPointer<QCalendarWidget> fromcal;
    QPointer<QCalendarWidget> tocal;

    // The screen searches: typing into a filter box filters the list.
    bool findmode = false;

    void custgrid_Click(int row);  // row 1 is the first member
    void freshbutt_Click();
    void findcomm_Click();
    void newbutt_Click();
    void idlabel_Click();
    void Command2_Click();
    void Delbutt_Click();
    void Command3_Click();
    void custphone_LostFocus();
    void birthtext_LostFocus();
    void filter(FilterBox box, const QString& typed);

    // The statement and the lists.
    void Command6_Click();
    void fromcal_DateClick(const QDate& day);
    void tocal_DateClick(const QDate& day);
    void Command7_Click();
    void Command9_Click();
    void Command8_Click();
    void Command4_Click();
    void Command5_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Fills the list from `read` with its heading; a failure leaves it as it was.
    void readfile(const std::function<MemberList(const db::Database&)>& read);
    void emptydetails();
    void showwriting(bool shown);  // the boxes of a member's writing, with their labels
    void showbox(QLineEdit* box, bool shown);
    MemberDetails details() const;
    // Asks for a manager's pincode; true when one was given.
    bool managerallows(const QString& why);
    // The statement of the member shown, over the days of the two boxes when `days`.
    void statement(bool days);

    QHash<const QLineEdit*, QLabel*> labels_;
};

}  // namespace tillora::customers
