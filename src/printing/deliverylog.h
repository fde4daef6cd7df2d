#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <array>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "reports/runreport.h"

namespace tillora::printing {

// The home-delivery log: every delivery order, its driver assigned or changed, its docket
// printed again, its address looked up on a web map; an A4 report of the log, printed or
// previewed first; the business's
// country and town, which complete the map search.
class deliverylog : public forms::Form {
    Q_OBJECT
  public:
    deliverylog();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<forms::Grid> ordergrid;
    QPointer<QPushButton> Command3;       // "Print Delivery Details"
    QPointer<QPushButton> Command4;       // "Assign /Change Driver"
    QPointer<QPushButton> Command6;       // "Google Map"
    QPointer<QPushButton> Command2;       // "Createl A4 Report"
    QPointer<QPushButton> previewreport;  // "Preview A4 Report": the A4 report on the display
    QPointer<QPushButton> Command5;       // "On Screen Keyboard"
    QPointer<QPushButton> Command1;       // "EXIT"
    QPointer<QLineEdit> country;
    QPointer<QLineEdit> town;
    std::array<QPointer<QLabel>, 7> Label1;

    static const QString kHeader;

    void ordergrid_Click(int row);  // row 0 is the header
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command2_Click();
    void previewreport_Click();
    void Command5_Click();
    void Command1_Click();

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    void fillList();
    // The A4 report of the log, printed or previewed alike.
    static reports::Request a4report();
    QString selcust;  // the customer of the delivery selected last
};

}  // namespace tillora::printing
