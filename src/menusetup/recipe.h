#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "common/forms/build.h"
#include "common/forms/form.h"

namespace tillora::menusetup {

// The recipe screen: a small window over the items screen with the recipe of the item that
// screen shows, and whether it is printed with the item's order tickets.
class recipe : public forms::Form {
    Q_OBJECT
  public:
    recipe();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QPlainTextEdit> rtext;  // the recipe, at most 250 characters
    QPointer<QCheckBox> option1;     // "Print when ordered"
    QPointer<QLabel> itemname;
    QPointer<QLabel> id;            // the item's product id
    QPointer<QLineEdit> tt;         // not shown: "found" while a stored recipe was loaded
    QPointer<QPushButton> exbutt;   // "EXIT"
    QPointer<QPushButton> recbutt;  // "Save Recipie"

    void exbutt_Click();
    void recbutt_Click();

    QSize designSize() const override { return {7200, 5760}; }

  protected:
    void createControls(QWidget* window) override;
    void formActivate() override;

  private:
    void rtext_Change();
    QString kept_;  // the recipe as it was before the last edit
};

}  // namespace tillora::menusetup
