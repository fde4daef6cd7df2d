// The order entry screen on every show: what may have changed while another screen worked.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/fonts.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "orderentry/ordersettings.h"
#include "orderentry/productform.h"
#include "preferences/setupform.h"
#include "startup/rules/rollover.h"
#include "startup/welcomeform.h"

namespace tillora::orderentry {

namespace {
using app::sharedDatabase;
// Clears the guard that keeps the timer out when the show ends, however it ends.
struct Hold {
    bool& flag;
    ~Hold() { flag = false; }
};
}  // namespace

void enterceipt::datechange() {
    // The cycle number as it stood before the run: the run that advances it still shows the
    // old one, the next the new one.
    interval->setText(QString::number(startup::datechange()));
}

void enterceipt::formActivate() {
    // The pole display, with what the previous show found.
    writePole(
        {QString(41, QLatin1Char(' ')) + locale::shortDate(clock::today()), business().header1});
    try {
        const preferences::RowRead s = preferences::settings().reloadBusiness(sharedDatabase());
        if (!s.found) {
            // No settings at all: the preferences take over.
            forms::instance<preferences::setupform>().show();
            unload();
            return;
        }
        // The show reads every setting it uses: a row without one cannot be shown.
        s.require(kOrderScreenSettings);
        findpole();
        // Nothing more while the welcome screen is up.
        if (forms::instance<startup::welcomeform>().isVisible()) return;
        resumework();
        // The table check and the pincode pad closed; the timer stays out until the show ends.
        checkframe->setVisible(false);
        passframe->setVisible(false);
        timerhold = true;
        Hold hold{timerhold};
        refreshtablebuttons();
        showCurrencyCaptions();
        showpricecheck();
        showmenunames();
        showstockcontrol();
        showstaffsales();
        // The roll-over; its failure is told and the show goes on.
        try {
            datechange();
        } catch (const db::DbError& e) {
            dialogs::unableToComplete(e.description());
        }
        showloyalty();
        fillstafflist();
        prepareservice();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // An idle screen without the table plan starts a quick cash sale.
    if (table->text().trimmed().isEmpty() && !business().tableplan) Command1_Click(48);
}

void enterceipt::findpole() {
    const QString& poleprinter = business().orderdevices.poleprinter;
    if (!devices::printers().installed().isEmpty()) {
        const devices::Found pole = devices::findprinter(poleprinter, devices::Match::Exact);
        polefound = pole.found;
        if (pole.found) poleport = pole.port;
    }
}

void enterceipt::resumework() {
    // Back from the modifiers pad to the item pad.
    if (extraori == QLatin1String("extra")) forms::instance<productform>().show();
    writesurcharge();
    delframe->setVisible(false);
    itemtodelete->setText(QString());
    if (serverallowed->text().trimmed().isEmpty()) serverallowed->setText(QStringLiteral("all"));
    fillTableButtons();
}

void enterceipt::refreshtablebuttons() {
    if (!business().tableplan) {
        for (int i = 0; i < 48; ++i) {
            QFont f = Command1[i]->font();
            f.setUnderline(false);
            Command1[i]->setFont(f);
            Command1[i]->setToolTip(QString());
            const bool named = !Command1[i]->text().trimmed().isEmpty();
            Command1[i]->setVisible(named);
            if (named) tabcount = i;
        }
        tabbutty->setVisible(false);
    }
    QFont quick = Command1[48]->font();
    quick.setPointSize(10);
    Command1[48]->setFont(quick);
}

void enterceipt::showpricecheck() {
    const preferences::BusinessSettings& b = business();
    showPricingBanner();
    if (b.checkprice == 0) return;
    if (b.checkpriceall) catalter->setText(QStringLiteral("All prices"));
    if (b.checkpricedrink) catalter->setText(QStringLiteral("Drink prices"));
    if (b.checkpricecat.trimmed() != QLatin1String("-"))
        catalter->setText(b.checkpricecat);
    else if (b.pricemenu.trimmed() != QLatin1String("-"))
        catalter->setText(b.pricemenu);
}

void enterceipt::showmenunames() {
    const preferences::BusinessSettings& b = business();
    Command11->setText(b.maname);
    Command12->setText(b.mbname);
    Command13->setText(b.mcname);
}

void enterceipt::showstockcontrol() {
    const preferences::BusinessSettings& b = business();
    const StockControl mode = b.stockcontrolactive     ? StockControl::On
                              : b.stockcontroldrink    ? StockControl::Drinks
                              : b.stockcontrolspecials ? StockControl::Specials
                                                       : StockControl::Off;
    session_.setstockcontrol(mode);
    switch (mode) {
        case StockControl::On:
            stocklabel->setText(QStringLiteral("Stockcontrol is ON"));
            break;
        case StockControl::Drinks:
            stocklabel->setText(QStringLiteral("Stockcontrol is Drink"));
            break;
        case StockControl::Specials:
            stocklabel->setText(QStringLiteral("Stockcontrol is Specials"));
            break;
        case StockControl::Off:
            stocklabel->setText(QStringLiteral("Stockcontrol is OFF"));
            break;
    }
}

void enterceipt::showstaffsales() {
    // On for a member who entered alone, else as the setting says.
    stafflabel->setText(serverallowed->text().trimmed() != QLatin1String("all") ||
                                business().staffsales
                            ? QStringLiteral("ST-Sales is ON")
                            : QStringLiteral("ST-Sales is OFF"));
}

void enterceipt::showloyalty() {
    window()->setWindowTitle(business().loyalty
                                 ? QStringLiteral("Customer Loyalty system is ACTIVE")
                                 : QStringLiteral("Customer Loyalty system is inactive"));
    setfigure(&bill::Header::discount, format::val(business().ldiscount), business().ldiscount);
    ncbutt->setEnabled(false);
}

void enterceipt::fillstafflist() {
    if (stafflist->count() != 0) return;
    stafflist->clear();
    for (db::ForwardSet rs(sharedDatabase(), db::tableRows(QStringLiteral("stafflist"))); !rs.eof();
         rs.moveNext())
        stafflist->addItem(rs.text(QStringLiteral("staffname")));
}

void enterceipt::showserviceinterval(const QString& minutes) {
    servicemins_ = format::val(minutes);
    servint->setText(minutes);
}

void enterceipt::prepareservice() {
    QFont f = table->font();
    f.setFamily(forms::face());
    f.setBold(true);
    table->setFont(f);
    showserviceinterval(business().serviceinterval);
}

}  // namespace tillora::orderentry
