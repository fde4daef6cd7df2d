// The surcharges charged "On Bill": one line for the kind of bill (take-out, home delivery,
// dine-in) and one for the day (Saturday, Sunday), put on a new bill once. The amounts
// charged "On Item" and the half-and-half pizza surcharges are refreshed for the item pad.
#include "bill/origin.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "startup/stforrm.h"

namespace tillora::orderentry {

namespace {

struct Surcharge {
    QString marker;
    double amount = 0;
};

bool readsTrue(const QString& flag) {
    return flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The line of a surcharge: charged once, never taxed, never on an order ticket.
void addLine(db::Database& shared, const QString& tableId, const Surcharge& s) {
    // A bill keeps one line of each surcharge, whatever its total shows.
    const QVariant present = shared.scalar(
        QStringLiteral("SELECT count(*) FROM tablecontent WHERE TableId = ? AND itemname = ?"),
        {tableId, s.marker});
    if (present.toLongLong() > 0) return;
    shared.execute(
        QStringLiteral("INSERT INTO tablecontent (TableId, itemname, origin, itemtaxname, "
                       "itemtaxperc, itemtaxvalue, printername, printerfont, itemsaleprice, "
                       "linetotal, itemqty, modified) "
                       "VALUES (?, ?, ?, 'na', 0, 0, 'dontprint', 'na', ?, ?, 1, 0)"),
        {tableId, s.marker, bill::origin::kSurcharge, s.amount, s.amount});
}

}  // namespace

void enterceipt::writesurcharge() {
    ptasurcharge = phdsurcharge = pdisurcharge = QStringLiteral("0");
    const QString tableId = table->text().trimmed();
    if (format::val(billtotal->text()) == 0 || globpizza) {
        db::Database shared = db::Database::open(startup::glopath());
        const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
        if (!setup.isEmpty()) {
            const auto amount = [&](const char* field) {
                return setup.number(QString::fromLatin1(field));
            };
            const auto onBill = [&](const char* field) {
                return setup.flag(QString::fromLatin1(field));
            };
            tasurcharge = amount("tasurcharge");
            hdsurcharge = amount("hdsurcharge");
            satsurcharge = amount("satsurcharge");
            sunsurcharge = amount("sunsurcharge");
            if (globpizza) {
                ptasurcharge = format::cstr(amount("pizzata"));
                phdsurcharge = format::cstr(amount("pizzahd"));
                pdisurcharge = format::cstr(amount("pizzadi"));
            }

            // Only a bill open on the screen and not yet paid takes a surcharge line.
            const bool open = !tableId.isEmpty() && bill[0]->isVisibleTo(window()) &&
                              !readsTrue(paidtext->text());
            QList<Surcharge> lines;
            if (tableId.startsWith(QLatin1String("Delivery"))) {
                if (onBill("hdbill") && hdsurcharge > 0)
                    lines << Surcharge{QStringLiteral("#Delivery Surcharge#"), hdsurcharge};
            } else if (tableId.startsWith(QLatin1String("Take Out"))) {
                if (onBill("tabill") && tasurcharge > 0)
                    lines << Surcharge{QStringLiteral("#Take Out Surcharge#"), tasurcharge};
            } else if (onBill("dinbill") && amount("dinesurcharge") > 0) {
                lines << Surcharge{QStringLiteral("#Dine In Surcharge#"), amount("dinesurcharge")};
            }
            const int weekday = clock::today().dayOfWeek();
            if (weekday == Qt::Saturday && onBill("satbill") && satsurcharge > 0)
                lines << Surcharge{QStringLiteral("#Saturday Surcharge#"), satsurcharge};
            if (weekday == Qt::Sunday && onBill("sunbill") && sunsurcharge > 0)
                lines << Surcharge{QStringLiteral("#Sunday Surcharge#"), sunsurcharge};
            if (open && !lines.isEmpty()) {
                db::Transaction unit(shared);
                for (const Surcharge& s : lines) addLine(shared, tableId, s);
                unit.commit();
            }
        }
    }
    if (!tableId.isEmpty()) readbill(table->text());
}

}  // namespace tillora::orderentry
