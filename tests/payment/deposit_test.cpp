#include "payment/rules/deposit.h"

#include <QFile>
#include <functional>

#include "common/db/recordset.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/generalerror.h"
#include "support/handover.h"
#include "support/settings.h"
#include "support/stopchild.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using payment::cashform;

using test::kGeneral;
const char* const kRecorded =
    "Payment for this Function has been successfully processed and recorded";
const char* const kAskReceipt = "Are you sure you want to print a booking receipt for Ann";

// Bill 77 open on table T1; function booking 501 of Ann, 100.00 paid of 500.00, loaded on the
// function screen for its deposit; no receipt printer, so that OK prints nothing.
class DepositTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute(
            "INSERT INTO tables (TableId, billno, Billpaid, \"Date\") VALUES ('T1', '77', 0, "
            "'2026-12-01 00:00:00')");
        shared().execute(
            "UPDATE setup SET domistring = '1111111111111111', currsymbol = '$', "
            "billprinter = 'false', usepaygetway = 0, tableplan = 0");
        local().execute(
            "UPDATE setup SET poleprinter = NULL, billprinter = 'bill', drawprinter = 'bill', "
            "cashdrawer = 0");
        shared().execute(
            "INSERT INTO functions (bookingid, cname, people, costperhead, paid, balance) "
            "VALUES ('501', 'Ann', 10, 50, 100, 400)");
        screen();
        test::business([](auto& b) { b.currsymbol = "$"; });
        customers::funcform& f = forms::loaded<customers::funcform>();
        f.setbooking({"501", "Ann", Money::fromDouble(100), Money::fromDouble(400)});
        f.doingdeposit->setText("true");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::OrderEntryTest::TearDown();
    }
    // The payment screen as its caller hands it over: the function screen's deposit ("F") or the
    // order screen's bill.
    cashform& open(const QString& table, const QString& amount, bool split = false) {
        if (table != "F") {
            screen().table->setText(table);
            screen().readbill(table);
        }
        return test::handover({table, amount, "77", split ? "77:1" : ""});
    }
    QString booking() {
        return shared()
            .scalar("SELECT paid || ' ' || balance FROM functions WHERE bookingid = '501'")
            .toString();
    }
    // The shift's takings of this workstation and of all workstations, field by field.
    QString takings(bool shared_, const QString& fields) {
        QString sql = "SELECT count(*)";
        for (const QString& f : fields.split(' ')) sql += " || ' ' || ifnull(" + f + ", '-')";
        return (shared_ ? shared() : local())
            .scalar(sql + " FROM " + (shared_ ? "ALLdailytrans" : "dailytrans"))
            .toString();
    }
    int rows(const QString& table) {
        return shared().scalar("SELECT count(*) FROM " + table).toInt();
    }
};

// A deposit of 150 on the booking: once it is committed, the function screen gets what is left
// (250.00) and what is paid (250), prints if asked, records and clears; the message follows.
// A recording that fails hands nothing over; the retry hands it over once.
TEST_F(DepositTest, ADepositIsHandedToTheFunctionOnlyAfterItsCommitAndOnce) {
    cashform& c = open("F", "400.00");
    c.cardtext1->setText("150");
    db::writehooks::failWriteOn("ALLdailytrans");
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{refusedWriteBox()});
    EXPECT_EQ(booking(), "100.0 400.0");
    EXPECT_EQ(takings(false, "depcardpaid"), "0 -");
    customers::funcform& f = forms::loaded<customers::funcform>();
    EXPECT_EQ(f.depositpaid->text(), "100");
    EXPECT_EQ(f.customer->text(), "Ann");

    dialogs_.answer(Answer::No);
    c.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{kAskReceipt, kRecorded}));
    EXPECT_EQ(booking(), "250.0 250.0");
    EXPECT_EQ(f.doingdeposit->text(), "false");
    EXPECT_TRUE(f.customer->text().isEmpty());
    EXPECT_TRUE(f.depositpaid->text().isEmpty());
    EXPECT_TRUE(f.balancetext->text().isEmpty());
    EXPECT_EQ(f.taxnotext->text(), "501");  // the booking number is no booking field
    EXPECT_EQ(takings(false, "depcardpaid cardpaid functionvalue"), "1 150.0 0.0 0.0");
    EXPECT_EQ(takings(true, "depcardpaid cardpaid functionvalue"), "1 150.0 0.0 0.0");
    EXPECT_EQ(rows("payjournal"), 1);
    EXPECT_EQ(rows("savedbills"), 0);  // a deposit has no paid-bill row
    EXPECT_EQ(c.printedtext->text(), "y");

    // OK again, and the tip panel's run: nothing is recorded or handed over again.
    f.setbooking({"501", "Ann", Money::fromDouble(250), Money::fromDouble(250)});
    c.Command2->click();
    c.tipprocessed = true;
    c.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(booking(), "250.0 250.0");
    EXPECT_EQ(f.depositpaid->text(), "250");
    EXPECT_EQ(rows("payjournal"), 1);
}

