#pragma once

#include <gtest/gtest.h>

#include "common/db/database.h"
#include "common/db/writehooks.h"
#include "common/money/money.h"
#include "payment/rules/processing.h"

namespace tillora::test {

// A cash bill of `cash` (two guests) on `table`, paid at workstation TILL1; with `owed` its
// local part fails after the shared commit, as when the workstation stopped between the two
// commits. The write hooks are off afterwards.
inline void paycash(db::Database shared, db::Database local, const QString& payid,
                    const QString& table, Money cash, bool owed = false) {
    shared.execute("INSERT INTO tables (TableId, billno, Billpaid) VALUES (?, '77', 0)", {table});
    payment::PaymentRecord p;
    p.payid = payid;
    p.tableid = table;
    p.billno = "77";
    p.staff = "Kim";
    p.stationid = "TILL1";
    p.total = cash;
    p.totalshown = cash.format("###0.00");
    p.facts.guests = 2;
    p.facts.billtotal = cash;
    p.tenders.cash = cash;
    p.cashreceived = cash;
    if (owed) db::writehooks::failWriteOn("payapplied");
    EXPECT_EQ(payment::recordpayment(shared, local, p), payment::Recorded::Done);
    db::writehooks::reset();
}

}  // namespace tillora::test
