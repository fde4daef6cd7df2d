// The tool buttons of the working area: sending the order, the drawer, the trading balance,
// the end of the shift, the miscellaneous sale, the order history and messages, the modifiers,
// the on-screen keyboard, the help, EXIT and the buttons that close the screen's pads. The
// guarded ones only name their keyword and open the pincode pad.
#include "bill/origin.h"
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "drawer/drawform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/printing/orderscreen.h"
#include "orderentry/productform.h"
#include "printing/messform.h"
#include "printing/reprintickets.h"
#include "recording/vouchform.h"
#include "startup/splash.h"
#include "tables/seltable.h"

namespace tillora::orderentry {

namespace {

const QString kNoBill = QStringLiteral(
    "You must select a Table Number, Fill in the amount of people and who is servicing the "
    "table");

void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

QString helpText() {
    const QString cr = QStringLiteral("\r");
    const QString rule26(26, QLatin1Char('='));
    const QString rule25(25, QLatin1Char('='));
    return QStringLiteral("SCREEN") + cr + rule26 + cr +
           QStringLiteral(
               "All tables,checks/bills are on the right hand side, when selected the "
               "content of that table will appear in the middle, Categories and items "
               "are on the right and your toolbuttons are underneath the middle "
               "section") +
           cr + cr + QStringLiteral("MODIFYING") + cr + rule25 + cr +
           QStringLiteral(
               "select your required item first and then MODIFIERS, modify details are "
               "not displayed on the bill but printed when printing Tickets") +
           cr + cr + QStringLiteral("PERSONALISE TABLE") + cr + rule26 + cr +
           QStringLiteral(
               "select personalise bills above the bill either enter a customer ID or "
               "any name or description, if the Id cant be located then you have the "
               "option to use it as name on the bill") +
           cr + cr + QStringLiteral("TABLE STATUS") + cr + rule26 + cr +
           QStringLiteral(
               "Table colour BLUE= occupied YELLOW=bill issued GREEN= paid. A warning "
               "triangle will displayed if the table has exceeded its preset idle time "
               "without being serviced( see SETUP AND PREFERENCES)");
}

}  // namespace

void enterceipt::ordercheck() {
    const preferences::BusinessSettings::OrderDevices& d = business().orderdevices;
    printing::ordercheck(*this, {d.foodprinter, d.foodcopies, d.drinkprinter, d.drinkcopies});
}

void enterceipt::sendorder() {
    // In the open mode with staff sales on, the member who keys the pincode is credited.
    if (serverallowed->text().trimmed() == QLatin1String("all") &&
        stafflabel->text() == QLatin1String("ST-Sales is ON")) {
        destext->setText(QStringLiteral("printorder"));
        passtext->clear();
        passcheck();
    } else {
        ordercheck();
    }
    try {
        unlocktable(table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::drawcomm_Click() {
    try {
        drawer::drawform& drawer = forms::loaded<drawer::drawform>();
        drawer.staffcombo->clear();
        const db::Recordset staff =
            db::Recordset::table(db::Database::open(app::glopath()), QStringLiteral("stafflist"));
        for (db::Recordset rs = staff; !rs.eof(); rs.moveNext())
            drawer.staffcombo->addItem(rs.text(QStringLiteral("staffname")));
        ncbutt->setEnabled(false);
        // The drawer is this workstation's: its state is in the local database.
        const db::Recordset security =
            db::Recordset::table(db::Database::open(QString::fromLatin1(db::kLocalDatabase)),
                                 QStringLiteral("security"));
        const QString incharge = security.text(QStringLiteral("drawincharge"));
        if (security.flag(QStringLiteral("drawlive")) && incharge != QLatin1String("0")) {
            // One member has the drawer for the shift: it opens for that member directly.
            drawer.usertext->setText(incharge);
            drawer.accesstext->setText(security.text(QStringLiteral("drawinchargeaccess")));
            drawer.floattext->setText(QStringLiteral("0.00"));
            setVisible({drawer.ok2butt, drawer.staffcombo, drawer.Label5, drawer.payreason,
                        drawer.Label6, drawer.payamount, drawer.okobutt, drawer.Label7,
                        drawer.floattext, drawer.ok1butt, drawer.Label8},
                       false);
            setVisible({drawer.changebutt, drawer.staffbutt, drawer.addbutt, drawer.countbutt},
                       true);
            drawer.show();
            return;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    destext->setText(QStringLiteral("Draw"));
    passtext->clear();
    passcheck();
}

void enterceipt::Command6_Click() {
    ncbutt->setEnabled(false);
    destext->setText(QStringLiteral("Running Income"));
    passtext->clear();
    passcheck();
}

void enterceipt::finshiftcomm_Click() {
    try {
        unlocktable(table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    ncbutt->setEnabled(false);
    destext->setText(QStringLiteral("Finish Shift"));
    passtext->clear();
    passcheck();
}

void enterceipt::Command5_Click() {
    if (bill[0]->isHidden()) {
        dialogs::msgBox(kNoBill, dialogs::Icon::Exclamation);
        return;
    }
    const QString description =
        dialogs::inputBox(QStringLiteral("Please enter a Description for the Miscalanios Sale"));
    if (description.trimmed().isEmpty()) return;
    ItemSlot& special = session_.itemslots()[ItemSlots::kSpecial];
    special.id = 0;
    special.name = QStringLiteral("#") + description + QStringLiteral("#");
    special.origin = bill::origin::kMisc;
    try {
        // billupdate asks for the amount and books the line from the special slot.
        billupdate(QStringLiteral("Cash Sale"), QStringLiteral("0"), 0);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::Command16_Click() {
    printing::reprintickets& history = forms::instance<printing::reprintickets>();
    history.globtable = session_.bill().header().billno;
    history.show();
}

void enterceipt::messbutt_Click(int) {
    forms::instance<printing::messform>().show();
}

void enterceipt::modbutt_Click() {
    // The grid counts its heading as row 0: no line selected reads as the heading.
    const QString line = linetext(billrowsel());
    if (line.isEmpty() || line == QLatin1String("Description")) return;
    forms::instance<extraform>().show();
}

void enterceipt::startkeyboard() {
    if (!shell::startProgram(shell::Program::OnScreenKeyboard, shell::Window::NormalFocus))
        dialogs::msgBox(QStringLiteral("The On Screen Keyboard could not be started"),
                        dialogs::Icon::Exclamation);
}

void enterceipt::keybutt_Click() {
    startkeyboard();
}
void enterceipt::Command7_Click() {
    startkeyboard();
}
void enterceipt::Command14_Click() {
    startkeyboard();
}

void enterceipt::infobutt_Click() {
    dialogs::msgBox(helpText());
}

void enterceipt::leaveworkingarea() {
    show();
    forms::instance<tables::seltable>().hide();
    try {
        // The release also marks the bill as in use by nobody.
        if (!table->text().isEmpty()) unlocktable(table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    forms::loaded<startup::splash>().show();
    hide();
    forms::instance<productform>().hide();
    forms::instance<extraform>().hide();
    // The next entry to the working area loads the screen again.
    unload();
}

void enterceipt::closebutt_Click() {
    session_.pizza().on = false;
    session_.clearpizzasurcharges();
    try {
        productload2();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    forms::instance<productform>().hide();
    closebutt->setVisible(false);
}

void enterceipt::Label8_Click() {
    // Only the display is cleared; the bill stays as it is stored.
    comframe->setVisible(false);
    commtext->setText(QString());
    setVisible({bill[0], billno}, false);
    setserver(QString());
    setVisible({service, table, people, drinktotal, Labeltotal[1], billtotal, disc, Label7}, false);
    unmarkpaid();
}

void enterceipt::cendelbutt_Click() {
    itemtodelete->setText(QString());
    delframe->setVisible(false);
}

void enterceipt::vouchbutt_Click() {
    // "No Charge" waits until a line of the bill is selected again.
    ncbutt->setEnabled(false);
    forms::instance<recording::vouchform>().show();
}

}  // namespace tillora::orderentry
