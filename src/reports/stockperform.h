#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "reports/rules/salesjournals.h"

namespace tillora::reports {

// The item sales of one year of the five-year cycle: how many of each menu item sold in each
// month, the meals above and the drinks below, searched by the beginning of a name and printed
// as quantity reports. It opens on the table in use and "+" steps through the others.
class stockperform : public forms::Form {
    Q_OBJECT
  public:
    stockperform();
    static forms::Table controls();

    // Index 0 the meals, 1 the drinks, as the group's buttons are numbered.
    std::array<QPointer<forms::Grid>, 2> stockgrid;
    // The notices under the grids: warning[1] under the meals, warning[0] under the drinks.
    std::array<QPointer<QFrame>, 2> warning;
    QPointer<QLineEdit> Itemtofind;                 // the meals search
    QPointer<QLineEdit> drinktobefound;             // the drinks search
    std::array<QPointer<QPushButton>, 2> Command2;  // "QTY Report Date Sales"
    std::array<QPointer<QPushButton>, 2> Command4;  // "QTY Report Month Sales" / "...Month Sale"
    std::array<QPointer<QPushButton>, 2> Command6;  // "QTY Report Year Sales"
    std::array<QPointer<QPushButton>, 2> Command7;  // "View All ... Items Sold"
    QPointer<QPushButton> Command3;                 // "+"
    QPointer<forms::Label> yy;                      // the year of the table shown
    std::array<QPointer<QFrame>, 5> a;              // a[k] marks table k + 1
    QPointer<QLineEdit> tblcounttxt;                // the table shown, as text
    QPointer<QPushButton> Command1;                 // "EXIT"

    static const QString kMealsFormat;
    static const QString kDrinksFormat;

    int showntable = 0;
    int cycletable = 0;
    int cycleyear = 0;

    void yy_Change();
    void Command3_Click();
    void Itemtofind_Change();
    void drinktobefound_Change();
    void Command7_Click(int index);
    void Command2_Click(int index);
    void Command4_Click(int index);
    void Command6_Click(int index);
    void Command1_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;

  private:
    void readdata();
    void search(SalesGroup group, const QString& typed);
    void showmarker();
    void qtyreport(int index, QtyReport kind);
};

}  // namespace tillora::reports
