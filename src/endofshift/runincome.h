#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::endofshift {

// The running income of the shift, for a manager: the payments received so far, the wages the
// hourly-paid staff have earned since the last Z-read, the profit or loss they leave, the
// guests and the spend per head today and over all time. A small window over the order screen,
// which takes no input until CLOSE; the figures are gathered once, when it opens.
class runincome : public forms::Form {
    Q_OBJECT
  public:
    runincome();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> income;  // card and cash payments received
    QPointer<QLabel> wages;   // the hourly-paid staff's wages since the last Z-read
    QPointer<QLabel> profit;  // income less wages
    QPointer<QLabel> people;  // guests served
    QPointer<QLabel> avhead;  // income per guest today
    QPointer<QLabel> overav;  // spend per guest over all time
    QPointer<QProgressBar> totProgress;
    QPointer<QProgressBar> overProgress;
    QPointer<QPushButton> Command1;  // "CLOSE"

    void Command1_Click();
    QSize designSize() const override;

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
};

}  // namespace tillora::endofshift
