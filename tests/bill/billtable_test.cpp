// The bill and its table, on the model alone: a bill moved to another table, a bill cleared,
// a bill voided. No screen is loaded in these tests.
#include "bill/openbill.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::bill {
namespace {

// Sets up bills row by row with SQL and shows the bill tables as one text, so a test can compare
// the whole state before and after a call. The helpers are public because the lambdas in the case
// tables call them from outside the class.
class BillTableTest : public test::WorkstationTest {
  public:
    // The shared database as the model takes it.
    db::Database& db() {
        // Each call replaces the wrapper, so a reference from an earlier call is no longer valid.
        // Use it at once and do not keep it.
        db_.emplace(shared());
        return *db_;
    }
    void run(const char* sql) { shared().execute(sql); }
    void header(const QString& id, const QString& billno, bool printed = false, bool paid = false) {
        shared().execute(
            "INSERT INTO tables (TableId, billno, Guests, ServerName, Billprinted, Billpaid) "
            "VALUES (?, ?, 3, 'Sam', ?, ?)",
            {id, billno, printed ? 1 : 0, paid ? 1 : 0});
    }
    // The quantity is fixed at 2 and the total at 10; only the units sent can be chosen, and they
    // start at 0.
    void line(const QString& id, double recordid, const QString& name, double sent = 0) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, itemordered, "
            "linetotal) VALUES (?, ?, ?, 2, ?, 10)",
            {id, recordid, name, sent});
    }
    // A split bill has a row in sbtables and its content in sbcontent. Both are written, so a test
    // notices if one is deleted without the other.
    void splitBill(const QString& number, const QString& table, bool paid = false) {
        shared().execute("INSERT INTO sbtables (sbbillno, sbtableid, billpaid) VALUES (?, ?, ?)",
                         {number, table, paid ? 1 : 0});
        shared().execute("INSERT INTO sbcontent (billno, itemname) VALUES (?, 'Soup')", {number});
    }
    // Every row a bill can have, table by table, in the order written.
    QString rows() {
        // One part per table, joined by " | ". An empty table gives an empty part. A row with a
        // null in one of the joined columns would be left out, because null swallows the text and
        // group_concat skips it.
        QStringList out;
        for (const char* sql :
             {"SELECT group_concat(TableId || '/' || billno || '/' || Billprinted || Billpaid, ' "
              "') "
              "FROM (SELECT * FROM tables ORDER BY rowid)",
              "SELECT group_concat(TableId || ':' || itemname, ' ') FROM "
              "(SELECT * FROM tablecontent ORDER BY rowid)",
              "SELECT group_concat(TableId || ':' || modname, ' ') FROM "
              "(SELECT * FROM modifierdetail ORDER BY rowid)",
              "SELECT group_concat(sbbillno || '@' || sbtableid, ' ') FROM "
              "(SELECT * FROM sbtables ORDER BY rowid)",
              "SELECT group_concat(billno, ' ') FROM (SELECT * FROM sbcontent ORDER BY rowid)",
              "SELECT group_concat(\"table\", ' ') FROM (SELECT * FROM active ORDER BY rowid)",
              "SELECT group_concat(cname || '#' || billno, ' ') FROM "
              "(SELECT * FROM deliveries ORDER BY rowid)"})
            out << shared().scalar(sql).toString();
        return out.join(" | ");
    }

  private:
    std::optional<db::Database> db_;
};

