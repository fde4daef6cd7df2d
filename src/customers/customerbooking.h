#pragma once

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "customers/rules/bookings.h"

namespace tillora::customers {

// The table bookings: the list on the left, and on the right either the search frame or the
// entry frame, in which a booking is started with its reference, changed, recorded after a
// staff pincode, deleted, or moved onto its table as an open bill when its guests arrive; and
// the booking reports on the report printer.
class customerbooking : public forms::Form {
    Q_OBJECT
  public:
    customerbooking();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "Customer Bookings"
    QPointer<forms::Grid> custgrid;
    QPointer<QPushButton> Command5;  // "Create New Booking"
    QPointer<QPushButton> Command4;  // "Locate Booking"
    QPointer<QPushButton> Command1;  // "Create Booking Report By Name"
    QPointer<QPushButton> Command2;  // "Create Booking Report by Date"
    QPointer<QPushButton> Command3;  // "Create Booking Report By Table"
    QPointer<QPushButton> exitbutt;  // "EXIT"

    // The entry frame.
    QPointer<QGroupBox> custframe;
    QPointer<QLabel> reflabel;
    QPointer<QLineEdit> booking;  // the reference
    QPointer<QLabel> namelabel;
    QPointer<QLineEdit> custname;
    QPointer<QLabel> preflabel;
    QPointer<QLineEdit> custpref;
    QPointer<QLabel> datelabel;
    QPointer<QLineEdit> bookdate;
    QPointer<QPushButton> datbutt;     // "Select here"
    QPointer<QPushButton> changedate;  // "Change Booking Date"
    QPointer<QLabel> timelabel;
    QPointer<QComboBox> bookhour;
    QPointer<QLabel> Label2;  // ":"
    QPointer<QComboBox> bookminute;
    QPointer<QLabel> tablelabel;
    QPointer<QComboBox> booktable;
    QPointer<QLabel> guestlabel;
    QPointer<QLineEdit> bookguests;
    QPointer<QLabel> phonelabel;
    QPointer<QLineEdit> bookphone;
    QPointer<QLabel> stafflabel;
    QPointer<QLineEdit> staff;  // who last recorded the booking
    QPointer<QLineEdit> accdate;
    QPointer<QLineEdit> acctime;
    QPointer<QLineEdit> custid;        // the loyalty member's number
    QPointer<QLineEdit> custbirthday;  // the customer's birth date as text
    QPointer<QPushButton> Command6;    // "Record"
    QPointer<QPushButton> Command7;    // "Delete"
    QPointer<QPushButton> Command10;   // "Search for customer"
    QPointer<QPushButton> Command8;    // "Cancel"
    QPointer<QPushButton> Command11;   // "Customer Has arrived"
    QPointer<QCalendarWidget> datesel;
    // The pincode frame, in the entry frame.
    QPointer<QFrame> secframe;
    QPointer<QLabel> seclabel;
    QPointer<QLineEdit> pincode;  // each character shows as "#"
    QPointer<QPushButton> okbutt;
    QPointer<QPushButton> canbutt;

    // The search frame.
    QPointer<QGroupBox> searchframe;  // "Searching for a Booking"
    QPointer<QLabel> sreflabel;
    QPointer<QLineEdit> sreference;
    QPointer<QLabel> snamelabel;
    QPointer<QLineEdit> scustomer;
    QPointer<QLabel> sphonelabel;
    QPointer<QLineEdit> sphone;
    QPointer<QPushButton> Command14;  // "Search by Date"
    QPointer<QLabel> hintlabel;
    QPointer<QPushButton> Command13;  // "Show All Bookings"
    QPointer<QPushButton> Command12;  // "Hide"
    QPointer<QCalendarWidget> sdateview;

    QPointer<QCalendarWidget> prtdatesel;  // the day of the date report

    // The entry frame emptied; the reference, the last recorder and the Delete button stay.
    void clrall();
    // Fills the list with the bookings `search` selects.
    void readdata(BookingSearch search, const QString& typed = {}, const QDate& day = {});
    // Fills the table, hour and minute lists.
    void moveinfo();
    // Saves the booking of the entry frame; run by the pincode frame.
    void writedata();
    // Opens the booking's bill on its table; run by the pincode frame.
    void movetotable();

    void Command5_Click();
    void datbutt_Click();
    void datesel_DateClick(const QDate& day);
    void bookdate_Change();
    void bookhour_Change();
    void Command10_Click();
    void Command8_Click();
    void exitbutt_Click();
    void Command6_Click();
    void okbutt_Click();
    void pincode_Enter();
    void canbutt_Click();
    void Command7_Click();
    void Command11_Click();
    void custgrid_Click(int row);  // row 1 is the first booking
    void Command4_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void sdateview_DateClick(const QDate& day);
    void scustomer_Change();
    void sphone_Change();
    void sreference_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void prtdatesel_DateClick(const QDate& day);

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The list entry chosen in a list box: none when its text was only typed.
    static std::optional<int> chosen(const QComboBox* box);
    BookingEntry entry() const;
    Booking shownbooking() const;
    void askpincode();
    void closepincode();
    // While the pincode frame shows, nothing it was asked for can change under it.
    void lockentry(bool locked);
    // The pincode check of OK (`enter` false) and of Enter.
    void checkpincode(bool enter);
    void searchby(QLineEdit* typedin, BookingSearch search);
    void refusal(EntryRefusal refusal);

    // The booking in the entry frame was started with "Create New Booking", not loaded.
    bool isnew_ = false;
};

}  // namespace tillora::customers
