#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "menusetup/rules/modifierrecords.h"

namespace tillora::menusetup {

// The modifier set-up screen: the 35 modifier buttons of one item, or of a whole department
// ("ALL" as the item), on one menu, laid out as the modifiers pad shows them. A name is typed
// on the slot's button; each slot has a price, an optional ingredient of raw stock with the
// quantity one modifier uses, and up to four taxes. The items screen writes the three labels
// and shows it; "SAVE AND EXIT" stores the slots and returns to the items screen.
class modifiersetup : public forms::Form {
    Q_OBJECT
  public:
    static constexpr int kSlots = kModifierSlots;

    modifiersetup();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> menulabel;  // the menu letter
    QPointer<QLabel> deplabel;   // the department
    QPointer<QLabel> itemlabel;  // the item, or "ALL" for the department's own modifiers

    std::array<QPointer<QPushButton>, kSlots> Command1;  // the slot buttons; tag: the row's id
    std::array<QPointer<QLineEdit>, kSlots> modcost;
    std::array<QPointer<QComboBox>, kSlots> stockcombo;
    std::array<QPointer<QLineEdit>, kSlots> qty;
    std::array<QPointer<QLineEdit>, kSlots> unit;
    std::array<QPointer<QPushButton>, kSlots> taxbutt;  // "Enter Tax Details"
    std::array<QPointer<QLabel>, kSlots> Label5;        // "Qty in Units"

    QPointer<QPushButton> Command3;  // "SAVE AND EXIT"
    QPointer<QPushButton> Command4;  // "Clear Current Button"
    QPointer<QPushButton> Command5;  // "More Information"
    QPointer<QPushButton> force;     // "Forced"

    // The tax step.
    QPointer<QFrame> tframe;                    // "Enter Modifier Tax Details"
    QPointer<QLabel> Label11;                   // the modifier whose taxes are edited
    std::array<QPointer<QComboBox>, 4> rcombo;  // taxes 1 to 4 (rcombo(4) to rcombo(7))
    std::array<QPointer<QLabel>, 4> taxperc;
    QPointer<QLabel> Label16;  // "PLUS TAX" or "INC TAX"
    QPointer<QCheckBox> Check3;
    QPointer<QCheckBox> Check4;
    QPointer<QPushButton> Command7;  // "Save Info and Exit"
    QPointer<QPushButton> Command6;  // "Cancel"

    // Stores the 35 slots.
    bool saveinfo();  // false when a slot is refused, which the user is told
    // Appends the tax code names to the four tax lists.
    void poputax();

    void Command1_GotFocus(int index);
    void Command1_Click(int index);
    void Command1_KeyPress(int index, QChar key);
    void Command1_LostFocus(int index);
    void stockcombo_Click(int index);
    void qty_LostFocus(int index);
    void Command4_Click();
    void taxbutt_Click(int index);
    void rcombo_Click(int list);  // 0 to 3
    void Command7_Click();
    void Command6_Click();
    void Command5_Click();
    void Command3_Click();
    void force_Click();

    int currentSlot() const { return current_; }
    const QString& stateMark(int index) const { return marks_[index]; }

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createSlot(QWidget* window, int index);
    void createTaxFrame(QWidget* window);
    ModifierOwner owner() const;
    void emptyTaxStep();
    void failed(const QString& description);

    int current_ = 0;
    QString typed_;
    QString clicked_;
    std::array<QString, 41> marks_;
    QString currency_;
    bool refocusing_ = false;
};

}  // namespace tillora::menusetup
