#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTime>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "bill/columns.h"
#include "bill/openbill.h"
#include "bill/splitbill.h"
#include "bill/splitsession.h"
#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/money/money.h"
#include "orderentry/rules/ordersession.h"
#include "payment/rules/paymentrequest.h"
#include "preferences/rules/snapshot.h"
#include "tables/rules/orders.h"

namespace tillora::db {
class Database;
class Recordset;
}  // namespace tillora::db

namespace tillora::orderentry {

struct TablesSeen;

// The order entry screen, the main working area: the bill of the table on screen, the table
// buttons, the departments and the tools. Its procedures are split by concern:
//   enterceipt.cpp       the table of controls
//   enterceiptload.cpp   the load step
//   enterceiptshow.cpp   every show
//   enterceiptreset.cpp  clrall, tempclr
//   enterceipttimer.cpp  the 200 ms pass
//   orderentry/tables/openbill.cpp, tablebuttons.cpp, tablefield.cpp  the open bill, the
//                        table buttons and the table label
class enterceipt : public forms::Form {
    Q_OBJECT
  public:
    enterceipt();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // --- Table buttons and take-away buttons.
    std::array<QPointer<QPushButton>, 50> Command1;  // 0-47 tables, 48 quick sale, 49 take out
    std::array<QPointer<QPushButton>, 51> takebutt;
    QPointer<QGroupBox> takeframe;
    QPointer<QLabel> Label18;  // "Open  Take Away Bills/Checks"
    QPointer<QPushButton> tabbutty;
    QPointer<QCheckBox> autodep;  // "AUTO OPEN LAST DEPARTMENT"

    // --- Menus and departments.
    std::array<QPointer<QPushButton>, 21> catbutt;
    QPointer<QPushButton> Command11;  // menu A
    QPointer<QPushButton> Command12;  // menu B
    QPointer<QPushButton> Command13;  // menu C
    QPointer<QLineEdit> globmenu;     // hidden: "A", "B" or "C"
    QPointer<QLabel> greenback;       // the backgrounds of menus A, B and C
    QPointer<QLabel> yellowback;
    QPointer<QLabel> blueback;
    QPointer<QLineEdit> pricealter;  // pricing banner
    QPointer<QLineEdit> catalter;

    // --- The bill.
    QPointer<QFrame> Frame2;
    QPointer<forms::Label> table;
    QPointer<forms::Label> service;
    QPointer<forms::Label> people;
    QPointer<QLineEdit> billno;
    QPointer<forms::Label> starttime;
    QPointer<QLineEdit> datetext;
    QPointer<QLineEdit> printedtext;  // hidden: shows the bill's printed mark
    QPointer<QLineEdit> paidtext;     // hidden: shows the bill's paid mark
    QPointer<QLineEdit> percent;
    QPointer<QLineEdit> userperc;
    QPointer<QLineEdit> rowdiv;
    QPointer<QLineEdit> perpeop;
    QPointer<QLineEdit> custno;
    // custno's first caption, "Click to here to" and "enter Name" on two lines, shown in it
    // until a customer is first shown there.
    QPointer<QLabel> custfirst;
    QPointer<QGroupBox> comframe;  // "Keyboard"
    QPointer<QLineEdit> commtext;
    std::array<QPointer<forms::Grid>, 1> bill;
    QPointer<forms::Label> billtotal;
    QPointer<forms::Label> drinktotal;
    std::array<QPointer<QLabel>, 2> Labeltotal;  // [1] "TOTAL (Inc Taxes)"
    QPointer<QLabel> disc;
    QPointer<QLabel> Label7;   // the discount caption
    QPointer<QLabel> Label16;  // the beverages caption
    QPointer<QLabel> Label27;  // the currency symbol
    QPointer<QLabel> Label19;  // "Click to Convert"
    QPointer<QLabel> Label2;   // "Sub "
    QPointer<QLabel> Label5;   // "Tax 1"
    QPointer<QLabel> Label13;  // "Sub"
    QPointer<QLabel> Label14;  // "Tax 2"
    QPointer<QLabel> Label26;  // "Tax 4"
    QPointer<QLabel> Label8;   // "SPLIT"
    QPointer<QLabel> Label3;   // "rounded to nereast"
    QPointer<QLabel> Label10;  // "smallest coin piece"
    QPointer<QLabel> rounded;
    QPointer<QLineEdit> subtotal1;
    QPointer<QLineEdit> subtax1;
    QPointer<QLineEdit> subtax;
    QPointer<QLineEdit> subtotal;
    QPointer<QLineEdit> tax4;
    QPointer<QLabel> custbal;
    QPointer<QLabel> loyalr;
    QPointer<QLabel> drcount;
    QPointer<QLabel> Image3;  // the waiter picture
    QPointer<QLabel> Image6;
    QPointer<QLabel> Image8;
    QPointer<QGroupBox> hdframe;
    QPointer<QFrame> Shape4, Shape11, Shape20, Shape22, Line8;
    QPointer<QGroupBox> tbframe;  // "Bill splitting"
    QPointer<QGroupBox> sbframe;  // "SPLIT BILLS "

