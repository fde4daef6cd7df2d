// The bill model alone: no screen is loaded in these tests.
#include "bill/openbill.h"
#include "common/db/recordset.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::bill {
namespace {

Money m(double value) {
    return Money::fromDouble(value);
}

class BillModelTest : public test::WorkstationTest {
  protected:
    // One line of table `id`: its number, text, origin, quantity, unit price and line total,
    // its tax values (rates of 10, 5, 2 and 1 where a value is given), and its printer.
    void addLine(const QString& id, const QVariant& recordid, const QString& name,
                 const QString& origin, const QVariant& qty, const QVariant& price,
                 const QVariant& total, std::array<QVariant, 4> taxes = {},
                 const QString& printer = "kitchen") {
        const QVariant rate[4] = {10, 5, 2, 1};
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal, itemtaxname, itemtaxperc, itemtaxvalue, itemtaxperc2, "
            "itemtaxvalue2, itemtaxperc3, itemtaxvalue3, itemtaxperc4, itemtaxvalue4, "
            "printername, printer2, modified) VALUES (?, ?, ?, ?, ?, 1, ?, ?, 'GST', ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, 'bar', 0)",
            {id, recordid, name, origin, qty, price, total,
             taxes[0].isNull() ? QVariant() : rate[0], taxes[0],
             taxes[1].isNull() ? QVariant() : rate[1], taxes[1],
             taxes[2].isNull() ? QVariant() : rate[2], taxes[2],
             taxes[3].isNull() ? QVariant() : rate[3], taxes[3], printer});
    }
    OpenBill read(const QString& id) { return OpenBill::read(shared(), id); }
    // number text qty total tax1..tax4 of a stored line
    QString stored(const QString& id, double recordid) {
        const db::Recordset rs = db::Recordset::where(
            shared(), "tablecontent", "TableId = ? AND recordid = ?", {id, recordid});
        if (rs.isEmpty()) return "gone";
        return QStringList{rs.text("itemname"),      rs.text("itemqty"),
                           rs.text("itemordered"),   rs.text("linetotal"),
                           rs.text("itemtaxvalue"),  rs.text("itemtaxvalue2"),
                           rs.text("itemtaxvalue3"), rs.text("itemtaxvalue4")}
            .join(" ")
            .trimmed();
    }
};

TEST_F(BillModelTest, ReadsTheHeaderAndTheLinesInTheBillsOrder) {
    shared().execute(
        "INSERT INTO tables (TableId, Guests, ServerName, billno, Billpaid, \"Discount%\", "
        "perpeop, rowdiv) VALUES ('T1', 4, 'Sam', '42', 1, 10, 2, 3)");
    addLine("T1", 2, "Steak", "c", 2, 12.5, 25, {2.5, QVariant(), QVariant(), QVariant()});
    addLine("T1", 1, "Cola", "d", 1, 3, 3, {}, "");
    addLine("T1", 4, "#Misc#", "m", 1, 2, 2, {}, "till");
    addLine("T1", 2.1, "[Rare]", "c", 2, 0, 0);
    addLine("T1", QVariant(), "#Dine In Surcharge#", "ab", 1, 1.5, 1.5);
    addLine("T2", 1, "Other table", "c", 1, 9, 9);

    const OpenBill b = read("t1 ");
    EXPECT_EQ(b.tableId(), "T1");
    EXPECT_EQ(b.header().guests, 4);
    EXPECT_EQ(b.header().server, "Sam");
    EXPECT_EQ(b.header().billno, "42");
    EXPECT_TRUE(b.header().paid);
    EXPECT_EQ(b.header().discount, 10);
    EXPECT_EQ(b.header().perpeop, 2);
    EXPECT_EQ(b.header().rowdiv, 3);
    QStringList order;
    for (const Line& l : b.lines()) order << l.itemname;
    EXPECT_EQ(order, QStringList({"#Dine In Surcharge#", "Steak", "[Rare]", "Cola", "#Misc#"}));

    const Line& steak = *b.line(1);
    EXPECT_EQ(steak.recordid, 2);
    EXPECT_EQ(steak.quantity(), 2);
    EXPECT_EQ(steak.unitsSent(), 1);
    EXPECT_EQ(steak.unsent(), 1);
    EXPECT_FALSE(steak.sentInFull());
    EXPECT_EQ(steak.price, m(12.5));
    EXPECT_EQ(steak.total, m(25));
    EXPECT_EQ(steak.taxes[0].name, "GST");
    EXPECT_EQ(steak.taxes[0].rate, 10);
    EXPECT_EQ(steak.taxes[0].value, m(2.5));
    EXPECT_FALSE(steak.taxes[1].value);
    EXPECT_EQ(steak.printer, "kitchen");
    EXPECT_EQ(steak.printer2, "bar");
    EXPECT_FALSE(b.line(0)->recordid);  // the surcharge has no line number
    EXPECT_EQ(b.line(5), nullptr);

    EXPECT_EQ(b.plainSum(), m(31.5));
    EXPECT_EQ(b.taxSums(), (std::array<Money, 4>{m(2.5), Money(), Money(), Money()}));
    EXPECT_EQ(b.lastMiscPrinter(), "till");
    EXPECT_FALSE(OpenBill::readHeader(shared(), "T2"));
}

