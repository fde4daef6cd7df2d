#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "stock/rules/vendors.h"

namespace tillora::stock {

// The supplier cards: every supplier with the money spent with it; a new supplier recorded, a
// chosen one's details replaced or the supplier deleted; and the supplier reports. EXIT hides
// it and brings forward the drawer screen or the raw stock screen beneath it, else the reports
// menu.
class vendcardform : public forms::Form {
    Q_OBJECT
  public:
    vendcardform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "VENDOR/SUPPLIER LIST"
    QPointer<forms::Grid> vendgrid;
    QPointer<QGroupBox> detailframe;  // "Vendor (Supplier) Details"
    std::array<QPointer<QLabel>, 8> Label2;
    QPointer<QLineEdit> companytext;
    QPointer<QLineEdit> contacttext;
    QPointer<QLineEdit> phonetext;
    QPointer<QLineEdit> streettext;
    QPointer<QLineEdit> suburbtext;
    QPointer<QLineEdit> postcodetext;
    QPointer<QLineEdit> statetext;
    QPointer<QLineEdit> balancetext;
    QPointer<QLineEdit> idtext;      // the chosen supplier's number, hidden
    QPointer<QPushButton> recbutt;   // "RECORD"
    QPointer<QPushButton> repbutt;   // "REPLACE"
    QPointer<QPushButton> Command3;  // "DELETE"
    QPointer<QPushButton> Command4;  // "Create Vendor and Product Report"
    QPointer<QPushButton> Command5;  // "Create Vendor List"
    QPointer<QPushButton> Command6;  // "Create Balance List"
    QPointer<QPushButton> Command2;  // "Create new Vendor"
    QPointer<QPushButton> Command1;  // "EXIT"

    void vendgrid_Click(int row);  // row 1 is the first supplier
    void Command2_Click();
    void recbutt_Click();
    void repbutt_Click();
    void Command3_Click();
    void clearall();
    void Command1_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;

  private:
    // Reads the table again into the list; false (the list as it was) when it cannot be read.
    bool readvendors();
    // RECORD and REPLACE: the question with the name, the empty-name refusal, the list read
    // again, then `work`; none when one of them stopped it or the database failed (told).
    std::optional<VendorOutcome> change(const QString& question,
                                        const std::function<VendorOutcome(db::Database)>& work);
    // The success note of RECORD or REPLACE, the list read again, the frame emptied.
    void changed(const QString& done);
};

}  // namespace tillora::stock
