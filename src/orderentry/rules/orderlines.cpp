// The order's lines: the item slots' lines, the special lines, the misc sale's amount, the
// stock check of an item, a line stored on the bill, a unit given free and units taken off.
#include <QSet>
#include <cmath>

#include "bill/amounts.h"
#include "bill/origin.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/money/typedamount.h"
#include "orderentry/rules/ordersession.h"
#include "payment/rules/tender.h"

namespace tillora::orderentry {

namespace {

const QString kDivider(31, QLatin1Char('-'));
const QString kPizzaSeparator(29, QLatin1Char('*'));

// The kinds of line that are no menu item; none of them is ever checked.
const QSet<QString> kNotItems = {QStringLiteral("tempcust"),   QStringLiteral("NC"),
                                 QStringLiteral("SB"),         QStringLiteral("div"),
                                 QStringLiteral("halfpizza1"), QStringLiteral("halfpizza2")};

// Stock quantities are doubles; what is left is compared as the decimal it stands for, so 0.3
// less three servings of 0.1 is nothing left, not a shortfall.
double asDecimal(double quantity) {
    return std::round(quantity * 1e9) / 1e9;
}

// The ingredients of `item` against the raw stock for one more of `text`, counting everything
// the open bills already hold of it; the check ends at the first one used up.
StockCheck ingredientsLast(db::Database shared, const QString& item, const QString& text) {
    StockCheck check;
    const db::Recordset recipe = db::Recordset::first(shared, QStringLiteral("stock"),
                                                      QStringLiteral("productname = ?"), {item});
    if (recipe.isEmpty()) return check;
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
            check.usedup = ingredient;
            return check;
        }
        const bool belowReorder = !stock.text(QStringLiteral("reorder")).trimmed().isEmpty() &&
                                  remaining < stock.number(QStringLiteral("reorder"));
        if (remaining == 0 || belowReorder)
            check.low << LowStock{stock.text(QStringLiteral("stockname")), remaining,
                                  stock.text(QStringLiteral("unit"))};
    }
    return check;
}

}  // namespace

void OrderSession::keeppizzasurcharges(const preferences::BusinessSettings& b) {
    if (!pizza_.on) return;
    pizza_.takeaway = b.pizzata;
    pizza_.delivery = b.pizzahd;
    pizza_.dinein = b.pizzadi;
}

void OrderSession::clearpizzasurcharges() {
    pizza_.takeaway = pizza_.delivery = pizza_.dinein = 0;
}

PizzaStep OrderSession::pizzastep() const {
    if (!pizza_.on) return PizzaStep::Item;
    return pizza_.half == 0 ? PizzaStep::FirstHalf : PizzaStep::SecondHalf;
}

QList<Touch> OrderSession::touched(const QString& caption, const QString& tag, int slot) {
    const QString half = QLatin1Char('<') + caption + QLatin1Char('>');
    const QString heading = QStringLiteral("halfpizza1");
    const QString separator = QStringLiteral("halfpizza2");
    switch (pizzastep()) {
        case PizzaStep::Item:
            return {{caption, tag, slot}};
        case PizzaStep::FirstHalf:
            pizza_.previous = Money();
            return {{heading, heading, ItemSlots::kSpecial},
                    {separator, separator, ItemSlots::kSpecial},
                    {half, QStringLiteral("np"), slot}};
        case PizzaStep::SecondHalf:
            break;
    }
    return {{half, QStringLiteral("np"), slot}, {separator, separator, ItemSlots::kSpecial}};
}

void OrderSession::stepped(PizzaStep step) {
    if (step == PizzaStep::FirstHalf) {
        pizza_.half = 1;
    } else if (step == PizzaStep::SecondHalf) {
        pizza_.half = 0;
        pizza_.on = false;
        clearpizzasurcharges();
    }
}

StockCheck OrderSession::checkstock(const QString& product, const QString& id, int slot,
                                    StockControl mode, bool specialdepartment,
                                    const std::function<db::Database()>& shared) {
    if (kNotItems.contains(id) || product == QLatin1String("GV") ||
        product == QLatin1String("Cash Sale"))
        return {};
    if (slot < 0 || slot >= ItemSlots::kItemCells) return {};
    ItemSlot& item = slots_[slot];
    // A pizza half is stored under its own text, the item under its name.
    const QString text = id == QLatin1String("np") ? product : item.name;
    const bool special = mode == StockControl::Specials && specialdepartment;
    const bool tested =
        !text.startsWith(QLatin1Char('#')) &&
        (mode == StockControl::On ||
         (mode == StockControl::Drinks && bill::origin::isDrink(item.origin)) || special);
    StockCheck check;
    if (tested) {
        check = ingredientsLast(shared(), item.name, text);
        if (check.usedup) return check;
    }
    // Items of the special department sort as specials while stock control watches them.
    if (special) item.origin = bill::origin::kSpecial;
    return check;
}