    // --- Tools.
    QPointer<QPushButton> Command5;                 // "<symbol> Misc Sale"
    QPointer<QPushButton> Command6;                 // " Trading Balance"
    QPointer<QPushButton> modbutt;                  // "Modify"
    QPointer<QPushButton> qtyguest;                 // "Guest Qty"
    QPointer<QPushButton> swait;                    // "Server/waiter"
    std::array<QPointer<QPushButton>, 1> messbutt;  // "Message to Kitchen/Bar"
    QPointer<QPushButton> splitbutt;                // "Split Bill"
    QPointer<QPushButton> vouchbutt;                // "Sell Gift Card/Vouch."
    QPointer<QPushButton> ncbutt;                   // "No Charge"
    QPointer<QPushButton> openbutt;                 // "PAY "
    QPointer<QPushButton> voidbutt;                 // "VOID"
    QPointer<QPushButton> drawcomm;                 // "Cashdrawer Access"
    QPointer<QPushButton> exbutt;                   // "EXIT"
    QPointer<QGroupBox> delframe;                   // "DELETING AN ITEM OF THE BILL"
    QPointer<QLabel> itemtodelete;
    QPointer<QGroupBox> checkframe;  // "Checking all Tables"
    QPointer<QProgressBar> Progress;
    QPointer<QGroupBox> passframe;  // the pincode pad
    QPointer<QLabel> destext;       // hidden: the pending keyword
    QPointer<QListWidget> stafflist;

    // --- State labels and hidden boxes.
    QPointer<QLabel> pcid;  // this workstation's id
    QPointer<QLabel> stocklabel;
    QPointer<QLabel> stafflabel;
    QPointer<QLabel> lbltime;
    QPointer<QLabel> lbldate;
    QPointer<QLineEdit> servint;  // service reminder interval, minutes
    // The service reminder's interval in minutes as the setting spells it: servint shows it.
    void showserviceinterval(const QString& minutes);
    QPointer<QLineEdit> ftext;          // function check: "n" armed, "y" done
    QPointer<QLineEdit> frec;           // shows the session's deposit: "y" or "n"
    QPointer<QLineEdit> serverallowed;  // "all", or the one member who may act
    QPointer<QLineEdit> staffpin;       // the pincode of the member who entered
    QPointer<QLineEdit> interval;       // the item-sales cycle number
    QPointer<QTimer> Timer1;            // 200 ms

    // --- Public variables other screens read. The settings are preferences::settings().
    int tabcount = 0;
    int rowcount = 0;     // index of the first cell of the bill grid's last row
    QString extraori;     // "extra": the item pad comes back after the modifiers pad
    QString lastprinter;  // printer of the last menu line of the bill
    bool suppressplan = false;

    // --- The bill's printed and paid marks. The session holds them; printedtext and paidtext
    // show them, each spelt as it came about: nothing on a bill just opened, "True"/"False" as
    // read with a stored header, "true"/"false" as set on this screen.
    using Mark = orderentry::Mark;
    void markprinted(bool printed, Mark how = Mark::Set);
    void markpaid(bool paid, Mark how = Mark::Set);
    void unmarkpaid();  // a bill just opened: neither paid nor marked unpaid
    bool billprinted() const { return session_.printed(); }
    bool billpaid() const { return session_.paid(); }

    // --- Procedures other screens call.
    void clrall();
    void tempclr();
    void savebill();
    void readbill(const QString& locstring);
    // The bill on screen as its model holds it: the header as the screen last wrote or read
    // it, the lines as the grid shows them, row r being line r - 1.
    const bill::OpenBill& openbill() const { return session_.bill(); }
    // The guests at the table: the header takes them and people shows them, as a number or as
    // they were typed.
    void setguests(double guests, const std::optional<QString>& shown = std::nullopt);
    // The guests were given (people shows them); none are given once they were cleared.
    bool hasguests() const { return guestsset_; }
    // The member logged in to the working area: the single waiter, else the member of the
    // pincode that opened it; the bill's server when neither is known.
    QString memberloggedin() const;
    double guests() const { return session_.bill().header().guests; }
    // The waiter and the bill's number: the header takes them, service and billno show them.
    void setserver(const QString& name);
    void setbillno(const QString& number);
    // The loyalty customer's number as custno shows it, or its prompt: the header takes the
    // number it spells, 0 for none.
    void showcustomer(const QString& shown);
    // The discount taken off the bill, as its totals give it: disc shows it.
    Money discounttaken() const { return session_.figures().discount; }
    void showdiscount(Money taken);
    // The bill grid and the guests out of sight while the bill prints; rowcount follows the
    // model's lines.
    void hidebillforprint();
    void cleartable(const QString& id);
    void resact();
    void unlocktable(const QString& loctable);
    void locktable(const QString& loctable);
    void retrievecat();
    void writesurcharge();
    void totalbill();
    void billtotal_Change();  // a total is never shown below zero; VOID follows the total
    void billtotal_Click();   // the total in the second currency
    // The checks before the bill is changed, each with its message: a table, its guests and its
    // waiter are on screen; the bill on screen is paid and closed.
    bool tableready();
    bool paidandclosed();
    void asktable();  // the message that asks for a table, its guests and its waiter
    void printcheck();
    void datechange();

