// A gift voucher from its sale to its last use, through the screens: sold onto a table's bill
// on the voucher sale screen, that bill paid, the voucher listed and reported from the start
// screen's voucher list, then taken as a tender on two later bills until nothing is left. The
// local and the shared database are different files, so a figure read or written in the wrong
// one shows.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QTest>

#include "bill/columns.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "payment/cashform.h"
#include "recording/rules/vouchers.h"
#include "recording/vouchform.h"
#include "recording/vouchsales.h"
#include "startup/splash.h"
#include "support/grid.h"
#include "support/pdftext.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using payment::cashform;
using recording::vouchsales;

const QString kVoucherPrompt = "Please enter the Giftvoucher ID";
const QString kListHeading = "ID|Value|Date issued|Issued by|Time issued";

// Sam sells; Kim has the drawer, so PAY hands every bill straight to the payment screen. The
// bills need no print before they are paid; the receipts go to the bill printer "bill".
class VoucherLifeTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '1')");
        shared().execute(
            "UPDATE setup SET printbill = 0, currsymbol = '$', billprinter = 'bill', "
            "usepaygetway = 0, tableplan = 0, xrate = 0, domistring = '1111111111111111', "
            "header1 = 'CAFE ROMA', avhead = 0, mustorder = 0");
        local().execute(
            "UPDATE setup SET billprinter = 'bill', drawprinter = 'bill', cashdrawer = 0, "
            "poleprinter = NULL");
        local().execute("UPDATE security SET drawlive = 1, drawincharge = 'Kim'");
    }

    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    static void leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &out);
    }

    // Table T<table> open for Sam, and a voucher of `value` sold onto its bill.
    void sell(const QString& id, const QString& value, int table = 1) {
        enterceipt& s = open(table);
        s.vouchbutt->click();
        recording::vouchform& v = forms::instance<recording::vouchform>();
        ASSERT_TRUE(v.isVisible());
        type(v.vouchval, value);
        leave(v.vouchval);
        type(v.user, "1234");
        type(v.vouchid, id);
        v.Command1->click();
        EXPECT_EQ(boxes(), QStringList{});
        EXPECT_FALSE(v.isVisible());
    }

    // PAY on the order screen: the payment screen with the bill on it.
    static cashform& pay() {
        screen().openbutt->click();
        cashform& c = forms::instance<cashform>();
        EXPECT_TRUE(c.isVisible());
        return c;
    }
    static void key(cashform& c, QLineEdit* box, const QString& keys) {
        QTest::mouseClick(box, Qt::LeftButton);
        for (QChar k : keys) c.Command3[k == '.' ? 12 : k.digitValue()]->click();
    }
    // The voucher looked up by its id on the payment screen.
    void tenderVoucher(cashform& c, const QString& id) {
        c.giftbutt->click();
        dialogs_.type(id);
        c.giftshield->click();
        EXPECT_EQ(boxes(), QStringList{kVoucherPrompt});
    }
    // OK, then "Finished/Done" back to the order screen.
    void process(cashform& c, const QStringList& notices = {}) {
        c.Command2->click();
        EXPECT_EQ(boxes(), notices);
        EXPECT_TRUE(c.Command2->isHidden()) << "the payment was not processed";
        c.Command9->click();
        EXPECT_FALSE(c.isVisible());
    }

    // A table's bill of one line, on the order screen.
    enterceipt& billOf(int table, const QString& item, double price) {
        enterceipt& s = open(table);
        addLine(s.table->text(), 1, item, price, 1, 1);
        s.readbill(s.table->text());
        return s;
    }

    // The voucher list as the start screen's "Coupons/Giftcards Log" opens it.
    static vouchsales& list() {
        startup::splash& start = forms::loaded<startup::splash>();
        start.show();
        start.Command7->click();
        vouchsales& v = forms::instance<vouchsales>();
        EXPECT_TRUE(v.isVisible());
        return v;
    }
    static QStringList rows(const vouchsales& s) { return test::gridRows(*s.vouchgrid, 5); }
    static void close(vouchsales& s) {
        s.Command1->click();
        forms::loaded<startup::splash>().unload();
    }
    // The list's rows and its total, as it shows them when opened.
    static QStringList listed() {
        vouchsales& v = list();
        QStringList out = rows(v);
        out << "total " + v.vtotal->text();
        close(v);
        return out;
    }
    // The voucher log of `id` from the list, the report printer's `count`th report.
    QString logReport(const QString& id, int count) {
        vouchsales& v = list();
        dialogs_.type(id);
        v.Command3->click();
        boxes();
        close(v);
        return report(count);
    }
    // The text of the report printer's last report, once `count` have been printed.
    static QString report(int count) {
        const QList<devices::SpoolEntry> spool = devices::readSpool("report");
        EXPECT_EQ(spool.size(), count);
        if (spool.isEmpty()) return {};
        EXPECT_EQ(spool.last().kind, devices::SpoolEntry::Kind::Pdf);
        return test::pdfText(spool.last().bytes);
    }

    // The takings by tender, this workstation's and all workstations', and the voucher totals.
    std::string takings() {
        const QString sums =
            "SELECT printf('%g %g', ifnull(sum(cashpaid), 0), "
            "ifnull(sum(voucherpaid), 0)) FROM ";
        const QString vouchers = shared()
                                     .scalar(
                                         "SELECT printf('%g', ifnull(sum(avouchertotal), 0)) FROM "
                                         "vouchershifttotals")
                                     .toString();
        return (local().scalar(sums + "dailytrans").toString() + " | " +
                shared().scalar(sums + "ALLdailytrans").toString() + " | " + vouchers)
            .toStdString();
    }
    QStringList voucherlog() {
        QStringList out;
        db::Recordset r = db::Recordset::select(
            shared(), "SELECT voucherid, voucherval, comment FROM voucherlog ORDER BY rowid");
        for (; !r.eof(); r.moveNext())
            out << r.text("voucherid") + "|" + QString::number(r.number("voucherval")) + "|" +
                       r.text("comment");
        return out;
    }
    QString billno(const QString& table) {
        return shared().scalar("SELECT billno FROM tables WHERE TableId = ?", {table}).toString();
    }

    // The pincode keyed on the order screen's pad, and OK.
    static void pincode(const QString& digits) {
        enterceipt& s = screen();
        EXPECT_FALSE(s.passframe->isHidden());
        for (QChar d : digits) s.Command2[d == '1' ? 0 : d == '0' ? 10 : d.digitValue()]->click();
        s.okbutt->click();
    }
    // The line of voucher `id` taken off the bill on screen with "Delete Item", which the
    // manager allows: the line counts as sent.
    void deleteVoucherLine(const QString& id) {
        enterceipt& s = screen();
        for (int r = 1; r < s.bill[0]->rowsWithHeader(); ++r)
            if (s.bill[0]->textMatrix(r, bill::column::Description) == "#Gift Voucher#" + id)
                s.bill[0]->setCurrentCell(r - 1, 0);
        s.delbillitem->click();
        pincode("4444");
        ASSERT_FALSE(s.delframe->isHidden());
        s.deleteone->click();
    }
    // VOID on the bill on screen, answered Yes and allowed by the manager.
    void voidBill() {
        dialogs_.answer(dialogs::Answer::Yes);
        screen().voidbutt->click();
        EXPECT_EQ(boxes(), QStringList{"IMPORTANT\r======================\rAre you sure you want "
                                       "to VOID this Table/Bill/Check"});
        pincode("4444");
    }
    QString openvoucher(const QString& id) {
        return shared()
            .scalar(
                "SELECT ifnull((SELECT printf('%g', vouchervalue) FROM unredvoucher WHERE "
                "voucherid = ?), 'gone')",
                {id.toDouble()})
            .toString();
    }
};

