// The start screen's pincode login and its menu.

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/shell/shell.h"
#include "customers/custform.h"
#include "customers/customerbooking.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "preferences/setupform.h"
#include "recording/vouchsales.h"
#include "staff/rules/pincode.h"
#include "staff/staffscreens.h"
#include "staff/staffshiftsales.h"
#include "startup/reportform.h"
#include "startup/splash.h"
#include "tables/seltable.h"

namespace tillora::startup {

namespace {

// The address lives in a function-local static, made at first use and handed out by reference, so
// supportAddress and setSupportAddress work on the same string. A new address lasts until the
// program ends.
QString& supportPage() {
    static QString address = QStringLiteral("https://tillora.example/support");
    return address;
}

using staff::isPincode;
using staff::kLongestPincode;

}  // namespace

QString supportAddress() {
    return supportPage();
}
void setSupportAddress(const QString& address) {
    supportPage() = address;
}

// Shows the pad for the keyword already held in destext, which also becomes its title. The parts
// are made visible one by one because distribute hides passtext at each attempt, and okbutt and
// passlabel too after an unknown pincode.
void splash::passcheck() {
    buildPad();
    passframe->setVisible(true);
    passframe->raise();  // over the board, which stays where it is
    passlabel->setVisible(true);
    okbutt->setVisible(true);
    passtext->setVisible(true);
    passframe->setTitle(destext->text());
    passtext->setFocus();
}

// Opens the pad for one menu choice. The keyword waits in destext until OK is pressed, when
// distribute reads it to pick the screen to open. buildPad must come first, as destext and
// passtext do not exist before the pad is made. Clearing passtext matters because a successful
// login leaves its digits there.
void splash::protectedChoice(const QString& keyword) {
    buildPad();
    destext->setText(keyword);
    passtext->clear();
    passcheck();
}

void splash::Command2_Click(int index) {
    buildPad();
    if (index == 10) {
        passtext->clear();
        return;
    }
    // Keys 0 to 8 stand for the digits 1 to 9 and key 9 for 0: with "12" entered, index 4 makes
    // "125" and index 9 makes "120". Index 10 has already returned above.
    passtext->setText(passtext->text() + QString::number(index < 9 ? index + 1 : 0));
}

// Only the frame is hidden. The keyword and any digits typed stay behind until protectedChoice
// overwrites them at the next menu choice.
void splash::cancomm_Click() {
    buildPad();
    passframe->setVisible(false);
}

// Checks the pincode and opens the screen named by the keyword in destext. The pad is hidden
// before any check, so after a refusal the user starts again from the menu. An empty entry just
// closes the pad.
void splash::distribute() {
    buildPad();
    passframe->setVisible(false);
    passtext->setVisible(false);
    const QString pincode = passtext->text().trimmed();
    if (pincode.isEmpty()) return;
    if (!isPincode(pincode)) {
        dialogs::msgBox(QStringLiteral("You have used punctuation characters by mistake, please "
                                       "try again"),
                        dialogs::Icon::Critical);
        return;
    }
    try {
        db::Database shared = db::Database::open(app::glopath());
        // A pincode that is too long is never converted to a number, since toLongLong gives 0 when
        // the value does not fit and would then search for pincode 0. The condition 0 = 1 selects
        // no row, so such an entry ends in the same message as an unknown pincode. The comparison
        // is numeric: 0042 searches for 42.
        const bool canExist = pincode.size() <= kLongestPincode;
        const db::Recordset member =
            canExist ? db::Recordset::where(shared, QStringLiteral("stafflist"),
                                            QStringLiteral("pincode = ?"), {pincode.toLongLong()})
                     : db::Recordset::where(shared, QStringLiteral("stafflist"),
                                            QStringLiteral("0 = 1"));
        if (member.isEmpty()) {
            dialogs::msgBox(QStringLiteral("The Password you have entered does not exist"),
                            dialogs::Icon::Information);
            passtext->clear();
            passframe->setVisible(false);
            passlabel->setVisible(false);
            okbutt->setVisible(false);
            passtext->setVisible(false);
            passframe->setTitle(QString());
            return;
        }
        // A member without an access code ends the login without a word.
        if (member.isNull(QStringLiteral("accesscode"))) return;
        const qlonglong access = format::leadingDigits(member.text(QStringLiteral("accesscode")));
        const QString name = member.text(QStringLiteral("staffname"));
        const QString keyword = destext->text();

        // The shift report asks for no access level beyond having a code. The report's fields are
        // filled while it is loaded but not yet shown.
        if (keyword == QLatin1String("shiftreport")) {
            staff::staffshiftsales& report = forms::loaded<staff::staffshiftsales>();
            report.staffid = pincode;
            report.fromform = false;
            report.usertext->setText(name);
            report.show();
        } else if (keyword == QLatin1String("toolbox")) {
            if (access < 4) {
                dialogs::msgBox(QStringLiteral(" You are not allowed to enter the Toolbox area"),
                                dialogs::Icon::Critical);
                return;
            }
            hide();
            unload();
            preferences::setupform& setup = forms::instance<preferences::setupform>();
            setup.managerchecked = true;
            setup.show();
        } else if (keyword == QLatin1String("report")) {
            if (access < 4) {
                dialogs::msgBox(QStringLiteral(" You are not allowed to enter the Reporting area"),
                                dialogs::Icon::Critical);
                return;
            }
            forms::instance<reportform>().show();
            unload();
        } else if (keyword == QLatin1String("main")) {
            // Being clocked in is judged by the names on the board, not by reading the timesheet,
            // so it is as fresh as the last disclockin. Names must match exactly apart from spaces
            // at the ends. Access 4 and above needs no place on the board.
            bool onBoard = false;
            for (const auto& place : Label3)
                if (place->text().trimmed() == name.trimmed()) onBoard = true;
            if (access < 4 && !onBoard) {
                dialogs::msgBox(
                    name.toUpper() + QStringLiteral(" must be clocked in, before the Staffmember "
                                                    "can access the POS Working Area\rThank you"),
                    dialogs::Icon::Critical);
                return;
            }
            orderentry::enterceipt& working = forms::loaded<orderentry::enterceipt>();
            // With access 4 the working area receives "all"; a clocked-in member with access 2 is
            // passed by name.
            working.serverallowed->setText(access == 4 ? QStringLiteral("all") : name);
            working.staffpin->setText(pincode);
            working.show();
            if (tableplanFlag) forms::instance<tables::seltable>().show();
            unload();
        }
    } catch (const db::DbError& e) {
        if (e.number() == 3159)
            dialogs::msgBox(QStringLiteral("Please try again"), dialogs::Icon::Information);
    }
}

// Opens the working area, directly or through the pincode pad. The float message is only a
// reminder: after it the method carries on, whether the row was missing or its amount was 0.
void splash::Command1_Click() {
    try {
        orderentry::enterceipt& working = forms::loaded<orderentry::enterceipt>();
        db::Database shared = db::Database::open(app::glopath());
        if (working.drawcomm->isEnabled()) {
            // The float is this workstation's, kept with its shift in the local database.
            const db::Recordset floatRow =
                db::Recordset::table(app::localDatabase(), QStringLiteral("startingfloat"));
            const QString heading = QStringLiteral(
                "THIS IS THE BEGINNING OF A NEW SHIFT\r============================\r");
            if (floatRow.isEmpty())
                dialogs::msgBox(
                    heading + QStringLiteral("Please Count or Add the Float/Starting cash "
                                             "on the Cashdrawer Screen"),
                    dialogs::Icon::Exclamation);
            else if (floatRow.number(QStringLiteral("amount")) == 0)
                dialogs::msgBox(
                    heading + QStringLiteral("Please Count or Add the float/Starting cash "
                                             "on the Cashdrawer Screen"),
                    dialogs::Icon::Exclamation);
        }
        const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
        // Kept in a member because the pincode is answered later, and distribute then needs it to
        // decide whether the table plan opens too.
        tableplanFlag = setup.flag(QStringLiteral("tableplan"));
        if (setup.flag(QStringLiteral("bcc"))) {
            // The open mode: no waiters, no pincode.
            working.serverallowed->setText(QStringLiteral("all"));
            working.show();
            if (tableplanFlag) forms::instance<tables::seltable>().show();
            unload();
            return;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Reached only when bcc is off; the rest of the way into the working area runs in distribute.
    protectedChoice(QStringLiteral("main"));
}

void splash::Command6_Click() {
    protectedChoice(QStringLiteral("report"));
}
void splash::Command8_Click() {
    protectedChoice(QStringLiteral("toolbox"));
}
void splash::shiftreport_Click() {
    protectedChoice(QStringLiteral("shiftreport"));
}

void splash::Command5_Click() {
    forms::instance<customers::funcform>().show();
}
void splash::Command7_Click() {
    forms::instance<recording::vouchsales>().show();
}
void splash::Command9_Click() {
    forms::instance<customers::customerbooking>().show();
}
void splash::custbutt_Click(int) {
    forms::instance<customers::custform>().show();
}

// The address is read at each click, so a change made through setSupportAddress counts from the
// next one.
void splash::suppbutt_Click() {
    shell::openWebPage(supportAddress(), shell::Window::Minimized);
}

void splash::endbutt_Click() {
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to Exit Tillora"),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) == dialogs::Answer::Yes)
        shell::endProgram(0);
}

// Fetching the working area with instance does not load it, which is why isLoaded can still be
// tested; the start screen is loaded if need be before it is shown.
void showHomeScreen() {
    orderentry::enterceipt& working = forms::instance<orderentry::enterceipt>();
    if (working.isLoaded())
        working.show();
    else
        forms::loaded<splash>().show();
}

}  // namespace tillora::startup