// The split bills go by the bill's number and colon: "420:1" also starts with 42 and sits on T5,
// but it must stay there. The blanks around the target's name are dropped.
TEST_F(BillTableTest, MoveTakesTheWholeBillToTheFreeTableAndNothingElse) {
    header("T5", "42", true, true);
    line("T5", 1, "Steak");
    line("T5", 1.1, "[Rare]");
    line("T6", 1, "Soup");
    shared().execute("INSERT INTO modifierdetail (TableId, modname) VALUES ('T5', 'Rare')");
    splitBill("42:1", "T5");
    splitBill("420:1", "T5");  // another bill's
    shared().execute("INSERT INTO active (\"table\", lastserviced) VALUES ('T5', '')");

    OpenBill bill("T5");
    EXPECT_EQ(bill.moveTo(db(), " T9 "), OpenBill::Move::Moved);
    // The number, the printed and paid state and the lines go with it; the served-table stamp
    // stays with the table.
    EXPECT_EQ(rows(),
              "T9/42/11 | T9:Steak T9:[Rare] T6:Soup | T9:Rare | 42:1@T9 420:1@T5 | 42:1 420:1 | "
              "T5 | ");
    // The bill was built from its id alone, so its number and its two lines in memory come from
    // the move itself.
    EXPECT_EQ(bill.tableId(), "T9");
    EXPECT_EQ(bill.header().billno, "42");
    EXPECT_EQ(bill.lines().size(), 2);
}

TEST_F(BillTableTest, LinesWithoutAHeaderMoveToo) {
    line("T5", 1, "Steak");
    OpenBill bill("T5");
    EXPECT_EQ(bill.moveTo(db(), "T9"), OpenBill::Move::Moved);
    // The first part is empty: the move must not make up a header row that was not there.
    EXPECT_EQ(rows(), " | T9:Steak |  |  |  |  | ");
}

// One row is enough to make a target in use, be it a line without a header or a header without a
// bill number.
TEST_F(BillTableTest, ATargetWithAnyRowOfItsOwnIsInUseAndNothingMoves) {
    struct Case {
        const char* target;
        std::function<void(BillTableTest&)> give;
    } cases[] = {
        {"T9", [](BillTableTest& t) { t.header("T9", "7"); }},
        {"T9", [](BillTableTest& t) { t.line("T9", 1, "Soup"); }},
        {"t9", [](BillTableTest& t) { t.header("T9", ""); }},  // one bill whatever the case
        {"t5", [](BillTableTest&) {}},                         // the bill's own table
        {"  ", [](BillTableTest&) {}},                         // no table at all
    };
    for (const Case& c : cases) {
        // Each case starts with the bill on T5 alone; `give` then adds what occupies the target.
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        header("T5", "42");
        line("T5", 1, "Steak");
        c.give(*this);
        const QString before = rows();
        OpenBill bill("T5");
        EXPECT_EQ(bill.moveTo(db(), c.target), OpenBill::Move::TargetInUse) << c.target;
        EXPECT_EQ(rows(), before) << c.target;
        // After a refusal the model must still name its old table, or later calls would work on
        // the wrong bill.
        EXPECT_EQ(bill.tableId(), "T5");
    }
}

TEST_F(BillTableTest, ClearingDeletesTheBillItsDeliveryRecordAndItsSplitBillsOnly) {
    struct Case {
        const char* id;
        const char* deliveriesLeft;
    } cases[] = {
        {"T5", "A#12 B#120 C#13"},  // a dine-in bill has no delivery record
        {"Take Out-12", "B#120 C#13"},      {"Delivery12", "B#120 C#13"},
        {"Take Outside", "B#120 C#13"},      // the first eight characters decide
        {"take out-12", "A#12 B#120 C#13"},  // letter case included
    };
    for (const Case& c : cases) {
        for (const char* t : {"tables", "tablecontent", "sbtables", "sbcontent", "deliveries"})
            shared().execute(QString("DELETE FROM %1").arg(t));
        // The number is stored with blanks around it and must still match the split bills "12:1"
        // and "12:2" and the delivery record 12.
        header(c.id, " 12 ", true, true);
        line(c.id, 1, "Steak");
        line("T6", 1, "Soup");
        // Two of these belong to bill 12. "123:1" and "1:2" have other numbers before the colon,
        // and "12" has no colon at all, so those three stay.
        for (const char* number : {"12:1", "12:2", "123:1", "1:2", "12"}) splitBill(number, c.id);
        for (const auto& [name, number] : {std::pair{"A", "12"}, {"B", "120"}, {"C", "13"}})
            shared().execute("INSERT INTO deliveries (cname, billno) VALUES (?, ?)",
                             {name, number});

        OpenBill bill(c.id);
        EXPECT_TRUE(bill.clearPaid(db())) << c.id;
        const QString id = QString::fromLatin1(c.id);
        // The parts in turn: no header, the line of T6, no modifiers, the three other split bills
        // with their contents, no served-table row, and the deliveries left for this case.
        EXPECT_EQ(rows(), QString(" | T6:Soup |  | 123:1@%1 1:2@%1 12@%1 | 123:1 1:2 12 |  | %2")
                              .arg(id, QString::fromLatin1(c.deliveriesLeft)))
            << c.id;
    }
}