    // --- Event handlers.
    void Timer1_Timer();
    void Command1_Click(int index);
    void table_Change();
    void table_Click();
    void tabbutty_Click();
    void paidtext_Change();
    void exbutt_Click();

    // >>> pincode pad, waiter and guests, commands
    //   orderentry/pincodepad.cpp  the pincode pad and the keywords it guards
    //   orderentry/waiter.cpp      the waiter, the guest count and the guest keys
    //   orderentry/commands.cpp    the tool buttons of the working area
    // --- The pincode pad, inside passframe.
    QPointer<QLabel> passlabel;    // "Enter your Pincode below"
    QPointer<QLabel> Label6;       // "Use your Keyboard or the On Screen Keypad"
    QPointer<QLineEdit> passtext;  // the pincode typed; never shown on screen
    // The pad's keys: 0 "1", 2-9 "2"-"9", 10 "0", 11 "CLEAR"; 1 is "Print Tickets/Order".
    std::array<QPointer<QPushButton>, 12> Command2;
    QPointer<QPushButton> okbutt;   // "OK"
    QPointer<QPushButton> cancomm;  // "Cancel"

    // --- The guest keys and the waiter.
    std::array<QPointer<QPushButton>, 13> numkeys;  // 0-9 the digits, 10 OK, 11 CLEAR, 12 Cancel
    QPointer<QLineEdit> Text1;                      // hidden: the guest digit typed last
    double globpin = 0;    // pincode of the member last chosen as waiter; 0 = nobody yet
    QString tempcustname;  // the customer name typed for a take-away bill

    // --- The panel the guest keys open in: shown while the keys are (enterceipt.cpp).
    QPointer<QFrame> guestframe;

    // --- Tools.
    QPointer<QPushButton> finshiftcomm;  // "Z or X Read finish Shift"
    QPointer<QPushButton> Command16;     // "Order Hist"
    QPointer<QPushButton> keybutt;       // "Keyboard"
    QPointer<QPushButton> Command7;      // "On Screen Keyboard" of the delivery customer panel
    QPointer<QPushButton> Command14;     // "On screen Keyboard" of the take-away bills
    QPointer<QPushButton> infobutt;      // the help
    QPointer<QPushButton> closebutt;     // closes the item pad
    QPointer<QPushButton> cendelbutt;    // "CLOSE" of the delete-item panel

    // The pincode pad: opens for the keyword in destext; OK and Enter confirm.
    void passcheck();
    void distribute();
    void Command2_Click(int index);
    void okbutt_Click();
    void cancomm_Click();
    // The actions the keywords run for a member who passed the pad, with the member's name and
    // access code.
    void voidbill(const QString& staffname, qlonglong access);         // "void"
    void presentnocharge(const QString& staffname, qlonglong access);  // "nocharge"
    void printorder(const QString& staffname, qlonglong access);       // "printorder"
    void showrunincome(const QString& staffname, qlonglong access);    // "Running Income"
    void givediscount(const QString& staffname, qlonglong access);     // "percent"
    void handovertopay(const QString& staffname, qlonglong access);    // "cashform"
    void opendelframe(const QString& staffname, qlonglong access);     // "Delete Item"
    void opendrawform(const QString& staffname, qlonglong access);     // "Draw"
    void finishshift(const QString& staffname, qlonglong access);      // "Finish Shift"
    // The table button of the bill on screen coloured as paid or printed.
    void colourtablebutton();

    // The waiter and the guests.
    void service_Click();
    void service_Change();
    void swait_Click();
    void stafflist_Click();
    void stafflist_LostFocus();
    void people_Click();
    void people_Change();
    void qtyguest_Click();
    void numkeys_Click(int index);

    // The tools.
    void ordercheck();  // sends the unsent quantities of the bill to kitchen and bar
    void drawcomm_Click();
    void Command6_Click();
    void finshiftcomm_Click();
    void Command5_Click();
    void Command16_Click();
    void messbutt_Click(int index);
    void modbutt_Click();
    void keybutt_Click();
    void Command7_Click();
    void Command14_Click();
    void infobutt_Click();
    void closebutt_Click();
    void Label8_Click();
    void cendelbutt_Click();
    void vouchbutt_Click();

  private:
    void sendorder();  // "Print Tickets/Order"
    void autoclockin(const QString& waiter);
    void startkeyboard();
    void watchclicks();       // the labels that answer a touch
    void leaveworkingarea();  // EXIT

  public:
    // <<< pincode pad, waiter and guests, commands

