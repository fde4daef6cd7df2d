#pragma once

#include <QDateTime>
#include <QString>

#include "common/db/database.h"
#include "payment/rules/cardgateway.h"

namespace tillora::devices {
class Printers;
}

// The close of the card gateway's open batch at the end of a shift, and its printout.
namespace tillora::endofshift {

struct BatchClose {
    enum class Outcome {
        Closed,   // the batch settled card transactions
        Empty,    // no card transaction was in the batch: both result texts are empty
        Refused,  // the gateway refused its settings or could not close the batch
    };
    Outcome outcome = Outcome::Refused;
    payment::gatewaybatch batch;
    QString reason;  // why it was refused, as the gateway tells it
};

// A gateway object for this close only, configured with the stored settings text, reset and
// asked to close its batch. Reads the shared setup row (db::DbError).
BatchClose closecardbatch(db::Database& shared);

// The batch result on the current printer, one document: heading, date, time, the member,
// the result texts, the credits and debits with their amounts; a text-only printer gets 11
// blank lines more for its tear-off. Throws devices::DeviceError; a document left open by a
// failure is dropped.
void printbatch(devices::Printers& p, const payment::gatewaybatch& batch, const QString& staff,
                const QDateTime& now, bool textonly);

}  // namespace tillora::endofshift
