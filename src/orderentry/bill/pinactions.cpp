// The actions the order entry screen's pincode keywords run for a member who passed the pad:
// each gets the member's name and access code and works on the bill on screen.
#include <QColor>

#include "bill/columns.h"
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "drawer/drawform.h"
#include "endofshift/countform.h"
#include "endofshift/runincome.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "tables/seltable.h"

namespace tillora::orderentry {

namespace {

using app::sharedDatabase;

// The percentage of a bill a discount takes: a share of it, more than none and at most all.
const format::NumberRange kDiscountShare{.least = 0, .most = 100, .aboveLeast = true};

void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

// The member now answers for this workstation's cash drawer.
void takeDrawer(const QString& staffname) {
    db::Database::open(QString::fromLatin1(db::kLocalDatabase))
        .execute(QStringLiteral("UPDATE security SET drawincharge = ?"), {staffname});
}

}  // namespace

void enterceipt::voidbill(const QString&, qlonglong) {
    voidtable();
}

void enterceipt::presentnocharge(const QString&, qlonglong) {
    const QString line = linetext(billrowsel());
    db::Database shared = sharedDatabase();
    db::Transaction unit(shared);
    syncheader();
    const std::optional<QString> free =
        session_.nocharge(shared, line, bill::taxMode(business().incltax, business().taxcasc));
    if (!free) return;
    billupdate(*free, QStringLiteral("NC"), 0);
    unit.commit();
    totalbill();
}

void enterceipt::printorder(const QString& staffname, qlonglong) {
    frmstaffname->setText(staffname);
    ordercheck();
}

void enterceipt::showrunincome(const QString&, qlonglong) {
    forms::instance<endofshift::runincome>().show();
}

void enterceipt::givediscount(const QString&, qlonglong) {
    const double preset = sharedDatabase()
                              .scalar(QStringLiteral("SELECT percentpreset FROM setup LIMIT 1"))
                              .toDouble();
    if (!tableready()) return;
    if (paidandclosed()) return;
    const Money given = session_.figures().discount;
    if (!given.isZero()) {
        const QString question =
            format::lines({QStringLiteral("INFO"), QString(23, QLatin1Char('=')),
                           bill::discountText(given) + business().currsymbol +
                               QStringLiteral(" has been taken off the bill already"),
                           QStringLiteral("Do you want to reverse the discount")});
        if (dialogs::msgBox(question, dialogs::Icon::Question, dialogs::Buttons::YesNo) !=
            dialogs::Answer::Yes)
            return;
        if (given > Money()) {
            reverseddiscount();
            setfigure(&bill::Header::discountpp, 0, QString());
            setVisible(
                {service, table, people, drinktotal, Labeltotal[1], billtotal, bill[0], billno},
                false);
            totalbill();
            savebill();
            return;
        }
    }
    ncbutt->setEnabled(false);
    setfigure(&bill::Header::perpeop, guests());
    double p = format::val(format::cstr(preset));  // the preset as the bill spells it
    if (p == 0) {
        // Nothing typed is no discount; a percentage that is no share of the bill, or no
        // plain number ("10%", "12abc"), is refused.
        const QString typed = dialogs::inputBox(
            QStringLiteral("Please enter the Percentage you wish to Discount this Bill/Table"));
        if (format::isBlank(typed)) return;
        const format::TypedNumber share = format::readNumber(typed, kDiscountShare);
        if (!share.isNumber()) {
            dialogs::msgBox(format::numberRefusal(QStringLiteral("Percentage"), kDiscountShare),
                            dialogs::Icon::Exclamation);
            return;
        }
        p = share.value;
    }
    // Only a share of the bill can be taken off: more than all of it, or less than nothing,
    // is no discount.
    setfigure(&bill::Header::discount, bill::OpenBill::isDiscountShare(p) ? p : 0);
    if (session_.bill().header().discount == 0) return;
    givendiscount(p);
    savebill();
    readbill(table->text());
}

void enterceipt::handovertopay(const QString& staffname, qlonglong) {
    // A split bill open is paid on its own.
    if (!session_.split().due().isZero()) {
        handoversplit(staffname);
    } else {
        fillcashform(staffname);
    }
    takeDrawer(staffname);
    colourtablebutton();
}

void enterceipt::opendelframe(const QString&, qlonglong) {
    // The pincode allows the line selected now, sent in full or not.
    const bill::Line* selected = billline(billrowsel());
    session_.allowremoval(table->text().trimmed(), selected ? selected->recordid.value_or(0) : 0);
    passframe->setVisible(false);
    delframe->setVisible(true);
}

void enterceipt::opendrawform(const QString& staffname, qlonglong access) {
    drawer::drawform& d = forms::loaded<drawer::drawform>();
    setVisible({d.ok2butt, d.staffcombo, d.Label5, d.payreason, d.Label6, d.payamount, d.okobutt},
               false);
    d.changebutt->setVisible(access == 4);
    setVisible({d.Label7, d.floattext, d.ok1butt, d.Label8}, false);
    setVisible({d.staffbutt, d.addbutt, d.countbutt}, true);
    d.floattext->setText(QStringLiteral("0.00"));
    d.usertext->setText(staffname);
    d.accesstext->setText(QString::number(access));
    takeDrawer(staffname);
    d.show();
}

void enterceipt::finishshift(const QString& staffname, qlonglong) {
    checkframe->setVisible(true);
    Progress->setRange(0, 47);
    setVisible({bill[0], service, table, people, drinktotal, Labeltotal[1], billtotal}, false);
    const QColor open(0, 255, 255), printed(255, 255, 0);
    for (int i = 0; i <= 47; ++i) {
        Progress->setValue(i);
        table->setText(Command1[i]->text());
        const QColor colour = Command1[i]->property("backcolor").value<QColor>();
        if (colour == open || colour == printed) {
            clrall();
            dialogs::msgBox(QStringLiteral("Table   ") + Command1[i]->text() +
                                QStringLiteral(" has not paid yet,ensure all Tables are paid "
                                               "for, before trying again"),
                            dialogs::Icon::Critical);
            checkframe->setVisible(false);
            return;
        }
    }
    passtext->clear();
    setVisible({passframe, passlabel, okbutt, passtext}, false);
    passframe->setTitle(QString());
    destext->setText(QString());
    endofshift::countform& count = forms::loaded<endofshift::countform>();
    count.usertext->setText(staffname);
    // The pads over the working area close with it, as when the working area is left.
    forms::instance<productform>().hide();
    forms::instance<extraform>().hide();
    hide();
    forms::instance<tables::seltable>().unload();
    unload();
    count.show();
}

}  // namespace tillora::orderentry