bool OrderSession::putspecial(const QString& product, const QString& id, int slot, Money voucher,
                              bool halfhigh) {
    QString text, origin;
    Money price;
    bool ticketFont = false;
    if (product == QLatin1String("GV")) {
        text = QStringLiteral("#Gift Voucher#") + id;
        origin = bill::origin::kMisc;
        price = voucher;
    } else if (id == QLatin1String("tempcust")) {
        text = product.toUpper();
        origin = bill::origin::kCustomer;
    } else if (id == QLatin1String("NC")) {
        text = product;
        origin = bill::origin::kMisc;
    } else if (id == QLatin1String("SB")) {
        text = product;
        origin = bill::origin::kMisc;
        price = -split_.due();
    } else if (id == QLatin1String("div")) {
        text = kDivider;
        ticketFont = true;
    } else if (id == QLatin1String("halfpizza1")) {
        text = QStringLiteral(">HALF/HALF PIZZA<");
        ticketFont = true;
    } else if (id == QLatin1String("halfpizza2")) {
        text = kPizzaSeparator;
        ticketFont = true;
    } else if (id == QLatin1String("np")) {
        // The half is priced from the pizza's own slot, before the line moves to the special one.
        const Money whole = slot >= 0 && slot < ItemSlots::kCount ? slots_[slot].price : Money();
        text = product;
        price = bill::halfPizzaPrice(whole, pizza_.previous, halfhigh);
        pizza_.previous = whole;
        ticketFont = true;
    } else {
        return false;
    }
    ItemSlot& special = slots_[ItemSlots::kSpecial];
    special.id = 0;
    special.name = text;
    special.origin = ticketFont ? bill::origin::kMeal : origin;
    special.price = price;
    if (ticketFont) special.printerfont = QStringLiteral("12");
    return true;
}

MiscAmount OrderSession::miscamount(const QString& answer) {
    MiscAmount m;
    if (answer.trimmed().isEmpty()) return m;
    // Read as a tender is: a thousands separator or words after the figure are no amount,
    // never the figure before them.
    const TypedAmount typed = readTypedAmount(answer);
    if (typed.kind == TypedAmount::Kind::TooLarge ||
        (typed.isAmount() && typed.value > Money::fromCents(99999))) {
        m.kind = MiscAmount::Kind::TooLarge;
    } else if (!typed.isZeroOrMore()) {
        m.kind = MiscAmount::Kind::Refused;
        m.refusal = payment::readtender(answer).refusal;
    } else {
        m.kind = MiscAmount::Kind::Amount;
        m.amount = bill::toCents(typed.value);
    }
    return m;
}

SlotLine OrderSession::lineofslot(int slot, const ShownDepartment& department) const {
    const ItemSlot& item = slots_[slot];
    const bool special = slot == ItemSlots::kSpecial;
    SlotLine l;
    bill::NewLine& line = l.line;
    line.text = item.name;
    line.origin = item.origin;
    line.price = item.price;
    line.taxnames = item.taxname;
    line.rates = item.taxperc;
    line.category = (department.shown ? department.name : QString()) + department.menu;
    // Special lines take the first printer of the department shown, as its items do.
    line.printer = special && department.shown ? department.printer : item.printer;
    line.printer2 = item.printer2;
    line.printerfont = item.printerfont;
    line.ownLine = special || item.weightsell;
    l.needsweight = !special && item.weightsell;
    return l;
}

bill::NewLine OrderSession::weighed(int slot, bill::NewLine line,
                                    const bill::WeightAnswer& typed) const {
    // The price is for the slot's weight, or for one unit when none is set.
    const ItemSlot& item = slots_[slot];
    line.price = bill::weighedPrice(line.price, item.weight, typed.weight);
    line.text = QLatin1Char('>') + typed.text + item.unit + QLatin1Char('<') + line.text;
    return line;
}

std::optional<QString> OrderSession::nocharge(db::Database& shared, const QString& line,
                                              bill::TaxMode mode) {
    if (!bill_.takeOneOff(shared, line, mode)) return std::nullopt;
    const QString free = QStringLiteral("NC-") + line;
    ItemSlot& slot = slots_[ItemSlots::kSpecial];
    slot = ItemSlot{};
    slot.name = free;
    slot.origin = bill::origin::kMisc;
    return free;
}

UnitsOff OrderSession::unitsoff(const bill::Line& line, qlonglong units,
                                const QString& tableid) const {
    const double qty = line.quantity();
    if (qty < double(units)) return qty != 0 ? UnitsOff::Few : UnitsOff::Nothing;
    const double loc = line.recordid.value_or(0);
    if (!line.sentInFull() || (removaltable_ == tableid && removalline_ == loc))
        return UnitsOff::Allowed;
    return UnitsOff::NeedsPincode;
}

void OrderSession::allowremoval(const QString& tableid, double recordid) {
    removaltable_ = tableid;
    removalline_ = recordid;
}

StoredLine OrderSession::storeline(db::Database& shared, const bill::NewLine& line,
                                   bill::TaxMode mode) {
    StoredLine stored;
    stored.added = bill_.addLine(shared, line, mode);
    stored.saveheader = bill::TableRef::of(table_.id.trimmed()).quicksale();
    return stored;
}

}  // namespace tillora::orderentry
