#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::orderentry {

// The item pad: the items of the department touched last, over the order entry screen, which
// goes on working beneath it. The order entry screen fills it (productload); a touch on an item
// puts it on the bill (itemtouch.cpp). A button's back colour is its palette's button colour,
// also kept as its "backcolor" property; red marks an item that cannot be sold.
class productform : public forms::Form {
    Q_OBJECT
  public:
    static constexpr int kCells = 44;   // item cells 0 to 43
    static constexpr int kModify = 44;  // the Modify cell

    productform();
    // The pad's controls, in the order they are made.
    static forms::Table controls();

    std::array<QPointer<QPushButton>, kCells + 1> prodbutt;  // 44 is "Modify"
    std::array<QPointer<QLineEdit>, kCells> Text1;           // price box of each item cell
    QPointer<QPushButton> pizzahalf;                         // "HALF HALF PIZZA"
    QPointer<QGroupBox> detailframe;                         // the recipe panel
    QPointer<QPlainTextEdit> recbox;
    QPointer<QPushButton> Command1;  // "Print Recipe"
    QPointer<QPushButton> Command2;  // "Hide Recipe"
    QPointer<QLabel> Label1;         // the heading; always empty
    QPointer<QLineEdit> buttcount;   // hidden: the cell being placed

    void prodbutt_Click(int index);
    void pizzahalf_Click();
    void Command1_Click();
    void Command2_Click();
    // The pad stops being the screen worked in.
    void Form_Deactivate();

    // Its own window: the cells and the half-and-half button, at the left edge of the display.
    QSize designSize() const override;

  protected:
    std::optional<QPoint> designPosition() const override;
    void createControls(QWidget* window) override;
    void formActivate() override;
    void formDeactivate() override { Form_Deactivate(); }

  private:
    void showrecipe(const QString& caption);
};

namespace pad {
// The back colour of a department or item button or a price box, kept in its "backcolor"
// property; setting it paints the control.
QColor backColor(const QWidget* control);
void setBackColor(QWidget* control, const QColor& colour);
// A colour as the menu set-up stores it: a number with blue in the high byte.
QColor fromStored(qint64 number);
}  // namespace pad

}  // namespace tillora::orderentry
