// The code page each printer of a workstation prints in: the number of its model's row, the
// model named for the printer itself or, for the bill printer and the drawer's own, the
// drawer's.
#include <gtest/gtest.h>

#include "preferences/rules/devicesettings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using preferences::printercodepage;

class PrinterModelTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        local().execute(
            "UPDATE setup SET billprinter = 'bill', cdprinter = 'Epson TM-T20', "
            "foodprinter = 'kitchen', drawprinter = 'till drawer'");
    }
    void model(const QString& printer, const QVariant& model) {
        local().execute("INSERT INTO printermodel (devicename, model) VALUES (?, ?)",
                        {printer, model});
    }
};

TEST_F(PrinterModelTest, APrinterTakesTheNumberOfItsModelsRow) {
    model("kitchen", "Generic ESC/POS");
    model("Bar / USB", "Star TSP100 (line mode)");
    model("upstairs", "Nobody's Printer 9");
    model("report", QVariant());
    struct Case {
        const char* printer;
        int codepage;
    } cases[] = {
        {"bill", 16},         // the drawer's model names the bill printer's
        {"BILL", 16},         // matched as the bill printout finds it
        {"till drawer", 16},  // the drawer's own printer takes its model
        {"kitchen", 19},      // its own row
        {"Kitchen", 0},       // a row names one printer exactly
        {"Bar / USB", 0},     // a model that keeps PC437
        {"upstairs", 0},      // a model the list does not have
        {"report", 0},        // a row without a model
        {"bar", 0},           // no model at all
        {"bill ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(printercodepage(c.printer), c.codepage) << c.printer;

    // A row of its own wins over the drawer's model; the numbers are the shared list's.
    model("bill", "Citizen CT-S310");
    EXPECT_EQ(printercodepage("bill"), 19);
    shared().execute("UPDATE printerlist SET codepage = 16 WHERE printername = 'Generic ESC/POS'");
    local().execute("UPDATE printerlist SET codepage = 0");
    EXPECT_EQ(printercodepage("kitchen"), 16);
    local().execute("UPDATE setup SET cdprinter = NULL");
    local().execute("DELETE FROM printermodel WHERE devicename = 'bill'");
    EXPECT_EQ(printercodepage("bill"), 0);
}

TEST_F(PrinterModelTest, AnOlderDatabaseStillGivesTheBillPrinterItsDrawersModel) {
    local().execute("DROP TABLE printermodel");
    EXPECT_EQ(printercodepage("bill"), 16);
    EXPECT_EQ(printercodepage("kitchen"), 0);
    // A shared list without the field cannot be read: the caller keeps PC437.
    shared().execute("ALTER TABLE printerlist DROP COLUMN codepage");
    EXPECT_THROW(printercodepage("bill"), db::DbError);
    EXPECT_EQ(printercodepage("kitchen"), 0);
}

}  // namespace
}  // namespace tillora
