/*
 * Tests of recording a payment in two databases, a shared one and the workstation's local one, by
 * reading back the rows and sums it leaves there. The fixture opens bills 77 and 79, a gift card
 * and an account; base() builds a payment, a test adds tenders, and record() hands it on under a
 * payment id. The id must be new for a new payment, since a repeated one is answered as recorded
 * already. Tests that pay the same bill again call reopen() first. Running totals are not put back
 * by it, so checks on several payments compare figures() before and after. Write failures are
 * armed through global hooks, which must be reset before the next step.
 */
#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/format/number.h"
#include "common/registry/registry.h"
#include "payment/rules/processing.h"
#include "startup/rules/rollover.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using payment::PaymentRecord;
using payment::Recorded;

// The figures a payment moves: row counts and sums of every table it writes, on the database
// each belongs to.
struct Watched {
    // True reads the table from the shared database, false from the local one; dailytrans exists
    // in both, but a payment fills only the local one.
    bool shared;
    const char* table;
    // May be empty, in which case just the row count is watched. A column whose name is an SQL
    // keyword needs its own quotes, as the text goes into the query unchanged.
    const char* sums;  // the columns summed, comma-separated
};
// The order here fixes the order of the numbers in figures(). A table or column left out is not
// covered by the "nothing changed" checks, so a new write of the payment needs an entry.
const Watched kWatched[] = {
    {false, "dailytrans",
     "cashpaid,cardpaid,voucherpaid,chequepaid,tabpaid,guests,cashreceived,"
     "depcardpaid,depcashpaid"},
    {false, "security", "cashindrawer"},
    {false, "payapplied", ""},
    {true, "ALLdailytrans", "cashpaid,cardpaid,tabpaid,guests,cashreceived,depcardpaid"},
    {true, "vouchershifttotals", "avouchertotal,bvouchertotal"},
    {true, "staffshiftsales", "staffcash,staffcard,stafftab"},
    {true, "tips", "tvalue"},
    {true, "savedbills", "cashpaid,cardpaid,tabpaid,total,food,drinks,guests"},
    {true, "loyalty", "balance,lastspend,people"},
    {true, "custtrans", "moneyspend,moneypaid"},
    {true, "tables", "Billpaid"},
    {true, "payjournal", ""},
    {true, "unredvoucher", "vouchervalue"},
    {true, "voucherlog", "voucherval"},
    {true, "averageperhead", "peoplevisited,totalspend"},
    {true, "sbtables", "billpaid,sbbilltotal"},
    {true, "sbcontent", "sbtotal"},
    {true, "tablecontent", "linetotal"},
    {true, "taxcollected", "\"Value\""},
    {true, "shifttax", "taxvalue"},
    {true, "shiftstocksales", "qty,sval"},
    {true, "stocksales1", "soldtotal"},
};

