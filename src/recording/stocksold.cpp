#include "recording/stocksold.h"

namespace tillora::recording {

// The item sales are not booked yet.
void writestocksold(db::Database&, const QVector<bill::Line>&, const QString&, const QString&,
                    const QDateTime&) {}

}  // namespace tillora::recording