    // >>> departments, item pad and bill lines
    // Departments of menus A, B and C (departments.cpp). Per department button, refilled at
    // each fill: the department's first and second ticket printer and its ticket font size;
    // position 21 has no button.
    std::array<QString, 22> buttprinter;
    std::array<QString, 22> buttprinter2;
    std::array<QString, 22> buttprinterfont;
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();

    // The item pad (itempad.cpp), which fills the session's item slots.
    QPointer<QLineEdit> globcat;  // hidden: index of the department touched last
    int catindex_ = 0;            // the index globcat shows
    void catbutt_Click(int index);
    void productload(const QString& locprinter, const QString& locprinter2,
                     const QString& locprinterfont, const QString& origin, const QString& caption,
                     int locindex);
    void productload2();

    // The order behind the screen: the bill, its table and figures, split mode, the table
    // opened last, the item slots, the half-and-half pizza being ordered (itemtouch.cpp) and
    // the member who passed the pincode pad.
    OrderSession& session() { return session_; }
    const OrderSession& session() const { return session_; }

    // Adding a line to the bill (orderentry/bill/billupdate.cpp); locindex is the item slot.
    void billupdate(const QString& product, const QString& id, int locindex);
    // <<< departments, item pad and bill lines

    // >>> bill lines and surcharges
    //   orderentry/bill/billupdate.cpp      a line onto the bill (billupdate, declared above)
    //   orderentry/bill/specials.cpp        the special lines through the special slot,
    //                                       pizza halves
    //   orderentry/bill/stockcheck.cpp      the ingredients of an item against the stock
    //   orderentry/bill/dividers.cpp        course and customer dividers
    //   orderentry/bill/surcharge.cpp       writesurcharge (declared above)
    //   orderentry/bill/deliveryheader.cpp  a new home-delivery bill
    QPointer<QPushButton> divbutt;    // " Customer or Course seperator"
    QPointer<QLabel> splitbilltotal;  // the total of the split bill open (split bills block)
    QString vouchval;                 // the value of the voucher being sold
    void divbutt_Click();
    void findlastrowdivider();
    // Opens a new home-delivery bill for `customer` under the next bill number, greeting a
    // customer whose `birthdate` is today; the bill shown before is saved and released first.
    // Returns the bill number the bill took: `drawn`, the number drawn with its delivery
    // order, or the next number when that is 0.
    qlonglong showbill(const QString& customer, const QString& birthdate, qlonglong drawn = 0);

  private:
    // The steps of billupdate (orderentry/bill/billupdate.cpp): the table takes orders (or the
    // message); the line an item slot describes, with the weight asked for, none when a weight
    // is not given; the line stored, handed to the modifiers pad and shown on the pole.
    bool takesorders();
    std::optional<bill::NewLine> lineofslot(int locindex);
    void storeline(const bill::NewLine& line);
    // A special kind of line put into the special slot (id and locindex then point there);
    // the misc-sale amount asked for, false when none was given.
    void specialline(QString& product, QString& id, int& locindex);
    bool miscamount(int& locindex);
    // The step of writesurcharge (orderentry/bill/surcharge.cpp): the "On Bill" lines a bill
    // open on screen takes.
    void addsurcharges(db::Database& shared);
    // The ingredient check of an item about to be added, under the stock control the label
    // shows; false when the item is refused.
    bool ingredientcheck(const QString& product, const QString& id, int locindex);

  public:
    // <<< bill lines and surcharges

    // >>> line removal, quantity keypad, no-charge, discounts, line selection, pincode actions
    //   orderentry/bill/removelines.cpp  taking units off a line and its modifier lines
    //   orderentry/bill/qtykeypad.cpp    "QTY" and the quantity keypad
    //                                    (orderentry/bill/numpadform.h)
    //   orderentry/bill/nocharge.cpp     "No Charge" and "Apply Discount"
    //   orderentry/bill/selectline.cpp   a touch on a line of the bill
    //   orderentry/bill/pinactions.cpp   the actions behind the pincode keywords
    QPointer<QPushButton> delbillitem;  // "Delete Item"
    QPointer<QPushButton> deleteone;    // "Delete One of QTY": 1
    QPointer<QPushButton> delone;       // "2"
    QPointer<QPushButton> deltwo;       // "3"
    QPointer<QPushButton> delthree;     // "4"
    QPointer<QPushButton> deleteall;    // "Delete all QTY"
    QPointer<QPushButton> hidebutt;     // "QTY"
    QPointer<QPushButton> holdbutt;     // "Apply Discount"
    QPointer<QLineEdit> frmstaffname;   // hidden: the member the tickets are printed for

    void delbillitem_Click();
    void removeitem(qlonglong locdes);
    void hidebutt_Click();
    // The quantity keypad's "OK": `qty` for the line numbered `recordid` with the text `line`
    // of the bill of `tableid`, when that bill is on screen and holds the line.
    bool setkeyedqty(const QString& tableid, double recordid, const QString& line, double qty);
    void ncbutt_Click();
    void holdbutt_Click();
    void discount();
    // A discount given to every guest at the table, or taken back, in the boxes of the bill.
    void givendiscount(double percentage);
    void reverseddiscount();
    void bill_Click(int index);