// Holds the starting state the expected values are worked out from: T1 with bill 77 in two parts,
// T3 with bill 79 in one, account 12 owing 100, gift card 7 worth 80 and 200 in the drawer.
// Changing one of these changes the sums expected in several tests.
class RecordPaymentTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '77', 0)");
        // Bill 79 of T3 is paid in one split part.
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T3', '79', 0)");
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
            "itemsaleprice, linetotal, itemtaxname, itemtaxvalue) VALUES ('T3', 1, 'Fish', 'c', "
            "1, 15, 15, 'GST', 1.5)");
        splitbills();
        // Starting points for the account test: a balance of 100 and 3 people, which a charge of
        // 40.00 for 2 guests takes to 140 and 5.
        shared().execute(
            "INSERT INTO loyalty (id, cname, balance, people, lastspend) VALUES (12, 'Ann', 100, "
            "3, 0)");
        local().execute("UPDATE security SET cashindrawer = 200");
        shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (7, 80)");
    }
    void TearDown() override {
        // The hooks are global, and a failed ASSERT leaves a test early, perhaps with a failure
        // still armed; resetting here keeps it out of the next test.
        db::writehooks::reset();
        test::WorkstationTest::TearDown();
    }

    // Flattens the watched tables into one list, per table the row count and then its sums.
    // SQLite's total() gives 0.0 for an empty table where sum() would give null, so the list has
    // the same length and meaning whatever the tables hold.
    std::vector<double> figures() {
        std::vector<double> out;
        for (const Watched& w : kWatched) {
            QString sql = "SELECT count(*)";
            for (const QString& c : QString(w.sums).split(',', Qt::SkipEmptyParts))
                sql += ", total(" + c + ")";
            // Reads the fields in the order they were selected, so that equal positions in two
            // lists stand for the same table and column.
            db::Recordset rs =
                db::Recordset::select(w.shared ? shared() : local(), sql + " FROM " + w.table);
            for (const QString& f : rs.fieldNames()) out.push_back(rs.number(f));
        }
        return out;
    }
    // Position by position, a less b. Both lists must come from figures(), because b is indexed by
    // the length of a.
    static std::vector<double> minus(const std::vector<double>& a, const std::vector<double>& b) {
        std::vector<double> d(a.size());
        for (size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
        return d;
    }
    // Leaves out the optional list of notices; the gift card test calls recordpayment itself to
    // get them.
    Recorded record(const PaymentRecord& p) { return payment::recordpayment(shared(), local(), p); }
    // Bill 77 split in two parts of 20.00 and 30.00, bill 79 in one of 15.00, none paid.
    void splitbills() {
        // Emptied first because this runs from SetUp and again from each reopen(); without it the
        // parts would be doubled.
        shared().execute("DELETE FROM sbtables");
        shared().execute("DELETE FROM sbcontent");
        shared().execute(
            "INSERT INTO sbtables (sbtableid, sbbillno, billpaid, sbbilltotal) VALUES ('T1', "
            "'77:1', 0, 20), ('T1', '77:2', 0, 30), ('T3', '79:1', 0, 15)");
        shared().execute(
            "INSERT INTO sbcontent (billno, itemname, sbtotal) VALUES ('77:1', 'Soup', 20), "
            "('77:2', 'Steak', 30), ('79:1', 'Fish', 15)");
    }
    // Open again what a payment closed, so that the same kind of payment can be taken anew.
    void reopen() {
        // Covers T1 and T3 alike. Shift totals, the drawer, the account, the archive and the
        // journal are left as they are, so a second payment adds to existing rows.
        shared().execute("UPDATE tables SET Billpaid = 0");
        // Takes out the lines whose name starts with "#Payment:#" and keeps the ordered items,
        // such as the fish of T3; the % is the only wildcard in the pattern.
        shared().execute("DELETE FROM tablecontent WHERE itemname LIKE '#Payment:#%'");
        splitbills();
        // Deleted and inserted rather than updated, since a card used up has no row left to
        // update.
        shared().execute("DELETE FROM unredvoucher");
        shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (7, 80)");
    }
};

// A whole-bill payment of 50.00 for T1 with no tender set. It is still recorded as done and marks
// the bill paid, which some tests use as the plainest payment. The total of 50.00 and drinks of
// 12.50 give the 37.50 of food seen in the archive.
PaymentRecord base(const QString& payid) {
    PaymentRecord p;
    p.payid = payid;
    p.tableid = "T1";
    p.billno = "77";
    p.staff = "Kim";
    p.stationid = "TILL1";
    p.total = Money::fromDouble(format::val("50.00"));
    p.totalshown = "50.00";
    p.facts.guests = 2;
    p.facts.billtotal = Money::fromCents(5000);
    p.facts.drinktotal = Money::fromCents(1250);
    p.facts.vouchernames = {"Use Giftcard", "Coupon", "Dining card"};
    return p;
}

