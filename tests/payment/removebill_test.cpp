// A paid take-away or delivery bill taken off the open bills with its payment, and the paid
// table's lock left once the payment is committed.
#include <QFile>

#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/devices/recordingbackend.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/processing.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using payment::cashform;
using payment::PaymentRecord;
using payment::Recorded;

// Every open bill of the shared database: each header with its paid mark, then each line.
QString openbills(db::Database db) {
    return db.scalar(
                 "SELECT ifnull(group_concat(TableId || '=' || ifnull(Billpaid, 0), ' '), '') "
                 "FROM (SELECT * FROM tables ORDER BY rowid)")
               .toString() +
           " | " +
           db.scalar(
                 "SELECT ifnull(group_concat(TableId || ':' || itemname, ' '), '') FROM "
                 "(SELECT * FROM tablecontent ORDER BY rowid)")
               .toString();
}

// The shared database holds take-away order 3 (two lines), delivery order 4 (one line) and
// table T1 (one line); this workstation's own database holds a bill under the take-away's id
// that nothing here may touch.
class RemoveBillTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        for (const auto& [id, billno] :
             {std::pair{"Take Out-3", "81"}, {"Delivery-4", "82"}, {"T1", "77"}})
            shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES (?, ?, 0)",
                             {id, billno});
        billLine("Take Out-3", 1, "Noodles", "c", 2, 10, 20);
        billLine("Take Out-3", 2, "Soda", "d", 1, 5, 5);
        billLine("Delivery-4", 1, "Pizza", "c", 1, 25, 25);
        billLine("T1", 1, "Steak", "c", 1, 25, 25);
        local().execute("INSERT INTO tables (TableId, billno) VALUES ('Take Out-3', '81')");
        local().execute("INSERT INTO tablecontent (TableId, itemname) VALUES ('Take Out-3', 'x')");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::OrderEntryTest::TearDown();
    }
    QString bills() { return openbills(shared()); }
    QString localbills() { return openbills(local()); }
};

