// A card sale stopped at each of its points (the payment screen's process killed while the card
// is charged, or after its answer was stored, or the answer's commit refused), then the payment
// screen opened again on the bill; two payment screens on one bill in two processes; and a
// payment refused after its card was charged.
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <iostream>
#include <optional>
#include <string>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/devices/printers.h"
#include "common/devices/recordingbackend.h"
#include "common/dialogs/dialogdouble.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "common/paths/paths.h"
#include "common/registry/registry.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/cardgateway.h"
#include "payment/rules/processing.h"
#include "support/handover.h"
#include "support/paybill.h"
#include "support/settings.h"
#include "support/workstation.h"
#include "tables/otherworkstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using payment::cashform;
using payment::GatewayOutcome;
namespace testprocessor = payment::testprocessor;

// The buttons a card sale starts from, by the names the child process is given.
QPushButton* cardaction(cashform& c, const QString& name) {
    if (name == "debit-authorize") return c.Command4;
    if (name == "credit-authorize") return c.Command6;
    if (name == "debit-finalize") return c.Command7;
    return c.Command8;
}

bool carddebit(const QString& name) {
    return name.startsWith("debit");
}

// Run by the tests below in a process of its own, on their product folder and share: the
// payment screen opened on bill 77 and `TILLORA_CARD_ACTION` pressed, the process killed at
// `TILLORA_CARD_KILL` ("charging": while the card service is asked; "answered": once the
// click is done). With `TILLORA_CARD_WAIT` it says "@@opened" once the screen is open and
// waits for a line before pressing; it ends by saying the boxes it was shown and the card
// operations it asked for.
TEST(CardSaleChild, ChargesTheCardOfBill77) {
    const QString folder = qEnvironmentVariable("TILLORA_CARD_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP() << "run by the card sale tests";
    dialogs::DialogDouble dialogs;
    paths::setProductFolder(folder + "/product");
    paths::setNetworkRoot(folder + "/net");
    locale::set(locale::Settings{});
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
    devices::RecordingBackend::install({{"bill", "spool", "LPT1:"}});
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
    testprocessor::reset();
    const QString kill = qEnvironmentVariable("TILLORA_CARD_KILL");
    testprocessor::whileRunning([kill](const testprocessor::Call& call) {
        if (kill == "charging" && (call.operation == "debitsale" || call.operation == "creditsale"))
            ::kill(::getpid(), SIGKILL);
    });
    preferences::settings().setLocale("Australia");
    cashform& c = test::handover({"T1", "30.00", "77"});
    if (qEnvironmentVariableIsSet("TILLORA_CARD_WAIT")) {
        std::cout << "@@opened" << std::endl;
        std::string go;
        std::getline(std::cin, go);
    }
    c.cardbutt->click();
    cardaction(c, qEnvironmentVariable("TILLORA_CARD_ACTION"))->click();
    if (kill == "answered") ::kill(::getpid(), SIGKILL);
    QStringList operations;
    for (const testprocessor::Call& call : testprocessor::calls()) operations << call.operation;
    std::cout << "@@said " << dialogs.texts().join(" | ").toStdString() << " @@asked "
              << operations.join(',').toStdString() << std::endl;
    testprocessor::reset();
    forms::destroyAll();
    devices::setBackend(nullptr);
    db::closeAll();
    clock::reset();
    locale::reset();
    registry::reset();
}

const char* const kStopped = " Card sale of this bill was stopped before its answer was stored";

QString foundcharged(const QString& kind, const QString& transaction) {
    return "A " + kind + kStopped + "\rThe card service has it as charged: " + transaction +
           "\rIt is kept as this bill's card payment: the card is not charged again";
}
// Bill 77 of table T1 with one line of 30.00, to be paid through the card gateway.
class CardSaleTest : public test::PayBillTest {
  protected:
    void SetUp() override {
        test::PayBillTest::SetUp();
        shared().execute("UPDATE setup SET usepaygetway = 1");
    }
    // The payment screen of this workstation in a process of its own (see CardSaleChild).
    std::unique_ptr<QProcess> child(const QString& action, const QString& kill, bool wait) {
        db::closeAll();  // the child has the files to itself, as another process would
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TILLORA_CARD_FOLDER", dir_.path());
        env.insert("TILLORA_CARD_ACTION", action);
        env.insert("TILLORA_CARD_KILL", kill);
        if (wait) env.insert("TILLORA_CARD_WAIT", "1");
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=CardSaleChild.ChargesTheCardOfBill77"});
        return p;
    }
    // Waits until the child says `what`; all it said so far.
    static QString hear(QProcess& p, const QString& what) {
        QString said;
        while (!said.contains(what) && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(1000);
            said += QString::fromUtf8(p.readAllStandardOutput());
        }
        return said + QString::fromUtf8(p.readAllStandardOutput());
    }
    // What the child said it was shown and asked, from its last words.
    static QString report(const QString& said) {
        const qsizetype at = said.indexOf("@@said ");
        return at < 0 ? QString() : said.mid(at + 7).section('\n', 0, 0);
    }
    // The card fields of the bill's row: auth, dauth, crauth, transid; "-" for Null.
    QString marks() {
        return shared()
            .scalar(
                "SELECT ifnull(auth, '-') || ' ' || ifnull(dauth, '-') || ' ' || "
                "ifnull(crauth, '-') || ' ' || ifnull(transid, '-') FROM tables")
            .toString();
    }
    // The card sales this process asked of the card service.
    static int sales() {
        int n = 0;
        for (const testprocessor::Call& call : testprocessor::calls())
            n += call.operation == "debitsale" || call.operation == "creditsale";
        return n;
    }
    static QStringList operations() {
        QStringList found;
        for (const testprocessor::Call& call : testprocessor::calls()) found << call.operation;
        return found;
    }
    // The archived bills: card paid/transaction/approval, "-" for Null.
    QString archived() {
        return shared()
            .scalar(
                "SELECT group_concat(printf('%g', cardpaid) || '/' || ifnull(transid, '-') "
                "|| '/' || ifnull(approvno, '-'), ' ') FROM savedbills")
            .toString();
    }
};

// What follows the opening after a stop: the sale taken as charged and the bill finalised on
// it; the card charged anew; or the sale left open and its amount refused.
enum class Then { Finalize, Charge, Refused };

struct Stop {
    const char* name;
    const char* action;  // pressed in the child
    const char* kill;
    bool servicecharged;                   // the card service charged the card before the stop
    std::optional<GatewayOutcome> lookup;  // what the card service is told to answer
    const char* result;                    // the result text it is told
    std::optional<Answer> member;          // the member's answer to the question
    const char* box;                       // shown at the opening; "" none
    const char* marks;                     // the bill's card fields after the opening
    Then then;
    int sales;  // the card sales this process asks of the card service, the charge before the
                // stop included
};
void PrintTo(const Stop& s, std::ostream* os) {
    *os << s.name;
}

class CardSaleStopTest : public CardSaleTest, public ::testing::WithParamInterface<Stop> {};

// A workstation killed in the middle of a card sale, then its payment screen opened again on
// the bill: the open question shown, the sale found or not, the card never charged twice and
// no card amount recorded without the sale's answer.
TEST_P(CardSaleStopTest, TheNextOpeningSettlesTheSaleBeforeACardAmountIsTaken) {
    const Stop& k = GetParam();
    const bool debit = carddebit(k.action);
    {
        std::unique_ptr<QProcess> p = child(k.action, k.kill, false);
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);
    }
    // Stopped while charging the mark stands alone; after the answer it stands with it.
    EXPECT_EQ(marks(), QString(k.kill) == "charging"
                           ? (debit ? "- 1 - -" : "- - 1 -")
                           : (debit ? "- 1 - TS000001" : "- - 1 TS000001"));
    if (k.servicecharged) {
        // The card service charged the card before the workstation stopped.
        const std::unique_ptr<payment::cardgateway> service = payment::makecardgateway();
        service->request().reference = "#77";
        service->request().amount = Money::fromCents(3000);
        debit ? service->debitsale() : service->creditsale();
    }
    if (k.lookup) testprocessor::answerNext(*k.lookup, k.result);
    if (k.member) dialogs_.answer(*k.member);

    cashform& c = open();
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    if (*k.box) {
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.text, k.box);
        EXPECT_EQ(shown[0].box.buttons, k.member ? dialogs::Buttons::YesNo : dialogs::Buttons::Ok);
    } else {
        EXPECT_TRUE(shown.isEmpty());
    }
    EXPECT_EQ(marks(), k.marks);
    EXPECT_EQ(operations().contains("findsale"), *k.box != 0);
    if (operations().contains("findsale"))
        EXPECT_EQ(testprocessor::calls().last().request.reference, "#77");

    QPushButton* authorize = debit ? c.Command4 : c.Command6;
    QPushButton* finalize = debit ? c.Command7 : c.Command8;
    QLineEdit* amount = debit ? c.debitpay : c.creditpay;
    switch (k.then) {
        case Then::Finalize: {
            // Charged: no card of this bill is charged again; its Finalize takes the balance on
            // the stored sale, and OK records it with that sale's answer.
            EXPECT_FALSE(c.Command4->isEnabled() || c.Command6->isEnabled());
            EXPECT_FALSE((debit ? c.Command8 : c.Command7)->isEnabled());
            c.resetbutt->click();
            c.cardbutt->click();
            finalize->click();
            EXPECT_EQ(c.transid->text(), "TS000001");
            EXPECT_EQ(amount->text(), "30");
            c.Command94->click();
            c.Command2->click();
            EXPECT_TRUE(boxes().isEmpty());
            EXPECT_EQ(archived(), k.servicecharged ? "30/TS000001/TP000001" : "30/TS000001/-");
            break;
        }
        case Then::Charge:
            // Not charged: the card is tried again, once.
            ASSERT_TRUE(authorize->isEnabled());
            c.cardbutt->click();
            authorize->click();
            EXPECT_FALSE(c.isLoaded());
            EXPECT_EQ(marks(), debit ? "- 1 - TS000001" : "- - 1 TS000001");
            EXPECT_EQ(boxes(), QStringList{test::authorised(debit ? "Debit" : "Credit", 1)});
            break;
        case Then::Refused:
            // Left open: nothing charges a card of this bill, and its amount is not taken.
            for (QPushButton* b :
                 {c.Command4.data(), c.Command6.data(), c.Command7.data(), c.Command8.data()})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            c.resetbutt->click();
            c.cardbutt->click();
            amount->setText("30.00");
            c.Command2->click();
            EXPECT_EQ(boxes(), QStringList{QString("This Transaction may not be completed, "
                                                   "because the %1 Card payment has not been "
                                                   "approved")
                                               .arg(debit ? "Debit" : "Credit")});
            EXPECT_TRUE(archived().isEmpty());
            EXPECT_EQ(marks(), k.marks);
            break;
    }
    EXPECT_EQ(sales(), k.sales);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, CardSaleStopTest,
    ::testing::Values(
        Stop{"WhileChargingTheCardChargedFound", "debit-authorize", "charging", true, std::nullopt,
             "", std::nullopt,
             "A Debit Card sale of this bill was stopped before its answer was stored\rThe "
             "card service has it as charged: Trans ID: TS000001, Approval No: TP000001\rIt is "
             "kept as this bill's card payment: the card is not charged again",
             "- 1 - TS000001", Then::Finalize, 1},
        Stop{"WhileChargingNoChargeFound", "debit-authorize", "charging", false, std::nullopt, "",
             std::nullopt,
             "A Debit Card sale of this bill was stopped before its answer was stored\rThe "
             "card service has no charge of it: the card was not charged and may be charged "
             "again",
             "- 0 - -", Then::Charge, 1},
        Stop{"WhileChargingTheServiceCannotTellAndTheTerminalShowsACharge", "credit-finalize",
             "charging", false, GatewayOutcome::Failed, "No line to the bank", Answer::Yes,
             "A Credit Card sale of this bill was stopped before its answer was stored\rThe "
             "card service could not tell whether the card was charged:\rNo line to the "
             "bank\rCheck the card terminal: was the card charged?\rYes keeps the sale open "
             "and asks the card service again at the next opening; No lets the card be charged "
             "again",
             "- - 1 -", Then::Refused, 0},
        Stop{"WhileChargingTheServiceTimesOutAndTheTerminalShowsNoCharge", "credit-authorize",
             "charging", false, GatewayOutcome::TimedOut, "", Answer::No,
             "A Credit Card sale of this bill was stopped before its answer was stored\rThe "
             "card service could not tell whether the card was charged:\rThe card processor "
             "did not answer in time\rCheck the card terminal: was the card charged?\rYes "
             "keeps the sale open and asks the card service again at the next opening; No lets "
             "the card be charged again",
             "- - 0 -", Then::Charge, 1},
        Stop{"AfterTheAnswerWasStored", "debit-finalize", "answered", false, std::nullopt, "",
             std::nullopt, "", "- 1 - TS000001", Then::Finalize, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// The answer's commit refused while the card is charged: the screen stays with no card of the
// bill offered, and the next opening finds the sale at the card service, as it answered it.
TEST_F(CardSaleTest, AnAnswerThatCouldNotBeStoredIsFoundAtTheNextOpening) {
    cashform& c = open();
    c.cardbutt->click();
    testprocessor::whileRunning(
        [](const testprocessor::Call&) { db::writehooks::failWriteOn("tables"); });
    c.Command4->click();
    testprocessor::whileRunning({});
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith("Tillora was unable to complete the task"));
    EXPECT_TRUE(c.isLoaded());
    EXPECT_FALSE(c.Command2->isHidden());
    for (QPushButton* b :
         {c.Command4.data(), c.Command6.data(), c.Command7.data(), c.Command8.data()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(marks(), "- 1 - -");
    c.unload();

    cashform& again = open();
    EXPECT_EQ(boxes(), QStringList{foundcharged("Debit",
                                                "Trans ID: TS000001, Approval No: "
                                                "TP000001")});
    EXPECT_EQ(marks(), "- 1 - TS000001");
    EXPECT_EQ(again.cardapproval, "TP000001");
    EXPECT_EQ(again.cardnumber, "XXXXXXXXXXXX5556");
    EXPECT_EQ(again.cardtype, "DEBIT");
    EXPECT_EQ(operations(), (QStringList{"debitsale", "findsale"}));
    again.resetbutt->click();
    again.cardbutt->click();
    again.Command7->click();
    again.Command94->click();
    again.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(archived(), "30/TS000001/TP000001");
    EXPECT_EQ(sales(), 1);
}

struct Contest {
    bool whilecharging;  // the other screen presses while this one's card is being charged
    const char* other;   // what it presses
};
void PrintTo(const Contest& c, std::ostream* os) {
    *os << (c.whilecharging ? "while charging, " : "after the answer, ") << c.other;
}

class CardContestTest : public CardSaleTest, public ::testing::WithParamInterface<Contest> {};

// Two payment screens open on one bill in two processes (the table lock bypassed): the one that
// takes the mark charges the card, the other is refused with its message and charges nothing.
TEST_P(CardContestTest, OfTwoScreensOnOneBillOnlyOneChargesACard) {
    const Contest& k = GetParam();
    std::unique_ptr<QProcess> other = child(k.other, "", true);
    ASSERT_TRUE(hear(*other, "@@opened").contains("@@opened"));
    QString said;
    const auto release = [&] {
        other->write("go\n");
        other->waitForBytesWritten();
        said = hear(*other, "@@said ");
        other->waitForFinished(60000);
    };
    cashform& c = open();
    c.cardbutt->click();
    if (k.whilecharging)
        testprocessor::whileRunning([&](const testprocessor::Call&) { release(); });
    c.Command4->click();
    testprocessor::whileRunning({});
    if (!k.whilecharging) release();
    EXPECT_EQ(other->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(other->exitCode(), 0);
    EXPECT_EQ(report(said).toStdString(),
              "The card was not charged: a card sale of this bill was already started at this "
              "or another workstation @@asked ");
    EXPECT_EQ(sales(), 1);
    EXPECT_EQ(marks(), "- 1 - TS000001");
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(boxes(), QStringList{test::authorised("Debit", 1)});
}

INSTANTIATE_TEST_SUITE_P(Contests, CardContestTest,
                         ::testing::Values(Contest{true, "debit-authorize"},
                                           Contest{true, "credit-finalize"},
                                           Contest{false, "debit-finalize"},
                                           Contest{false, "credit-authorize"}));

// The card charged by a Finalize here, and the bill paid in cash at another workstation before
// OK: the payment is refused and the member is told the transaction the card was charged with.
TEST_F(CardSaleTest, APaymentRefusedAfterItsCardWasChargedIsToldWithItsTransaction) {
    cashform& c = open();
    c.cardbutt->click();
    c.Command7->click();
    ASSERT_FALSE(c.tipframe->isHidden());
    db::closeAll();
    ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("till2.db")));
    const QString sharedPath = sharedFile("kel.db");
    const QString localPath = productFile("till2.db");
    test::OtherWorkstation till2([&] {
        payment::PaymentRecord p;
        p.payid = "TILL2-T1";
        p.tableid = "T1";
        p.billno = "77";
        p.staff = "Bea";
        p.stationid = "TILL2";
        p.total = Money::fromDouble(format::val("30.00"));
        p.totalshown = "30.00";
        p.tenders.cash = Money::fromCents(3000);
        p.cashreceived = Money::fromCents(3000);
        p.facts.billtotal = Money::fromCents(3000);
        const payment::Recorded r = payment::recordpayment(db::Database::open(sharedPath),
                                                           db::Database::open(localPath), p);
        return QString(r == payment::Recorded::Done ? "done" : "not done");
    });
    ASSERT_EQ(till2.finish(), "done");
    c.Command94->click();
    c.Command2->click();
    EXPECT_EQ(boxes(), QStringList{"This payment was not recorded: its bill or gift card was "
                                   "taken at another workstation meanwhile\rIts card was "
                                   "charged: Trans ID: TS000001, Approval No: TP000001"});
    EXPECT_EQ(archived(), "0/-/-");  // the cash payment alone
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM payjournal").toInt(), 1);
    EXPECT_EQ(sales(), 1);
}

}  // namespace
}  // namespace tillora