    // The selected line of the bill grid, counted as the grid counts it (0 = the heading).
    int billrowsel() const;
    // The text of a row: its line's, or the heading's as the grid shows it.
    QString linetext(int row) const;

  private:
    // The steps of removeitem (orderentry/bill/removelines.cpp): the bill may lose lines (or the
    // message); the session allows the units off the line (or the message, or the pincode pad
    // for a line sent in full); the units off, and the bill totalled, saved and shown again.
    bool removalallowed();
    bool unitsallowed(const bill::Line& line, qlonglong units);
    void takeunitsoff(double recordid, qlonglong units);

  public:
    // <<< line removal, quantity keypad, no-charge, discounts, line selection, pincode actions

    // >>> order tickets and bills
    //   orderentry/ticketcontrols.cpp       the commands; orderentry/printing/ the order sent
    //                                       and the bill colours; printing/ the tickets
    //   orderentry/printing/printbill.cpp   "Print Bill/Check"
    //   orderentry/printing/printsplit.cpp  the invoice of a split bill
    //                                       (printing/rules/splitinvoice.h)
    QPointer<QPushButton> relbutt;   // "Table away"
    QPointer<QPushButton> Command4;  // "Print Bill/Check"
    QString billcustname;            // the customer of the take-away or delivery bill on screen
    void relbutt_Click();
    void Command4_Click();
    // Prints the bill of the table on screen, `intable`, cuts the paper, saves the bill as
    // printed, lets go of the table and returns the screen to idle.
    void printbill(const QString& intable);
    // Prints the invoice of the split bill `sbbillno` of the table on screen and stores it as
    // printed; inside the paid receipt the receipt ends the page and cuts. False when it did not
    // print (its message shown).
    bool printsplit(const QString& sbbillno, bool insideReceipt = false);
    // <<< order tickets and bills

    // >>> moving, paying, clearing and voiding the bill
    //   orderentry/tables/changetable.cpp  "SWAP Table" and the move onto the table touched next
    //   orderentry/tables/paybill.cpp      "PAY " and the hand-over to the payment screen
    //   orderentry/tables/clearbill.cpp    "Clear Check/Table" and "VOID"
    QPointer<QPushButton> cleartablecomm;  // "SWAP Table"
    QPointer<QPushButton> resbill;         // "Clear Check/Table"
    void cleartablecomm_Click();
    // Moves the bill of the session's move onto the table of Command1(index), or refuses; true
    // when the touch that called it may go on to open that table.
    bool changetable(int index);
    void openbutt_Click();
    // The payment screen opened on the bill on screen, taken by `staffname`.
    void fillcashform(const QString& staffname);
    // Before the payment screen opens on a bill holding a function deposit: the deposit is
    // carried into the shift's takings (once for the bill). A database failure is thrown.
    void carrydeposit();
    // What the payment screen is handed: the bill on screen, or the split bill open.
    payment::PaymentRequest paymentrequest(const QString& staffname, bool splitpart) const;
    void resbill_Click();
    void voidbutt_Click();
    // Deletes the unpaid bill on screen once this workstation holds it, then releases the
    // table and returns the screen to idle; false when it was refused with its message.
    bool voidtable();
    // Lines taken off the bill on screen, with the vouchers taken back: the member is told of a
    // voucher used meanwhile, which stays. False when nothing was removed.
    bool toldback(const std::optional<recording::TakenBack>& back);
    // <<< moving, paying, clearing and voiding the bill

    // >>> split bills
    //   orderentry/splitframes.cpp      the two split frames on the canvas
    //   orderentry/bill/splitmode.cpp   split mode, the list, a new split bill, one opened or
    //                                   deleted
    //   orderentry/bill/splitlines.cpp  units moved on and taken back, the total, storing it
    //   orderentry/bill/splitpay.cpp    paying the split bill open, and its payment recorded
    // The split bills of the bill, in sbframe ("SPLIT BILLS "): caption = name, tag = number.
    std::array<QPointer<QPushButton>, 22> sbbl;
    std::array<QPointer<QLineEdit>, 22> splitsum;  // each one's total less its discount
    QPointer<QPushButton> createsplitt;            // "Create new Split Bill"
    QPointer<QPushButton> delbutt;                 // "Remove/Delete one Splitbill"
    QPointer<QPushButton> Command18;               // "Hide"
    QPointer<QPushButton> moreinfosplit;           // "More Infomation"
    QPointer<QLabel> Label25;                      // " = Bill Paid", green
    QPointer<QLabel> Label22;                      // "= Bill printed", yellow
    QPointer<QLabel> Label21;                      // "= occupied"
    // The split bill open, in tbframe ("Bill splitting"); its total is splitbilltotal.
    QPointer<forms::Grid> splitbill;
    QPointer<QLabel> Label12;  // "SPLIT BILL"
    QPointer<QLabel> sbname;
    QPointer<QLineEdit> sbillno;
    QPointer<QLineEdit> sbpaid;     // hidden: shows the paid mark of the split bill open
    QPointer<QLineEdit> sbprinted;  // hidden: shows its printed mark
    QPointer<QLabel> Label9;        // "Total"
    QPointer<QLabel> Label15;       // "Sub"
    QPointer<QLabel> Label17;       // "Tax"
    QPointer<QLineEdit> subtext;
    QPointer<QLineEdit> taxtext;
    QPointer<QPushButton> temppay;     // "Pay": hidden while the split bill open is paid
    QPointer<QPushButton> splitprint;  // "Print Bill"
    QPointer<QPushButton> Command3;    // "Exit"
    QPointer<QLineEdit> splitlocpos;   // hidden: the first cell of the bill row picked to move
    // Split mode as its model holds it: the list, the split bill open, the deletion armed.
    const bill::SplitSession& splitsession() const { return session_.split(); }

