/*
 * Checks the rows that billupdate() writes for entries that are not plain items: half-and-half
 * pizzas, vouchers, customer names, no-charge items and cash sales. The inputs do not all come as
 * arguments; prices, names and amounts are first placed in the session's item slots, in vouchval
 * or in the queue of typed answers. Each test then calls billupdate() and compares lines(), which
 * joins the stored columns of table T1 into one text per row.
 */
#include "common/db/recordset.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using orderentry::ItemSlot;
using orderentry::ItemSlots;

class SpecialsTest : public test::WorkstationTest {
  protected:
    enterceipt& open() {
        enterceipt& s = forms::loaded<enterceipt>();
        s.table->setText("T1");
        s.setserver("Sam");
        s.setguests(2);
        s.rowdiv->setText("1");
        return s;
    }
    // name qty sent price total origin taxname font
    QStringList lines() {
        QStringList out;
        // Sorting by line number gives the order on the bill, so the tests also check where a line
        // was placed.
        db::Recordset r = db::Recordset::select(
            shared(), "SELECT * FROM tablecontent WHERE TableId = 'T1' ORDER BY recordid");
        for (; !r.eof(); r.moveNext())
            out << QStringList{r.text("itemname"),      r.text("itemqty"),    r.text("itemordered"),
                               r.text("itemsaleprice"), r.text("linetotal"),  r.text("origin"),
                               r.text("itemtaxname"),   r.text("printerfont")}
                       .join("|");
        return out;
    }
};

// With halfhigh the pizza costs as much as its dearer half: the first half keeps its price and the
// second adds only the difference, 15 - 12 = 3, or 0 when it is not dearer. Without it each half
// costs half its price, 12 / 2 = 6 and 15 / 2 = 7.5, whatever halfsplit says.
TEST_F(SpecialsTest, HalfAndHalfPizzaUnderEachSetting) {
    const struct Case {
        bool high, split;
        const char *first, *second, *half1, *half2;
    } cases[] = {
        {true, false, "12.00", "15.00", "12", "3"},  {true, true, "15.00", "12.00", "15", "0"},
        {true, false, "14.00", "14.00", "14", "0"},  {false, false, "12.00", "15.00", "6", "7.5"},
        {false, true, "12.00", "15.00", "6", "7.5"},
    };
    for (const Case& c : cases) {
        shared().execute("DELETE FROM tablecontent");
        shared().execute("UPDATE setup SET halfhigh = ?, halfsplit = ?", {c.high, c.split});
        enterceipt& s = open();
        s.session().itemslots()[0].name = "Margherita";
        s.session().itemslots()[0].price = Money::fromDouble(format::val(c.first));
        s.session().itemslots()[1].name = "Hawaii";
        s.session().itemslots()[1].price = Money::fromDouble(format::val(c.second));
        // The item pad's order for one pizza.
        s.session().pizza().previous = Money();
        // halfpizza1 writes the heading and halfpizza2 a row of stars, which is why it is called
        // twice, above and below the halves.
        s.billupdate("halfpizza1", "halfpizza1", 45);
        s.billupdate("halfpizza2", "halfpizza2", 45);
        s.billupdate("<Margherita>", "np", 0);
        s.billupdate("<Hawaii>", "np", 1);
        s.billupdate("halfpizza2", "halfpizza2", 45);
        const QString stars(29, '*');
        EXPECT_EQ(lines(), QStringList({">HALF/HALF PIZZA<|||0||c||12", stars + "|||0||c||12",
                                        QString("<Margherita>|1||%1|%1|c||12").arg(c.half1),
                                        QString("<Hawaii>|1||%1|%1|c||12").arg(c.half2),
                                        stars + "|||0||c||12"}))
            << c.first << " then " << c.second << " high " << c.high;
        // The next case has to begin with a new screen and session.
        forms::destroyAll();
    }
}

TEST_F(SpecialsTest, SpecialLinesCarryTheirTextPriceAndNoTax) {
    enterceipt& s = open();
    // The voucher line takes its price from here, so this is set before the call.
    s.vouchval = "50";
    s.billupdate("GV", "V-17", 0);
    s.billupdate("####jane doe####", "tempcust", 45);
    s.billupdate("NC-Burger", "NC", 0);
    // The payment line of a split bill is in the split bills' tests: it takes the total of
    // the split bill open.
    EXPECT_EQ(lines(), QStringList({"#Gift Voucher#V-17|1|1|50|50|m||",
                                    "####JANE DOE####|1|1|0|0|a||", "NC-Burger|1||0|0|m||"}));
    // lines() shows only the tax name, so the rate and the value are checked here.
    EXPECT_EQ(shared()
                  .scalar("SELECT count(*) FROM tablecontent WHERE itemtaxperc IS NOT NULL "
                          "OR itemtaxvalue IS NOT NULL")
                  .toInt(),
              0);
}

// An entry of 0, a negative one or one that is no number leads to another question, but 1000 or
// more ends the sale after one message. The twenty-digit entry is treated as too large and not as
// invalid. An empty answer ends the sale without a message or a line.
TEST_F(SpecialsTest, MiscSaleAmountIsBetweenNothingAndAThousand) {
    const QString ask = "Please enter Cash sale amount";
    const QString refused = "The Cash Amount must be greater then $0.00 and less then $1000.00 ";
    const QString negative = "The Amount entered may not be less than Zero, please try again";
    const QString noAmount = "The Amount entered is not a valid amount of money, please try again";
    const struct Case {
        QStringList typed;
        QStringList shown;
        const char* line;  // nullptr: no line
    } cases[] = {
        {{"999.99"}, {ask}, "#Lunch#|1|1|999.99|999.99|m||"},
        // 0 is asked again; what is no amount is refused, then asked again.
        {{"0", "-5", "abc", "7"}, {ask, ask, negative, ask, noAmount, ask}, "#Lunch#|1|1|7|7|m||"},
        {{"1000"}, {ask, refused}, nullptr},
        {{"99999999999999999999"}, {ask, refused}, nullptr},
        {{""}, {ask}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(",").toStdString());
        shared().execute("DELETE FROM tablecontent");
        enterceipt& s = open();
        ItemSlot& special = s.session().itemslots()[ItemSlots::kSpecial];
        special.name = "#Lunch#";
        special.origin = "m";
        // The answers are queued first because billupdate() asks its questions before it returns.
        for (const QString& t : c.typed) dialogs_.type(t);
        s.billupdate("Cash Sale", "0", 0);
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_EQ(lines(), c.line ? QStringList({c.line}) : QStringList());
    }
}

}  // namespace
}  // namespace tillora
