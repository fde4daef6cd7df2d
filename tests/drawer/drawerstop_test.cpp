// Every movement of the drawer stopped at each point of its recording by a killed process, then
// the program started again or the next movement made, and two workstations making the same
// movement at one moment: each movement stands once on both databases, or not at all.
#include <QFile>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"
#include "drawer/rules/account.h"
#include "drawer/rules/movements.h"
#include "drawertest.h"
#include "support/stopchild.h"

namespace tillora {
namespace {

using drawer::Stood;

const QDateTime kMoment(QDate(2026, 12, 15), QTime(9, 30, 0));
const QStringList kPoints{"before-commit", "after-shared-commit", "after-local-commit", ""};

// The movements, by the names the tests give them.
const char* const kMovements[] = {"cash",  "tips",  "payout",  "wages",  "opening",
                                  "count", "float", "account", "voucher"};

QString said(Stood stood) {
    switch (stood) {
        case Stood::Whole:
            return "whole";
        case Stood::Owed:
            return "owed";
        case Stood::Before:
            return "before";
    }
    return {};
}

// The movement named `work`, made by Sam at workstation `station` under `id`, with no drawer
// attached: cash added 20.00, cash tips 5.00, a pay-out of 15.00 to Fresh Foods for milk, cash
// wages of 30.00 to Ann, an opening for another reason, a count of 98.00 where 100.00 were
// required, a float of 150.00, Jo Blogs paying 10.00 in cash and 5.00 by card off the account,
// or paying 25.00 with gift voucher 7.
QString perform(const QString& work, db::Database local, db::Database shared, const QString& id,
                const QString& station) {
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, station);
    drawer::DrawerDatabases dbs{local, shared};
    const drawer::Operator op{"Sam", station};
    const drawer::DrawerDevice none;
    const auto moved = [](const drawer::Moved& m) { return said(m.stood); };
    if (work == "cash")
        return moved(
            drawer::addcash(dbs, id, op, none, drawer::CashIn::Cash, Money::fromCents(2000)));
    if (work == "tips")
        return moved(
            drawer::addcash(dbs, id, op, none, drawer::CashIn::Tips, Money::fromCents(500)));
    if (work == "payout")
        return moved(
            drawer::payout(dbs, id, op, none, {"Fresh Foods", "Milk", Money::fromCents(1500)}));
    if (work == "wages")
        return moved(drawer::paywages(dbs, id, op, none, "Ann", Money::fromCents(3000)));
    if (work == "opening") return moved(drawer::openforotherreason(dbs, id, op, none));
    if (work == "count") return said(drawer::recordcount(dbs, id, op, "100.00", "98.00"));
    if (work == "float") return said(drawer::recordfloat(dbs, id, op, Money::fromCents(15000)));
    if (work == "account" || work == "voucher") {
        drawer::AccountPayment p;
        p.request = drawer::accountrequest({1, "Jo Blogs"}, drawer::owed(shared, 1), op);
        if (work == "account") {
            p.cash = Money::fromCents(1000);
            p.card = Money::fromCents(500);
            p.cashtyped = "10";
        } else {
            p.voucher = Money::fromCents(2500);
            p.voucherid = 7;
        }
        const drawer::AccountResult r = drawer::processaccount(dbs, id, op, none, p);
        return r.outcome == drawer::AccountOutcome::VoucherGone ? "voucher gone" : said(r.stood);
    }
    return "no such work";
}

// Run by the stop tests in a process of its own: the named movement on the named files, as
// workstation TILL1 at the fixture's moment, killed at the named point.
TEST(DrawerStopChild, MovesAndDiesAtThePoint) {
    const QString shared = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (shared.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    locale::set(locale::Settings{});
    clock::set(kMoment);
    devices::RecordingBackend::install({{"bill", "EPSON TM-T88IV", "LPT1:"}});
    test::dieAtStopPoint();
    const QString work = qEnvironmentVariable("TILLORA_STOP_WORK");
    EXPECT_NE(perform(work, db::Database::open(qEnvironmentVariable("TILLORA_STOP_LOCAL")),
                      db::Database::open(shared), qEnvironmentVariable("TILLORA_STOP_ID"), "TILL1"),
              "no such work");
}

// What the movements write, a table a line.
QString rows(db::Database db, const QStringList& reads) {
    QStringList tables;
    for (const QString& read : reads) {
        QStringList lines;
        for (db::Recordset rs = db::Recordset::select(db, read); !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (const QString& name : rs.fieldNames()) fields << rs.text(name);
            lines << fields.join('|');
        }
        tables << read.section(" FROM ", 1).section(' ', 0, 0) + ": " + lines.join(" ; ");
    }
    return tables.join('\n');
}

// The shared database's and this workstation's rows of what a movement writes.
struct State {
    QString shared;
    QString local;
    bool operator==(const State&) const = default;
};
void PrintTo(const State& s, std::ostream* os) {
    *os << "\n[shared]\n" << s.shared.toStdString() << "\n[local]\n" << s.local.toStdString();
}

// Sam (pincode 1234) has a shift row with 1.00 of cash tips; the supplier Fresh Foods is owed
// 100.00; Jo Blogs (account 1) owes 40.00 and gift voucher 7 holds 25.00; the drawer holds
// 100.00 with no float.
class DrawerStopBase : public test::DrawerTest {
  protected:
    void SetUp() override {
        test::DrawerTest::SetUp();
        if (oneFile()) local().execute("UPDATE setup SET datalocation = 'c:\\tillora'");
        db::Database s = sharedDb();
        if (oneFile())
            s.execute(
                "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '4'), "
                "('Ann', 3333, '3')");
        s.execute(
            "INSERT INTO staffshiftsales (id, staffname, cashtips) VALUES ('1234', 'Sam', 1)");
        s.execute("INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Foods', 100)");
        s.execute(
            "INSERT INTO loyalty (id, cname, phone, balance) VALUES (1, 'Jo Blogs', '04', 40)");
        s.execute(
            "INSERT INTO custtrans (customerid, moneyspend, moneypaid) VALUES (1, 50, NULL), (1, "
            "NULL, 10)");
        s.execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (7, 25)");
        s.execute("UPDATE setup SET billno = 0");
        local().execute("UPDATE security SET cashindrawer = 100");
        clock::set(kMoment);
        forms::destroyAll();
        db::closeAll();
        // The second workstation's database: a copy of this one's.
        QFile::remove(productFile("till2.db"));
        ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
        save(".fixture");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::DrawerTest::TearDown();
    }
    // The workstation is the host, whose local and shared database are one file.
    virtual bool oneFile() const { return false; }
    QString sharedPath() const { return oneFile() ? productFile("kel.db") : sharedFile("kel.db"); }
    db::Database sharedDb() { return db::Database::open(sharedPath()); }
    QString localPath(const QString& station) const {
        return productFile(station == "TILL1" ? "kel.db" : "till2.db");
    }

    // Every database file as it stands now, kept under `tag`, or put back from it.
    QStringList files() const {
        return {productFile("kel.db"), productFile("till2.db"), sharedFile("kel.db")};
    }
    void save(const QString& tag) {
        db::closeAll();
        for (const QString& f : files())
            for (const QString& part : {f, f + "-journal"}) {
                QFile::remove(part + tag);
                if (QFile::exists(part)) ASSERT_TRUE(QFile::copy(part, part + tag));
            }
    }
    void restore(const QString& tag) {
        db::closeAll();
        for (const QString& f : files())
            for (const QString& part : {f, f + "-journal"}) {
                QFile::remove(part);
                if (QFile::exists(part + tag)) ASSERT_TRUE(QFile::copy(part + tag, part));
            }
    }

    State state(const QString& station = "TILL1") {
        State s;
        s.shared = rows(
            sharedDb(),
            {"SELECT ldate, ltime, staffname, comment1, comment2, comment3, stationid FROM "
             "cashdrawerlog ORDER BY rowid",
             "SELECT tvalue, ldate, staff FROM tips ORDER BY rowid",
             "SELECT id, staffname, cashtips FROM staffshiftsales ORDER BY rowid",
             "SELECT CompanyName, balance FROM vendorcards ORDER BY rowid",
             "SELECT ldate, rname, reason, amount, method FROM expenserecords ORDER BY rowid",
             "SELECT ldate, expensespaid FROM profitloss ORDER BY rowid",
             "SELECT customerid, moneyspend, moneypaid, transdate, Description FROM custtrans "
             "ORDER BY rowid",
             "SELECT id, balance FROM loyalty ORDER BY rowid",
             "SELECT id, cashpaid, cardpaid, chequepaid, voucherpaid FROM dailytrans ORDER BY "
             "rowid",
             "SELECT billno FROM setup ORDER BY rowid",
             "SELECT voucherid, vouchervalue FROM unredvoucher ORDER BY rowid",
             "SELECT voucherid, voucherstaff, voucherval, comment FROM voucherlog ORDER BY rowid",
             "SELECT payid, stationid, kind FROM payjournal ORDER BY rowid"});
        s.local = rows(db::Database::open(oneFile() ? sharedPath() : localPath(station)),
                       {"SELECT cashindrawer, sec, drawopenstaff, drawopendate, drawopentime FROM "
                        "security ORDER BY rowid",
                        "SELECT ldate, cashadded, expenses, staffname, reason FROM shiftaddexp "
                        "ORDER BY rowid",
                        "SELECT amount, \"Date\", \"Time\", who FROM startingfloat ORDER BY rowid",
                        "SELECT payid FROM payapplied ORDER BY rowid"});
        return s;
    }

    // The movement made here, as TILL1 unless told.
    QString perform(const QString& work, const QString& id, const QString& station = "TILL1") {
        const QString said = tillora::perform(
            work, db::Database::open(oneFile() ? sharedPath() : localPath(station)), sharedDb(), id,
            station);
        registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
        return said;
    }

    // The movement made by a process of its own, killed at `point` (none: made whole); true
    // when it was killed.
    bool run(const QString& work, const QString& id, const QString& point) {
        return test::runChild(
            "DrawerStopChild.MovesAndDiesAtThePoint",
            {{"TILLORA_STOP_SHARED", sharedPath()},
             {"TILLORA_STOP_LOCAL", oneFile() ? sharedPath() : localPath("TILL1")},
             {"TILLORA_STOP_WORK", work},
             {"TILLORA_STOP_ID", id},
             {"TILLORA_STOP_POINT", point}});
    }
};

// One movement (the parameter's second) on two files, or on the host's one.
class DrawerStopTest : public DrawerStopBase,
                       public ::testing::WithParamInterface<std::tuple<bool, const char*>> {
  protected:
    bool oneFile() const override { return std::get<0>(GetParam()); }
    QString work() const { return std::get<1>(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Movements, DrawerStopTest,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kMovements)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param) ? "OneFile" : "TwoFiles") +
                                    "_" + std::get<1>(row.param);
                         });