TEST_F(RemoveBillTest, TheBillsHeaderAndAllItsLinesGoFromTheSharedDatabaseOnly) {
    const QString others = bills();
    struct Case {
        const char* name;
        const char* header;  // the header's id; none when empty
        const char* lines;   // the lines' id; none when empty
        const char* removed;
        const char* left;  // headers and lines of the case's bill left
    } cases[] = {
        {"a bill with lines", "Take Out-7", "Take Out-7", "Take Out-7", "0 0"},
        {"a bill without lines", "Take Out-7", "", "Take Out-7", "0 0"},
        {"lines without a header", "", "Take Out-7", "Take Out-7", "0 0"},
        // The header is the id as the order screen has it; the lines go by the id trimmed.
        {"an id with blanks around it", " Take Out-7 ", "Take Out-7", " Take Out-7 ", "0 0"},
        {"another letter case of the id", "Take Out-7", "Take Out-7", "take out-7", "0 0"},
        {"the id of another bill", "Take Out-7", "Take Out-7", "Take Out-8", "1 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (*k.header)
            shared().execute("INSERT INTO tables (TableId, billno) VALUES (?, '90')", {k.header});
        if (*k.lines)
            for (int line : {1, 2}) billLine(k.lines, line, "Fries", "c", 1, 4, 4);
        payment::removepaidbill(shared(), k.removed);
        EXPECT_EQ(shared()
                      .scalar("SELECT (SELECT count(*) FROM tables WHERE trim(TableId) = "
                              "'Take Out-7') || ' ' || (SELECT count(*) FROM tablecontent WHERE "
                              "TableId = 'Take Out-7')")
                      .toString(),
                  k.left);
        // Nothing else is touched: the other bills, and a bill of this workstation's own file.
        shared().execute("DELETE FROM tables WHERE trim(TableId) = 'Take Out-7'");
        shared().execute("DELETE FROM tablecontent WHERE TableId = 'Take Out-7'");
        EXPECT_EQ(bills(), others);
        EXPECT_EQ(localbills(), "Take Out-3=0 | Take Out-3:x");
    }
}

PaymentRecord cashpaid(const QString& payid, const QString& table, Money amount) {
    PaymentRecord p;
    p.payid = payid;
    p.tableid = table;
    p.billno = "81";
    p.staff = "Kim";
    p.stationid = "TILL1";
    p.tenders.cash = amount;
    p.cashreceived = amount;
    p.facts.guests = 1;
    p.facts.billtotal = amount;
    return p;
}

// Which paid bills leave the open bills with their payment, and which stay behind, paid.
TEST_F(RemoveBillTest, OnlyAWholeTakeAwayOrDeliveryBillLeavesAndOnlyWithAutomaticClearing) {
    struct Case {
        const char* name;
        const char* table;
        bool autoclear;
        const char* splitbilltotal;
        const char* left;  // the bill's header with its paid mark and its lines, when it stays
    } cases[] = {
        {"take-away, cleared automatically", "Take Out-11", true, "", " | "},
        {"take-away, kept", "Take Out-12", false, "", "Take Out-12=1 | Take Out-12:Rice"},
        {"delivery, cleared automatically", "Delivery-13", true, "0.00", " | "},
        {"delivery, kept", "Delivery-14", false, "", "Delivery-14=1 | Delivery-14:Rice"},
        {"take-away with a split-bill total open", "Take Out-15", true, "12.50",
         "Take Out-15=1 | Take Out-15:Rice"},
        {"a table", "T16", true, "", "T16=1 | T16:Rice"},
        {"a name that only holds the word", "My Take Out-17", true, "",
         "My Take Out-17=1 | My Take Out-17:Rice"},
    };
    const QString others = bills();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES (?, '81', 0)",
                         {k.table});
        billLine(k.table, 1, "Rice", "c", 1, 25, 25);
        PaymentRecord p = cashpaid(QString("p-") + k.table, k.table, Money::fromCents(2500));
        p.facts.autoclear = k.autoclear;
        p.facts.splittotal = Money::fromDouble(format::val(k.splitbilltotal));
        ASSERT_EQ(payment::recordpayment(shared(), local(), p), Recorded::Done);
        EXPECT_EQ(shared()
                      .scalar("SELECT ifnull((SELECT TableId || '=' || Billpaid FROM tables WHERE "
                              "TableId = ?1), '') || ' | ' || ifnull((SELECT group_concat(TableId "
                              "|| ':' || itemname) FROM tablecontent WHERE TableId = ?1), '')",
                              {k.table})
                      .toString(),
                  k.left);
        // The payment is recorded whole either way.
        EXPECT_EQ(shared()
                      .scalar("SELECT \"table\" || ' ' || cashpaid FROM savedbills ORDER BY rowid "
                              "DESC LIMIT 1")
                      .toString(),
                  QString(k.table) + " 25.0");
        shared().execute("DELETE FROM tables WHERE TableId = ?", {k.table});
        shared().execute("DELETE FROM tablecontent WHERE TableId = ?", {k.table});
        EXPECT_EQ(bills(), others);
    }
    EXPECT_EQ(localbills(), "Take Out-3=0 | Take Out-3:x");
}

