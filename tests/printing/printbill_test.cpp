// "Print Bill/Check" of the order entry screen: the bill as the bill printer's spool reads it,
// in each tax mode, and what the print leaves on the screen and in the databases.
#include <gtest/gtest.h>

#include <QDir>

#include "common/devices/recordingbackend.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "printing/ticketfixture.h"

namespace tillora {
namespace {

// Bill rules are 39 characters wide, the column where the amounts end too; the customer docket of
// a delivery uses rules of 32.
const QString kDashes39(39, '-');
const QString kDashes32(32, '-');

// Table T1 of workstation TILL1: bill 1045 for two guests served by Sam, pasta and wine, both
// sent to the kitchen and the bar; GST on both lines and a liquor tax on the wine.
class PrintBillTest : public test::OrderEntryTest {
  protected:
    // The base SetUp must run first, as the rows below go into the databases it provides. The two
    // lines come to 40 + 60 = 100.00 and their stored taxes to 4 + 6 + 5.5 = 15.50, the figures
    // behind most totals expected in the tests.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '3')");
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno, inuse, inuseid) "
            "VALUES ('T1', 2, 'Sam', '1045', 1, 'TILL1')");
        line("T1", 1, "Pasta", "c", 2, 20, 40, "GST", 4);
        line("T1", 2, "Wine Glass", "w", 6, 10, 60, "GST", 6, "Liquor", 5.5);
        shared().execute(
            "UPDATE setup SET header1 = 'CAFE ROMA', header2 = '1 High St', header3 = '0', "
            "header4 = 'Ph 555 0100', header5 = '0', comment1 = 'Thank you for dining', "
            "comment2 = '', comment3 = '', tips = 10, partcut = 1, fullcut = 0, "
            "incltax = 0, taxcasc = 0");
        // This workstation holds the table.
        QFile lock(sharedFile("t1.txt"));
        // The file name is the table's name in lower case and its content the workstation that
        // holds it. An ASSERT here stops the test, since the later checks on the lock would mean
        // nothing without the file.
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("TILL1");
    }

    // A tax left out is passed on as an empty name with the value 0, so a line can have none, one
    // or two taxes. The tax values are amounts of money for the whole line, not rates.
    void line(const QString& table, double recordid, const QString& text, const QString& origin,
              double qty, double price, double total, const QString& tax1 = {}, double value1 = 0,
              const QString& tax2 = {}, double value2 = 0) {
        billLine(table, recordid, text, origin, qty, price, total, tax1, value1, tax2, value2);
    }

    // The working area with the bill of `table` on screen, as a touch on its button shows it.
    orderentry::enterceipt& open(const QString& table = "T1") {
        // The server is filled in before the bill is read, because printing is refused without
        // one. The grid shows the rows as they were at readbill, so a test that changes
        // tablecontent afterwards has to call readbill again.
        orderentry::enterceipt& s = screen();
        s.serverallowed->setText("Sam");
        s.show();
        s.table->setText(table);
        s.readbill(table);
        return s;
    }

    QList<devices::SpoolEntry> billSpool() { return devices::readSpool("bill"); }
    // Returns the texts of the first spool entry only; the cut that may follow is a raw entry of
    // its own. With an empty spool, or a raw entry in first place, the list is empty, so a
    // comparison fails instead of reading past the end.
    QStringList printed() {
        const QList<devices::SpoolEntry> spool = billSpool();
        if (spool.isEmpty() || spool[0].kind != devices::SpoolEntry::Kind::Document) return {};
        return spool[0].document.texts();
    }
    bool printedMark(const QString& table = "T1") {
        return shared().scalar("SELECT Billprinted FROM tables WHERE TableId = ?", {table}).toInt();
    }
    // Looks only at whether the lock file exists, not at which workstation is named in it.
    bool locked() const { return QFile::exists(sharedFile("t1.txt")); }

    // A header3 of '0' leaves a lone dash on the third line, while a header5 of '0' adds no line
    // at all. The Date/Time text is fixed, so the clock the screen reads must stand at that moment
    // for these tests to pass.
    static QStringList heading(const QString& table = "T1") {
        return {"               CAFE ROMA",
                "               1 High St",
                "               -",
                "             Ph 555 0100",
                kDashes39,
                "Transaction #:     1045",
                "Table #:           " + table,
                "Station #:         TILL1",
                "Cashier Name :     Sam",
                "Date/Time          12/15/2026 9:30:00 AM",
                " ",
                " ",
                "Description           Item  Qty   Price",
                kDashes39,
                "Pasta                 20.00   2   40.00",
                "Wine Glass            10.00   6   60.00"};
    }
    // Both amounts are padded on the left to end in column 39. The tip label has 29 characters and
    // leaves 10: "11.55" gets 5 spaces. The total label has 30 and leaves 9: "127.05" gets 3.
    static QStringList ending(const QString& tip, const QString& withTip) {
        QStringList out{
            kDashes39,
            "     Thank you for dining",
            "",
            "",
            "Suggested Gratitute/TIPS % 10" + QString(10 - tip.size(), ' ') + tip,
            kDashes39,
            "Total inclusive Suggested Tips" + QString(9 - withTip.size(), ' ') + withTip};
        out << " "
            << " "
            << " "
            << "              THANK YOU";
        // Eleven lines of one space and then an empty one run the paper on past the text. A space
        // and an empty text are different entries in the comparison, so they can't be swapped.
        for (int i = 0; i < 11; ++i) out << " ";
        out << "";
        return out;
    }
};

