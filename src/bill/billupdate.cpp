// Adding a line to the bill: an item of the item pad becomes a line of the bill on screen, or
// one more unit of its line after the last divider. The special lines (pizza halves, no
// charge, misc sale, vouchers, split payments) are not built here yet and add nothing.
#include <QSet>
#include <cmath>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/money/money.h"
#include "orderentry/enterceipt.h"
#include "orderentry/itemslots.h"
#include "startup/stforrm.h"

namespace tillora::orderentry {

namespace {

const QSet<QString> kKinds = {QStringLiteral("halfpizza1"), QStringLiteral("halfpizza2"),
                              QStringLiteral("np"),         QStringLiteral("NC"),
                              QStringLiteral("GV"),         QStringLiteral("SB"),
                              QStringLiteral("tempcust"),   QStringLiteral("div")};

bool isDrink(const QString& origin) {
    return origin == QLatin1String("d") || origin == QLatin1String("w") ||
           origin == QLatin1String("r") || origin == QLatin1String("x");
}

// Stock quantities are stored as doubles; their sums are compared as the decimals they stand
// for, so 0.3 less three servings of 0.1 is nothing left, not a shortfall.
double asDecimal(double quantity) {
    return std::round(quantity * 1e9) / 1e9;
}

// The item's ingredients against the stock, with everything the open bills already hold of
// it: false (after its message) when one has run out; a low one is only told.
bool ingredientsLast(db::Database& shared, const QString& name) {
    const double ordered =
        shared
            .scalar(QStringLiteral("SELECT total(itemqty) FROM tablecontent WHERE itemname = ?"),
                    {name})
            .toDouble();
    const db::Recordset item = db::Recordset::where(shared, QStringLiteral("stock"),
                                                    QStringLiteral("productname = ?"), {name});
    if (item.isEmpty()) return true;
    for (int i = 1; i <= 7; ++i) {
        const QString ingredient = item.text(QStringLiteral("ing%1").arg(i));
        if (ingredient.isEmpty()) continue;
        const db::Recordset stock = db::Recordset::where(
            shared, QStringLiteral("bulkstock"), QStringLiteral("stockname = ?"), {ingredient});
        if (stock.isEmpty()) continue;
        const double needed = (ordered + 1) * item.number(QStringLiteral("qty%1").arg(i));
        const double remaining = asDecimal(stock.number(QStringLiteral("qty")) - needed);
        if (remaining < 0) {
            dialogs::msgBox(QStringLiteral("STOCK CONTROL INFO\r===================\rThe "
                                           "Ingrediant ") +
                                ingredient.toUpper() +
                                QStringLiteral(" has been used up, this item cannot be ordered"),
                            dialogs::Icon::Critical);
            return false;
        }
        if (remaining == 0 || (!stock.isNull(QStringLiteral("reorder")) &&
                               remaining < stock.number(QStringLiteral("reorder"))))
            dialogs::msgBox(QStringLiteral("The Stock level of one of Ingrediant [") +
                                stock.text(QStringLiteral("stockname")).toUpper() +
                                QStringLiteral("] is currently ") + format::cstr(remaining) +
                                QLatin1Char(' ') + stock.text(QStringLiteral("unit")) +
                                QStringLiteral("\rCheck your Stock !!!"),
                            dialogs::Icon::Exclamation);
    }
    return true;
}

// The tax of a line, to the cent: the part of the line total that is tax when prices include
// it, else the percentage on top of it.
double lineTax(Money linetotal, double percent, bool included) {
    const Money tax = included ? linetotal.includedPercent(percent) : linetotal.percent(percent);
    return tax.roundedToCents().toDouble();
}

QString taxField(const char* field, int t) {
    return QString::fromLatin1(field) + (t == 0 ? QString() : QString::number(t + 1));
}

}  // namespace

void enterceipt::billupdate(const QString& product, const QString& id, int locindex) {
    writesurcharge();
    if (kKinds.contains(id) || product == QLatin1String("Cash Sale") ||
        product == QLatin1String("GV"))
        return;
    if (!itemslots || itemslots->parent() != window() || locindex < 0 ||
        locindex >= ItemSlots::kItemCells)
        return;
    ItemSlot& slot = (*itemslots)[locindex];
    const QString text = slot.name;
    const QString tableId = table->text().trimmed();
    const int shownDepartment = int(format::val(globcat->text()));
    const QString department = shownDepartment >= 0 && shownDepartment < int(catbutt.size())
                                   ? catbutt[shownDepartment]->text()
                                   : QString();
    db::Database shared = db::Database::open(startup::glopath());

    // Under stock control an item is sold only while its ingredients last.
    const QString mode = stocklabel->text();
    const bool special = department == specialcat;
    if (!text.startsWith(QLatin1Char('#'))) {
        const bool tested =
            mode == QLatin1String("Stockcontrol is ON") ||
            (mode == QLatin1String("Stockcontrol is Drink") && isDrink(slot.origin)) ||
            (mode == QLatin1String("Stockcontrol is Specials") && special);
        if (tested && !ingredientsLast(shared, text)) return;
    }
    if (mode == QLatin1String("Stockcontrol is Specials") && special)
        slot.origin = QStringLiteral("s");

    // A table takes orders once it has its waiter and its guests; a quick sale needs its
    // waiter, a take-away or delivery order neither.
    if (service->text().isEmpty() || format::val(people->text()) == 0 || table->text().isEmpty()) {
        const bool quickSale =
            table->text().startsWith(QLatin1String("CS")) && !service->text().isEmpty();
        const QString kind = table->text().left(8);
        if (!quickSale && kind != QLatin1String("Take Out") && kind != QLatin1String("Delivery")) {
            dialogs::msgBox(QStringLiteral("PLEASE ENSURE THE SELECTED TABLE CONTAINS THE AMOUNT "
                                           "OF PEOPLE AND THE SERVERS NAME"),
                            dialogs::Icon::Exclamation);
            return;
        }
    }

    const Money price = Money::fromDouble(format::val(slot.price));
    db::Transaction unit(shared);
    // The same item pressed again after the last divider is one more unit of its line.
    db::Recordset line =
        db::Recordset::where(shared, QStringLiteral("tablecontent"),
                             QStringLiteral("TableId = ? AND itemname = ? AND recordid >= ?"),
                             {tableId, text, format::val(rowdiv->text())});
    double qty = 1;
    if (line.isEmpty() || slot.weightsell) {
        // A whole number after the highest line, so that a line never looks like a modifier.
        const QVariant highest = shared.scalar(
            QStringLiteral("SELECT max(recordid) FROM tablecontent WHERE TableId = ?"), {tableId});
        const double next =
            highest.isNull() ? 1 : std::max(1.0, std::floor(highest.toDouble()) + 1);
        line.addNew();
        line.setValue(QStringLiteral("TableId"), tableId);
        line.setValue(QStringLiteral("recordid"), next);
        line.setValue(QStringLiteral("itemname"), text);
    } else {
        qty = line.number(QStringLiteral("itemqty")) + 1;
        line.edit();
    }
    const Money linetotal = price * qty;
    line.setValue(QStringLiteral("itemqty"), qty);
    if (text.startsWith(QLatin1Char('#'))) line.setValue(QStringLiteral("itemordered"), qty);
    line.setValue(QStringLiteral("linetotal"), linetotal.toDouble());
    line.setValue(QStringLiteral("itemsaleprice"), price.toDouble());
    line.setValue(QStringLiteral("origin"), slot.origin);
    line.setValue(QStringLiteral("category"), department + globmenu->text());
    line.setValue(QStringLiteral("itemtaxname"), slot.taxname[0]);
    line.setValue(QStringLiteral("itemtaxperc"), slot.taxperc[0]);
    line.setValue(QStringLiteral("printer2"), slot.printer2);
    for (int t = 0; t < 4; ++t) {
        if (slot.taxperc[t] <= 0) continue;  // a raised line keeps what it had for this tax
        line.setValue(taxField("itemtaxvalue", t),
                      lineTax(linetotal, slot.taxperc[t], globtaxincl));
        if (t == 0) continue;
        line.setValue(taxField("itemtaxname", t), slot.taxname[t]);
        line.setValue(taxField("itemtaxperc", t), slot.taxperc[t]);
    }
    line.setValue(QStringLiteral("printername"), slot.printer);
    line.setValue(QStringLiteral("printerfont"), slot.printerfont);
    line.update();

    if (tableId.left(2) == QLatin1String("CS")) savebill();
    shared.execute(QStringLiteral("UPDATE tables SET ordered = 1, \"Time\" = ?, rowdiv = ? "
                                  "WHERE TableId = ?"),
                   {clock::time(), format::val(rowdiv->text()), tableId});
    unit.commit();

    readbill(table->text());
    printcheck();
}

}  // namespace tillora::orderentry
