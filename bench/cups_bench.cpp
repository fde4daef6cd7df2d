// A kitchen ticket from its send to its completion through a CUPS raw queue to a network receipt
// printer's raw port on this machine, under a scheduler of the benchmark's own, against the same
// bytes written straight to that port: "direct" the floor, "queue" the ticket's end of document
// followed to the job's completion, "queue_ratio" the one against the other. Both ways end when
// the printer has taken every byte and closed the connection.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "benchapp.h"
#include "common/devices/networkport.h"
#include "common/devices/printers.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/paths/paths.h"
#include "printing/rules/ticketlayout.h"
#include "sidebyside.h"
#include "support/privatecups.h"
#include "support/rawlistener.h"

using namespace tillora;

namespace {

void ticket() {
    QList<printing::TicketEntry> entries;
    for (int i = 1; i <= 12; ++i) entries.append({QString(" 1 x Item number %1").arg(i), 12});
    printing::printTicket({"kitchen", "Sam", "4", "T12", {}}, entries);
    devices::printers().endDoc();
}

void BM_TicketThroughACupsQueue(benchmark::State& state) {
    bench::ensureApplication();
    if (!test::PrivateCups::installed()) {
        state.SkipWithError("CUPS is not installed");
        return;
    }
    test::PrivateCups cups;
    test::RawListener printer;
    if (!cups.running() ||
        !cups.addRawQueue("kitchen", QString("socket://127.0.0.1:%1").arg(printer.port()))) {
        state.SkipWithError("the scheduler does not start");
        return;
    }
    QTemporaryDir product;
    const QString before = paths::productFolder();
    paths::setProductFolder(product.path());
    devices::setBackend(
        std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::SpoolAndCups));
    if (!devices::findprinter("kitchen", devices::Match::Exact).found) {
        state.SkipWithError("the queue is not listed");
        return;
    }
    // The bytes the queue hands the printer are the ones written straight to it.
    ticket();
    QList<QByteArray> got = printer.received(1);
    const QByteArray bytes = got.value(0);
    const QString port = QString("127.0.0.1:%1").arg(printer.port());
    int taken = got.size();
    bench::SideBySide ways("direct");
    for (auto _ : state) {
        ways.run("direct", [&] {
            devices::writeNetworkPort(port, bytes);
            taken = printer.received(taken + 1).size();
        });
        ways.run("queue", [&] {
            ticket();
            taken = printer.received(taken + 1).size();
        });
    }
    ways.report(state);
    state.counters["ticket_bytes"] = double(bytes.size());
    devices::setBackend(nullptr);
    paths::setProductFolder(before);
}
BENCHMARK(BM_TicketThroughACupsQueue)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
