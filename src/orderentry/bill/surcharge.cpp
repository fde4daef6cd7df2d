// The surcharges charged "On Bill": one line for the kind of bill (take-out, home delivery,
// dine-in) and one for the day (Saturday, Sunday), put on a new bill once. The amounts
// charged "On Item" and the half-and-half pizza surcharges are refreshed for the item pad.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

namespace {

struct Surcharge {
    QString marker;
    double amount = 0;
};

double amount(const db::Recordset& setup, const char* field) {
    return setup.number(QString::fromLatin1(field));
}
bool onBill(const db::Recordset& setup, const char* field) {
    return setup.flag(QString::fromLatin1(field));
}

// The "On Bill" surcharges the bill of `tableId` takes today: one for its kind, one for the day.
QList<Surcharge> surchargesdue(const db::Recordset& setup, const QString& tableId) {
    QList<Surcharge> lines;
    if (tableId.startsWith(QLatin1String("Delivery"))) {
        if (onBill(setup, "hdbill") && amount(setup, "hdsurcharge") > 0)
            lines << Surcharge{QStringLiteral("#Delivery Surcharge#"),
                               amount(setup, "hdsurcharge")};
    } else if (tableId.startsWith(QLatin1String("Take Out"))) {
        if (onBill(setup, "tabill") && amount(setup, "tasurcharge") > 0)
            lines << Surcharge{QStringLiteral("#Take Out Surcharge#"),
                               amount(setup, "tasurcharge")};
    } else if (onBill(setup, "dinbill") && amount(setup, "dinesurcharge") > 0) {
        lines << Surcharge{QStringLiteral("#Dine In Surcharge#"), amount(setup, "dinesurcharge")};
    }
    const int weekday = clock::today().dayOfWeek();
    if (weekday == Qt::Saturday && onBill(setup, "satbill") && amount(setup, "satsurcharge") > 0)
        lines << Surcharge{QStringLiteral("#Saturday Surcharge#"), amount(setup, "satsurcharge")};
    if (weekday == Qt::Sunday && onBill(setup, "sunbill") && amount(setup, "sunsurcharge") > 0)
        lines << Surcharge{QStringLiteral("#Sunday Surcharge#"), amount(setup, "sunsurcharge")};
    return lines;
}

}  // namespace

void enterceipt::writesurcharge() {
    ptasurcharge = phdsurcharge = pdisurcharge = QStringLiteral("0");
    if (format::val(billtotal->text()) == 0 || globpizza) {
        db::Database shared = db::Database::open(app::glopath());
        const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
        if (!setup.isEmpty()) {
            keepsurcharges(setup);
            addsurcharges(shared, setup);
        }
    }
    if (!table->text().trimmed().isEmpty()) readbill(table->text());
}

void enterceipt::keepsurcharges(const db::Recordset& setup) {
    // The amounts the item pad adds "On Item", and those of half-and-half pizzas.
    tasurcharge = amount(setup, "tasurcharge");
    hdsurcharge = amount(setup, "hdsurcharge");
    satsurcharge = amount(setup, "satsurcharge");
    sunsurcharge = amount(setup, "sunsurcharge");
    if (globpizza) {
        ptasurcharge = format::cstr(amount(setup, "pizzata"));
        phdsurcharge = format::cstr(amount(setup, "pizzahd"));
        pdisurcharge = format::cstr(amount(setup, "pizzadi"));
    }
}

void enterceipt::addsurcharges(db::Database& shared, const db::Recordset& setup) {
    const QList<Surcharge> lines = surchargesdue(setup, table->text().trimmed());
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
