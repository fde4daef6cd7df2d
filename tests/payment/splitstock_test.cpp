// The stock a paid bill takes (its items sold in the shift and the year, the ingredients off the
// raw stock and the day's log of their use): once a bill, whether it is paid whole or by its
// split parts, and however the part that settles it is stopped or met by another workstation.
#include <signal.h>
#include <unistd.h>

#include <QFile>

#include "bill/openbill.h"
#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/format/number.h"
#include "payment/rules/processing.h"
#include "support/stockrows.h"
#include "support/workstation.h"
#include "tables/otherworkstation.h"

namespace tillora {
namespace {

using payment::PaymentRecord;
using payment::Recorded;

// What the bill takes when it is booked, on table `table`: a steak with pepper and two glasses
// of wine, their ingredients off the raw stock and logged for the table, in the cycle year 2.
QString booked(const QString& table) {
    return "Steak=1/24/MEALS SOLD Pepper=1/0.5/MEALS SOLD Wine=2/17/WINE SOLD | - | "
           "Steak=1/1 Pepper=1/1 Wine=2/2 | "
           "Beef=9.75 Pepper=0.99 Red wine=19.7 | "
           "Beef=0.25 kg Used on Table " +
           table + ", Pepper=0.01 kg Used on Table " + table + ", Red wine=0.3 l Used on Table " +
           table;
}
const QString kNothing = test::kNothingSold;

// Stock control is on (see test::stockedmenu) and the workstation books into the cycle year 2;
// the pepper chosen for the steak takes 0.01 kg.
class SplitStockTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        test::stockedmenu(shared());
        local().execute("UPDATE security SET interval = '2'");
        makebill("T5", "90");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::WorkstationTest::TearDown();
    }

    // The open bill `billno` of `table` (41.50), split in two: the steak with its pepper
    // (24.50) and the wine (17.00), neither paid.
    void makebill(const QString& table, const QString& billno) {
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES (?, ?, 0)",
                         {table, billno});
        const char* const lines[] = {"(?, 1, 'Steak', 'c', 1, 24, 24)",
                                     "(?, 1.1, '[Pepper]', 'c', 1, 0.5, 0.5)",
                                     "(?, 2, 'Wine', 'w', 2, 8.5, 17)"};
        for (const char* line : lines)
            shared().execute(QString("INSERT INTO tablecontent (TableId, recordid, itemname, "
                                     "origin, itemqty, itemsaleprice, linetotal) VALUES ") +
                                 line,
                             {table});
        shared().execute(
            "INSERT INTO modifierdetail (TableId, modname, id, ing, ingqty) VALUES (?, 'Pepper', "
            "1, 'Pepper', '0.01')",
            {table});
        shared().execute(
            "INSERT INTO sbtables (sbtableid, sbbillno, billpaid, sbbilltotal, sbname) VALUES "
            "(?1, ?2 || ':1', 0, 24.5, 'Ann'), (?1, ?2 || ':2', 0, 17, 'Bob')",
            {table, billno});
        shared().execute(
            "INSERT INTO sbcontent (billno, sbname, itemname, itemqty, itemprice, sbtotal, "
            "itemloc) VALUES (?1 || ':1', 'Ann', 'Steak', 1, 24, 24, 1), (?1 || ':1', 'Ann', "
            "'[Pepper]', 1, 0.5, 0.5, 1.1), (?1 || ':2', 'Bob', 'Wine', 2, 8.5, 17, 2)",
            {billno});
    }
    // Every bill gone and the stock as it was, for the next case.
    void restart() {
        for (const char* table :
             {"tables", "tablecontent", "modifierdetail", "sbtables", "sbcontent"})
            shared().execute(QString("DELETE FROM ") + table);
        test::restock(shared());
    }

    QString text(const QString& sql) { return shared().scalar(sql).toString(); }
    QString stock() { return test::stockrows(shared()); }

    // A payment of bill `billno` of `table` as the screen freezes it, with the bill's lines as
    // the order screen holds them.
    PaymentRecord payment(const QString& payid, const QString& table = "T5",
                          const QString& billno = "90") {
        PaymentRecord p;
        p.payid = payid;
        p.tableid = table;
        p.billno = billno;
        p.staff = "Kim";
        p.stationid = "TILL1";
        p.total = Money::fromDouble(format::val("41.50"));
        p.totalshown = "41.50";
        p.facts.guests = 2;
        p.facts.billtotal = Money::fromCents(4150);
        p.facts.lines = bill::OpenBill::read(shared(), table).lines();
        p.tenders.cards[0] = Money::fromCents(4150);
        return p;
    }
    // Split part `part` (1: the steak, 2: the wine) paid, the bill's total as the order screen
    // showed it when the part was opened.
    PaymentRecord part(const QString& payid, int number, Money billtotal,
                       const QString& table = "T5", const QString& billno = "90") {
        PaymentRecord p = payment(payid, table, billno);
        p.partpay = true;
        p.sbbill = billno + ":" + QString::number(number);
        const Money amount = Money::fromCents(number == 1 ? 2450 : 1700);
        p.facts.splittotal = number == 1 ? Money::fromCents(2450) : Money::fromCents(1700);
        p.facts.billtotal = billtotal;
        p.total = p.facts.splittotal;
        p.totalshown = p.facts.splittotal.format("###0.00");
        p.tenders.cards[0] = amount;
        return p;
    }
    Recorded record(const PaymentRecord& p) { return payment::recordpayment(shared(), local(), p); }
};

