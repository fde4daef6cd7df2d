// Order tickets, cuts and kicks through real CUPS queues to a network receipt printer's raw port
// on this machine, under a scheduler of the tests' own (support/privatecups.h), never the
// machine's. Runs where CUPS is installed (scripts/install-deps.sh installs it).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include "common/devices/codepage.h"
#include "common/devices/cupsqueues.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/devices/receiptprint.h"
#include "common/devices/systembackend.h"
#include "drawer/rules/kick.h"
#include "payment/cashform.h"
#include "payment/rules/processing.h"
#include "preferences/printsel.h"
#include "preferences/rules/devicesettings.h"
#include "preferences/setupform.h"
#include "printing/rules/printerrors.h"
#include "printing/ticketfixture.h"
#include "support/diaglog.h"
#include "support/privatecups.h"
#include "support/rawlistener.h"

namespace tillora {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 2000ms;
// What a call may take past its limit on a busy machine or in a sanitizer build, still well
// short of the 20 s a server left to hang would take.
constexpr auto kSlack = 9000ms;

QString socketUri(int port) {
    return QString("socket://127.0.0.1:%1").arg(port);
}

// The tests' workstation with its spool printers and the private scheduler's queues; a job
// has two seconds to complete.
class CupsTest : public test::TicketTest {
  protected:
    void SetUp() override {
        if (!test::PrivateCups::installed()) GTEST_SKIP() << "CUPS is not installed";
        test::TicketTest::SetUp();
        up_ = true;
        cups_ = std::make_unique<test::PrivateCups>(kLimit);
        ASSERT_TRUE(cups_->running()) << cups_->log().toStdString();
    }
    void TearDown() override {
        devices::setBackend(nullptr);
        cups_.reset();
        if (up_) test::TicketTest::TearDown();
    }
    // The machine's printers as the program reads them: the spool printers and the queues.
    static void useMachinePrinters() {
        devices::setBackend(std::make_shared<devices::SystemBackend>(
            devices::SystemBackend::Sources::SpoolAndCups));
    }
    static QStringList installed() {
        QStringList names;
        for (const devices::PrinterInfo& p : devices::printers().installed()) names << p.deviceName;
        return names;
    }
    // A line of Mains, for the kitchen printer.
    void soup() { line(1, "Soup", "Mains", "m", 2, 0, 9); }
    static QString printerError() {
        return printing::printerErrorMessage("Printer error", devices::DeviceError::kPrinterError);
    }

    static void pick(QComboBox* list, const QString& entry) {
        const int index = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << entry.toStdString();
        list->setCurrentIndex(index);
    }
    // The devices screen as a manager opens it from the preferences.
    static preferences::printsel& devicesScreen() {
        preferences::setupform& setup = forms::instance<preferences::setupform>();
        setup.managerchecked = true;
        setup.show();
        setup.Command12->click();
        return forms::instance<preferences::printsel>();
    }
    // The jobs the scheduler was ever given, one a line.
    int jobsMade() { return int(cups_->allJobs().split('\n', Qt::SkipEmptyParts).size()); }

    std::unique_ptr<test::PrivateCups> cups_;
    bool up_ = false;
};

// The README's own example: a queue named kitchen beside the shipped spool printer kitchen.
TEST_F(CupsTest, TheQueueNamedKitchenGetsTheKitchenTicketAndTheCutNotTheSpoolPrinter) {
    test::RawListener printer;
    ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(printer.port())));
    useMachinePrinters();
    const QStringList names = installed();
    EXPECT_TRUE(names.contains("kitchen")) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains("kitchen (spool)")) << names.join(", ").toStdString();
    const devices::Found queue = devices::findprinter("kitchen", devices::Match::Exact, false);
    ASSERT_TRUE(queue.found);
    EXPECT_EQ(queue.port, socketUri(printer.port()));

    line(1, QString::fromUtf8("Cr\u00eape"), "Mains", "m", 2, 0, 20);
    send();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(sent(1), 2);
    devices::cutreceipt(queue.port, true, false);

    const QList<QByteArray> got = printer.received(2);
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
    EXPECT_TRUE(devices::readSpool("kitchen").isEmpty());
    EXPECT_EQ(cups_->activeJobs(), "");
}

