// The supplier cards as a member of staff uses them: a supplier recorded once by name, a chosen
// one's details replaced with its balance kept, deleted by name, the reports, and EXIT back to
// the screen it was opened over.
#include "stock/vendcardform.h"

#include "common/forms/form.h"
#include "drawer/drawform.h"
#include "startup/reportform.h"
#include "stock/inventoryform.h"
#include "stocktest.h"
#include "support/grid.h"

namespace tillora {
namespace {

using dialogs::Answer;
using stock::vendcardform;

// Drives the supplier screen through its own buttons, boxes and grid, and checks both what it says
// and what it stores. A test queues an answer in dialogs_ before the click that asks the question,
// then compares boxes(), which gives the messages shown since it was last called. Command2 opens
// the details for a new supplier and a touched grid row opens them for a chosen one; the buttons
// shown differ between the two. suppliers() reads the table itself, so a change is checked apart
// from what the grid shows.
class VendcardformTest : public test::StockTest {
  protected:
    // The screen is one shared instance: opened from another form, it is this same object again,
    // and what was left on it is still there.
    static vendcardform& open() {
        vendcardform& s = forms::instance<vendcardform>();
        s.show();
        return s;
    }
    // Every supplier as stored: "name|contact|phone|street|suburb|postcode|state|balance".
    QStringList suppliers() {
        QStringList out;
        for (db::Recordset r = db::Recordset::select(
                 shared(),
                 "SELECT CompanyName, contactname, contactphone, streetaddress, suburb, "
                 "postcode, state, printf('%g', balance) FROM vendorcards ORDER BY vendorid");
             !r.eof(); r.moveNext()) {
            QStringList cells;
            for (const QString& f : r.fieldNames()) cells << r.text(f);
            out << cells.join('|');
        }
        return out;
    }
    // The boxes stand in the column order of suppliers(). A list shorter than seven empties the
    // boxes it does not reach, as value() gives an empty text past the end.
    static void fill(vendcardform& s, const QStringList& texts) {
        const QList<QLineEdit*> boxes{s.companytext, s.contacttext,  s.phonetext, s.streettext,
                                      s.suburbtext,  s.postcodetext, s.statetext};
        for (int i = 0; i < boxes.size(); ++i) type(boxes[i], texts.value(i));
    }
};

TEST_F(VendcardformTest, ASupplierIsRecordedOnceByNameWithTheBalanceZero) {
    vendor("Baker Bros", 1234.5);
    vendcardform& s = open();
    EXPECT_EQ(test::gridRows(*s.vendgrid, 9, 0).value(0),
              "ID|Copmany Name|Contact Name|Contact Phone|Street Address|Suburb|Postcode|State|"
              "Balance");
    EXPECT_FALSE(shown(s.detailframe));

    s.Command2->click();
    EXPECT_TRUE(shown(s.detailframe) && shown(s.recbutt));
    EXPECT_FALSE(shown(s.repbutt) || shown(s.Command3));
    dialogs_.answer(Answer::Yes);
    // The name box is still empty. The question comes first and the missing name is told only
    // after Yes, so one answer covers both boxes.
    s.recbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to record the Details of ",
                                    "Please enter the Name of the Vendor(Supplier) you wish to "
                                    "record, and try again"}));

    fill(s, {"o'brien", "Pat", "0411", "1 Quay St", "Docks", "4000", "QLD"});
    dialogs_.answer(Answer::Yes);
    s.recbutt->click();
    // The messages put the name in capitals, while the row is stored as typed.
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to record the Details of O'BRIEN",
                                    "The New Vendor(Supplier) with the name O'BRIEN has been "
                                    "recorded successfully"}));
    EXPECT_FALSE(shown(s.detailframe));
    // Row 0 is the heading, so row 2 is the second supplier; section() cuts off its id.
    EXPECT_EQ(test::gridRows(*s.vendgrid, 9, 0).value(2).section('|', 1),
              "o'brien|Pat|0411|1 Quay St|Docks|4000|QLD|0");

    s.Command2->click();
    fill(s, {"O'Brien"});
    dialogs_.answer(Answer::Yes);
    s.recbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to record the Details of O'BRIEN",
                                    "The Vendor(Supplier) O'BRIEN exists already, please try a "
                                    "different variation of the spelling and try again"}));
    EXPECT_EQ(s.companytext->text(), "O'Brien");
    EXPECT_EQ(suppliers(), (QStringList{"Baker Bros|Sam||||||1234.5",
                                        "o'brien|Pat|0411|1 Quay St|Docks|4000|QLD|0"}));
}

