// A touch on the item pad: an item onto the bill after the checks that may refuse it, the two
// halves of a half-and-half pizza, the modifiers of the item added last, or, with no bill open,
// the item's recipe.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"
#include "preferences/setupform.h"

namespace tillora::orderentry {

namespace {

const QColor kRed(255, 0, 0);

using app::localDatabase;
// A stored date or time in the workstation's own form; any other text as it stands.
QString shownDate(const QString& stored) {
    const QDateTime d = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d.isValid() ? locale::shortDate(d.date()) : stored;
}
QString shownTime(const QString& stored) {
    const QDateTime t = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? locale::timeText(t.time()) : stored;
}

// A drawer opening still waiting for its reason stops all work on bills until the
// preferences unlock the system. True when it stopped this touch.
bool drawerLocked() {
    const db::Recordset security =
        db::Recordset::table(localDatabase(), QStringLiteral("security"));
    if (security.isEmpty() || format::val(security.text(QStringLiteral("sec"))) == 0) return false;
    dialogs::msgBox(
        QStringLiteral("On the:") + shownDate(security.text(QStringLiteral("drawopendate"))) +
            QStringLiteral(" at:") + shownTime(security.text(QStringLiteral("drawopentime"))) +
            QLatin1Char(' ') + security.text(QStringLiteral("drawopenstaff")) +
            QStringLiteral(" did not record a reason for open the drawer, Tillora may not "
                           "commence\r\rTillora suggests to inspect the CASH DRAWER LOG in the "
                           "REPORT SECTION after visiting SETUP AND PREFERENCES to UNLOCK THE "
                           "SYSTEM"),
        dialogs::Icon::Information);
    forms::instance<preferences::setupform>().show();
    return true;
}

// The shift's starting cash must be counted before anything is sold.
bool floatCounted() {
    const db::Recordset floats =
        db::Recordset::table(localDatabase(), QStringLiteral("startingfloat"));
    return !floats.isEmpty() && format::val(floats.text(QStringLiteral("amount"))) != 0;
}

}  // namespace

void productform::prodbutt_Click(int index) {
    if (index < 0 || index > kModify) return;
    enterceipt& screen = forms::loaded<enterceipt>();
    QPushButton* touched = prodbutt[index];
    const QString caption = touched->text();
    try {
        const bool billOpen = screen.bill[0]->isVisibleTo(screen.window());
        if (billOpen && pad::backColor(touched) == kRed) {
            dialogs::msgBox(
                screen.session().stockcontrol() == StockControl::Off
                    ? QLatin1Char('<') + caption +
                          QStringLiteral("> is not available, contact your Manager for further "
                                         "information")
                    : QLatin1Char('<') + caption +
                          QStringLiteral(">  is not available, or some ingrediants are out of "
                                         "Stock, contact your Manager for further information"),
                dialogs::Icon::Critical);
            return;
        }
        if (!billOpen) {
            showrecipe(caption);
            return;
        }
        if (drawerLocked()) return;
        if (screen.openbutt->isEnabled() && !floatCounted()) {
            dialogs::msgBox(
                QStringLiteral("IMPORTANT\r============================\rBefore you will be able "
                               "to continue ,you must add or count the Starting Cash/Float for "
                               "this shift \r by visiting the Cahdrawer page from this screen"),
                dialogs::Icon::Exclamation);
            screen.clrall();
            unload();
            screen.show();
            return;
        }

        extraform& modifiers = forms::loaded<extraform>();
        if (index == kModify) {
            if (modifiers.productext->text().trimmed().isEmpty()) {
                dialogs::msgBox(QStringLiteral("YOU MUST SELECT AN ITEM TO MODIFY"),
                                dialogs::Icon::Exclamation);
                return;
            }
            modifiers.loctable->setText(screen.session().table().id);
            modifiers.show();
            return;
        }
        if (caption.isEmpty()) return;
        modifiers.productext->setText(caption);
        modifiers.temptext->setText(caption);
        OrderSession& order = screen.session();
        const PizzaStep step = order.pizzastep();
        for (const Touch& t : order.touched(caption, touched->property("tag").toString(), index))
            screen.billupdate(t.product, t.id, t.slot);
        order.stepped(step);
        if (step == PizzaStep::FirstHalf) pizzahalf->setVisible(false);
        if (step == PizzaStep::SecondHalf) {
            pizzahalf->setVisible(true);
            // The pad's prices lose the pizza surcharge again.
            screen.productload2();
        }
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description() + QStringLiteral("Please try again"),
                        dialogs::Icon::Information);
    }
}

void productform::pizzahalf_Click() {
    const dialogs::Answer answer = dialogs::msgBox(
        QStringLiteral("Messege\r=====================\rYou have selected Half Pizza\rYour next "
                       "two Item selection will determine the two halfs of the Pizza\rAre you "
                       "sure you wish to proceed"),
        dialogs::Icon::Question, dialogs::Buttons::YesNo);
    if (answer == dialogs::Answer::No) return;
    enterceipt& screen = forms::loaded<enterceipt>();
    screen.session().pizza().on = true;
    try {
        // The reload refreshes the pizza surcharges, so the pizzas show their price with it.
        screen.productload2();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::orderentry
