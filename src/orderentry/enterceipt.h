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

#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora::orderentry {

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
    void cleartable(const QString& id);
    void resact();
    void unlocktable(const QString& loctable);
    void locktable(const QString& loctable);
    void retrievecat();
    void writesurcharge();
    void totalbill();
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

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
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

// The bill grid's columns: "|" separates them, "<" and ">" align them, blanks widen them.
inline constexpr const char* kBillFormat =
    "Description                     |PRN|>Item     |>Qty  |>Price     |>        orig|>taxname    "
    "|>taxperc      |>taxval  |<printer             |<printerfont|>modified|paid|loc|taxname2|"
    "taxperc2|taxvalue2|taxname3|taxperc3|taxvalue3|taxname4|taxperc4|taxvalue4";

// The id of this workstation's quick-sale bill: "CS" and the workstation id, so that two tills
// selling at once never share a bill.
QString quickSaleId(const QString& workstation);

}  // namespace tillora::orderentry
