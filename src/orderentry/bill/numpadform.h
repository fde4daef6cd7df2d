#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::orderentry {

// The quantity keypad: adds a keyed number of units to the line of the bill it was opened for.
// It never lowers a quantity; units come off through the delete panel.
class numpadform : public forms::Form {
    Q_OBJECT
  public:
    // The most digits a keyed number may have: a line's quantity shows four.
    static constexpr int kDigits = 4;

    numpadform();
    // The keypad's controls, in the order they are made.
    static forms::Table controls();

    // --- Hand-over fields, filled by "QTY" before the keypad is shown.
    QPointer<QLineEdit> rowtext;    // hidden: the row's first cell index in the bill grid
    QPointer<QLineEdit> itemtext;   // the line's text
    QPointer<QLineEdit> multitext;  // the units being added
    QPointer<QLineEdit> totaltext;  // the quantity they make
    QPointer<QLineEdit> ttext;      // hidden: the digit keyed last
    // The line the entry belongs to, kept with it so that it never lands on another line.
    double lineloc = 0;
    QString tableid;
    QString startqty;  // the "Qty" cell as the keypad found it

    // 0-9 the digits, 10 "Undo", 11 "Cancel".
    std::array<QPointer<QPushButton>, 12> Command1;
    QPointer<QPushButton> Command2;  // "CANCEL": hides, keeping the entry
    QPointer<QPushButton> canbutt;   // "OK"

    void Command1_Click(int index);
    void Command2_Click();
    void multitext_Change();
    void canbutt_Click();

    // A pad of its own, centred over the screen.
    QSize designSize() const override;

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;
};

}  // namespace tillora::orderentry
