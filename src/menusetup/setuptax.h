#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "common/db/database.h"
#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "menusetup/rules/taxcodes.h"

namespace tillora::menusetup {

// The tax screen: the business's tax codes, stored as they are changed, and its tax mode
// (prices with or without tax, cascading or parallel taxes, three tax-free amounts), stored
// when the screen is left with "Exit and save Settings".
class setuptax : public forms::Form {
    Q_OBJECT
  public:
    setuptax();

    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QGroupBox> Frame2;  // "SET UP TAX CODES"
    QPointer<forms::Grid> taxgrid;
    QPointer<QPushButton> addbutt;   // "ADD new Taxcode"
    QPointer<QPushButton> Command1;  // "Exit and save Settings"
    QPointer<QFrame> detailframe;
    QPointer<QLabel> id;  // the code being replaced or deleted; empty when adding
    QPointer<QLineEdit> taxn;
    QPointer<QLineEdit> percent;
    QPointer<QPushButton> savebutt;  // "Record Taxcode"
    QPointer<QPushButton> editbutt;  // "Replace Taxcode"
    QPointer<QPushButton> delbutt;   // "Delete Taxcode"
    QPointer<QPushButton> Command2;  // "Cancel"
    QPointer<QGroupBox> Frame1;      // "General Tax Setup"
    QPointer<QCheckBox> Check1;      // "Sell Products with Tax included"
    QPointer<QGroupBox> canframe;    // "Canadian Tax Setup"
    QPointer<QCheckBox> cascheck;
    QPointer<QCheckBox> parcheck;
    QPointer<QGroupBox> Frame3;
    QPointer<QLineEdit> mtaxfree;
    QPointer<QLineEdit> nataxfree;
    QPointer<QLineEdit> gentaxfree;

    // Tells of the first open bill not paid yet: the tax mode may not change while there is one.
    void checktables();

    void taxgrid_Click(int row);  // row 1 is the first code
    void addbutt_Click();
    void savebutt_Click();
    void editbutt_Click();
    void delbutt_Click();
    void Command2_Click();
    void Command1_Click();
    void Check1_Click();
    void cascheck_Click();
    void parcheck_Click();
    void percent_LostFocus();
    void taxfree_GotFocus();
    void taxfree_Change(QLineEdit* box);

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createModeFrames(QWidget* window);
    void readList();
    void closeDetails();
    void showIncluded(bool included);
    bool refused(TaxRefusal refusal);
    // Runs a change of the codes; false from it: the code is gone and nothing changed.
    void store(const std::function<bool(db::Database)>& change);
    void failed(const QString& description);

    QList<TaxCode> codes_;
    bool checking_ = false;  // the open-bill message is up, or the amounts are being set
};

}  // namespace tillora::menusetup
