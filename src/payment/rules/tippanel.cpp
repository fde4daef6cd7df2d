/*
 * TipPanel does two separate jobs. keep, due and recorded carry one tip until its payment is
 * stored; check, sent and approved remember which transactions had their tip. check marks nothing
 * itself, so the caller reports the outcome through sent and approved, using the trimmed id that
 * check returns. drop clears only the waiting tip, so those transactions stay known.
 */
#include "payment/rules/tippanel.h"

#include "common/format/number.h"
#include "common/money/typedamount.h"

namespace tillora::payment {

std::optional<QString> reformattedtip(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const QString formatted =
        Money::fromDouble(format::val(text)).format(QStringLiteral("###0.00"));
    // "5" comes back as "5.00", but "5.00" gives nothing, so the box can be left alone.
    if (formatted == text) return std::nullopt;
    return formatted;
}

Money tipbase(bool gatewaycards, Money creditfinal, Money debitfinal, Money card1) {
    if (!gatewaycards) return card1;
    return creditfinal > Money() ? creditfinal : debitfinal;
}

void TipPanel::keep(Money amount, bool cardtip) {
    if (amount > Money())
        waiting_ = Tip{amount, cardtip};
    else
        waiting_.reset();
}

std::optional<TipPanel::Tip> TipPanel::due(const QString& payid) const {
    // Holds even when keep was called again after the recording: the same payment gets no second
    // tip.
    if (recordedfor_ == payid) return std::nullopt;
    return waiting_;
}

void TipPanel::recorded(const QString& payid) {
    recordedfor_ = payid;
    waiting_.reset();
}

TipAdjustment TipPanel::check(const QString& transaction, Money tip,
                              const QString& totaltext) const {
    TipAdjustment a;
    a.transaction = transaction.trimmed();
    if (a.transaction.isEmpty()) {
        a.kind = TipAdjustment::Kind::NoTransaction;
        return a;
    }
    if (tip.isZero()) {
        a.kind = TipAdjustment::Kind::NoTip;
        return a;
    }
    // Only an amount typed whole is a total: "12abc" is no total of 12.00.
    const TypedAmount typed = readTypedAmount(totaltext);
    a.newtotal = typed.isAmount() ? typed.value : Money();
    if (a.newtotal.isZero()) {
        a.kind = TipAdjustment::Kind::NoTotal;
        return a;
    }
    if (adjusted_.contains(a.transaction)) {
        a.kind = TipAdjustment::Kind::Adjusted;
        a.approved = approved_.contains(a.transaction);
    }
    // Nothing stopped it, so the kind is still Due from its default.
    return a;
}

}  // namespace tillora::payment
