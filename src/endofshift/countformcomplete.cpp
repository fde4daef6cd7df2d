// The count screen's completion of the shift: the Z-read and the shift's records, the screen
// emptied, the backup of this workstation's database and the date and time check.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "endofshift/countform.h"
#include "endofshift/rules/completion.h"
#include "endofshift/rules/shiftfigures.h"
#include "endofshift/timedatecheck.h"
#include "preferences/rules/backupfolder.h"
#include "preferences/rules/settings.h"

namespace tillora::endofshift {

void countform::Command1_Click() {
    if (!reportprinted_) {
        dialogs::msgBox(usertext->text().toUpper() +
                            QStringLiteral(" you may not exit until you print the end of shift "
                                           "report"),
                        dialogs::Icon::Exclamation);
        return;
    }
    try {
        db::Database local = app::localDatabase();
        db::Database shared = app::sharedDatabase();
        const QDateTime now = clock::now();
        completeshift(local, shared, zreadrow(now), now);
    } catch (const db::DbError& e) {
        // The shift is still open here and can be completed again; the message says why. Either
        // nothing of the completion stood (a failure before the shared commit, or payments
        // still owed to this workstation, just brought into the shift's figures or not to be
        // brought in), or its Z-read stood on the shared database while this workstation's
        // part could not be applied: that part is owed, and the next completion of the shift
        // (or the next start) brings it in without a second Z-read.
        dialogs::unableToComplete(e.description());
        return;
    }
    emptyscreen();
    bkupdata();
    forms::instance<timedatecheck>().show();
}

ZreadRow countform::zreadrow(const QDateTime& now) const {
    ZreadRow row;
    row.ldate = now.date();
    row.timedone = now.time();
    row.staffdone = usertext->text();
    row.cashpaid = boxamount(shown_.cashdockets);
    row.cardpaid = boxamount(shown_.cardtext);
    row.chequepaid = boxamount(shown_.chequetext);
    row.vouchernames = vouchernames;
    row.voucherpaid = vouchertotals;
    row.balance = boxamount(shown_.balance);
    row.totalguests = guests_;
    row.workstationid = workstationid;
    return row;
}

void countform::emptyscreen() {
    shown_ = CountScreen();
    reportprinted_ = false;
    // In this order: each count box emptied counts the drawer again.
    QWidget* const order[] = {balance,
                              cardtext,
                              cashdockets,
                              cashtotake,
                              cashtotal,
                              chequetext,
                              depcardtext,
                              depcashtext,
                              depchequetext,
                              depgifttext,
                              fcoin,
                              ficoin,
                              fivenote,
                              floatleft,
                              floattext,
                              fn,
                              functext,
                              gifttext,
                              hn,
                              ocoin,
                              prtext,
                              shouldtotaltext,
                              tcoin,
                              tecoin,
                              tennote,
                              tn,
                              twcoin};
    for (QWidget* box : order) {
        if (auto* e = qobject_cast<QLineEdit*>(box))
            e->clear();
        else if (auto* l = qobject_cast<QLabel*>(box))
            l->clear();
    }
    // Then the rest of the count: a completed shift leaves no part of its count on the screen,
    // whatever the backup after it does.
    for (QLineEdit* box : countboxes()) box->clear();
}

void countform::bkupdata() {
    QString folder;
    try {
        const preferences::SettingsRow setup = preferences::SettingsRow::read(app::localDatabase());
        // Without this workstation's settings there is no backup folder to copy to.
        if (!setup.exists()) return;
        folder = setup.text(QStringLiteral("backupstring"));
    } catch (const db::DbError&) {
        return;
    }
    try {
        preferences::backuplocal(folder);
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description() + QStringLiteral(" Error occured during Backup."),
                        dialogs::Icon::Critical);
        return;
    }
    dialogs::msgBox(
        format::lines({QStringLiteral("Backup to location: ") + folder +
                           QStringLiteral(" has been Completed."),
                       QStringLiteral("Ensure the Data is backed up at a location which is safe "
                                      "from Fire and is hard to damage."),
                       QStringLiteral("Otherwise you may loose valuable information, and have "
                                      "to re-enter all data manually"),
                       QStringLiteral("Set your Data Backup location in the TOOLBOX"), QString(),
                       QStringLiteral("It is YOUR responsibily to protect YOUR data")}),
        dialogs::Icon::Information);
    dialogs::msgBox(
        format::lines({QStringLiteral("Please ensure that you UPS- Uninterrupted Power Supply is "
                                      "in good working order"),
                       QStringLiteral("If you are not using a UPS, then you are running the "
                                      "risk, that your data could be damaged in the event of an "
                                      "power failure"),
                       QString(), QStringLiteral("It is YOUR responsibily to protect YOUR data")}),
        dialogs::Icon::Information);
}

}  // namespace tillora::endofshift
