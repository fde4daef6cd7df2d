// A till left running: N bills (the first argument, 2,000 unless given) served through the
// screens of one workstation as on a busy day, and every so many bills (the second argument, 500
// unless given) the figures that must not grow with the bills already served. The third
// argument (0 unless given) puts the paid bills of a year on file before the first: that many
// bills of ten lines sold each, with their payments' journal and the drawer's log, and a day's
// tax collected, expenses, Z-read and profit and loss for each day of the year. The figures:
// - order_us, plan_us: one pass of the order screen's 200 ms timer and of the table plan's
//   100 ms timer (the median of 51 passes);
// - cycle_ms: a bill from the table's opening to its table cleared (the median of the bills
//   since the figures before); open_ms, pay_ms and cash_ms the steps a member waits on in it
//   (medians likewise): the table pressed on the order screen to its bill shown, PAY to the
//   payment screen shown, and the cash taken and OK pressed to the payment screen closed (each
//   up to its screen's state set, before its paint, which cycle_ms counts; PayToScreen times
//   PAY with its paint);
// - heap_kb: the heap in use; rss_kb the resident memory; fds the open descriptors; threads,
//   windows (top-level widgets) and objects (the objects under them);
// - shared_kb: the shared database's size; spool_files and spool_kb: what the spool printers'
//   folders hold. Each `every` bills stand for a day of service: after the figures the spool
//   printers' files are made a day older, and the folders keep two days (as TILLORA_SPOOL_DAYS
//   would have it), so that the bound shows within the run.
// The last line gives each figure's growth: the last figures over the first.
//
// The day: a bill at one of twelve tables, its items from two departments, its tickets sent
// and its bill printed, paid in cash, by debit card at once or by credit card, and its table
// cleared; every fifth bill a take-away order paid by card (its order cleared with the payment,
// as the set-up's "clear check" has it), every seventh a quick cash sale.
// Between the touches both timers run once.
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "benchapp.h"
#include "common/clock/clock.h"
#include "common/db/transaction.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "common/forms/style.h"
#include "common/registry/registry.h"
#include "drawer/drawform.h"
#include "menusetup/setupcategories.h"
#include "menusetup/setuptax.h"
#include "menusetup/stocksetupform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "payment/rules/cardgateway.h"
#include "preferences/setupform.h"
#include "startup/splash.h"
#include "support/firstitems.h"
#include "tables/seltable.h"

using namespace tillora;

namespace {

using dialogs::Answer;
using orderentry::enterceipt;
using orderentry::productform;
using payment::cashform;

const char* const kManager = "8605";
constexpr int kTables = 12;
constexpr int kPasses = 51;
// The days of printouts the spool folders keep in the run, each `every` bills a day.
constexpr int kSpoolDays = 2;

// The steps a member waits on, timed in each bill that has them (milliseconds).
struct Waits {
    std::vector<double> open, pay, cash;
};
Waits waits;

double msSince(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

// The boxes of the bill being served, told with a failure.
dialogs::DialogDouble* shownBoxes = nullptr;

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "longrun: %s\n", what.toLocal8Bit().constData());
    if (shownBoxes)
        for (const QString& text : shownBoxes->texts())
            std::fprintf(stderr, "  box: %s\n", text.toLocal8Bit().constData());
    std::exit(1);
}

void press(QAbstractButton* button) {
    if (!button) fail("a button is missing");
    QTest::mouseClick(button, Qt::LeftButton);
}

void touch(QWidget* control) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

enterceipt& order() {
    return forms::instance<enterceipt>();
}
productform& itempad() {
    return forms::instance<productform>();
}
cashform& payment() {
    return forms::instance<cashform>();
}
tables::seltable& plan() {
    return forms::instance<tables::seltable>();
}

