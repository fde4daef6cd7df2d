/*
 * Turns key and note presses into small instructions that the caller applies to the box; no box is
 * written here. TenderPad remembers only the box aimed at and two marks, whether a quick sale's
 * cash received was keyed or noted. aim leaves the marks alone, so moving to another box and back
 * does not start the entry afresh.
 */
#include "payment/rules/tenderpad.h"

#include <iterator>

#include "common/format/number.h"
#include "payment/rules/tender.h"

namespace tillora::payment {

QString keyword(KeyTarget target) {
    // In the order of KeyTarget.
    static const char* const kKeywords[] = {
        "",           "cash",       "cashreceived", "cashsale", "chequetext", "card1",
        "card2",      "card3",      "card4",        "debitpay", "creditpay",  "gifttext 0",
        "gifttext 1", "gifttext 2", "tips",         "fin",      "tab"};
    // Catches a target added without its keyword, but not two keywords in the wrong order.
    static_assert(std::size(kKeywords) == size_t(KeyTarget::Tab) + 1);
    return QString::fromLatin1(kKeywords[int(target)]);
}

void TenderPad::reset() {
    target_ = KeyTarget::None;
    keyed_ = noted_ = false;
}

PadKey TenderPad::key(int index, Money tip, bool quicksale) {
    PadKey k;
    if (index == 10 || target_ == KeyTarget::None) return k;  // "enter"; no box
    if (index == 11) {                                        // "CLEAR"
        k.clear = true;
        // With the noted mark lifted, the next note on a quick sale's cash received empties it
        // again. The keyed mark stays.
        if (target_ == KeyTarget::Cash && quicksale) {
            noted_ = false;
            k.marks = true;
        }
        return k;
    }
    if (target_ == KeyTarget::Tips) {
        // A point keyed on the tip is dropped.
        if (index != 12) k.text = keyedtip(tip, index);
        return k;
    }
    if (target_ == KeyTarget::CashSale) {
        // Read before the mark is set: a first key 5 clears the box and types "5", then 3 only
        // types, giving "53".
        k.clear = !keyed_;
        keyed_ = true;
        k.marks = true;
    }
    k.typed = index == 12 ? QStringLiteral(".") : QString::number(index);
    return k;
}

PadNote TenderPad::note(int index, bool quicksale) {
    // Whole cents, so no value passes through a double. The index must be 0 to 15; 6 is 0.50.
    static const qint64 kCents[16] = {1,   2,   5,    10,   20,   25,    50,    100,
                                      200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
    PadNote n;
    if (target_ == KeyTarget::CashSale && quicksale && !noted_) {
        n.clearreceived = true;
        noted_ = true;
    }
    n.value = Money::fromCents(kCents[index]);
    return n;
}

QString keyedtip(Money tip, int digit) {
    // The digit joins the text, not the number: 2.50 is "2.5" in its shortest form, so keying 3
    // gives 2.53.
    return Money::fromDouble(format::val(format::cstr(tip.toDouble()) + QString::number(digit)))
        .format(QStringLiteral("###0.00"));
}

DiscountStep stepdiscount(double percent, int step, Money owing) {
    DiscountStep s;
    s.percent = percent + step;
    // The kind is still Reset, and percent keeps its negative value: 0 stepped by -5 returns -5.
    if (s.percent < 0) return s;
    const std::optional<Money> left = discountedbypercent(owing, s.percent);
    if (!left) {
        s.kind = DiscountStep::Kind::Refused;
        return s;
    }
    s.kind = DiscountStep::Kind::Stepped;
    s.left = *left;
    return s;
}

}  // namespace tillora::payment