// Each movement killed before its commit, between the shared and the local commit, after both,
// and not at all. Killed before, nothing stands; killed between, the shared records stand and
// this workstation's part is owed. Started again, or with its next movement made first (by the
// next run), each stands once: whole or not at all, and taken again under its id it is not
// recorded twice.
TEST_P(DrawerStopTest, AMovementKilledAtAnyPointStandsOnceOrNotAtAllWhenTheProgramGoesOn) {
    const QString work = this->work();
    const State before = state();
    EXPECT_EQ(perform(work, "m"), "whole");
    const State once = state();
    EXPECT_NE(once.shared, before.shared);
    EXPECT_EQ(perform("cash", "next"), "whole");
    const State onceThenNext = state();
    restore(".fixture");
    EXPECT_EQ(perform("cash", "next"), "whole");
    const State nextAlone = state();

    for (const QString& point : kPoints) {
        SCOPED_TRACE("killed at " + point.toStdString());
        restore(".fixture");
        EXPECT_EQ(run(work, "m", point), !point.isEmpty());
        const bool shared = point != "before-commit";
        const bool local = shared && (oneFile() || point != "after-shared-commit");
        const State left = state();
        EXPECT_EQ(left.shared, shared ? once.shared : before.shared);
        EXPECT_EQ(left.local, local ? once.local : before.local);

        // The program started again.
        save(".killed");
        startAgain();
        EXPECT_EQ(state(), shared ? once : before);
        // Taken again under its id, the movement is recorded only when nothing stood.
        EXPECT_EQ(perform(work, "m"), shared ? "before" : "whole");
        EXPECT_EQ(state(), once);

        // Or the next run's first act a movement of its own.
        restore(".killed");
        EXPECT_FALSE(run("cash", "next", ""));
        EXPECT_EQ(state(), shared ? onceThenNext : nextAlone);
    }
}

