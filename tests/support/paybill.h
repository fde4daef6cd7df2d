#pragma once

#include <memory>

#include "common/db/writehooks.h"
#include "common/devices/recordingbackend.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/cardgateway.h"
#include "support/handover.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora::test {

// Bill 77 of table T1 with one line of 30.00, held by the order screen, to be paid; the
// workstation's bill printer "bill" on LPT1 drives the drawer and prints the receipts, and the
// card gateway's settings are in two of the shared fields (the gateway itself not in use).
class PayBillTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        payment::testprocessor::reset();
        shared().execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES ('T1', '77', 0)");
        billLine("T1", 1, "Steak", "c", 2, 15, 30);
        shared().execute(
            "UPDATE setup SET domistring = '1111111111111111', currsymbol = '$', "
            "billprinter = 'bill', usepaygetway = 0, tableplan = 0, getwaysetup1 = 'merchant=5;', "
            "getwaysetup2 = NULL, getwaysetup3 = 'key=k'");
        local().execute(
            "UPDATE setup SET poleprinter = NULL, billprinter = 'bill', drawprinter = 'bill', "
            "cashdrawer = 1, cdstring = 'p'");
        printers_ = devices::RecordingBackend::install({{"bill", "spool", "LPT1:"}});
        screen();  // loaded as at the start of the working area
        test::business([](auto& b) { b.currsymbol = "$"; });
        preferences::settings().setLocale("Australia");
    }
    void TearDown() override {
        db::writehooks::reset();
        payment::testprocessor::reset();
        OrderEntryTest::TearDown();
    }
    // The bill handed over to the payment screen, as PAY hands it.
    payment::cashform& open() {
        screen().table->setText("T1");
        screen().readbill("T1");
        return handover({"T1", "30.00", "77"});
    }

    std::shared_ptr<devices::RecordingBackend> printers_;
};

}  // namespace tillora::test