TEST_F(VendcardformTest, AChosenSupplierIsReplacedWithItsBalanceOrToldItWentAndDeletedByName) {
    vendor("Baker Bros", 1234.5);
    vendor("Ice", 45.5);
    raw("Bun", 24, "No", 0.4, 10, "Baker Bros", "B100");
    vendcardform& s = open();
    touch(s.vendgrid, 1);
    EXPECT_EQ(s.companytext->text(), "Baker Bros");
    EXPECT_EQ(s.balancetext->text(), "$1,234.50");
    EXPECT_TRUE(s.balancetext->isReadOnly());
    EXPECT_TRUE(shown(s.repbutt) && shown(s.Command3));
    EXPECT_FALSE(shown(s.recbutt));
    EXPECT_EQ(s.window()->focusWidget(), s.companytext);

    type(s.companytext, "");
    dialogs_.answer(Answer::Yes);
    s.repbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to replace the Details of ",
                                    "Please enter the Name of the Vendor(Supplier) you wish to "
                                    "record, and try again"}));
    // Another supplier's name is no refusal; the balance stays as stored.
    fill(s, {"Ice", "Al"});
    // The stored balance moves after the row was chosen, when the screen has already read
    // $1,234.50. The 1244.5 expected below proves that replacing leaves the balance column alone
    // and does not write back the amount first shown.
    shared().execute(
        "UPDATE vendorcards SET balance = balance + 10 WHERE CompanyName = 'Baker Bros'");
    dialogs_.answer(Answer::Yes);
    s.repbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to replace the Details of ICE",
                                    "The New Vendor(Supplier) with the name ICE has been updated "
                                    "successfully"}));
    EXPECT_EQ(suppliers(), (QStringList{"Ice|Al||||||1244.5", "Ice|Sam||||||45.5"}));
    EXPECT_EQ(product("Bun"), "Bun|24|No|0.4|10|Baker Bros|B100");

    // Deleted at another workstation after it was chosen.
    touch(s.vendgrid, 2);
    // The balance tells the two suppliers now named Ice apart, here and in the DELETE that
    // follows.
    EXPECT_EQ(s.balancetext->text(), "$45.50");
    shared().execute("DELETE FROM vendorcards WHERE balance = 45.5");
    dialogs_.answer(Answer::Yes);
    s.repbutt->click();
    // Index 1 is the box that follows the question, counted since the last boxes() call, so the
    // icon is read before boxes() is called again.
    EXPECT_EQ(dialogs_.shown().value(1).box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to replace the Details of ICE",
                                    " Unable to update the Vendor(Supplier)'s Information, "
                                    "Database has been altered, contact your local Software "
                                    "vendor"}));
    EXPECT_EQ(suppliers(), QStringList{"Ice|Al||||||1244.5"});

    // A name nobody has deletes nothing and says nothing; the first of the name goes.
    touch(s.vendgrid, 1);
    // Deleting goes by the name in the box and not by the chosen row: with Icy typed, the row
    // touched above stays.
    type(s.companytext, "Icy");
    dialogs_.answer(Answer::Yes);
    s.Command3->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to permenently delete the details of "
                                   ".....ICY ......"});
    EXPECT_EQ(suppliers().size(), 1);
    // Letter case is ignored in finding the supplier. The question shows the name in capitals, the
    // closing message as typed.
    type(s.companytext, "ice");
    dialogs_.answer(Answer::Yes);
    s.Command3->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to permenently delete the details of "
                                    ".....ICE ......",
                                    "ice has been deleted successfully"}));
    EXPECT_TRUE(suppliers().isEmpty());
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.vendgrid->rowCount(), 0);
    EXPECT_EQ(product("Bun"), "Bun|24|No|0.4|10|Baker Bros|B100");
}

