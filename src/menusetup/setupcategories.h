#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <optional>

#include "common/db/database.h"
#include "common/forms/build.h"
#include "common/forms/form.h"
#include "menusetup/departmentlook.h"
#include "menusetup/rules/departments.h"

namespace tillora::menusetup {

// The departments screen: the 21 department buttons of menu A, B or C as they will look, and
// an editor for the department at a chosen position (or a new one at a free position) with its
// item group, its button look and this workstation's ticket printers. Its procedures:
//   setupcategories.cpp         the controls, the load, the buttons and the editor
//   setupcategoriesrecords.cpp  recording, changing and deleting a department
//   setupcategoriesprinters.cpp the default printer and the two "Set all" buttons
class setupcategories : public forms::Form {
    Q_OBJECT
  public:
    setupcategories();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label7;  // "MENU DEPARTMENT SETUP"
    QPointer<QLabel> menu;    // the menu shown
    QPointer<QFrame> buttframe;
    std::array<QPointer<QPushButton>, 3> Command3;  // menus A, B and C
    std::array<QPointer<QPushButton>, kDepartmentButtons> catbutt;
    QPointer<QLabel> Label8;  // the half-and-half pizza hint

    // The editor.
    QPointer<QFrame> detailframe;
    QPointer<QLineEdit> menutext;
    QPointer<QLineEdit> cname;
    QPointer<QLabel> id;  // not shown: categories.id of the department shown
    QPointer<QComboBox> mcombo;
    std::array<QPointer<QComboBox>, 2> printercombo;
    QPointer<QLineEdit> prfont;              // the ticket font size
    std::array<QPointer<QLabel>, 2> Label4;  // beside the first and the second printer
    QPointer<QPushButton> Command13;         // "Switch off Second printer"
    QPointer<QPushButton> prinerbutt;        // "Second Printer": the cover over the second printer
    // Under the printer rows while a printer chosen is not installed on this workstation.
    QPointer<QLabel> Label6;
    QPointer<QPushButton> Command8;   // the preview
    QPointer<QPushButton> Command9;   // "Select your Background colour"
    QPointer<QPushButton> Command10;  // "Select your Image"
    QPointer<QPushButton> Command12;  // "Remove Image"
    QPointer<QPushButton> Command11;  // "Select your Font"
    QPointer<QLineEdit> fsize;        // not shown: the printer row's font size
    QPointer<QPushButton> delbutt;    // "Delete Debartment"
    QPointer<QPushButton> Command2;   // "HIDE"
    QPointer<QPushButton> edbutt;     // "Edit this Entry"
    QPointer<QPushButton> editbutt;   // "Update Department "
    QPointer<QPushButton> savebutt;   // "Record Department"
    QPointer<QLineEdit> tempnum;      // not shown: the chosen position
    QPointer<QLineEdit> tempstr;      // not shown: the chosen button's caption

    // Along the bottom.
    QPointer<QPushButton> Command6;  // "Set all Meals to Meal Default  Printer"
    QPointer<QPushButton> Command5;  // "Set all Drinks to Drinks Default Printer"
    QPointer<QPushButton> Command4;  // "REFRESH"
    QPointer<QPushButton> Command7;  // "Edit Menu Names"
    QPointer<QPushButton> moreinfo;  // "Information"
    QPointer<QPushButton> Command1;  // "EXIT"

    // The screen's variables: they live while it is loaded.
    QString selmenu;
    QString seltype;
    int selindex = 0;
    QString oldcatname;
    QString picturefile;
    QString deffoodprinter;
    QString defdrinkprinter;
    std::array<ButtonLook, 23> butlook;  // the look of each button of the menu shown
    std::optional<db::Database> localdb;

    // Fills the 21 buttons of the menu chosen; closes the editor.
    void catload();
    // Chooses this workstation's default printer of the group in the first printer list.
    void fillprinter();

    void Command3_Click(int index);
    void catbutt_Click(int index);
    void catbutt_LostFocus(int index);
    void mcombo_Change();
    void cname_Change();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void prinerbutt_Click();
    void Command13_Click();
    void Command2_Click();
    void Command4_Click();
    void Command7_Click();
    void moreinfo_Click();
    void Command1_Click();
    void savebutt_Click();
    void edbutt_Click();
    void editbutt_Click();
    void delbutt_Click();
    void Command5_Click();
    void Command6_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseMenu(int index);
    void showMenuNames();
    void fillPrinterLists();
    // Shows Label6 while the department's printer or its open second printer is a name that
    // no installed printer has.
    void showprinternotice();
    bool missingprinter_ = false;  // the department's stored printer is not installed here
    void showDepartment(int index);
    void showLook(QPushButton* button, const ButtonLook& look, double defaultSize);
    void resetGroupBox();
    // The second printer row is covered (no second printer) or open.
    void coverSecondPrinter(bool covered);
    QString selectedPrinter() const;
    QString secondPrinter() const;
    DepartmentEntry entry(const QString& type) const;
    EditorValues values() const;
    void refuse(Refusal refusal);
    void failed(const QString& description);
    void setAll(Groups groups);
    // The editor's three states.
    void editorButtons(bool record, bool update, bool remove, bool editEntry);
    void enableButtons(bool on);
};

// The page that offers the printer drivers, named at the end of the screen's information.
QString driversAddress();
void setDriversAddress(const QString& address);

}  // namespace tillora::menusetup
