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
    QString received;  // the quantity received, read by its leading number
    QString total;     // the invoice total, read by its leading number
    QString reorder;   // the reorder level, a number
};

// Records the delivery in one unit of work on the shared database, at `now`: false, with
// nothing written, when no product has that name, the quantity received reads as 0 or the
// reorder level is no number. Throws db::DbError (nothing is written then either).
bool recordDelivery(db::Database shared, const Delivery& delivery, const QDateTime& now);

// Works out again the cost of every menu item whose cost is not 0 and one of whose ingredient
// slots names `product` (letter for letter): the sum over all its slots of the slot's quantity
// times its raw product's last cost, and its profit, the sale price less that cost. Joins the
// unit of work open on the shared database. Returns how many items changed. Throws db::DbError.
int recalccost(db::Database& shared, const QString& product);

}  // namespace tillora::stock
