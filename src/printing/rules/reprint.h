#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/devices/printerinfo.h"

namespace tillora::db {
class Database;
}

// The order tickets of a bill printed again from what the tickets stored when they first
// printed, without widgets: the screen asks, lists and reports.
namespace tillora::printing {

// The ticket lines stored for one bill, the newest day first, within a day by order id.
struct StoredLine {
    QString orderid, odate, otime, table, detail, stafforder;
};
QList<StoredLine> storedLines(const db::Database& shared, const QString& billno);

// One order's ticket as one printer received it: the item lines in stored order, and the
// heading values of its last stored line.
struct StoredTicket {
    QString printer;
    QStringList lines;
    QString people, table, odate, otime, stafforder;
    QString named;  // the bill's "####name####" line
};

// The tickets of order `orderid` of bill `billno`, one for each installed printer (in the
// order given) that received an item line of it. A "####" line gives the name printed under
// "ORDER FOR:", carried on to the printers after it.
QList<StoredTicket> storedTickets(const db::Database& shared, const QString& orderid,
                                  const QString& billno,
                                  const QList<devices::PrinterInfo>& printers);

// The "####name####" line of the bill now open on `table`, if it has one.
QString openNamedLine(const db::Database& shared, const QString& table);

struct TicketCut;

// The ticket on its printer, made current, and its end with this workstation's cut; a failure
// drops the document and throws.
void reprintTicket(const StoredTicket& ticket, const TicketCut& cut);

}  // namespace tillora::printing