// Both taxes are added side by side to the subtotal: 100.00 + 15.50 = 115.50. The tip is 10
// percent of that, 11.55, which makes 127.05.
TEST_F(PrintBillTest, ParallelTaxesPrintTheWholeBillThenTheCutAndTheBillIsSavedAsPrinted) {
    orderentry::enterceipt& s = open();
    // Checked before the click, so that a wrong total on the screen isn't mistaken for a fault in
    // the print.
    ASSERT_EQ(s.billtotal->text(), "115.50");
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList());

    const QStringList expected = heading() +
                                 QStringList{"Subtotal -                       100.00", "",
                                             "Tax -                             15.50", " ",
                                             "TOTAL -                          115.50"} +
                                 ending("11.55", "127.05");
    // Joined into one text, so that a failure shows the whole bill and any missing, extra or moved
    // line counts.
    EXPECT_EQ(printed().join("\n"), expected.join("\n"));
    const QList<devices::SpoolEntry> spool = billSpool();
    // The document comes first and the cut second, as a raw write outside the document; partcut is
    // 1 in SetUp. The ASSERT protects the indexing below.
    ASSERT_EQ(spool.size(), 2);
    EXPECT_EQ(spool[0].document.lines[0].runs[0].font, (devices::Font{"fonta10", 10}));
    EXPECT_EQ(spool[1].kind, devices::SpoolEntry::Kind::Raw);
    EXPECT_EQ(spool[1].bytes, QByteArray::fromHex("1B400D0A1B6D0D0A"));

    // A successful print marks the bill, then gives up both signs of possession, the lock file and
    // inuse, and clears the bill from the screen. The window has to accept input again at the end.
    EXPECT_TRUE(printedMark());
    EXPECT_FALSE(locked());
    EXPECT_EQ(shared().scalar("SELECT inuse FROM tables WHERE TableId = 'T1'").toInt(), 0);
    EXPECT_TRUE(s.bill[0]->isHidden());
    EXPECT_TRUE(s.billtotal->isHidden());
    EXPECT_FALSE(s.ncbutt->isEnabled());
    EXPECT_TRUE(s.window()->isEnabled());
}

