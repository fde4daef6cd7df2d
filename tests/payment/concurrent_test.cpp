// Two workstations paying at the same moment on one shared database, each with a local database
// of its own and a process of its own (the database layer keeps one connection per file per
// process): one payment is recorded whole, the other not at all, and its workstation is told
// the bill or the gift card was taken meanwhile, which the payment screen shows as the general
// message.
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/format/number.h"
#include "payment/rules/processing.h"
#include "support/workstation.h"
#include "tables/otherworkstation.h"

namespace tillora {
namespace {

using payment::PaymentRecord;
using payment::Recorded;

// Two bills of 50.00 open on the shared database, and a gift card holding 80.00.
class ConcurrentPaymentTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute(
            "INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '77', 0), ('T2', "
            "'78', 0)");
        shared().execute("INSERT INTO unredvoucher (voucherid, vouchervalue) VALUES (7, 80)");
        local().execute("UPDATE security SET cashindrawer = 200");
        // The second workstation's local database: a copy of the first's as it stands.
        db::closeAll();
        ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
    }

    QString localFile(const QString& station) const {
        return productFile(station == "TILL1" ? "kel.db" : "till2.db");
    }

    // What the shared database holds of the payments: the journal (id at workstation), the
    // bills paid, the archived bills, the guests counted in every workstation's takings, the
    // gift card's value and its log rows.
    QString sharedState() {
        return shared()
            .scalar(
                "SELECT 'journal ' || ifnull((SELECT group_concat(payid || '@' || stationid) "
                "FROM payjournal), '') || ' paid ' || ifnull((SELECT group_concat(TableId) "
                "FROM tables WHERE Billpaid <> 0), '') || ' archived ' || (SELECT count(*) FROM "
                "savedbills) || ' guests ' || (SELECT printf('%g', total(guests)) FROM "
                "ALLdailytrans) || ' card ' || ifnull((SELECT printf('%g', vouchervalue) FROM "
                "unredvoucher), 'gone') || ' logged ' || (SELECT count(*) FROM voucherlog)")
            .toString();
    }
    // What a workstation's local database holds: its takings, the drawer's cash and the payments
    // received.
    QString localState(const QString& station) {
        db::Database here = db::Database::open(localFile(station));
        return here
            .scalar(
                "SELECT ifnull((SELECT printf('%g/%g/%g', cashpaid, voucherpaid, guests) FROM "
                "dailytrans), 'none') || ' drawer ' || (SELECT printf('%g', cashindrawer) FROM "
                "security) || ' applied ' || ifnull((SELECT group_concat(payid) FROM "
                "payapplied), '')")
            .toString();
    }
};

// A payment of a bill of 50.00 at a workstation: in cash, or with the whole 80.00 of the gift
// card.
PaymentRecord payment(const QString& station, const QString& table, bool giftcard) {
    PaymentRecord p;
    p.payid = station + "-" + table;
    p.tableid = table;
    p.billno = table == "T1" ? "77" : "78";
    p.staff = "Kim";
    p.stationid = station;
    p.total = Money::fromDouble(format::val("50.00"));
    p.totalshown = "50.00";
    p.facts.guests = 2;
    p.facts.billtotal = Money::fromCents(5000);
    p.facts.currsymbol = "$";
    if (giftcard) {
        p.tenders.vouchers[0] = Money::fromCents(8000);
        p.voucherid = "7";
    } else {
        p.tenders.cash = Money::fromCents(5000);
        p.cashreceived = Money::fromCents(5000);
    }
    return p;
}

QString said(Recorded r) {
    switch (r) {
        case Recorded::Done:
            return "done";
        case Recorded::AlreadyRecorded:
            return "already recorded";
        case Recorded::NotPayable:
            return "not payable";
    }
    return {};
}

// Blocks until a byte comes, or every writer has gone.
void hear(int fd) {
    char c;
    while (::read(fd, &c, 1) < 0 && errno == EINTR) {
    }
}
void tell(int fd) {
    const char c = 1;
    while (::write(fd, &c, 1) < 0 && errno == EINTR) {
    }
}

