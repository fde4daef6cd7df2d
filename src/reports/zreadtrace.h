#pragma once

#include <QPointer>
#include <QPushButton>

#include "reports/journal.h"

namespace tillora::reports {

// The end-of-shift money counts of a period: each completed shift's count with its balance,
// the total of the balances in red (cash missing) or green, and the period printed.
class zreadtrace : public journal {
    Q_OBJECT
  public:
    zreadtrace();
    static forms::Table controls();

    static const QString kFormat;
    static const QString kQuestion;

    QPointer<QPushButton> Command1;  // "Create Report"
    QPointer<QPushButton> Command3;  // "EXIT"

    void sMonthView_DateClick(const QDate& day) override;
    void fMonthView_DateClick(const QDate& day) override;
    void Command1_Click();

  protected:
    const JournalLayout& journalLayout() const override;
    void createButtons(QWidget* window) override;
    // Both boxes show their dates as "d mmm yyyy", neither depending on the other.
    void sdate_Change() override;
    void fdate_Change() override;
    void showtotal(const std::optional<double>& total) override;
};

}  // namespace tillora::reports