// The workstation TILL1 on a fresh install, its menu entered in the set-up.
struct Till : bench::Workstation {
    Till() {
        paths::setProductFolder(product);
        paths::setNetworkRoot(net);
        devices::setBackend(
            std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
        registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
        shownBoxes = &dialogs;
        dialogs.onUnexpected = [](const QString& what) { fail("an unexpected box: " + what); };
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute(
            "UPDATE setup SET datalocation = ?, workstationid = 'TILL1', billprinter = 'bill', "
            "drawprinter = 'report', cashdrawer = 1, cdstring = 'p', poleprinter = NULL",
            {"\\\\HOST\\Tillora"});
        local.execute("UPDATE security SET sec = '0'");
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        shared.execute(
            "UPDATE setup SET datalocation = 'c:\\tillora', usepaygetway = 1, "
            "getwaysetup1 = 'merchant=5;', tableplan = 0, clearcheck = 1");
        for (int t = 0; t < kTables; ++t)
            shared.execute(
                "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (?, ?, ?, ?)",
                {t, QString("T%1").arg(t + 1), 300 + (t % 6) * 1800, 600 + (t / 6) * 1800});
        payment::testprocessor::reset();
    }

    void pincode(QLineEdit* box, QAbstractButton* ok) {
        box->setText(kManager);
        press(ok);
    }

    // The tax, two departments and four items, entered in the set-up; the start screen then.
    void enterMenu() {
        startup::splash& start = forms::instance<startup::splash>();
        start.show();
        press(start.Command8);
        pincode(start.passtext, start.okbutt);
        preferences::setupform& setup = forms::instance<preferences::setupform>();
        press(setup.Command4);
        menusetup::setuptax& tax = forms::instance<menusetup::setuptax>();
        press(tax.addbutt);
        tax.taxn->setText("Sales Tax");
        tax.percent->setText("10");
        tax.percent_LostFocus();
        dialogs.answer(Answer::Yes);
        press(tax.savebutt);
        press(tax.Command1);
        press(setup.Command2[0]);
        menusetup::setupcategories& departments = forms::instance<menusetup::setupcategories>();
        test::enterFirstDepartments(departments, press, [&] { dialogs.answer(Answer::Yes); });
        dialogs.answer(Answer::Yes);
        press(departments.Command1);
        press(setup.Command9);
        menusetup::stocksetupform& items = forms::instance<menusetup::stocksetupform>();
        test::enterFirstItems(items, press, [](QComboBox* box, const QString& entry) {
            const int at = box->findText(entry);
            if (at < 0) fail("no entry " + entry);
            box->setCurrentIndex(at);
        });
        press(items.exbutt);
        press(setup.Command3);
        dialogs.take();
    }

    // Into the working area with the float counted.
    void startWork() {
        startup::splash& start = forms::instance<startup::splash>();
        press(start.Command1);  // the new shift's notice, answered OK
        pincode(start.passtext, start.okbutt);
        enterceipt& s = order();
        s.Timer1->stop();  // the passes run between the touches, as below
        press(s.drawcomm);
        pincode(s.passtext, s.okbutt);
        drawer::drawform& drawer = forms::instance<drawer::drawform>();
        press(drawer.floatbutt);
        drawer.floattext->setText("100");
        press(drawer.ok1butt);
        dialogs.take();
        // The plan is loaded beside the order screen, its pass run as the order screen's.
        plan().load();
        plan().Timer1->stop();
    }

    // Both timers once, as they run between the touches, and what the touches posted.
    static void timers() {
        QCoreApplication::processEvents();
        order().Timer1_Timer();
        plan().Timer1_Timer();
    }

    void choose(int button, int guests) {
        enterceipt& s = order();
        press(s.Command1[std::size_t(button)]);
        timers();
        touch(s.service);
        QListWidgetItem* waiter = s.stafflist->findItems("Manager", Qt::MatchExactly).value(0);
        if (!waiter) fail("no waiter to choose");
        QTest::mouseClick(s.stafflist->viewport(), Qt::LeftButton, {},
                          s.stafflist->visualItemRect(waiter).center());
        touch(s.people);
        press(s.numkeys[std::size_t(guests)]);
        press(s.numkeys[10]);
        timers();
    }

    void items(int department, std::initializer_list<int> cells) {
        press(order().catbutt[std::size_t(department)]);
        for (int cell : cells) press(itempad().prodbutt[std::size_t(cell)]);
        timers();
    }

    cashform& pay(QAbstractButton* button) {
        enterceipt& s = order();
        press(button);
        if (!s.passframe->isHidden()) pincode(s.passtext, s.okbutt);
        if (!payment().isVisible()) fail("the payment screen did not open");
        return payment();
    }

    void cashAndClose(cashform& c) {
        press(c.cashbutt);
        c.cashreceivedtext->setText(c.total->text());
        press(c.Command2);
        press(c.Command9);
    }

    void clearTable(int button) {
        enterceipt& s = order();
        press(s.Command1[std::size_t(button)]);
        dialogs.answer(Answer::Yes);
        press(s.resbill);
        timers();
    }

    // One bill, from its opening to its table left clear for the next guests.
    void serve(int k) {
        enterceipt& s = order();
        if (k % 7 == 6) {
            // A quick sale of a cola and a lemonade, paid in cash.
            press(s.Command1[48]);
            items(1, {0, 1});
            cashAndClose(pay(s.openbutt));
            timers();
            return;
        }
        if (k % 5 == 4) {
            // A take-away burger, its bill printed, found again on the list and paid by debit
            // card at once.
            press(s.Command1[49]);
            dialogs.type(QString("Guest %1").arg(k));
            press(s.Command10);
            const QString id = s.table->text();
            items(0, {0});
            press(s.Command2[1]);
            press(s.Command4);
            timers();
            press(s.Command1[49]);
            bool found = false;
            for (const auto& b : s.takebutt)
                if (b && b->isVisibleTo(s.window()) && b->property("tag").toString() == id) {
                    press(b);
                    found = true;
                    break;
                }
            if (!found) fail("the take-away order is not on its list");
            cashform& c = pay(s.openbutt);
            press(c.cardbutt);
            press(c.Command7);
            press(c.probutt[13]);
            timers();
            return;
        }
        const int button = k % kTables;
        choose(button, 1 + k % 4);
        items(0, {0, 1});
        items(1, {0, 0, 1});
        press(s.Command2[1]);  // the tickets
        timers();
        press(s.Command1[std::size_t(button)]);
        press(s.Command4);  // the bill
        timers();
        QElapsedTimer step;
        step.start();
        press(s.Command1[std::size_t(button)]);
        waits.open.push_back(msSince(step));
        step.restart();
        cashform& c = pay(s.openbutt);
        waits.pay.push_back(msSince(step));
        if (k % 3 == 1) {
            press(c.cardbutt);
            press(c.Command7);
            press(c.probutt[13]);
        } else {
            step.restart();
            cashAndClose(c);
            waits.cash.push_back(msSince(step));
        }
        timers();
        clearTable(button);
    }
};

// The paid bills of the year before the run on the host's share: `bills` bills spread over its
// 365 days, ten lines each, with what paying them left behind, and the end of each day.
void fillYear(int bills) {
    if (bills <= 0) return;
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    db::Transaction unit(shared);
    // n counts the bills from 1; day the days back from the eve of the run.
    const QString each = QStringLiteral(
        "WITH RECURSIVE n(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM n WHERE n < ?), "
        "b AS (SELECT n, strftime('%Y-%m-%d 00:00:00', '2026-12-14', '-' || (n % 365) || "
        "' days') AS day, printf('1899-12-30 %02d:%02d:00', 11 + n % 12, n % 60) AS at, "
        "printf('T%d', 1 + n % 12) AS tab FROM n) ");
    shared.execute(each +
                       "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, "
                       "cashpaid, cardpaid, guests, billnumber, total, food, drinks, tips) "
                       "SELECT day, at, tab, 'Manager', (n % 2) * 48.5, (1 - n % 2) * 48.5, "
                       "1 + n % 4, n, 48.5, 41, 7.5, 0 FROM b",
                   {bills});
    shared.execute(each +
                       "INSERT INTO payjournal (payid, stationid, kind, created, billno, "
                       "tableid) SELECT printf('TILL1-%d', n), 'TILL1', 'cash', day, n, tab "
                       "FROM b",
                   {bills});
    shared.execute(each +
                       "INSERT INTO cashdrawerlog (ldate, ltime, staffname, comment1, "
                       "stationid) SELECT day, at, 'Manager', 'SALE', 'TILL1' FROM b WHERE n % 2",
                   {bills});
    // The lines sold, as each day's end keeps them.
    shared.execute(each +
                       ", l(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM l WHERE k < 9) "
                       "INSERT INTO valuestocksales (id, item, qty, unit, ori, sval, ldate) "
                       "SELECT n, CASE k % 4 WHEN 0 THEN 'Burger' WHEN 1 THEN 'Fish' WHEN 2 "
                       "THEN 'Cola' ELSE 'Lemonade' END, 1, 'each', CASE WHEN k % 4 < 2 THEN "
                       "'MEALS SOLD' ELSE 'DRINKS SOLD' END, 4.85, day FROM b, l",
                   {bills});
    // Each payment's local part long since applied here.
    db::Database local = db::Database::open("c:\\tillora\\kel");
    local.execute(each + "INSERT INTO payapplied (payid) SELECT printf('TILL1-%d', n) FROM b",
                  {bills});
    const QString days = QStringLiteral(
        "WITH RECURSIVE d(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM d WHERE d < 364), "
        "y AS (SELECT strftime('%Y-%m-%d 00:00:00', '2026-12-14', '-' || d || ' days') AS day "
        "FROM d) ");
    // The tax collected, one row a day as the payments add it up.
    shared.execute(days +
                   "INSERT INTO taxcollected (datecollected, taxname, \"Value\") "
                   "SELECT day, 'Sales Tax', 1200 FROM y");
    shared.execute(days +
                   "INSERT INTO expenserecords (ldate, rname, reason, amount, method) "
                   "SELECT day, 'Fresh Foods', 'Produce', 120, 'cash' FROM y");
    shared.execute(days +
                   "INSERT INTO zread (ldate, timedone, staffdone, cashpaid, cardpaid, "
                   "totalsales, balance) SELECT day, '1899-12-30 23:00:00', 'Manager', "
                   "6000, 6000, 12000, 0 FROM y");
    shared.execute(days +
                   "INSERT INTO profitloss (ldate, totalsales, expensespaid, wagespaid, "
                   "stationid, shiftstart) SELECT day, 12000, 120, 900, 'TILL1', day "
                   "FROM y");
    unit.commit();
}

// The median of `n` runs of `work`, in microseconds.
double medianUs(int n, const std::function<void()>& work) {
    std::vector<double> t;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        t.push_back(double(clock.nsecsElapsed()) / 1e3);
    }
    std::nth_element(t.begin(), t.begin() + n / 2, t.end());
    return t[size_t(n / 2)];
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

long statusField(const char* name) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long value = 0;
    const size_t n = std::strlen(name);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, name, n) == 0) value = std::atol(line + n);
    std::fclose(f);
    return value;
}

