// Under stock control an item goes on a bill only while its raw ingredients last; an
// ingredient at or below its reorder level is told about. Stock is only read here: it is
// booked out when the bill is paid.
#include <QSet>
#include <cmath>

#include "bill/origin.h"
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/itemslots.h"

namespace tillora::orderentry {

namespace {

// The kinds of line that are no menu item; none of them is ever checked.
const QSet<QString> kNotItems = {QStringLiteral("tempcust"),   QStringLiteral("NC"),
                                 QStringLiteral("SB"),         QStringLiteral("div"),
                                 QStringLiteral("halfpizza1"), QStringLiteral("halfpizza2")};

// Stock quantities are doubles; what is left is compared as the decimal it stands for, so 0.3
// less three servings of 0.1 is nothing left, not a shortfall.
double asDecimal(double quantity) {
    return std::round(quantity * 1e9) / 1e9;
}

// False (after its message) when one ingredient of `item` has run out for one more of
// `text`, counting everything the open bills already hold of it.
bool ingredientsLast(db::Database& shared, const QString& item, const QString& text) {
    const db::Recordset recipe = db::Recordset::first(shared, QStringLiteral("stock"),
                                                      QStringLiteral("productname = ?"), {item});
    if (recipe.isEmpty()) return true;
    const double ordered =
        shared
            .scalar(QStringLiteral("SELECT total(itemqty) FROM tablecontent WHERE itemname = ?"),
                    {text})
            .toDouble();
    for (int i = 1; i <= 7; ++i) {
        const QString ingredient = recipe.text(QStringLiteral("ing%1").arg(i));
        if (ingredient.isEmpty()) continue;
        const db::Recordset stock = db::Recordset::first(
            shared, QStringLiteral("bulkstock"), QStringLiteral("stockname = ?"), {ingredient});
        if (stock.isEmpty()) continue;
        const double needed = (ordered + 1) * recipe.number(QStringLiteral("qty%1").arg(i));
        const double remaining = asDecimal(stock.number(QStringLiteral("qty")) - needed);
        if (remaining < 0) {
            dialogs::msgBox(QStringLiteral("STOCK CONTROL INFO\r===================\rThe "
                                           "Ingrediant ") +
                                ingredient.toUpper() +
                                QStringLiteral(" has been used up, this item cannot be ordered"),
                            dialogs::Icon::Critical);
            return false;
        }
        const bool belowReorder = !stock.text(QStringLiteral("reorder")).trimmed().isEmpty() &&
                                  remaining < stock.number(QStringLiteral("reorder"));
        if (remaining == 0 || belowReorder)
            dialogs::msgBox(QStringLiteral("The Stock level of one of Ingrediant [") +
                                stock.text(QStringLiteral("stockname")).toUpper() +
                                QStringLiteral("] is currently ") + format::cstr(remaining) +
                                QLatin1Char(' ') + stock.text(QStringLiteral("unit")) +
                                QStringLiteral("\rCheck your Stock !!!"),
                            dialogs::Icon::Exclamation);
    }
    return true;
}

}  // namespace

bool enterceipt::ingredientcheck(const QString& product, const QString& id, int locindex) {
    if (kNotItems.contains(id) || product == QLatin1String("GV") ||
        product == QLatin1String("Cash Sale"))
        return true;
    if (locindex < 0 || locindex >= ItemSlots::kItemCells) return true;
    ItemSlot& slot = (*itemslots)[locindex];
    // A pizza half is stored under its own text, the item under its name.
    const QString text = id == QLatin1String("np") ? product : slot.name;
    const int shown = catindex_;
    const bool specialDepartment = shown >= 0 && shown < int(catbutt.size()) &&
                                   catbutt[shown]->text() == business().specialcat;
    const QString mode = stocklabel->text();
    const bool tested =
        !text.startsWith(QLatin1Char('#')) &&
        (mode == QLatin1String("Stockcontrol is ON") ||
         (mode == QLatin1String("Stockcontrol is Drink") && bill::origin::isDrink(slot.origin)) ||
         (mode == QLatin1String("Stockcontrol is Specials") && specialDepartment));
    if (tested) {
        db::Database shared = db::Database::open(app::glopath());
        if (!ingredientsLast(shared, slot.name, text)) return false;
    }
    // Items of the special department sort as specials while stock control watches them.
    if (mode == QLatin1String("Stockcontrol is Specials") && specialDepartment)
        slot.origin = bill::origin::kSpecial;
    return true;
}

}  // namespace tillora::orderentry
