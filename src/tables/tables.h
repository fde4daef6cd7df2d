#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "tables/rules/plandesign.h"

namespace tillora::tables {

// The table plan designer: the tables as buttons over the floor's picture. A table is picked
// up by a touch, follows the pointer and is put down by the next touch; a right-button release
// renames it; "Save and EXIT" stores the plan and the picture's path and is the only way out.
class tables : public forms::Form {
    Q_OBJECT
  public:
    tables();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    // 0 is the hidden template; 1 to the count are the tables.
    std::vector<QPointer<QPushButton>> Command2;
    QPointer<QFrame> Frame1;         // the blue panel across the bottom
    QPointer<QLabel> Label1;         // the red bar with the moving note
    QPointer<QPushButton> Command1;  // "New Table"
    QPointer<QPushButton> Command3;  // "Load Background Image from File"
    QPointer<QPushButton> Command4;  // "Background Desigh"
    QPointer<QPushButton> Command5;  // help
    QPointer<QPushButton> Command6;  // "Save and EXIT"
    QPointer<QLabel> Label2;         // "TABLE SETUP SCREEN"
    QPointer<QLabel> Label3;         // the quick-sale note

    QString backgroundpath;  // the picture's path as it is stored; empty: the built-in one

    const PlanDesign& design() const { return design_; }

    void Command1_Click();
    void Command2_Click(int index);
    void Command2_Rename(int index);  // the right button released over a table
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    // The pointer over the screen at `at`, pixels of the window.
    void Form_MouseMove(QPoint at);

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPushButton* tableButton(qsizetype i);  // the button of table i (0 for the first)
    void showTable(qsizetype i);
    QPoint twipsOf(QPoint pixels);
    PlanDesign design_;
    QPointer<QLabel> floor_;
    bool loadFailed_ = false;  // the stored plan could not be read: saving must not wipe it
};

}  // namespace tillora::tables
