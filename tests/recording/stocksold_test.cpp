#include "recording/rules/stocksold.h"

#include <QRegularExpression>

#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "support/workstation.h"

namespace tillora {
namespace {

const QString kTable = QStringLiteral("12");
const QDateTime kSale(QDate(2026, 12, 15), QTime(20, 15, 30));
const QString kDay = QStringLiteral("2026-12-15 00:00:00");

bill::Line line(const QString& text, std::optional<double> qty, double price,
                const QString& origin = QStringLiteral("c"), double recordid = 1) {
    bill::Line l;
    l.tableId = kTable;
    l.itemname = text;
    l.qty = qty;
    l.price = Money::fromDouble(price);
    l.origin = origin;
    l.recordid = recordid;
    return l;
}

class StockSoldTest : public test::WorkstationTest {
  protected:
    // Books the bill as the payment does: inside a unit of work on the shared database.
    void book(const QVector<bill::Line>& lines, const QString& cycle = QStringLiteral("2"),
              const QDateTime& now = kSale) {
        db::Database db = shared();
        db::Transaction unit(db);
        recording::writestocksold(db, lines, kTable, cycle, now);
        unit.commit();
    }

    // "item|qty|unit|ori|sval" of every shift row, in table order.
    QStringList shiftRows(db::Database db) {
        QStringList rows;
        db::Recordset r = db::Recordset::select(
            db, "SELECT item, qty, unit, ori, sval, ldate FROM shiftstocksales ORDER BY rowid");
        for (; !r.eof(); r.moveNext()) {
            EXPECT_EQ(r.text("ldate"), kDay) << r.text("item").toStdString();
            rows << QStringList{r.text("item"), QString::number(r.number("qty")), r.text("unit"),
                                r.text("ori"), QString::number(r.number("sval"))}
                        .join('|');
        }
        return rows;
    }

    // "name|year|origin|month columns...|soldtotal" of every row of a yearly table.
    QStringList yearRows(const QString& table) {
        QStringList rows;
        db::Recordset r =
            db::Recordset::select(shared(), "SELECT * FROM " + table + " ORDER BY rowid");
        for (; !r.eof(); r.moveNext()) {
            QStringList cells{r.text("ProductName"), r.text("currentyear"), r.text("origin")};
            for (const char* m : {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep",
                                  "oct", "nov", "dec", "soldtotal"})
                cells << QString::number(r.number(m));
            rows << cells.join('|');
        }
        return rows;
    }

    void setMode(const char* field) {
        shared().execute(
            "UPDATE setup SET stockcontrolactive = 0, stockcontroldrink = 0, "
            "stockcontrolspecials = 0");
        if (*field) shared().execute(QStringLiteral("UPDATE setup SET %1 = 1").arg(field));
    }

