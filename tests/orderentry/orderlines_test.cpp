// The order's lines without the order screen: an item's price on its cell, the line of a slot
// with its weight, the line stored, the special lines, the misc sale's amount and the stock
// check, on a shared database that is another file than the local one. No widget is made.
#include "common/db/database.h"
#include "common/db/dberror.h"
#include "common/db/locations.h"
#include "common/format/number.h"
#include "orderentry/rules/ordersession.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::ItemPricing;
using orderentry::ItemSlot;
using orderentry::ItemSlots;
using orderentry::MiscAmount;
using orderentry::OrderSession;
using orderentry::ShownDepartment;
using orderentry::StockCheck;
using orderentry::StockControl;

class OrderLinesTest : public test::WorkstationTest {
  protected:
    // An item in `slot` as the item pad places it.
    ItemSlot& item(int slot, const QString& name, double price, const QString& origin = "c") {
        ItemSlot& i = session.itemslots()[slot];
        i.name = name;
        i.price = Money::fromDouble(price);
        i.origin = origin;
        i.printer = "kitchen";
        i.printer2 = "bar";
        i.printerfont = "10";
        i.unit = "-";
        return i;
    }
    // The table opened with its waiter and guests, as the order screen holds it.
    void open(const QString& table) {
        session.settable(table);
        bill::Header h;
        h.tableId = table;
        h.server = "Sam";
        h.guests = 2;
        session.bill() = bill::OpenBill(table);
        session.bill().setHeader(h);
    }
    // The lines of the shared database: name, quantity and price.
    QString stored() {
        return shared()
            .scalar(
                "SELECT group_concat(itemname || printf(' %g %g', itemqty, itemsaleprice), "
                "' | ') FROM (SELECT * FROM tablecontent ORDER BY recordid)")
            .toString();
    }
    // The bill's lines in the local database, where none belongs.
    int localrows() {
        if (!local()
                 .scalar("SELECT count(*) FROM sqlite_master WHERE name = 'tablecontent'")
                 .toInt())
            return 0;
        return local().scalar("SELECT count(*) FROM tablecontent").toInt();
    }

    OrderSession session;
    const ShownDepartment mains{true, "Mains", "kitchen", "A"};
};

