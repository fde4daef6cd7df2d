#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora::recording {

// The gift vouchers sold and not yet used up, with the total of their values, read again each
// time the screen becomes active; the list of them and the log of one voucher as A4 reports.
class vouchsales : public forms::Form {
    Q_OBJECT
  public:
    vouchsales();

    QPointer<forms::Grid> vouchgrid;
    QPointer<QLabel> vtotal;
    QPointer<QPushButton> Command2;  // "Create List"
    QPointer<QPushButton> Command3;  // "Create Voucher Log"
    QPointer<QPushButton> Command1;  // "Exit"

    static const QString kHeader;

    void Command2_Click();
    void Command3_Click();
    void Command1_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    // The widths and alignments of the list's columns, once its rows are in.
    void setcolumns();
};

}  // namespace tillora::recording
