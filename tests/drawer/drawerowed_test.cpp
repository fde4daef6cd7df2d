// The drawer screen when a movement stands on the shared database while this workstation's
// part of it does not yet, or stands although its recording failed after the shared commit:
// the member is told it is recorded and never asked to repeat it, and its part on this
// workstation follows once.
#include "common/db/writehooks.h"
#include "drawertest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using drawer::drawform;

// A movement made at the drawer screen, as a member makes it: what this workstation's records
// hold once it stands whole (the running cash and the drawer's mark, the cash movements, the
// float), and the shared figures it leaves.
struct Movement {
    const char* name;
    const char* local;
    const char* shared;
};
void PrintTo(const Movement& m, std::ostream* os) {
    *os << m.name;
}

const QString kOwed =
    " is recorded. This workstation's own drawer records of it are written at its next drawer "
    "movement or start: please do not repeat it.";
const QString kBefore = " is recorded already: it is not recorded again.";
const QString kSuccess = "Customer Transaction Record and Balance was updated, successfully";

// The supplier Fresh Foods is owed 100.00 and Jo Blogs (account 1) 40.00; the shift has taken
// 200.00 in cash and has no float yet.
class DrawerOwedTest : public test::DrawerTest, public ::testing::WithParamInterface<Movement> {
  protected:
    void SetUp() override {
        test::DrawerTest::SetUp();
        shared().execute(
            "INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Foods', 100)");
        shared().execute(
            "INSERT INTO loyalty (id, cname, phone, balance) VALUES (1, 'Jo Blogs', '04', 40)");
        shared().execute(
            "INSERT INTO custtrans (customerid, moneyspend, moneypaid) VALUES (1, 50, NULL), (1, "
            "NULL, 10)");
        shared().execute("UPDATE setup SET billno = 0");
        local().execute("INSERT INTO dailytrans (cashpaid) VALUES (200)");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::DrawerTest::TearDown();
    }

    // The movement made; the boxes it showed on the way, up to what it said at its end.
    QStringList make(const QString& name) {
        if (name == "cash") {
            dialogs_.type("20");
            dialogs_.answer(Answer::Yes);
            open().addbutt->click();
        } else if (name == "payout") {
            drawform& d = open();
            d.paybutt->click();
            d.vendlist->setCurrentIndex(0);
            d.payreason->setText("Milk");
            d.payamount->setText("15");
            d.okobutt->click();
        } else if (name == "wages") {
            drawform& d = open();
            d.staffbutt->click();
            d.staffcombo->setCurrentText("Ann");
            d.cashwages->setText("30");
            d.ok2butt->click();
        } else if (name == "count") {
            dialogs_.type("98");
            open().countbutt->click();
        } else if (name == "float") {
            drawform& d = open();
            d.floatbutt->click();
            d.floattext->setText("150");
            d.ok1butt->click();
        } else if (name == "account") {
            dialogs_.type("1");
            drawform& d = open();
            d.custpay->click();
            d.cashpaid->setText("5");
            d.okbutt->click();
        }
        return boxes();
    }
    // What each movement says last when it stands recorded other than whole, after the boxes
    // of its way.
    static QString what(const QString& name) {
        return name == "account" ? "The account payment"
               : name == "float" ? "The float"
               : name == "count" ? "The count"
                                 : "The movement";
    }

    // The next movement at the drawer: an opening for another reason.
    void nextmovement() {
        drawform& d = drawer().isLoaded() ? drawer() : open();
        dialogs_.answer(Answer::No);
        d.changebutt->click();
        EXPECT_EQ(boxes().size(), 1);
    }

    QString drawerrecords() {
        return local()
                   .scalar("SELECT printf('%g', cashindrawer) || ' ' || sec FROM security")
                   .toString() +
               " | " + movements(local()).join(';') + " | " +
               local().scalar("SELECT group_concat(amount || who) FROM startingfloat").toString();
    }
    QString sharedfigures() {
        return shared()
            .scalar(
                "SELECT (SELECT printf('%g', balance) FROM vendorcards) || ' ' || (SELECT "
                "printf('%g', balance) FROM loyalty) || ' ' || (SELECT count(*) FROM custtrans) "
                "|| ' ' || ifnull((SELECT printf('%g', cashpaid) FROM dailytrans), '-') || ' ' "
                "|| (SELECT count(*) FROM expenserecords) || ' ' || ifnull((SELECT printf('%g', "
                "expensespaid) FROM profitloss), '-') || ' ' || (SELECT printf('%g', billno) FROM "
                "setup)")
            .toString();
    }
};