// Clearing needs the header row. Without it the call reports false and leaves even the lines of
// the table alone.
TEST_F(BillTableTest, ClearingATableWithoutAHeaderDeletesNothing) {
    line("T5", 1, "Steak");
    splitBill("12:1", "T5");
    const QString before = rows();
    OpenBill bill("T5");
    EXPECT_FALSE(bill.clearPaid(db()));
    EXPECT_EQ(rows(), before);
}

TEST_F(BillTableTest, VoidDeletesAnUnpaidBillWithItsSplitBills) {
    header("T5", "12");
    line("T5", 1, "Steak", 1);
    line("T5", 2, "Chips");
    line("T6", 1, "Soup");
    splitBill("12:1", "T5");
    splitBill("123:1", "T6");
    OpenBill bill("T5");
    // Only the steak has a unit sent; the chips were entered with none.
    EXPECT_EQ(bill.unitsSent(shared()), 1);
    EXPECT_TRUE(bill.voidUnpaid(db()));
    EXPECT_EQ(rows(), " | T6:Soup |  | 123:1@T6 | 123:1 |  | ");
    EXPECT_EQ(bill.unitsSent(shared()), 0);

    // Lines without a header are voided as well.
    line("T7", 1, "Tea");
    // Unlike clearing, voiding does not need a header row: the lines alone are enough.
    OpenBill lines("T7");
    EXPECT_TRUE(lines.voidUnpaid(db()));
    EXPECT_EQ(rows(), " | T6:Soup |  | 123:1@T6 | 123:1 |  | ");
}

TEST_F(BillTableTest, VoidRefusesABillWithAPaymentRecordedAgainstIt) {
    // Three ways a payment can show: the paid mark of the bill, the paid mark of one of its split
    // bills, and a line whose text starts with "#Payment:#". Each alone must stop the void.
    struct Case {
        const char* what;
        std::function<void(BillTableTest&)> pay;
    } cases[] = {
        {"paid", [](BillTableTest& t) { t.run("UPDATE tables SET Billpaid = 1"); }},
        {"split bill paid", [](BillTableTest& t) { t.splitBill("12:2", "T5", true); }},
        {"payment line", [](BillTableTest& t) { t.line("T5", 9, "#Payment:# Cash 10.00"); }},
    };
    for (const Case& c : cases) {
        for (const char* t : {"tables", "tablecontent", "sbtables", "sbcontent"})
            shared().execute(QString("DELETE FROM %1").arg(t));
        header("T5", "12");
        line("T5", 1, "Steak");
        splitBill("12:1", "T5");
        splitBill("120:1", "T5", true);  // another bill's, paid
        c.pay(*this);
        // Taken after the payment is entered, so the comparison covers the payment's own rows too.
        const QString before = rows();
        OpenBill bill("T5");
        EXPECT_FALSE(bill.voidUnpaid(db())) << c.what;
        EXPECT_EQ(rows(), before) << c.what;
    }
}

}  // namespace
}  // namespace tillora::bill
