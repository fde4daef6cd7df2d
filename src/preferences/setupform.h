#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::preferences {

struct PreferenceValues;
class SettingsRow;

// The preferences screen: every business-wide option of the shared settings row, this
// workstation's paths from its local row, its drawer options and the two options of the first
// `intranet` row, loaded when the screen loads and stored by "Save and Exit"; and the door to
// every other set-up screen. It works for a manager only: a caller that has checked the
// manager's pincode says so in `managerchecked`, on any other road the screen asks for it.
class setupform : public forms::Form {
    Q_OBJECT
  public:
    setupform();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // Set by a caller that has already taken a manager's pincode; cleared when the screen unloads.
    bool managerchecked = false;

    // --- the manager's pincode, asked over the whole screen on any other road
    QPointer<QFrame> passframe;
    QPointer<QLabel> passlabel;
    QPointer<QLineEdit> passtext;
    std::array<QPointer<QPushButton>, 11> pinpad;  // 1 to 9, 0, CLEAR
    QPointer<QPushButton> pinok;
    QPointer<QPushButton> pincancel;

    // --- the screen's pages (the options are many; one page shows at a time)
    std::array<QPointer<QPushButton>, 4> pagebutt;
    std::array<QPointer<QWidget>, 4> page;
    QPointer<QLabel> Label1;  // "Setup and Preferences"

    // --- bills and service
    QPointer<QGroupBox> itemdel1;
    QPointer<QLineEdit> delaccess;  // intranet.Text
    QPointer<QPushButton> delinfobutt;
    QPointer<QCheckBox> tipcheck;    // intranet.mailread
    QPointer<QCheckBox> clearcheck;  // clearcheck
    QPointer<QCheckBox> csreceipt;   // csreceipt
    QPointer<QCheckBox> autoclock;   // autoclock
    QPointer<QCheckBox> tablecheck;  // tableplan
    QPointer<QPushButton> Command26;
    QPointer<QRadioButton> Option3;  // mustorder YES
    QPointer<QRadioButton> Option4;  // NO
    QPointer<QRadioButton> Option5;  // printbill YES
    QPointer<QRadioButton> Option6;  // NO
    QPointer<QLineEdit> service;     // serviceinterval
    QPointer<QPushButton> Command16;
    QPointer<QRadioButton> Option13;  // onnetwork: Table Service List
    QPointer<QRadioButton> Option14;  // Table Service Pincode
    QPointer<QPushButton> infobutt;
    QPointer<QLineEdit> gratitude;  // Tips
    QPointer<QLineEdit> itemhigh;   // itemhigh
    QPointer<QPushButton> Command25;
    QPointer<QLineEdit> lunchstart;  // lunchstart
    QPointer<QPushButton> Command22;
    std::array<QPointer<QRadioButton>, 2> Option15;  // [1] Nodes: clocking ON
    std::array<QPointer<QRadioButton>, 3> Option16;  // [2] clocking OFF
    QPointer<QPushButton> Command23;

    // --- pricing and money
    QPointer<QSlider> Slider1;  // checkprice
    QPointer<QLabel> perc;
    QPointer<QRadioButton> allprice;    // checkpriceall
    QPointer<QRadioButton> drinkprice;  // checkpricedrink
    QPointer<QComboBox> catprice;       // checkpricecat
    QPointer<QComboBox> menuprice;      // pricemenu
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command29;  // "Set Pricing Levels"
    QPointer<QPushButton> dedobutt;   // "Local Money "
    QPointer<QLineEdit> currsymbol;
    QPointer<QLineEdit> xsymbol;
    QPointer<QLabel> currlabel;
    QPointer<QLineEdit> xrate;
    QPointer<QPushButton> Command27;
    QPointer<QLineEdit> round;                  // rounding
    std::array<QPointer<QGroupBox>, 7> Frame1;  // [1] stock control, [4] loyalty, [6] drawer
    QPointer<QRadioButton> clon;                // loyalty ON
    QPointer<QRadioButton> cloff;
    QPointer<QLineEdit> disctext;  // ldiscount
    QPointer<QPushButton> Command20;
    QPointer<QLineEdit> percsett;  // percentpreset
    QPointer<QLineEdit> perccode;  // percentkey
    QPointer<QPushButton> Command18;
    QPointer<QLineEdit> v1;  // vouchera
    QPointer<QLineEdit> v2;
    QPointer<QLineEdit> v3;
    QPointer<QPushButton> Command15;

