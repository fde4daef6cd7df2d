#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "bill/columns.h"
#include "bill/openbill.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora::db {
class Database;
class Recordset;
}  // namespace tillora::db

namespace tillora::orderentry {

struct ItemSlot;

// The order entry screen, the main working area: the bill of the table on screen, the table
// buttons, the departments and the tools. Its procedures are split by concern:
//   enterceipt.cpp       the controls
//   enterceiptload.cpp   the load step
//   enterceiptshow.cpp   every show
//   enterceiptreset.cpp  clrall, tempclr
//   enterceipttimer.cpp  the 200 ms pass
//   tables/openbill.cpp, tablebuttons.cpp, tablefield.cpp  the open bill, the table buttons and
//                        the table label
class enterceipt : public forms::Form {
    Q_OBJECT
  public:
    enterceipt();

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
    QPointer<QLineEdit> printedtext;  // hidden: "true" once printed
    QPointer<QLineEdit> paidtext;     // hidden: "true" once paid
    QPointer<QLineEdit> percent;
    QPointer<QLineEdit> userperc;
    QPointer<QLineEdit> rowdiv;
    QPointer<QLineEdit> perpeop;
    QPointer<QLineEdit> custno;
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
    QPointer<QLineEdit> servint;        // service reminder interval, minutes
    QPointer<QLineEdit> ftext;          // function check: "n" armed, "y" done
    QPointer<QLineEdit> serverallowed;  // "all", or the one member who may act
    QPointer<QLineEdit> staffpin;       // the pincode of the member who entered
    QPointer<QLineEdit> interval;       // the item-sales cycle number
    QPointer<QTimer> Timer1;            // 200 ms

    // --- Public variables other screens read.
    QString globlocale;  // "Australia", "USA" or empty
    double globtaxfree = 0;
    double globgentaxfree = 0;
    double globnataxfree = 0;
    double globmtaxfree = 0;
    bool globtaxcasc = false;
    bool globtableplan = false;
    double globxrate = 0;
    QString globxsymbol;
    QString globcurrsymbol;
    bool globtaxincl = false;
    bool globdualtax = false;
    bool taxincl = false;
    QString lunchstarttime;
    int tabcount = 0;
    int rowcount = 0;     // index of the first cell of the bill grid's last row
    QString extraori;     // "extra": the item pad comes back after the modifiers pad
    QString lastprinter;  // printer of the last menu line of the bill
    bool suppressplan = false;

    // --- Procedures other screens call.
    void clrall();
    void tempclr();
    void savebill();
    void readbill(const QString& locstring);
    // The bill on screen as its model holds it: the header as the screen last wrote or read
    // it, the lines as the grid shows them, row r being line r - 1.
    const bill::OpenBill& openbill() const { return currentbill; }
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

    // The item pad (itempad.cpp) and the item slots it fills (orderentry/itemslots.h).
    QPointer<QLineEdit> globcat;                 // hidden: index of the department touched last
    QPointer<struct ItemSlots> itemslots;        // lives with the window
    QString ptasurcharge = QStringLiteral("0");  // half-and-half pizza surcharges: take-away,
    QString phdsurcharge = QStringLiteral("0");  // home delivery, dine-in
    QString pdisurcharge = QStringLiteral("0");
    void catbutt_Click(int index);
    void productload(const QString& locprinter, const QString& locprinter2,
                     const QString& locprinterfont, const QString& origin, const QString& caption,
                     int locindex);
    void productload2();

    // Half-and-half pizzas (itemtouch.cpp).
    bool globpizza = false;
    int globhalf = 0;     // 0: the next item is the first half; 1: the second
    double oldpizza = 0;  // price of the previous half

    // Adding a line to the bill (bill/billupdate.cpp); locindex is the item slot.
    void billupdate(const QString& product, const QString& id, int locindex);
    // <<< departments, item pad and bill lines

    // >>> bill lines and surcharges
    //   bill/billupdate.cpp      a line onto the bill (billupdate, declared above)
    //   bill/specials.cpp        the special lines through the special slot, pizza halves
    //   bill/stockcheck.cpp      the ingredients of an item against the stock
    //   bill/dividers.cpp        course and customer dividers
    //   bill/surcharge.cpp       writesurcharge (declared above)
    //   bill/deliveryheader.cpp  a new home-delivery bill
    QPointer<QPushButton> divbutt;    // " Customer or Course seperator"
    QPointer<QLabel> splitbilltotal;  // the total of the split bill paid last
    QString vouchval;                 // the value of the voucher being sold
    void divbutt_Click();
    void findlastrowdivider();
    // Opens a new home-delivery bill for `customer` under the next bill number, greeting a
    // customer whose `birthdate` is today; the bill shown before is saved and released first.
    // Returns the bill number the bill took.
    qlonglong showbill(const QString& customer, const QString& birthdate);

