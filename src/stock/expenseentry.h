#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "stock/rules/expenses.h"

namespace tillora::stock {

// The payments the business makes: every entry recorded so far, newest first; a new entry
// recorded with its receiver, reason, amount and method (added to the day's expenses and to
// the supplier's balance), an entry deleted again; the supplier cards and the expense journal.
class expenseentry : public forms::Form {
    Q_OBJECT
  public:
    expenseentry();
    static forms::Table controls();

    static const QString kFormat;

    QPointer<QLabel> Label1;  // "EXPENSE JOURNAL ENTRY"
    QPointer<forms::Grid> vengrid;
    QPointer<QPushButton> Command3;  // "New Entry"
    QPointer<QPushButton> Command1;  // "Delete Entry"
    QPointer<QPushButton> Command5;  // "Vendor/Suppliers"
    QPointer<QPushButton> Command2;  // "Expense Journal": shows the journal, closes this screen
    QPointer<QPushButton> exbutt;    // "Exit"
    QPointer<QFrame> detailframe;
    QPointer<QLabel> datelabel;
    QPointer<QLineEdit> transdate;
    QPointer<QLabel> namelabel;
    QPointer<QComboBox> namecombo;
    QPointer<QLabel> reasonlabel;
    QPointer<QLineEdit> reasontext;
    QPointer<QLabel> amountlabel;
    QPointer<QLineEdit> amounttext;
    QPointer<QLabel> methodlabel;
    QPointer<QComboBox> methodcombo;
    QPointer<QPushButton> Command4;  // "Record Entry"

    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command5_Click();
    void Command2_Click();
    void exbutt_Click();
    void vengrid_Click();
    void transdate_LostFocus();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void readlist();
    QList<ExpenseRow> rows_;  // the entries the list shows, in its order
};

}  // namespace tillora::stock
