// The surcharges charged "On Bill": one line for the kind of bill (take-out, home delivery,
// dine-in) and one for the day (Saturday, Sunday), put on a new bill once. The amounts
// charged "On Item" and the half-and-half pizza surcharges are refreshed for the item pad.
#include "bill/tableref.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/ordersettings.h"

namespace tillora::orderentry {

namespace {

struct Surcharge {
    QString marker;
    double amount = 0;
};

// The "On Bill" surcharges the bill of `tableId` takes today: one for its kind, one for the day.
QList<Surcharge> surchargesdue(const preferences::BusinessSettings& b, const QString& tableId) {
    QList<Surcharge> lines;
    const bill::TableRef ref = bill::TableRef::of(tableId);
    if (ref.delivery()) {
        if (b.hdbill && b.hdsurcharge > 0)
            lines << Surcharge{QStringLiteral("#Delivery Surcharge#"), b.hdsurcharge};
    } else if (ref.takeaway()) {
        if (b.tabill && b.tasurcharge > 0)
            lines << Surcharge{QStringLiteral("#Take Out Surcharge#"), b.tasurcharge};
    } else if (b.dinbill && b.dinesurcharge > 0) {
        lines << Surcharge{QStringLiteral("#Dine In Surcharge#"), b.dinesurcharge};
    }
    const int weekday = clock::today().dayOfWeek();
    if (weekday == Qt::Saturday && b.satbill && b.satsurcharge > 0)
        lines << Surcharge{QStringLiteral("#Saturday Surcharge#"), b.satsurcharge};
    if (weekday == Qt::Sunday && b.sunbill && b.sunsurcharge > 0)
        lines << Surcharge{QStringLiteral("#Sunday Surcharge#"), b.sunsurcharge};
    return lines;
}

}  // namespace

void enterceipt::writesurcharge() {
    ptasurcharge = phdsurcharge = pdisurcharge = QStringLiteral("0");
    if (billdue_.isZero() || globpizza) {
        db::Database shared = db::Database::open(app::glopath());
        // The amounts as the row holds them now; the item pad prices with them too.
        const preferences::RowRead setup = preferences::settings().reloadBusiness(shared);
        if (setup.found) {
            setup.require(kOrderScreenSettings);
            keepsurcharges();
            addsurcharges(shared);
        }
    }
    if (!table->text().trimmed().isEmpty()) readbill(table->text());
}

void enterceipt::keepsurcharges() {
    // The surcharges of half-and-half pizzas for the item pad.
    if (globpizza) {
        ptasurcharge = format::cstr(business().pizzata);
        phdsurcharge = format::cstr(business().pizzahd);
        pdisurcharge = format::cstr(business().pizzadi);
    }
}

void enterceipt::addsurcharges(db::Database& shared) {
    const QList<Surcharge> lines = surchargesdue(business(), table->text().trimmed());
    // Only a bill open on the screen and not yet paid takes a surcharge line.
    const bool open =
        !table->text().trimmed().isEmpty() && bill[0]->isVisibleTo(window()) && !billpaid();
    if (!open || lines.isEmpty()) return;
    syncheader();
    db::Transaction unit(shared);
    for (const Surcharge& s : lines)
        currentbill.addSurcharge(shared, s.marker, Money::fromDouble(s.amount));
    unit.commit();
}

}  // namespace tillora::orderentry
