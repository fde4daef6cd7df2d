// What a payment run leaves in the diagnostics log when a technician turns it on: the drawer's
// kick and the card service's requests with their outcomes and times, and nothing a member
// typed, no card number and none of the card service's settings.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/db/errorlog.h"
#include "payment/cashform.h"
#include "support/diaglog.h"
#include "support/handover.h"
#include "support/paybill.h"

namespace tillora {
namespace {

using payment::cashform;

class DiagLogTest : public test::PayBillTest {
  protected:
    void TearDown() override {
        db::setErrorLogging(false);
        test::PayBillTest::TearDown();
    }
};

TEST_F(DiagLogTest, ACashPaymentAndACardSaleLeaveTheirStepsAndNoSecret) {
    db::setErrorLogging(true);
    const test::DiagnosticsOn diagnostics;

    cashform& cash = open();
    cash.cashbutt->click();
    cash.cashreceivedtext->setText("87.65");
    cash.Command2->click();
    cash.unload();

    shared().execute("UPDATE setup SET usepaygetway = 1");
    shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T2', '78', 0)");
    billLine("T2", 1, "Soup", "c", 1, 20, 20);
    screen().table->setText("T2");
    screen().readbill("T2");
    cashform& card = test::handover({"T2", "20.00", "78"});
    card.cardbutt->click();
    card.Command8->click();
    card.unload();

    const QStringList kicks = test::DiagnosticsOn::linesOf("tillora.drawer");
    ASSERT_EQ(kicks.size(), 1) << kicks.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(kicks[0].contains(
        QRegularExpression("info kick on port .*, printer bill: opened through its port in "
                           "[0-9]+ ms$")))
        << kicks[0].toStdString();
    const QStringList requests = test::DiagnosticsOn::linesOf("tillora.card");
    EXPECT_EQ(
        requests
            .filter(QRegularExpression("info credit sale reference #78: approved in [0-9]+ ms$"))
            .size(),
        1)
        << requests.join(QLatin1Char('\n')).toStdString();
    // Every line of the run: the tender typed, the card charged (4111 1111 1111 1111 at the
    // test processor) and the card service's settings are in none.
    EXPECT_EQ(test::DiagnosticsOn::holding({"87.65", "8765", "4111", "merchant", "key=k"}),
              QStringList());
}

}  // namespace
}  // namespace tillora
