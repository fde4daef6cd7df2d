/*
 * Closes the card gateway's open batch and prints the result. The two functions share no state:
 * the batch that closecardbatch() returns is what printbatch() takes. A gateway that refuses is
 * reported in the returned outcome and reason, whereas a printer that fails is reported by an
 * exception.
 */
#include "endofshift/rules/batchclose.h"

#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/locale/locale.h"

namespace tillora::endofshift {

// The outcome starts as Refused, so the two early returns need to fill in only the reason, and the
// batch they return holds no result.
BatchClose closecardbatch(db::Database& shared) {
    const QString settings = payment::gatewaysettings(shared);
    const std::unique_ptr<payment::cardgateway> gateway = payment::makecardgateway();
    BatchClose close;
    if (!gateway->configure(settings)) {
        close.reason = QStringLiteral("The card gateway did not accept its settings");
        return close;
    }
    gateway->reset();
    if (!gateway->batchclose()) {
        close.reason = gateway->response().resultText;
        return close;
    }
    close.batch = gateway->batchresult();
    // One result text is enough for Closed; the counts and amounts are not consulted.
    close.outcome = close.batch.batchtext1.isEmpty() && close.batch.batchtext2.isEmpty()
                        ? BatchClose::Outcome::Empty
                        : BatchClose::Outcome::Closed;
    return close;
}

void printbatch(devices::Printers& p, const payment::gatewaybatch& batch, const QString& staff,
                const QDateTime& now, bool textonly) {
    const QString rule(26, QLatin1Char('-'));
    const QString amount = QStringLiteral("###0.00");
    try {
        p.print({QStringLiteral("CLOSE BATCH")});
        p.print({rule});
        p.print({QStringLiteral("Date:") + locale::shortDate(now.date())});
        p.print({QStringLiteral("Time:") + locale::timeText(now.time())});
        p.print({QStringLiteral("Done by:") + staff});
        p.print({rule});
        p.print({batch.batchtext1});
        p.print({batch.batchtext2});
        p.print({rule});
        p.print({devices::number(batch.creditcount), QStringLiteral(" Credits")});
        p.print({QStringLiteral("Credit submitted ") + batch.creditsubmitted.format(amount)});
        p.print({QStringLiteral("Credit settled ") + batch.creditsettled.format(amount)});
        p.print({rule});
        p.print({devices::number(batch.debitcount), QStringLiteral(" Debits")});
        p.print({QStringLiteral("Debit Submitted ") + batch.debitsubmitted.format(amount)});
        p.print({QStringLiteral("Debit Settled ") +
                 batch.debitsettled.format(QStringLiteral("###.00"))});
        p.print({rule});
        if (textonly)
            for (int i = 0; i < 11; ++i) p.print({QStringLiteral(" ")});
        p.endDoc();
    } catch (const devices::DeviceError&) {
        // The document is dropped before the error is passed on, so that its half-printed lines do
        // not run into the next one.
        try {
            p.abandonDoc();
        } catch (const devices::DeviceError&) {
            // Nothing was handed on; there is nothing more to drop.
        }
        // Rethrows the printer's first error, even when dropping the document failed as well,
        // because that second error ended in its own handler.
        throw;
    }
}

}  // namespace tillora::endofshift
