#pragma once

#include <QPointer>
#include <QPushButton>

#include "reports/journal.h"

namespace tillora::reports {

// The taxes collected from sales: the days of a period with each tax's amount, their total,
// and the period printed in detail or in summary.
class taxjournalform : public journal {
    Q_OBJECT
  public:
    taxjournalform();
    static forms::Table controls();

    static const QString kOpeningFormat;
    static const QString kReadFormat;
    static const QString kDetailedQuestion;
    static const QString kSummaryQuestion;

    QPointer<QPushButton> Command4;  // "Create Tax Summary Report"
    QPointer<QPushButton> Command1;  // "Create Detailed Report"
    QPointer<QPushButton> Command3;  // "EXIT"

    void printreport(bool detailed);

  protected:
    const JournalLayout& journalLayout() const override;
    void createButtons(QWidget* window) override;
};

}  // namespace tillora::reports