// A named change to a base() payment. The name goes into the failure trace, and make must not
// touch payid, which the test has to keep unique.
struct PaymentKind {
    const char* name;
    std::function<void(PaymentRecord&)> make;
};
// Chosen so that the payments take different paths and so write different rows. Each must be
// payable from the state reopen() restores; quick sale and deposit use CS1 and F, which have no
// row in tables and are accepted without one.
const PaymentKind kKinds[] = {
    {"cash bill",
     [](PaymentRecord& p) {
         p.tenders.cash = Money::fromCents(5000);
         p.cashreceived = Money::fromCents(6000);
     }},
    {"card and tab",
     [](PaymentRecord& p) {
         p.tenders.cards[0] = Money::fromCents(3000);
         p.tenders.tab = Money::fromCents(2000);
         p.tabcustid = "12";
     }},
    {"split part",
     [](PaymentRecord& p) {
         // Part 77:2 stays open after this one, unlike the next kind, where 79:1 is the only part
         // of its bill and paying it settles the whole.
         p.partpay = true;
         p.sbbill = "77:1";
         p.facts.splittotal = Money::fromDouble(format::val("20.00"));
         p.tenders.cash = Money::fromCents(2000);
     }},
    {"the last split part",
     [](PaymentRecord& p) {
         p.tableid = "T3";
         p.billno = "79";
         p.facts.billtotal = Money::fromCents(1500);
         p.partpay = true;
         p.sbbill = "79:1";
         p.facts.splittotal = Money::fromDouble(format::val("15.00"));
         p.tenders.cards[0] = Money::fromCents(1500);
     }},
    {"quick sale",
     [](PaymentRecord& p) {
         p.tableid = "CS1";
         p.tenders.cash = Money::fromCents(1500);
     }},
    {"deposit",
     [](PaymentRecord& p) {
         p.tableid = "F";
         p.tenders.cards[1] = Money::fromCents(4000);
     }},
    {"gift card with value left",
     [](PaymentRecord& p) {
         // The full 80.00 of the card is tendered on a bill of 50.00, so 30.00 is left and the
         // card's row is updated instead of removed.
         p.tenders.vouchers[0] = Money::fromCents(8000);
         p.voucherid = "7";
     }},
    {"tip and staff takings",
     [](PaymentRecord& p) {
         // With this flag the staff takings are written too; without it staffshiftsales stays
         // empty.
         p.facts.secure = true;
         p.tenders.cash = Money::fromCents(5000);
         p.tenders.tip = Money::fromCents(500);
         p.tenders.vouchers[1] = Money::fromCents(500);
     }},
};

TEST_F(RecordPaymentTest, AWholeCashBillWritesExactlyItsRows) {
    PaymentRecord p = base("p1");
    p.tenders.cash = Money::fromCents(5000);
    p.tenders.tip = Money::fromCents(250);
    p.cashreceived = Money::fromCents(6000);
    p.facts.na = Money::fromCents(1250);
    // A blank approval code must be archived as null, which the last field of the savedbills check
    // shows.
    p.facts.cardapproval = "  ";
    ASSERT_EQ(record(p), Recorded::Done);
    // Joining the columns checks a row in one value. In SQLite a null in any of them makes the
    // whole text null, so a missing value fails the check as well. The 60.00 handed over appears
    // as 50.0 received.
    EXPECT_EQ(local()
                  .scalar("SELECT cashpaid || ' ' || cardpaid || ' ' || guests || ' ' || "
                          "cashreceived || ' ' || depcashpaid FROM dailytrans")
                  .toString(),
              "50.0 0.0 2 50.0 0.0");
    EXPECT_EQ(shared()
                  .scalar("SELECT cashpaid || ' ' || guests || ' ' || cashreceived FROM "
                          "ALLdailytrans")
                  .toString(),
              "50.0 2 50.0");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM dailytrans").toInt(), 0);  // local only
    // 200 at the start plus the 50.00 of the bill; the tip of 2.50 does not enter the drawer
    // figure.
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 250.0);
    EXPECT_EQ(shared().scalar("SELECT Billpaid FROM tables").toInt(), 1);
    EXPECT_EQ(shared().scalar("SELECT tvalue || ' ' || staff FROM tips").toString(), "2.5 Kim");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM staffshiftsales").toInt(), 0);  // not secure
    // The row of voucher totals is made with its three names even when no voucher was tendered,
    // the total then being 0.0.
    EXPECT_EQ(shared()
                  .scalar("SELECT avouchername || bvouchername || cvouchername || avouchertotal "
                          "FROM vouchershifttotals")
                  .toString(),
              "Use GiftcardCouponDining card0.0");
    // Food is the total less drinks, 50.00 - 12.50 = 37.5. The approval number goes through
    // ifnull, as a bare null would blank the whole text.
    EXPECT_EQ(shared()
                  .scalar("SELECT ldate || '|' || \"Time\" || '|' || \"table\" || '|' || "
                          "stafftookpay || '|' || cashpaid || '|' || guests || '|' || "
                          "billnumber || '|' || total || '|' || food || '|' || drinks || '|' || "
                          "tips || '|' || na || '|' || ifnull(approvno, 'null') FROM savedbills")
                  .toString(),
              "2026-12-15 00:00:00|1899-12-30 09:30:00|T1|Kim|50.0|2.0|77.0|50.0|37.5|12.5|2.5|"
              "12.5|null");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM custtrans").toInt(), 0);
    EXPECT_EQ(shared().scalar("SELECT kind || billno || tableid FROM payjournal").toString(),
              "bill77T1");
}

