// The split bills of a payment, written inside its unit of work.
#include "payment/rules/processingsplit.h"

#include "bill/openbill.h"
#include "bill/origin.h"
#include "bill/splitbill.h"
#include "common/clock/clock.h"
#include "common/format/number.h"
#include "common/locale/locale.h"

namespace tillora::payment {

std::optional<QVector<bill::Line>> settlesplitpart(db::Database& shared, const PaymentRecord& p) {
    const Money part = p.facts.splittotal;
    shared.execute(QStringLiteral("UPDATE sbtables SET billpaid = 1 WHERE sbbillno = ?"),
                   {p.sbbill});

    bill::OpenBill main = bill::OpenBill::read(shared, p.tableid);
    bill::NewLine payment;
    payment.text = QStringLiteral("#Payment:#") + locale::timeText(clock::time());
    payment.origin = bill::origin::kMisc;
    payment.price = -part;
    payment.ownLine = true;
    main.addLine(shared, payment, p.facts.totals.mode);
    main.readLines(shared);

    // The part that pays what was left of the bill pays the bill, as does the last part.
    const bool coveredall = bill::toCents(p.facts.billtotal) == bill::toCents(part);
    const bool nothingleft = bill::SplitBill::unpaidCount(shared, p.billno) == 0 &&
                             !(main.totals(p.facts.totals).total > Money());
    if (!coveredall && !nothingleft) return std::nullopt;
    shared.execute(QStringLiteral("UPDATE tables SET Billpaid = 1 WHERE TableId = ?"),
                   {main.tableId()});
    bill::SplitBill::removeAll(shared, p.billno);
    return main.lines();
}

void removesplitbills(db::Database& shared, const PaymentRecord& p) {
    if (p.deposit() || p.takeawayordelivery()) return;
    bill::SplitBill::removeAll(shared, p.billno);
}

}  // namespace tillora::payment