    void splitbutt_Click();
    void readsplit();  // the list read again and shown, the screen locked
    void disable();    // the screen locked while split mode lasts
    void enable();
    void createsplitt_Click();
    void delbutt_Click();
    void Command3_Click();
    void Command18_Click();
    void splitreset();
    void moreinfosplit_Click();
    void addtosplitbill();
    void splitotal();
    // Stores the split bill open; false when it could not be stored (the message shown).
    bool savesplitbill();
    void sbbl_Click(int index);
    void temppay_Click();
    void splitprint_Click();  // "Print Bill": the invoice of the split bill open
    void splitbill_Click();
    void splitdisplay();
    // The order entry screen once the payment screen has recorded the payment of the split
    // bill open: the split bill marked paid, the payment line on the bill, split mode ended, and
    // the bill marked paid and its split bills removed when it has nothing left to pay.
    void splitpartpaid();

  private:
    // The rows of the two split frames' controls, and what the rows cannot say: the split
    // grid's columns and every control's handler.
    static forms::Table splitOpenRows();
    static forms::Table splitListRows();
    void prepareSplitFrames();
    void showfirstcaption();
    // The split bill open has a name: the one it was given, or one asked for now, or the time.
    void namesplit();
    bill::SplitSettings splitsettings() const;
    // The split grid from the split bill open, under the format string given.
    void showsplit(const char* format);
    // The split bill's subtotal and tax are shown where prices do not include tax.
    void showsplitboxes();
    // The payment screen takes the split bill open, paid for by `staffname`.
    void handoversplit(const QString& staffname);
    // The split bills' buttons and totals from the list.
    void showsplitlist();

  public:
    // <<< split bills

    // >>> take-away and delivery orders, the delivery customer panel, the customer on the bill,
    // functions placed on tables
    //   orderentry/tables/takeawaycontrols.cpp  the rows of the take-away frame and of the
    //                                           panel
    //   orderentry/tables/takeaway.cpp          the open orders' buttons and new take-away orders
    //   orderentry/tables/deliverypanel.cpp     the delivery customer panel and new delivery orders
    //   orderentry/tables/customeronbill.cpp    the customer box and the customer's balance
    //   orderentry/tables/funccheck.cpp         the day's functions placed on their tables
    //   tables/rules/orders.h, functions.h the rules below them
    QPointer<QPushButton> Command8;    // "Home Delivery"
    QPointer<QPushButton> Command10;   // "Create New Order"
    QPointer<QPushButton> Command9;    // "HIDE"
    QPointer<QPushButton> driverbutt;  // "View Orders/Google Map"
    QPointer<QPushButton> addrebutt;   // a notice on the printed address; does nothing
    QPointer<QComboBox> drivelist;     // "Select a Driver": never filled
    // The delivery customer panel, inside hdframe.
    QPointer<QLineEdit> tacustid;   // the caller's phone number or a member's number
    QPointer<QComboBox> custcombo;  // every member's name
    QPointer<QLineEdit> taname;
    QPointer<QPlainTextEdit> tastreet;  // at most 200 characters
    QPointer<QLineEdit> tasuburb;
    QPointer<QLineEdit> taphone;
    QPointer<QPlainTextEdit> tacomment;  // at most 200 characters
    QPointer<QRadioButton> tacash;       // "Cash-Driver collects"
    QPointer<QRadioButton> tacard;       // "Other - Payment over Phone"
    QPointer<QPushButton> savebutt;      // "Save Customer info"
    QPointer<QPushButton> orderbutt;     // "Create Order"
    QPointer<QPushButton> hidbutt;       // "Cancel"
    // The delivery order being taken: the member asked for the customer to be added, and the
    // birthdate of the member last found for it.
    bool addcustomer = false;
    QString custbirthdate;

