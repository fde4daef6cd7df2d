#include "common/db/recordset.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/snapshot.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using orderentry::ItemSlot;
using orderentry::ItemSlots;

const QString kNotReady = QStringLiteral(
    "PLEASE ENSURE THE SELECTED TABLE CONTAINS THE AMOUNT OF PEOPLE AND THE SERVERS NAME");

class BillUpdateTest : public test::WorkstationTest {
  protected:
    // The screen with a bill open on `id`, served by Sam for `guests`.
    enterceipt& open(const QString& id, const QString& guests = "2",
                     const QString& waiter = "Sam") {
        enterceipt& s = forms::loaded<enterceipt>();
        s.table->setText(id);
        s.setserver(waiter);
        s.setguests(format::val(guests), guests);
        s.rowdiv->setText("1");
        s.catbutt[0]->setText("Mains");
        s.globcat->setText("0");
        s.bill[0]->setVisible(true);
        return s;
    }
    static void slot(int n, const QString& name, const QString& price, const QString& origin = "c",
                     std::array<double, 4> rates = {}) {
        ItemSlot& i = forms::loaded<enterceipt>().session().itemslots()[n];
        i.name = name;
        i.price = Money::fromDouble(format::val(price));
        i.origin = origin;
        i.taxperc = rates;
        for (int t = 0; t < 4; ++t) i.taxname[t] = rates[t] > 0 ? QString("T%1").arg(t + 1) : "";
        i.printer = "kitchen";
        i.printerfont = "12";
    }
    // recordid name qty sent price total origin tax1..tax4
    QStringList lines(const QString& id) {
        QStringList out;
        db::Recordset r = db::Recordset::select(
            shared(), "SELECT * FROM tablecontent WHERE TableId = ? ORDER BY recordid", {id});
        for (; !r.eof(); r.moveNext())
            out << QStringList{r.text("recordid"),      r.text("itemname"),
                               r.text("itemqty"),       r.text("itemordered"),
                               r.text("itemsaleprice"), r.text("linetotal"),
                               r.text("origin"),        r.text("itemtaxvalue"),
                               r.text("itemtaxvalue2"), r.text("itemtaxvalue3"),
                               r.text("itemtaxvalue4")}
                       .join(" ")
                       .trimmed();
        return out;
    }
};

TEST_F(BillUpdateTest, ItemsBecomeLinesAndAgainAfterTheLastDividerOnly) {
    enterceipt& s = open("T1");
    slot(0, "Burger", "12.50", "c", {10, 0, 0, 0});
    slot(1, "Chips", "4.00");
    s.billupdate("Burger", "1", 0);
    s.billupdate("Burger", "1", 0);
    s.billupdate("Chips", "2", 1);
    EXPECT_EQ(lines("T1"), QStringList({"1 Burger 2  12.5 25 c 2.5", "2 Chips 1  4 4 c"}));

    s.divbutt_Click();
    EXPECT_EQ(s.rowdiv->text(), "3");
    s.billupdate("Burger", "1", 0);
    s.billupdate("Burger", "1", 0);
    EXPECT_EQ(lines("T1").mid(2), QStringList({"3 ------------------------------- 1  0 0 c",
                                               "4 Burger 2  12.5 25 c 2.5"}));
    EXPECT_EQ(s.bill[0]->rowsWithHeader(), 5);
}

