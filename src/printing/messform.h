#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::printing {

// The message pad: a short message typed or built from four quick messages, printed as a
// small ticket on this workstation's kitchen or bar printer. The quick messages are shared
// by every workstation through the intranet rows.
class messform : public forms::Form {
    Q_OBJECT
  public:
    messform();
    // The pad's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QGroupBox> mframe;                     // "Message"
    std::array<QPointer<QPushButton>, 4> Command9;  // the quick messages
    QPointer<QLineEdit> messtext;                   // at most 40 characters
    QPointer<QPushButton> Command7;                 // "To Kitchen"
    QPointer<QPushButton> Command10;                // "HIDE"
    QPointer<QPushButton> Command8;                 // "To Bar"
    QPointer<QLabel> Label6;                        // "Right Mouse Click to Edit Quick Buttons"
    std::array<QPointer<QFrame>, 3> Shape1;         // the white frames of the three rows

    // The longest quick message the intranet rows keep.
    static constexpr int kLongestQuickMessage = 255;

    void Command9_Click(int index);
    void Command9_MouseUp(int index, Qt::MouseButton button);
    void Command7_Click();
    void Command8_Click();
    void Command10_Click();

    QSize designSize() const override { return {5985, 5130}; }

  protected:
    std::optional<QPoint> designPosition() const override { return QPoint(570, 6045); }
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void send(int station);
};

}  // namespace tillora::printing