// The stored tax amounts are the same in both cases; only the settings differ. Cascading, GST
// makes 100 + 10 = 110.00 and the liquor tax 110 + 5.50 = 115.50. Included, the total stays
// 100.00, the 15.50 is only reported, and the tip is taken from 100.00, giving 10.00 and 110.00.
TEST_F(PrintBillTest, CascadingAndIncludedTaxesPrintTheirOwnTotals) {
    struct Case {
        const char* settings;
        QStringList totals;
        const char* tip;
        const char* withTip;
    } cases[] = {
        {"incltax = 0, taxcasc = 1",
         {"Subtotal -                       100.00", "", "Subtotal -                       110.00",
          " ", "TOTAL -                          115.50"},
         "11.55",
         "127.05"},
        {"incltax = 1, taxcasc = 0",
         {"Total -                          100.00", "", "Tax included-                     15.50"},
         "10.00",
         "110.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        shared().execute(QString("UPDATE setup SET ") + c.settings);
        // SetUp runs once for both cases, so each starts with a new form that carries nothing over
        // from the bill before.
        forms::destroyAll();
        // printed() reads the first entry of the spool, so a bill left from the previous case
        // could be taken for the new one. The folder itself must be there again before the next
        // print.
        QDir(devices::spoolFolder("bill")).removeRecursively();
        QDir().mkpath(devices::spoolFolder("bill"));
        open().Command4->click();
        EXPECT_EQ(printed().join("\n"),
                  (heading() + c.totals + ending(c.tip, c.withTip)).join("\n"));
    }
}

// Header5 now holds a number, which is printed on a line of its own under the tax invoice title.
// With tips at 0 and mailread at 1, blank lines for a handwritten tip take the place of the
// suggested amount.
TEST_F(PrintBillTest, AnAustralianTaxInvoiceADiscountAndTheTipLines) {
    locale::Settings australia;
    australia.lcid = locale::kAustralia;
    australia.shortDateFormat = "d/MM/yyyy";
    locale::set(australia);
    shared().execute("UPDATE setup SET header5 = '51824753556', tips = 0");
    shared().execute("UPDATE intranet SET mailread = 1");
    // Ten percent of 100.00 for both of the two guests is 10.00, which leaves 90.00. The tax line
    // still adds up the amounts stored with the lines, 15.50.
    shared().execute("UPDATE tables SET \"Discount%\" = 10, perpeop = 2");
    orderentry::enterceipt& s = open();
    s.Command4->click();
    const QStringList got = printed();
    ASSERT_GE(got.size(), 30);
    // Entries 0 to 4 are the four header lines and the rule below them, so the slice begins at the
    // transaction number.
    EXPECT_EQ(got.mid(5, 4), (QStringList{"Transaction #:     1045", "Tax Invoice:", kDashes39,
                                          "ABN:               51824753556"}));
    const qsizetype at = got.indexOf("Wine Glass            10.00   6   60.00");
    // indexOf gives -1 for a text it doesn't find; stopping here keeps the slice from being taken
    // at the wrong place.
    ASSERT_GT(at, 0);
    EXPECT_EQ(got.mid(at + 1, 9), (QStringList{"Subtotal.....                    100.00",
                                               " 10 % Discount for 2 Guest(s)     10.00",
                                               "Subtotal -                        90.00", " ", " ",
                                               "      Item market as * are taxed", "", "",
                                               "Tax -                             15.50"}));
    const qsizetype tips = got.indexOf("Add Tips-thank you..................");
    ASSERT_GT(tips, 0);
    EXPECT_EQ(got.mid(tips - 2, 8),
              (QStringList{"", "", "Add Tips-thank you..................", " ", " ", " ", "\r",
                           "Total including Tips.................."}));
    EXPECT_FALSE(got.contains("Suggested Gratitute/TIPS % 10     11.55"));
}

TEST_F(PrintBillTest, ADeliveryBillCarriesItsDocketAndASecondCurrencyTotal) {
    // The bill comes to 18.00 + 1.80 = 19.80, and at a rate of 2 the second total is 39.60 under
    // the symbol E.
    shared().execute("UPDATE setup SET xrate = 2, xsymbol = 'E'");
    shared().execute(
        "INSERT INTO tables (TableId, Guests, ServerName, billno) "
        "VALUES ('Delivery-3', 1, 'Sam', '1046')");
    line("Delivery-3", 1, "Pizza", "c", 1, 18, 18, "GST", 1.8);
    shared().execute(
        "INSERT INTO deliveries (cname, Address, suburb, phone, comment, payment, otime) "
        "VALUES ('Jo Brown', '12 High St', 'Richmond', '555 0199', NULL, 'Paid by card', "
        "'2026-12-15 09:10:00')");
    orderentry::enterceipt& s = open("Delivery-3");
    // The name is in capitals here but in mixed case in the deliveries row. The docket is expected
    // to find the row all the same and to print the stored spelling.
    s.billcustname = "JO BROWN";
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList());
    const QStringList got = printed();
    const qsizetype total = got.indexOf("TOTAL -                           19.80");
    ASSERT_GT(total, 0);
    // The docket follows the closing text of the bill. A NULL comment prints as NONE, a delivery
    // without a driver as Not Selected, and the order time in the format of the locale rather than
    // as stored.
    EXPECT_EQ(
        got.mid(total + 1, 16),
        (QStringList{kDashes39, "TOTAL in E                        39.60", kDashes39,
                     "     Thank you for dining", "Jo Brown", "12 High St", "Richmond", "555 0199",
                     kDashes32, "INSTRUCTIONS", kDashes32, "NONE", kDashes32, "DRIVER:Not Selected",
                     "PAYMENT METHOD:Paid by card", "ORDER WAS TAKEN AT:12/15/2026 9:10:00 AM"}));
    // The slice above covers total + 1 to total + 16, so this is the next line, the rule that
    // closes the docket.
    EXPECT_EQ(got.at(total + 17), kDashes32);
    EXPECT_TRUE(printedMark("Delivery-3"));
}

