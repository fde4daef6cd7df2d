#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "menusetup/rules/departments.h"
#include "menusetup/rules/stockitems.h"

namespace tillora::menusetup {

// The items screen: the department buttons of menu A, B or C on the left, the 44 item places of
// the chosen department in the middle, and on the right the detail frame of the item at the
// place touched last: its name, prices, four taxes, availability, selling by weight, seven
// ingredients and the look of its button. Its procedures:
//   stocksetupform.cpp        the controls, loading, activation, menus and departments, the
//                             item buttons, emptying the frame, the tax lists, the roads out
//   stocksetupformitem.cpp    loading an item into the frame and recording it
//   stocksetupformfields.cpp  what the frame's fields do as they change
//   stocksetupformlook.cpp    the button's look, deleting, the printed lists, the help text,
//                             the item's modifiers
class stocksetupform : public forms::Form {
    Q_OBJECT
  public:
    static constexpr int kPlaces = kItemPlaces;  // item buttons 0 to 43; 44 is never used
    static constexpr int kRows = kIngredientSlots;

    stocksetupform();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // The menu and department area; its colour is the chosen menu's.
    QPointer<QFrame> stockgrid;
    std::array<QPointer<QPushButton>, 3> Command2;  // menus A, B and C
    std::array<QPointer<QPushButton>, kDepartmentButtons> catbutt;

    // The strip of roads to the other set-up screens and the printed lists.
    QPointer<QFrame> buttframe;
    QPointer<QPushButton> Command7;   // "Edit Menu Names"
    QPointer<QPushButton> rawbutt;    // "Raw Stock Setup and Info"
    QPointer<QPushButton> Command5;   // "Create Stock Report"
    QPointer<QPushButton> printmenu;  // "Create active menu"
    QPointer<QPushButton> Command3;   // "Debartments"
    QPointer<QPushButton> exbutt;     // "EXIT"
    QPointer<QLineEdit> globcatind;   // not shown: the chosen department button, as text

    // The item places.
    QPointer<QFrame> productframe;
    std::array<QPointer<QPushButton>, kPlaces + 1> prodbutt;
    QPointer<QPushButton> Command1;  // "Department Modifiers"
    QPointer<QPushButton> infobutt;  // the help text
    QPointer<QLabel> itmeinfo;       // the kind of items the department sells

    // The detail frame.
    QPointer<QFrame> detailframe;
    QPointer<QLabel> menu;      // the menu letter
    QPointer<QLabel> category;  // the department's name
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> itemname;
    QPointer<QLineEdit> itemidd;  // not shown: the product id of the item shown
    QPointer<QLabel> Label3;      // "Price per Serve", or "Price" for an item sold by weight
    QPointer<QLineEdit> salep;
    QPointer<QLabel> Label14;
    QPointer<QLineEdit> costp;
    QPointer<QLabel> Label5;
    QPointer<QLabel> prof;
    QPointer<QLabel> Label9;
    QPointer<QLabel> perprof;
    QPointer<QLineEdit> ssize;  // not shown: the serving size
    QPointer<QLabel> Label6;    // not shown: "Serving Size"
    std::array<QPointer<QComboBox>, 4> taxcombo;
    std::array<QPointer<QLineEdit>, 4> taxperc;
    std::array<QPointer<QLabel>, 4> Label16;  // "%"
    QPointer<QLabel> Label12;                 // "PLUS TAX" or "INC TAX"
    QPointer<QLabel> Label10;                 // "Available"
    QPointer<QCheckBox> avy;
    QPointer<QCheckBox> avn;
    QPointer<QLabel> Label17;  // "Sold By weight"
    QPointer<QRadioButton> weightyes;
    QPointer<QRadioButton> weightno;
    QPointer<QFrame> Frame2;  // the sold-by-weight fields
    QPointer<QComboBox> sunitcombo;
    QPointer<QLineEdit> sellweight;
    QPointer<QLineEdit> unit;  // not shown
    QPointer<QLabel> Label13;
    QPointer<QLabel> Label18;
    std::array<QPointer<QComboBox>, kRows> Combo1;  // ingredient names
    std::array<QPointer<QLineEdit>, kRows> Text2;   // quantities
    std::array<QPointer<QLineEdit>, kRows> Text3;   // units
    QPointer<QLabel> Label4;                        // " Unit"
    QPointer<QPushButton> Text1;                    // the cover over the ingredient rows
    QPointer<QCheckBox> spricecheck;                // "Show Price"
    QPointer<QCheckBox> rawpro;                     // not shown: "Rawproduct too"
    QPointer<QLabel> Label8;                        // not shown
    QPointer<QPushButton> recbutt;                  // "Record/Update Item Info"
    QPointer<QPushButton> delbutt;                  // "Delete Item"
    QPointer<QPushButton> modbutt;                  // "Item Modifiers"
    QPointer<QLabel> moddtemp;       // "Record Item first and modify after", beneath modbutt
    QPointer<QPushButton> recibutt;  // "Iten Recipe"
    QPointer<QPushButton> colbutt;   // "Personal Button Face": the look of the item's button

    // The screen's variables: they live while it is loaded.
    QString selmenu;
    QString selcatname;
    QString selbutt;
    QString selprodid;
    int lastcatind = 0;
    QString lastcatcolour;
    QString lastbuttcolour;

    void catload();
    void readproduct();
    void clearall();
    void loadmessure();
    void taxload();

    void Command2_Click(int index);
    void catbutt_Click(int index);
    void prodbutt_Click(int index);
    void recbutt_Click();
    void exbutt_Click();
    void Command1_Click();
    void Command3_Click();
    void Command7_Click();
    void rawbutt_Click();
    void recibutt_Click();

    // The detail fields.
    void salep_Change();
    void costp_Change();
    void Combo1_Click(int index);
    void Text2_Change(int index);
    void taxcombo_Click(int index);
    void weightyes_Click();
    void weightno_Click();
    void avn_Click();
    void avy_GotFocus();
    void itemname_Change();
    void Text1_Click();

    // The look, deleting, the lists, the help text, the item's modifiers.
    void colbutt_Click();
    void delbutt_Click();
    void Command5_Click();
    void printmenu_Click();
    void infobutt_Click();
    void modbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectFields();
    void chooseMenu(int index);
    // Shows the modifiers screen for `item` of the department, or "ALL" of it.
    void showModifiers(const QString& item);
    void profitAndMargin();
    void showItem(const StoredItem& item);
    bool checkNumbers();
    ItemEntry entry() const;
    void failed(const QString& description);

    QColor chosenColour_;  // where the colour dialog starts: the colour chosen in it last

    // What the detail frame shows of the item at the place touched, as the place opened it:
    // a touch that empties the frame asks first while what stands there differs, typed and not
    // recorded. None while the frame holds no item in the making.
    QStringList framed() const;
    void keepframed();
    bool mayleaveframe();
    std::optional<QStringList> framed_;
};

// `base` with the stored font: its name, its size where the text is a size, bold, italic and
// underline.
QFont withItemFont(QFont base, const ItemFont& font);

}  // namespace tillora::menusetup
