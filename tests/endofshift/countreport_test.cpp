// The end-of-shift report as the count screen's print button runs it.
#include "common/devices/printers.h"
#include "counttest.h"
#include "endofshift/countform.h"
#include "goldenreport.h"

namespace tillora {
namespace {

using endofshift::countform;

class CountReportTest : public test::CountTest {
  protected:
    countform& counted() { return countedShift(); }
};

TEST_F(CountReportTest, TheCountedShiftPrintsItsReportLineForLineAndIsMarkedPrinted) {
    countform& c = counted();
    EXPECT_EQ((QStringList{c.cashtotal->text(), c.shouldtotaltext->text(), c.balance->text(),
                           c.cashtotake->text()}),
              (QStringList{"1380.00", "1384", "-4.00", "1180.00"}));
    EXPECT_TRUE(c.green->isHidden());
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList());

    // On the drawer's printer, which the opening made current.
    EXPECT_EQ(printed("drawer"),
              (QList<QStringList>{test::goldenSales("To:      12/15/2026,11:40:00 PM"),
                                  test::goldenTips()}));
    EXPECT_EQ(rec->rawWrites("LPT3:"),
              (QList<QByteArray>{kickBytes(), QByteArray::fromHex("1B400D0A1B6D0D0A")}));
    EXPECT_EQ(profit(), QStringList{"2026-12-15 00:00:00|3750.25||TILL1|2026-12-14 23:05:10"});
    EXPECT_EQ(c.prtext->text(), "1");

    // What the completion of the shift finds on the screen.
    EXPECT_EQ((QStringList{c.cashdockets->text(), c.cardtext->text(), c.chequetext->text(),
                           c.functext->text(), c.gifttext->text(), c.people->text()}),
              (QStringList{"1,234.50", "2,345.75", "80.00", "30.00", "60", "42"}));
    EXPECT_EQ(c.workstationid, "TILL1");
    EXPECT_EQ(c.vouchernames[1], "Hotel Voucher");
    EXPECT_EQ(c.vouchertotals[0], Money::fromCents(4000));
    EXPECT_EQ(c.drawport, "LPT3:");

    // Printed again, after another printer was made current meanwhile: the same report on the
    // drawer's printer, still one row of the shift's sales.
    devices::findprinter("bill", devices::Match::Exact);
    c.Command2->click();
    EXPECT_TRUE(rec->documents("bill").isEmpty());
    EXPECT_EQ(printed("drawer").size(), 4);
    EXPECT_EQ(printed("drawer")[2], printed("drawer")[0]);
    EXPECT_EQ(profit().size(), 1);
}

TEST_F(CountReportTest, WithoutTakingsNothingPrintsAndTheShiftMayStillBeCompleted) {
    countform& c = open("");
    boxes();
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"There are no Transactions to print"});
    EXPECT_EQ(dialogs_.take().size(), 0);
    EXPECT_EQ(c.prtext->text(), "1");
    EXPECT_TRUE(rec->documents("drawer").isEmpty());
    EXPECT_EQ(profit(), QStringList());
    EXPECT_EQ(c.workstationid, "");
    EXPECT_EQ(c.people->text(), "");
}

TEST_F(CountReportTest, AReportThatFailsIsReportedAndLeavesTheMarkAsItWas) {
    countform& c = counted();
    rec->failEndDoc(1);
    c.Command2->click();
    const QStringList failure = boxes();
    ASSERT_EQ(failure.size(), 1);
    EXPECT_TRUE(failure.front().startsWith(
        "Tillora was unable to complete the task due to the following reason:"));
    EXPECT_EQ(c.prtext->text(), "");
    EXPECT_EQ(c.cashdockets->text(), "1234.5");
    c.Command2->click();
    EXPECT_EQ(c.prtext->text(), "1");
    // A later failure keeps the mark of the print before it.
    rec->failPrint(1);
    c.Command2->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(c.prtext->text(), "1");
    EXPECT_EQ(profit().size(), 1);
}

TEST_F(CountReportTest, WithoutACashDrawerTheReportPrintsOnTheBillPrinter) {
    local().execute("UPDATE setup SET cashdrawer = 0");
    countform& c = counted();
    c.Command2->click();
    EXPECT_EQ(printed("bill").size(), 2);
    EXPECT_TRUE(rec->documents("drawer").isEmpty());
    // The cut still goes to the drawer printer's port; the drawer itself was not opened.
    EXPECT_EQ(rec->rawWrites("LPT3:"), QList<QByteArray>{QByteArray::fromHex("1B400D0A1B6D0D0A")});
}

}  // namespace
}  // namespace tillora
