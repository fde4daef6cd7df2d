#pragma once

#include <QPointer>
#include <QPushButton>

#include "reports/journal.h"

namespace tillora::reports {

// The paid bills of a period, as the payments archived them, with a sales summary of the period
// and the reprint of one paid bill asked for by its number.
class savedbills : public journal {
    Q_OBJECT
  public:
    savedbills();
    static forms::Table controls();

    static const QString kFormat;
    static const QString kNotFound;

    QPointer<QPushButton> Command5;  // "Create Sales Report"
    QPointer<QPushButton> Command4;  // "Re-print Bill"
    QPointer<QPushButton> Command3;  // "EXIT"

    void Command5_Click();
    void Command4_Click();
    // Prints every archived part of the paid bill of that number on the report printer.
    static void reprintbill(qint32 billnumber);

  protected:
    const JournalLayout& journalLayout() const override;
    void createButtons(QWidget* window) override;
};

}  // namespace tillora::reports