TEST_F(RecordPaymentTest, TheAccountIsChargedAndItsTransactionKeptOnceABill) {
    // 10.00 by card and 40.00 on the account: only the 40.00 may reach the balance, the last spend
    // and the transaction.
    PaymentRecord p = base("p1");
    p.tenders.cards[0] = Money::fromCents(1000);
    p.tenders.tab = Money::fromCents(4000);
    p.tabcustid = "12";
    ASSERT_EQ(record(p), Recorded::Done);
    EXPECT_EQ(shared()
                  .scalar("SELECT balance || ' ' || lastspend || ' ' || people || ' ' || "
                          "lasttable FROM loyalty")
                  .toString(),
              "140.0 40.0 5 T1");  // Ann owed 100: the charge adds to what is owed
    EXPECT_EQ(shared()
                  .scalar("SELECT customerid || ' ' || moneyspend || ' ' || Description || ' ' "
                          "|| billno FROM custtrans")
                  .toString(),
              "12.0 40.0 Table T1 77");
    reopen();
    ASSERT_EQ(record(base("p2")), Recorded::Done);  // the bill paid again, no tab: no change
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM custtrans").toInt(), 1);
}

TEST_F(RecordPaymentTest, ABillPaidElsewhereOrAnIdRecordedBeforeChangesNothing) {
    ASSERT_EQ(record(base("p1")), Recorded::Done);
    const std::vector<double> once = figures();
    // T1 is paid by now as well, so this answer shows that a known id takes precedence over the
    // state of the bill. A retry of a recorded payment is thereby told apart from a second
    // payment.
    EXPECT_EQ(record(base("p1")), Recorded::AlreadyRecorded);
    EXPECT_EQ(figures(), once);
    EXPECT_EQ(record(base("p2")), Recorded::NotPayable);  // T1 is paid now
    EXPECT_EQ(figures(), once);
    PaymentRecord split = base("p3");
    split.partpay = true;
    split.sbbill = "77:1";
    shared().execute("UPDATE sbtables SET billpaid = 'True'");
    const std::vector<double> splitpaid = figures();
    EXPECT_EQ(record(split), Recorded::NotPayable);
    EXPECT_EQ(figures(), splitpaid);
    shared().execute("DELETE FROM tables");
    // A new baseline is needed, because the delete itself lowers the row count of tables.
    const std::vector<double> nobill = figures();
    EXPECT_EQ(record(base("p4")), Recorded::NotPayable);
    EXPECT_EQ(figures(), nobill);
    // The refused payments must also have closed their unit of work, or the next one would start
    // inside it.
    EXPECT_FALSE(db::unitOfWorkOpen());
}

