#pragma once

#include <QPointer>
#include <QPushButton>

#include "reports/journal.h"

namespace tillora::reports {

// The day figures of a period: each row's sales, expenses paid and wages paid, and the period
// printed.
class profitform : public journal {
    Q_OBJECT
  public:
    profitform();
    static forms::Table controls();

    static const QString kFormat;
    static const QString kQuestion;

    QPointer<QPushButton> Command1;  // "Create Detailed Report"
    QPointer<QPushButton> Command3;  // "EXIT"

    void Command1_Click();

  protected:
    const JournalLayout& journalLayout() const override;
    void createButtons(QWidget* window) override;
};

}  // namespace tillora::reports
