#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTime>
#include <cstdlib>
#include <functional>

#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/devices/printers.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/dialogs/dialogdouble.h"
#include "common/paths/paths.h"
#include "common/shell/shelldouble.h"
#include "startup/rules/install.h"
#include "tables/rules/tablelock.h"

namespace tillora::bench {

// The screens need an application, on the offscreen platform, whose notices are no part of the
// measure.
inline void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tillora_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    new QApplication(argc, argv);
}

// A benchmark's own product folder and network root, its clock and the spool printers, for as
// long as it runs; the folders of the other benchmarks are put back after it.
class Surroundings {
  public:
    explicit Surroundings(const QDateTime& moment)
        : product_(paths::productFolder()), net_(paths::networkRoot()) {
        clock::set(moment);
        devices::setBackend(
            std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
    }
    void enter(const QString& product, const QString& net) {
        paths::setProductFolder(product);
        paths::setNetworkRoot(net);
    }
    ~Surroundings() {
        paths::setProductFolder(product_);
        paths::setNetworkRoot(net_);
        devices::setBackend(nullptr);
        clock::reset();
    }

  private:
    QString product_, net_;
};

// A workstation of its own: a product folder with a new local database and the spool printers,
// the host's share with a new shared database, and the doubles of the boxes and programs.
struct Workstation {
    QTemporaryDir dir;
    QString product = dir.path() + "/product";
    QString net = dir.path() + "/net";
    dialogs::DialogDouble dialogs;
    shell::ShellDouble shell;

    Workstation() {
        const QString share = net + "/HOST/Tillora";
        QDir().mkpath(product);
        QDir().mkpath(share);
        startup::buildDatabase(product + "/kel.db");
        startup::buildDatabase(share + "/kel.db");
        db::closeAll();
        devices::installSpoolPrinters(product);
    }
};

// A workstation made once for the whole run and never destroyed (its screens stay loaded for
// the benchmark's next runs): its folder is removed when the program ends.
inline void removeAtExit(const QString& folder) {
    static QStringList folders;
    static const bool registered = [] {
        std::atexit([] {
            for (const QString& f : folders) QDir(f).removeRecursively();
        });
        return true;
    }();
    (void)registered;
    folders << folder;
}

// A workstation of kind W made once for the whole run, entered and readied by `ready`, and
// never destroyed (its screens stay loaded for the benchmark's next runs): its folder is removed
// when the program ends.
template <class W, class Ready>
W& kept(Ready ready) {
    static W* w = [&] {
        auto* made = new W;
        removeAtExit(made->dir.path());
        paths::setProductFolder(made->product);
        paths::setNetworkRoot(made->net);
        ready(*made);
        return made;
    }();
    return *w;
}

// This workstation pointed at the host's share, and the shared database there, opened with the
// evening's service settings (a reminder every 30 minutes, lunch from 11).
inline db::Database eveningShared() {
    db::Database local = db::Database::open("c:\\tillora\\kel");
    local.execute("UPDATE setup SET datalocation = ?", {"\\\\HOST\\Tillora"});
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    shared.execute("UPDATE setup SET serviceinterval = 30, lunchstart = 11");
    return shared;
}

// The open bill of the i-th table `id` on a busy evening: its header with a waiter (every
// sixth a cash sale), printed or paid now and then, a name line and `lines` lines of items.
inline void addEveningBill(db::Database& shared, const QString& id, int i, int lines) {
    static const QStringList servers = {"Anna", "Bob", "Carla", "Dev", "Eli", "Cash Sale"};
    shared.execute(
        "INSERT INTO tables (TableId, ServerName, Billprinted, Billpaid, \"Time\", Guests) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {id, servers[i % servers.size()], i % 5 == 0 ? 1 : 0, i % 7 == 0 ? 1 : 0,
         QTime(17 + i % 3, (i * 7) % 60), 1 + i % 6});
    shared.execute("INSERT INTO tablecontent (TableId, recordid, itemname) VALUES (?, ?, ?)",
                   {id, -1, QString("####Guest %1####").arg(i + 1)});
    for (int k = 0; k < lines; ++k)
        shared.execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, itemsaleprice, "
            "linetotal) VALUES (?, ?, ?, 1, 9.5, 9.5)",
            {id, k + 1, QString("Item %1").arg(k + 1)});
}

// The lock files of `workstations` workstations WS1, WS2, ..., three tables each in table
// order, on the host's share.
inline void holdTables(int workstations, const std::function<QString(int)>& tableId) {
    for (int w = 0; w < workstations; ++w)
        for (int t = 0; t < 3; ++t)
            tables::openingCheck("\\\\HOST\\Tillora", tableId(w * 3 + t),
                                 QString("WS%1").arg(w + 1));
}

}  // namespace tillora::bench
