// The order entry screen on every show: what may have changed while another screen worked.
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "orderentry/standins.h"
#include "preferences/setupform.h"
#include "startup/rollover.h"
#include "startup/stforrm.h"
#include "startup/welcomeform.h"

namespace tillora::orderentry {

namespace {
using startup::sharedDatabase;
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
    // 1. The pole display, with what the previous show found.
    writePole({QString(41, QLatin1Char(' ')) + locale::shortDate(clock::today()), poleheader});
    try {
        // 2. The pole settings.
        const db::Recordset s = db::Recordset::table(sharedDatabase(), QStringLiteral("setup"));
        if (s.isEmpty()) {
            // 17. No settings at all: the preferences take over.
            forms::instance<preferences::setupform>().show();
            unload();
            return;
        }
        specialcat = s.text(QStringLiteral("specialcat"));
        poleheader = s.text(QStringLiteral("header1"));
        const QString poleprinter = s.text(QStringLiteral("poleprinter"));
        if (!devices::printers().installed().isEmpty()) {
            const devices::Found pole = devices::findprinter(poleprinter, devices::Match::Exact);
            polefound = pole.found;
            if (pole.found) poleport = pole.port;
        }
        // 3. Nothing more while the welcome screen is up.
        if (forms::instance<startup::welcomeform>().isVisible()) return;
        // 4. Back from the modifiers pad to the item pad.
        if (extraori == QLatin1String("extra")) forms::instance<productform>().show();
        // 5. Surcharges.
        writesurcharge();
        // 6. Clean-up.
        delframe->setVisible(false);
        itemtodelete->setText(QString());
        if (serverallowed->text().trimmed().isEmpty())
            serverallowed->setText(QStringLiteral("all"));
        // 7. Table names.
        fillTableButtons();
        // 8. Frames and guard.
        checkframe->setVisible(false);
        passframe->setVisible(false);
        timerhold = true;
        Hold hold{timerhold};
        // 9. Settings.
        halfhigh = s.flag(QStringLiteral("halfhigh"));
        halfsplit = s.flag(QStringLiteral("halfsplit"));
        tasurcharge = s.number(QStringLiteral("tasurcharge"));
        hdsurcharge = s.number(QStringLiteral("hdsurcharge"));
        dinesurcharge = s.number(QStringLiteral("dinesurcharge"));
        satsurcharge = s.number(QStringLiteral("satsurcharge"));
        sunsurcharge = s.number(QStringLiteral("sunsurcharge"));
        dimenu = s.text(QStringLiteral("dimenu"));
        tamenu = s.text(QStringLiteral("tamenu"));
        hdmenu = s.text(QStringLiteral("hdmenu"));
        globtableplan = s.flag(QStringLiteral("tableplan"));
        // 10. Table buttons.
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
        // 11. More settings.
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
        // 12. Pricing banner.
        showPricingBanner();
        if (checkprice != 0) {
            if (checkpriceall) catalter->setText(QStringLiteral("All prices"));
            if (checkpricedrink) catalter->setText(QStringLiteral("Drink prices"));
            if (checkpricecat.trimmed() != QLatin1String("-"))
                catalter->setText(checkpricecat);
            else if (pricemenu.trimmed() != QLatin1String("-"))
                catalter->setText(pricemenu);
        }
        // 13. Menu buttons and printers.
        Command11->setText(s.text(QStringLiteral("maname")));
        Command12->setText(s.text(QStringLiteral("mbname")));
        Command13->setText(s.text(QStringLiteral("mcname")));
        foodcopies = s.text(QStringLiteral("foodcopies"));
        drinkcopies = s.text(QStringLiteral("drinkcopies"));
        foodprinter = s.text(QStringLiteral("foodprinter"));
        drinkprinter = s.text(QStringLiteral("drinkprinter"));
        taxincl = s.flag(QStringLiteral("incltax"));
        // 14. Stock control.
        if (s.flag(QStringLiteral("stockcontrolactive")))
            stocklabel->setText(QStringLiteral("Stockcontrol is ON"));
        else if (s.flag(QStringLiteral("stockcontroldrink")))
            stocklabel->setText(QStringLiteral("Stockcontrol is Drink"));
        else if (s.flag(QStringLiteral("stockcontrolspecials")))
            stocklabel->setText(QStringLiteral("Stockcontrol is Specials"));
        else
            stocklabel->setText(QStringLiteral("Stockcontrol is OFF"));
        // 15. Staff sales.
        stafflabel->setText(serverallowed->text().trimmed() != QLatin1String("all") ||
                                    s.flag(QStringLiteral("staffsales"))
                                ? QStringLiteral("ST-Sales is ON")
                                : QStringLiteral("ST-Sales is OFF"));
        // 16. Roll-over; its failure is told and the show goes on.
        try {
            datechange();
        } catch (const db::DbError& e) {
            dialogs::unableToComplete(e.description());
        }
        // 18. Caption.
        window()->setWindowTitle(s.flag(QStringLiteral("loyalty"))
                                     ? QStringLiteral("Customer Loyalty system is ACTIVE")
                                     : QStringLiteral("Customer Loyalty system is inactive"));
        // 19. Box values.
        percent->setText(s.text(QStringLiteral("ldiscount")));
        ncbutt->setEnabled(false);
        // 20. Staff list.
        if (stafflist->count() == 0) {
            const db::Recordset staff =
                db::Recordset::table(sharedDatabase(), QStringLiteral("stafflist"));
            stafflist->clear();
            for (db::Recordset rs = staff; !rs.eof(); rs.moveNext())
                stafflist->addItem(rs.text(QStringLiteral("staffname")));
        }
        // 21. Table label.
        QFont f = table->font();
        f.setFamily(QStringLiteral("Arial"));
        f.setBold(true);
        table->setFont(f);
        // 22. Service interval.
        servint->setText(s.text(QStringLiteral("serviceinterval")));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // 24. An idle screen without the table plan starts a quick cash sale.
    if (table->text().trimmed().isEmpty() && !globtableplan) Command1_Click(48);
}

}  // namespace tillora::orderentry