// The price a cell shows is the price its line takes, a changed one to the cent as shown,
// whatever the change leaves in the ten-thousandths.
TEST_F(OrderLinesTest, TheLineTakesThePriceItsCellShows) {
    const struct Case {
        const char* what;
        double sale;
        double change;
        bool all;
        bool department;
        const char* table;
        const char* shown;
    } cases[] = {
        {"plain", 10, 0, false, false, "T1", "10"},
        {"plain, four decimals", 9.1234, 0, false, false, "T1", "9.1234"},
        {"all prices, half a cent up", 9.99, 7.5, true, false, "T1", "10.74"},
        {"all prices, below half a cent", 10.01, 2.5, true, false, "T1", "10.26"},
        {"all prices, exactly half a cent", 0.1, 5, true, false, "T1", "0.11"},
        {"a department, with the take-away surcharge", 9.99, 7.5, false, true, "Take Out-1",
         "12.24"},
        {"a negative price, half a cent", -0.1, 5, true, false, "T1", "-0.11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemPricing p;
        p.table = bill::TableRef::of(c.table);
        p.taitem = true;
        p.tasurcharge = 1.5;
        p.checkprice = c.change;
        p.checkpriceall = c.all;
        p.department = c.department;
        const orderentry::ItemPrice price = orderentry::itemprice(c.sale, p);
        EXPECT_EQ(price.shown, c.shown);
        EXPECT_EQ(price.price, Money::fromDouble(format::val(price.shown)));
    }
}

// Order and modify: an item's line carries its slot's price, taxes and printers and the
// department shown; the same item again is one more unit of its line, an item sold by weight
// a line of its own priced for the weight, and a special line prints on the department's
// printer. The bill's lines are in the shared database only.
TEST_F(OrderLinesTest, ASlotsLineIsStoredAndTheSameItemAgainIsOneMoreUnit) {
    open("T1");
    ItemSlot& soup = item(0, "Soup", 6.5);
    soup.taxname[0] = "GST";
    soup.taxperc[0] = 10;
    const orderentry::SlotLine line = session.lineofslot(0, mains);
    EXPECT_FALSE(line.needsweight);
    EXPECT_EQ(line.line.text, "Soup");
    EXPECT_EQ(line.line.price, Money::fromDouble(6.5));
    EXPECT_EQ(line.line.category, "MainsA");
    EXPECT_EQ(line.line.printer, "kitchen");
    EXPECT_EQ(line.line.printer2, "bar");
    EXPECT_EQ(line.line.taxnames[0], "GST");
    EXPECT_EQ(line.line.rates[0], 10);
    EXPECT_FALSE(line.line.ownLine);
    EXPECT_EQ(session.lineofslot(0, ShownDepartment{false, "", "", "B"}).line.category, "B");

    db::Database db = shared();
    const orderentry::StoredLine first = session.storeline(db, line.line, bill::TaxMode::Parallel);
    EXPECT_FALSE(first.added.raised);
    EXPECT_FALSE(first.saveheader);
    const orderentry::StoredLine again = session.storeline(db, line.line, bill::TaxMode::Parallel);
    EXPECT_TRUE(again.added.raised);
    EXPECT_EQ(again.added.recordid, first.added.recordid);

    // Sold by weight: half a kilo of a cheese priced for a kilo.
    ItemSlot& cheese = item(1, "Cheese", 20);
    cheese.weightsell = true;
    cheese.weight = 1;
    cheese.unit = "kg";
    orderentry::SlotLine weighed = session.lineofslot(1, mains);
    ASSERT_TRUE(weighed.needsweight);
    EXPECT_TRUE(weighed.line.ownLine);
    weighed.line = session.weighed(1, weighed.line, bill::readWeight("0.5"));
    EXPECT_EQ(weighed.line.text, ">0.5kg<Cheese");
    EXPECT_EQ(weighed.line.price, Money::fromDouble(10));
    session.storeline(db, weighed.line, bill::TaxMode::Parallel);
    session.storeline(db, weighed.line, bill::TaxMode::Parallel);

    // A divider through the special slot: the department's printer, never the slot's.
    session.itemslots()[ItemSlots::kSpecial].printer = "old";
    ASSERT_TRUE(session.putspecial("div", "div", ItemSlots::kSpecial, Money(), false));
    const orderentry::SlotLine divider = session.lineofslot(ItemSlots::kSpecial, mains);
    EXPECT_FALSE(divider.needsweight);
    EXPECT_TRUE(divider.line.ownLine);
    EXPECT_EQ(divider.line.printer, "kitchen");
    EXPECT_EQ(session.lineofslot(ItemSlots::kSpecial, ShownDepartment{}).line.printer, "old");

    EXPECT_EQ(stored(), "Soup 2 6.5 | >0.5kg<Cheese 1 10 | >0.5kg<Cheese 1 10");
    EXPECT_EQ(localrows(), 0);
}

// Units come off a line that holds them; a line sent in full to kitchen or bar only after a
// pincode given for that very line of that table, which then allows no other.
TEST_F(OrderLinesTest, UnitsComeOffALineThatHoldsThemAndASentOneAfterItsPincode) {
    using orderentry::UnitsOff;
    const auto line = [](double recordid, double qty, double sent) {
        bill::Line l;
        l.recordid = recordid;
        l.qty = qty;
        l.sent = sent;
        return l;
    };
    const struct Case {
        const char* what;
        bill::Line line;
        qlonglong units;
        UnitsOff off;
    } cases[] = {
        {"all of an unsent line", line(1, 2, 0), 2, UnitsOff::Allowed},
        {"one of a line half sent", line(1, 2, 1), 1, UnitsOff::Allowed},
        {"more than the line holds", line(1, 2, 0), 3, UnitsOff::Few},
        {"more than a sent line holds", line(1, 2, 2), 3, UnitsOff::Few},
        {"a line without units", line(1, 0, 0), 1, UnitsOff::Nothing},
        {"a line sent in full", line(1, 2, 2), 1, UnitsOff::NeedsPincode},
        {"its pincode's line", line(2, 2, 2), 2, UnitsOff::Allowed},
    };
    session.allowremoval("T1", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(session.unitsoff(c.line, c.units, "T1"), c.off);
    }
    // The pincode was given for T1's line 2 only.
    EXPECT_EQ(session.unitsoff(line(2, 2, 2), 1, "T2"), UnitsOff::NeedsPincode);
    session.allowremoval("T2", 2);
    EXPECT_EQ(session.unitsoff(line(2, 2, 2), 1, "T2"), UnitsOff::Allowed);
    EXPECT_EQ(session.unitsoff(line(2, 2, 2), 1, "T1"), UnitsOff::NeedsPincode);
    EXPECT_EQ(OrderSession().unitsoff(line(0, 1, 1), 1, ""), UnitsOff::NeedsPincode);
}

// No charge: one unit comes off the line and its free line waits in the special slot, with no
// printer or tax left from the line before; a line the bill does not hold gives nothing, and
// one at no charge already is not given again.
TEST_F(OrderLinesTest, ALineGivenFreeLosesAUnitAndItsFreeLineWaitsInTheSpecialSlot) {
    open("T1");
    item(0, "Soup", 6.5);
    db::Database db = shared();
    session.storeline(db, session.lineofslot(0, mains).line, bill::TaxMode::Parallel);
    session.storeline(db, session.lineofslot(0, mains).line, bill::TaxMode::Parallel);
    ItemSlot& special = session.itemslots()[ItemSlots::kSpecial];
    special.printer = "kitchen";
    special.taxperc[0] = 10;
    special.price = Money::fromDouble(3);

    EXPECT_EQ(session.nocharge(db, "Steak", bill::TaxMode::Parallel), std::nullopt);
    EXPECT_EQ(special.printer, "kitchen");
    EXPECT_EQ(session.nocharge(db, "Soup", bill::TaxMode::Parallel), "NC-Soup");
    EXPECT_EQ(special.name, "NC-Soup");
    EXPECT_EQ(special.origin, "m");
    EXPECT_EQ(special.price, Money());
    EXPECT_EQ(special.printer, "");
    EXPECT_EQ(special.taxperc[0], 0);
    EXPECT_EQ(stored(), "Soup 1 6.5");
    EXPECT_EQ(localrows(), 0);

    for (const char* line : {"NC-Soup", "NCSoup", "NC"})
        EXPECT_TRUE(OrderSession::atnocharge(line));
    for (const char* line : {"Soup", "nc-Soup", " NC-Soup"})
        EXPECT_FALSE(OrderSession::atnocharge(line));
}

// A move waits for the table touched next and ends there, moved or refused: the bill goes with
// its lines onto a free table, never onto one in use, which keeps its own.
TEST_F(OrderLinesTest, AMoveTakesTheBillOntoTheTableTouchedNextAndEndsThere) {
    const QString folder = db::sharedLocation().folder;
    db::Database db = shared();
    item(0, "Soup", 6.5);
    for (const char* table : {"T1", "T3"}) {
        ASSERT_EQ(OrderSession::take(folder, table, "TILL1").result, tables::LockResult::Taken);
        open(table);
        session.storeline(db, session.lineofslot(0, mains).line, bill::TaxMode::Parallel);
        session.bill().save(db);
    }
    const auto tables = [this] {
        return shared()
            .scalar(
                "SELECT group_concat(TableId, ' ') FROM (SELECT DISTINCT TableId FROM "
                "tablecontent ORDER BY TableId)")
            .toString();
    };
    EXPECT_FALSE(session.moving());
    session.startmove(" T1 ");
    EXPECT_TRUE(session.moving());
    EXPECT_EQ(session.movesource(), "T1");
    EXPECT_EQ(session.move(db::sharedLocation, "T3", "TILL1").result,
              tables::MoveResult::TargetInUse);
    EXPECT_FALSE(session.moving());
    EXPECT_EQ(tables(), "T1 T3");

    session.startmove("T1");
    EXPECT_EQ(session.move(db::sharedLocation, "T2", "TILL1").result, tables::MoveResult::Moved);
    EXPECT_FALSE(session.moving());
    EXPECT_EQ(tables(), "T2 T3");
    EXPECT_EQ(localrows(), 0);

    // A move ends before the shared database is found: one that cannot be opened ends it too.
    session.startmove("T2");
    EXPECT_THROW(
        session.move([]() -> db::SharedLocation { throw db::DbError(1, "gone"); }, "T4", "TILL1"),
        db::DbError);
    EXPECT_FALSE(session.moving());
}

// A quick sale stores its header with each line; no other kind of bill does.
TEST_F(OrderLinesTest, AQuickSaleStoresItsHeaderWithEachLine) {
    const struct Case {
        const char* table;
        bool saveheader;
    } cases[] = {{"CS-TILL1", true}, {" CS-TILL1", true}, {"T1", false}, {"Take Out-3", false}};
    db::Database db = shared();
    item(0, "Cola", 3, "d");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        open(c.table);
        EXPECT_EQ(session.storeline(db, session.lineofslot(0, mains).line, bill::TaxMode::Parallel)
                      .saveheader,
                  c.saveheader);
    }
}

