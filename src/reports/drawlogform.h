#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "reports/rules/drawlog.h"

namespace tillora::reports {

// The cash drawer's log: the drawer events filtered by staff member, day and workstation (the
// picks adding up until RESET), and the filtered events printed. It writes nothing.
class drawlogform : public forms::Form {
    Q_OBJECT
  public:
    drawlogform();
    static forms::Table controls();

    static const QString kActivationFormat;
    static const QString kFilteredFormat;

    QPointer<QLabel> Label1;  // "CASHDRAWER (TILL) LOG "
    QPointer<QLabel> Label2;  // "Select a Workstation"
    QPointer<QComboBox> stationcombo;
    QPointer<QLabel> Label3;  // "Select a Date"
    QPointer<QComboBox> datecombo;
    QPointer<QLabel> Label4;  // "Select a Staffmember"
    QPointer<QComboBox> staffcombo;
    QPointer<forms::Grid> drawgrid;
    QPointer<QPushButton> Command2;  // "RESET"
    QPointer<QPushButton> Command1;  // "Create Report"
    QPointer<QPushButton> exbutt;    // the exit

    // The report formula of the picks so far; "ALL" before any pick.
    const QString& reportformula() const { return formula_; }

    void readdata();
    void Command1_Click();
    void Command2_Click();
    void exbutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;

  private:
    void activation();
    DrawlogPicks picks_;
    QList<QDate> days_;  // the days the date list offers, in its order
    QString formula_;
};

}  // namespace tillora::reports