    // The open orders of the kind the heading names, as buttons.
    void viewopenbills();
    void Command8_Click();
    void Command10_Click();
    void takebutt_Click(int index);
    void Command9_Click();
    void driverbutt_Click();
    // The panel: 1 when name, street, suburb and phone are filled, else 0 after its message.
    int checkform();
    // Adds the panel's customer to the members: the number the member was given, or nothing
    // after the message that says why not.
    std::optional<qlonglong> savecustinfo();
    void orderbutt_Click();
    void savebutt_Click();
    void hidbutt_Click();
    void tacustid_Enter();  // the Enter key in the caller-id box
    void tacustid_LostFocus();
    void custcombo_Click();
    void taname_Change();
    // The customer box: its prompt, the lookup of what was typed, and the would-be balance of
    // the member on the bill after it and `itemprice` (an item about to be added).
    void custno_Click();
    void retrievecust();
    void checkcustbal(Money itemprice = Money());
    // Places the day's functions that are due on their tables.
    void funccheck();
    // A table touched on the table plan, already held by this workstation: the bill area made
    // ready, the bill of `tag` read and numbered, and the screen shown in front of the plan
    // (orderentry/tables/tablebuttons.cpp). `caption` is what the plan's button shows.
    void openplantable(const QPushButton& touched, const QString& tag, const QString& caption,
                       int planTables);

  private:
    // The rows of the take-away and delivery controls, and what the rows cannot say: the
    // driver list's prompt, the customer list's typing, the notes' length, the handlers.
    static forms::Table takeawayRows();
    void prepareTakeaway();
    // The heading names the delivery orders.
    bool deliveryshown() const;
    // The bill area of a new take-away or delivery bill.
    void newbillsettings();
    // The order `id` held for this workstation, the table held before it released; false after
    // the refusal's message.
    bool takeorder(const QString& id);
    // A take-away order from the customer typed at the prompt; false when it asks again.
    bool createtakeaway(const QString& answer);
    void getcust(const std::optional<tables::Member>& found);
    void emptypanel();  // the name, street, suburb, phone and comment boxes
    // The function check: a run is under way (a second one waits); the functions whose table
    // question was cancelled, with the meal they were due for, are not asked again in it.
    bool funcchecking = false;
    QSet<QString> declinedfunctions;

  public:
    // <<< take-away and delivery orders, the delivery customer panel, the customer on the bill,
    // functions placed on tables

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The open bill behind the bill area (orderentry/tables/openbill.cpp).
    bill::Header headershown() const;  // the header as the screen's boxes hold it
    void syncheader();                 // the model takes the header on screen
    // The guests, waiter, bill number and customer none, as the boxes of a new load show them.
    void emptyheader();
    bool guestsset_ = false;
    // A figure of the header: the model takes `value` and its box shows it as a number, or as
    // `shown` where the caller gives how it is spelt (nothing once cleared, a setting's text).
    void setfigure(double bill::Header::*field, double value,
                   const std::optional<QString>& shown = std::nullopt);
    void showheader(const bill::Header& header);
    // What a read of a table's bill found: its header, if any, and its lines.
    struct StoredBill {
        QString id;  // the id looked up, without blanks around it
        std::optional<bill::Header> header;
        bill::OpenBill lines;
    };
    // readbill, shown from `stored` when it holds what was read of the same id and table, as
    // nothing written since changed it; what is read otherwise is kept in `stored`.
    void readbill(const QString& locstring, std::optional<StoredBill>& stored);
    void showlines();   // the grid from the model's lines, under the grid's titles
    void clearlines();  // no lines in the model, none in the grid
    // The line the grid shows in `row` (1 and on), or none for the heading and beyond.
    const bill::Line* billline(int row) const;
    OrderSession session_;
    void markflag(bool bill::Header::*flag, Mark& mark, QLineEdit& box, bool on, Mark how);
    // The model's header changed by `change`.
    template <class F>
    void editheader(F&& change) {
        bill::Header h = session_.bill().header();
        change(h);
        session_.bill().setHeader(h);
    }
    // A new model for the table on screen, without lines, that keeps the header held so far.
    void renewbill();
    // The steps of totalbill (orderentry/bill/totalbill.cpp).
    bill::TotalsSettings totalsettings();
    void showlinetotals(const bill::BillTotals& totals);
    void showtotals(const bill::BillTotals& totals);
    int roundingcents_ = 0;   // the coin step rounded shows; 0 before the bill is totalled
    double servicemins_ = 0;  // as servint shows it

