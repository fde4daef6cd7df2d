#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "stock/rules/rawstock.h"

namespace tillora::stock {

// The raw stock: the raw products with their stock on hand, found by barcode (typed or scanned)
// or by name; the details panel adds, changes or deletes a product, the delivery panel records
// a delivery and passes its cost on to the menu items made from it; and the stock reports.
// EXIT only hides it: its list, panels and boxes wait for the next showing.
class inventoryform : public forms::Form {
    Q_OBJECT
  public:
    inventoryform();
    // The screen's controls, in the order they are made.
    static forms::Table controls();

    QPointer<QLabel> Label1;  // "STOCK/INVENTORY CONTROL"
    QPointer<forms::Grid> stockgrid;
    QPointer<QLabel> idlabel;
    QPointer<QLineEdit> outerid;     // the id box, yellow
    QPointer<QPushButton> Command9;  // "Click for Barcode"
    QPointer<QLabel> namelabel;
    QPointer<QLineEdit> prodname;        // the name search
    QPointer<QPushButton> Command10;     // "Display all Stock"
    QPointer<QPushButton> Command4;      // "Refresh"
    QPointer<QPushButton> newproduct;    // "Add New Product"
    QPointer<QPushButton> Command1;      // "Delivery Entry"
    QPointer<QPushButton> Command12;     // "Create Inventory Report"
    QPointer<QPushButton> outstockbutt;  // "Out of Stock Report"
    QPointer<QPushButton> Command13;     // "Vendor/Suppliers"
    QPointer<QPushButton> Command15;     // "More Info"
    QPointer<QPushButton> Command2;      // "EXIT"
    QPointer<QPushButton> hlpcmd;        // the support contact

    // The details panel. Text1: 0 name, 1 quantity, 3 cost, 4 barcode, 5 reorder level.
    QPointer<QGroupBox> detailframe;  // "Raw Product Details"
    std::array<QPointer<QLabel>, 6> Label2;
    std::array<QPointer<QLineEdit>, 6> Text1;
    std::array<QPointer<QProgressBar>, 2> ProgressBar1;  // 1: the quantity
    QPointer<QLabel> unitlabel;
    QPointer<QComboBox> unit1combo;
    QPointer<QLabel> vendlabel;
    QPointer<QComboBox> vendcombo;
    QPointer<QLabel> desc;           // the hint
    QPointer<QPushButton> Command7;  // "RECORD"
    QPointer<QPushButton> Command6;  // "HIDE"
    QPointer<QPushButton> delbutt;   // "Delete Ingrediant"
    QPointer<QPushButton> Command3;  // "Create  History Report"

    // The delivery panel. product: 0 name, 1 quantity received, 2 reorder level, 3 invoice
    // total, 4 barcode.
    std::array<QPointer<QGroupBox>, 1> addframe;  // "Enter Delivery of Raw Products Received"
    std::array<QPointer<QLabel>, 5> Label3;
    std::array<QPointer<QLineEdit>, 5> product;
    QPointer<QLabel> unitlabel0;
    std::array<QPointer<QComboBox>, 1> unitcombo;
    QPointer<QLabel> supplabel;
    std::array<QPointer<QComboBox>, 1> suppcombo;
    std::array<QPointer<QPushButton>, 3> Command11;  // "Record ", "Reset info", "Hide"

    // Fills the list with `list`, under the list's own headings.
    void readdata(const StockList& list);
    // Every raw product, by name.
    void readall();
    void clearall();
    void newentry();
    // Lists the products whose barcode begins with the id box's text as typed, every field.
    void finditem();

    void outerid_Change();
    void outerid_Enter();
    void prodname_Change();
    void Command9_Click();
    void Command10_Click();
    void Command4_Click();
    void newproduct_Click();
    void Command1_Click();
    void Command12_Click();
    void outstockbutt_Click();
    void Command13_Click();
    void Command15_Click();
    void Command2_Click();
    void stockgrid_Click(int row);  // row 1 is the first product
    void Text1_Change(int index);
    void Command7_Click();
    void Command6_Click();
    void delbutt_Click();
    void Command3_Click();
    void Command11_Click(int index);

  protected:
    void createControls(QWidget* window) override;
    void formLoad() override;
    void formActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The panel's quantity and cost boxes take typing (after "Delivery Entry") or not.
    void amountsEditable(bool editable);
    // The boxes the member may have typed over, as the details panel filled them.
    std::optional<QString> typedOver(int index) const;
    void fillDelivery(const QStringList& row);
    void clearDelivery();
    void recordDelivery();
    void lists(const std::function<StockList(const db::Database&)>& read);
    // The entry of a list whose text it shows; none when its text is no entry.
    static std::optional<QString> chosen(const QComboBox* box);
    // Shows `value` in a list: the entry of that text chosen when there is one, the text from
    // its start.
    static void showIn(QComboBox* box, const QString& value);

    std::array<QString, 6> filled_;  // what a selected row put into each box of Text1
};

}  // namespace tillora::stock
