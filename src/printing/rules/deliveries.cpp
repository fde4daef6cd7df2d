/*
 * Lists the home-delivery orders, gives one its driver, prints its docket and builds the map
 * search page for it. The database functions work on the shared database the caller passes in,
 * while the docket and the map search take a DeliveryDocket already filled. The map search host is
 * a single value for the whole process, so setting it affects later calls of mapSearchPage.
 */
#include "printing/rules/deliveries.h"

#include <QRegularExpression>
#include <QUrl>

#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/locale/locale.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

QList<QStringList> deliveryRows(const db::Database& shared) {
    QList<QStringList> out;
    for (db::ForwardSet r(
             shared, QStringLiteral("SELECT otime, cname, Address, suburb, phone, payment, driver "
                                    "FROM deliveries ORDER BY time(otime), rowid"));
         !r.eof(); r.moveNext())
        out << QStringList{locale::storedText(r.value("otime")),
                           r.text("cname"),
                           r.text("Address"),
                           r.text("suburb"),
                           r.text("phone"),
                           r.text("payment"),
                           r.text("driver")};
    return out;
}

bool assignDriver(db::Database shared, const QString& customer, const QString& driver) {
    // The row is picked first and then updated by its rowid, so a second delivery under the same
    // name keeps its own driver.
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid FROM deliveries WHERE cname = ? ORDER BY rowid LIMIT 1"),
        {customer});
    if (rs.isEmpty()) return false;
    shared.execute(QStringLiteral("UPDATE deliveries SET driver = ? WHERE rowid = ?"),
                   {driver, rs.value("rowid")});
    return true;
}

void printDocket(const DeliveryDocket& d) {
    devices::Printers& p = devices::printers();
    quietly([&] { p.setFontName(QStringLiteral("fonta10")); });
    quietly([&] { p.setFontSize(12); });
    const QString dashes14(14, QLatin1Char('-'));
    const std::pair<const char*, QString> items[] = {
        {"DRIVER", d.driver.toString().toUpper()},
        {"Customer", d.cname.toString()},
        {"Address", d.address.toString()},
        {"Suburb", d.suburb.toString()},
        {"Phone", d.phone.toString()},
        {"Comment", d.comment.toString()},
        {"Payment", d.payment.toString()},
    };
    try {
        for (const auto& [heading, value] : items) {
            p.print({QString::fromLatin1(heading)});
            p.print({dashes14});
            p.print({value});
            // Compares pointers, not texts: the loop reads the very pointer stored in the array,
            // so only the seventh item goes without a blank line after it.
            if (heading != items[6].first) p.print();
        }
        // Kept inside the try, so a failure while ending the document also abandons it before the
        // exception goes on to the caller.
        p.endDoc();
    } catch (...) {
        p.abandonDoc();
        throw;
    }
}

namespace {
QString& host() {
    static QString h = QStringLiteral("www.google.com");
    return h;
}
}  // namespace

QString mapSearchHost() {
    return host();
}

void setMapSearchHost(const QString& h) {
    host() = h;
}

QString mapSearchPage(const DeliveryDocket& d, const QString& town, const QString& country) {
    // The host is checked here because the setter stores any text. "localhost:8080" passes; "a/b",
    // "-a.com" and an empty text do not.
    static const QRegularExpression plainHost(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*"
                       "[A-Za-z0-9])?)*(:[0-9]{1,5})?$"));
    if (!plainHost.match(host()).hasMatch()) return QString();
    // Each part keeps its own blanks, as the search has always been typed; only the "+"
    // between parts separates them.
    const QStringList parts{d.address.toString(), d.suburb.toString(), QStringLiteral(" ") + town,
                            country};
    // Blanks become %20 and a "+" inside a part becomes %2B, so "1 High St", "Kew", "York", "UK"
    // give 1%20High%20St+Kew+%20York+UK.
    QStringList encoded;
    for (const QString& part : parts) encoded << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return QStringLiteral("https://") + host() + QStringLiteral("/maps?q=") +
           encoded.join(QLatin1Char('+'));
}

}  // namespace tillora::printing
