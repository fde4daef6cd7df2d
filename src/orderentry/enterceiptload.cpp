// The order entry screen's load step: what the screen keeps for the rest of its life.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/fonts.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"
#include "drawer/drawform.h"
#include "orderentry/enterceipt.h"
#include "preferences/setupform.h"
#include "startup/splash.h"
#include "startup/welcomeform.h"

namespace tillora::orderentry {

namespace {

using app::localDatabase;
using app::sharedDatabase;
// From the first read of the settings on, a failing statement is skipped and the load goes
// on; only an error the screen does not know how to show is put on screen.
template <class F>
void statement(F&& work) {
    // Whatever the work changed before the failing call stays changed and the rest of it is
    // skipped, so callers give their results a usable default first. Exceptions other than DbError
    // pass through.
    try {
        work();
    } catch (const db::DbError& e) {
        // Any other error number is dropped without a message.
        if (e.number() == 438)
            dialogs::msgBox(e.description(), dialogs::Icon::Critical, dialogs::Buttons::Ok,
                            QStringLiteral("Tillora"));
    }
}

// The drawer lock as this workstation's local database holds it: an opening that still waits
// for its reason, with when and by whom, once the three are recorded. An unreadable lock counts
// as locked.
struct DrawerLock {
    // This default survives when the security table can't be opened or sec can't be read, which is
    // how an unreadable lock ends up locked.
    bool locked = true;
    bool complete = false;
    QString when, at, who;
};

// Does not throw on a database error: the caller gets the defaults plus whatever was read before
// the failure. checkdrawerlock acts on locked first and uses the three texts only when complete is
// set.
DrawerLock readDrawerLock() {
    DrawerLock lock;
    statement([&] {
        // The drawer is this workstation's: its lock is in the local database.
        const db::Recordset security =
            db::Recordset::table(localDatabase(), QStringLiteral("security"));
        // A null sec locks just as a 1 does; any other number leaves the drawer unlocked.
        lock.locked = security.isNull(QStringLiteral("sec")) ||
                      format::val(security.text(QStringLiteral("sec"))) == 1;
        // One null among the three columns makes the record incomplete, and when, at and who then
        // stay empty.
        lock.complete = !security.isNull(QStringLiteral("drawopendate")) &&
                        !security.isNull(QStringLiteral("drawopentime")) &&
                        !security.isNull(QStringLiteral("drawopenstaff"));
        if (!lock.complete) return;
        // Both columns are parsed as a full date and time, and each gives up just one half: the
        // date here, the time of day from drawopentime below.
        const QDateTime date = QDateTime::fromString(security.text(QStringLiteral("drawopendate")),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDateTime time = QDateTime::fromString(security.text(QStringLiteral("drawopentime")),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Text that doesn't fit the pattern is shown as stored. A bare "14:30" in drawopentime,
        // for instance, fails to parse and appears unchanged.
        lock.when = date.isValid() ? locale::shortDate(date.date())
                                   : security.text(QStringLiteral("drawopendate"));
        lock.at = time.isValid() ? locale::timeText(time.time())
                                 : security.text(QStringLiteral("drawopentime"));
        lock.who = security.text(QStringLiteral("drawopenstaff"));
    });
    return lock;
}

}  // namespace

QString enterceipt::readcomputername() {
    return registry::readComputerName();
}

// Takes the symbol from the business settings, so formLoad calls it after reloadBusiness has
// succeeded. With "$" the captions become "$ Misc Sale", "$ Discount" and "$ Beverages", and
// Label27 shows the bare symbol.
void enterceipt::showCurrencyCaptions() {
    const QString& symbol = business().currsymbol;
    Command5->setText(symbol + QStringLiteral(" Misc Sale"));
    QFont big = Command5->font();
    big.setPointSize(14);
    big.setBold(true);
    Command5->setFont(big);
    Label7->setText(symbol + QStringLiteral(" Discount"));
    Label16->setText(symbol + QStringLiteral(" Beverages"));
    Label27->setText(symbol);
}

// Zero means no price change and hides both labels. Otherwise this writes pricealter alone;
// showpricechange goes on to choose the text of catalter.
void enterceipt::showPricingBanner() {
    const double checkprice = business().checkprice;
    if (checkprice == 0) {
        pricealter->setVisible(false);
        catalter->setVisible(false);
        return;
    }
    // The cast cuts the fraction off towards zero, and a negative number brings its own sign. So
    // 12.5 reads "Pricing:+12% for:" and -7.9 reads "Pricing:-7% for:".
    const QString n = QString::number(qlonglong(checkprice));
    pricealter->setText(
        (checkprice > 0 ? QStringLiteral("Pricing:+") : QStringLiteral("Pricing:")) + n +
        QStringLiteral("% for:"));
}

// Copies the stored table names onto the buttons, using the row's id as the button's index. A
// button without a row keeps its caption and tag. Visibility is left to showTableButtons, and a
// points value of zero or less keeps the present font size.
void enterceipt::fillTableButtons(int points) {
    // Only positions 0 to 47 name table buttons: 48 and 49 are the quick sale and take out.
    for (db::ForwardSet rs(sharedDatabase(), db::tableRows(QStringLiteral("tablenames")));
         !rs.eof(); rs.moveNext()) {
        const qlonglong id = rs.integer(QStringLiteral("id"));
        if (id < 0 || id > 47) continue;
        QString tableId = rs.text(QStringLiteral("TableId"));
        // A stored "0" stands for no name. Clearing it leaves an empty tag, which makes
        // showTableButtons hide the button.
        if (tableId == QLatin1String("0")) tableId.clear();
        Command1[id]->setText(tableId);
        // showTableButtons decides by this tag and not by the caption, so the two are set
        // together.
        Command1[id]->setProperty("tag", tableId);
        QFont f = Command1[id]->font();
        f.setItalic(true);
        if (points > 0) f.setPointSize(points);
        Command1[id]->setFont(f);
    }
}

// With a table plan in use the 48 table buttons are hidden, whatever their names. Otherwise a
// button shows when its tag holds more than blanks; one that was never given a tag reads as empty
// and stays hidden.
void enterceipt::showTableButtons() {
    for (int i = 0; i < 48; ++i) {
        if (business().tableplan) {
            Command1[i]->setVisible(false);
            continue;
        }
        QFont f = Command1[i]->font();
        f.setUnderline(false);
        Command1[i]->setFont(f);
        Command1[i]->setToolTip(QString());
        Command1[i]->setVisible(!Command1[i]->property("tag").toString().trimmed().isEmpty());
    }
}

void enterceipt::formLoad() {
    // The item slots belong to the screen's window: a new load starts without them.
    session_.itemslots().clear();
    // The locale as the workstation's says; the bills and the payment screen read it.
    preferences::settings().reloadLocale();
    // Nothing more while the welcome screen is up.
    if (forms::instance<startup::welcomeform>().isVisible()) return;
    cleartakeaways();

    // A shared database that cannot be read here leaves the screen with its design values; the
    // screens that follow report the database themselves. A field the row lacks keeps its value.
    std::optional<preferences::RowRead> setup;
    // On failure setup stays empty. The steps that depend on it are skipped, while the
    // workstation, table button and drawer steps below still run.
    try {
        setup = preferences::settings().reloadBusiness(sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Two cases are kept apart: setup holds a value when the read succeeded, and found says
    // whether it had a row. Without a row the captions are still drawn from the current settings,
    // but the menu names and the service interval are left alone.
    if (setup) {
        tabbutty->setVisible(business().tableplan);
        showCurrencyCaptions();
        showpricechange();
        if (setup->found) readmenunames();
    }

    // The screen is rewritten: the timer stays out until the load ends.
    timerhold = true;
    plaindepartments();
    const QString computer = readcomputername();
    // Has to come before liststation: it puts the computer name into pcid, which liststation
    // searches by, and its result decides whether liststation runs.
    const bool cashdrawer = readworkstation(computer);
    if (setup && setup->found) showserviceinterval(business().serviceinterval);
    placetablebuttons();
    if (cashdrawer) liststation(computer);
    emptybillarea();
    // The departments of menu A.
    statement([&] { retrievecat(); });
    // Comes before clrall for a reason: an unlocked drawer hides this screen, and clrall opens the
    // table selection only while the screen is visible.
    checkdrawerlock();
    // The idle look.
    clrall();
    // The early return for the welcome screen happens before the hold is set, so it leaves no hold
    // behind.
    timerhold = false;
}

void enterceipt::cleartakeaways() {
    for (auto& b : takebutt) {
        b->setVisible(false);
        b->setText(QString());
    }
}

// Later tests overwrite earlier ones, so the narrowest choice wins: all prices, then drinks, then
// a category, then a menu. With checkpriceall set and pricemenu "Lunch", catalter ends up as
// "Lunch".
void enterceipt::showpricechange() {
    const preferences::BusinessSettings& b = business();
    showPricingBanner();
    if (b.checkprice == 0) return;
    if (b.checkpriceall) catalter->setText(QStringLiteral("All prices"));
    if (b.checkpricedrink) catalter->setText(QStringLiteral("Drink prices"));
    // A "-" stands for no category, as it does for the menu below.
    if (b.checkpricecat.trimmed() != QLatin1String("-") && !b.checkpricecat.isNull())
        catalter->setText(b.checkpricecat);
    if (!b.pricemenu.isEmpty() && b.pricemenu.trimmed() != QLatin1String("-"))
        catalter->setText(b.pricemenu);
}

void enterceipt::readmenunames() {
    showmenunames();
    menutitle = business().maname;
}

void enterceipt::plaindepartments() {
    for (auto& b : catbutt) {
        b->setFont(forms::programFont(forms::bold(12)));
        b->setStyleSheet(QStringLiteral("background-color: white;"));
    }
}

// Returns the cashdrawer flag, or false if the local setup row can't be read that far. A failure
// after the flag is read, such as in the update, does not change the result.
bool enterceipt::readworkstation(const QString& computer) {
    bool cashdrawer = false;
    statement([&] {
        db::Recordset local = db::Recordset::table(localDatabase(), QStringLiteral("setup"));
        cashdrawer = local.flag(QStringLiteral("cashdrawer"));
        pcid->setText(local.text(QStringLiteral("workstationid")));
        pcid->setText(computer);
        // A workstation whose stored name differs is asked once for its country and town.
        if (!local.isNull(QStringLiteral("workstationid")) &&
            local.text(QStringLiteral("workstationid")) != computer) {
            // Both questions are answered before edit() opens the row. Storing the computer name
            // with the answers makes the names match, so the next load doesn't ask again. A null
            // workstationid skips the questions.
            const auto [country, town] = askcountryandtown();
            local.edit();
            local.setValue(QStringLiteral("domistring"), QStringLiteral("1111111111111111"));
            local.setValue(QStringLiteral("workstationid"), computer);
            local.setValue(QStringLiteral("country"), country);
            local.setValue(QStringLiteral("town"), town);
            local.update();
        }
    });
    return cashdrawer;
}

std::pair<QString, QString> enterceipt::askcountryandtown() {
    const QString rule = QStringLiteral("==========================================");
    QString country = dialogs::inputBox(
        format::lines({QStringLiteral("TILLORA ONCE OFF COUNTRY REQUEST"), rule,
                       QStringLiteral("Tillora does supply GOOGLE maps for the home "
                                      "delivery drivers"),
                       QStringLiteral("Please enter the COUNTRY your Business is located in"),
                       QStringLiteral("Leave empty if not required")}),
        QStringLiteral("Tillora"));
    QString town = dialogs::inputBox(
        format::lines({QStringLiteral("TILLORA ONCE OFF CITY REQUEST"), rule,
                       QStringLiteral("Tillora does supply google maps for the home "
                                      "delivery drivers"),
                       QStringLiteral("Please enter the TOWNSHIP or CITY your Business is "
                                      "located in"),
                       QStringLiteral("Leave empty if not required")}),
        QStringLiteral("Tillora"));
    // A blank answer is stored as "NA"; other text is kept as typed, including outer spaces.
    if (country.trimmed().isEmpty()) country = QStringLiteral("NA");
    if (town.trimmed().isEmpty()) town = QStringLiteral("NA");
    return {country, town};
}

// Names are filled in before visibility is decided, because showTableButtons reads the tags. It
// stands outside the guarded statement, so it still runs when the names can't be read.
void enterceipt::placetablebuttons() {
    statement([&] { fillTableButtons(); });
    showTableButtons();
    // fillTableButtons stops at 47, so the quick sale button gets its font size here.
    QFont quick = Command1[48]->font();
    quick.setPointSize(10);
    Command1[48]->setFont(quick);
}

// Registers a workstation that has a cash drawer in the shared nodes table. The lookup first keeps
// repeated loads from adding a second row.
void enterceipt::liststation(const QString& computer) {
    statement([&] {
        db::Database shared = sharedDatabase();
        const db::Recordset found = db::Recordset::where(
            shared, QStringLiteral("nodes"), QStringLiteral("worksation = ?"), {pcid->text()});
        if (found.isEmpty())
            shared.execute(
                QStringLiteral("INSERT INTO nodes (worksation, donezread) VALUES (?, 0)"),
                {computer});
    });
}

void enterceipt::emptybillarea() {
    table->setText(QString());
    setserver(QString());
    setbillno(QString());
    // The controls are of different classes, and the list needs one common pointer type, hence the
    // casts.
    for (QWidget* c :
         {static_cast<QWidget*>(bill[0].data()), static_cast<QWidget*>(billno.data()),
          static_cast<QWidget*>(service.data()), static_cast<QWidget*>(table.data()),
          static_cast<QWidget*>(people.data()), static_cast<QWidget*>(drinktotal.data()),
          static_cast<QWidget*>(Labeltotal[1].data()), static_cast<QWidget*>(billtotal.data())})
        c->setVisible(false);
    unmarkpaid();
    gridLook();
    bill[0]->setRowsWithHeader(1);
    bill[0]->clearGrid();
    // The selector limits the green to the frame itself; a bare background rule would spread to
    // its child widgets.
    Frame2->setStyleSheet(QStringLiteral("QFrame#Frame2 { background-color: rgb(0, 128, 0); }"));
}

// Decides which screen follows the load. A locked drawer opens the setup form, where it can be
// unlocked, and leaves this screen as it is. An unlocked one hides this screen, shows the splash
// form and unloads the drawer form.
void enterceipt::checkdrawerlock() {
    const DrawerLock lock = readDrawerLock();
    if (lock.locked) {
        // The message needs all three details. A lock without them, or one that couldn't be read,
        // goes straight to the setup form.
        if (lock.complete)
            dialogs::msgBox(QStringLiteral("On the:") + lock.when + QStringLiteral(" at:") +
                                lock.at + QLatin1Char(' ') + lock.who +
                                QStringLiteral(" did not record a reason for open the drawer") +
                                QStringLiteral("\r\r") +
                                QStringLiteral("Tillora suggests to inspect the CASH DRAWER LOG in "
                                               "the REPORT SECTION after visiting SETUP AND "
                                               "PREFERENCES to UNLOCK THE SYSTEM"),
                            dialogs::Icon::Information, dialogs::Buttons::Ok,
                            QStringLiteral("Tillora"));
        forms::instance<preferences::setupform>().show();
    } else {
        hide();
        forms::loaded<startup::splash>().show();
        forms::instance<drawer::drawform>().unload();
    }
}

}  // namespace tillora::orderentry