    // --- the pricing frame
    QPointer<QGroupBox> conframe;
    QPointer<QRadioButton> halfsplit;
    QPointer<QRadioButton> halfhigh;
    QPointer<QLineEdit> pizzata;
    QPointer<QLineEdit> pizzahd;
    QPointer<QLineEdit> pizzadi;
    QPointer<QLineEdit> tasurcharge;
    QPointer<QLineEdit> hdsurcharge;
    QPointer<QLineEdit> dinesurcharge;
    QPointer<QLineEdit> satsurcharge;
    QPointer<QLineEdit> sunsurcharge;
    std::array<QPointer<QLabel>, 5> curr;  // the currency symbol beside each surcharge
    std::array<QPointer<QRadioButton>, 1> taitem;
    QPointer<QRadioButton> tabill;
    QPointer<QRadioButton> hditem;
    QPointer<QRadioButton> hdbill;
    QPointer<QRadioButton> dineitem;
    QPointer<QRadioButton> dinebill;
    QPointer<QRadioButton> satitem;
    QPointer<QRadioButton> satbill;
    QPointer<QRadioButton> sunitem;
    QPointer<QRadioButton> sunbill;
    QPointer<QPushButton> okbutt;

    // --- the denomination frame
    std::array<QPointer<QGroupBox>, 2> dedoframe;   // [1]
    std::array<QPointer<QCheckBox>, 16> Check1;     // 0.01 .. 500, domistring
    std::array<QPointer<QPushButton>, 16> fifbutt;  // the denomination beside each box
    QPointer<QPushButton> Command30;

    // --- shift, stock and drawer
    QPointer<QRadioButton> bcc;  // open mode
    QPointer<QRadioButton> wcc;  // secure mode
    QPointer<QPushButton> Command13;
    QPointer<QPushButton> Command14;
    QPointer<QRadioButton> Option7;                 // checkav ON
    std::array<QPointer<QRadioButton>, 1> Option8;  // OFF
    QPointer<QSlider> Slider;                       // diviateperc / 10
    QPointer<QLabel> Label7;
    QPointer<QRadioButton> Option11;  // staffsales ON
    QPointer<QRadioButton> Option12;
    QPointer<QPushButton> Command19;
    QPointer<QRadioButton> Option9;   // stock control ON
    QPointer<QRadioButton> Option10;  // OFF
    QPointer<QRadioButton> Option1;   // Drinks only
    QPointer<QRadioButton> Option2;   // Specials Only
    QPointer<QPushButton> stockinfo;
    QPointer<QLabel> Label28;  // "Specials Category"
    QPointer<QComboBox> spcombo;
    QPointer<QRadioButton> cashlive;  // security.drawlive
    QPointer<QRadioButton> cashsecure;
    QPointer<QPushButton> Command17;
    QPointer<QLineEdit> liveaccess;   // security.drawinchargeaccess
    QPointer<QLineEdit> staffcharge;  // security.drawincharge
    QPointer<QLineEdit> cashtext;     // security.cashindrawer

    // --- data and network
    QPointer<QLineEdit> btext;  // local backupstring
    QPointer<QPushButton> browsbutt;
    QPointer<QPushButton> Command21;
    QPointer<QLineEdit> severdir;     // local datalocation
    QPointer<QPushButton> Command11;  // "Browse": the host selection
    QPointer<QPushButton> Command24;
    QPointer<QPushButton> restorebutt;
    QPointer<QPushButton>
        Command10;  // repair and compact: only where the shared file is the local one
    QPointer<QPushButton> unlockbutt;
    QPointer<QPushButton> Command5;  // the business reset: only where the shared file is local

