#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::preferences {

// The bill comment screen: the three lines under each bill, from the shared settings row,
// read again each time the screen is shown; a test print of them on this workstation's bill
// printer. It is left only by saving, which stores an empty line as "-", and it is hidden, not
// unloaded, when it is left.
class commentform : public forms::Form {
    Q_OBJECT
  public:
    commentform();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLineEdit> line1;       // comment1
    QPointer<QLineEdit> line2;       // comment2
    QPointer<QLineEdit> line3;       // comment3
    QPointer<QPushButton> exbutt;    // "Save and Exit"
    QPointer<QPushButton> clbutt;    // "Clear all"
    QPointer<QPushButton> Command1;  // "Test print"

    void exbutt_Click();
    void clbutt_Click();
    void Command1_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;
};

}  // namespace tillora::preferences
