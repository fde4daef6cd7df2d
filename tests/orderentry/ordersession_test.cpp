// The order behind the order screen without the screen: a table opened and its orders taken,
// a line's units changed, the bill split, moved and cleared, and the payment asked for, on a
// shared database that is another file than the local one. No widget is made in these tests.
#include "orderentry/rules/ordersession.h"

#include <QFile>

#include "common/db/database.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::Orders;
using orderentry::OrderSession;
using orderentry::PayAsk;
using payment::Paying;

// The shared folder as a workstation of the host "HOST" names it.
using test::kShare;

class OrderSessionTest : public test::WorkstationTest {
  protected:
    // The session's table opened at TILL1 as the order screen opens one: its lock taken, the
    // table before it let go, the bill read, numbered and served by `server` for `guests`.
    void open(const QString& table, const QString& server, double guests) {
        ASSERT_EQ(OrderSession::take(kShare, table, "TILL1").result, tables::LockResult::Taken);
        if (const std::optional<QString> before = session.moveto(table)) {
            db::Database db = shared();
            OrderSession::release(db, kShare, *before, "TILL1");
        }
        session.settable(table);
        session.bill() = bill::OpenBill::read(shared(), table);
        bill::Header h = session.bill().header();
        h.tableId = table;
        h.server = server;
        h.guests = guests;
        h.billno = OrderSession::billnumber(!session.bill().lines().isEmpty(), h.billno,
                                            [this] { return shared(); });
        session.bill().setHeader(h);
    }
    bill::AddedLine order(const QString& item, double price) {
        bill::NewLine line;
        line.text = item;
        line.origin = "c";
        line.price = Money::fromDouble(price);
        db::Database db = shared();
        return session.bill().addLine(db, line, bill::TaxMode::Parallel);
    }
    bool locked(const QString& table) const {
        return QFile::exists(sharedFile(table.toLower() + ".txt"));
    }
    QString count(const char* sql) { return shared().scalar(sql).toString(); }
    // The bills' rows in the local database, where none belongs.
    int localbills() {
        int rows = 0;
        for (const char* table : {"tables", "tablecontent"})
            if (local()
                    .scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {table})
                    .toInt())
                rows += local().scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt();
        return rows;
    }

    OrderSession session;
};

