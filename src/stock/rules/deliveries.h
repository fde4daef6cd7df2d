#pragma once

#include <QDateTime>
#include <QString>

namespace tillora::db {
class Database;
}

// A delivery of a raw product: the quantity received raises the stock, the invoice total over
// that quantity is the unit's new cost, the movement log (`rawlog`) gets the delivery's row, and
// every menu item made from the product has its cost and profit worked out again. Nothing here
// shows or asks anything; database failures are db::DbError.
namespace tillora::stock {

// The delivery panel's boxes as they stand.
struct Delivery {
    QString product;   // the raw product's name, filled from the list
    QString received;  // the quantity received
    QString total;     // the invoice total
    QString reorder;   // the reorder level
};

// Why the boxes of a delivery cannot be recorded, in the order they are checked.
enum class DeliveryRefusal {
    None,
    Incomplete,  // a box left empty, or no quantity received (0)
    Received,    // a quantity received that is no number above 0 of the quantities' range
    Total,       // an invoice total that is no amount of money of 0 or more
    Reorder,     // a reorder level that is no number of the quantities' range
};
DeliveryRefusal checkDelivery(const Delivery& delivery);

// Records the delivery in one unit of work on the shared database, at `now`: false, with
// nothing written, when no product has that name or checkDelivery refuses its boxes. Throws
// db::DbError (nothing is written then either).
bool recordDelivery(db::Database shared, const Delivery& delivery, const QDateTime& now);

// Works out again the cost of every menu item whose cost is not 0 and one of whose ingredient
// slots names `product` (letter for letter): the sum over all its slots of the slot's quantity
// times its raw product's last cost, and its profit, the sale price less that cost. Joins the
// unit of work open on the shared database. Returns how many items changed. Throws db::DbError.
int recalccost(db::Database& shared, const QString& product);

}  // namespace tillora::stock
