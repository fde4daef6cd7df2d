// Adding a line to the bill: an item of the item pad, a pizza half, a divider or one of the
// special lines becomes a line of the open bill, or one more unit of its line after the last
// divider, with its price, its four taxes and its printers; then the bill is shown again.
#include <algorithm>
#include <cmath>

#include "bill/amounts.h"
#include "bill/origin.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/itemslots.h"
#include "startup/stforrm.h"

namespace tillora::orderentry {

namespace {

const QString kBeverages = QStringLiteral("----------BEVERAGES--------");

QString taxField(const char* field, int t) {
    return QString::fromLatin1(field) + (t == 0 ? QString() : QString::number(t + 1));
}

// A name or rate the line carries, or nothing when the slot has none.
QVariant orNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}  // namespace

void enterceipt::billupdate(const QString& productIn, const QString& idIn, int locindexIn) {
    QString product = productIn;
    QString id = idIn;
    int locindex = locindexIn;
    writesurcharge();
    if (!itemslots) itemslots = new ItemSlots(window());
    if (locindex < 0 || locindex >= ItemSlots::kCount) return;
    const QString tableId = table->text().trimmed();
    db::Database shared = db::Database::open(startup::glopath());

    // A whole number after the highest line (modifier lines carry fractions, the header of a
    // delivery bill negative numbers), so an item line never reads as a modifier line.
    const QVariant highest = shared.scalar(
        QStringLiteral("SELECT max(recordid) FROM tablecontent WHERE TableId = ?"), {tableId});
    double next = highest.isNull() ? 1 : std::max(1.0, std::floor(highest.toDouble()) + 1);

    if (!ingredientcheck(product, id, locindex)) return;
    specialline(product, id, locindex);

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
    if (product == QLatin1String("Cash Sale") && !miscamount(locindex)) return;

    ItemSlot& slot = (*itemslots)[locindex];
    const bool special = locindex == ItemSlots::kSpecial;
    const int shown = int(format::val(globcat->text()));
    const bool departmentShown = shown >= 0 && shown < int(catbutt.size());
    const QString department = departmentShown ? catbutt[shown]->text() : QString();
    // Special lines take the first printer of the department shown, as its items do.
    const QString printer = special && departmentShown ? buttprinter[shown] : slot.printer;
    QString text = slot.name;
    Money price = Money::fromDouble(format::val(slot.price));
    const QString origin = slot.origin;

    // An item sold by weight is priced for the weight typed; its price is for `weight`
    // units, or for one unit when none is set.
    if (!special && slot.weightsell) {
        const QString answer = dialogs::inputBox(
            text.toUpper() + QStringLiteral("\r\rHas been setup to be sold by a given weight\r") +
            QStringLiteral("Please enter the weight of the purchase in ") + slot.unit.toUpper());
        const double weight = format::val(answer);
        if (!(weight > 0)) return;
        price = bill::weighedPrice(price, slot.weight, weight);
        text = QLatin1Char('>') + answer.trimmed() + slot.unit + QLatin1Char('<') + text;
    }

    db::Transaction unit(shared);
    shared.execute(QStringLiteral("UPDATE tables SET ordered = 1, \"Time\" = ? WHERE TableId = ?"),
                   {clock::time(), tableId});

    // The first drink of a bill comes under the beverages header.
    if (bill::origin::isDrink(origin)) {
        bool drinks = false;
        for (db::Recordset rs = db::Recordset::select(
                 shared, QStringLiteral("SELECT origin FROM tablecontent WHERE TableId = ?"),
                 {tableId});
             !rs.eof() && !drinks; rs.moveNext())
            drinks = bill::origin::isDrink(rs.text(QStringLiteral("origin")));
        const QVariant header = shared.scalar(
            QStringLiteral("SELECT count(*) FROM tablecontent WHERE TableId = ? AND itemname = ?"),
            {tableId, kBeverages});
        if (!drinks && header.toLongLong() == 0) {
            shared.execute(QStringLiteral("INSERT INTO tablecontent (TableId, itemname, "
                                          "recordid, origin) VALUES (?, ?, ?, ?)"),
                           {tableId, kBeverages, next, bill::origin::kBeverages});
            next += 1;
        }
    }

    // The same item pressed again after the last divider is one more unit of its line.
    db::Recordset line =
        db::Recordset::where(shared, QStringLiteral("tablecontent"),
                             QStringLiteral("TableId = ? AND itemname = ? AND recordid >= ?"),
                             {tableId, text, format::val(rowdiv->text())}, QStringLiteral("rowid"));
    const bool raise = !special && !slot.weightsell && !line.isEmpty();
    extraform& modifiers = forms::loaded<extraform>();
    modifiers.globorigin = origin;
    if (raise) {
        line.edit();
    } else {
        line.addNew();
        line.setValue(QStringLiteral("recordid"), next);
    }
    const double recordid = raise ? line.number(QStringLiteral("recordid")) : next;
    line.setValue(QStringLiteral("TableId"), tableId);
    line.setValue(QStringLiteral("itemname"), text);

    // The pizza header and separators carry no quantity and no line total.
    Money linetotal;
    if (!text.startsWith(QLatin1String(">HALF")) && !text.startsWith(QLatin1String("*****"))) {
        const double qty = raise ? line.number(QStringLiteral("itemqty")) + 1 : 1;
        line.setValue(QStringLiteral("itemqty"), qty);
        // Marker lines count as sent: they never reach an order ticket.
        if (text.startsWith(QLatin1Char('#'))) line.setValue(QStringLiteral("itemordered"), qty);
        linetotal = bill::lineTotal(price, qty);
        line.setValue(QStringLiteral("linetotal"), linetotal.toDouble());
    }
    modifiers.dtloc->setText(format::cstr(recordid));
    line.setValue(QStringLiteral("itemsaleprice"), price.toDouble());
    line.setValue(QStringLiteral("origin"), origin);
    line.setValue(QStringLiteral("category"), department + globmenu->text());
    const bool taxed = slot.taxperc[0] > 0 || !slot.taxname[0].isEmpty();
    line.setValue(QStringLiteral("itemtaxname"), orNull(slot.taxname[0]));
    line.setValue(QStringLiteral("itemtaxperc"), taxed ? QVariant(slot.taxperc[0]) : QVariant());
    line.setValue(QStringLiteral("printer2"), orNull(slot.printer2));

    writePole({QStringLiteral(" "), QString(40, QLatin1Char(' ')) + text.left(12) +
                                        QLatin1Char(' ') + globcurrsymbol +
                                        bill::twoDecimals(price)});

    const auto taxes =
        bill::lineTaxes(linetotal, slot.taxperc, bill::taxMode(globtaxincl, globtaxcasc));
    for (int t = 0; t < 4; ++t) {
        if (!taxes[t]) continue;  // a raised line keeps what it had for this tax
        line.setValue(taxField("itemtaxvalue", t), taxes[t]->toDouble());
        if (t == 0) continue;
        line.setValue(taxField("itemtaxname", t), slot.taxname[t]);
        line.setValue(taxField("itemtaxperc", t), slot.taxperc[t]);
    }
    line.setValue(QStringLiteral("printername"), orNull(printer));
    line.setValue(QStringLiteral("printerfont"), orNull(slot.printerfont));
    line.update();

    if (tableId.left(2) == QLatin1String("CS")) savebill();
    shared.execute(QStringLiteral("UPDATE tables SET \"Time\" = ?, rowdiv = ? WHERE TableId = ?"),
                   {clock::time(), format::val(rowdiv->text()), tableId});
    unit.commit();

    readbill(table->text());
    printcheck();
    modifiers.tbid->setText(table->text());
}

}  // namespace tillora::orderentry
