/*
 * Works out the second-currency offer at the opening of a payment as a plain value, storing
 * nothing and leaving it to the caller to put the question.
 */
#include "payment/rules/dualcurrency.h"

namespace tillora::payment {

CurrencyOffer secondcurrency(double rate, const QString& xsymbol, const QString& local,
                             const QString& paying, Money topay, bool dualpay,
                             const Converted& converted) {
    CurrencyOffer offer;
    if (rate == 0) return offer;
    // A different bill or a changed amount fails this match and is asked about afresh.
    if (dualpay && paying == converted.bill && topay == converted.total) {
        offer.kind = CurrencyOffer::Kind::Converted;
        return offer;
    }
    offer.kind = CurrencyOffer::Kind::Asked;
    // At a rate of 1.25, 10.00 local becomes 12.50; rounding first makes the question show the
    // very amount returned.
    offer.converted = Money::fromDouble(topay.toDouble() * rate).roundedToCents();
    const QString shown = QStringLiteral("###0.00");
    offer.question = QStringLiteral("The Total of ") + topay.format(shown) + QLatin1Char(' ') +
                     local + QStringLiteral(" equals ") + offer.converted.format(shown) +
                     QLatin1Char(' ') + xsymbol + QStringLiteral("\r\rWould like to pay in ") +
                     xsymbol + QStringLiteral(" ?");
    return offer;
}

}  // namespace tillora::payment
