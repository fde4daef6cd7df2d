// The drawer screen's life: what it reads when it loads and each time it becomes the active
// screen, what keeps a member on it, EXIT, and the roads in and out.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/shell/shell.h"
#include "drawer/drawform.h"
#include "drawer/rules/movements.h"
#include "orderentry/enterceipt.h"
#include "preferences/printsel.h"
#include "preferences/rules/snapshot.h"
#include "stock/stockscreens.h"

namespace tillora::drawer {

namespace {

// Loads the order screen when it is not yet loaded, so its fields can be read however the drawer
// screen was reached.
orderentry::enterceipt& orderScreen() {
    return forms::loaded<orderentry::enterceipt>();
}

db::Database localDatabase() {
    return db::Database::open(QString::fromLatin1(db::kLocalDatabase));
}

// This workstation's row as it is now; a table without it cannot be read.
const preferences::StationSettings& readStation() {
    const preferences::RowRead read = preferences::settings().reloadStation(localDatabase());
    read.requireRow();
    // These are the columns that formLoad and formActivate take from the row; a new one used there
    // belongs in this list too.
    read.require(
        {"billprinter", "rounding", "cashdrawer", "cdstring", "drawprinter", "workstationid"});
    return preferences::settings().station();
}

void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

// The card buttons follow the business's use of the card gateway.
void showCardButtons(drawform& s) {
    // Read afresh on each load and each activation, so a change of the gateway setting shows
    // without a restart.
    const preferences::RowRead setup =
        preferences::settings().reloadBusiness(db::Database::open(app::glopath()));
    setup.requireRow();
    setup.require({"usepaygetway"});
    const bool gateway = preferences::settings().business().usepaygetway;
    s.dcreturn->setVisible(gateway);
    s.dctips->setVisible(gateway);
}

}  // namespace

DrawerDevice drawform::drawer() const {
    return drawer_;
}

QString drawform::marktext(Mark mark) {
    // In the order of Mark.
    static const char* const kMarks[] = {" ", "1", "0", ""};
    // Reminded has index 3, and 3 + 1 matches the four texts. A mark put in before it without a
    // text of its own stops the build and does not shift the others.
    static_assert(std::size(kMarks) == size_t(Mark::Reminded) + 1);
    return QString::fromLatin1(kMarks[int(mark)]);
}

// Keeps mark_ and the text on the screen in step, so the mark should be changed only through here.
// canbutt_Click later writes the same text to the local database.
void drawform::setmark(Mark mark) {
    mark_ = mark;
    sectext->setText(marktext(mark));
}

// Put together at each call from the name on this screen and the pcid of the order screen, so it
// follows a change of member.
Operator drawform::op() const {
    return {usertext->text(), orderScreen().pcid->text()};
}

// Clears what an earlier visit left, then reads the workstation's devices and the cash expected in
// the drawer.
void drawform::formLoad() {
    // The screen lives for the run; nothing of an earlier visit counts in this one.
    setmark(Mark::Untouched);
    // Cleared before the reads that can fail. If they do, the expected cash stays at zero, and
    // pay-outs and wages are refused for want of money.
    expectedcash_ = Money();
    account_ = payment::PaymentRequest();
    accountid_ = newmovementid();
    otherform_ = false;
    // The list may still name buttons from a frame left open on the last visit; restoring those
    // now would show them out of turn.
    framehid_.clear();
    takenvoucher_.reset();
    payreason->clear();
    payamount->clear();
    try {
        const preferences::StationSettings& setup = readStation();
        billprinter_ = setup.billprinter;
        rounding_ = int(qlonglong(setup.rounding));
        // The printer name and the port start empty. The name is filled in only when the row has
        // one, and the port comes from looking that printer up.
        drawer_ = DrawerDevice{setup.cashdrawer, setup.cdstring, QString(), QString()};
        if (setup.drawprinter) drawer_.drawprinter = *setup.drawprinter;
        showCardButtons(*this);
        devices::findprinter(billprinter_, devices::Match::Exact);
        drawer_.drawport =
            devices::findprinter(drawer_.drawprinter, devices::Match::Exact, false).port;
        db::Database local = localDatabase();
        // Rounded once here, so the later comparisons with typed amounts and the figure on the
        // screen use the same cents.
        expectedcash_ = expectedcash(local).roundedToCents();
        ccashtext->setText(expectedcash_.format(QStringLiteral("#####0.00")));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Reads the settings again, since they may have been changed on another screen in the meantime,
// and fills the list of receivers. Without a named drawer printer the member is sent to choose
// one.
void drawform::formActivate() {
    try {
        const preferences::StationSettings& setup = readStation();
        // The payment refuses a drawer printer named empty as one never named: so does this
        // screen, which leads on to where it is chosen.
        if (drawerprinter(setup.drawprinter) != DrawerPrinter::Named) {
            dialogs::msgBox(
                format::lines({QStringLiteral("IMPORTANT"), QString(30, QLatin1Char('=')),
                               QStringLiteral("To process this Information,you must select the "
                                              "Printer, where the cash drawer is attached to."),
                               QStringLiteral("Do select the printer go to Setup and Preferences "
                                              "via the welcome screen")}),
                dialogs::Icon::Critical);
            // This screen is put away before the printer choice shows, and the return keeps the
            // empty printer name from being used below.
            unload();
            forms::loaded<preferences::printsel>().show();
            return;
        }
        // The check above returns unless the printer is named, so the optional holds a value here.
        drawer_.drawprinter = *setup.drawprinter;
        billprinter_ = setup.billprinter;
        stationid_ = setup.workstationid;
        showCardButtons(*this);
        // Emptied before it is filled; otherwise each activation would add all the companies once
        // more.
        vendlist->clear();
        for (db::Recordset rs = db::Recordset::table(db::Database::open(app::glopath()),
                                                     QStringLiteral("vendorcards"));
             !rs.eof(); rs.moveNext())
            vendlist->addItem(rs.text(QStringLiteral("CompanyName")));
        // The member chooses the receiver; none stands chosen.
        vendlist->setCurrentIndex(-1);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Keeps the member here while something is unfinished. Otherwise it frees the table and gives way
// to the order screen, unless another screen was opened from this one.
void drawform::formDeactivate() {
    if (busy()) {
        dialogs::msgBox(usertext->text() +
                        QStringLiteral(", you must complete what you have started"));
        show();
        return;
    }
    try {
        // A table that cannot be unlocked is told but does not hold the member here.
        orderScreen().unlocktable(orderScreen().table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Set by suppbutt_Click and Command5_Click: the screen they open lies over this one, which
    // must stay where it is.
    if (otherform_) return;
    orderScreen().show();
    hide();
}

// EXIT. It is refused while a transaction is open; otherwise it writes the mark, puts the controls
// back and returns to the order screen.
void drawform::canbutt_Click() {
    if (busy()) {
        dialogs::msgBox(usertext->text() + QStringLiteral(", you must complete the transaction"),
                        dialogs::Icon::Exclamation);
        return;
    }
    try {
        db::Database local = localDatabase();
        // Written before anything is cleared or closed, so a failure leaves the member on this
        // screen and EXIT can be pressed again.
        writesec(local, marktext(mark_));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // The screen is used again and not built anew, so the controls shown for a float or a pay-out
    // have to be put back by hand.
    setVisible({paybutt, floatbutt}, true);
    setVisible({Label7, Label5, Label6}, false);
    payreason->clear();
    payamount->clear();
    setVisible({payreason, payamount, ok2butt, ok1butt, floattext}, false);
    returntoorder();
}

// The common way out after a movement, a count or EXIT. It frees the table and clears the order
// screen before showing it.
void drawform::returntoorder() {
    orderentry::enterceipt& order = orderScreen();
    try {
        // A failure is told and the return goes on, so the member is not left on a drawer screen
        // whose work is done.
        order.unlocktable(order.table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    order.clrall();
    unload();
    order.show();
}

void drawform::Command6_Click() {
    if (!shell::startProgram(shell::Program::OnScreenKeyboard, shell::Window::NormalFocus))
        dialogs::unableToComplete(QStringLiteral("The On screen Keyboard could not be started"));
}

void drawform::Command5_Click() {
    otherform_ = true;
    forms::instance<stock::inventoryform>().show();
}

// Opens the screen for a member named on the payment screen. Being in charge of the live drawer is
// enough; anyone else needs an access code that reaches the level kept with the drawer.
void drawform::openfrompayment(const QString& staffname) {
    try {
        const db::Recordset security =
            db::Recordset::table(localDatabase(), QStringLiteral("security"));
        const QString incharge = security.text(QStringLiteral("drawincharge"));
        // The drawer has to be live and the name the same as the one in charge. A "0" there means
        // nobody, so it does not match even a member called 0.
        const bool inCharge = security.flag(QStringLiteral("drawlive")) &&
                              incharge != QLatin1String("0") && incharge == staffname;
        // The member named on the payment screen, by name as the drawer knows members; a name
        // two members share gives no one the drawer.
        const db::Recordset members = db::Recordset::select(
            db::Database::open(app::glopath()),
            QStringLiteral("SELECT accesscode FROM stafflist WHERE staffname = ?"), {staffname});
        const qlonglong access =
            members.recordCount() == 1
                ? format::leadingDigits(members.text(QStringLiteral("accesscode")))
                : 0;
        const qlonglong level =
            format::leadingDigits(security.text(QStringLiteral("drawinchargeaccess")));
        // At a level of 3, access 3 opens the drawer and access 2 does not. The count is tested
        // again because an unknown or shared name gets access 0, which would pass at a level of 0.
        if (!inCharge && (members.recordCount() != 1 || access < level)) {
            dialogs::msgBox(QStringLiteral(" You are not authorised to Open the Draw"),
                            dialogs::Icon::Information);
            return;
        }
        load();
        usertext->setText(staffname);
        // A member in charge gets the level stored with the drawer, not the one from the staff
        // list, where the name may be missing or shared.
        accesstext->setText(inCharge ? security.text(QStringLiteral("drawinchargeaccess"))
                                     : QString::number(access));
        // Opening for another reason is offered to the member in charge or at access 4 exactly;
        // the test is not for 4 and above.
        changebutt->setVisible(inCharge || access == 4);
        show();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Gives the message for an amount that may not be taken, or an empty text when it may. An empty
// zeroMessage therefore lets zero and an empty box through, and callers that pass none must test
// for zero themselves.
QString drawform::refusal(const TypedAmount& a, const QString& zeroMessage, bool zeroAllowed) {
    switch (a.kind) {
        case TypedAmount::Kind::Amount:
            return {};
        case TypedAmount::Kind::Zero:
        case TypedAmount::Kind::Empty:
            return zeroAllowed ? QString() : zeroMessage;
        case TypedAmount::Kind::NotANumber:
            return QStringLiteral(
                "The Amount entered is not a valid amount of money, please try "
                "again");
        case TypedAmount::Kind::Negative:
            return QStringLiteral("The Amount entered may not be less than Zero, please try again");
        case TypedAmount::Kind::TooLarge:
            return QStringLiteral("The Amount entered is too large, please try again");
    }
    return {};
}

// Shows the message and answers true when the amount is refused, so callers can simply return.
// Zero is refused whenever zeroMessage has a text.
bool drawform::refused(const TypedAmount& amount, const QString& zeroMessage) {
    const QString why = refusal(amount, zeroMessage);
    if (why.isEmpty()) return false;
    dialogs::msgBox(why, dialogs::Icon::Critical);
    return true;
}

// Runs a recording and settles what a failure means. The caller gets what the recording returned,
// or Before when the movement turns out to be on record despite an error, or nullopt when it is
// not.
std::optional<Moved> drawform::record(const QString& id, const Recording& recording,
                                      const Failure& failed) {
    // Kept outside the try: if glopath itself fails the path stays empty, and there is no database
    // to search for the movement.
    QString path;
    QString failure;
    int number = 0;
    try {
        path = app::glopath();
        DrawerDatabases dbs = drawerdatabases(path);
        return recording(dbs, id);
    } catch (const db::DbError& e) {
        failure = e.description();
        number = e.number();
    } catch (const devices::DeviceError& e) {
        failure = e.description();
        number = e.number();
    }
    // A failure once the shared commit stood leaves the movement recorded: it is never to be
    // taken again.
    if (!path.isEmpty() && movementrecorded(path, id))
        return Moved{Kick::NotAttached, Stood::Before};
    // Reached only when the movement was not found recorded. A caller's own handler also gets the
    // error number, which the general message leaves out.
    if (failed)
        failed(failure, number);
    else
        dialogs::unableToComplete(failure);
    // The member has been told by now, so callers return without a message of their own.
    return std::nullopt;
}

// The common course of pay-outs, wages, cash added and tips: record, report the drawer, tell how
// the record stands, go back to the order screen. The id is new on each call, so pressing the
// button again makes a new movement.
void drawform::move(const Recording& movement) {
    const std::optional<Moved> moved = record(newmovementid(), movement);
    // If the drawer did not open, reported() gives the message and the member stays on this
    // screen.
    if (!moved || !reported(moved->kick)) return;
    told(moved->stood, QStringLiteral("movement"));
    returntoorder();
}

// Says only what the member has to know to avoid repeating the entry, and is silent when
// everything was written.
void drawform::told(Stood stood, const QString& what) {
    switch (stood) {
        case Stood::Whole:
            return;
        case Stood::Owed:
            dialogs::msgBox(QStringLiteral("The ") + what +
                                QStringLiteral(" is recorded. This workstation's own drawer "
                                               "records of it are written at its next drawer "
                                               "movement or start: please do not repeat it."),
                            dialogs::Icon::Information);
            return;
        case Stood::Before:
            dialogs::msgBox(QStringLiteral("The ") + what +
                                QStringLiteral(" is recorded already: it is not recorded again."),
                            dialogs::Icon::Information);
            return;
    }
}

// Turns a database or device error into a message and false. Callers that need the result return
// on false, while those that only print or unlock go on regardless.
bool drawform::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
    return false;
}

// Sets the font for a printout to come. Without a size, the printer keeps the one it has.
void drawform::readyfont(const QString& name, std::optional<double> size) {
    try {
        devices::printers().setFontName(name);
        if (size) devices::printers().setFontSize(*size);
    } catch (const devices::DeviceError&) {
        // The printout that follows, if any, reports its printer itself.
    }
}

// Answers whether the drawer opened. If not, it tells the member and sets the mark to Ended, so
// callers need only return.
bool drawform::reported(Kick kick) {
    if (opened(kick)) return true;
    dialogs::msgBox(drawerfailedmessage(), dialogs::Icon::Critical);
    setmark(Mark::Ended);
    return false;
}

}  // namespace tillora::drawer