// Each case breaks one condition and expects exactly one box, an empty spool, no printed mark and
// the table still held. The case without lines has to stay last, because it deletes them and SetUp
// isn't run again in between.
TEST_F(PrintBillTest, TheChecksBeforeTheBillPrintNothingAndSaveNothing) {
    struct Case {
        const char* what;
        std::function<void(orderentry::enterceipt&)> arrange;
        QString message;
        dialogs::Icon icon;
        // Set only where the box is a question; the others are plain messages and need no answer
        // lined up.
        std::optional<dialogs::Answer> answer;
    } cases[] = {
        {"no server",
         [](orderentry::enterceipt& s) { s.setserver(""); },
         "You must select a intable Number, Fill in the amount of people and who is servicing "
         "the intable",
         dialogs::Icon::Exclamation,
         {}},
        {"a line not sent to the kitchen",
         [this](orderentry::enterceipt& s) {
             shared().execute("UPDATE setup SET mustorder = 1");
             shared().execute("UPDATE tablecontent SET itemordered = 1 WHERE recordid = 1");
             s.readbill("T1");
         },
         "Some items have not been ordered, you must order them before printing the Bill",
         dialogs::Icon::Information,
         {}},
        {"too little a head, and No",
         [this](orderentry::enterceipt&) {
             // The bill of 115.50 for two guests is 57.75 a head, under 90 and also under 81,
             // which is ten percent less. Answering No must end the print just as the plain
             // refusals do.
             shared().execute("UPDATE setup SET avhead = 90, diviateperc = 10");
         },
         "WARNING !! - The average per head is too low please double check the bill\rWould you "
         "like to continue ?",
         dialogs::Icon::Exclamation, dialogs::Answer::No},
        {"no line",
         [this](orderentry::enterceipt& s) {
             shared().execute("DELETE FROM tablecontent");
             s.readbill("T1");
         },
         "The Bill is empty, there is nothing to print",
         dialogs::Icon::Information,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::destroyAll();
        orderentry::enterceipt& s = open();
        c.arrange(s);
        if (c.answer) dialogs_.answer(*c.answer);
        s.Command4->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.text, c.message);
        EXPECT_EQ(shown[0].box.icon, c.icon);
        EXPECT_TRUE(billSpool().isEmpty());
        EXPECT_FALSE(printedMark());
        EXPECT_TRUE(locked());
        shared().execute("UPDATE setup SET mustorder = 0, avhead = 0");
    }
}