// Each write statement of each kind of payment made to fail in turn: a failure before the
// shared commit leaves every table as it was and the retry records each row once; a failure of
// the local part after it leaves the payment recorded and the local part brought on once.
TEST_F(RecordPaymentTest, AFailureAtEveryWriteLeavesNothingAndTheRetryRecordsOnce) {
    // Numbers the payment ids across all kinds and rounds. A reused id would come back as recorded
    // already and write nothing.
    int payments = 0;
    for (const PaymentKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto payment = [&](const QString& id) {
            PaymentRecord p = base(id);
            kind.make(p);
            return p;
        };
        // The first payment of a shift makes the running rows; the ones after add to them.
        ASSERT_EQ(record(payment(QString("warm%1").arg(++payments))), Recorded::Done);
        reopen();
        // Taken after the warm-up and reopen(), the same state each later round starts from, so
        // the difference measured here is valid for those rounds too.
        const std::vector<double> before = figures();
        db::writehooks::countWrites();
        ASSERT_EQ(record(payment(QString("count%1").arg(++payments))), Recorded::Done);
        const int writes = db::writehooks::writesSeen();
        // Stops the counting before reopen(), whose statements are not part of the payment; the
        // count is read first, while it still stands.
        db::writehooks::reset();
        // What one payment of this kind adds, for a cash bill among others 50 on cashpaid of
        // dailytrans. It is measured before reopen() so that the paid marks are in it.
        const std::vector<double> delta = minus(figures(), before);
        // Guards the loop below: with no writes counted it would run zero times and the test would
        // pass without testing a failure.
        ASSERT_GT(writes, 4);
        reopen();
        // Counted from 1, as failWrite takes the position of the write to fail. The last rounds
        // reach the writes of the local part, after the shared commit.
        for (int k = 1; k <= writes; ++k) {
            SCOPED_TRACE(k);
            const QString id = QString("k%1-%2").arg(++payments).arg(k);
            const std::vector<double> start = figures();
            db::writehooks::failWrite(k);
            bool threw = false;
            // Whether the exception comes out tells the two outcomes apart: a failure before the
            // shared commit is thrown to the caller, one after it is not, since the payment
            // already counts as recorded.
            try {
                record(payment(id));
            } catch (const db::DbError&) {
                threw = true;
            }
            // Must come before the retry and the roll-forward, which have to run without an armed
            // failure.
            db::writehooks::reset();
            if (threw) {
                EXPECT_EQ(figures(), start);
                EXPECT_FALSE(db::UnitOfWork::committed(shared(), id));
                // Uses the same id as the failed try, which is accepted because the rollback left
                // no trace of it.
                ASSERT_EQ(record(payment(id)), Recorded::Done);
            } else {
                // The local part failed after the commit point: it is owed, and comes on once.
                EXPECT_TRUE(db::UnitOfWork::committed(shared(), id));
                // Returns how many payments were brought on, here exactly the one that is owed.
                EXPECT_EQ(db::rollForward(shared(), local(), "TILL1"), 1);
            }
            EXPECT_EQ(record(payment(id)), Recorded::AlreadyRecorded);
            // Zero on both paths: after a full retry nothing is owed, and after a roll-forward the
            // local part is not applied a second time.
            EXPECT_EQ(db::rollForward(shared(), local(), "TILL1"), 0);
            // Both paths must end with the effect of one undisturbed payment. The amounts used are
            // whole or half units, which doubles hold exactly, so comparing with == works.
            EXPECT_EQ(minus(figures(), start), delta);
            reopen();
        }
    }
}

TEST_F(RecordPaymentTest, TheTipsSecondRunRecordsTheTipAlone) {
    PaymentRecord p = base("p1");
    p.tenders.cash = Money::fromCents(5000);
    ASSERT_EQ(record(p), Recorded::Done);
    std::vector<double> expected = figures();
    // The last argument selects the column: false puts the amount in tvalue, true in cardtip,
    // leaving the other null. The third call, with a zero amount, adds no row, so two rows are
    // expected.
    payment::recordtip(shared(), p, Money::fromCents(300), false);
    payment::recordtip(shared(), p, Money::fromCents(200), true);
    payment::recordtip(shared(), p, Money(), true);
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(ifnull(tvalue, '-') || '/' || "
                          "ifnull(cardtip, '-'), ' ') FROM tips")
                  .toString(),
              "3.0/- -/2.0");
    EXPECT_EQ(record(p), Recorded::AlreadyRecorded);
    const std::vector<double> after = figures();
    // Only the tips table moved: two rows, 3.00 of cash tips.
    std::vector<double> diff = minus(after, expected);
    // The two figures that move are the row count of tips, by 2, and the sum of tvalue, by 3.00;
    // cardtip is not among the watched columns.
    EXPECT_EQ(std::count_if(diff.begin(), diff.end(), [](double d) { return d != 0; }), 2);
}

