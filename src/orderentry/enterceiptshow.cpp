// The order entry screen on every show: what may have changed while another screen worked.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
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
    writePole({QString(41, QLatin1Char(' ')) + locale::shortDate(clock::today()), poleheader});
    try {
        const db::Recordset s = db::Recordset::table(sharedDatabase(), QStringLiteral("setup"));
        if (s.isEmpty()) {
            // No settings at all: the preferences take over.
            forms::instance<preferences::setupform>().show();
            unload();
            return;
        }
        readpole(s);
        // Nothing more while the welcome screen is up.
        if (forms::instance<startup::welcomeform>().isVisible()) return;
        resumework();
        // The table check and the pincode pad closed; the timer stays out until the show ends.
        checkframe->setVisible(false);
        passframe->setVisible(false);
        timerhold = true;
        Hold hold{timerhold};
        readhalfandsurcharges(s);
        readsalemenus(s);
        refreshtablebuttons();
        readmoney(s);
        showpricecheck();
        readmenusandprinters(s);
        showstockcontrol(s);
        showstaffsales(s);
        // The roll-over; its failure is told and the show goes on.
        try {
            datechange();
        } catch (const db::DbError& e) {
            dialogs::unableToComplete(e.description());
        }
        showloyalty(s);
        fillstafflist();
        prepareservice(s);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // An idle screen without the table plan starts a quick cash sale.
    if (table->text().trimmed().isEmpty() && !globtableplan) Command1_Click(48);
}

void enterceipt::readpole(const db::Recordset& s) {
    specialcat = s.text(QStringLiteral("specialcat"));
    poleheader = s.text(QStringLiteral("header1"));
    const QString poleprinter = s.text(QStringLiteral("poleprinter"));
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

void enterceipt::readhalfandsurcharges(const db::Recordset& s) {
    halfhigh = s.flag(QStringLiteral("halfhigh"));
    halfsplit = s.flag(QStringLiteral("halfsplit"));
    tasurcharge = s.number(QStringLiteral("tasurcharge"));
    hdsurcharge = s.number(QStringLiteral("hdsurcharge"));
    dinesurcharge = s.number(QStringLiteral("dinesurcharge"));
    satsurcharge = s.number(QStringLiteral("satsurcharge"));
    sunsurcharge = s.number(QStringLiteral("sunsurcharge"));
}

void enterceipt::readsalemenus(const db::Recordset& s) {
    dimenu = s.text(QStringLiteral("dimenu"));
    tamenu = s.text(QStringLiteral("tamenu"));
    hdmenu = s.text(QStringLiteral("hdmenu"));
    globtableplan = s.flag(QStringLiteral("tableplan"));
}

void enterceipt::refreshtablebuttons() {
    if (!globtableplan) {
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

void enterceipt::readmoney(const db::Recordset& s) {
    nodes = s.flag(QStringLiteral("Nodes"));
    globtaxcasc = s.flag(QStringLiteral("taxcasc"));
    globxrate = s.number(QStringLiteral("xrate"));
    globxsymbol = s.text(QStringLiteral("xsymbol"));
    globcurrsymbol = s.text(QStringLiteral("currsymbol"));
    showCurrencyCaptions();
    checkprice = s.number(QStringLiteral("checkprice"));
    checkpriceall = s.flag(QStringLiteral("checkpriceall"));
    checkpricedrink = s.flag(QStringLiteral("checkpricedrink"));
    checkpricecat = s.text(QStringLiteral("checkpricecat"));
    billprinter2 = s.text(QStringLiteral("billprinter"));
    pricemenu = s.isNull(QStringLiteral("pricemenu")) ? QStringLiteral("-")
                                                      : s.text(QStringLiteral("pricemenu"));
    globtaxfree = 0;
    globgentaxfree = s.number(QStringLiteral("gentaxfree"));
    globnataxfree = s.number(QStringLiteral("nataxfree"));
    globmtaxfree = s.number(QStringLiteral("mtaxfree"));
}

void enterceipt::showpricecheck() {
    showPricingBanner();
    if (checkprice == 0) return;
    if (checkpriceall) catalter->setText(QStringLiteral("All prices"));
    if (checkpricedrink) catalter->setText(QStringLiteral("Drink prices"));
    if (checkpricecat.trimmed() != QLatin1String("-"))
        catalter->setText(checkpricecat);
    else if (pricemenu.trimmed() != QLatin1String("-"))
        catalter->setText(pricemenu);
}

void enterceipt::readmenusandprinters(const db::Recordset& s) {
    Command11->setText(s.text(QStringLiteral("maname")));
    Command12->setText(s.text(QStringLiteral("mbname")));
    Command13->setText(s.text(QStringLiteral("mcname")));
    foodcopies = s.text(QStringLiteral("foodcopies"));
    drinkcopies = s.text(QStringLiteral("drinkcopies"));
    foodprinter = s.text(QStringLiteral("foodprinter"));
    drinkprinter = s.text(QStringLiteral("drinkprinter"));
    taxincl = s.flag(QStringLiteral("incltax"));
}

void enterceipt::showstockcontrol(const db::Recordset& s) {
    if (s.flag(QStringLiteral("stockcontrolactive")))
        stocklabel->setText(QStringLiteral("Stockcontrol is ON"));
    else if (s.flag(QStringLiteral("stockcontroldrink")))
        stocklabel->setText(QStringLiteral("Stockcontrol is Drink"));
    else if (s.flag(QStringLiteral("stockcontrolspecials")))
        stocklabel->setText(QStringLiteral("Stockcontrol is Specials"));
    else
        stocklabel->setText(QStringLiteral("Stockcontrol is OFF"));
}

void enterceipt::showstaffsales(const db::Recordset& s) {
    // On for a member who entered alone, else as the setting says.
    stafflabel->setText(serverallowed->text().trimmed() != QLatin1String("all") ||
                                s.flag(QStringLiteral("staffsales"))
                            ? QStringLiteral("ST-Sales is ON")
                            : QStringLiteral("ST-Sales is OFF"));
}

void enterceipt::showloyalty(const db::Recordset& s) {
    window()->setWindowTitle(s.flag(QStringLiteral("loyalty"))
                                 ? QStringLiteral("Customer Loyalty system is ACTIVE")
                                 : QStringLiteral("Customer Loyalty system is inactive"));
    percent->setText(s.text(QStringLiteral("ldiscount")));
    ncbutt->setEnabled(false);
}

void enterceipt::fillstafflist() {
    if (stafflist->count() != 0) return;
    const db::Recordset staff = db::Recordset::table(sharedDatabase(), QStringLiteral("stafflist"));
    stafflist->clear();
    for (db::Recordset rs = staff; !rs.eof(); rs.moveNext())
        stafflist->addItem(rs.text(QStringLiteral("staffname")));
}

void enterceipt::prepareservice(const db::Recordset& s) {
    QFont f = table->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setBold(true);
    table->setFont(f);
    servint->setText(s.text(QStringLiteral("serviceinterval")));
}

}  // namespace tillora::orderentry