TEST_F(PrintBillTest, ANoGuestsBillCountsOneAndAFunctionDepositCountsInTheAverage) {
    shared().execute("UPDATE setup SET avhead = 100, diviateperc = 0");
    shared().execute("UPDATE tables SET Guests = 0");
    // 75.50 left on the bill, 40.00 paid before as the function's deposit: 115.50 a head, more
    // than the 100 expected.
    line("T1", 3, "Deposit paid", "y", 1, -40, -40);
    orderentry::enterceipt& s = open();
    s.Command4->click();
    // Without the deposit the 75.50 would fall below 100, with no deviation allowed, and bring up
    // the warning. No box therefore means that the 40.00 was added back.
    EXPECT_EQ(boxes(), QStringList());
    // The count of 0 is replaced by 1 on the screen and, below, in the stored table, so the
    // average is never divided by zero guests.
    EXPECT_EQ(s.people->text(), "1");
    EXPECT_TRUE(printedMark());
    EXPECT_EQ(shared().scalar("SELECT Guests FROM tables WHERE TableId = 'T1'").toInt(), 1);
}

// The end state can't show the order of the two updates, so a trigger notes the value of
// Billprinted at the moment inuse turns 0. A table released first would leave "0", and one
// released twice would leave two values.
TEST_F(PrintBillTest, TheBillIsStoredAsPrintedBeforeTheTableIsLetGo) {
    shared().execute("CREATE TABLE released (printed INTEGER)");
    shared().execute(
        "CREATE TRIGGER watch AFTER UPDATE OF inuse ON tables WHEN NEW.inuse = 0 "
        "BEGIN INSERT INTO released VALUES (NEW.Billprinted); END");
    open().Command4->click();
    EXPECT_EQ(shared().scalar("SELECT group_concat(printed) FROM released").toString(), "1");
}

TEST_F(PrintBillTest, APrinterThatFailsDropsTheBillSavesNothingAndKeepsTheTable) {
    const auto recorder = devices::RecordingBackend::install(
        {{"bill", "Receipt", "/dev/usb/lp0"}, {"report", "Page", "report"}});
    // The failure comes when the document is ended, after its lines have been sent to the printer
    // object, so the code can't take the bill as printed before endDoc has succeeded.
    recorder->failEndDoc(1);
    orderentry::enterceipt& s = open();
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"The Specified Printer bill can not be printed to, the "
                                   "process could not be completed successfully"});
    // No document and no cut may reach the printer. The mark stays off and the lock stays in
    // place, so the same workstation can print the bill again.
    EXPECT_TRUE(recorder->documents("bill").isEmpty());
    EXPECT_TRUE(recorder->rawWrites("/dev/usb/lp0").isEmpty());
    EXPECT_FALSE(printedMark());
    EXPECT_TRUE(locked());
    EXPECT_TRUE(s.window()->isEnabled());
}

TEST_F(PrintBillTest, AQuickSaleIsStampedAsServedAndABillPrinterNotInstalledGetsNoCut) {
    local().execute("UPDATE setup SET billprinter = 'nowhere'");
    // The configured name matches neither printer, and the last argument makes "report" the
    // current one. The "bill" printer is installed as well, to show that it isn't picked in its
    // place.
    const auto recorder = devices::RecordingBackend::install(
        {{"report", "Page", "report"}, {"bill", "Receipt", "/dev/usb/lp0"}}, "report");
    // The table row and its lines are tied together by TableId, so both have to be renamed or the
    // bill would come up empty.
    shared().execute("UPDATE tables SET TableId = 'CSTILL1'");
    shared().execute("UPDATE tablecontent SET TableId = 'CSTILL1'");
    orderentry::enterceipt& s = open("CSTILL1");
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList());
    // The bill goes to the printer that happens to be current, without a cut.
    EXPECT_EQ(recorder->documents("report").size(), 1);
    EXPECT_TRUE(recorder->rawWrites("/dev/usb/lp0").isEmpty());
    EXPECT_TRUE(printedMark("CSTILL1"));
    // Printing a quick sale also leaves one row in active, which an ordinary table isn't checked
    // for here.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM active WHERE \"table\" = 'CSTILL1'").toInt(),
              1);
}

}  // namespace
}  // namespace tillora