// A deposit taken in cash on the pads alone: the notes and the keys fill the cash part of the
// deposit, and the cash received follows it, so that OK takes the deposit.
TEST_F(DepositTest, TheNotesAndKeysOfACashDepositAreTheCashReceived) {
    struct Case {
        const char* name;
        std::function<void(cashform&)> keyed;
        const char* cashpart;
        const char* received;
    } cases[] = {
        {"two notes",
         [](cashform& c) {
             c.fifbutt[13]->click();  // 100
             c.fifbutt[12]->click();  // 50
         },
         "150", "150.00"},
        {"the keys",
         [](cashform& c) {
             for (int key : {1, 5, 0}) c.Command3[std::size_t(key)]->click();
         },
         "0150", "0150"},
        {"keys and a note",
         [](cashform& c) {
             for (int key : {1, 0, 0}) c.Command3[std::size_t(key)]->click();
             c.fifbutt[12]->click();  // 50
         },
         "150", "150.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shared().execute("UPDATE functions SET paid = 100, balance = 400");
        customers::funcform& f = forms::loaded<customers::funcform>();
        f.setbooking({"501", "Ann", Money::fromDouble(100), Money::fromDouble(400)});
        f.doingdeposit->setText("true");
        cashform& c = open("F", "400.00");
        c.cashbutt->click();
        k.keyed(c);
        EXPECT_EQ(c.cashtext->text(), k.cashpart);
        EXPECT_EQ(c.cashreceivedtext->text(), k.received);
        EXPECT_EQ(c.changetext->text(), "0.00");
        dialogs_.answer(Answer::No);
        c.Command2->click();
        EXPECT_EQ(boxes(), (QStringList{kAskReceipt, kRecorded}));
        EXPECT_EQ(booking(), "250.0 250.0");
        c.unload();
    }
    EXPECT_EQ(takings(false, "depcashpaid"), "1 450.0");
}

// A deposit pays no bill of the order screen: a quick sale and a loyalty member on the bill the
// order screen holds meanwhile are left as they are.
TEST_F(DepositTest, ADepositLeavesTheBillOfTheOrderScreenAlone) {
    shared().execute("INSERT INTO tables (TableId, billno) VALUES ('CS-TILL1', '90')");
    shared().execute(
        "INSERT INTO tablecontent (TableId, itemname, linetotal) VALUES ('CS-TILL1', 'Tea', 4)");
    shared().execute("INSERT INTO loyalty (id, cname, balance) VALUES (5, 'Bea', 0)");
    screen().table->setText("CS-TILL1");
    screen().readbill("CS-TILL1");
    screen().showcustomer("5");
    dialogs_.answer(Answer::No);
    cashform& c = open("F", "400.00");
    c.cardtext1->setText("150");
    c.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{kAskReceipt, kRecorded}));
    EXPECT_EQ(booking(), "250.0 250.0");
    EXPECT_EQ(rows("tables WHERE TableId = 'CS-TILL1'"), 1);
    EXPECT_EQ(rows("tablecontent WHERE TableId = 'CS-TILL1'"), 1);
    EXPECT_EQ(rows("custtrans"), 0);
}

// The receipt asked for needs a bill printer; a booking that cannot be saved is reported and
// keeps its fields, with no word of success, while the deposit stays recorded.
TEST_F(DepositTest, AFunctionThatCannotBeSavedIsReportedWithoutSuccess) {
    shared().execute("UPDATE setup SET billprinter = NULL");
    shared().execute("ALTER TABLE functions RENAME TO oldfunctions");
    cashform& c = open("F", "400.00");
    c.cardtext1->setText("400");
    dialogs_.answer(Answer::Yes);
    c.Command2->click();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], kAskReceipt);
    EXPECT_EQ(shown[1],
              "A Bill printer has not been selected yet, please go to setup, and select a bill "
              "printer");
    EXPECT_TRUE(shown[2].startsWith("Tillora was unable to complete the task"));
    customers::funcform& f = forms::loaded<customers::funcform>();
    EXPECT_EQ(f.customer->text(), "Ann");
    EXPECT_EQ(f.balancetext->text(), "0.00");
    EXPECT_EQ(f.depositpaid->text(), "500");
    EXPECT_EQ(takings(false, "depcardpaid"), "1 400.0");
}

