// An order ticket through a real CUPS queue to a network receipt printer's raw port. Runs where
// CUPS is installed (scripts/install-deps.sh installs it), starting its scheduler when needed.
#include <gtest/gtest.h>

#include <QCoreApplication>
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

// A machine with CUPS and its scheduler running, the tests' workstation on it.
class CupsTest : public test::TicketTest {
  protected:
    void SetUp() override {
        if (tool("cupsd").isEmpty() || tool("lpadmin").isEmpty() || tool("lpstat").isEmpty())
            GTEST_SKIP() << "CUPS is not installed";
        if (!schedulerRunning()) {
            QProcess::execute(tool("cupsd"), {});  // it goes into the background itself
            for (int i = 0; i < 100 && !schedulerRunning(); ++i) QThread::msleep(100);
        }
        if (!schedulerRunning()) GTEST_SKIP() << "the CUPS scheduler does not start";
        test::TicketTest::SetUp();
        up_ = true;
    }
    void TearDown() override {
        if (up_) test::TicketTest::TearDown();
    }
    static void useMachinePrinters() {
        devices::setBackend(std::make_shared<devices::SystemBackend>(
            devices::SystemBackend::Sources::SpoolAndCups));
    }
    bool up_ = false;
};

// The kitchen printer is the CUPS queue "kitchen", a network receipt printer at its raw port.
class CupsTicketTest : public CupsTest {
  protected:
    void SetUp() override {
        CupsTest::SetUp();
        if (!up_) return;
        if (run(tool("lpstat"), {"-v", "kitchen"}).contains("device for kitchen"))
            GTEST_SKIP() << "this machine has a queue named kitchen of its own";
        const QString uri = QString("socket://127.0.0.1:%1").arg(printer_.port());
        ASSERT_EQ(QProcess::execute(tool("lpadmin"), {"-p", "kitchen", "-v", uri, "-E"}), 0);
        made_ = true;
        // The queue is the kitchen printer: no spool printer of that name stands before it.
        ASSERT_TRUE(QDir(paths::productFolder() + "/printers/kitchen").removeRecursively());
        useMachinePrinters();
    }
    void TearDown() override {
        if (made_) QProcess::execute(tool("lpadmin"), {"-x", "kitchen"});
        CupsTest::TearDown();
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

TEST_F(CupsTest, AQueueWithADriverGetsPlainTextForTheDriverToLayOut) {
    tillora::test::RawListener page;
    const QString uri = QString("socket://127.0.0.1:%1").arg(page.port());
    const QString name = QString("tillora-text-%1").arg(QCoreApplication::applicationPid());
    if (QProcess::execute(tool("lpadmin"), {"-p", name, "-v", uri, "-m",
                                            "drv:///cupsfilters.drv/textonly.ppd", "-E"}) != 0)
        GTEST_SKIP() << "no text-only driver here";
    useMachinePrinters();
    const devices::Found queue = devices::findprinter(name, devices::Match::Exact);
    ASSERT_TRUE(queue.found);
    devices::printers().print({"Soup of the day"});
    devices::printers().endDoc();
    const QByteArray got = page.all(1);
    QProcess::execute(tool("lpadmin"), {"-x", name});
    EXPECT_TRUE(got.contains("Soup of the day")) << got.toStdString();
    EXPECT_FALSE(got.contains("\x1b@\x1bt")) << "ESC/POS sent to a driver";
}

}  // namespace
}  // namespace tillora
