#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::db {
class Database;
}

namespace tillora::preferences {

// The devices screen of this workstation: its bill, report, kitchen and bar printers with the
// copies of each ticket, the printer that drives the cash drawer with the drawer's printer model
// and kick code, the pole display and the paper cut, all kept in the local settings row. It
// saves in two ways: "Save and Exit" stores every choice as it stands, after finding the bill
// printer and testing the drawer on it; leaving for another screen of the program stores the
// printers picked from their lists (the drawer's printer too, whether or not a drawer is
// ticked), the copies and the drawer, without a test.
class printsel : public forms::Form {
    Q_OBJECT
  public:
    printsel();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QComboBox> billnamelist;   // billprinter
    QPointer<QComboBox> repnamelist;    // reportprinter
    QPointer<QComboBox> foodcombo;      // foodprinter
    QPointer<QComboBox> drinkcombo;     // drinkprinter
    QPointer<QLineEdit> kitchencopies;  // foodcopies
    QPointer<QLineEdit> barcopies;      // drinkcopies
    QPointer<QPushButton> Command4;     // kitchen "+"
    QPointer<QPushButton> Command5;     // kitchen "-"
    QPointer<QPushButton> Command6;     // bar "+"
    QPointer<QPushButton> Command7;     // bar "-"
    QPointer<QComboBox> drawselcombo;   // drawprinter
    QPointer<QCheckBox> drawer;         // cashdrawer
    QPointer<QLabel> prsellabel;
    QPointer<QComboBox> prselcombo;  // cdprinter: the model, shown while a drawer is attached
    // The models of the kitchen and the bar printer, which give the letters they print in
    // (printermodel rows); the first entry is none.
    QPointer<QComboBox> foodmodel;
    QPointer<QComboBox> drinkmodel;
    QPointer<QComboBox> polecombo;  // poleprinter
    QPointer<QPushButton> polbutt;  // "No Display Pole"
    QPointer<QCheckBox> partcut;
    QPointer<QCheckBox> fullcut;
    QPointer<QPushButton> Command1;  // "Save and Exit"
    QPointer<QPushButton> Command2;  // "Click here to continue": the departments' printers
    QPointer<QPushButton> Command8;  // "Printer installation Info"
    QPointer<QPushButton> Command3;  // "Install  Epson Drivers"

    void kitchencopies_Change();
    void barcopies_Change();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void drawer_Click();
    void partcut_Click();
    void fullcut_Click();
    void polbutt_Click();
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void Command3_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    void formDeactivate() override;

  private:
    QList<QComboBox*> printerlists() const;
    void fillprinterlists();
    // A printer picked from a list that is no longer installed is told, and the list shows
    // again what it showed before.
    void printerchosen(QComboBox* list, int index);
    // Leaves for the preferences screen, or for the welcome screen when that one is showing.
    void backtosetup(bool welcomeToo);
    // The kitchen and the bar printer's models shown for the printers stored, or stored for
    // the printers named.
    void showmodels();
    void storemodels(const db::Database& local, const QString& food, const QString& drink);

    // The device names as activation found them stored, replaced on leaving only by an entry
    // picked from its list. The drawer's printer is none until one is stored or picked: leaving
    // never turns a printer not chosen into an empty name.
    QString billname_;
    QString reportname_;
    QString foodname_;
    QString drinkname_;
    std::optional<QString> drawname_;
    // What each printer list showed before its last choice.
    QHash<QComboBox*, QString> shown_;
    bool listing_ = false;  // the lists are being filled or checked: no choice of the user
};

// The printer set-up help: advice on installing receipt, bill and report printers and the cash
// drawer, over the whole display; "CLOSE" leaves it.
class printerhelp : public forms::Form {
    Q_OBJECT
  public:
    printerhelp();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QPushButton> Command1;  // "CLOSE"

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::preferences