TEST_F(VoucherLifeTest, AVoucherIsSoldListedReportedAndSpentOnceToTheLastCent) {
    // Sold: the voucher is open, its sale logged, its value on T1's bill, which is paid in cash.
    sell("1001", "25");
    ASSERT_EQ(screen().billtotal->text(), "25.00");
    {
        cashform& c = pay();
        c.cashbutt->click();
        key(c, c.cashreceivedtext, "25");
        process(c);
    }
    EXPECT_EQ(voucherlog(), QStringList{"1001|25|Issued"});
    EXPECT_EQ(takings(), "25 0 | 25 0 | 0");

    // Listed and reported.
    EXPECT_EQ(listed(),
              (QStringList{kListHeading, "1001|$25.00|Tuesday, December 15, 2026|Sam|9:30:00 AM",
                           "total $25.00"}));
    {
        vouchsales& v = list();
        dialogs_.answer(dialogs::Answer::Yes);
        v.Command2->click();
        EXPECT_EQ(boxes(),
                  QStringList{"Are you sure you want to print a Report on the A4 printer"});
        close(v);
        const QString open = report(1);
        EXPECT_TRUE(open.contains("1001")) << open.toStdString();
        EXPECT_TRUE(open.contains("25.00")) << open.toStdString();
    }
    const QString issued = logReport("1001", 2);
    EXPECT_TRUE(issued.contains("Issued")) << issued.toStdString();

    // Worth more than T2's bill of 10.00: the bill takes 10 of it, and 15 stays on it.
    billOf(2, "Soup", 10);
    const QString second = billno("T2");
    {
        cashform& c = pay();
        tenderVoucher(c, "1001");
        EXPECT_EQ(c.gifttext[0]->text(), "25");
        process(c, {"Important\r===============================\rThe Balance of Giftvoucher/card "
                    "with the ID #1001 has been updated to $ 15"});
    }
    EXPECT_EQ(shared().scalar("SELECT vouchervalue FROM unredvoucher").toDouble(), 15.0);
    EXPECT_EQ(voucherlog(), (QStringList{"1001|25|Issued", "1001|-10|paid for bill # " + second}));
    EXPECT_EQ(takings(), "25 10 | 25 10 | 10");
    EXPECT_EQ(listed(),
              (QStringList{kListHeading, "1001|$15.00|Tuesday, December 15, 2026|Sam|9:30:00 AM",
                           "total $15.00"}));

    // The rest and 5.00 in cash pay T3's bill of 20.00: the voucher is used up and gone.
    billOf(3, "Steak", 20);
    const QString third = billno("T3");
    {
        cashform& c = pay();
        tenderVoucher(c, "1001");
        EXPECT_EQ(c.gifttext[0]->text(), "15");
        c.cashbutt->click();
        key(c, c.cashreceivedtext, "5");
        ASSERT_EQ(c.balancetext->text(), "0.00");
        process(c);
    }
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM unredvoucher").toInt(), 0);
    EXPECT_EQ(voucherlog(), (QStringList{"1001|25|Issued", "1001|-10|paid for bill # " + second,
                                         "1001|-15|paid for bill # " + third}));
    // Counted in the takings once, for what it paid: 25 in all.
    EXPECT_EQ(takings(), "30 25 | 30 25 | 25");
    EXPECT_EQ(listed(), (QStringList{kListHeading, "total $0.00"}));
    // Its log still tells its whole life.
    const QString life = logReport("1001", 3);
    for (const QString& event :
         QStringList{"Issued", "paid for bill # " + second, "paid for bill # " + third})
        EXPECT_TRUE(life.contains(event)) << life.toStdString();
    // Nothing of the vouchers or the takings of all workstations went to the local file.
    EXPECT_EQ(local().scalar("SELECT count(*) FROM unredvoucher").toInt(), 0);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM voucherlog").toInt(), 0);
}

