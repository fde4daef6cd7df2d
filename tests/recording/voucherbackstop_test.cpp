// The void of a bill with a gift voucher sold onto it, stopped at each point of its unit of work
// by a killed process, and against a payment with that voucher at a second workstation at the
// same moment: the bill and its voucher go together or both stay, and a voucher spent first is
// never taken back.
#include "bill/openbill.h"
#include "common/db/recordset.h"
#include "common/format/number.h"
#include "payment/rules/processing.h"
#include "recording/rules/vouchers.h"
#include "support/stopchild.h"
#include "support/workstation.h"

namespace tillora {
namespace {

const QDateTime kNoon(QDate(2026, 12, 15), QTime(12, 0, 0));

// VOID of T1's bill 77 as the order screen makes it.
QString voidT1(db::Database shared) {
    bill::OpenBill bill = bill::OpenBill::read(shared, "T1");
    const std::optional<recording::TakenBack> back = recording::removeunpaid(
        shared, "T1", "77", "Sam", kNoon, [&] { return bill.voidUnpaid(shared); });
    if (!back) return "refused";
    return "voided, back " + back->takenback.join(",") + ", used " + back->used.join(",");
}

// T2's bill of 25.00 paid with the whole voucher 1001.
QString payT2(db::Database shared, db::Database local) {
    payment::PaymentRecord p;
    p.payid = "TILL2-T2";
    p.tableid = "T2";
    p.billno = "78";
    p.staff = "Kim";
    p.stationid = "TILL2";
    p.total = Money::fromCents(2500);
    p.totalshown = "25.00";
    p.facts.guests = 1;
    p.facts.billtotal = Money::fromCents(2500);
    p.facts.currsymbol = "$";
    p.tenders.vouchers[0] = Money::fromCents(2500);
    p.voucherid = "1001";
    return payment::recordpayment(shared, local, p) == payment::Recorded::Done ? "paid"
                                                                               : "not payable";
}

// Run by the stop tests in a process of its own: the void, killed at the named point.
TEST(VoucherBackChild, VoidsAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    test::dieAtStopPoint();
    EXPECT_EQ(voidT1(db::Database::open(file)), "voided, back 1001, used ");
}

// T1's unpaid bill 77 with a soup and voucher 1001 of 25.00 sold onto it; T2's bill 78 of 25.00.
class VoucherBackStopTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET usepaygetway = 0, domistring = '1111111111111111'");
        fresh();
    }
    void TearDown() override {
        db::writehooks::reset();
        test::WorkstationTest::TearDown();
    }
    void fresh() {
        for (const char* table : {"tables", "tablecontent", "unredvoucher", "voucherlog"})
            shared().execute(QString("DELETE FROM ") + table);
        shared().execute(
            "INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '77', 0), ('T2', '78', "
            "0)");
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, itemordered, "
            "itemsaleprice, linetotal) VALUES ('T1', 1, 'Soup', 1, 0, 6, 6), ('T1', 2, '#Gift "
            "Voucher#1001', 1, 1, 25, 25), ('T2', 1, 'Steak', 1, 1, 25, 25)");
        shared().execute(
            "INSERT INTO unredvoucher (voucherid, vouchervalue, voucherstaff) VALUES (1001, 25, "
            "'Sam')");
        shared().execute(
            "INSERT INTO voucherlog (voucherid, voucherval, comment) VALUES ('1001', 25, "
            "'Issued')");
    }
    // Everything the void writes: T1's bill, the voucher and its log.
    QString state() {
        return shared()
            .scalar(
                "SELECT (SELECT count(*) FROM tables WHERE TableId = 'T1') || ' bill, ' || "
                "(SELECT count(*) FROM tablecontent WHERE TableId = 'T1') || ' lines, voucher ' "
                "|| ifnull((SELECT printf('%g', vouchervalue) FROM unredvoucher), 'gone') || ', "
                "log ' || (SELECT group_concat(printf('%g', voucherval) || ' ' || comment, '; ') "
                "FROM voucherlog)")
            .toString();
    }
};

TEST_F(VoucherBackStopTest, AKilledVoidTakesTheVoucherBackWithTheBillOrLeavesBoth) {
    const QString before = state();
    EXPECT_EQ(before, "1 bill, 2 lines, voucher 25, log 25 Issued");
    const QString after =
        "0 bill, 0 lines, voucher gone, log 25 Issued; -25 taken back with bill # 77";
    const QStringList uncommitted{"bill-lines-removed", "voucher-taken-back", "before-commit"};
    for (const QString& point : uncommitted + QStringList{""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        fresh();
        EXPECT_EQ(test::runKilled("VoucherBackChild.VoidsAndDiesAtThePoint", sharedFile("kel.db"),
                                  "void", point),
                  !point.isEmpty());
        EXPECT_EQ(state(), uncommitted.contains(point) ? before : after);
    }
}

// The void at one workstation and the voucher spent at another at the same moment, either first:
// the voucher is taken back and the payment refused, or spent and left with the voided bill.
TEST_F(VoucherBackStopTest, AVoidAndAPaymentWithItsVoucherAtOnceNeverBothHaveIt) {
    const QString file = sharedFile("kel.db");
    const QString localFile = productFile("kel.db");
    const auto pay = [&](db::Database shared) {
        return payT2(shared, db::Database::open(localFile));
    };
    EXPECT_EQ(test::atOnce(file, &voidT1, pay),
              (QStringList{"voided, back 1001, used ", "not payable"}));
    EXPECT_EQ(state(),
              "0 bill, 0 lines, voucher gone, log 25 Issued; -25 taken back with bill # 77");
    EXPECT_EQ(shared().scalar("SELECT Billpaid FROM tables WHERE TableId = 'T2'").toInt(), 0);

    fresh();
    EXPECT_EQ(test::atOnce(file, pay, &voidT1), (QStringList{"paid", "voided, back , used 1001"}));
    EXPECT_EQ(state(), "0 bill, 0 lines, voucher gone, log 25 Issued; -25 paid for bill # 78");
}

}  // namespace
}  // namespace tillora