// A Citizen on a queue prints in PC858: one job of two copies, each followed by the cut, with
// the euro and the apostrophe of the line.
TEST_F(CupsTest, AQueuesTicketIsOneJobOfCopiesEachCutInTheCodePageOfItsModel) {
    test::RawListener printer;
    ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(printer.port())));
    useMachinePrinters();
    devices::setCodePageSource(&preferences::printercodepage);
    local().execute(
        "INSERT INTO printermodel (devicename, model) VALUES ('kitchen', 'Citizen CT-S310')");
    local().execute("UPDATE setup SET partcut = 1");
    shared().execute("UPDATE setup SET foodcopies = 2");
    line(1, QString::fromUtf8("Chef\u2019s soup \u20ac4"), "Mains", "m", 1, 0, 4);
    send();
    devices::setCodePageSource(nullptr);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(sent(1), 1);

    const QList<QByteArray> jobs = printer.received(2, 2);
    ASSERT_EQ(jobs.size(), 1);
    const QByteArray& job = jobs[0];
    const QByteArray cut = QByteArray::fromHex("1B400D0A1B6D0D0A");
    EXPECT_TRUE(job.startsWith(QByteArray("\x1b@\x1bt\x13", 5))) << job.left(8).toHex(' ').data();
    EXPECT_EQ(job.count(QByteArray(" 1 x Chef's soup \xD5"
                                   "4\n")),
              2);
    EXPECT_EQ(job.count(cut), 2);
    EXPECT_TRUE(job.endsWith(cut));
    EXPECT_EQ(cups_->activeJobs(), "");
}

// The models are chosen on the devices screen: the kitchen printer's has the euro, the bar
// printer's is not known, so that its tickets keep PC437 and spell the euro out.
TEST_F(CupsTest, EachReceiptPrintersModelChosenOnTheDevicesScreenPrintsTheEuroItsWay) {
    test::RawListener kitchen;
    test::RawListener bar;
    ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(kitchen.port())));
    ASSERT_TRUE(cups_->addRawQueue("bar", socketUri(bar.port())));
    useMachinePrinters();
    devices::setCodePageSource(&preferences::printercodepage);
    preferences::printsel& p = devicesScreen();
    pick(p.foodcombo, "kitchen");
    pick(p.foodmodel, "Citizen CT-S310");
    pick(p.drinkcombo, "bar");
    EXPECT_EQ(p.drinkmodel->currentText(), "Not known");
    p.Command1->click();
    EXPECT_TRUE(boxes().isEmpty());

    line(1, QString::fromUtf8("Tarte \u20ac4"), "Mains", "m", 1, 0, 4);
    line(2, QString::fromUtf8("Kir \u20ac5"), "Drinks", "d", 1, 0, 5);
    send();
    devices::setCodePageSource(nullptr);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(sent(1), 1);
    EXPECT_EQ(sent(2), 1);
    const QList<QByteArray> food = kitchen.received(1);
    const QList<QByteArray> drink = bar.received(1);
    ASSERT_EQ(food.size(), 1);
    ASSERT_EQ(drink.size(), 1);
    EXPECT_TRUE(food[0].startsWith(QByteArray("\x1b@\x1bt\x13", 5)));
    EXPECT_TRUE(
        food[0].contains(" 1 x Tarte \xD5"
                         "4\n"));
    EXPECT_TRUE(drink[0].startsWith(QByteArray("\x1b@\x1bt", 4) + QByteArray(1, '\0')));
    EXPECT_TRUE(drink[0].contains(" 1 x Kir EUR5\n")) << drink[0].toStdString();
    EXPECT_FALSE(drink[0].contains('?'));
}

// The spool printer stays within reach by the name the list gives it.
TEST_F(CupsTest, TheSpoolPrinterBesideAQueueOfItsNameIsReachedByItsListedName) {
    test::RawListener printer;
    ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(printer.port())));
    useMachinePrinters();
    route("Soups", "kitchen (spool)");
    line(1, "Soup", "Soups", "m", 1, 0, 9);
    send();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(sent(1), 1);
    ASSERT_EQ(spooled("kitchen").size(), 1);
    EXPECT_EQ(spooled("kitchen")[0].lines[3].text, "kitchen (spool)");
    EXPECT_TRUE(printer.received(1, 1).isEmpty());
}