// Lines, quantities, taxes and discounts of bills whose totals were worked out by hand.
TEST_F(BillModelTest, TotalsOfBillsWorkedOutByHand) {
    const QVariant none;
    struct Line {
        const char* name;
        const char* origin;
        double qty, price;
        std::array<QVariant, 4> taxes;
    };
    struct Case {
        const char* what;
        QVector<Line> lines;
        TaxMode mode;
        double percent, perpeop, guests;
        int coin;
        // subtotal1 subtax1 subtotal subtax tax4 drinktotal disc billtotal
        QStringList expected;
    };
    const Case cases[] = {
        // 2 x 12.50 + 3 x 4.00 = 37.00; taxes 3.70 and 1.85 (parallel), no tax 3 and 4.
        {"parallel, two taxes",
         {{"Steak", "c", 2, 12.5, {2.5, 1.25, none, none}},
          {"Beer", "r", 3, 4, {1.2, 0.6, none, none}}},
         TaxMode::Parallel,
         0,
         0,
         2,
         1,
         {"37.00", "3.70", "1.85", "0.00", "0.00", "12.00", "", "42.55"}},
        // 37.00 + 3.70 = 40.70, tax 2 on it: 1.375 + 0.66 = 2.04 (the lines carry 1.38, 0.66).
        {"cascading",
         {{"Steak", "c", 2, 12.5, {2.5, 1.38, none, none}},
          {"Beer", "r", 3, 4, {1.2, 0.66, none, none}}},
         TaxMode::Cascading,
         0,
         0,
         2,
         1,
         {"37.00", "3.70", "40.70", "2.04", "", "12.00", "", "42.74"}},
        // 2 x 11.00 + 5.50 with the tax inside: 22 x 10 / 110 = 2.00 and 0.50.
        {"prices include tax",
         {{"Steak", "c", 2, 11, {2, none, none, none}},
          {"Wine", "w", 1, 5.5, {0.5, none, none, none}}},
         TaxMode::Inclusive,
         0,
         0,
         2,
         1,
         {"", "", "", "", "2.50", "5.50", "", "27.50"}},
        // 10 % for 3 of 4 guests on 80.00: 6.00 off; the tax of the lines stays 8.00.
        {"discount for three of four guests",
         {{"Set menu", "c", 4, 20, {8, none, none, none}}},
         TaxMode::Parallel,
         10,
         3,
         4,
         1,
         {"74.00", "8.00", "0.00", "0.00", "0.00", ".00", "6.00", "82.00"}},
        // 12.47 + 1.25 = 13.72, to the 5-cent coin: 13.70.
        {"five-cent coin",
         {{"Pasta", "c", 1, 12.47, {1.25, none, none, none}}},
         TaxMode::Parallel,
         0,
         0,
         1,
         5,
         {"12.47", "1.25", "0.00", "0.00", "0.00", ".00", "", "13.70"}},
        // The payment of a split bill is not discounted again: 10 % of 100.00.
        {"split payment",
         {{"Set menu", "c", 1, 100, {none, none, none, none}},
          {"#Payment:#12:00:00", "m", 1, -36, {none, none, none, none}}},
         TaxMode::Parallel,
         10,
         1,
         1,
         1,
         {"54.00", "0.00", "0.00", "0.00", "0.00", ".00", "10.00", "54.00"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString("T%1").arg(++n);
        double recordid = 0;
        for (const Line& l : c.lines)
            addLine(id, ++recordid, l.name, l.origin, l.qty, l.price, l.qty * l.price, l.taxes);
        OpenBill b = read(id);
        Header h = b.header();
        h.discount = c.percent;
        h.perpeop = c.perpeop;
        h.guests = c.guests;
        b.setHeader(h);
        TotalsSettings settings;
        settings.mode = c.mode;
        settings.roundingCents = c.coin;
        const BillTotals t = b.totals(settings);
        EXPECT_EQ((QStringList{t.subtotal1.value_or(""), t.subtax1.value_or(""),
                               t.subtotal.value_or(""), t.subtax.value_or(""), t.tax4.value_or(""),
                               t.drinktotal, t.disc, t.billtotal}),
                  c.expected)
            << c.what;
    }
}

TEST_F(BillModelTest, KeyedQuantityStoresTheLineAtTheUnitPriceShown) {
    addLine("T1", 1, "Cola", "d", 2, 2.5, 5, {0.45, 0.45, QVariant(), QVariant()});
    addLine("T1", 3, "Cola", "d", 2, 2.5, 5, {0.45, 0.45, QVariant(), QVariant()});
    OpenBill b = read("T1");
    db::Database db = shared();
    // 12 x 2.50 = 30.00 with both taxes in it: 30 x 10 / 110 = 2.73, 30 x 5 / 105 = 1.43.
    const std::optional<Line> line = b.setKeyedQuantity(db, 3, "Cola", 12, TaxMode::Inclusive);
    ASSERT_TRUE(line);
    EXPECT_EQ(stored("T1", 3), "Cola 12 1 30 2.73 1.43");
    EXPECT_EQ(stored("T1", 1), "Cola 2 1 5 0.45 0.45");
    EXPECT_EQ(b.line(1)->total, m(30));
    EXPECT_EQ(b.line(1)->taxes[1].value, m(1.43));
    EXPECT_FALSE(b.setKeyedQuantity(db, 3, "Tea", 5, TaxMode::Inclusive));
    EXPECT_FALSE(b.setKeyedQuantity(db, 2, "Cola", 5, TaxMode::Inclusive));
}

TEST_F(BillModelTest, SavingWritesOneHeaderRowWhateverTheCaseOfItsId) {
    OpenBill b("T5");
    Header h = b.header();
    h.guests = 3;
    h.server = "Kim";
    h.paid = true;
    b.setHeader(h);
    db::Database db = shared();
    b.save(db);
    h.tableId = "t5";
    h.guests = 5;
    b.setHeader(h);
    b.save(db);
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(TableId || '/' || Guests || '/' || Billpaid) "
                          "FROM tables")
                  .toString(),
              "t5/5/1");
}

}  // namespace
}  // namespace tillora::bill
