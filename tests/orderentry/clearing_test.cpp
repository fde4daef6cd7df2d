// Clearing and voiding the bill on screen without the order screen: what is cleared as paid,
// as an empty bill or refused as unpaid, what VOID refuses, and the rows that go with the
// vouchers sold onto them, on a shared database that is another file than the local one. No
// widget is made.
#include "common/db/database.h"
#include "orderentry/rules/ordersession.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::Clear;
using orderentry::Mark;
using orderentry::OrderSession;
using orderentry::Removal;
using orderentry::Voiding;

const QDateTime kNoon(QDate(2026, 12, 15), QTime(12, 0, 0));

class ClearingTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        fresh();
    }
    void fresh() {
        for (const char* table : {"tables", "tablecontent", "unredvoucher", "voucherlog"})
            shared().execute(QString("DELETE FROM ") + table);
    }
    // T1's bill 77, paid or not, with a soup (`sent` units of it gone to the kitchen) and
    // voucher 1001 of 25.00 sold onto it; T2's bill 78 with a steak. The session holds T1's
    // bill as read, marked as `how` says.
    void bills(bool paid, double sent = 0, Mark how = Mark::Stored) {
        shared().execute(
            "INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '77', ?), ('T2', '78', "
            "0)",
            {paid ? 1 : 0});
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, itemordered, "
            "itemsaleprice, linetotal) VALUES ('T1', 1, 'Soup', 1, ?, 6, 6), ('T1', 2, '#Gift "
            "Voucher#1001', 1, 0, 25, 25), ('T2', 1, 'Steak', 1, 1, 25, 25)",
            {sent});
        shared().execute(
            "INSERT INTO unredvoucher (voucherid, vouchervalue, voucherstaff) VALUES (1001, 25, "
            "'Sam')");
        session.settable("T1");
        session.bill() = bill::OpenBill::read(shared(), "T1");
        session.marks().paid = how;
    }
    // What the shared database holds: the bills, their lines and the open voucher.
    QString state() {
        return shared()
            .scalar(
                "SELECT (SELECT group_concat(TableId, ' ') FROM (SELECT TableId FROM tables "
                "ORDER BY TableId)) || ' / ' || (SELECT group_concat(TableId || ':' || itemname, "
                "' ') FROM (SELECT * FROM tablecontent ORDER BY TableId, recordid)) || ' / ' || "
                "ifnull((SELECT printf('%g', vouchervalue) FROM unredvoucher), 'no voucher')")
            .toString();
    }
    // The bills in the local database, where none belongs.
    int localbills() {
        if (!local().scalar("SELECT count(*) FROM sqlite_master WHERE name = 'tables'").toInt())
            return 0;
        return local().scalar("SELECT count(*) FROM tables").toInt();
    }

    OrderSession session;
};

// Paid goes, nothing to pay goes as well and is marked paid first, unpaid is refused only
// once it was marked so.
TEST_F(ClearingTest, ABillIsClearedWhenPaidOrWithNothingToPay) {
    const struct Case {
        int due;  // in cents
        bool paid;
        Mark how;
        Clear clear;
        bool markpaid;
    } cases[] = {
        {0, false, Mark::Unset, Clear::Empty, true},
        {0, false, Mark::Stored, Clear::Empty, true},
        {0, true, Mark::Stored, Clear::Paid, true},
        {2850, true, Mark::Set, Clear::Paid, false},
        {2850, true, Mark::Stored, Clear::Paid, false},
        {2850, false, Mark::Stored, Clear::Unpaid, false},
        {2850, false, Mark::Set, Clear::Unpaid, false},
        {2850, false, Mark::Unset, Clear::Unmarked, false},
        {-100, false, Mark::Unset, Clear::Unmarked, false},
    };
    for (const Case& c : cases) {
        OrderSession s;
        bill::Header h;
        h.paid = c.paid;
        s.bill().setHeader(h);
        s.marks().paid = c.how;
        s.figures().due = Money::fromCents(c.due);
        const orderentry::Clearing got = s.clearing();
        EXPECT_EQ(got.clear, c.clear) << c.due << " " << c.paid << " " << int(c.how);
        EXPECT_EQ(got.markpaid, c.markpaid) << c.due << " " << c.paid << " " << int(c.how);
    }
}

// A paid bill's rows go; the vouchers sold onto it stay sold. An empty one gives its vouchers
// back, and a void too. The other table's bill stays, and nothing is written locally.
TEST_F(ClearingTest, TheRowsGoAsTheRemovalSays) {
    const struct Case {
        bool paid;
        Removal how;
        bool removed;
        const char* after;
    } cases[] = {
        {true, Removal::Paid, true, "T2 / T2:Steak / 25"},
        {false, Removal::Empty, true, "T2 / T2:Steak / no voucher"},
        {false, Removal::Void, true, "T2 / T2:Steak / no voucher"},
        // A payment recorded against it: the void is refused and nothing goes.
        {true, Removal::Void, false, "T1 T2 / T1:Soup T1:#Gift Voucher#1001 T2:Steak / 25"},
    };
    for (const Case& c : cases) {
        fresh();
        bills(c.paid);
        db::Database db = shared();
        const auto back = session.removebill(db, c.how, "Sam", kNoon);
        EXPECT_EQ(back.has_value(), c.removed) << int(c.how);
        EXPECT_EQ(state(), c.after) << int(c.how);
        if (back) {
            EXPECT_TRUE(back->used.isEmpty()) << int(c.how);
            EXPECT_EQ(back->takenback.join(","), c.how == Removal::Paid ? "" : "1001")
                << int(c.how);
        }
        EXPECT_EQ(localbills(), 0);
    }
}

// A table without a header keeps its lines: nothing is cleared.
TEST_F(ClearingTest, ATableWithoutAHeaderKeepsItsLines) {
    bills(true);
    shared().execute("DELETE FROM tables WHERE TableId = 'T1'");
    const QString before = state();
    db::Database db = shared();
    for (Removal how : {Removal::Paid, Removal::Empty}) {
        EXPECT_FALSE(session.removebill(db, how, "Sam", kNoon)) << int(how);
        EXPECT_EQ(state(), before) << int(how);
    }
}

// VOID refuses a paid bill at once, and once confirmed asks a pincode for a bill with
// anything sent to kitchen or bar.
TEST_F(ClearingTest, VoidIsRefusedWhenPaidAndNeedsAPincodeOnceSomethingWasSent) {
    const struct Case {
        bool paid;
        double sent;
        Voiding asked;
        Voiding confirmed;
    } cases[] = {
        {false, 0, Voiding::Allowed, Voiding::Allowed},
        {false, 1, Voiding::Allowed, Voiding::Sent},
        {true, 0, Voiding::Paid, Voiding::Allowed},
    };
    for (const Case& c : cases) {
        fresh();
        bills(c.paid, c.sent);
        EXPECT_EQ(session.voidasked(), c.asked) << c.paid << " " << c.sent;
        EXPECT_EQ(session.voidconfirmed(shared()), c.confirmed) << c.paid << " " << c.sent;
    }
}

}  // namespace
}  // namespace tillora