TEST_F(BillUpdateTest, FourTaxesUnderEachTaxMode) {
    const struct Case {
        bool incl, casc;
        const char* price;
        std::array<double, 4> rates;
        const char* taxes;
    } cases[] = {
        {false, false, "10.00", {10, 5, 0, 2}, "1 0.5  0.2"},
        {false, true, "10.00", {10, 5, 0, 0}, "1 0.55"},  // 5 % of 10.00 + 1.00
        {true, false, "11.50", {15, 0, 0, 0}, "1.5"},     // 11.50 x 15 / 115
        {true, false, "11.00", {10, 10, 0, 0}, "1 1"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString("T%1").arg(++n);
        enterceipt& s = open(id);
        shared().execute("UPDATE setup SET incltax = ?, taxcasc = ?", {c.incl, c.casc});
        preferences::settings().reloadBusiness(shared());
        slot(0, "Steak", c.price, "c", c.rates);
        s.billupdate("Steak", "1", 0);
        EXPECT_EQ(lines(id).value(0), QString("1 Steak 1  %1 %1 c %2")
                                          .arg(QString::number(QString(c.price).toDouble()))
                                          .arg(c.taxes))
            << id.toStdString();
    }
}

TEST_F(BillUpdateTest, LineNumbersAreWholeAndTheFirstDrinkGetsItsHeader) {
    shared().execute(
        "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, origin) VALUES "
        "('T1', 5, 'Soup', 1, 'c'), ('T1', 5.2, '[EXTRA]', 1, 'c'), "
        "('Delivery7', -4, '~', NULL, 'a'), ('Delivery7', -1, 'Welcome', NULL, 'a')");
    enterceipt& s = open("T1");
    slot(0, "Bread", "3.00");
    slot(1, "Cola", "2.00", "d");
    s.billupdate("Bread", "1", 0);
    s.billupdate("Cola", "2", 1);
    s.billupdate("Cola", "2", 1);
    EXPECT_EQ(lines("T1").mid(2),
              QStringList(
                  {"6 Bread 1  3 3 c", "7 ----------BEVERAGES--------     ca", "8 Cola 2  2 4 d"}));
    open("Delivery7", "", "");
    s.billupdate("Bread", "1", 0);
    EXPECT_EQ(lines("Delivery7").last(), "1 Bread 1  3 3 c");
}

TEST_F(BillUpdateTest, ItemSoldByWeightIsPricedForTheWeightTyped) {
    enterceipt& s = open("T1");
    slot(0, "Cheese", "20.00");
    ItemSlot& cheese = s.session().itemslots()[0];
    cheese.weightsell = true;
    cheese.unit = "kg";
    const struct Case {
        double per;
        const char* typed;
        const char* line;
    } cases[] = {
        {1, "0.5", "1 >0.5kg<Cheese 1  10 10 c"},
        {0, "2", "2 >2kg<Cheese 1  40 40 c"},  // no weight set: the price is per kg
        {1, "", nullptr},
        {1, "0", nullptr},
        {1, "-1", nullptr},
    };
    int stored = 0;
    for (const Case& c : cases) {
        cheese.weight = c.per;
        dialogs_.type(c.typed);
        s.billupdate("Cheese", "1", 0);
        ASSERT_EQ(dialogs_.texts().size(), 1);
        EXPECT_EQ(boxes().first(),
                  "CHEESE\r\rHas been setup to be sold by a given weight\rPlease "
                  "enter the weight of the purchase in KG");
        if (c.line) {
            ++stored;
            EXPECT_EQ(lines("T1").last(), c.line);
        }
        EXPECT_EQ(lines("T1").size(), stored) << c.typed;
    }
}

TEST_F(BillUpdateTest, AWeightThatIsNoPlainNumberInRangeIsRefusedWithItsMessage) {
    enterceipt& s = open("T1");
    slot(0, "Cheese", "20.00");
    ItemSlot& cheese = s.session().itemslots()[0];
    cheese.weightsell = true;
    cheese.weight = 1;
    cheese.unit = "kg";
    const QString refused =
        "The weight must be a plain number greater than 0 and not more than 99999, such as 0.5";
    const struct Case {
        QString typed;
        const char* line;  // none: refused with the message
    } cases[] = {
        {"123456789012345", nullptr},  // would be a line of 2.5e15
        {"1" + QString(308, '0'), nullptr},
        {"99999.01", nullptr},
        {QString("0.5") + QChar(0) + "x", nullptr},
        {"0.5", nullptr},
        {"2kg", nullptr},
        {"1e3", nullptr},
        {"+2", nullptr},
        {"1,5", nullptr},
        {"abc", nullptr},
        {"-1abc", nullptr},
        {"0.5abc", nullptr},
        {"99999", "1 >99999kg<Cheese 1  1999980 1999980 c"},
        {"\t0.25 ", "2 >0.25kg<Cheese 1  5 5 c"},
        {".5", "3 >.5kg<Cheese 1  10 10 c"},
    };
    int stored = 0;
    for (const Case& c : cases) {
        dialogs_.type(c.typed);
        s.billupdate("Cheese", "1", 0);
        const QStringList shown = boxes();
        if (c.line) {
            ++stored;
            EXPECT_EQ(shown.size(), 1) << c.typed.toStdString();
            EXPECT_EQ(lines("T1").value(stored - 1), c.line);
        } else {
            ASSERT_EQ(shown.size(), 2) << c.typed.toStdString();
            EXPECT_EQ(shown[1], refused);
        }
        EXPECT_EQ(lines("T1").size(), stored) << c.typed.toStdString();
    }
    // Nothing that is no finite number reached a field, and the total is that of the lines.
    EXPECT_EQ(shared()
                  .scalar("SELECT count(*) FROM tablecontent WHERE abs(linetotal) > 1e15 OR "
                          "abs(itemsaleprice) > 1e15")
                  .toInt(),
              0);
    EXPECT_EQ(s.billtotal->text(), "1999995.00");
}

TEST_F(BillUpdateTest, OnlyATableWithWaiterAndGuestsTakesLinesUnlessQuickSaleOrTakeAway) {
    const struct Case {
        const char* table;
        const char* guests;
        const char* waiter;
        bool taken;
    } cases[] = {
        {"T1", "0", "Sam", false},    {"T2", "2", "", false},       {"CS-TILL1", "", "Sam", true},
        {"CS-TILL2", "1", "", false}, {"Take Out-4", "", "", true}, {"Delivery9", "0", "", true},
    };
    for (const Case& c : cases) {
        enterceipt& s = open(c.table, c.guests, c.waiter);
        slot(0, "Tea", "2.00");
        s.billupdate("Tea", "1", 0);
        EXPECT_EQ(lines(c.table).size(), c.taken ? 1 : 0) << c.table;
        EXPECT_EQ(boxes(), c.taken ? QStringList() : QStringList({kNotReady})) << c.table;
    }
    // A quick sale gets its bill header with its first line.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables WHERE TableId = 'CS-TILL1'").toInt(), 1);
}

}  // namespace
}  // namespace tillora