struct PaymentContest {
    const char* name;
    const char* table1;  // the bill paid at TILL1
    const char* table2;  // the bill paid at TILL2
    bool giftcard;
    const char* shared1;  // the shared database when TILL1 wins
    const char* shared2;  // when TILL2 wins
    const char* winner;   // the winner's local database, before the payment it received
};
void PrintTo(const PaymentContest& c, std::ostream* os) {
    *os << c.name;
}

class ContestTest : public ConcurrentPaymentTest,
                    public ::testing::WithParamInterface<std::tuple<PaymentContest, bool>> {};

// The first workstation stops just before its commit, holding the shared database's write lock,
// until the second has set off to pay: the second's unit waits for the lock and then finds the
// bill paid or the card spent.
TEST_P(ContestTest, OfTwoWorkstationsPayingAtOnceOneRecordsWholeAndTheOtherNothing) {
    const auto& [c, till2first] = GetParam();
    const QString first = till2first ? "TILL2" : "TILL1";
    const QString second = till2first ? "TILL1" : "TILL2";
    const auto tableOf = [&](const QString& station) {
        return QString(station == "TILL1" ? c.table1 : c.table2);
    };
    const QString sharedPath = sharedFile("kel.db");
    const auto pay = [&](const QString& station) {
        db::Database shared = db::Database::open(sharedPath);
        db::Database local = db::Database::open(localFile(station));
        return payment::recordpayment(shared, local,
                                      payment(station, tableOf(station), c.giftcard));
    };
    const QString before1 = localState("TILL1");
    const QString before2 = localState("TILL2");

    int holding[2], setoff[2];  // first -> second: "I hold the lock"; second -> first: "I go"
    ASSERT_EQ(::pipe(holding), 0);
    ASSERT_EQ(::pipe(setoff), 0);
    test::OtherWorkstation firstStation([&] {
        ::close(holding[0]);
        ::close(setoff[1]);
        bool told = false;
        db::writehooks::onPoint([&](const QString& point) {
            if (point != "before-commit") return;
            tell(holding[1]);
            told = true;
            hear(setoff[0]);
        });
        const Recorded r = pay(first);
        if (!told) tell(holding[1]);  // it never reached its commit: the second goes anyway
        return said(r);
    });
    test::OtherWorkstation secondStation([&] {
        ::close(holding[1]);
        ::close(setoff[0]);
        hear(holding[0]);
        tell(setoff[1]);
        return said(pay(second));
    });
    for (int fd : {holding[0], holding[1], setoff[0], setoff[1]}) ::close(fd);
    ASSERT_TRUE(firstStation.started() && secondStation.started());
    EXPECT_EQ(firstStation.finish(), "done");
    EXPECT_EQ(secondStation.finish(), "not payable");

    EXPECT_EQ(sharedState(), till2first ? c.shared2 : c.shared1);
    EXPECT_EQ(localState(first), c.winner + first + "-" + tableOf(first));
    EXPECT_EQ(localState(second), first == "TILL1" ? before2 : before1);
    EXPECT_EQ(before1, before2);

    // The loser's retry with the same tenders is refused again and writes nothing.
    const QString settled = sharedState();
    EXPECT_EQ(said(pay(second)), "not payable");
    EXPECT_EQ(sharedState(), settled);
    EXPECT_EQ(localState(second), before1);
}

INSTANTIATE_TEST_SUITE_P(
    Contests, ContestTest,
    ::testing::Combine(
        ::testing::Values(
            PaymentContest{"OneBill", "T1", "T1", false,
                           "journal TILL1-T1@TILL1 paid T1 archived 1 guests 2 card 80 logged 0",
                           "journal TILL2-T1@TILL2 paid T1 archived 1 guests 2 card 80 logged 0",
                           "50/0/2 drawer 250 applied "},
            PaymentContest{"OneGiftCard", "T1", "T2", true,
                           "journal TILL1-T1@TILL1 paid T1 archived 1 guests 2 card 30 logged 1",
                           "journal TILL2-T2@TILL2 paid T2 archived 1 guests 2 card 30 logged 1",
                           "0/50/2 drawer 200 applied "}),
        ::testing::Bool()),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) ? "Till2First" : "Till1First");
    });

}  // namespace
}  // namespace tillora
