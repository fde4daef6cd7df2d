#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "tables/rules/namessetup.h"

namespace tillora::tables {

// The table names set-up ("KEL TABLE SETUP"): the 48 table buttons of the order entry screen
// as a grid of 12 rows of 4, each given its name by touching it and typing; a name already
// given, "CS" alone, or a name that cannot name a table's lock file is refused as the button
// is left.
class tableform : public forms::Form {
    Q_OBJECT
  public:
    tableform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    std::array<QPointer<QPushButton>, NamesSetup::kPositions> Command1;  // the table buttons
    QPointer<QPushButton> Command4;                                      // "Clear Current Button"
    QPointer<QPushButton> Command2;                                      // "CANCEL"
    QPointer<QPushButton> Command3;                                      // "SAVE AND EXIT"
    QPointer<QPushButton> Command5;                                      // "More Information"
    QPointer<QLabel> Label1;                                             // the title
    QPointer<QLabel> Label2;                                             // how to name a table
    QPointer<QLabel> Label3;                                             // the table plan instead

    const NamesSetup& names() const { return names_; }

    void Command1_GotFocus(int index);
    void Command1_Click(int index);
    void Command1_KeyPress(int index, const QString& text);
    void Command1_LostFocus(int index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showSelection(int previous);
    void showName(int index);
    bool billOpen(int index);  // the button's table has an open bill: its name stays
    void refuse(NamesSetup::Verdict verdict);
    NamesSetup names_;
    bool loadFailed_ = false;  // the stored names could not be read: saving must not wipe them
};

}  // namespace tillora::tables