    // --- the other set-up screens
    std::array<QPointer<QPushButton>, 1> Command2;  // "Menu Departments"
    QPointer<QPushButton> Command4;                 // "Taxes Setup"
    QPointer<QPushButton> emn;                      // "Menus"
    QPointer<QPushButton> Command9;                 // "Menu Items"
    std::array<QPointer<QPushButton>, 8> invbutt;   // [7] the raw stock
    QPointer<QPushButton> tabbutt;                  // " Table Names and Location"
    QPointer<QPushButton> staffbutt;                // "Employee Details"
    QPointer<QPushButton> Command12;                // "Printers /Cashdrawers"
    QPointer<QPushButton> headerbutt;               // "Setup Bill Heading"
    QPointer<QPushButton> Command7;                 // "Setup Bill Footenote"
    QPointer<QPushButton> Command28;                // "Credit/Debit Card Processing"
    QPointer<QPushButton> keyonoff;                 // "Show on screen Keyboard"
    QPointer<QPushButton> Command3;                 // "Save and Exit"

    // Shows one page of options.
    void showpage(int index);

    // Loading and saving.
    void Command3_Click();

    // The launcher.
    void Command2_Click(int index);
    void Command4_Click();
    void emn_Click();
    void Command9_Click();
    void invbutt_Click(int index);
    void tabbutt_Click();
    void staffbutt_Click();
    void Command12_Click();
    void headerbutt_Click();
    void Command7_Click();
    void Command28_Click();
    void Command11_Click();
    void keyonoff_Click();

    // This workstation's data: the backup folder, restore, repair, unlock and the reset.
    void browsbutt_Click();
    void restorebutt_Click();
    void Command10_Click();
    void unlockbutt_Click();
    void Command5_Click();
    // False, with its message, while a table holds an unpaid bill.
    bool checktables();

    // The frames and the options.
    void Command29_Click();
    void okbutt_Click();
    void dedobutt_Click();
    void Command30_Click();
    void cashlive_Click();
    void cashsecure_Click();
    void Option2_Click();
    void stockoptions_Click();  // Option9, Option10, Option1
    void tablecheck_Click();

    // The live checks of typed fields.
    void delaccess_Change();
    void itemhigh_Change();
    void gratitude_Change();
    void lunchstart_Change();
    void lunchstart_LostFocus();

    // The price change and its scope.
    void Slider1_Scroll();
    void Slider1_Change();
    void allprice_Click();
    void drinkprice_Click();
    void catprice_Click();
    void menuprice_Click();
    void Slider_Change();

    // The manager's pincode.
    void pinpad_Click(int index);
    void pinok_Click();
    void pincancel_Click();

    // Information texts, by the button that shows them.
    static QString infotext(const QString& button);

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectHandlers();
    // Fills the controls from the records; false when a record could not be read.
    bool loadrecords();
    void fill(const SettingsRow& intranet, const QStringList& departments,
              const SettingsRow& shared, const SettingsRow& local, const SettingsRow& security,
              bool repairHere);
    // The steps of fill, in the order that lets each control's own handler run as the values
    // arrive. One unit of the local currency, the repair button, the options row and the
    // department lists.
    void loadscreenframe(const SettingsRow& intranet, const QStringList& departments,
                         bool repairHere);
    // The business's settings row (`s`), first the bill options: the denominations shown, the
    // pizza halves, the surcharges and where each is charged, tips, clocking, the table plan.
    void loadbillsandsurcharges(const SettingsRow& s);
    // The two currencies, and the price check with its department and menu.
    void loadmoneyandpricecheck(const SettingsRow& s);
    // The drawer's mode, rounding, lunch start, ordering and bill printing, stock control,
    // staff sales, vouchers, loyalty, the percent key and the service interval.
    void loadserviceandstock(const SettingsRow& s);
    void loadnetworkandclocking(const SettingsRow& s);  // table service and clocking
    void loadpaths(const SettingsRow& local);           // this workstation's backup and data
    void loaddrawer(const SettingsRow& security);       // this workstation's drawer
    // The values of the controls, record by record; an empty refusal when every typed number
    // is one its field takes.
    QString collect(PreferenceValues& values);
    void showinfo(const QString& button);
    // Covers the screen with the pincode pad, or uncovers it.
    void askpincode(bool ask);
    void setpricescope(QRadioButton* chosen);
    // The lines of open tables, take-away and delivery bills left out.
    int countlines();
};

}  // namespace tillora::preferences
