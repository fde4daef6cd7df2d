#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "bill/line.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "support/fixture.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora::test {

// What the stock screen asks and says when its details are updated, saved or left unfilled.
inline const QString kUpdate = "Are you sure you want to update this Stock item ";
inline const QString kEnsure =
    "PLEASE ENSURE THAT THAT ALL DETAILS OF THIS ENTRY ARE CORRECT, YOU WON'T BE ABLE TO ALTER "
    "IT ONCE IT IS SAFED";
inline const QString kSave = "Are you sure you want to save this details ?";
inline const QString kAllFields = " All Fields must be filled in, please try again";

// A bill line of table 12 selling `qty` burgers at 10.00.
inline bill::Line burgersSold(double qty) {
    bill::Line sold;
    sold.tableId = "12";
    sold.itemname = "Burger";
    sold.qty = qty;
    sold.price = Money::fromDouble(10);
    sold.origin = "c";
    sold.recordid = 1;
    return sold;
}

// A workstation on the 15th of December 2026 whose shared database holds the raw products, the
// menu items and the suppliers a test puts there.
class StockTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
        for (const char* table : {"bulkstock", "rawlog", "vendorcards", "stock"})
            shared().execute(QString("DELETE FROM ") + table);
    }

    void raw(const QString& name, double qty, const QString& unit, double cost, double reorder,
             const QString& vendor = "Fresh Foods", const QString& barcode = {}) {
        shared().execute(
            "INSERT INTO bulkstock (stockname, qty, unit, lastpurchprice, reorder, vendorid, "
            "barcode) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {name, qty, unit, cost, reorder, vendor, barcode.isNull() ? QVariant() : barcode});
    }
    // A menu item with its sale price, cost and ingredient slots in order (raw product, quantity).
    void item(const QString& name, double sale, double cost,
              std::initializer_list<std::pair<QString, double>> ingredients) {
        QStringList fields{"productname", "saleprice", "costprice", "profit"};
        QVariantList values{name, sale, cost, sale - cost};
        int i = 1;
        for (const auto& [ingredient, qty] : ingredients) {
            fields << QString("ing%1").arg(i) << QString("qty%1").arg(i);
            values << ingredient << qty;
            ++i;
        }
        shared().execute("INSERT INTO stock (" + fields.join(", ") + ") VALUES (" +
                             QStringList(values.size(), "?").join(", ") + ")",
                         values);
    }
    void vendor(const QString& company, double balance = 0) {
        shared().execute(
            "INSERT INTO vendorcards (CompanyName, contactname, balance) VALUES (?, "
            "'Sam', ?)",
            {company, balance});
    }
    // A raw product's fields, "|" between them; "none" when there is no such product.
    QString product(const QString& name) {
        const db::Recordset r = db::Recordset::select(
            shared(),
            "SELECT stockname, printf('%g', qty) AS q, unit, printf('%g', lastpurchprice) AS c, "
            "printf('%g', reorder) AS r, vendorid, barcode FROM bulkstock WHERE stockname = ?",
            {name});
        if (r.isEmpty()) return "none";
        QStringList cells;
        for (const QString& f : r.fieldNames()) cells << r.text(f);
        return cells.join('|');
    }
    // An item's cost and profit, "cost/profit".
    QString costed(const QString& name) {
        return shared()
            .scalar("SELECT printf('%g/%g', costprice, profit) FROM stock WHERE productname = ?",
                    {name})
            .toString();
    }
    // Every log row: "product|added|used|comment|unit|day|time".
    QStringList logRows() {
        QStringList rows;
        for (db::Recordset r = db::Recordset::select(
                 shared(),
                 "SELECT ProductName, iif(addqty IS NULL, '', printf('%g', addqty)) AS a, "
                 "iif(remqty IS NULL, '', printf('%g', remqty)) AS u, comment, unit, ldate, "
                 "ltime FROM rawlog ORDER BY id");
             !r.eof(); r.moveNext()) {
            QStringList cells;
            for (const QString& f : r.fieldNames()) cells << r.text(f);
            rows << cells.join('|');
        }
        return rows;
    }
    int count(const char* table) {
        return shared().scalar(QString("SELECT count(*) FROM ") + table).toInt();
    }

    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void touch(QTableWidget* grid, int row) {
        const QModelIndex cell = grid->model()->index(row - 1, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
    // The last report printed on the report printer, as text; `count` reports printed so far.
    QString printed(int reports) {
        const QList<devices::SpoolEntry> spool = devices::readSpool("report");
        EXPECT_EQ(spool.size(), reports);
        if (spool.isEmpty()) return {};
        return pdfText(spool.last().bytes);
    }
};

}  // namespace tillora::test
