#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::preferences {

// The bill heading screen: the business name, three heading lines and the business number of
// the shared settings row, a test print of them on this workstation's bill printer, saved only
// when every line is filled. Loaded anew on every visit; both ways out return to the
// preferences screen.
class billhead : public forms::Form {
    Q_OBJECT
  public:
    billhead();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLineEdit> companytext;  // header1
    QPointer<QLineEdit> line1;        // header2
    QPointer<QLineEdit> line2;        // header3
    QPointer<QLineEdit> line3;        // header4
    QPointer<QLineEdit> abntext;      // header5
    QPointer<QPushButton> Command1;   // "Print Test Heading"
    QPointer<QPushButton> Command2;   // "Save and Exit"
    QPointer<QPushButton> Command3;   // "Cancel"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
};

}  // namespace tillora::preferences