// Each special line is written into the special slot with its text, kind and price, and sends
// the touch there; an item's product and id are no special line and leave the slot alone.
TEST_F(OrderLinesTest, TheSpecialLinesAreWrittenIntoTheSpecialSlot) {
    open("T1");
    const struct Case {
        const char* product;
        const char* id;
        bool special;
        const char* name;
        const char* origin;
        double price;
        const char* font;  // the printer font the slot is left with
    } cases[] = {
        {"GV", "1234", true, "#Gift Voucher#1234", "m", 25, "9"},
        {"Ann Lee", "tempcust", true, "ANN LEE", "a", 0, "9"},
        {"NC-Soup", "NC", true, "NC-Soup", "m", 0, "9"},
        {"Paid by Ann", "SB", true, "Paid by Ann", "m", 0, "9"},
        {"div", "div", true, "-------------------------------", "c", 0, "12"},
        {"halfpizza1", "halfpizza1", true, ">HALF/HALF PIZZA<", "c", 0, "12"},
        {"halfpizza2", "halfpizza2", true, "*****************************", "c", 0, "12"},
        {"Steak", "17", false, "before", "x", 1, "9"},
        {"Cash Sale", "0", false, "before", "x", 1, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ItemSlot& special = session.itemslots()[ItemSlots::kSpecial];
        special = ItemSlot{};
        special.id = 5;
        special.name = "before";
        special.origin = "x";
        special.price = Money::fromDouble(1);
        special.printerfont = "9";
        EXPECT_EQ(session.putspecial(c.product, c.id, 0, Money::fromDouble(25), false), c.special);
        EXPECT_EQ(special.id, c.special ? 0 : 5);
        EXPECT_EQ(special.name, c.name);
        EXPECT_EQ(special.origin, c.origin);
        EXPECT_EQ(special.price, Money::fromDouble(c.price))
            << special.price.toString().toStdString();
        EXPECT_EQ(special.printerfont, c.font);
    }
}

// The halves of a half-and-half pizza: the first at half its price, the second at half its own
// or, with the dearer half setting the price, at what the dearer half adds.
TEST_F(OrderLinesTest, APizzaHalfIsPricedFromItsOwnSlotAndTheHalfBefore) {
    item(0, "Margherita", 12);
    item(1, "Hawaii", 15);
    const struct Case {
        bool high;
        double first, second;
    } cases[] = {{true, 12, 3}, {false, 6, 7.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high);
        session.pizza().previous = Money();
        ASSERT_TRUE(session.putspecial("<Margherita>", "np", 0, Money(), c.high));
        const ItemSlot& half = session.itemslots()[ItemSlots::kSpecial];
        EXPECT_EQ(half.name, "<Margherita>");
        EXPECT_EQ(half.price, Money::fromDouble(c.first));
        EXPECT_EQ(session.pizza().previous, Money::fromDouble(12));
        ASSERT_TRUE(session.putspecial("<Hawaii>", "np", 1, Money(), c.high));
        EXPECT_EQ(half.price, Money::fromDouble(c.second));
        EXPECT_EQ(session.pizza().previous, Money::fromDouble(15));
    }
}

// A touch on the item pad adds the item; with "Half Pizza" touched, the first item is the
// pizza's heading, separator and first half, the second its second half and closing separator,
// and the pizza is then complete, its surcharges let go.
TEST_F(OrderLinesTest, APizzaInHalvesTakesTwoTouches) {
    const auto lines = [&](const QString& caption, const QString& tag, int slot) {
        QStringList out;
        for (const orderentry::Touch& t : session.touched(caption, tag, slot))
            out << QString("%1/%2/%3").arg(t.product, t.id).arg(t.slot);
        return out.join(" ");
    };
    using orderentry::PizzaStep;
    EXPECT_EQ(session.pizzastep(), PizzaStep::Item);
    EXPECT_EQ(lines("Steak", "17", 3), "Steak/17/3");
    session.stepped(PizzaStep::Item);
    EXPECT_EQ(session.pizzastep(), PizzaStep::Item);

    session.pizza().on = true;
    session.pizza().dinein = 1.5;
    session.pizza().previous = Money::fromDouble(9);
    ASSERT_EQ(session.pizzastep(), PizzaStep::FirstHalf);
    EXPECT_EQ(lines("Margherita", "5", 0),
              "halfpizza1/halfpizza1/45 halfpizza2/halfpizza2/45 <Margherita>/np/0");
    EXPECT_EQ(session.pizza().previous, Money());
    // Until the lines are on the bill the touch is still the first half.
    EXPECT_EQ(session.pizzastep(), PizzaStep::FirstHalf);
    session.stepped(PizzaStep::FirstHalf);
    ASSERT_EQ(session.pizzastep(), PizzaStep::SecondHalf);
    EXPECT_EQ(lines("Hawaii", "6", 1), "<Hawaii>/np/1 halfpizza2/halfpizza2/45");
    EXPECT_TRUE(session.pizza().on);
    EXPECT_EQ(session.pizza().dinein, 1.5);
    session.stepped(PizzaStep::SecondHalf);
    EXPECT_EQ(session.pizzastep(), PizzaStep::Item);
    EXPECT_FALSE(session.pizza().on);
    EXPECT_EQ(session.pizza().dinein, 0);
}

// The misc sale's amount: to the cent, nothing or beyond 999.99 ends the sale, what is no
// amount is refused as a tender is and asked again.
TEST_F(OrderLinesTest, TheMiscSaleAmountIsReadAsATender) {
    using Kind = MiscAmount::Kind;
    const struct Case {
        const char* typed;
        Kind kind;
        double amount;
    } cases[] = {
        {"", Kind::None, 0},
        {"  ", Kind::None, 0},
        {"12.5", Kind::Amount, 12.5},
        {"12.345", Kind::Refused, 0},
        {"0", Kind::Amount, 0},
        {"999.99", Kind::Amount, 999.99},
        {"1000", Kind::TooLarge, 0},
        {"1,000", Kind::Refused, 0},
        {"12 dollars", Kind::Refused, 0},
        {"-5", Kind::Refused, 0},
        {"99999999999999999999", Kind::TooLarge, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const MiscAmount m = OrderSession::miscamount(c.typed);
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.amount, Money::fromDouble(c.amount));
        EXPECT_EQ(m.refusal.isEmpty(), c.kind != Kind::Refused);
    }
}

// The stock check: an item is refused once an ingredient is used up, counting what the open
// bills hold of it; an ingredient left at nothing or below its reorder level is told about.
// What stock control does not watch is never read.
TEST_F(OrderLinesTest, AnItemIsRefusedOnceAnIngredientIsUsedUp) {
    shared().execute(
        "INSERT INTO stock (productname, ing1, qty1, ing2, qty2) VALUES "
        "('Steak', 'Beef', 0.25, 'Pepper', 0.1), ('Wine', 'Red wine', 0.15, NULL, NULL)");
    shared().execute(
        "INSERT INTO bulkstock (stockname, qty, unit, reorder) VALUES ('beef', 0.5, 'kg', NULL), "
        "('Pepper', 0.3, 'kg', 0.25), ('Red wine', 0.3, 'l', NULL)");
    int opened = 0;
    const auto database = [&] {
        ++opened;
        return shared();
    };
    const auto check = [&](const QString& product, const QString& id, int slot, StockControl mode,
                           bool special = false) {
        const StockCheck c = session.checkstock(product, id, slot, mode, special, database);
        QStringList out;
        for (const orderentry::LowStock& low : c.low)
            out << low.name + "=" + QString::number(low.remaining) + low.unit;
        if (c.usedup) out << "used up: " + *c.usedup;
        return out.join(" ");
    };
    item(0, "Steak", 24);
    item(1, "Wine", 8, "w");
    item(2, "#Steak#", 24);

    EXPECT_EQ(check("Steak", "1", 0, StockControl::On), "Pepper=0.2kg");
    EXPECT_EQ(check("Wine", "2", 1, StockControl::On), "");
    EXPECT_EQ(opened, 2);
    // One steak on the open bills: a second leaves no beef and little pepper; with two, a
    // third has no beef.
    shared().execute(
        "INSERT INTO tablecontent (TableId, itemname, itemqty) VALUES ('T8', "
        "'Steak', 0.5), ('T9', 'Steak', 0.5)");
    EXPECT_EQ(check("Steak", "1", 0, StockControl::On), "beef=0kg Pepper=0.1kg");
    shared().execute("UPDATE tablecontent SET itemqty = 1");
    EXPECT_EQ(check("Steak", "1", 0, StockControl::On), "used up: Beef");
    EXPECT_EQ(check("Steak", "1", 0, StockControl::Drinks), "");
    EXPECT_EQ(check("Wine", "2", 1, StockControl::Drinks), "");
    EXPECT_EQ(opened, 5);

    // Never read: stock control off, the lines that are no item, the misc sale, a special
    // item, a slot that is no item cell.
    EXPECT_EQ(check("Steak", "1", 0, StockControl::Off), "");
    for (const char* id : {"tempcust", "NC", "SB", "div", "halfpizza1", "halfpizza2"})
        EXPECT_EQ(check("Steak", id, 0, StockControl::On), "") << id;
    EXPECT_EQ(check("GV", "1", 0, StockControl::On), "");
    EXPECT_EQ(check("Cash Sale", "0", 0, StockControl::On), "");
    EXPECT_EQ(check("#Steak#", "3", 2, StockControl::On), "");
    EXPECT_EQ(check("Steak", "1", ItemSlots::kSpecial, StockControl::On), "");
    EXPECT_EQ(check("Steak", "1", 0, StockControl::Specials, false), "");
    EXPECT_EQ(opened, 5);
    EXPECT_EQ(session.itemslots()[0].origin, "c");

    // The special department's items are watched, and sort as specials once they pass.
    EXPECT_EQ(check("Wine", "2", 1, StockControl::Specials, true), "");
    EXPECT_EQ(session.itemslots()[1].origin, "s");
    EXPECT_EQ(check("Steak", "1", 0, StockControl::Specials, true), "used up: Beef");
    EXPECT_EQ(session.itemslots()[0].origin, "c");
    EXPECT_EQ(opened, 7);
}

}  // namespace
}  // namespace tillora
