#pragma once

#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::startup {

// The reports menu: the manager's door to the journals, reports and record screens. Each
// button shows its screen over the menu, which stays loaded beneath; EXIT goes back to a
// freshly prepared start screen.
class reportform : public forms::Form {
    Q_OBJECT
  public:
    reportform();
    // The screen's controls, in the order they are made: the note, then the groups in code,
    // then EXIT.
    static forms::Table controls();
    static forms::Table exitControls();

    QPointer<QPushButton> Command1;  // End of Service Till count history
    // 0 Vendor/Supplier, 1 Customers, 2 Cash Expenses, 3 staff sales, 4 item sales by month,
    // 5 current hours, 7 raw stock, 8 Sales Recorded; there is no button 6.
    std::array<QPointer<QPushButton>, 9> Command2;
    QPointer<QPushButton> Command3;   // Profit and Loss
    QPointer<QPushButton> Command4;   // EXIT
    QPointer<QPushButton> Command5;   // tax journal
    QPointer<QPushButton> Command6;   // Cash Drawer Log
    QPointer<QPushButton> Command7;   // Staff Details
    QPointer<QPushButton> Command8;   // hours and wages history
    QPointer<QPushButton> Command9;   // ingredient usage
    QPointer<QPushButton> Command10;  // waiters' shift history
    QPointer<QPushButton> Command11;  // Expenses Entry Form
    QPointer<QPushButton> Command12;  // item sales by date
    QPointer<QPushButton> Command13;  // staff sales of the current shift

    void Command1_Click();
    void Command2_Click(int index);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();

  protected:
    void createControls(QWidget* window) override;
};

}  // namespace tillora::startup