INSTANTIATE_TEST_SUITE_P(
    Movements, DrawerOwedTest,
    ::testing::Values(
        Movement{"cash", "20 0 | Sam|Added Cash|20| | ", "100 40 2 - 0 - 0"},
        Movement{"payout", "-15 0 | Sam|Milk||15 | ", "115 40 2 - 1 15 0"},
        Movement{"wages", "-30 0 | Sam|Paid Ann Wages in Cash||30 | ", "100 40 2 - 1 - 0"},
        Movement{"count", "0 0 |  | ", "100 40 2 - 0 - 0"},
        Movement{"float", "150 0 |  | 150.0Sam", "100 40 2 - 0 - 0"},
        Movement{"account", "5 0 | Sam|Account Payment #1|5| | ", "100 35 3 5 0 - 1"}),
    [](const auto& row) { return std::string(row.param.name); });

// This workstation's database refuses the movement's part: the movement stands on the shared
// database, the member is told so and not to repeat it, and the screen goes on as after a
// movement recorded. The next movement brings the part in, once.
TEST_P(DrawerOwedTest, APartThisWorkstationRefusedIsToldAsRecordedAndFollowsWithTheNextMovement) {
    const Movement& m = GetParam();
    const QString before = drawerrecords();
    local().execute(
        "CREATE TRIGGER refused BEFORE UPDATE ON security WHEN NEW.cashindrawer IS NOT "
        "OLD.cashindrawer OR (OLD.sec = '1' AND NEW.sec = '0') BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    const QStringList told = make(m.name);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), what(m.name) + kOwed);
    if (QString(m.name) == "account") EXPECT_EQ(told.value(told.size() - 2), kSuccess);
    EXPECT_EQ(sharedfigures(), m.shared);
    EXPECT_EQ(log().size(), 1);
    // The drawer's mark of a count or float that opened the drawer stays until the part lands.
    EXPECT_EQ(drawerrecords(), QString(m.name) == "count" || QString(m.name) == "float"
                                   ? QString(before).replace("0 0 ", "0 1 ")
                                   : before);

    local().execute("DROP TRIGGER refused");
    nextmovement();
    EXPECT_EQ(drawerrecords(), m.local);
    EXPECT_EQ(sharedfigures(), m.shared);
    EXPECT_EQ(log().size(), 2);
}

// The recording fails after its shared commit: the member is told the movement is recorded
// already, never to take it again, and the program's next start brings its part on this
// workstation in.
TEST_P(DrawerOwedTest, AFailureAfterTheSharedCommitIsToldAsRecorded) {
    const Movement& m = GetParam();
    db::writehooks::onPoint([](const QString& point) {
        if (point == "after-shared-commit")
            throw db::DbError(db::err::kGeneral, "The network went away.");
    });
    const QStringList told = make(m.name);
    db::writehooks::reset();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), what(m.name) + kBefore);
    EXPECT_FALSE(told.contains(kSuccess));
    EXPECT_EQ(sharedfigures(), m.shared);
    EXPECT_EQ(log().size(), 1);
    startAgain();
    EXPECT_EQ(drawerrecords(), m.local);
}

class AccountRepeatTest : public DrawerOwedTest {};

// An account payment whose recording failed after its shared commit, at a moment when the
// shared database could not say so either: the member is asked to repeat it, as when nothing
// stood. Taken again, it is found recorded under its id: nothing is charged, opened or printed
// a second time.
TEST_F(AccountRepeatTest, APaymentTakenAgainAfterAnUnclearFailureIsRecordedOnce) {
    db::writehooks::onPoint([](const QString& point) {
        if (point != "after-shared-commit") return;
        db::writehooks::failReadOn("payjournal");
        throw db::DbError(db::err::kGeneral, "The network went away.");
    });
    const QStringList told = make("account");
    db::writehooks::reset();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith("ERROR: The network went away. "));
    EXPECT_TRUE(told[1].contains("This Transacton has to be repeated"));
    drawform& d = drawer();
    EXPECT_FALSE(d.payframe->isHidden());
    EXPECT_EQ(d.cashpaid->text(), "5");
    EXPECT_EQ(sharedfigures(), "100 35 3 5 0 - 1");
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_EQ(rec->documents("bill").size(), 2);  // the receipt and the drawer opener

    d.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{"The account payment" + kBefore});
    EXPECT_TRUE(d.payframe->isHidden());
    EXPECT_EQ(sharedfigures(), "100 35 3 5 0 - 1");
    EXPECT_EQ(log().size(), 1);
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_EQ(rec->documents("bill").size(), 2);
    startAgain();
    EXPECT_EQ(drawerrecords(), "5 0 | Sam|Account Payment #1|5| | ");
}

}  // namespace
}  // namespace tillora