    // The steps of createControls (enterceipt.cpp) once the table is built.
    void connectControls();        // every control to its handler, once all are made
    void connectTicketControls();  // Table away and Print Bill/Check
    void connectBillCommands();    // SWAP Table and Clear Check/Table, PAY and VOID
    void createTimer(QWidget* w);  // the 200 ms pass
    QString readcomputername();
    // The table buttons named from the table list (in `points` type when given), and shown
    // as the table plan setting has them.
    void fillTableButtons(int points = 0);
    void showTableButtons();
    void showPricingBanner();
    void showCurrencyCaptions();
    void writePole(const QStringList& lines);
    void gridLook();  // the bill grid's look as the load prepares it
    // The steps of Timer1_Timer (enterceipttimer.cpp). No pass while the payment or welcome
    // screen is up (the welcome screen hides this one) or while the screen is rewritten.
    bool passallowed();
    // The table and take-away buttons; false when the database was busy, which ends the pass.
    bool tableButtonsPass();
    // The roll-over, and what a printing step left open sent; false when busy.
    bool rolloverpass();
    QTime showclock();  // the clock and the date; the time shown
    // A failure of a step of the pass, told once a pass.
    void timerError(const QString& description);
    // The steps of tableButtonsPass: the open bills, their customer lines and the overdue
    // services read before a button changes (false when busy); the customer names on the
    // table buttons; the table buttons' colours and serve-me pictures, and the server filter;
    // the take-away buttons' colours.
    bool readtables(TablesSeen& seen, double serviceMinutes, int now);
    void showcustomernames(const TablesSeen& seen);
    void painttables(const TablesSeen& seen, double serviceMinutes, int now);
    void painttakeaways(const TablesSeen& seen);

    // The steps of formLoad (enterceiptload.cpp), in the order the load takes them. From the
    // first read of the settings on, a field or statement that fails is skipped and the load
    // goes on.
    void cleartakeaways();    // no take-away bill buttons until the bills are listed
    void showpricechange();   // the price change and its banner, as the load shows them
    void readmenunames();     // the captions of menus A, B and C
    void plaindepartments();  // every department button plain until its menu fills it
    // This workstation's id from its name; true when it has a cash drawer.
    bool readworkstation(const QString& computer);
    // The once-off country and town for the delivery drivers' maps, "NA" where none is given.
    std::pair<QString, QString> askcountryandtown();
    // The named table buttons shown, plain, without the table plan; none with it.
    void placetablebuttons();
    // A workstation with a cash drawer is added once to the list of stations (`nodes`).
    void liststation(const QString& computer);
    void emptybillarea();  // no table on screen: the bill area empty and hidden
    // An opening of the drawer that still waits for its reason sends the member to the
    // preferences, where the system is unlocked; else the start screen takes over.
    void checkdrawerlock();

    // The steps of formActivate (enterceiptshow.cpp), in the order the show takes them, each
    // showing the settings as the show read them again. Another screen may have changed any.
    void findpole();  // the pole display
    // What another screen left: the item pad again after the modifiers pad, the surcharges,
    // the delete panel closed, every member allowed when none entered, the table names.
    void resumework();
    // Without the table plan only the named table buttons show, plain; the quick sale's caption
    // in its own size.
    void refreshtablebuttons();
    void showpricecheck();    // the pricing banner and what the price change applies to
    void showmenunames();     // the captions of menus A, B and C
    void showstockcontrol();  // the stock control label; the item pad's too
    void showstaffsales();
    void showloyalty();    // the caption, the guests' discount, no-charge off
    void fillstafflist();  // the waiters to choose from, read once
    // The table label's font, and the minutes between services that the timer counts.
    void prepareservice();

    // The menu chosen last: the caption of its button, and the one a table opened with.
    QString menutitle;
    QString currmenu;
    // The pole display, as found at the last show.
    bool polefound = false;
    QString poleport;
    // The screen is being rewritten (load, show, bill printing): the timer stays out.
    bool timerhold = false;
    bool ticking = false;
    bool timerBoxOpen = false;
    // Whether a department's items have been shown.
    bool deptshown = false;
    // The steps of Command1_Click (orderentry/tables/tablebuttons.cpp), in the order a touch
    // takes them.
    // The take-away frame and the delivery panel closed, the total zeroed.
    void closetakeaway();
    // The totals' captions and boxes as the tax mode shows them; the conversion caption with a
    // second currency.
    void preparetotals();
    // The lock of the table for this workstation; false, with its message, when refused.
    bool taketable(const QString& tag);
    // The table touched before is released once a move waiting for this table has been made,
    // so the bill being moved stays held until it is under its new id.
    bool releaseprevious(int index, const QString& tag);
    // The bill area's boxes, captions and grid ready for a bill; Split Bill unless the table
    // is paid.
    void openworkingarea(const QPushButton& touched);
    void freshbill(bool quickSale, bool takeOut);  // a new bill's header, before it is read
    void numberbill();  // a bill without lines takes the next number of the shared counter
    // What the bill read leaves to the table: a quick sale's header, the start time, the
    // table's colour and the member who entered as its waiter.
    void completeheader();
};

// The business's settings as the order screen read them last (preferences::settings()).
inline const preferences::BusinessSettings& business() {
    return preferences::settings().business();
}

// The bill grid's format string (bill/columns.h).
inline constexpr const char* kBillFormat = bill::kGridFormat;

}  // namespace tillora::orderentry
