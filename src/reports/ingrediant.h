#pragma once

#include <QPointer>
#include <QPushButton>

#include "reports/journal.h"

namespace tillora::reports {

// The raw stock used, as the recording of paid bills logged it a product and a day, with the
// deliveries among it: a period or the whole log listed, and the period printed.
class ingrediant : public journal {
    Q_OBJECT
  public:
    ingrediant();
    static forms::Table controls();

    static const QString kFormat;
    static const QString kQuestion;

    QPointer<QPushButton> Command1;  // "Create Sales Report"
    QPointer<QPushButton> Command2;  // "Show all"
    QPointer<QPushButton> Command3;  // "EXIT"

    void Command1_Click();
    void Command2_Click();  // Show all
    void sMonthView_DateClick(const QDate& day) override;
    void fMonthView_DateClick(const QDate& day) override;

  protected:
    const JournalLayout& journalLayout() const override;
    void createButtons(QWidget* window) override;

  private:
    // The quantities used as the list shows them, "###0.00", after every read.
    void showquantities();
};

}  // namespace tillora::reports
