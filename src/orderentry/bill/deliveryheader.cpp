// A new home-delivery bill: the next bill number, the bill area made ready, the header lines
// at the top of the bill (a birthday greeting when it is the customer's day), the delivery
// surcharge, then the bill saved and shown. A bill shown before is saved and released first,
// so the header never lands on another bill.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "tables/rules/billnumber.h"
#include "tables/rules/orders.h"

namespace tillora::orderentry {

namespace {

const QColor kRed(255, 0, 0);

void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

}  // namespace

qlonglong enterceipt::showbill(const QString& customer, const QString& birthdate, qlonglong drawn) {
    db::Database shared = db::Database::open(app::glopath());
    const QString before = table->text().trimmed();
    if (!before.isEmpty()) {
        if (bill[0]->rowsWithHeader() > 1) savebill();
        unlocktable(before);
    }

    setserver(QStringLiteral("Delivery-"));
    QFont big = table->font();
    big.setPointSize(13);
    table->setFont(big);
    setguests(1);
    takeframe->setVisible(false);

    const qlonglong number = drawn > 0 ? drawn : tables::nextBillNumber(shared);
    setbillno(QString::number(number));
    const QString id = QStringLiteral("Delivery") + session_.bill().header().billno;
    table->setText(id);

    // The bill area of a new bill.
    Label13->setVisible(!business().incltax);
    if (business().incltax) subtotal1->setVisible(business().taxcasc);
    setVisible({Label14, subtotal, subtax, passframe, disc, Label7, hdframe}, false);
    setVisible({Label8, messbutt[0], custno, custbal, starttime, Line8, Shape11, Shape4, Label3,
                Label10, rounded, qtyguest, swait},
               true);
    vouchbutt->setEnabled(true);
    ncbutt->setEnabled(false);
    custbal->setText(QString());
    showdiscount(Money());
    starttime->setText(locale::timeText(clock::time()));
    loyalr->clear();
    drcount->clear();
    setfigure(&bill::Header::perpeop, 0, QString());
    setfigure(&bill::Header::discount, 0, QString());
    setfigure(&bill::Header::discountpp, 0, QString());
    setfigure(&bill::Header::rowdiv, 1);
    QPalette p = table->palette();
    p.setColor(QPalette::Window, kRed);
    table->setPalette(p);
    table->setAutoFillBackground(true);

    renewbill();
    showlines();
    session_.figures().due = Money();
    billtotal->setText(QStringLiteral("0.00"));
    setVisible({bill[0], service, table, people, drinktotal, Labeltotal[1], billtotal}, true);

    const QDate born = tables::storedDate(birthdate);
    const QDate today = clock::today();
    const bool birthday =
        born.isValid() && born.day() == today.day() && born.month() == today.month();
    if (birthday)
        dialogs::msgBox(
            QStringLiteral("ATTENTION STAFF!!!!!!!!!! ITS THE CUSTOMERS BIRTHDAY "
                           "TODAY!!!!!!!!!!!"));

    session_.bill().addDeliveryHeader(shared, customer, birthday);

    markpaid(false, Mark::Stored);
    markprinted(false, Mark::Stored);
    writesurcharge();
    savebill();
    readbill(id);
    return number;
}

}  // namespace tillora::orderentry