// What a deposit leaves the booking, in the local currency also when the guest paid in the
// second one.
TEST(DepositResult, IsTheAmountToPayLessTheBalanceLeft) {
    struct Case {
        const char* name;
        const char* total;
        double card;
        double cash;
        double rate;
        double left;
        double paid;
    } cases[] = {
        {"part of the balance", "400.00", 150, 0, 0, 250, 150},
        {"the whole balance", "400.00", 300, 100, 0, 0, 400},
        {"nothing paid", "400.00", 0, 0, 0, 400, 0},
        {"in the second currency", "800.00", 300, 0, 2, 250, 150},
        {"to the cent in the second currency", "100.00", 0, 10, 3, 30, 3.33},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        payment::PaymentRecord p;
        p.tableid = "F";
        p.total = Money::fromDouble(format::val(k.total));
        p.totalshown = k.total;
        p.tenders.cards[0] = Money::fromDouble(k.card);
        p.tenders.cash = Money::fromDouble(k.cash);
        p.dualrate = k.rate;
        const payment::DepositResult r = payment::depositresult(p);
        EXPECT_EQ(r.balanceleft, Money::fromDouble(k.left));
        EXPECT_EQ(r.paid, Money::fromDouble(k.paid));
    }
}

// The order screen's call before it opens the payment screen on a bill holding a deposit: the
// deposit goes to `functionvalue` of both takings rows and nothing else, once for the bill.
TEST_F(DepositTest, TheDepositCarriedIntoABillIsRecordedAloneAndOncePerBill) {
    struct Step {
        const char* billno;
        double prefun;
        const char* functionvalue;  // after the call, on both databases
    } steps[] = {
        {"77", -60, "60.0"},
        {"77", 60, "60.0"},  // the same bill handed over again
        {"78", 0, "60.0"},   // no deposit on the bill
        {"78", 25.555, "85.56"},
    };
    cashform& c = forms::loaded<cashform>();
    screen().setguests(6);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.billno) + " " + std::to_string(s.prefun));
        c.tabelno->setText("");
        c.tabtext->setText("5");
        c.creditpay->setText("7");
        c.gifttext[0]->setText("9");
        c.recordtrans({s.billno, "4", "TILL1", Money::fromDouble(s.prefun)});
        EXPECT_TRUE(c.origin->text().isEmpty());
        EXPECT_TRUE(c.prefun->text().isEmpty());
        const QString others =
            "cashpaid cardpaid voucherpaid tabpaid guests depcardpaid "
            "depgiftpaid functionvalue";
        const QString expected = QString("1 0.0 0.0 0.0 0.0 0 0.0 0.0 ") + s.functionvalue;
        EXPECT_EQ(takings(false, others).toStdString(), expected.toStdString());
        EXPECT_EQ(takings(true, others).toStdString(), expected.toStdString());
    }
    EXPECT_EQ(rows("staffshiftsales"), 0);
    EXPECT_EQ(rows("vouchershifttotals"), 0);
    EXPECT_EQ(rows("tips"), 0);
    EXPECT_EQ(rows("payjournal"), 2);
    EXPECT_TRUE(boxes().isEmpty());
}

// A failure rolls the call back on both databases and reaches the caller, the hand-over kept;
// called again it records the deposit once.
TEST_F(DepositTest, TheDepositCarriedIntoABillIsRolledBackWhole) {
    cashform& c = forms::loaded<cashform>();
    const payment::PrepaidDeposit deposit{"77", "4", "TILL1", Money::fromDouble(60)};
    db::writehooks::failWriteOn("ALLdailytrans");
    EXPECT_THROW(c.recordtrans(deposit), db::DbError);
    EXPECT_EQ(takings(false, "functionvalue"), "0 -");
    EXPECT_EQ(takings(true, "functionvalue"), "0 -");
    EXPECT_EQ(c.origin->text(), "enterceipt");
    EXPECT_EQ(c.prefun->text(), "60");
    c.recordtrans(deposit);
    c.recordtrans(deposit);
    EXPECT_EQ(takings(false, "functionvalue"), "1 60.0");
    EXPECT_EQ(takings(true, "functionvalue"), "1 60.0");
}

