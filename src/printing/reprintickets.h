#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <array>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "reports/runreport.h"

namespace tillora::printing {

// The order history of one bill: every ticket line printed for it, a touch on a line printing
// its whole order again on the printers it went to, and the bill's tickets as an A4 report,
// printed or previewed first.
class reprintickets : public forms::Form {
    Q_OBJECT
  public:
    reprintickets();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QString globtable;  // the bill number, set by the caller before the screen shows

    QPointer<forms::Grid> ordergrid;
    QPointer<QPushButton> reorder;        // "Reprint Order"
    QPointer<QPushButton> Command2;       // "Createl A4 Report for this Table"
    QPointer<QPushButton> Command1;       // "EXIT"
    QPointer<QPushButton> previewreport;  // "Preview A4 Report": the A4 report on the display
    std::array<QPointer<QLabel>, 2> Label1;

    // The grid's header, which also sets its columns' widths.
    static const QString kHeader;

    void ordergrid_Click(int row);  // row 0 is the header
    void reorder_Click();
    void Command2_Click();
    void Command1_Click();
    void previewreport_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    void fillList();
    // The A4 report of the bill's tickets, printed or previewed alike.
    reports::Request a4report() const;
};

}  // namespace tillora::printing