TEST_F(RecordPaymentTest, StaffTakingsAreOneRowABillOrSplitPartAndADepositAlwaysANewRow) {
    PaymentRecord p = base("p1");
    p.facts.secure = true;
    p.facts.memberpin = "1234";
    p.tenders.cash = Money::fromUnits(501234);  // 50.1234: the cash is kept to the cent
    ASSERT_EQ(record(p), Recorded::Done);
    reopen();
    PaymentRecord again = base("p2");
    again.facts.secure = true;
    again.facts.memberpin = "1234";
    again.tenders.cards[0] = Money::fromCents(5000);
    ASSERT_EQ(record(again), Recorded::Done);
    // One row remains for bill 77 after two payments, holding the second one's 0.0 cash and 50.0
    // card: the row is overwritten, not added to. Its id is the member pin.
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(id || ' ' || staffbill || ' ' || staffcash || ' ' "
                          "|| staffcard, '|') FROM staffshiftsales")
                  .toString(),
              "1234 77 0.0 50.0");
    // Both deposits carry the same table and bill number, yet each gets its own row, while the
    // local deposit cash adds up to 10.00 + 10.00 = 20.0.
    for (const char* id : {"d1", "d2"}) {
        PaymentRecord deposit = base(id);
        deposit.tableid = "F";
        deposit.tenders.cash = Money::fromCents(1000);
        ASSERT_EQ(record(deposit), Recorded::Done);
    }
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM staffshiftsales WHERE stafftable = 'F'"), 2);
    EXPECT_EQ(local().scalar("SELECT depcashpaid FROM dailytrans").toDouble(), 20.0);
}

// A workstation that stopped between the two commits: its next start brings the local part on,
// once, and only its own.
TEST_F(RecordPaymentTest, TheStartAppliesTheLocalPartAStopLeftOwing) {
    // The roll-forward below is given no station id, so the computer name is set to the stationid
    // that base() puts in the payment.
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
    PaymentRecord p = base("p1");
    p.tenders.cash = Money::fromCents(5000);
    // Fails a write of the local part, whose other writes are undone with it: the checks below
    // find no dailytrans row and the drawer still at 200.
    db::writehooks::failWriteOn("payapplied");
    ASSERT_EQ(record(p), Recorded::Done);  // recorded at the shared commit
    EXPECT_EQ(local().scalar("SELECT count(*) FROM dailytrans").toInt(), 0);
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 200.0);
    payment::rollforwardpayments(shared(), local());
    // Called twice on purpose: a part applied again would show 100.0 paid and 300.0 in the drawer.
    payment::rollforwardpayments(shared(), local());
    EXPECT_EQ(local().scalar("SELECT cashpaid FROM dailytrans").toDouble(), 50.0);
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 250.0);
    registry::reset();
}

// A workstation whose security row is gone gets the one a new database ships with, holding the
// payment's cash: the roll-over that follows reads it as a new workstation's.
TEST_F(RecordPaymentTest, ACashPaymentWithoutASecurityRowAddsTheShippedOne) {
    local().execute("DELETE FROM security");
    PaymentRecord p = base("p1");
    p.tenders.cash = Money::fromCents(5000);
    ASSERT_EQ(record(p), Recorded::Done);
    // Exactly one row, whose drawer holds the payment's 50.0 alone; the 200 of the deleted row
    // must not come back.
    EXPECT_EQ(local()
                  .scalar("SELECT count(*) || '|' || cashindrawer || '|' || sec || '|' || "
                          "interval || '|' || drawinchargeaccess FROM security")
                  .toString(),
              "1|50.0|0|1|4");
    EXPECT_EQ(startup::datechange(), 1);
}