long descriptors() {
    return long(QDir("/proc/self/fd")
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                    .size());
}

long objectsUnder(const QObject* o) {
    long n = 1;
    for (const QObject* c : o->children()) n += objectsUnder(c);
    return n;
}

struct Figures {
    int bills = 0;
    double orderUs = 0, planUs = 0, cycleMs = 0, openMs = 0, payMs = 0, cashMs = 0;
    double heapKb = 0, rssKb = 0, fds = 0, threads = 0, windows = 0, objects = 0;
    double sharedKb = 0, spoolFiles = 0, spoolKb = 0;
};

Figures measure(const Till& till, int bills, std::vector<double>& cycles) {
    Figures f;
    f.bills = bills;
    f.orderUs = medianUs(kPasses, [] { order().Timer1_Timer(); });
    f.planUs = medianUs(kPasses, [] { plan().Timer1_Timer(); });
    f.cycleMs = median(cycles);
    cycles.clear();
    for (auto [figure, times] : {std::pair{&f.openMs, &waits.open}, std::pair{&f.payMs, &waits.pay},
                                 std::pair{&f.cashMs, &waits.cash}}) {
        *figure = median(*times);
        times->clear();
    }
    f.heapKb = double(mallinfo2().uordblks) / 1024.0;
    f.rssKb = double(statusField("VmRSS:"));
    f.fds = double(descriptors());
    f.threads = double(statusField("Threads:"));
    const QWidgetList windows = QApplication::topLevelWidgets();
    f.windows = double(windows.size());
    for (const QWidget* w : windows) f.objects += double(objectsUnder(w));
    f.sharedKb = double(QFileInfo(till.net + "/HOST/Tillora/kel.db").size()) / 1024.0;
    for (QDirIterator it(till.product + "/printers", QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        it.next();
        f.spoolFiles += 1;
        f.spoolKb += double(it.fileInfo().size()) / 1024.0;
    }
    return f;
}

const char* const kHeading =
    "bills  order_us  plan_us  cycle_ms  open_ms  pay_ms  cash_ms   heap_kb    rss_kb  fds  "
    "threads  windows  objects  "
    "shared_kb  spool_files  spool_kb";

void print(const Figures& f) {
    std::printf(
        "%5d  %8.1f  %7.1f  %8.2f  %7.2f  %6.2f  %7.2f  %8.0f  %8.0f  %3.0f  %7.0f  %7.0f  %7.0f  "
        "%9.0f  "
        "%11.0f  %8.0f\n",
        f.bills, f.orderUs, f.planUs, f.cycleMs, f.openMs, f.payMs, f.cashMs, f.heapKb, f.rssKb,
        f.fds, f.threads, f.windows, f.objects, f.sharedKb, f.spoolFiles, f.spoolKb);
    std::fflush(stdout);
}

// The spool printers' files a day older: the day of service that `every` bills stand for ends.
void endDay(const Till& till) {
    for (QDirIterator it(till.product + "/printers", QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QByteArray path = QFile::encodeName(it.next());
        struct stat st {};
        if (::stat(path.constData(), &st) != 0) continue;
        timespec times[2] = {st.st_atim, st.st_mtim};
        times[1].tv_sec -= 24 * 3600;
        ::utimensat(AT_FDCWD, path.constData(), times, 0);
    }
    devices::setSpoolDays(kSpoolDays);
}

double ratio(double last, double first) {
    return first > 0 ? last / first : 0;
}

// The whole number argument `at`, `fallback` when it is not given; none when it is no whole
// number of at least `least`.
std::optional<int> argumentOr(int argc, char** argv, int at, int fallback, int least) {
    if (argc <= at) return fallback;
    bool ok = false;
    const int value = QByteArray(argv[at]).toInt(&ok);
    if (!ok || value < least) return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<int> billsGiven = argumentOr(argc, argv, 1, 2000, 1);
    const std::optional<int> everyGiven = argumentOr(argc, argv, 2, 500, 1);
    const std::optional<int> historyGiven = argumentOr(argc, argv, 3, 0, 0);
    if (!billsGiven || !everyGiven || !historyGiven) {
        std::fprintf(stderr,
                     "usage: tillora_longrun [bills (1 or more)] [every (1 or more)] "
                     "[history (0 or more)]\n");
        return 2;
    }
    const int bills = *billsGiven, every = *everyGiven, history = *historyGiven;
    bench::ensureApplication();
    // The look the program gives its screens, drawn as it draws them.
    forms::applyStyle(*qApp);
    // A long day from eleven in the morning, two seconds a bill.
    const QDateTime opening(QDate(2026, 12, 15), QTime(11, 0));
    bench::Surroundings around(opening);
    clock::setWait(nullptr);
    Till till;
    fillYear(history);
    around.enter(till.product, till.net);
    till.enterMenu();
    till.startWork();
    std::printf("%s\n", kHeading);
    std::vector<Figures> all;
    std::vector<double> cycles;
    for (int k = 0; k < bills; ++k) {
        clock::set(opening.addSecs(2 * k));
        QElapsedTimer cycle;
        cycle.start();
        till.serve(k);
        cycles.push_back(double(cycle.nsecsElapsed()) / 1e6);
        till.dialogs.take();
        // What the screens and the window system posted is handled between bills, as the
        // event loop does.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if ((k + 1) % every == 0) {
            all.push_back(measure(till, k + 1, cycles));
            print(all.back());
            endDay(till);
        }
    }
    if (all.size() >= 2) {
        const Figures& a = all.front();
        const Figures& b = all.back();
        std::printf(
            "growth %d->%d bills: order %.2fx, plan %.2fx, cycle %.2fx, open %.2fx, pay %.2fx, "
            "cash %.2fx, heap %.2fx, rss %.2fx, "
            "fds %.2fx, threads %.2fx, windows %.2fx, objects %.2fx, shared %.2fx, spool files "
            "%.2fx, spool %.2fx\n",
            a.bills, b.bills, ratio(b.orderUs, a.orderUs), ratio(b.planUs, a.planUs),
            ratio(b.cycleMs, a.cycleMs), ratio(b.openMs, a.openMs), ratio(b.payMs, a.payMs),
            ratio(b.cashMs, a.cashMs), ratio(b.heapKb, a.heapKb), ratio(b.rssKb, a.rssKb),
            ratio(b.fds, a.fds), ratio(b.threads, a.threads), ratio(b.windows, a.windows),
            ratio(b.objects, a.objects), ratio(b.sharedKb, a.sharedKb),
            ratio(b.spoolFiles, a.spoolFiles), ratio(b.spoolKb, a.spoolKb));
    }
    forms::destroyAll();
    db::closeAll();
    return 0;
}