// Each kind of payment books the bill's stock once or not at all: a whole bill, a quick sale
// and a take-away or delivery order cleared with their payment as they always did; a split
// part only when it settles the bill, by being the last or by paying all that was left.
TEST_F(SplitStockTest, EachKindOfPaymentBooksTheBillsStockOnceOrNotAtAll) {
    struct Case {
        const char* name;
        const char* table;
        std::function<void(PaymentRecord&)> make;  // from the whole bill's payment
        bool books;
    } cases[] = {
        {"whole bill", "T5", [](PaymentRecord&) {}, true},
        {"quick sale", "CS1", [](PaymentRecord&) {}, true},
        {"take-away cleared", "Take Out 3", [](PaymentRecord& p) { p.facts.autoclear = true; },
         true},
        {"delivery", "Delivery 4", [](PaymentRecord&) {}, true},
        {"deposit", "F", [](PaymentRecord&) {}, false},
        {"first split part", "T5",
         [](PaymentRecord& p) {
             p.partpay = true;
             p.sbbill = "90:1";
             p.facts.splittotal = Money::fromDouble(format::val("24.50"));
         },
         false},
        {"split part paying all that was left", "T5",
         [](PaymentRecord& p) {
             p.partpay = true;
             p.sbbill = "90:2";
             p.facts.splittotal = Money::fromDouble(format::val("17.00"));
             p.facts.billtotal = Money::fromCents(1700);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        makebill(c.table, "90");
        PaymentRecord p = payment(QString("p-") + c.name, c.table);
        c.make(p);
        ASSERT_EQ(record(p), Recorded::Done);
        EXPECT_EQ(stock(), c.books ? booked(c.table) : kNothing);
        // Paid already: a second recording of the payment books nothing more.
        EXPECT_EQ(record(p), Recorded::AlreadyRecorded);
        EXPECT_EQ(stock(), c.books ? booked(c.table) : kNothing);
    }
}

// The bill paid in two parts books, with its second part, exactly what its whole payment books;
// the first part books nothing.
TEST_F(SplitStockTest, ABillPaidInTwoPartsBooksWhatItsWholePaymentBooksWithItsLastPart) {
    ASSERT_EQ(record(payment("whole")), Recorded::Done);
    const QString whole = stock();
    EXPECT_EQ(whole, booked("T5"));
    restart();
    makebill("T5", "90");
    ASSERT_EQ(record(part("ann", 1, Money::fromCents(4150))), Recorded::Done);
    EXPECT_EQ(stock(), kNothing);
    ASSERT_EQ(record(part("bob", 2, Money::fromCents(1700))), Recorded::Done);
    EXPECT_EQ(stock(), whole);
    EXPECT_EQ(text("SELECT Billpaid FROM tables"), "1");
    EXPECT_EQ(text("SELECT count(*) FROM sbtables"), "0");
}

// Each write of the settling part made to fail in turn: nothing of the stock is booked, and its
// retry books it once.
TEST_F(SplitStockTest, AFailureAtAnyWriteOfTheSettlingPartBooksNothingAndItsRetryBooksOnce) {
    ASSERT_EQ(record(part("ann", 1, Money::fromCents(4150))), Recorded::Done);
    db::writehooks::countWrites();
    ASSERT_EQ(record(part("count", 2, Money::fromCents(1700))), Recorded::Done);
    const int writes = db::writehooks::writesSeen();
    db::writehooks::reset();
    ASSERT_EQ(stock(), booked("T5"));
    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE(k);
        restart();
        makebill("T5", "90");
        ASSERT_EQ(record(part(QString("ann%1").arg(k), 1, Money::fromCents(4150))), Recorded::Done);
        const QString id = QString("bob%1").arg(k);
        db::writehooks::failWrite(k);
        bool threw = false;
        try {
            record(part(id, 2, Money::fromCents(1700)));
        } catch (const db::DbError&) {
            threw = true;
        }
        db::writehooks::reset();
        // Every write of the part is on the shared database, before its commit point, except
        // the local part's, which comes after it.
        if (threw) {
            EXPECT_EQ(stock(), kNothing);
            EXPECT_EQ(record(part(id, 2, Money::fromCents(1700))), Recorded::Done);
        }
        EXPECT_EQ(stock(), booked("T5"));
        EXPECT_EQ(record(part(id, 2, Money::fromCents(1700))), Recorded::AlreadyRecorded);
        EXPECT_EQ(stock(), booked("T5"));
    }
}

// The workstation paying the settling part is killed before, between and after its commits:
// after its restart the stock is booked once if the part was recorded, else not at all, and the
// part paid again books it once.
TEST_F(SplitStockTest, ASettlingPartKilledAnywhereBooksTheStockOnceOrNotAtAll) {
    for (const QString point : {"before-commit", "after-shared-commit", "after-local-commit"}) {
        SCOPED_TRACE(point.toStdString());
        restart();
        makebill("T5", "90");
        ASSERT_EQ(record(part("ann-" + point, 1, Money::fromCents(4150))), Recorded::Done);
        const PaymentRecord bob = part("bob-" + point, 2, Money::fromCents(1700));
        const QString sharedPath = sharedFile("kel.db");
        const QString localPath = productFile("kel.db");
        test::OtherWorkstation till([&] {
            db::writehooks::onPoint([point](const QString& at) {
                if (at == point) ::kill(::getpid(), SIGKILL);
            });
            payment::recordpayment(db::Database::open(sharedPath), db::Database::open(localPath),
                                   bob);
            return QString("not stopped");
        });
        ASSERT_TRUE(till.started());
        EXPECT_TRUE(till.finish().endsWith(QString(" (exit %1)").arg(SIGKILL)));
        // The restart: the engine rolls back a stopped unit at the next read, the start brings
        // on what the shared database holds.
        db::rollForward(shared(), local(), "TILL1");
        const bool recorded = db::UnitOfWork::committed(shared(), bob.payid);
        EXPECT_EQ(recorded, point != "before-commit");
        EXPECT_EQ(stock(), recorded ? booked("T5") : kNothing);
        EXPECT_EQ(record(bob), recorded ? Recorded::AlreadyRecorded : Recorded::Done);
        EXPECT_EQ(stock(), booked("T5"));
    }
}

// The two parts paid at the same moment at two workstations: the one that commits second finds
// nothing left to pay, settles the bill and books its stock; the first books none.
TEST_F(SplitStockTest, TwoPartsPaidAtOnceAtTwoWorkstationsBookTheStockOnce) {
    db::closeAll();  // the second workstation's local database: a copy of the first's
    ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
    const QString sharedPath = sharedFile("kel.db");
    // Both parts opened while the whole bill stood on the order screens.
    const PaymentRecord ann = part("ann", 1, Money::fromCents(4150));
    PaymentRecord bob = part("bob", 2, Money::fromCents(4150));
    bob.stationid = "TILL2";
    const auto pay = [&](const PaymentRecord& p, const QString& localPath) {
        return QString(payment::recordpayment(db::Database::open(sharedPath),
                                              db::Database::open(localPath), p) == Recorded::Done
                           ? "done"
                           : "not done");
    };
    test::OtherWorkstation till1([&] { return pay(ann, productFile("kel.db")); }, true);
    test::OtherWorkstation till2([&] { return pay(bob, productFile("till2.db")); }, true);
    ASSERT_TRUE(till1.started() && till2.started());
    till1.open();
    till2.open();
    EXPECT_EQ(till1.finish(), "done");
    EXPECT_EQ(till2.finish(), "done");
    EXPECT_EQ(stock(), booked("T5"));
    EXPECT_EQ(text("SELECT Billpaid FROM tables"), "1");
    EXPECT_EQ(text("SELECT count(*) FROM sbtables"), "0");
    EXPECT_EQ(text("SELECT count(*) FROM payjournal"), "2");
}

}  // namespace
}  // namespace tillora
