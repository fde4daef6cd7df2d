#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "reports/runreport.h"

namespace tillora::recording {

// The gift vouchers sold and not yet used up, with the total of their values, read again each
// time the screen becomes active; the list of them and the log of one voucher as A4 reports,
// printed or previewed first.
class vouchsales : public forms::Form {
    Q_OBJECT
  public:
    vouchsales();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<forms::Grid> vouchgrid;
    QPointer<QLabel> vtotal;
    QPointer<QPushButton> Command2;     // "Create List"
    QPointer<QPushButton> Command3;     // "Create Voucher Log"
    QPointer<QPushButton> Command1;     // "Exit"
    QPointer<QPushButton> previewlist;  // "Preview List": the list report on the display
    QPointer<QPushButton> previewlog;   // "Preview Voucher Log"

    static const QString kHeader;

    void Command2_Click();
    void Command3_Click();
    void Command1_Click();
    void previewlist_Click();
    void previewlog_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    // The widths and alignments of the list's columns, once its rows are in.
    void setcolumns();
    // The two reports as their buttons run them, printed or previewed alike; the log's after
    // its id is asked, none when no id was given.
    static reports::Request listreport();
    static std::optional<reports::Request> logreport();
};

}  // namespace tillora::recording
