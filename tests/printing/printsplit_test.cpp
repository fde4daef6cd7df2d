// The invoice of a split bill, from its stored rows, on this workstation's bill printer: alone
// with its end and cut, inside the paid receipt with neither.
#include <gtest/gtest.h>

#include "common/devices/printers.h"
#include "common/devices/recordingbackend.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "printing/ticketfixture.h"
#include "support/settings.h"

namespace tillora {
namespace {

const QString kDashes(40, '-');

// A line with each text placed at its column.
QString at(std::initializer_list<std::pair<int, QString>> texts) {
    // Columns count from 1, so the line is filled up to column - 1 before each text. leftJustified
    // doesn't shorten, so a text that runs past the next column pushes that one to the right.
    QString out;
    for (const auto& [column, text] : texts) out = out.leftJustified(column - 1, ' ') + text;
    return out;
}
// Text ending in column 39 after a label.
QString right(const QString& label, const QString& amount) {
    // An amount of 5 characters such as "20.00" starts at column 40 - 5 = 35 and so ends in column
    // 39.
    return at({{1, label}, {40 - int(amount.size()), amount}});
}

// Split part 1045:2 of table T1: two lines of 10.00 with 1.00 tax each, 22.00 in all.
class PrintSplitTest : public test::TicketTest {
  protected:
    void SetUp() override {
        test::TicketTest::SetUp();
        shared().execute(
            "UPDATE setup SET header1 = 'CAFE ROMA', header2 = '1 High St', header3 = '0', "
            "header4 = 'Ph 555 0100', header5 = '0', tips = 0");
        local().execute("UPDATE setup SET partcut = 1, fullcut = 0");
        // The key is the bill number and the split part with a colon between them; the heading
        // prints the 12 alone as the transaction number.
        shared().execute(
            "INSERT INTO sbtables (sbtableid, sbbillno, billprinted, billpaid, sbbilltotal) "
            "VALUES ('T1', '12:2', 0, 0, 22)");
        item("Pasta", 1, 10, "GST", 1);
        // The second tax has an amount but no name. The expected tax is 1 + 1 = 2, so the 0.5 must
        // not be counted.
        item("Wine Glass", 1, 10, "GST", 1, "", 0.5);
        // Another split part of the same bill is not printed.
        shared().execute(
            "INSERT INTO sbcontent (billno, itemname, itemqty, itemprice, sbtotal) "
            "VALUES ('12:1', 'Soup', 1, 8, 8)");
    }
    // The quantity is bound twice, as itemqty and again as itemloc, and the line total is worked
    // out here from quantity and price.
    void item(const QString& name, double qty, double price, const QString& tax, double value,
              const QString& tax2 = {}, double value2 = 0) {
        shared().execute(
            "INSERT INTO sbcontent (billno, itemname, itemqty, itemprice, sbtotal, itemtaxname, "
            "itemtaxvalue, itemtaxname2, itemtaxvalue2, itemloc) "
            "VALUES ('12:2', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {name, qty, price, qty * price, tax, value, tax2, value2, qty});
    }
    orderentry::enterceipt& screen() {
        orderentry::enterceipt& s = open();
        s.percent->setText("0");
        return s;
    }
    bool printedMark() {
        return shared().scalar("SELECT billprinted FROM sbtables WHERE sbbillno = '12:2'").toInt();
    }
    // Two positions matter to the font checks: entry 1 is the business name, in italics, and entry
    // 13 the column titles, in bold.
    static QStringList heading() {
        return {"",
                at({{16, "CAFE ROMA"}}),
                at({{16, "1 High St"}}),
                at({{20, "-"}}),
                at({{15, "Ph 555 0100"}}),
                "",
                at({{1, "Transaction #:"}, {20, "12"}}),
                at({{1, "Table #:"}, {20, "T1 SPLIT"}}),
                at({{1, "Station #:"}, {20, "TILL1"}}),
                at({{1, "Cashier Name :"}, {20, "Sam"}}),
                at({{1, "Date/Time"}, {20, "12/15/2026 9:30:00 AM"}}),
                " ",
                " ",
                at({{1, "Description"}, {23, "Item"}, {29, "Qty"}, {35, "Price"}}),
                kDashes,
                at({{1, "Pasta"}, {25, "1"}, {28, "10.00"}, {35, "10.00"}}),
                at({{1, "Wine Glass"}, {25, "1"}, {28, "10.00"}, {35, "10.00"}}),
                kDashes};
    }
};

// Without tax in the prices, 20.00 + 2 = 22.00. With it, the 22.00 comes first and the tax of 2 is
// listed in a summary below. The tax amount is printed as a bare number, without decimals.
TEST_F(PrintSplitTest, TheInvoiceInEachTaxModeThenItsCutAndTheSplitBillStoredAsPrinted) {
    struct Case {
        const char* what;
        bool inclusive;
        QStringList totals;
    } cases[] = {
        {"prices without tax",
         false,
         {right("Subtotal -", "20.00"), " ", at({{1, "Tax -"}, {38, " 2"}}), " ",
          right("TOTAL-", "22.00"), " "}},
        {"prices with tax",
         true,
         {right("TOTAL........", "22.00"), " ", " ", " ", "    Item market as * include  Tax", "",
          "       Summary of Tax included", kDashes, " ", at({{1, "Total -"}, {38, " 2"}}), " ",
          " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(devices::spoolFolder("bill")).removeRecursively();
        QDir().mkpath(devices::spoolFolder("bill"));
        // The mark and the spool are cleared for each case, so that the checks below can only be
        // met by this print.
        shared().execute("UPDATE sbtables SET billprinted = 0");
        orderentry::enterceipt& s = screen();
        test::business([&](auto& b) { b.incltax = c.inclusive; });
        s.printsplit("12:2");
        EXPECT_EQ(boxes(), QStringList());
        const QList<devices::SpoolEntry> spool = devices::readSpool("bill");
        // Called with the bill number alone, printsplit ends its own document and then sends the
        // cut as a second, raw entry.
        ASSERT_EQ(spool.size(), 2);
        QStringList expected = heading() + c.totals;
        for (int i = 0; i < 11; ++i) expected << " ";
        EXPECT_EQ(spool[0].document.texts().join("\n"), expected.join("\n"));
        EXPECT_EQ(spool[0].document.lines[1].runs[0].font.italic, true);
        EXPECT_EQ(spool[0].document.lines[13].runs[0].font.bold, true);
        EXPECT_EQ(spool[1].bytes, QByteArray::fromHex("1B400D0A1B6D0D0A"));
        EXPECT_TRUE(printedMark());
        EXPECT_EQ(s.printedtext->text(), "true");
        EXPECT_TRUE(s.window()->isEnabled());
        EXPECT_FALSE(s.ncbutt->isEnabled());
    }
}

// With true as the second argument the caller owns the end of the document. The tip is 10 percent
// of the stored total of 50, so 5.00 and 55.00.
TEST_F(PrintSplitTest, InsideTheReceiptThePageStaysOpenAndUncut) {
    shared().execute("UPDATE setup SET tips = 10");
    shared().execute("UPDATE intranet SET mailread = 1");
    shared().execute("UPDATE sbtables SET sbbilltotal = 50");
    orderentry::enterceipt& s = screen();
    s.printsplit("12:2", true);
    EXPECT_EQ(boxes(), QStringList());
    // Nothing reaches the spool until endDoc, yet the bill printer is already current with an open
    // document, which the caller must end.
    EXPECT_TRUE(devices::readSpool("bill").isEmpty());
    devices::Printers& p = devices::printers();
    EXPECT_TRUE(p.documentOpen());
    EXPECT_EQ(p.current().deviceName, "bill");
    p.print({"Cash", devices::tab(20), "50.00"});  // the receipt goes on below
    p.endDoc();
    const QList<devices::SpoolEntry> spool = devices::readSpool("bill");
    // One entry means that neither the invoice nor the caller's endDoc added a cut.
    ASSERT_EQ(spool.size(), 1);
    const QStringList got = spool[0].document.texts();
    // The dots fill columns 21 to 39. Cutting off as many characters as the label has, 18 for "Add
    // Tips-thank you" and 20 for "Total including Tips", joins label and dots without moving them.
    const QString dots = at({{21, QString(19, '.')}});
    EXPECT_TRUE(got.contains(at({{1, "Suggested Gratitute/TIPS % 10"}, {36, "5.00"}})));
    EXPECT_TRUE(got.contains(right("Total inclusive Suggested Tips", "55.00")));
    const qsizetype tips = got.indexOf("Add Tips-thank you" + dots.mid(18) + " ");
    ASSERT_GT(tips, 0);
    EXPECT_EQ(got.mid(tips - 2, 2), (QStringList{"", ""}));
    EXPECT_EQ(got.mid(tips + 1, 3), (QStringList{" ", " ", "\r"}));
    EXPECT_EQ(got.back(), at({{1, "Cash"}, {20, "50.00"}}));
    // The receipt's line comes straight after the invoice's last one, so the eleven blank lines of
    // a separate invoice are left out.
    EXPECT_EQ(got.at(got.size() - 2), "Total including Tips" + dots.mid(20) + " ");
    EXPECT_TRUE(printedMark());
}

// Both failures must leave the split bill unmarked and the window usable. The first is found
// before anything is printed, the second only when the document is ended.
TEST_F(PrintSplitTest, NoBillPrinterOrAPrinterThatFailsPrintsAndStoresNothing) {
    local().execute("UPDATE setup SET billprinter = ''");
    orderentry::enterceipt& s = screen();
    s.printsplit("12:2");
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].box.text, "You must setup your billprinter first, please go to SETUP");
    EXPECT_EQ(shown[0].box.icon, dialogs::Icon::None);
    EXPECT_TRUE(s.window()->isEnabled());
    EXPECT_FALSE(printedMark());
    EXPECT_TRUE(devices::readSpool("bill").isEmpty());

    // The same form is used again, so the new printer name has to take effect without loading the
    // screen anew.
    local().execute("UPDATE setup SET billprinter = 'bill'");
    const auto recorder = devices::RecordingBackend::install({{"bill", "Receipt", "/dev/usb/lp0"}});
    recorder->failEndDoc(1);
    s.printsplit("12:2");
    const QList<dialogs::DialogDouble::Shown> failed = dialogs_.take();
    ASSERT_EQ(failed.size(), 1);
    // Only the start is compared, as the rest of the text depends on the error.
    EXPECT_TRUE(failed[0].box.text.startsWith("The Error < ")) << failed[0].box.text.toStdString();
    EXPECT_EQ(failed[0].box.icon, dialogs::Icon::Critical);
    EXPECT_TRUE(recorder->rawWrites("/dev/usb/lp0").isEmpty());
    // A document left open after the failure would take in the lines of the next print.
    EXPECT_FALSE(devices::printers().documentOpen());
    EXPECT_FALSE(printedMark());
    EXPECT_TRUE(s.window()->isEnabled());
}

}  // namespace
}  // namespace tillora
