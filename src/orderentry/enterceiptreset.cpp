// The order entry screen back to its idle look, and the bill's state colours.
#include "bill/columns.h"
#include "common/clock/clock.h"
#include "common/devices/deviceerror.h"
#include "common/devices/rawport.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "orderentry/printing/orderscreen.h"
#include "tables/seltable.h"

namespace tillora::orderentry {

namespace {
void showAll(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}
}  // namespace

void enterceipt::writePole(const QStringList& lines) {
    if (!polefound) return;
    try {
        devices::writeLines(poleport, lines);
    } catch (const devices::DeviceError&) {
        // A pole display that cannot be written to leaves the rest of the work undisturbed.
    }
}

void enterceipt::gridLook() {
    bill[0]->setColumnAlignment(bill::column::Price, 2);  // left, bottom
    bill[0]->setColumnAlignment(bill::column::Item, 0);   // left, top
    QFont f = bill[0]->font();
    f.setBold(true);
    f.setPointSize(11);
    bill[0]->setFont(f);
}

void enterceipt::clrall() {
    const QString blanks(22, QLatin1Char(' '));
    writePole({blanks, QStringLiteral("\r"), blanks, QStringLiteral("\r"),
               QString(41, QLatin1Char(' ')) + business().header1,
               locale::shortDate(clock::today())});
    // The reset of the bill area is tempclr's; clrall also closes the split-bill frames.
    tempclr();
    showAll({tbframe, sbframe, Shape4}, false);
    if (business().tableplan && isVisible()) forms::instance<tables::seltable>().show();
}

void enterceipt::tempclr() {
    showAll({modbutt, qtyguest, swait}, false);
    showAll({Label19, Shape22, Label16, Shape20, Image3, Label2, Label5, Label26, Label27,
             subtotal1, subtax1, subtax, subtotal, tax4, Label13, Label14, Label8},
            false);
    for (QLineEdit* box :
         {subtotal1.data(), subtax1.data(), subtax.data(), subtotal.data(), tax4.data()})
        box->setText(QStringLiteral("0.00"));
    session_.figures().subtotal = Money();
    Shape4->setVisible(false);
    // While a payment is under way its grid keeps the look the payment gave it.
    if (destext->text() != QLatin1String("cashform")) gridLook();
    showAll({messbutt[0], Command6}, true);
    showAll({Shape20, custbal, Line8, Shape11, Label3, rounded, Label10, splitbutt, custno,
             starttime, Shape4, people, service, Image3, disc, Label7},
            false);
    showdiscount(Money());
    showAll({bill[0], billno}, false);
    commtext->setText(QString());
    showAll({service, table, drinktotal, Labeltotal[1], billtotal, Shape4, disc, Label7}, false);
    vouchbutt->setEnabled(false);
}

void enterceipt::printcheck() {
    printing::printcheck(*this);
}

}  // namespace tillora::orderentry