// The gift card is taken off by what it paid of the bill beside the other tenders, and every
// use is logged; the notice of what is left comes back to be shown after the commit.
TEST_F(RecordPaymentTest, AGiftCardIsReducedOrRemovedAndLogged) {
    // The card pays what the other tenders leave of the 50.00, up to its value. With 25 on the
    // card and 40 in cash, 50 - 40 = 10 is taken and 15 stays; with 20 and no cash, the whole 20
    // is taken and the row goes.
    struct Case {
        int value;  // the card's value, all of it tendered on a bill of 50.00
        int cash;   // paid in cash beside it
        // The value afterwards, or "gone" when the row must have been removed.
        const char* left;
        const char* logged;
        // Empty when the card is used up, as there is no balance left to announce.
        const char* notice;
    } cases[] = {
        {80, 0, "30.0", "-50.0",
         "Important\r===============================\rThe Balance of Giftvoucher/card with the ID "
         "#7 has been updated to $ 30"},
        {20, 0, "gone", "-20.0", ""},
        {50, 0, "gone", "-50.0", ""},
        {25, 40, "15.0", "-10.0",
         "Important\r===============================\rThe Balance of Giftvoucher/card with the ID "
         "#7 has been updated to $ 15"},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        shared().execute("DELETE FROM unredvoucher");
        shared().execute("DELETE FROM voucherlog");
        shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (7, ?)",
                         {k.value});
        reopen();
        // Has to follow reopen(), which puts the card back at 80 whatever was inserted before.
        shared().execute("UPDATE unredvoucher SET vouchervalue = ?", {k.value});
        PaymentRecord p = base(QString("v%1").arg(++n));
        p.voucherid = "7";
        p.facts.currsymbol = "$";
        p.tenders.vouchers[0] = Money::fromCents(k.value * 100);
        p.tenders.cash = Money::fromCents(k.cash * 100);
        QStringList notices;
        ASSERT_EQ(payment::recordpayment(shared(), local(), p, &notices), Recorded::Done);
        const QVariant left = shared().scalar("SELECT vouchervalue FROM unredvoucher");
        // An invalid variant means that no row was found. A double of 30 turns into "30" in Qt but
        // "30.0" when SQLite joins it into text, so the ending is cut from the expected value here
        // and kept for the log below.
        EXPECT_EQ(left.isValid() ? left.toString() : "gone", QString(k.left).replace(".0", ""));
        EXPECT_EQ(shared()
                      .scalar("SELECT group_concat(voucherval || comment) FROM voucherlog")
                      .toString(),
                  *k.logged ? QString(k.logged) + "paid for bill # 77" : "");
        EXPECT_EQ(notices, *k.notice ? QStringList{k.notice} : QStringList{});
    }
}

// Two workstations take one gift card for two bills: the card's value is checked inside each
// unit, so the second, which found the card before the first used it, records nothing.
TEST_F(RecordPaymentTest, AGiftCardUsedElsewhereMeanwhileStopsTheSecondPayment) {
    shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T2', '78', 0)");
    PaymentRecord first = base("w1");
    first.voucherid = "7";
    first.tenders.vouchers[0] = Money::fromCents(8000);
    // The copy carries the same tendered value of 80.00, as if both stations had read the card
    // before either paid.
    PaymentRecord second = first;
    second.payid = "w2";
    second.tableid = "T2";
    second.billno = "78";
    ASSERT_EQ(record(first), Recorded::Done);
    const std::vector<double> once = figures();
    // T2's bill is open and the id is new, so the card is what stops it: 80.00 is tendered, but
    // only 30.00 is left after the first payment.
    EXPECT_EQ(record(second), Recorded::NotPayable);
    EXPECT_EQ(figures(), once);
    EXPECT_EQ(shared().scalar("SELECT vouchervalue FROM unredvoucher").toDouble(), 30.0);
}