TEST_F(VendcardformTest, TheSupplierReportsPrintTheListsAndTheProductsOfEachSupplier) {
    vendor("Baker Bros", 1234.5);
    vendor("Ice", 45.5);
    raw("Bun", 24, "No", 0.4, 10, "Baker Bros", "B100");
    raw("Cubes", 3, "KG", 2, 1, "Ice");
    vendcardform& s = open();
    // The last text of a case is what the printed page must contain: 1234.50 + 45.50 makes the
    // grand total of 1280.00, and the 0.4 stored for Bun prints as 0.40.
    const struct {
        QPushButton* button;
        const char* question;
        const char* shows;
    } cases[] = {
        {s.Command4, "Are you sure you want to Create a Report on Product and Vendor association ",
         "Supplier Baker Bros Sam Bun 24 No 0.40 Supplier Ice Sam Cubes 3 KG 2.00"},
        {s.Command5, "Are you sure you want to print the Vendor INFO Report", "1 Baker Bros Sam"},
        {s.Command6, "Are you sure you want to print the Vendor Balance List",
         "Baker Bros Sam 1234.50 Ice Sam 45.50 Grand total 1280.00"},
    };
    int reports = 0;
    for (const auto& c : cases) {
        dialogs_.answer(Answer::No);
        c.button->click();
        EXPECT_EQ(boxes(), QStringList{c.question});
        // Called only for the check inside it, that the number of reports has not grown after No;
        // the text is not used.
        printed(reports);
        dialogs_.answer(Answer::Yes);
        c.button->click();
        EXPECT_EQ(boxes(), QStringList{c.question});
        // One more report is expected after Yes. Joining the words with single blanks makes the
        // comparison independent of the spacing on the page.
        const QString text = test::words(printed(++reports)).join(' ');
        EXPECT_TRUE(text.contains(c.shows)) << text.toStdString();
    }
}

// The supplier list and the balance list print their rows at 12 points, the other reports at
// 9: a row's words stand a third taller there.
TEST_F(VendcardformTest, TheSupplierListsPrintTheirRowsLargerThanTheOtherReports) {
    vendor("Baker Bros", 1234.5);
    raw("Bun", 24, "No", 0.4, 10, "Baker Bros", "B100");
    vendcardform& s = open();
    for (QPushButton* button : {s.Command4.data(), s.Command5.data(), s.Command6.data()}) {
        dialogs_.answer(Answer::Yes);
        button->click();
    }
    boxes();
    const QList<devices::SpoolEntry> spool = devices::readSpool("report");
    ASSERT_EQ(spool.size(), 3);
    // The height of the supplier's name where a report first prints it.
    const auto height = [](const QByteArray& pdf) {
        const QList<test::PdfWord> words = test::pdfWords(pdf);
        // Starts at 1 because a word is compared with the one before it. Baker alone or Bros alone
        // does not count, and a report without the name gives 0.0.
        for (qsizetype i = 1; i < words.size(); ++i)
            if (words[i].text == "Bros" && words[i - 1].text == "Baker")
                return words[i].box.height();
        return 0.0;
    };
    const double products = height(spool[0].bytes);  // the heading of the supplier's products
    const double list = height(spool[1].bytes);
    const double balances = height(spool[2].bytes);
    // Guards the divisions below; a height of 0 for either list would make its ratio 0 and fail
    // there.
    ASSERT_GT(products, 0);
    // 12 / 9 is about 1.33, and the margin accepts roughly 1.28 to 1.38.
    EXPECT_NEAR(list / products, 12.0 / 9, 0.05);
    EXPECT_NEAR(balances / products, 12.0 / 9, 0.05);
}

TEST_F(VendcardformTest, ExitBringsForwardTheDrawerOrTheRawStockBeneathElseTheReportsMenu) {
    vendcardform& s = open();
    // Opened with no other screen beneath, it goes to the reports menu on EXIT.
    s.Command1->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(forms::instance<startup::reportform>().isActive());
    // Unloaded here so that isLoaded() further down can show that the second EXIT did not bring
    // the menu up again.
    forms::instance<startup::reportform>().unload();

    stock::inventoryform& stock = forms::instance<stock::inventoryform>();
    stock.show();
    stock.Command13->click();
    EXPECT_TRUE(s.isActive());
    // Opens the details and leaves them open, which the last checks rely on: EXIT hides the screen
    // without resetting it.
    s.Command2->click();
    s.Command1->click();
    EXPECT_TRUE(stock.isActive());
    EXPECT_FALSE(forms::instance<startup::reportform>().isLoaded());
    // Shown again, the screen is as it was left.
    stock.Command13->click();
    EXPECT_TRUE(shown(s.detailframe) && shown(s.recbutt));
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
