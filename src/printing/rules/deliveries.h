#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "printing/rules/billlayout.h"

namespace tillora::db {
class Database;
}

// The home-delivery orders as the delivery log works on them, without widgets.
namespace tillora::printing {

// Every delivery, the earliest time of day first: time, customer, address, suburb, phone,
// payment, driver, as the log's grid shows them.
QList<QStringList> deliveryRows(const db::Database& shared);

// Gives the delivery of `customer` (the first row of that name) its driver; false when there is
// no such delivery any more.
bool assignDriver(db::Database shared, const QString& customer, const QString& driver);

// The delivery docket on the current printer, and its end of document.
void printDocket(const DeliveryDocket& docket);

// The host of the web map search; the page is "https://" host "/maps?q=" and the search.
QString mapSearchHost();
void setMapSearchHost(const QString& host);

// The map search page for a delivery: its address, its suburb, then the business's town and
// country, each percent-encoded and joined by "+". Empty when the host is not a plain host name.
QString mapSearchPage(const DeliveryDocket& docket, const QString& town, const QString& country);

}  // namespace tillora::printing
