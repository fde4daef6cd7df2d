// Split mode of the order entry screen: the list of the bill's split bills, the screen locked
// while it lasts, a new split bill, a split bill chosen from the list (opened, or deleted when
// a deletion is armed), and the way back to an idle screen.
#include <QPalette>

#include "bill/splitbill.h"
#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"

namespace tillora::orderentry {

namespace {

using dialogs::Icon;

// Row colours of the split bill list. showsplitlist paints a row white, then yellow if printed,
// then green if paid; sbbl_Click paints the touched row turquoise, and that lasts until the row is
// painted again.
const QColor kWhite(255, 255, 255);
const QColor kPrinted(255, 255, 0);
const QColor kPaid(0, 255, 0);
const QColor kChosen(0, 255, 255);

// What split mode locks, by name: the table buttons (not the quick sale and take out) and every
// command that would change, print, pay, move or leave the bill. A control the screen does not
// have is passed over.
const char* const kLocked[] = {
    "Command2_1",     "Command6",  "messbutt_0", "exbutt",   "Command5", "vouchbutt",
    "finshiftcomm",   "relbutt",   "drawcomm",   "divbutt",  "holdbutt", "resbill",
    "voidbutt",       "orderbutt", "hidebutt",   "Command4", "ncbutt",   "table",
    "cleartablecomm", "openbutt",  "delbillitem"};

// Locking and unlocking share one routine, so both cover the same controls. Unlocking does not
// bring back an earlier state: it enables every control named here, even one that was disabled
// before split mode began, so a caller that wants one left off must disable it afterwards, as
// splitreset does with ncbutt.
void lock(enterceipt& s, bool locked) {
    for (int i = 0; i < 48; ++i) s.Command1[i]->setEnabled(!locked);
    for (const char* name : kLocked)
        if (QWidget* c = s.window()->findChild<QWidget*>(QLatin1String(name)))
            c->setEnabled(!locked);
    s.splitbutt->setVisible(!locked);
}

QString yesNo(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void cannotDeletePaid() {
    dialogs::msgBox(
        format::lines({QStringLiteral("Sorry, this Split Bill cannot be deleted, it has bee "
                                      "paid for"),
                       QStringLiteral("The paid SPLIT BILLS will be automatically deleted when "
                                      "the MAIN BILL has been cleared or deleted")}),
        Icon::Critical);
}

// The list shown again; a database that cannot be read is told about.
void relist(enterceipt& s) {
    // For callers without a handler of their own. readsplit lets a DbError out, and addtosplitbill
    // and sbbl_Click catch it together with the rest of their work.
    try {
        s.readsplit();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace

// The session decides from the table, the bill number, the amount due and the paid state whether
// splitting can start. Both refusals return before any control is touched, so the order screen
// stays as it was.
void enterceipt::splitbutt_Click() {
    switch (session_.split().enter(table->text(), session_.bill().header().billno,
                                   session_.figures().due, billpaid())) {
        case bill::SplitStart::NothingToSplit:
            dialogs::msgBox(
                format::lines({QStringLiteral("IMFOFRMATION"), QString(19, QLatin1Char('=')),
                               QStringLiteral("Sorry, but the Bill is empty,or has been "
                                              "already paid for, there is nothing to "
                                              "split")}),
                Icon::Information);
            return;
        case bill::SplitStart::BillPaid:
            dialogs::msgBox(
                QStringLiteral("This bill has been paid completely, it cannot be split"),
                Icon::Exclamation);
            return;
        case bill::SplitStart::Started:
            break;
    }
    // Hidden before the list is read: if the read fails, showsplitlist is never reached, and rows
    // from a bill split earlier would otherwise stay on show.
    for (int i = 0; i < 22; ++i) {
        sbbl[i]->setVisible(false);
        splitsum[i]->setVisible(false);
    }
    sbframe->setTitle(QStringLiteral("SPLIT BILLS FOR TABLE: ") + session_.split().tableId());
    sbframe->setVisible(true);
    relist(*this);
}

// The order matters: the entries are read first, the rows are painted from them, and the screen is
// locked last. Repeating the call is harmless, since locking controls that are already locked
// changes nothing.
void enterceipt::readsplit() {
    session_.split().relist(app::sharedDatabase());
    showsplitlist();
    disable();
}

// Row n shows entry n, and sbbl_Click hands the row's index straight back to the session, so the
// rows must keep the order of the entries. With 3 entries, rows 0 to 2 are filled and rows 3 to 21
// hidden.
void enterceipt::showsplitlist() {
    const QVector<bill::SplitEntry>& listed = session_.split().entries();
    // The screen lists 22; a split bill beyond them is never created here.
    for (int n = 0; n < listed.size() && n < 22; ++n) {
        const bill::SplitEntry& e = listed[n];
        sbbl[n]->setProperty("tag", e.number);
        sbbl[n]->setText(e.name);
        // White first, to wipe the colour of an earlier state or touch. The later tests win, so a
        // split bill both printed and paid ends up green.
        pad::setBackColor(sbbl[n], kWhite);
        splitsum[n]->setText(bill::twoDecimals(e.shown));
        splitsum[n]->setVisible(true);
        if (e.printed) pad::setBackColor(sbbl[n], kPrinted);
        if (e.paid) pad::setBackColor(sbbl[n], kPaid);
        sbbl[n]->setVisible(true);
    }
    // Only what is listed can be chosen.
    for (int n = int(listed.size()); n < 22; ++n) {
        sbbl[n]->setVisible(false);
        splitsum[n]->setVisible(false);
    }
}

void enterceipt::disable() {
    lock(*this, true);
}

void enterceipt::enable() {
    lock(*this, false);
}

// The name question goes in as a callback, which leaves it to the session when to ask it. The
// frames are switched only after creation has succeeded, so a database error or a full list leaves
// the list on screen.
void enterceipt::createsplitt_Click() {
    bill::NewSplit made;
    try {
        made = session_.split().create(app::sharedDatabase(), [] {
            return dialogs::inputBox(
                QStringLiteral("A -Please enter a Name you wish to assign to this "
                               "splitbill\r\rB- Leave this line blank and the current time "
                               "will be assign to it as its name"));
        });
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (made.full) {
        dialogs::msgBox(QStringLiteral("Sorry, but you are not allowed to split table ") +
                            session_.split().billno() + QStringLiteral(" any further"),
                        Icon::Critical);
        return;
    }
    sbname->setText(made.name);
    sbillno->setText(session_.split().current().number());
    // Nothing is stored until its first unit arrives, or it is printed or paid.
    sbframe->setVisible(false);
    // From here bill_Click sends touches on the bill to addtosplitbill, because it tests whether
    // this frame is hidden.
    tbframe->setVisible(true);
    showsplit(bill::kSplitFormat);
    // These boxes may still hold the figures and the True/False marks of a split bill opened
    // before.
    for (QLineEdit* box : {subtext.data(), taxtext.data(), sbpaid.data(), sbprinted.data()})
        box->clear();
    showsplitboxes();
    splitbilltotal->setText(QStringLiteral("0.00"));
    // Opening a paid split bill hides this button, so it has to be shown again here.
    temppay->setVisible(true);
}

// One touch on a listed split bill either opens it or, when a deletion is armed and confirmed,
// deletes it. Answering No to the question opens it instead.
void enterceipt::sbbl_Click(int index) {
    const bill::SplitEntry* listed = session_.split().entry(index);
    if (!listed) return;
    // A copy, so that the name and number hold whatever later session calls do to the list.
    const bill::SplitEntry chosen = *listed;
    pad::setBackColor(sbbl[index], kChosen);
    const bool deleting =
        session_.split().deleteArmed() &&
        dialogs::msgBox(QStringLiteral("Are you sure you want to delete the split "
                                       "Bill ") +
                            chosen.name.toUpper(),
                        Icon::Question, dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
    // Disarmed before the database work, so an armed deletion covers a single touch, whether the
    // answer is Yes or No or the work fails.
    session_.split().disarm();
    try {
        db::Database shared = app::sharedDatabase();
        if (!deleting) {
            tbframe->setVisible(true);
            sbname->setText(chosen.name);
            sbillno->setText(chosen.number);
            // Must come before current() is read: the marks, the lines and the totals below are
            // taken from the split bill opened here.
            session_.split().open(shared, index);
            const bill::SplitBill& open = session_.split().current();
            sbprinted->setText(yesNo(open.printed()));
            sbpaid->setText(yesNo(open.paid()));
            // A paid split bill can be neither paid again nor changed.
            temppay->setVisible(!open.paid());
            bill[0]->setFormatString(QString::fromLatin1(kBillFormat));
            // A placeholder; splitotal below overwrites it with the total worked out from the
            // lines.
            splitbilltotal->setText(QStringLiteral("0"));
            showsplit(bill::kSplitOpenFormat);
            sbframe->setVisible(false);
            showsplitboxes();
            splitotal();
            return;
        }
        if (session_.split().remove(shared, index) != bill::DeleteResult::Deleted)
            cannotDeletePaid();
        // Every row goes back to the default palette and is hidden; readsplit then shows and
        // colours the ones still listed. It also runs after a refused deletion, which clears the
        // turquoise of the touched row.
        for (int i = 0; i < 22; ++i) {
            sbbl[i]->setPalette(QPalette());
            sbbl[i]->setProperty("backcolor", QVariant());
            sbbl[i]->setVisible(false);
            splitsum[i]->setVisible(false);
        }
        readsplit();
        readbill(table->text());
        // With this frame hidden, a touch on the bill selects a line again instead of moving a
        // unit.
        tbframe->setVisible(false);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Nothing is deleted here. A Yes only arms the session, and the next touch on a listed split bill
// reaches sbbl_Click, which asks once more, by name.
void enterceipt::delbutt_Click() {
    if (dialogs::msgBox(QStringLiteral("Are you sure want to remove a split bill "), Icon::Question,
                        dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    dialogs::msgBox(QStringLiteral("Please click/touch the split bill you wish to delete"),
                    Icon::Information);
    session_.split().armDelete();
}

// Back from an open split bill to the list, which is read again so that its names, sums and
// colours match what is stored.
void enterceipt::Command3_Click() {
    sbframe->setVisible(true);
    tbframe->setVisible(false);
    relist(*this);
}

void enterceipt::Command18_Click() {
    sbframe->setVisible(false);
    splitreset();
}

// The session leaves split mode first, because showsplit draws whatever split bill is then
// current. The list frame is not handled here; Command18_Click hides it before calling.
void enterceipt::splitreset() {
    session_.split().leave();
    showsplit(bill::kSplitFormat);
    bill[0]->setFormatString(QString::fromLatin1(kBillFormat));
    // Has to run before ncbutt is disabled below, as unlocking enables that button too.
    enable();
    tbframe->setVisible(false);
    splitbilltotal->setText(QStringLiteral("0"));
    ncbutt->setEnabled(false);  // a touch on a line enables it again
    clrall();
}

void enterceipt::moreinfosplit_Click() {
    dialogs::msgBox(
        format::lines(
            {QStringLiteral("SPLTTING BILLS"), QString(30, QLatin1Char('=')),
             QStringLiteral("Each MAIN BILL can be split into 21 induvidual SPLIT BILLS"),
             QStringLiteral("When transferring Items from the MAIN BILL, the item will not get "
                            "physically reduced on the MAIN BILL ,but will appear on the SPLIT "
                            "BILL"),
             QStringLiteral("When a SPLIT BILL has been paid for, then the payment will be "
                            "displayed on the MAIN BILL"),
             QStringLiteral("Each SPLIT BILL can be given a Name, but if no name was given "
                            "Tillora will assign the current time as the name for the SPLIT "
                            "BILL"),
             QStringLiteral("TO TRANSFER ITEMS from the MAIN BILL to the SPLIT BILL simply "
                            "touch/click the required item on the MAIN BILL"),
             QStringLiteral("TO DELETE ITEMS from the SPLIT BILL click or touch the item on the "
                            "SPLIT BILL")}),
        Icon::Information);
}

}  // namespace tillora::orderentry
