#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "reports/journal.h"

namespace tillora::stock {

// The expenses of a period: listed with their total, an entry deleted (the day figures and the
// supplier's balance keep its amount), and the period printed.
class expensejournal : public reports::journal {
    Q_OBJECT
  public:
    expensejournal();
    static forms::Table controls();

    static const QString kFormat;
    static const QString kQuestion;

    QPointer<QPushButton> Command1;  // "Create Report"
    QPointer<QPushButton> Command3;  // "Delete Entry"
    QPointer<QPushButton> exbutt;    // the exit
    QPointer<QLabel> Text1;          // the note on wages under the list

    void Command1_Click();
    void Command3_Click();

  protected:
    const reports::JournalLayout& journalLayout() const override;
    void createButtons(QWidget* window) override;
    void vengrid_Click(int row) override;
};

}  // namespace tillora::stock