// Two workstations making the same movement at one moment on one shared database, each with
// its own: the first holds the shared database's write lock at its commit until the second
// waits for it. Both stand once, as though made one after the other; only the voucher, which
// one payment takes whole, is refused to the second with nothing recorded.
TEST_F(DrawerStopBase, TwoWorkstationsMakingAMovementAtOnceEachRecordItOnce) {
    for (const QString work : kMovements) {
        SCOPED_TRACE(work.toStdString());
        restore(".fixture");
        EXPECT_EQ(perform(work, "a"), "whole");
        const QString second = perform(work, "b", "TILL2");
        const State one = state("TILL1");
        const State two = state("TILL2");
        EXPECT_EQ(second, work == "voucher" ? "voucher gone" : "whole");

        restore(".fixture");
        const QStringList told = test::atOnce(
            sharedPath(),
            [&](db::Database shared) {
                return tillora::perform(work, db::Database::open(localPath("TILL1")), shared, "a",
                                        "TILL1");
            },
            [&](db::Database shared) {
                return tillora::perform(work, db::Database::open(localPath("TILL2")), shared, "b",
                                        "TILL2");
            });
        EXPECT_EQ(told, (QStringList{"whole", second}));
        EXPECT_EQ(state("TILL1"), one);
        EXPECT_EQ(state("TILL2"), two);
    }
}

}  // namespace
}  // namespace tillora
