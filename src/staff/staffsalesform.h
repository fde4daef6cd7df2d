#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"

namespace tillora::staff {

// The staff sales journal: every member's sales this month, last month, this year and last
// year, each period ranked in a grid of its own, and five reports of them. It only reads.
class staffsalesform : public forms::Form {
    Q_OBJECT
  public:
    staffsalesform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    std::array<QPointer<QLabel>, 4> heading;  // "Staff Sales this Month", ...
    std::array<QPointer<QLabel>, 4> ddetail;  // the period of each panel
    std::array<QPointer<forms::Grid>, 4> salesgrid;
    QPointer<QPushButton> printrepthismonth;
    QPointer<QPushButton> printreplastmonth;
    QPointer<QPushButton> printrepthisyear;
    QPointer<QPushButton> printreplastyear;
    QPointer<QPushButton> Command7;  // "Create combined Report"
    QPointer<QPushButton> Command6;  // "Reset All"
    QPointer<QPushButton> Command5;  // "Exit"

    void readdata();
    // The report file of a button, after the question.
    void printreport(const QString& path);
    void Command5_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
};

}  // namespace tillora::staff