  private:
    // The steps of billupdate (bill/billupdate.cpp): the table takes orders (or the message);
    // the line an item slot describes, none when a weight is not given; the weight asked
    // for; the line stored, handed to the modifiers pad and shown on the pole.
    bool takesorders();
    std::optional<bill::NewLine> lineofslot(int locindex);
    bool weighline(const ItemSlot& slot, bill::NewLine& line);
    void storeline(const bill::NewLine& line);
    // A special kind of line put into the special slot (id and locindex then point there);
    // the misc-sale amount asked for, false when none was given.
    void specialline(QString& product, QString& id, int& locindex);
    bool miscamount(int& locindex);
    // The steps of writesurcharge (bill/surcharge.cpp): the amounts kept for the item pad;
    // the "On Bill" lines a bill open on screen takes.
    void keepsurcharges(const db::Recordset& setup);
    void addsurcharges(db::Database& shared, const db::Recordset& setup);
    // The ingredient check of an item about to be added; false when the item is refused.
    bool ingredientcheck(const QString& product, const QString& id, int locindex);

  public:
    // <<< bill lines and surcharges

    // >>> line removal, quantity keypad, no-charge, discounts, line selection, pincode actions
    //   bill/removelines.cpp  taking units off a line and its modifier lines
    //   bill/qtykeypad.cpp    "QTY" and the quantity keypad (bill/numpadform.h)
    //   bill/nocharge.cpp     "No Charge" and "Apply Discount"
    //   bill/selectline.cpp   a touch on a line of the bill
    //   bill/pinactions.cpp   the actions behind the pincode keywords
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
    // The steps of removeitem (bill/removelines.cpp): the bill may lose lines (or the
    // message); the line holds the units (or the message); a line sent in full has its
    // pincode; the units off, and the bill totalled, saved and shown again.
    bool removalallowed();
    bool enoughunits(const bill::Line& line, qlonglong units);
    bool removalauthorised(const bill::Line& line);
    void takeunitsoff(double recordid, qlonglong units);
    // The one line whose removal a pincode has allowed although it was sent in full.
    QString deletetable;
    double deleteline = -1;
    // A line whose whole quantity has gone to kitchen or bar.
    static bool sentinfull(double qty, double sent) { return qty > 0 && qty == sent; }

  public:
    // <<< line removal, quantity keypad, no-charge, discounts, line selection, pincode actions

    // >>> order tickets and bills
    //   orderentry/ticketcontrols.cpp  the controls; printing/ the tickets and the bill colours
    //   printing/printbill.cpp         "Print Bill/Check"
    //   printing/printsplit.cpp        the invoice of a split bill (printing/splitinvoice.h)
    QPointer<QPushButton> relbutt;   // "Table away"
    QPointer<QPushButton> Command4;  // "Print Bill/Check"
    QString billcustname;            // the customer of the take-away or delivery bill on screen
    void relbutt_Click();
    void Command4_Click();
    // Prints the bill of the table on screen, `intable`, cuts the paper, saves the bill as
    // printed, lets go of the table and returns the screen to idle.
    void printbill(const QString& intable);
    // Prints the invoice of the split bill `sbbillno` of the table on screen and stores it as
    // printed; inside the paid receipt the receipt ends the page and cuts.
    void printsplit(const QString& sbbillno, bool insideReceipt = false);
    // <<< order tickets and bills

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The open bill behind the bill area (tables/openbill.cpp).
    bill::Header headershown() const;  // the header as the screen's boxes hold it
    void syncheader();                 // the model takes the header on screen
    void showheader(const bill::Header& header);
    void showlines();   // the grid from the model's lines, under the grid's titles
    void clearlines();  // no lines in the model, none in the grid
    // The line the grid shows in `row` (1 and on), or none for the heading and beyond.
    const bill::Line* billline(int row) const;
    bill::OpenBill currentbill;
    // The steps of totalbill (bill/totalbill.cpp).
    bill::TotalsSettings totalsettings();
    void showlinetotals(const bill::BillTotals& totals);
    void showtotals(const bill::BillTotals& totals);

    void createTicketControls(QWidget* window);
    QString readcomputername();
    void fillTableButtons();
    void showPricingBanner();
    void showCurrencyCaptions();
    void writePole(const QStringList& lines);
    void gridLook();  // the bill grid's look as the load prepares it
    void timerError(const QString& description);
    bool tableButtonsPass();

    // Copies of settings the screen's own procedures use.
    QString billprinter;
    bool autoclock = false;
    QString foodcopies, drinkcopies;
    double checkprice = 0;
    bool checkpriceall = false;
    bool checkpricedrink = false;
    QString checkpricecat;
    QString pricemenu;
    QString billprinter2;
    QString foodprinter, drinkprinter;
    QString menutitle;
    QString currmenu;
    bool halfhigh = false, halfsplit = false;
    double tasurcharge = 0, hdsurcharge = 0, dinesurcharge = 0, satsurcharge = 0, sunsurcharge = 0;
    QString specialcat;
    QString dimenu, tamenu, hdmenu;
    bool nodes = false;  // setup.Nodes: 0 while clocking with wages is on
    // The pole display, as found at the last show.
    bool polefound = false;
    QString poleport;
    QString poleheader;
    // The screen is being rewritten (load, show, bill printing): the timer stays out.
    bool timerhold = false;
    bool ticking = false;
    bool timerBoxOpen = false;
    // The table buttons.
    QString prevtable;
    bool swapmode = false;
    bool deptshown = false;
};

// The bill grid's format string (bill/columns.h).
inline constexpr const char* kBillFormat = bill::kGridFormat;

// The id of this workstation's quick-sale bill: "CS" and the workstation id, so that two tills
// selling at once never share a bill.
QString quickSaleId(const QString& workstation);

}  // namespace tillora::orderentry
