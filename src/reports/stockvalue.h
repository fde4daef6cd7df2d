#pragma once

#include <QPointer>
#include <QPushButton>

#include "reports/journal.h"

namespace tillora::reports {

// The menu items sold in the completed shifts of a period: a report alone, the period picked on
// the two calendars.
class stockvalue : public journal {
    Q_OBJECT
  public:
    stockvalue();
    static forms::Table controls();

    static const QString kQuestion;

    QPointer<QPushButton> Command1;  // "Create Sales Report"
    QPointer<QPushButton> Command3;  // "EXIT"

    void Command1_Click();

  protected:
    const JournalLayout& journalLayout() const override;
    void createButtons(QWidget* window) override;
};

}  // namespace tillora::reports