    void addRaw(const QString& name, double qty, const QString& unit) {
        shared().execute("INSERT INTO bulkstock (stockname, qty, unit) VALUES (?, ?, ?)",
                         {name, qty, unit});
    }
    double raw(const QString& name) {
        return shared().scalar("SELECT qty FROM bulkstock WHERE stockname = ?", {name}).toDouble();
    }
    // "name|remqty|comment|unit|ldate|ltime" of every raw-stock log row.
    QStringList logRows() {
        QStringList rows;
        db::Recordset r = db::Recordset::select(
            shared(),
            "SELECT ProductName, remqty, comment, unit, ldate, ltime, addqty FROM rawlog ORDER "
            "BY id");
        for (; !r.eof(); r.moveNext()) {
            EXPECT_TRUE(r.isNull("addqty"));
            rows << QStringList{r.text("ProductName"), QString::number(r.number("remqty")),
                                r.text("comment"),     r.text("unit"),
                                r.text("ldate"),       r.text("ltime")}
                        .join('|');
        }
        return rows;
    }
    void addItem(const QString& name, const QVector<std::pair<QString, double>>& ingredients) {
        QString sql = "INSERT INTO stock (productname";
        QString values = "?";
        QVariantList params{name};
        for (int i = 0; i < ingredients.size(); ++i) {
            sql += QStringLiteral(", ing%1, qty%1").arg(i + 1);
            values += ", ?, ?";
            params << ingredients[i].first << ingredients[i].second;
        }
        shared().execute(sql + ") VALUES (" + values + ")", params);
    }
    void addModifier(const QString& table, const QString& name, double itemline, const QString& ing,
                     const QString& ingqty) {
        shared().execute(
            "INSERT INTO modifierdetail (TableId, modname, id, ing, ingqty) VALUES (?, ?, ?, ?, ?)",
            {table, name, itemline, ing, ingqty});
    }
};

TEST_F(StockSoldTest, EveryKindOfLineIsBookedInTheSharedShiftAndYearTablesUnderItsOwnText) {
    const QString divider(31, '-');
    book({
        line("Burger", 2, 8.5),
        line(">1.05kg<Prawns", 1, 30),
        line(">10kg<Flour", 1, 2),
        line(">0.5lb<Ham", 1, 4),
        line(">2<Rice", 1, 3),
        line("[extra cheese]", 1, 1.5, "c", 1.1),
        line("Lager", 3, 4.2, "r"),
        line("Merlot", 1, 7, "w"),
        line("Cola", 1, 2.5, "d"),
        line("Gin Tonic", 1, 6, "x"),
        line("Chef Special", 1, 12, "s"),
        line("Misc", 1, 5, "m"),
        line("Soup", -1, 4),
        // Nothing sold: markers, the divider, no units, a half-and-half line without weight.
        line("#Delivery Surcharge#", 1, 3, "ab"),
        line("#Gift Voucher#77", 1, 20, "m"),
        line(divider, 1, 0),
        line(divider + "-", 1, 0),
        line("Fries", 0, 3),
        line("Salad", std::nullopt, 3),
        line(">HALF/HALF PIZZA<", 1, 14),
    });
    const QStringList expected{
        "Burger|2|No|MEALS SOLD|17",
        "Prawns in kg|1.05|kg|MEALS SOLD|31.5",
        "Flour in kg|10|kg|MEALS SOLD|20",
        "Ham in lb|0.5|lb|MEALS SOLD|2",
        "Rice in |2|No|MEALS SOLD|6",
        "extracheese|1|No|MEALS SOLD|1.5",
        "Lager|3|No|BEER SOLD|12.6",
        "Merlot|1|No|WINE SOLD|7",
        "Cola|1|No|DRINKS SOLD|2.5",
        "Gin Tonic|1|No|MIXED SOLD|6",
        "Chef Special|1|No||12",
        "Misc|1|No||5",
        "Soup|-1|No|MEALS SOLD|-4",
        // A divider of another length is a line like any other.
        QString(32, '-') + "|1|No|MEALS SOLD|0",
    };
    EXPECT_EQ(shiftRows(shared()), expected);

    QStringList year;
    for (const QString& row : expected) {
        const QStringList f = row.split('|');
        // December's column and the total carry the quantity; the first sale's origin words.
        year << QStringList{f[0], "2026", f[3], "0", "0", "0", "0",  "0",
                            "0",  "0",    "0",  "0", "0", "0", f[1], f[1]}
                    .join('|');
    }
    EXPECT_EQ(yearRows("stocksales2"), year);
    EXPECT_EQ(shared().scalar("SELECT count(DISTINCT datesoldlast) FROM stocksales2").toString(),
              "1");
    EXPECT_EQ(shared().scalar("SELECT datesoldlast FROM stocksales2").toString(), kDay);
    for (const char* other : {"stocksales1", "stocksales3", "stocksales4", "stocksales5"})
        EXPECT_TRUE(yearRows(other).isEmpty()) << other;
    // The local file keeps none of it.
    EXPECT_EQ(local().scalar("SELECT count(*) FROM shiftstocksales").toInt(), 0);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM stocksales2").toInt(), 0);
}

TEST_F(StockSoldTest, AnItemSoldAgainAddsToItsRowsAndTheMonthOfEachSale) {
    // Two lines of one text on one bill: one row each, the sums.
    book({line("Burger", 2, 8.5), line("burger", 1, 9, "s"),
          line("[extra cheese]", 1, 1.5, "c", 1.1)},
         "4", QDateTime(QDate(2026, 10, 3), QTime(12, 0)));
    // A later bill in another month; the modifier keyed with other blanks is the same item.
    book({line("Burger", 1, 8.5, "c"), line("[ extra  cheese ]", 2, 1.5, "c", 2.2)}, "4");

    db::Recordset shift =
        db::Recordset::select(shared(), "SELECT * FROM shiftstocksales ORDER BY rowid");
    ASSERT_EQ(shift.recordCount(), 2);
    EXPECT_EQ(shift.text("item"), "Burger");
    EXPECT_DOUBLE_EQ(shift.number("qty"), 4);
    EXPECT_DOUBLE_EQ(shift.number("sval"), 34.5);
    // The words and the day of the last booking.
    EXPECT_EQ(shift.text("ori"), "MEALS SOLD");
    EXPECT_EQ(shift.text("ldate"), kDay);
    shift.moveNext();
    EXPECT_EQ(shift.text("item"), "extracheese");
    EXPECT_DOUBLE_EQ(shift.number("qty"), 3);
    EXPECT_DOUBLE_EQ(shift.number("sval"), 4.5);

    // The year row keeps the first sale's origin words; October's column is `Oct`.
    db::Recordset year =
        db::Recordset::select(shared(), "SELECT * FROM stocksales4 ORDER BY rowid");
    ASSERT_EQ(year.recordCount(), 2);
    EXPECT_EQ(year.text("ProductName"), "Burger");
    EXPECT_EQ(year.text("origin"), "MEALS SOLD");
    EXPECT_EQ(year.text("datesoldlast"), kDay);
    EXPECT_DOUBLE_EQ(year.number("Oct"), 3);
    EXPECT_DOUBLE_EQ(year.number("dec"), 1);
    EXPECT_DOUBLE_EQ(year.number("soldtotal"), 4);
    year.moveNext();
    EXPECT_DOUBLE_EQ(year.number("Oct"), 1);
    EXPECT_DOUBLE_EQ(year.number("dec"), 2);
    EXPECT_DOUBLE_EQ(year.number("soldtotal"), 3);
}

TEST_F(StockSoldTest, AShippedYearRowIsAddedToAsItStandsAndItsTotalIsTheSumOfItsMonths) {
    // A row of an earlier program: months without values and a total that disagrees.
    shared().execute(
        "INSERT INTO stocksales1 (ProductName, currentyear, datesoldlast, origin, jan, mar, Oct, "
        "soldtotal) VALUES ('Lager', 2026, '2026-01-05 00:00:00', 'DRINKS SOLD', 4, 2.5, 1, 99)");
    shared().execute(
        "INSERT INTO shiftstocksales (item, qty, unit, ori, sval, ldate) VALUES ('Lager', NULL, "
        "'No', 'DRINKS SOLD', NULL, '2026-12-14 00:00:00')");
    book({line("Lager", 2, 4, "r")}, " 1 ");
    EXPECT_EQ(yearRows("stocksales1"),
              QStringList{"Lager|2026|DRINKS SOLD|4|0|2.5|0|0|0|0|0|0|1|0|2|9.5"});
    EXPECT_EQ(shiftRows(shared()), QStringList{"Lager|2|No|BEER SOLD|8"});
}

TEST_F(StockSoldTest, ACycleYearThatNamesNoYearlyTableFailsTheBooking) {
    for (const char* cycle : {"", "0", "6", "12", "1;", "stocksales1", "x"}) {
        db::Database db = shared();
        db::Transaction unit(db);
        try {
            recording::writestocksold(db, {line("Burger", 1, 8)}, kTable, cycle, kSale);
            ADD_FAILURE() << "booked with cycle year '" << cycle << "'";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number(), db::err::kTableNotFound) << cycle;
        }
    }
    // The caller rolled each back; a bill with nothing to book needs no table.
    EXPECT_TRUE(shiftRows(shared()).isEmpty());
    EXPECT_NO_THROW(book({line("#Delivery Surcharge#", 1, 3, "ab")}, ""));
}

TEST_F(StockSoldTest, AnItemsIngredientsComeOffTheRawStockAndTheDaysUseIsLogged) {
    setMode("stockcontrolactive");
    addRaw("Bun", 10, "each");
    addRaw("Beef", 5, "kg");
    addRaw("Lettuce", 0.1, "kg");
    // Slot 3 is empty, slot 4 names no raw stock, slot 5 the end of the list, slot 6 a stale one.
    addItem("Burger",
            {{"Bun", 1}, {"Beef", 0.15}, {"", 1}, {"Pickles", 1}, {"0", 1}, {"Lettuce", 0.125}});
    book({line("Burger", 2, 8.5)});
    EXPECT_DOUBLE_EQ(raw("Bun"), 8);
    EXPECT_DOUBLE_EQ(raw("Beef"), 4.7);
    // Below zero: the sale is never refused here.
    EXPECT_DOUBLE_EQ(raw("Lettuce"), -0.15);
    // The logged use to the cent.
    EXPECT_EQ(logRows(),
              (QStringList{"Bun|2|Used on Table 12|each|" + kDay + "|1899-12-30 20:15:30",
                           "Beef|0.3|Used on Table 12|kg|" + kDay + "|1899-12-30 20:15:30",
                           "Lettuce|0.25|Used on Table 12|kg|" + kDay + "|1899-12-30 20:15:30"}));

    // Later the same day, on another table: the day's row gathers the uses.
    const QDateTime later(kSale.date(), QTime(21, 0, 0));
    {
        db::Database db = shared();
        db::Transaction unit(db);
        recording::writestocksold(db, {line("BURGER", 1, 8.5)}, "7", "2", later);
        unit.commit();
    }
    EXPECT_DOUBLE_EQ(raw("Bun"), 7);
    const QStringList day = logRows();
    ASSERT_EQ(day.size(), 3);
    EXPECT_EQ(day[0], "Bun|3|Used on Table 7|each|" + kDay + "|1899-12-30 21:00:00");
    EXPECT_EQ(day[1], "Beef|0.45|Used on Table 7|kg|" + kDay + "|1899-12-30 21:00:00");

    // The next day starts rows of its own.
    book({line("Burger", 1, 8.5)}, "2", QDateTime(QDate(2026, 12, 16), QTime(11, 0)));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM rawlog").toInt(), 6);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM rawlog").toInt(), 0);
}

