// Adding a line to the bill: an item of the item pad, a pizza half, a divider or one of the
// special lines becomes a line of the open bill, or one more unit of its line after the last
// divider, with its price, its four taxes and its printers; then the bill is shown again.
#include "bill/amounts.h"
#include "bill/openbill.h"
#include "bill/weight.h"
#include "common/app/openers.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"

namespace tillora::orderentry {

namespace {

// The department touched last, as the order screen shows it.
ShownDepartment departmentshown(const enterceipt& screen) {
    ShownDepartment d;
    const int shown = screen.catindex_;
    d.shown = shown >= 0 && shown < int(screen.catbutt.size());
    if (d.shown) {
        d.name = screen.catbutt[shown]->text();
        d.printer = screen.buttprinter[shown];
    }
    d.menu = screen.globmenu->text();
    return d;
}

}  // namespace

void enterceipt::billupdate(const QString& productIn, const QString& idIn, int locindexIn) {
    QString product = productIn;
    QString id = idIn;
    int locindex = locindexIn;
    writesurcharge();
    if (locindex < 0 || locindex >= ItemSlots::kCount) return;
    if (!ingredientcheck(product, id, locindex)) return;
    specialline(product, id, locindex);
    if (!takesorders()) return;
    if (product == QLatin1String("Cash Sale") && !miscamount(locindex)) return;
    const std::optional<bill::NewLine> line = lineofslot(locindex);
    if (!line) return;
    // The member on the bill sees the balance the account would have with this item.
    if (session_.bill().header().customernr >= 1 || !tempcustname.isEmpty())
        checkcustbal(line->price);
    storeline(*line);
    readbill(table->text());
    printcheck();
    forms::loaded<extraform>().tbid->setText(table->text());
}

bool enterceipt::takesorders() {
    if (session_.takesorders() == Orders::Taken) return true;
    dialogs::msgBox(QStringLiteral("PLEASE ENSURE THE SELECTED TABLE CONTAINS THE AMOUNT OF "
                                   "PEOPLE AND THE SERVERS NAME"),
                    dialogs::Icon::Exclamation);
    return false;
}

std::optional<bill::NewLine> enterceipt::lineofslot(int locindex) {
    SlotLine l = session_.lineofslot(locindex, departmentshown(*this));
    if (!l.needsweight) return l.line;
    // An item sold by weight is priced for the weight typed.
    const ItemSlot& slot = session_.itemslots()[locindex];
    const QString answer = dialogs::inputBox(
        l.line.text.toUpper() +
        QStringLiteral("\r\rHas been setup to be sold by a given weight\r") +
        QStringLiteral("Please enter the weight of the purchase in ") + slot.unit.toUpper());
    const bill::WeightAnswer typed = bill::readWeight(answer);
    if (typed.kind == bill::WeightAnswer::Kind::Refused)
        dialogs::msgBox(bill::refusedWeightMessage(), dialogs::Icon::Exclamation);
    if (typed.kind != bill::WeightAnswer::Kind::Weight) return std::nullopt;
    return session_.weighed(locindex, l.line, typed);
}

void enterceipt::storeline(const bill::NewLine& line) {
    db::Database shared = db::Database::open(app::glopath());
    db::Transaction unit(shared);
    syncheader();
    const StoredLine stored =
        session_.storeline(shared, line, bill::taxMode(business().incltax, business().taxcasc));
    // Modifier lines attach to the line just written.
    extraform& modifiers = forms::loaded<extraform>();
    modifiers.globorigin = line.origin;
    modifiers.dtloc->setText(format::cstr(stored.added.recordid));
    writePole({QStringLiteral(" "), QString(40, QLatin1Char(' ')) + line.text.left(12) +
                                        QLatin1Char(' ') + business().currsymbol +
                                        bill::twoDecimals(line.price)});
    if (stored.saveheader) savebill();
    unit.commit();
}

}  // namespace tillora::orderentry