TEST_F(RecordPaymentTest, TheSpendPerHeadCountsABillsGuestsOnce) {
    PaymentRecord p = base("a1");
    p.tenders.cash = Money::fromCents(5000);
    ASSERT_EQ(record(p), Recorded::Done);
    reopen();  // the split bills the whole bill removed
    PaymentRecord part = base("a2");
    part.partpay = true;
    part.sbbill = "77:1";
    part.tenders.cash = Money::fromCents(2000);
    ASSERT_EQ(record(part), Recorded::Done);
    // The part adds its 20.00 to the spend but not the 2 guests again: (50 + 20) / 2 = 35.0.
    EXPECT_EQ(shared()
                  .scalar("SELECT peoplevisited || ' ' || totalspend || ' ' || aveperhead FROM "
                          "averageperhead")
                  .toString(),
              "2 70.0 35.0");
    // The 9 is a marker. With 0 people the average would be a division by zero, so the old value
    // has to survive the payment.
    shared().execute("UPDATE averageperhead SET peoplevisited = 0, totalspend = 0, aveperhead = 9");
    PaymentRecord noguests = base("a3");
    noguests.tableid = "F";
    noguests.facts.guests = 0;
    noguests.tenders.cash = Money::fromCents(1000);
    ASSERT_EQ(record(noguests), Recorded::Done);  // no average to form: it stays
    EXPECT_EQ(shared().scalar("SELECT aveperhead FROM averageperhead").toDouble(), 9.0);
}

// Builds a bill line with its first two taxes filled, as name and amount. An empty name stands for
// an unused tax, and its amount is not collected, as the 3.0 in the test below shows.
bill::Line taxed(const QString& a, double av, const QString& b, double bv) {
    bill::Line line;
    line.taxes[0] = {a, std::nullopt, Money::fromDouble(av)};
    line.taxes[1] = {b, std::nullopt, Money::fromDouble(bv)};
    return line;
}

// A whole bill's taxes go to the day's and the shift's taxes by name, each line's to the cent;
// a split part and the "na" name collect none.
TEST_F(RecordPaymentTest, TheTaxesOfAWholeBillAreCollectedByName) {
    PaymentRecord p = base("t1");
    p.tenders.cash = Money::fromCents(5000);
    p.facts.lines = {taxed("GST", 1.234, "na", 1.0), taxed("PST", 0.5, "GST", 2.0),
                     taxed("", 3.0, "GST", 0)};
    ASSERT_EQ(record(p), Recorded::Done);
    reopen();
    PaymentRecord again = p;
    again.payid = "t2";
    again.facts.lines = {taxed("GST", 1.0, "", 0)};
    ASSERT_EQ(record(again), Recorded::Done);
    reopen();
    PaymentRecord part = p;
    part.payid = "t3";
    part.partpay = true;
    part.sbbill = "77:1";
    ASSERT_EQ(record(part), Recorded::Done);
    // GST is 1.23 + 2.00 from the first payment and 1.00 from the second, 4.23 in one row;
    // rounding is per line, so 1.234 counts as 1.23. PST is 0.5, and the split part adds nothing
    // though it carries the same lines as the first payment.
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(taxname || '=' || \"Value\" || '@' || "
                          "datecollected || '#' || billnumber, ' ') FROM taxcollected")
                  .toString(),
              "GST=4.23@2026-12-15 00:00:00#77.0 PST=0.5@2026-12-15 00:00:00#77.0");
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(taxname || '=' || taxvalue, ' ') FROM shifttax")
                  .toString(),
              "GST=4.23 PST=0.5");
}

// The payment still carries bill number 77 from base(), the number of T1. The last check makes
// sure that a quick sale goes by its table id and leaves T1 unpaid, while the rows of CS1 are
// deleted rather than marked paid.
TEST_F(RecordPaymentTest, AQuickSaleIsArchivedAsACashSaleAndItsBillCleared) {
    shared().execute("INSERT INTO tables (TableId, billno) VALUES ('CS1', '80')");
    shared().execute("INSERT INTO tablecontent (TableId, itemname) VALUES ('CS1', 'Tea')");
    PaymentRecord p = base("q1");
    p.tableid = "CS1";
    p.tenders.cash = Money::fromCents(400);
    ASSERT_EQ(record(p), Recorded::Done);
    EXPECT_EQ(shared().scalar("SELECT \"table\" || ' ' || cashpaid FROM savedbills").toString(),
              "CASH SALE 4.0");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables WHERE TableId = 'CS1'").toInt(), 0);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent WHERE TableId = 'CS1'").toInt(),
              0);
    EXPECT_EQ(shared().scalar("SELECT Billpaid FROM tables WHERE TableId = 'T1'").toInt(), 0);
}

}  // namespace
}  // namespace tillora