TEST_F(StockSoldTest, AModifierUsesTheIngredientChosenForItOnItsItemLineOfThisTable) {
    setMode("stockcontrolactive");
    addRaw("Cheese", 2, "kg");
    addRaw("Bacon", 2, "kg");
    addModifier(kTable, "Cheese", 3, "Cheese", "0.05");
    addModifier("9", "Bacon", 3, "Bacon", "1");     // another table's
    addModifier(kTable, "Bacon", 4, "Bacon", "1");  // another item line's
    addItem("[Cheese]", {{"Bacon", 1}});            // a menu row never serves a modifier
    book({
        line("Burger", 3, 8.5, "c", 3),
        line("[Cheese]", 3, 1, "c", 3.5),
        line("[Bacon]", 3, 1, "c", 3.6),
    });
    EXPECT_DOUBLE_EQ(raw("Cheese"), 1.85);
    EXPECT_DOUBLE_EQ(raw("Bacon"), 2);
    EXPECT_EQ(logRows(),
              QStringList{"Cheese|0.15|Used on Table 12|kg|" + kDay + "|1899-12-30 20:15:30"});
}

TEST_F(StockSoldTest, TheStockControlModeChoosesTheLinesWhoseStockIsDeducted) {
    struct Case {
        const char* mode;
        QStringList deducted;  // of the meal, the special, the beer, the wine, the soft drink
    };
    const Case cases[] = {
        {"stockcontrolactive", {"Meal", "Special", "Beer", "Wine", "Soda"}},
        {"stockcontroldrink", {"Beer", "Wine", "Soda"}},
        {"stockcontrolspecials", {"Special"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        shared().execute("DELETE FROM bulkstock");
        shared().execute("DELETE FROM stock");
        setMode(c.mode);
        const QVector<bill::Line> lines{line("Meal", 1, 1, "c"), line("Special", 1, 1, "s"),
                                        line("Beer", 1, 1, "r"), line("Wine", 1, 1, "w"),
                                        line("Soda", 1, 1, "d")};
        for (const bill::Line& l : lines) {
            addRaw(l.itemname + " raw", 10, "each");
            addItem(l.itemname, {{l.itemname + " raw", 1}});
        }
        // The first option that is on wins, as the order screen shows it.
        if (QString(c.mode) == "stockcontroldrink")
            shared().execute("UPDATE setup SET stockcontrolspecials = 1");
        book(lines);
        QStringList deducted;
        db::Recordset r = db::Recordset::select(
            shared(), "SELECT stockname FROM bulkstock WHERE qty = 9 ORDER BY rowid");
        for (; !r.eof(); r.moveNext()) deducted << r.text("stockname").remove(" raw");
        EXPECT_EQ(deducted, c.deducted);
    }
    // The mode is the shared row's: the local row, on, changes nothing.
    setMode("");
    local().execute("UPDATE setup SET stockcontrolactive = 1");
    shared().execute("UPDATE bulkstock SET qty = 10");
    book({line("Meal", 1, 1, "c")});
    EXPECT_DOUBLE_EQ(raw("Meal raw"), 10);
}

TEST_F(StockSoldTest, LinesThatAreNotBookedOrNameNoMenuItemDeductNothing) {
    setMode("stockcontrolactive");
    addRaw("Prawn", 10, "kg");
    addItem("Prawns", {{"Prawn", 1}});
    addItem(">1.5kg<Prawns", {{"Prawn", 1}});
    addItem("#Delivery Surcharge#", {{"Prawn", 1}});
    addItem(QString(31, '-'), {{"Prawn", 1}});
    addItem("Fries", {{"Prawn", 1}});
    book({line(">1.5kg<Prawns", 1, 30), line("#Delivery Surcharge#", 1, 3, "ab"),
          line(QString(31, '-'), 1, 0), line("Fries", 0, 3)});
    // Only the weighed line is booked; its stock is looked up by its text as the bill shows it
    // (not "Prawns in kg"), at the units of the line (not the weight).
    EXPECT_DOUBLE_EQ(raw("Prawn"), 9);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM rawlog").toInt(), 1);
}

TEST_F(StockSoldTest, ABookingFailureLeavesTheUnitToTheCallerWhoRollsItBack) {
    setMode("stockcontrolactive");
    addRaw("Bun", 10, "each");
    addItem("Burger", {{"Bun", 1}});
    db::Database db = shared();
    // The raw-stock log cannot be written: the whole booking goes with the caller's unit.
    db.execute("CREATE TRIGGER nolog BEFORE INSERT ON rawlog BEGIN SELECT RAISE(ABORT, 'x'); END");
    {
        db::Transaction unit(db);
        EXPECT_THROW(recording::writestocksold(db, {line("Burger", 2, 8.5)}, kTable, "2", kSale),
                     db::DbError);
        EXPECT_TRUE(db.inTransaction());
    }
    EXPECT_DOUBLE_EQ(raw("Bun"), 10);
    EXPECT_TRUE(shiftRows(db).isEmpty());
    EXPECT_TRUE(yearRows("stocksales2").isEmpty());
}

}  // namespace
}  // namespace tillora