// A printer that cannot print now: the order's lines stay unsent and nothing is left in the
// queue to print later, neither the ticket nor the drawer's kick.
TEST_F(CupsTest, APrinterThatCannotPrintIsAPrinterErrorAndLeavesNoJob) {
    enum class Fault { Refused, Disabled, Removed };
    const struct {
        const char* name;
        Fault fault;
    } cases[] = {
        {"the queue is disabled", Fault::Disabled},
        {"the queue was removed after it was read", Fault::Removed},
        {"the printer refuses the connection", Fault::Refused},  // last: it leaves cancelled jobs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int port = 0;
        {
            test::RawListener gone;
            port = gone.port();
        }
        std::optional<test::RawListener> listening;
        if (c.fault != Fault::Refused) port = listening.emplace().port();
        ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(port)));
        useMachinePrinters();
        ASSERT_TRUE(devices::findprinter("kitchen", devices::Match::Exact, false).found);
        if (c.fault == Fault::Disabled) ASSERT_TRUE(cups_->disable("kitchen"));
        if (c.fault == Fault::Removed) ASSERT_TRUE(cups_->removeQueue("kitchen"));

        shared().execute("DELETE FROM tablecontent");
        soup();
        send();
        EXPECT_EQ(boxes(), QStringList{printerError()});
        EXPECT_EQ(sent(1), 0);
        EXPECT_TRUE(logged().isEmpty());

        const QString uri = socketUri(port);
        EXPECT_THROW(devices::write(uri, drawer::kickcommand("p0")), devices::DeviceError);
        const drawer::DrawerDevice device{true, "p0", "kitchen", uri};
        EXPECT_EQ(drawer::opencashdrawer(device, drawer::PortTest::None), drawer::Kick::Failed);
        EXPECT_EQ(cups_->activeJobs(), "");
        // A queue that refuses jobs is refused before a job is made.
        if (c.fault != Fault::Refused) EXPECT_EQ(cups_->allJobs(), "");
        if (listening) EXPECT_TRUE(listening->received(1, 1).isEmpty());
        cups_->removeQueue("kitchen");
    }
}

// The print server accepts the connection and then says nothing.
TEST_F(CupsTest, AServerThatNeverAnswersIsAPrinterErrorWithinTheTimeLimit) {
    test::RawListener printer;
    ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(printer.port())));
    useMachinePrinters();
    ASSERT_TRUE(devices::findprinter("kitchen", devices::Match::Exact, false).found);
    test::RawListener silent;
    cups_->pointAt(QString("127.0.0.1:%1").arg(silent.port()));

    soup();
    QElapsedTimer timer;
    timer.start();
    send();
    const qint64 sending = timer.restart();
    const devices::CupsQueues queues = devices::readCupsQueues();
    const qint64 listing = timer.elapsed();

    // Far below the 20 s and more a server left to hang would take, with room for a loaded
    // machine or a sanitizer build.
    EXPECT_LT(sending, (kLimit + kSlack).count());
    EXPECT_EQ(boxes(), QStringList{printerError()});
    EXPECT_EQ(sent(1), 0);
    EXPECT_LT(listing, (kLimit + kSlack).count());
    EXPECT_TRUE(queues.queues.isEmpty());
    cups_->pointAt();
    EXPECT_EQ(cups_->allJobs(), "");
    EXPECT_TRUE(printer.received(1, 1).isEmpty());
}

// A cash payment with the bill printer switched off: the drawer's kick waits for the queue
// once, and its fall-back through the printer's driver does not try the same dead queue again
// within the touch of OK.
TEST_F(CupsTest, APaymentWithTheBillPrinterOffTriesItsDeadQueueOnceForTheDrawer) {
    int off = 0;
    {
        test::RawListener gone;
        off = gone.port();
    }
    ASSERT_TRUE(cups_->addRawQueue("bill", socketUri(off)));
    useMachinePrinters();
    shared().execute(
        "UPDATE setup SET printbill = 0, currsymbol = '$', usepaygetway = 0, tableplan = 0, "
        "xrate = 0, domistring = '1111111111111111', mustorder = 0");
    for (db::Database own : {local(), shared()})
        own.execute("UPDATE security SET sec = '0', drawlive = 1, drawincharge = 'Kim'");
    local().execute(
        "UPDATE setup SET billprinter = 'bill', drawprinter = 'bill', cashdrawer = 1, "
        "cdstring = 'p', poleprinter = NULL");
    line(1, "Soup", "Mains", "m", 2, 2, 9);
    orderentry::enterceipt& s = open("all");
    s.readbill("T1");
    s.openbutt->click();
    payment::cashform& c = forms::instance<payment::cashform>();
    ASSERT_TRUE(c.isVisible());
    c.cashbutt->click();
    c.cashreceivedtext->setFocus();
    c.Command3[9]->click();
    QTest::mouseClick(c.Command2, Qt::LeftButton);
    EXPECT_EQ(boxes(), QStringList{payment::nodrawermessage("bill")});
    EXPECT_EQ(cups_->activeJobs(), "");
    EXPECT_EQ(jobsMade(), 1) << cups_->allJobs().toStdString();
}