// A voucher sold onto a bill that no one paid is taken back with its line or with the bill:
// its open row goes and its log says so. One used meanwhile on another bill stays as it is, and
// the member is told. The voucher's line counts as sent, so the manager allows both.
TEST_F(VoucherLifeTest, AVoucherWhoseLineOrUnpaidBillGoesIsTakenBackUnlessUsedMeanwhile) {
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Boss', 4444, '4')");
    sell("1001", "25", 1);
    const QString first = billno("T1");
    deleteVoucherLine("1001");
    EXPECT_EQ(boxes(), QStringList{});
    EXPECT_EQ(openvoucher("1001"), "gone");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent WHERE TableId = 'T1'").toInt(), 0);

    sell("1002", "30", 2);
    const QString second = billno("T2");
    voidBill();
    EXPECT_EQ(boxes(), QStringList{});
    EXPECT_EQ(openvoucher("1002"), "gone");
    EXPECT_EQ(billno("T2"), "");
    EXPECT_EQ(voucherlog(),
              (QStringList{"1001|25|Issued", "1001|-25|taken back with bill # " + first,
                           "1002|30|Issued", "1002|-30|taken back with bill # " + second}));

    // Used in part on T4's bill before its own bill on T3 is voided: it keeps what is left.
    sell("1003", "25", 3);
    billOf(4, "Soup", 10);
    const QString fourth = billno("T4");
    {
        cashform& c = pay();
        tenderVoucher(c, "1003");
        process(c, {"Important\r===============================\rThe Balance of "
                    "Giftvoucher/card with the ID #1003 has been updated to $ 15"});
    }
    open(3);
    voidBill();
    EXPECT_EQ(boxes(), QStringList{recording::usedvouchermessage("1003")});
    EXPECT_EQ(billno("T3"), "");
    EXPECT_EQ(openvoucher("1003"), "15");
    EXPECT_EQ(voucherlog().mid(4),
              (QStringList{"1003|25|Issued", "1003|-10|paid for bill # " + fourth}));
    EXPECT_EQ(listed(),
              (QStringList{kListHeading, "1003|$15.00|Tuesday, December 15, 2026|Sam|9:30:00 AM",
                           "total $15.00"}));
}

}  // namespace
}  // namespace tillora
