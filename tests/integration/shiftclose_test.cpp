// A waiter's shift from the clock-in to the clock-out, in the secure mode: Kim clocks in on the
// start screen's pad, takes a cash and a card payment as the payment screen records them, and
// clocks out 35 minutes later; the shift report totals what she took, the takings go into their
// history once, and the current shift sales show nothing more for her.
#include <QTest>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "payment/rules/processing.h"
#include "staff/clockin.h"
#include "staff/clockout.h"
#include "staff/staffshiftsales.h"
#include "startup/splash.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using payment::PaymentRecord;
using startup::splash;

// Plays one member's shift by clicking the real start, clock-in and clock-out screens, while the
// two payments between them go straight into the payment rules through pay(). The steps share the
// shared and local databases, the spool of the printer "bill" and a clock the test sets by hand.
// Order matters: the clock is moved before each step so that the step is stamped with the expected
// time, and the clock-out reports on what the earlier steps stored. The closing checks read the
// time sheet, the spooled documents, the takings tables and the sales screen.
class ShiftCloseTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        // Kim is left as the sole member, so the pincode 42 keyed on the pads and the name put on
        // the payments both lead to this row.
        shared().execute("DELETE FROM stafflist");
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Kim', 42, '2')");
        // Both bills start unpaid and belong to Kim; their table and bill numbers must match the
        // arguments given to pay() below.
        shared().execute(
            "INSERT INTO tables (TableId, billno, Billpaid, ServerName) VALUES ('T1', '77', 0, "
            "'Kim'), ('T3', '79', 0, 'Kim')");
    }
    // A payment of Kim's as the payment screen records it in the secure mode.
    void pay(const QString& table, const QString& billno, Money cash, Money card) {
        // The bill's total is the sum of the two tenders, so a caller passes a zero Money() for
        // the one not used: T3 has no cash and 2550 cents by card, which makes 25.50.
        PaymentRecord p;
        p.payid = "pay" + billno;
        p.tableid = table;
        p.billno = billno;
        p.staff = "Kim";
        p.stationid = "TILL1";
        p.total = cash + card;
        p.totalshown = (cash + card).format("0.00");
        p.facts.guests = 2;
        p.facts.billtotal = cash + card;
        p.facts.secure = true;
        p.facts.memberpin = "42";
        p.facts.vouchernames = {"Use Giftcard", "Coupon", "Dining card"};
        p.tenders.cash = cash;
        p.tenders.cards[0] = card;
        // A failed assertion here leaves only this helper; the test itself carries on and fails
        // again at the later checks.
        ASSERT_EQ(payment::recordpayment(shared(), local(), p), payment::Recorded::Done);
    }
    // Keys 1 to 9 sit at indexes 0 to 8 and 0 at index 9, so "42" clicks index 3, then index 1.
    static void key(std::array<QPointer<QPushButton>, 12>& keys, const QString& digits) {
        for (QChar d : digits)
            QTest::mouseClick(keys[d == u'0' ? 9 : d.digitValue() - 1], Qt::LeftButton);
    }
};

TEST_F(ShiftCloseTest, AWaitersShiftFromClockInToTheClosedTakings) {
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(8, 55, 0)));
    splash& start = forms::instance<splash>();
    start.show();
    QTest::mouseClick(start.Command3, Qt::LeftButton);
    staff::clockin& in = forms::instance<staff::clockin>();
    key(in.pibutt, "42");
    QTest::mouseClick(in.okbutt, Qt::LeftButton);

    clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 0)));
    pay("T1", "77", Money::fromCents(1000), Money());
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 20, 0)));
    pay("T3", "79", Money(), Money::fromCents(2550));

    clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
    QTest::mouseClick(start.Command4, Qt::LeftButton);
    staff::clockout& out = forms::instance<staff::clockout>();
    ASSERT_TRUE(out.isActive());
    key(out.pibutt, "42");
    // The answer has to be queued before OK is clicked, because the question comes up while that
    // click is being handled. Yes accepts the printout, so the report is spooled just once.
    dialogs_.answer(Answer::Yes);
    QTest::mouseClick(out.okbutt, Qt::LeftButton);
    EXPECT_EQ(boxes(), QStringList{"Are you satisfied with print out of the staffmembers "
                                   "shiftsales\rIf you select NO then the report will printed "
                                   "again"});

    // 08:55 to 09:30 is 35 minutes, and 35 / 60 rounds to 0.58 hours.
    EXPECT_EQ(shared()
                  .scalar("SELECT staffname || ' ' || datein || ' ' || timein || ' ' || dateout "
                          "|| ' ' || timeout || ' ' || hours FROM timesheet")
                  .toString(),
              "Kim 12/15/2026 08:55 12/15/2026 09:30 0.58");
    QStringList documents;
    for (const devices::SpoolEntry& e : devices::readSpool("bill"))
        documents << e.document.texts().join("|");
    // The size is asserted because documents[1] and documents[2] are indexed below.
    ASSERT_EQ(documents.size(), 3);  // the clock-in receipt, the shift report, the receipt
    const QStringList report = documents[1].split('|');
    EXPECT_EQ(report.mid(0, 5),
              (QStringList{"Shift Sales Report", "Name: Kim", "Date: 12/15/2026",
                           "From: 12/15/2026-08:55", "To: 12/15/2026-9:30:00 AM"}));
    // Each payment fills six lines, from index 6 and from index 13, with the totals from index 20;
    // the lines at 5, 12 and 19 between these blocks are not checked.
    EXPECT_EQ(report.mid(6, 6), (QStringList{"Date:12/15/2026", "Time:9:05:00 AM", "Table: T1",
                                             "Bill#:77", "Cash:10.00", "Card:0.00"}));
    EXPECT_EQ(report.mid(13, 6), (QStringList{"Date:12/15/2026", "Time:9:20:00 AM", "Table: T3",
                                              "Bill#:79", "Cash:0.00", "Card:25.50"}));
    EXPECT_EQ(report.mid(20, 7),
              (QStringList{"Total Cash:10.00", "Total Card:25.50", "Total Cardtips:",
                           "Total Cashtips:", QString(33, '-'), "Total:35.50", " "}));
    // The minutes agree with the rounded hours, 0.58 x 60 = 34.80, and not with the 35 minutes on
    // the clock.
    EXPECT_TRUE(
        documents[2].startsWith("CLOCK OUT RECEIPT|----------------|Kim|9:30:00 AM|"
                                "12/15/2026|Minutes worked:34.80|"));
    // The sales figure is the 10.00 in cash alone, without the 25.50 by card. A NULL tip would
    // turn the whole joined text into NULL, hence the dashes; a second history row would show up
    // after a comma.
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(staffname || ' ' || staffsales || ' ' || "
                          "ifnull(cardtips, '-') || ' ' || ifnull(cashtips, '-')) FROM "
                          "staffshifthistory")
                  .toString(),
              "Kim 10.0 - -");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM staffshiftsales").toInt(), 0);
    EXPECT_TRUE(start.isActive());

    // Her current shift sales start empty.
    staff::staffshiftsales& sales = forms::loaded<staff::staffshiftsales>();
    // The member is set before the screen is shown; the single row expected afterwards is the
    // grid's header.
    sales.staffid = "42";
    sales.show();
    EXPECT_EQ(sales.vengrid->rowsWithHeader(), 1);
    EXPECT_EQ(sales.totalsales->text(), "0.00");
}

}  // namespace
}  // namespace tillora