// A table takes orders with its waiter and guests; a quick sale with its waiter alone; a
// take-away or delivery order without either; the kind is the table id's, as last shown.
TEST_F(OrderSessionTest, ATableTakesOrdersOnceItHasItsWaiterAndGuests) {
    const struct Case {
        const char* table;
        const char* server;
        double guests;
        Orders orders;
    } cases[] = {
        {"T1", "Sam", 2, Orders::Taken},
        {"T1", "", 2, Orders::NeedsTable},
        {"T1", "Sam", 0, Orders::NeedsTable},
        {"", "Sam", 2, Orders::NeedsTable},
        {"CS-TILL1", "Sam", 0, Orders::Taken},
        {"CS-TILL1", "", 0, Orders::NeedsTable},
        {"cs-till1", "Sam", 0, Orders::NeedsTable},
        {"Take Out-205", "", 0, Orders::Taken},
        {"Delivery207", "", 0, Orders::Taken},
        {"F", "", 0, Orders::NeedsTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        OrderSession s;
        s.settable(c.table);
        bill::Header h;
        h.server = c.server;
        h.guests = c.guests;
        s.bill().setHeader(h);
        EXPECT_EQ(s.takesorders(), c.orders);
    }
}

// The road of a table's bill: opened and ordered, a line's units changed, moved onto another
// table, paid for and cleared. The shared database holds the bill; the local one nothing of it.
TEST_F(OrderSessionTest, ABillIsOrderedChangedMovedPaidForAndCleared) {
    shared().execute("UPDATE setup SET billno = 41");
    open("T1", "Sam", 2);
    ASSERT_EQ(session.takesorders(), Orders::Taken);
    EXPECT_EQ(session.bill().header().billno, "42");
    EXPECT_FALSE(order("Soup", 6.5).raised);
    EXPECT_TRUE(order("Soup", 6.5).raised);
    const double steak = order("Steak", 24).recordid;
    session.bill().readLines(shared());
    ASSERT_EQ(session.bill().lines().size(), 2);

    // Modified: one soup off.
    db::Database db = shared();
    session.bill().takeUnitsOff(db, session.bill().lines()[0].recordid.value_or(0), 1,
                                bill::TaxMode::Parallel);
    EXPECT_EQ(session.bill().lines()[0].quantity(), 1);
    EXPECT_EQ(session.bill().plainSum(), Money::fromDouble(30.5));

    // Moved onto T2, which is then the table held; T1's lock is let go.
    session.bill().save(db);
    ASSERT_EQ(session.bill().moveTo(db, "T2"), bill::OpenBill::Move::Moved);
    open("T2", "Sam", 2);
    EXPECT_FALSE(locked("T1"));
    EXPECT_TRUE(locked("T2"));
    EXPECT_EQ(session.bill().header().billno, "42");
    ASSERT_EQ(session.bill().lines().size(), 2);
    EXPECT_EQ(session.bill().lines()[1].recordid, steak);
    EXPECT_EQ(count("SELECT count(*) FROM tablecontent WHERE TableId = 'T1'"), "0");
    EXPECT_EQ(localbills(), 0);

    // Paid for by the member who passed the pad, then cleared.
    session.figures().due = session.bill().plainSum();
    session.passed("4242");
    const payment::PaymentRequest r =
        session.paymentrequest({"Kim", false, "TILL1", session.bill().header()}, {});
    EXPECT_EQ(r.paying, Paying::TableBill);
    EXPECT_EQ(r.tableid, "T2");
    EXPECT_EQ(r.billno, "42");
    EXPECT_EQ(r.due, Money::fromDouble(30.5));
    EXPECT_EQ(r.bill.memberpin, "4242");
    EXPECT_EQ(r.bill.lines.size(), 2);
    EXPECT_TRUE(session.bill().clearPaid(db));
    EXPECT_EQ(count("SELECT count(*) FROM tablecontent"), "0");
    EXPECT_EQ(count("SELECT count(*) FROM tables WHERE TableId = 'T2'"), "0");
}

// The payment asked for follows the kind of the table and the split bill open: a quick sale,
// a function's deposit, a split part with its own number, name and due; the member is the one
// the pad passed last, never a pincode typed since.
TEST_F(OrderSessionTest, ThePaymentAskedForFollowsTheTableAndTheSplitBillOpen) {
    open("T1", "Sam", 2);
    order("Soup", 10);
    session.bill().readLines(shared());
    session.figures().due = Money::fromDouble(10);
    session.figures().drinks = Money::fromDouble(2);
    session.passed("1111");
    preferences::BusinessSettings business;
    business.currsymbol = "$";

    const struct Case {
        const char* table;
        Paying paying;
    } cases[] = {
        {"T1", Paying::TableBill},        {"CS-TILL1", Paying::QuickSale},
        {" CS-TILL1", Paying::QuickSale},  // the payment reads the id without its blanks
        {"F", Paying::Deposit},           {"Take Out-205", Paying::TableBill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        session.settable(c.table);
        const payment::PaymentRequest r =
            session.paymentrequest({"Kim", false, "TILL1", session.bill().header()}, business);
        EXPECT_EQ(r.paying, c.paying);
        EXPECT_EQ(r.tableid, c.table);
        EXPECT_EQ(r.staff, "Kim");
        EXPECT_EQ(r.workstation, "TILL1");
        EXPECT_EQ(r.due, Money::fromDouble(10));
        EXPECT_EQ(r.bill.drinktotal, Money::fromDouble(2));
        EXPECT_EQ(r.bill.currsymbol, "$");
        EXPECT_EQ(r.bill.memberpin, "1111");
    }

    // Split: a split bill of T1 takes the soup and is what is paid.
    session.settable("T1");
    db::Database db = shared();
    session.bill().save(db);
    ASSERT_EQ(
        session.split().enter("T1", session.bill().header().billno, Money::fromDouble(10), false),
        bill::SplitStart::Started);
    ASSERT_FALSE(session.split().create(db, [] { return QString("Ann"); }).full);
    session.split().pick(0);
    bill::SplitSettings settings;
    session.split().moveUnit(db, session.bill(), settings, Money::fromDouble(10));
    session.split().totals(settings);
    ASSERT_TRUE(session.split().save(db));
    session.passed("");
    const payment::PaymentRequest part =
        session.paymentrequest({"Kim", true, "TILL1", session.bill().header()}, business);
    EXPECT_EQ(part.paying, Paying::SplitPart);
    EXPECT_EQ(part.billno, session.bill().header().billno);
    EXPECT_EQ(part.splitno, session.split().current().number());
    EXPECT_EQ(part.payer, "Ann");
    EXPECT_EQ(part.due, session.split().due());
    EXPECT_EQ(part.bill.splittotal, session.split().due());
    EXPECT_FALSE(part.due.isZero());
    EXPECT_EQ(part.bill.memberpin, "");
}

// The "On Bill" surcharges follow the kind of bill, its id read without its blanks, and the day.
TEST_F(OrderSessionTest, TheBillTakesTheSurchargesOfItsKindAndOfItsDay) {
    preferences::BusinessSettings b;
    b.hdbill = b.tabill = b.dinbill = b.satbill = b.sunbill = true;
    b.hdsurcharge = 4;
    b.tasurcharge = 2;
    b.dinesurcharge = 1;
    b.satsurcharge = 0.5;
    b.sunsurcharge = 0.75;
    const auto due = [&](const char* table, int weekday) {
        OrderSession s;
        s.settable(table);
        QStringList out;
        for (const orderentry::Surcharge& c : s.surchargesdue(b, weekday))
            out << c.marker + "=" + QString::number(c.amount);
        return out.join(" ");
    };
    EXPECT_EQ(due("Delivery207", Qt::Saturday), "#Delivery Surcharge#=4 #Saturday Surcharge#=0.5");
    EXPECT_EQ(due(" Take Out-1", Qt::Sunday), "#Take Out Surcharge#=2 #Sunday Surcharge#=0.75");
    EXPECT_EQ(due("T1", Qt::Monday), "#Dine In Surcharge#=1");
    EXPECT_EQ(due("CS-TILL1", Qt::Monday), "#Dine In Surcharge#=1");
    b.dinbill = false;
    b.hdsurcharge = 0;
    EXPECT_EQ(due("T1", Qt::Monday), "");
    EXPECT_EQ(due("Delivery207", Qt::Sunday), "#Sunday Surcharge#=0.75");
}

}  // namespace
}  // namespace tillora
