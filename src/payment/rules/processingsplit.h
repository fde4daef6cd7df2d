#pragma once

#include <QVector>
#include <optional>

#include "bill/line.h"
#include "common/db/database.h"
#include "payment/rules/processing.h"

namespace tillora::payment {

// The split bills inside a payment's unit of work (processingsplit.cpp).

// A split part paid: the split bill is marked paid and the payment becomes a line of the main
// bill, "#Payment:#" and the time, priced at minus the part, so that the bill's total drops by
// it. When no split bill of the bill is left unpaid and its total has come down to 0, or the
// part paid all that was left, the bill is marked paid and its split bills and their lines are
// removed; the bill's lines as stored then are returned, for its taxes and its items sold to be
// booked once.
std::optional<QVector<bill::Line>> settlesplitpart(db::Database& shared, const PaymentRecord& p);

// A whole bill paid: its split bills are done with. A take-away or delivery bill keeps them,
// as its clearing decides; a deposit has none.
void removesplitbills(db::Database& shared, const PaymentRecord& p);

}  // namespace tillora::payment