// Every write of a take-away's payment made to fail in turn, the removal's among them: the
// whole payment is rolled back with the bill still open, and the retry records it once.
TEST_F(RemoveBillTest, AFailureAnywhereInATakeAwaysPaymentLeavesItsBillOpenAndTheRetryRecordsOnce) {
    auto order = [&](int n) {
        const QString id = QString("Take Out-%1").arg(20 + n);
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES (?, '81', 0)",
                         {id});
        for (int line : {1, 2}) billLine(id, line, "Rice", "c", 1, 12.5, 12.5);
        return id;
    };
    auto payment = [](const QString& payid, const QString& table) {
        PaymentRecord p = cashpaid(payid, table, Money::fromCents(2500));
        p.facts.autoclear = true;
        return p;
    };
    // What a payment moves, each figure on the database it belongs to.
    const std::pair<bool, const char*> watched[] = {
        {true, "SELECT count(*) FROM tables"},
        {true, "SELECT count(*) FROM tablecontent"},
        {true, "SELECT count(*) + total(cashpaid) FROM savedbills"},
        {true, "SELECT total(cashpaid) FROM ALLdailytrans"},
        {true, "SELECT count(*) FROM payjournal"},
        {false, "SELECT total(cashpaid) FROM dailytrans"},
        {false, "SELECT total(cashindrawer) FROM security"},
        {false, "SELECT count(*) FROM payapplied"},
    };
    auto figures = [&] {
        std::vector<double> out;
        for (const auto& [onshared, sql] : watched)
            out.push_back((onshared ? shared() : local()).scalar(sql).toDouble());
        return out;
    };
    auto since = [&](const std::vector<double>& start) {
        std::vector<double> d = figures();
        for (size_t i = 0; i < d.size(); ++i) d[i] -= start[i];
        return d;
    };
    // The first payment of a shift makes the running rows; the ones after add to them.
    ASSERT_EQ(payment::recordpayment(shared(), local(), payment("warm", "Take Out-3")),
              Recorded::Done);
    const QString counted = order(0);
    const std::vector<double> before = figures();
    db::writehooks::countWrites();
    ASSERT_EQ(payment::recordpayment(shared(), local(), payment("count", counted)), Recorded::Done);
    const int writes = db::writehooks::writesSeen();
    db::writehooks::reset();
    const std::vector<double> delta = since(before);
    EXPECT_EQ(delta[0], -1);  // the header
    EXPECT_EQ(delta[1], -2);  // and both lines
    ASSERT_GT(writes, 4);
    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE(k);
        const QString table = order(k);
        const QString id = QString("k%1").arg(k);
        const std::vector<double> start = figures();
        db::writehooks::failWrite(k);
        bool threw = false;
        try {
            payment::recordpayment(shared(), local(), payment(id, table));
        } catch (const db::DbError&) {
            threw = true;
        }
        db::writehooks::reset();
        if (threw) {
            EXPECT_EQ(figures(), start);
            EXPECT_EQ(
                shared().scalar("SELECT Billpaid FROM tables WHERE TableId = ?", {table}).toInt(),
                0);
            ASSERT_EQ(payment::recordpayment(shared(), local(), payment(id, table)),
                      Recorded::Done);
        } else {
            // The local part failed after the shared commit: the bill went with its payment and
            // the local part comes on at the next start.
            EXPECT_TRUE(db::UnitOfWork::committed(shared(), id));
            EXPECT_EQ(db::rollForward(shared(), local(), "TILL1"), 1);
        }
        EXPECT_EQ(payment::recordpayment(shared(), local(), payment(id, table)),
                  Recorded::AlreadyRecorded);
        EXPECT_EQ(since(start), delta);
    }
}

// The payment screen: the bill handed over by the order screen, paid in cash with OK.
class RemoveBillScreenTest : public RemoveBillTest {
  protected:
    void SetUp() override {
        RemoveBillTest::SetUp();
        shared().execute(
            "UPDATE setup SET currsymbol = '$', billprinter = 'false', usepaygetway = 0, "
            "tableplan = 0, clearcheck = 1");
        local().execute(
            "UPDATE setup SET poleprinter = NULL, billprinter = 'bill', drawprinter = 'bill', "
            "cashdrawer = 0");
        printers_ = devices::RecordingBackend::install({{"bill", "spool", "LPT1:"}});
        screen();
        test::business([](auto& b) { b.currsymbol = "$"; });
    }
    // This workstation holds `table`, whose bill the order screen shows, and hands it over.
    cashform& handover(const QString& table, const QString& amount) {
        QFile lock(lockfile(table));
        EXPECT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("\"TILL1\"\r\n");
        lock.close();
        shared().execute("UPDATE tables SET inuse = 1, inuseid = 'TILL1' WHERE TableId = ?",
                         {table});
        orderentry::enterceipt& order = screen();
        order.table->setText(table);
        order.readbill(table);
        // The bill handed over for `amount`, whatever its lines add up to.
        payment::PaymentRequest request = order.paymentrequest("Kim", false);
        request.due = Money::fromDouble(format::val(amount));
        cashform& c = forms::loaded<cashform>();
        c.open(request);
        return c;
    }
    QString lockfile(const QString& table) const { return sharedFile(table.toLower() + ".txt"); }
    static void paycash(cashform& c, const QString& received) {
        c.cashbutt->click();
        c.cashreceivedtext->setText(received);
        c.Command2->click();
    }
    std::shared_ptr<devices::RecordingBackend> printers_;
};

