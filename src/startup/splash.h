#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::db {
class DbError;
class Recordset;
}  // namespace tillora::db

namespace tillora::startup {

// The start screen, the hub of the system: the clocked-in staff and the clock, the pincode
// login and the menu. Prepared anew at every load, its device settings read again at every
// show.
class splash : public forms::Form {
    Q_OBJECT
  public:
    splash();
    // The screen's controls, in the order they are made.
    static forms::Table controls();
    // The pincode pad's, made when the pad is first opened.
    static forms::Table padControls();

    // The board and the clock.
    QPointer<QLabel> Label1;  // product banner, shown while somebody is clocked in
    QPointer<QLabel> Label2;  // "STAFF CURRENTLY CLOCKED IN"
    std::array<QPointer<QLabel>, 36> Label3;
    QPointer<QLabel> lbltime;
    QPointer<QLabel> lbldate;
    QPointer<QLabel> traininglabel;
    QPointer<QLabel> vers;
    QPointer<QTimer> Timer1;

    // The pincode pad: none until it is first opened.
    QPointer<QGroupBox> passframe;
    QPointer<QLabel> passlabel;
    QPointer<QLabel> Label9;
    QPointer<QLineEdit> passtext;
    std::array<QPointer<QPushButton>, 11> Command2;
    QPointer<QPushButton> okbutt;
    QPointer<QPushButton> cancomm;
    QPointer<QLabel> destext;  // hidden: the pending keyword

    // The menu.
    QPointer<QPushButton> Command1;                 // POS Main Working Area
    QPointer<QPushButton> Command3;                 // Clock in
    QPointer<QPushButton> Command4;                 // Clock out
    QPointer<QPushButton> Command5;                 // group functions
    QPointer<QPushButton> Command6;                 // reports
    QPointer<QPushButton> Command7;                 // gift-voucher log
    QPointer<QPushButton> Command8;                 // set-up
    QPointer<QPushButton> Command9;                 // table bookings
    std::array<QPointer<QPushButton>, 2> custbutt;  // only custbutt[1] exists
    QPointer<QPushButton> shiftreport;
    QPointer<QPushButton> suppbutt;
    QPointer<QPushButton> endbutt;

    // What the clock screens cut their printouts with (set at every show).
    bool partcut = false;
    bool fullcut = false;
    QString cutport;

    void disclockin();
    void Timer1_Timer();
    void Command3_Click();
    void Command4_Click();
    void Label3_MouseMove(int index);

    void passcheck();
    void distribute();
    void Command2_Click(int index);
    void okbutt_Click() { distribute(); }
    void cancomm_Click();
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void custbutt_Click(int index);
    void shiftreport_Click();
    void suppbutt_Click();
    void endbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The steps of createControls after the controls are made.
    void connectControls();        // every control to its handler, once all are made
    void createTimer(QWidget* w);  // the clock's pass, once a second
    void buildPad();               // the pincode pad, when it is not made yet

    QString readcomputername();
    bool askToChangePath(const db::DbError& e);  // true: the load has handed over
    void prepare();                              // the load's steps
    // The steps of prepare, in the order the load takes them.
    // This workstation's setup row: the pole display's header and printer, and the workstation
    // id kept as this computer's name.
    void readworkstationsetup();
    // The options row's Text holds at least 1; a row that cannot be read is written
    // anew.
    void checkoptionsrow();
    // The practice database's banner while it is in use; the board empty until the clocked-in
    // staff are shown.
    void clearboard();
    // The month and year roll-over; a fault of its own record is told as such and the start
    // goes on, since the databases themselves were reached.
    void rollover();
    void showversion();
    // A time sheet of over 500 entries slows the system down: the manager is told to print the
    // wage report and reset it.
    void warnlongtimesheet();
    // A workstation set to the United States takes its settings: the currency symbol, taxes
    // added on top and not cascaded, the receipt, the coins and notes, the secure drawer.
    void setunitedstatesdefaults();
    void choosebillprinter();  // the bill printer made the current printer
    void fillLocalPrinters();
    void protectedChoice(const QString& keyword);
    void showClockButtons();
    bool findPole(const db::Recordset& setup);  // true when the pole display's printer is found

    // The pole display, looked up at each load and show; the clock writes while it is found.
    QString poleport;
    bool polefound = false;
    QString poleheader;
    bool tableplanFlag = false;
    bool ticking = false;
    bool overflowShown = false;
    bool messageOpen = false;
};

// The address of the vendor's support page.
QString supportAddress();
void setSupportAddress(const QString& address);

// The screen a road that would leave no screen returns to: the working area when it is
// loaded, else the start screen (forms::setHomeScreen).
void showHomeScreen();

}  // namespace tillora::startup
