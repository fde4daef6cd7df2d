// The running income of two workstations, the host and a till with a database of its own: each
// takes cash payments through its payment screen, and a manager opening the running income at
// either sees what both took, until the host completes its shift.
#include "common/clock/clock.h"
#include "common/devices/spoolprinters.h"
#include "common/forms/form.h"
#include "common/paths/paths.h"
#include "common/registry/registry.h"
#include "endofshift/rules/completion.h"
#include "endofshift/runincome.h"
#include "payment/cashform.h"
#include "preferences/rules/snapshot.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using endofshift::runincome;
using orderentry::enterceipt;
using payment::cashform;

// TILL1 and the host HOST, each with Kim in charge of its drawer, so that PAY hands a bill
// straight to the payment screen; Boss is the manager.
class AllStationsTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(11, 0, 0)));
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Boss', 4444, '4')");
        shared().execute(
            "UPDATE setup SET printbill = 0, currsymbol = '$', usepaygetway = 0, tableplan = 0, "
            "xrate = 0, domistring = '1111111111111111', avhead = 0, mustorder = 0");
        // Each workstation's own settings and drawer: the host's are the shared file's.
        for (db::Database own : {local(), shared()}) {
            own.execute(
                "UPDATE setup SET billprinter = 'bill', drawprinter = 'bill', cashdrawer = 0, "
                "poleprinter = NULL");
            own.execute("UPDATE security SET sec = '0', drawlive = 1, drawincharge = 'Kim'");
        }
    }

    // The program started on the host or on the till: the screens, the connections and the
    // settings of the one before are gone.
    void become(const QString& station) {
        forms::destroyAll();
        db::closeAll();
        preferences::settings().reset();
        paths::setProductFolder(station == "HOST" ? sharedFile("") : productFile(""));
        devices::installSpoolPrinters(paths::productFolder());
        registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, station);
        local().execute("UPDATE setup SET workstationid = ?", {station});
        screen().serverallowed->setText("all");
    }

    // A bill of `cash` for `guests` on table T<n>, paid in cash on the payment screen.
    void pay(int n, const QString& cash, int guests) {
        enterceipt& s = open(n);
        s.setguests(guests);
        s.savebill();
        addLine(s.table->text(), 1, "Steak", cash.toDouble());
        s.readbill(s.table->text());
        s.openbutt->click();
        cashform& c = forms::instance<cashform>();
        ASSERT_TRUE(c.isVisible());
        c.cashbutt->click();
        c.cashreceivedtext->setFocus();
        for (QChar k : cash) c.Command3[k == '.' ? 12 : k.digitValue()]->click();
        c.Command2->click();
        EXPECT_EQ(boxes(), QStringList{});
        EXPECT_TRUE(c.Command2->isHidden()) << "the payment was not processed";
        c.Command9->click();
    }

    // The payments, guests and spend per head the running income shows, opened with the
    // manager's pincode on the order screen's pad.
    QStringList income() {
        enterceipt& s = screen();
        s.Command6->click();
        for (QChar d : QString("4444"))
            s.Command2[d == '1' ? 0 : d == '0' ? 10 : d.digitValue()]->click();
        s.okbutt->click();
        runincome& r = forms::instance<runincome>();
        EXPECT_TRUE(r.isVisible());
        const QStringList shown{r.income->text(), r.people->text(), r.avhead->text()};
        r.Command1->click();
        EXPECT_EQ(boxes(), QStringList{});
        return shown;
    }
};

TEST_F(AllStationsTest, EveryWorkstationShowsTheTakingsOfAllUntilTheHostsZread) {
    become("TILL1");
    pay(1, "43.50", 2);
    become("HOST");
    pay(2, "32", 3);
    EXPECT_EQ(income(), (QStringList{"75.50", "5", "15.10"}));
    become("TILL1");
    EXPECT_EQ(income(), (QStringList{"75.50", "5", "15.10"}));

    // The host's shift completed: its Z-read starts the running income anew everywhere, the
    // till's shift still open.
    become("HOST");
    endofshift::ZreadRow row;
    row.ldate = clock::today();
    row.workstationid = "HOST";
    db::Database here = local();
    db::Database all = shared();
    endofshift::completeshift(here, all, row, clock::now());
    EXPECT_EQ(income(), (QStringList{"0.00", "0", ""}));
    become("TILL1");
    pay(3, "10", 1);
    EXPECT_EQ(income(), (QStringList{"10.00", "1", "10.00"}));
    EXPECT_EQ(local().scalar("SELECT printf('%g/%g', cashpaid, guests) FROM dailytrans").toString(),
              "53.5/3");
}

}  // namespace
}  // namespace tillora