// The paid-bill row of a bill holding a function deposit: the bill's date, the deposit added
// to the total, no account amount; a bill without one keeps the table-bill row.
TEST_F(DepositTest, ABillHoldingADepositIsArchivedWithItsDepositInTheTotal) {
    struct Case {
        const char* name;
        bool deposit;
        double party;     // the function's line: 10 guests at 50 less the deposit, or at 40
        const char* row;  // ldate, total, food, tabpaid, cardpaid, voucherpaid
    } cases[] = {
        {"with a deposit", true, 500, "2026-12-01 00:00:00|500.0|400.0|-|390.0|10.0"},
        {"without", false, 400, "2026-12-15 00:00:00|400.0|400.0|0.0|390.0|10.0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shared().execute("DELETE FROM tablecontent");
        shared().execute("DELETE FROM savedbills");
        shared().execute("UPDATE tables SET Billpaid = 0");
        billLine("T1", 1, "Ann's party", "c", 10, k.party / 10, k.party);
        if (k.deposit) billLine("T1", 2, "Deposit paid", "y", 0, 0, -100);
        cashform& c = open("T1", "400.00");
        c.cardtext1->setText("390");
        c.gifttext[1]->setText("10");
        c.Command2->click();
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_EQ(shared()
                      .scalar("SELECT ldate || '|' || total || '|' || food || '|' || "
                              "ifnull(tabpaid, '-') || '|' || cardpaid || '|' || voucherpaid "
                              "FROM savedbills")
                      .toString()
                      .toStdString(),
                  k.row);
        EXPECT_EQ(shared().scalar("SELECT Billpaid FROM tables").toInt(), 1);
        c.unload();
    }
}

// With the card gateway, a debit or credit amount is taken only when the bill's row (a split
// part's row) carries the mark of that card with its sale's answer; refused, nothing is written
// and the tenders stay for the operator to correct.
TEST_F(DepositTest, AGatewayAmountWithoutItsApprovedMarkIsRefused) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    const char* const debitRefused =
        "This Transaction may not be completed, because the Debit Card payment has not been "
        "approved";
    const char* const creditRefused =
        "This Transaction may not be completed, because the Credit Card payment has not been "
        "approved";
    struct Case {
        const char* name;
        bool split;
        const char* marks;  // the SET of the marks on the row
        const char* debit;
        const char* credit;
        const char* refusal;  // empty: recorded
    } cases[] = {
        {"debit never approved", false, "dauth = NULL, crauth = NULL", "50", "", debitRefused},
        {"debit declined", false, "dauth = 0, crauth = 1", "50", "", debitRefused},
        {"credit with the debit's mark only", false, "dauth = 1, crauth = 0", "", "50",
         creditRefused},
        {"both, the credit not approved", false, "dauth = 1, crauth = NULL", "20", "30",
         creditRefused},
        {"a split part not approved, its bill approved", true, "dauth = 0", "20", "", debitRefused},
        {"debit approved", false, "dauth = 1, crauth = NULL", "50", "", ""},
        {"credit approved on a split part", true, "crauth = 1", "", "20", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        shared().execute(
            "UPDATE tables SET Billpaid = 0, dauth = 1, crauth = 1, transid = 'TS000009'");
        // A bill paid whole takes its split bills with it: each case has its split part anew.
        shared().execute("DELETE FROM sbtables");
        shared().execute(
            "INSERT INTO sbtables (sbtableid, sbbillno, billpaid, sbbilltotal, transid) VALUES "
            "('T1', '77:1', 0, 20, 'TS000010')");
        shared().execute(QString("UPDATE %1 SET %2").arg(k.split ? "sbtables" : "tables", k.marks));
        billLine("T1", 1, "Steak", "c", 2, 25, 50);
        cashform& c = open("T1", k.split ? "20.00" : "50.00", k.split);
        c.cancelbutt->hide();
        c.debitpay->setText(k.debit);
        c.creditpay->setText(k.credit);
        const int journal = rows("payjournal");
        const int logged = rows("cashdrawerlog");
        c.Command2->click();
        if (*k.refusal) {
            EXPECT_EQ(boxes(), QStringList{k.refusal});
            EXPECT_EQ(rows("payjournal"), journal);
            EXPECT_EQ(rows("cashdrawerlog"), logged);
            EXPECT_FALSE(c.cancelbutt->isHidden());
            EXPECT_FALSE(c.Command2->isHidden());
            EXPECT_EQ(c.debitpay->text(), k.debit);
            EXPECT_EQ(c.creditpay->text(), k.credit);
            EXPECT_NE(c.printedtext->text(), "y");
        } else {
            EXPECT_TRUE(boxes().isEmpty());
            EXPECT_EQ(rows("payjournal"), journal + 1);
            EXPECT_EQ(c.printedtext->text(), "y");
        }
        c.unload();
        shared().execute("DELETE FROM tablecontent");
    }
    EXPECT_EQ(takings(false, "cardpaid"), "1 70.0");
}

// The deposit of 60.00 already paid on a function, carried into bill `billno` as the order screen
// hands it to the payment screen.
QString carry(db::Database shared, db::Database local, const QString& billno,
              const QString& station) {
    const payment::Recorded r =
        payment::recordprepaiddeposit(shared, local, {billno, "4", station, Money::fromDouble(60)});
    return r == payment::Recorded::Done ? "carried" : "already carried";
}

// Run by the stop test in a process of its own: the deposit carried into the named bill on the
// named files, killed at the point.
TEST(PrepaidDepositStopChild, CarriesAndDiesAtThePoint) {
    const QString shared = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (shared.isEmpty()) GTEST_SKIP() << "run by the stop test";
    test::dieAtStopPoint();
    EXPECT_EQ(carry(db::Database::open(shared),
                    db::Database::open(qEnvironmentVariable("TILLORA_STOP_LOCAL")),
                    qEnvironmentVariable("TILLORA_STOP_WORK"), "TILL1"),
              "carried");
}

class PrepaidDepositStopTest : public test::WorkstationTest {
  protected:
    // The deposits carried into this workstation's takings and every workstation's.
    QString state(db::Database local) {
        const QString value = "SELECT ifnull((SELECT printf('%g', functionvalue) FROM %1), 'none')";
        return local.scalar(value.arg("dailytrans")).toString() + " of " +
               shared().scalar(value.arg("ALLdailytrans")).toString();
    }
    QString state() { return state(local()); }
};

// Killed before the shared commit, between the two commits, after both or not at all, then
// started again: the deposit is in both takings once or in neither, and the next hand-over of
// the bill carries it once.
TEST_F(PrepaidDepositStopTest, AKilledCarryIsInBothTakingsOnceOrInNeither) {
    int bill = 70;
    for (const QString point : {"before-commit", "after-shared-commit", "after-local-commit", ""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        const QString billno = QString::number(++bill);
        local().execute("DELETE FROM dailytrans");
        shared().execute("DELETE FROM ALLdailytrans");
        EXPECT_EQ(test::runChild("PrepaidDepositStopChild.CarriesAndDiesAtThePoint",
                                 {{"TILLORA_STOP_SHARED", sharedFile("kel.db")},
                                  {"TILLORA_STOP_LOCAL", productFile("kel.db")},
                                  {"TILLORA_STOP_WORK", billno},
                                  {"TILLORA_STOP_POINT", point}}),
                  !point.isEmpty());
        db::rollForward(shared(), local(), "TILL1");
        const bool carried = point != "before-commit";
        EXPECT_EQ(state(), carried ? "60 of 60" : "none of none");
        EXPECT_EQ(carry(shared(), local(), billno, "TILL1"),
                  carried ? "already carried" : "carried");
        EXPECT_EQ(state(), "60 of 60");
    }
}

// One bill handed over at two workstations at one moment: its deposit is carried once, into the
// takings of all workstations and of the one that carried it.
TEST_F(PrepaidDepositStopTest, OneBillHandedOverAtTwoWorkstationsAtOnceCarriesItsDepositOnce) {
    db::closeAll();
    ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
    const QString otherLocal = productFile("till2.db");
    EXPECT_EQ(test::atOnce(
                  sharedFile("kel.db"),
                  [&](db::Database shared) { return carry(shared, local(), "77", "TILL1"); },
                  [&](db::Database shared) {
                      return carry(shared, db::Database::open(otherLocal), "77", "TILL2");
                  }),
              (QStringList{"carried", "already carried"}));
    EXPECT_EQ(state(), "60 of 60");
    EXPECT_EQ(state(db::Database::open(otherLocal)), "none of 60");
}

}  // namespace
}  // namespace tillora
