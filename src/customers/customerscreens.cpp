#include "customers/customerscreens.h"

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"

namespace tillora::customers {

funcform::funcform() : forms::StandinForm(QStringLiteral("funcform")) {}

void funcform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    doingdeposit = carry(new QLineEdit, "doingdeposit");
    taxnotext = carry(new QLabel, "taxnotext");
    paidtext = carry(new QLineEdit, "paidtext");
    customer = carry(new QLineEdit, "customer");
    depositpaid = carry(new QLabel, "depositpaid");
    balancetext = carry(new QLabel, "balancetext");
}

void funcform::prc() {
    if (customer->text().isEmpty()) return;
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to print a booking receipt for ") +
                            customer->text(),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    const db::Recordset setup =
        db::Recordset::table(app::sharedDatabase(), QStringLiteral("setup"));
    if (setup.isEmpty() || setup.text(QStringLiteral("billprinter")).trimmed().isEmpty())
        dialogs::msgBox(QStringLiteral("A Bill printer has not been selected yet, please go to "
                                       "setup, and select a bill printer"),
                        dialogs::Icon::Critical);
}

void funcform::record() {
    db::Database shared = app::sharedDatabase();
    db::Transaction unit(shared);
    shared.execute(QStringLiteral("UPDATE functions SET paid = ?, balance = ? WHERE bookingid = ?"),
                   {format::val(depositpaid->text()), format::val(balancetext->text()),
                    taxnotext->text().trimmed()});
    unit.commit();
    doingdeposit->setText(QStringLiteral("false"));
}

void funcform::clear() {
    customer->clear();
    for (QLabel* label : {depositpaid.data(), balancetext.data()}) label->clear();
}

}  // namespace tillora::customers
