// The surcharges charged "On Bill": one line for the kind of bill (take-out, home delivery,
// dine-in) and one for the day (Saturday, Sunday), put on a new bill once. The amounts
// charged "On Item" and the half-and-half pizza surcharges are refreshed for the item pad.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/transaction.h"
#include "orderentry/enterceipt.h"
#include "orderentry/ordersettings.h"

namespace tillora::orderentry {

void enterceipt::writesurcharge() {
    session_.clearpizzasurcharges();
    if (session_.figures().due.isZero() || session_.pizza().on) {
        db::Database shared = db::Database::open(app::glopath());
        // The amounts as the row holds them now; the item pad prices with them too.
        const preferences::RowRead setup = preferences::settings().reloadBusiness(shared);
        if (setup.found) {
            setup.require(kOrderScreenSettings);
            session_.keeppizzasurcharges(business());
            addsurcharges(shared);
        }
    }
    if (!table->text().trimmed().isEmpty()) readbill(table->text());
}

void enterceipt::addsurcharges(db::Database& shared) {
    const QList<Surcharge> lines = session_.surchargesdue(business(), clock::today().dayOfWeek());
    // Only a bill open on the screen and not yet paid takes a surcharge line.
    const bool open =
        !table->text().trimmed().isEmpty() && bill[0]->isVisibleTo(window()) && !billpaid();
    if (!open || lines.isEmpty()) return;
    syncheader();
    db::Transaction unit(shared);
    for (const Surcharge& s : lines)
        session_.bill().addSurcharge(shared, s.marker, Money::fromDouble(s.amount));
    unit.commit();
}

}  // namespace tillora::orderentry
