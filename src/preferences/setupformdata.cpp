// The preferences screen's care of this workstation's data: the backup folder screen, the
// restore of the local database from its backup, the hand-over to the maintenance tool, the
// drawer lock's unlock and the checks before the business reset.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "drawer/rules/records.h"
#include "preferences/backupform.h"
#include "preferences/resetform.h"
#include "preferences/rules/backupfolder.h"
#include "preferences/rules/settings.h"
#include "preferences/screenparts.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

// Leaves the screen without storing what it shows; the screen beneath comes back, or the home
// screen when there is none.
void leavewithoutsaving(setupform& s) {
    s.unload();
    if (!forms::activeForm()) forms::showHomeScreen();
}

}  // namespace

void setupform::browsbutt_Click() {
    const QString path = btext->text();
    backupform& folders = forms::loaded<backupform>();
    folders.btext->setText(path);
    // A folder that is gone, or on a drive that is gone, is no folder to keep.
    if (!folders.choosedrive(path)) btext->clear();
    if (!folders.choosefolder(path)) btext->clear();
    folders.show();
}

void setupform::restorebutt_Click() {
    if (!parts::confirmed(QStringLiteral("Are you sure, you want to restore your data from the "
                                         "Backup location")))
        return;
    try {
        // The stored folder, not the text on the screen.
        restorelocal(SettingsRow::read(Row::Local).text(QStringLiteral("backupstring")));
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description() + QStringLiteral(" Error occured during Data Restore."),
                        dialogs::Icon::Critical);
        return;
    }
    dialogs::msgBox(QStringLiteral("Data Restore Complete."), dialogs::Icon::Information);
    // What the screen shows was read before the restore: saved, it would undo it.
    leavewithoutsaving(*this);
}

void setupform::Command10_Click() {
    dialogs::msgBox(
        format::lines({QStringLiteral("IMPORTANT"), QString(9, QLatin1Char('=')),
                       QStringLiteral("The Database is automatically repaired and compacted by "
                                      "the Host Computer at each end of shift(Z read) reporting."),
                       QStringLiteral("If you still want to Repair and Compact the Database "
                                      "manually,please ensure that all Computers on the Network "
                                      "are not currently running, or exited the TILLORA "
                                      "software")}),
        dialogs::Icon::Information);
    if (!parts::confirmed(QStringLiteral("Are you sure you want to proceed"))) return;
    // The program ends only once the maintenance tool, which starts it again, is running.
    if (!shell::startProgram(shell::Program::Dorvane, shell::Window::NormalFocus)) {
        dialogs::msgBox(QStringLiteral("Could not find file '%1'.")
                            .arg(shell::programPath(shell::Program::Dorvane)),
                        dialogs::Icon::Critical);
        return;
    }
    shell::endProgram(0);
}

void setupform::unlockbutt_Click() {
    if (dialogs::msgBox(QStringLiteral("This option will allow you to use Tillora again, after "
                                       "the Cashdrawer was accessed, and Tillora was unable to "
                                       "record the activity, to want to continue"),
                        dialogs::Icon::Information,
                        dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    try {
        db::Database local = databaseOf(Row::Local);
        drawer::writesec(local, QStringLiteral("0"));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    dialogs::msgBox(QStringLiteral("The system was unlocked successfully"),
                    dialogs::Icon::Exclamation);
    leavewithoutsaving(*this);
}

void setupform::Command5_Click() {
    try {
        const db::Recordset open = db::Recordset::select(
            app::sharedDatabase(), QStringLiteral("SELECT rowid FROM startingfloat LIMIT 1"));
        if (!open.isEmpty()) {
            dialogs::msgBox(QStringLiteral("The Current Shift must be completed, before you can "
                                           "reset the informtion"),
                            dialogs::Icon::Critical);
            return;
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    dialogs::msgBox(QStringLiteral("WARNING !!!\rIf you proceed all Records except the Menu will "
                                   "be reset."),
                    dialogs::Icon::Critical);
    forms::instance<resetform>().show();
}

}  // namespace tillora::preferences