// An order for two printers of a print server that accepts and then says nothing: the first
// ticket waits out the touch's time limit, the second finds it spent and asks the server
// nothing.
TEST_F(CupsTest, AnOrderToTwoPrintersOfASilentServerWaitsOutOneTimeLimit) {
    test::RawListener kitchen;
    test::RawListener bar;
    ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(kitchen.port())));
    ASSERT_TRUE(cups_->addRawQueue("bar", socketUri(bar.port())));
    useMachinePrinters();
    ASSERT_TRUE(devices::findprinter("bar", devices::Match::Exact, false).found);
    test::RawListener silent;
    cups_->pointAt(QString("127.0.0.1:%1").arg(silent.port()));

    soup();
    line(2, "Cola", "Drinks", "d", 1, 0, 3);
    QTest::mouseClick(open().Command2[1], Qt::LeftButton);
    const QStringList told = boxes();
    EXPECT_FALSE(told.isEmpty());
    for (const QString& box : told) EXPECT_EQ(box, printerError());
    EXPECT_EQ(sent(1), 0);
    EXPECT_EQ(sent(2), 0);
    EXPECT_EQ(silent.received(2, 2).size(), 1);
    cups_->pointAt();
    EXPECT_EQ(cups_->allJobs(), "");
}

TEST_F(CupsTest, AQueueWithADriverGetsPlainTextForTheDriverToLayOut) {
    test::RawListener page;
    const QString name = QString("tillora-text-%1").arg(QCoreApplication::applicationPid());
    if (!cups_->lpadmin({"-p", name, "-v", socketUri(page.port()), "-m",
                         "drv:///cupsfilters.drv/textonly.ppd", "-E"}))
        GTEST_SKIP() << "no text-only driver here";
    // The driver's filters take their time on a busy machine.
    devices::setJobTimeLimit(60s);
    useMachinePrinters();
    const devices::Found queue = devices::findprinter(name, devices::Match::Exact);
    ASSERT_TRUE(queue.found);
    devices::printers().print({"Soup of the day"});
    devices::printers().endDoc();
    const QByteArray got = page.all(1);
    EXPECT_TRUE(got.contains("Soup of the day")) << got.toStdString();
    EXPECT_FALSE(got.contains("\x1b@\x1bt")) << "ESC/POS sent to a driver";
}

// With the diagnostics on, a ticket to a printer that is off leaves what a technician looks
// for: the printer, its queue, the job and how it ended, and how long each took.
TEST_F(CupsTest, APrinterThatIsOffIsToldInTheDiagnosticsLogWithItsQueueAndJob) {
    const test::DiagnosticsOn diagnostics;
    int port = 0;
    {
        test::RawListener gone;
        port = gone.port();
    }
    ASSERT_TRUE(cups_->addRawQueue("kitchen", socketUri(port)));
    useMachinePrinters();
    soup();
    send();
    EXPECT_EQ(boxes(), QStringList{printerError()});

    const QStringList lines = test::DiagnosticsOn::linesOf("tillora.print");
    const QString printer = "printer kitchen (port " + socketUri(port) + "): document of ";
    EXPECT_EQ(lines.filter(printer).filter(" failed after ").size(), 1)
        << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList job = lines.filter(QRegularExpression(
        "warning queue kitchen job [1-9][0-9]* \\([0-9]+ bytes\\): stopped, or not done "
        "within the time limit; cancelled in [0-9]+ ms$"));
    EXPECT_EQ(job.size(), 1) << lines.join('\n').toStdString();
    // Nothing of what was ordered is a diagnostic.
    EXPECT_EQ(test::DiagnosticsOn::holding({"Soup"}), QStringList());
}

}  // namespace
}  // namespace tillora
