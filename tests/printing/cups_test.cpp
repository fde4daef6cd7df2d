// An order ticket through a real CUPS queue to a network receipt printer's raw port. Runs where
// CUPS is installed (scripts/install-deps.sh installs it), starting its scheduler when needed.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/devices/systembackend.h"
#include "common/paths/paths.h"
#include "printing/ticketfixture.h"
#include "support/rawlistener.h"

namespace tillora {
namespace {

QString tool(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

bool schedulerRunning() {
    return run(tool("lpstat"), {"-r"}).contains("scheduler is running");
}

class CupsTicketTest : public test::TicketTest {
  protected:
    void SetUp() override {
        if (tool("cupsd").isEmpty() || tool("lpadmin").isEmpty() || tool("lpstat").isEmpty())
            GTEST_SKIP() << "CUPS is not installed";
        if (!schedulerRunning()) {
            QProcess::execute(tool("cupsd"), {});  // it goes into the background itself
            for (int i = 0; i < 100 && !schedulerRunning(); ++i) QThread::msleep(100);
        }
        if (!schedulerRunning()) GTEST_SKIP() << "the CUPS scheduler does not start";
        if (run(tool("lpstat"), {"-v", "kitchen"}).contains("device for kitchen"))
            GTEST_SKIP() << "this machine has a queue named kitchen of its own";
        test::TicketTest::SetUp();
        made_ = true;
        const QString uri = QString("socket://127.0.0.1:%1").arg(printer_.port());
        ASSERT_EQ(QProcess::execute(tool("lpadmin"), {"-p", "kitchen", "-v", uri, "-E"}), 0);
        // The queue is the kitchen printer: no spool printer of that name stands before it.
        ASSERT_TRUE(QDir(paths::productFolder() + "/printers/kitchen").removeRecursively());
        devices::setBackend(std::make_shared<devices::SystemBackend>(
            devices::SystemBackend::Sources::SpoolAndCups));
    }
    void TearDown() override {
        if (!made_) return;
        QProcess::execute(tool("lpadmin"), {"-x", "kitchen"});
        test::TicketTest::TearDown();
    }
    tillora::test::RawListener printer_;
    bool made_ = false;
};

TEST_F(CupsTicketTest, TheTicketReachesThePrinterAsEscPosBytesAndTheCutAfterIt) {
    const devices::Found queue = devices::findprinter("kitchen", devices::Match::Exact, false);
    ASSERT_TRUE(queue.found);
    EXPECT_EQ(queue.port, QString("socket://127.0.0.1:%1").arg(printer_.port()));

    line(1, QString::fromUtf8("Cr\u00eape"), "Mains", "m", 2, 0, 20);
    send();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(sent(1), 2);
    devices::cutreceipt(queue.port, true, false);

    const QList<QByteArray> got = printer_.received(2);
    ASSERT_EQ(got.size(), 2);
    const QByteArray ticket = got[0];
    EXPECT_TRUE(ticket.startsWith(QByteArray("\x1b@\x1bt", 4) + QByteArray(1, '\0')));
    QByteArray lines;
    for (const QString& l : heading("kitchen")) lines += l.toLatin1() + "\n";
    lines += " 2 x Cr\x88pe\n";  // in the printer's code page
    lines += QByteArray(32, '-') + "\n \n \n \n";
    lines += "\x1d!\x33T1\n";  // the table id four times as large
    EXPECT_EQ(ticket.mid(5, lines.size()), lines);
    EXPECT_EQ(got[1], QByteArray::fromHex("1B400D0A1B6D0D0A"));
}

}  // namespace
}  // namespace tillora