// The automatic clearing counts as it stood when the payment screen opened.
TEST_F(RemoveBillScreenTest, TheClearingSettingIsTheOneReadWhenTheScreenOpened) {
    shared().execute(
        "INSERT INTO tables (TableId, billno, Billpaid) VALUES ('Take Out-5', '83', 0)");
    billLine("Take Out-5", 1, "Curry", "c", 1, 25, 25);
    struct Case {
        const char* name;
        const char* table;
        bool atopening;
        bool atok;
        const char* left;
    } cases[] = {
        {"on at the opening", "Take Out-3", true, false,
         "Delivery-4=0 T1=0 Take Out-5=0 | Delivery-4:Pizza T1:Steak Take Out-5:Curry"},
        {"off at the opening", "Take Out-5", false, true,
         "Delivery-4=0 T1=0 Take Out-5=1 | Delivery-4:Pizza T1:Steak Take Out-5:Curry"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shared().execute("UPDATE setup SET clearcheck = ?", {k.atopening});
        cashform& c = handover(k.table, "25.00");
        shared().execute("UPDATE setup SET clearcheck = ?", {k.atok});
        paycash(c, "30");
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_EQ(bills(), k.left);
        EXPECT_EQ(c.printedtext->text(), "y");
        EXPECT_EQ(c.tabelno->text(), k.table);
        EXPECT_EQ(c.chtext->text(), "Change: $ 5.00");
        // Left by this workstation as soon as it is paid.
        EXPECT_FALSE(QFile::exists(lockfile(k.table)));
        c.unload();
    }
}

// The payment screen tells what became of its payment as it happens, and the order screen
// takes it from there: the screen reads nothing back from it.
TEST_F(RemoveBillScreenTest, ThePaymentScreenTellsWhatBecameOfItsPayment) {
    using Kind = payment::PaymentOutcome::Kind;
    cashform& c = handover("Take Out-3", "25.00");
    QList<payment::PaymentOutcome> told;
    QObject listener;
    QObject::connect(&c, &cashform::paymentoutcome, &listener,
                     [&told](const payment::PaymentOutcome& o) { told << o; });
    paycash(c, "30");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].kind, Kind::Recorded);
    EXPECT_EQ(told[0].tableid, "Take Out-3");
    EXPECT_TRUE(told[0].takeawayordelivery);
    EXPECT_FALSE(told[0].partpay);
    EXPECT_FALSE(told[0].quicksale);
    EXPECT_EQ(c.tabelno->text(), "Take Out-3");
    c.Command9->click();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1].kind, Kind::Done);
    EXPECT_FALSE(c.isLoaded());
}

// The lock stays while the recording fails and goes with its commit; the table's in-use marks
// go with it, and another workstation's lock is never taken away.
TEST_F(RemoveBillScreenTest, APaidTableIsLeftOnlyOnceItsPaymentIsCommitted) {
    cashform& c = handover("Delivery-4", "25.00");
    db::writehooks::failWriteOn("tablecontent");
    paycash(c, "25");
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_TRUE(QFile::exists(lockfile("Delivery-4")));
    EXPECT_EQ(bills(),
              "Take Out-3=0 Delivery-4=0 T1=0 | Take Out-3:Noodles Take Out-3:Soda "
              "Delivery-4:Pizza T1:Steak");
    EXPECT_EQ(c.printedtext->text(), "n");
    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(QFile::exists(lockfile("Delivery-4")));
    EXPECT_EQ(bills(), "Take Out-3=0 T1=0 | Take Out-3:Noodles Take Out-3:Soda T1:Steak");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM savedbills").toInt(), 1);
    c.unload();

    // A table stays, paid and no longer in use here.
    cashform& t = handover("T1", "25.00");
    paycash(t, "25");
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(QFile::exists(lockfile("T1")));
    EXPECT_EQ(shared()
                  .scalar("SELECT Billpaid || ' ' || inuse || ' ' || inuseid FROM tables WHERE "
                          "TableId = 'T1'")
                  .toString(),
              "1 0 0");
    t.unload();

    // Held by another workstation meanwhile: its lock stays.
    cashform& other = handover("Take Out-3", "25.00");
    QFile lock(lockfile("Take Out-3"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("\"TILL2\"\r\n");
    lock.close();
    paycash(other, "25");
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(QFile::exists(lockfile("Take Out-3")));
}

}  // namespace
}  // namespace tillora
