// The lines no item button describes (vouchers sold, customer names, no-charge lines, split
// payments, dividers and the lines of a half-and-half pizza) and the misc-sale amount: each
// is put into the special slot, from which billupdate writes it like any other line.
#include "bill/amounts.h"
#include "bill/origin.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/money/typedamount.h"
#include "orderentry/enterceipt.h"
#include "orderentry/itemslots.h"
#include "payment/rules/tender.h"

namespace tillora::orderentry {

namespace {

const QString kDivider(31, QLatin1Char('-'));
const QString kPizzaSeparator(29, QLatin1Char('*'));

}  // namespace

void enterceipt::specialline(QString& product, QString& id, int& locindex) {
    QString text, origin, price;
    bool ticketFont = false;
    if (product == QLatin1String("GV")) {
        text = QStringLiteral("#Gift Voucher#") + id;
        origin = bill::origin::kMisc;
        price = Money::fromDouble(format::val(vouchval)).toString();
    } else if (id == QLatin1String("tempcust")) {
        text = product.toUpper();
        origin = bill::origin::kCustomer;
        price = QStringLiteral("0");
    } else if (id == QLatin1String("NC")) {
        text = product;
        origin = bill::origin::kMisc;
        price = QStringLiteral("0");
    } else if (id == QLatin1String("SB")) {
        text = product;
        origin = bill::origin::kMisc;
        price = (-session_.split().due()).toString();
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
        const Money whole = locindex >= 0 && locindex < ItemSlots::kCount
                                ? Money::fromDouble(format::val((*itemslots)[locindex].price))
                                : Money();
        text = product;
        price =
            bill::halfPizzaPrice(whole, session_.pizza().previous, business().halfhigh).toString();
        session_.pizza().previous = whole;
        ticketFont = true;
    } else {
        return;
    }
    if (ticketFont) {
        origin = bill::origin::kMeal;
        if (price.isEmpty()) price = QStringLiteral("0");
    }
    ItemSlot& special = (*itemslots)[ItemSlots::kSpecial];
    special.id = 0;
    special.name = text;
    special.origin = origin;
    special.price = price;
    if (ticketFont) special.printerfont = QStringLiteral("12");
    id = QStringLiteral("0");
    locindex = ItemSlots::kSpecial;
}

bool enterceipt::miscamount(int& locindex) {
    ItemSlot& special = (*itemslots)[ItemSlots::kSpecial];
    Money amount;
    while (amount <= Money()) {
        const QString answer = dialogs::inputBox(QStringLiteral("Please enter Cash sale amount"));
        if (answer.trimmed().isEmpty()) return false;
        // Read as a tender is: a thousands separator or words after the figure are no amount,
        // never the figure before them; an answer of 0 is asked for again.
        const TypedAmount typed = readTypedAmount(answer);
        if (typed.kind == TypedAmount::Kind::TooLarge ||
            (typed.isAmount() && typed.value > Money::fromCents(99999))) {
            dialogs::msgBox(QStringLiteral("The Cash Amount must be greater then $0.00 and less "
                                           "then $1000.00 "),
                            dialogs::Icon::Critical);
            return false;
        }
        if (!typed.isZeroOrMore()) {
            dialogs::msgBox(payment::readtender(answer).refusal, dialogs::Icon::Exclamation);
            continue;
        }
        amount = bill::toCents(typed.value);
        special.price = bill::twoDecimals(amount);
        locindex = ItemSlots::kSpecial;
    }
    return true;
}

}  // namespace tillora::orderentry
