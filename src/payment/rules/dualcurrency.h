#pragma once

#include <QString>

#include "common/money/money.h"

namespace tillora::payment {

// The amount to pay of a bill (or split part) converted into the second currency, kept while
// its payment goes on.
struct Converted {
    QString bill;
    Money total;
};

// The second currency at the opening of a payment.
struct CurrencyOffer {
    enum class Kind {
        None,       // no second currency: the amounts stay local
        Converted,  // opened again over the payment converted already: never converted twice
        Asked,      // the guest is asked whether to pay in it
    };
    Kind kind = Kind::None;
    Money converted;   // Asked: the amount to pay in the second currency, to the cent
    QString question;  // Asked: what the guest is asked
};

// `rate` and `xsymbol` the second currency (a rate of 0: none), `local` the local symbol;
// `paying` the bill or split part on screen with `topay` its amount to pay; `dualpay` whether
// the payment on screen is in the second currency, `converted` what was converted last.
CurrencyOffer secondcurrency(double rate, const QString& xsymbol, const QString& local,
                             const QString& paying, Money topay, bool dualpay,
                             const Converted& converted);

}  // namespace tillora::payment
