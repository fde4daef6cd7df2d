/*
 * Builds a complete throwaway workstation for each test and takes it apart again afterwards. Setup
 * points the program's path roots into a temporary folder, copies one prebuilt database to the
 * local and shared places, and sets the clock, locale, preferences and printers to known states;
 * the helpers then reach both databases by the names the program uses. Teardown undoes this
 * process-wide state, because the next test runs in the same process, and then checks that no
 * message box was left unread. The order entry fixture adds a named till on top, and a separate
 * counter watches the SQL of one connection.
 */
#include "support/workstation.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/clock/clock.h"
#include "common/devices/printers.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "common/paths/paths.h"
#include "common/registry/registry.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/snapshot.h"
#include "startup/rules/install.h"

namespace tillora::test {

namespace {
// A new database is built once per test run and copied for each test.
void newDatabase(const QString& file) {
    static QTemporaryDir folder;
    static const QString built = [] {
        const QString path = folder.path() + "/template.db";
        startup::buildDatabase(path);
        // Closed before the first copy, so that no connection of this process still has the
        // template open while it is copied.
        db::closeAll();
        return path;
    }();
    // The copy neither creates folders nor replaces a file, so the target's folder must exist and
    // the name must be free.
    QFile::copy(built, file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}
using Mark = orderentry::enterceipt::Mark;
// The mark a spelling of its box stands for.
std::pair<bool, Mark> markOf(const QString& spelt) {
    // "" gives {false, Unset}, "true" gives {true, Set}, and "True" gives {true, Stored}: the
    // value ignores letter case, while the case alone decides between Set and Stored.
    if (spelt.isEmpty()) return {false, Mark::Unset};
    const bool on = spelt.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    const bool lower = spelt == QLatin1String("true") || spelt == QLatin1String("false");
    return {on, lower ? Mark::Set : Mark::Stored};
}

}  // namespace

void WorkstationTest::markpaid(const QString& spelt) {
    const auto [on, how] = markOf(spelt);
    forms::loaded<orderentry::enterceipt>().markpaid(on, how);
}

void WorkstationTest::markprinted(const QString& spelt) {
    const auto [on, how] = markOf(spelt);
    forms::loaded<orderentry::enterceipt>().markprinted(on, how);
}

void WorkstationTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    paths::setProductFolder(dir_.path() + "/product");
    paths::setNetworkRoot(netFolder());
    ASSERT_TRUE(QDir().mkpath(paths::productFolder()));
    // The empty name yields the share's folder itself, <tmp>/net/HOST/Tillora/, which must be
    // there before the databases are copied in.
    ASSERT_TRUE(QDir().mkpath(sharedFile("")));
    dialogs_.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    // A workstation in the United States, at a moment of its own.
    locale::set(locale::Settings{});
    preferences::settings().reset();
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
    // No test sleeps for the program: its waits return at once unless a test sets its own.
    clock::setWait(nullptr);
    for (const QString& file : {productFile("kel.db"), productFile("training.db"),
                                sharedFile("kel.db"), sharedFile("training.db")})
        newDatabase(file);
    // The spool printers of a new install, and no printer queue of the machine running the tests.
    devices::installSpoolPrinters(paths::productFolder());
    devices::setBackend(
        std::make_shared<devices::SystemBackend>(devices::SystemBackend::Sources::Spool));
    // The local setup points at the host's share, while the shared one names the folder as the
    // host itself sees it. This difference is what sends shared work to the other file.
    local().execute("UPDATE setup SET datalocation = ?", {"\\\\HOST\\Tillora"});
    shared().execute("UPDATE setup SET datalocation = ?", {"c:\\tillora"});
}

void WorkstationTest::TearDown() {
    // Forms go first, while the databases and settings they may use still stand. The dialog checks
    // come last, so that a box raised during the teardown counts too.
    forms::destroyAll();
    devices::setBackend(nullptr);
    db::closeAll();
    shell::releaseSingleInstance();
    clock::reset();
    locale::reset();
    preferences::settings().reset();
    EXPECT_TRUE(dialogs_.shown().isEmpty())
        << "boxes the test did not look at: " << dialogs_.texts().join(" | ").toStdString();
    EXPECT_FALSE(dialogs_.pendingAnswers()) << "answers the test queued were not asked for";
}

QString WorkstationTest::productFile(const QString& name) const {
    return dir_.path() + "/product/" + name;
}

QString WorkstationTest::paymentfigures(const QString& tender) {
    // The field name is put into the text because SQL cannot bind a column name. A sum over no
    // rows is NULL, which ifnull turns into 0.
    const QString sum = QStringLiteral("SELECT ifnull(sum(%1), 0) FROM ").arg(tender);
    return QStringList{
        local().scalar(sum + QStringLiteral("dailytrans")).toString(),
        shared().scalar(sum + QStringLiteral("ALLdailytrans")).toString(),
        shared().scalar(QStringLiteral("SELECT count(*) FROM savedbills")).toString(),
        shared().scalar(QStringLiteral("SELECT Billpaid FROM tables")).toString(),
        shared().scalar(QStringLiteral("SELECT count(*) FROM payjournal")).toString()}
        .join(QLatin1Char(' '));
}

QString WorkstationTest::refusedWriteBox() const {
    // The text holds the temporary path of this test's shared file, not its network name, so it
    // differs from run to run.
    return format::unableToCompleteText(QStringLiteral("Disk or network error writing to ") +
                                        sharedFile(QStringLiteral("kel.db")) + QLatin1Char('.'));
}

QString WorkstationTest::sharedFile(const QString& name) const {
    return netFolder() + "/HOST/Tillora/" + name;
}

QString WorkstationTest::netFolder() const {
    return dir_.path() + "/net";
}

db::Database WorkstationTest::local() {
    return db::Database::open("c:\\tillora\\kel");
}

db::Database WorkstationTest::shared() {
    // Calls share the process's one connection to the file, so a statement run through here joins
    // a unit of work already open on it.
    return db::Database::open("\\\\HOST\\Tillora\\kel");
}

bool WorkstationTest::ends(const std::function<void()>& f) {
    try {
        // Only the program's end is caught; any other exception passes on and fails the test.
        f();
    } catch (const shell::ProgramEnded&) {
        return true;
    }
    return false;
}

QStringList WorkstationTest::boxes() {
    QStringList out;
    // An input box is told by its prompt, a message box by its text. Taking them empties the
    // record, which the teardown expects.
    for (const auto& s : dialogs_.take()) out << (s.isInput ? s.input.prompt : s.box.text);
    return out;
}

StatementCounter::StatementCounter(const db::Database& db, const QString& needle)
    : db_(db), needle_(needle.toUtf8()) {
    // A connection has one trace callback, so a second counter on the same connection would
    // replace this one. The callback keeps this object's address, so the counter must stay where
    // it was made.
    sqlite3_trace_v2(db_.handle(), SQLITE_TRACE_STMT, &StatementCounter::onTrace, this);
}

StatementCounter::~StatementCounter() {
    // The connection can outlive the counter, so the trace is turned off before the address it
    // holds goes stale.
    sqlite3_trace_v2(db_.handle(), 0, nullptr, nullptr);
}

int StatementCounter::onTrace(unsigned, void* self, void*, void* sql) {
    auto* counter = static_cast<StatementCounter*>(self);
    // The text is the statement as prepared, with its ? marks: bound values are not matched, and
    // letter case counts.
    if (QByteArray(static_cast<const char*>(sql)).contains(counter->needle_)) ++counter->count_;
    return 0;
}

void OrderEntryTest::SetUp() {
    // The base comes first, since it creates the databases updated below.
    WorkstationTest::SetUp();
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
    local().execute("UPDATE setup SET workstationid = 'TILL1'");
    local().execute("UPDATE security SET sec = '0'");
}

void OrderEntryTest::TearDown() {
    registry::reset();
    WorkstationTest::TearDown();
}

orderentry::enterceipt& OrderEntryTest::screen() {
    return forms::loaded<orderentry::enterceipt>();
}

void OrderEntryTest::billLine(const QString& table, double recordid, const QString& text,
                              const QString& origin, double qty, double price, double total,
                              const QString& tax1, double value1, const QString& tax2,
                              double value2) {
    // The quantity is bound twice, as held and as ordered: qty 2 stores 2 in both. The total is
    // stored as given, not worked out from quantity and price.
    shared().execute(
        "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
        "itemsaleprice, linetotal, itemtaxname, itemtaxvalue, itemtaxname2, itemtaxvalue2) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {table, recordid, text, origin, qty, qty, price, total, tax1, value1, tax2, value2});
}

}  // namespace tillora::test
