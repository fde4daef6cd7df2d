#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/format/typed.h"

namespace tillora::db {
class Database;
}

// The raw products (`bulkstock` of the shared database) as the raw stock screen lists, finds,
// records and deletes them. A raw product is known everywhere by its name, so a name is looked
// up without its outer blanks and without regard to letter case. Nothing here shows or asks
// anything; database failures are db::DbError.
namespace tillora::stock {

// The units a raw product is counted in, in the order the unit lists offer them.
const QStringList& units();

// A listing: the heading a column and each row's cells as the list shows them.
struct StockList {
    QStringList fields;
    QList<QStringList> rows;
};

// Every raw product, by name: the name, the quantity ("###0.00"), the unit, the last cost in
// the workstation's currency, the reorder level, the supplier and the barcode.
StockList listAll(const db::Database& shared);
// The same columns for the products whose barcode begins with `typed` (its outer blanks
// removed; an empty text: every product that has a barcode).
StockList listByBarcode(const db::Database& shared, const QString& typed);
// The same columns for the products whose name begins with `typed` (its outer blanks removed;
// an empty text: every product).
StockList listByName(const db::Database& shared, const QString& typed);
// Every field of the products whose barcode begins with `typed` as it stands, in the table's
// field order and as stored, the field names for headings.
StockList listFound(const db::Database& shared, const QString& typed);

// The company name of every supplier, in the table's order.
QStringList supplierNames(const db::Database& shared);

// An amount as the lists show money: the currency symbol, thousands grouped, two decimals.
QString currencyText(double amount);

// The most a quantity on hand, a quantity received or a reorder level can be typed as.
inline constexpr double kMostQuantity = 999999999;
// The quantities and reorder levels a box takes: plain numbers from 0 (the program's one reading
// of typed numbers); a quantity received is above 0.
inline constexpr format::NumberRange kQuantityRange{.least = 0, .most = kMostQuantity};
inline constexpr format::NumberRange kReceivedRange{
    .least = 0, .most = kMostQuantity, .aboveLeast = true};

// The details panel's boxes. The quantity and the cost are given only when the member typed
// them; a product recorded without them keeps what it holds (a new one starts at 0).
struct RawDetails {
    QString name;                   // as typed
    std::optional<QString> unit;    // the unit chosen from the list; none when none is chosen
    std::optional<QString> vendor;  // the supplier chosen from the list
    QString reorder;
    QString barcode;
    std::optional<QString> qty;
    std::optional<QString> cost;
};

// Why details cannot be recorded, in the order they are checked.
enum class RawRefusal {
    None,
    NoName,
    NameControl,  // the name holds a control character
    BadQty,       // a quantity typed that is no number of kQuantityRange
    NoUnit,
    BadCost,  // a cost typed that is no amount of money of 0 or more
    NoVendor,
    NoReorder,
    NoBarcode,
    BarcodeControl,  // the barcode holds a control character
    BadReorder,      // no number of kQuantityRange
};
RawRefusal checkRaw(const RawDetails& details);

// The stored name of the first product of that name (outer blanks aside, any letter case);
// none when there is none.
std::optional<QString> storedName(const db::Database& shared, const QString& name);

// Records details that checkRaw passed, in one unit of work: the first product of the trimmed
// name is rewritten, or a product is added, its barcode trimmed too. Throws db::DbError.
void recordRaw(db::Database shared, const RawDetails& details);

// Deletes the first product of that name; false when there is none. Throws db::DbError.
bool deleteRaw(db::Database shared, const QString& name);

}  // namespace tillora::stock
