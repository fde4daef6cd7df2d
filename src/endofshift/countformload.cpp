// The count screen's opening: the shift's figures, the drawer opened for the count, the float to
// leave; and its roads out.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/diag/diag.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/money/typedamount.h"
#include "common/shell/shell.h"
#include "drawer/rules/kick.h"
#include "endofshift/countform.h"
#include "endofshift/rules/completion.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/snapshot.h"
#include "startup/splash.h"

namespace tillora::endofshift {

namespace {

// The start screen loaded behind the count, not shown.
void loadsplash() {
    forms::instance<startup::splash>().load();
}

// Why a float answered cannot be left in the drawer; empty when it can.
QString floatrefusal(const TypedAmount& answer) {
    // The three kinds that only break reach the empty return, and askfloat() takes an empty text
    // as acceptance. A blank answer and a zero are therefore as good as an amount, while each
    // refused kind carries its own message.
    switch (answer.kind) {
        case TypedAmount::Kind::NotANumber:
            return QStringLiteral(
                "The Amount entered is not a valid amount of money, please try again");
        case TypedAmount::Kind::Negative:
            return QStringLiteral("The Amount entered may not be less than Zero, please try again");
        case TypedAmount::Kind::TooLarge:
            return QStringLiteral("The Amount entered is too large, please try again");
        case TypedAmount::Kind::Empty:
        case TypedAmount::Kind::Zero:
        case TypedAmount::Kind::Amount:
            break;
    }
    return {};
}

}  // namespace

// The steps depend on each other: the members are cleared, the databases read, the printers chosen
// and the figures shown before the drawer is opened and the float asked for. Two failures end the
// opening early: a database error, before any figure is shown, and a drawer that would not open,
// before the float question.
void countform::formLoad() {
    // What the last opening and its prints left belongs to that visit only.
    shiftcashreceived = 0;
    shown_ = CountScreen();
    guests_ = 0;
    workstationid.clear();
    vouchernames = {};
    vouchertotals = {};
    drawport.clear();
    // settle() refuses to print while this holds a text, so a failure left from an earlier opening
    // would block the report of a shift that was read well.
    unread_.reset();

    CountSettings settings;
    ShiftBoxes figures;
    try {
        db::Database local = app::localDatabase();
        db::Database shared = app::sharedDatabase();
        settings = readcountsettings(local, shared);
        // A payment whose takings this workstation's database is still owed counts in them.
        applyowedpayments(local, shared);
        // Read only after the owed parts are in. If a completed shift was among them, its local
        // part has just emptied the shift tables, and these are the figures of the next shift. An
        // owed part that cannot be brought in throws, and the opening then fails just as an
        // unreadable figure makes it fail.
        figures = readshiftboxes(local);
    } catch (const db::DbError& e) {
        // Without the shift's figures there is nothing to count against or to report.
        unread_ = e.description();
        dialogs::unableToComplete(e.description());
        return;
    }

    // The last printer found wins. With both installed and the drawer in use, the report goes to
    // the drawer's printer; with the drawer's printer absent it stays on the bill printer. With
    // neither found the name stays empty, and settle() then prints without selecting a printer
    // first.
    reportprinter_.clear();
    if (devices::findprinter(settings.billprinter, devices::Match::Exact).found)
        reportprinter_ = settings.billprinter;
    if (settings.cashdrawer) {
        const devices::Found drawer =
            devices::findprinter(settings.drawprinter, devices::Match::Exact);
        if (drawer.found) {
            // Set only for a drawer that is switched on and whose printer is found; opendrawer()
            // takes an empty port as nothing to open.
            drawport = drawer.port;
            reportprinter_ = settings.drawprinter;
        }
    }
    closebatch->setVisible(settings.usepaygetway);
    applymask(settings.domistring);

    // The report is still to be printed; the screen opens red (createControls) until the count
    // shows the drawer is not short.
    reportprinted_ = false;
    // Goes with the flag above: Command2_Click() sets both once settle() succeeds, but
    // Command1_Click() asks only the flag before it lets the shift be completed.
    prtext->clear();

    // The figures go through setfigure() with their CountScreen field because the report and the
    // Z-read row take them from shown_, not from the boxes. A figure written to a box alone would
    // be missing from both.
    setfigure(&CountScreen::cardtext, cardtext.data(), figures.cardtext);
    setfigure(&CountScreen::cashdockets, cashdockets.data(), figures.cashdockets);
    setfigure(&CountScreen::gifttext, gifttext.data(), figures.gifttext);
    setfigure(&CountScreen::chequetext, chequetext.data(), figures.chequetext);
    setfigure(&CountScreen::depcardtext, depcardtext.data(), figures.depcardtext);
    setfigure(&CountScreen::depchequetext, depchequetext.data(), figures.depchequetext);
    setfigure(&CountScreen::depcashtext, depcashtext.data(), figures.depcashtext);
    setfigure(&CountScreen::depgifttext, depgifttext.data(), figures.depgifttext);
    setfigure(&CountScreen::functext, functext.data(), figures.functext);
    // Kept in a member of its own, which settle() copies into the screen it hands to the report.
    shiftcashreceived = figures.shiftcashreceived;
    setfigure(&CountScreen::shouldtotaltext, shouldtotaltext.data(), figures.shouldtotaltext);
    setfigure(&CountScreen::floattext, floattext.data(), figures.floattext);

    if (!opendrawer(settings)) return;
    askfloat();
    // Strictly less: with 120.50 expected in the drawer, a float of 150.00 brings the message and
    // one of 120.50 does not. The message only informs: the float stays as answered and is not
    // asked for again.
    if (format::val(shown_.shouldtotaltext) < format::val(shown_.floatleft)) {
        dialogs::msgBox(
            usertext->text() +
                format::lines({QStringLiteral("Important"), QString(23, QLatin1Char('=')),
                               QStringLiteral(" There is only ") + shown_.shouldtotaltext +
                                   QLatin1Char(' ') +
                                   preferences::settings().business().currsymbol +
                                   QStringLiteral(" in the Drawer, you must reduce "
                                                  "the amount of float you leave "
                                                  "behind")}),
            dialogs::Icon::Information);
        loadsplash();
    }
}

// True also when there is nothing to open, because no drawer is switched on or no port was found,
// so that formLoad() goes on to the float. False comes only from a fallback that failed.
bool countform::opendrawer(const CountSettings& settings) {
    if (!settings.cashdrawer || drawport.trimmed().isEmpty()) return true;
    // Started before the port is tried, so the time logged for a fallback includes the failed
    // write before it.
    const diag::Stopwatch took;
    try {
        devices::write(drawport, drawer::kickcommand(settings.cdstring));
        drawer::logkick(drawport, settings.billprinter, drawer::Kick::Port, took.ms());
        return true;
    } catch (const devices::DeviceError&) {
        // The port would not take the kick: the bill printer's driver gets the letter its
        // control font turns into it.
        const bool opened = drawerfallback(settings);
        drawer::logkick(drawport, settings.billprinter,
                        opened ? drawer::Kick::Fallback : drawer::Kick::Failed, took.ms());
        return opened;
    }
}

bool countform::drawerfallback(const CountSettings& settings) {
    // The lookup also makes the bill printer the current one, which the print below relies on:
    // formLoad() may have looked up the drawer's printer last. settle() selects the report's
    // printer again for the same reason.
    if (!devices::findprinter(settings.billprinter, devices::Match::Exact).found) {
        dialogs::msgBox(
            format::lines({QStringLiteral("Important"), QString(22, QLatin1Char('=')),
                           QStringLiteral("Tillora tried to locate the ") + settings.billprinter +
                               QStringLiteral(" Printer, but, the printer could not be found"),
                           QStringLiteral("Please ensure the printer is installed in Windows "
                                          "Printers and Faxes and in Tillora")}),
            dialogs::Icon::Critical);
        // Nothing of the shift has been written: the program can end where it stands.
        db::closeAll();
        shell::endProgram(0);
    }
    devices::Printers& p = devices::printers();
    try {
        // The font has to be set before the letter is printed; in an ordinary font the A would
        // come out as text and the drawer would stay shut.
        p.setFontSize(10);
        p.setFontName(QStringLiteral("control"));
        p.print({QStringLiteral("A")});
        p.endDoc();
        return true;
    } catch (const devices::DeviceError& e) {
        // A failure to drop the document is swallowed here so that the message below still tells
        // of the first error, the one that kept the drawer shut.
        try {
            p.abandonDoc();
        } catch (const devices::DeviceError&) {
            // Nothing was handed on; there is nothing more to drop.
        }
        dialogs::msgBox(QStringLiteral("The Error ") + format::str(e.number()) + QLatin1Char(' ') +
                            e.description() +
                            QStringLiteral(" has occured, most likely there is NO CASHDRAWER "
                                           "attached to this computer, attach a cashdrawer and try "
                                           "again"),
                        dialogs::Icon::Critical);
        loadsplash();
        return false;
    }
}

// Asks until the answer is acceptable; a refused one brings its message and the same question
// again. An answer of -5 is refused, 150 is kept as 150.00 and 0 as 0.00.
void countform::askfloat() {
    for (;;) {
        const TypedAmount answer = readTypedAmount(dialogs::inputBox(
            QStringLiteral("Please enter the amount of Float you will leave in the drawer")));
        const QString refusal = floatrefusal(answer);
        if (refusal.isEmpty()) {
            // A blank answer stays blank rather than becoming 0.00, so the screen still tells no
            // answer from a float of zero.
            setfigure(&CountScreen::floatleft, floatleft.data(),
                      answer.kind == TypedAmount::Kind::Empty
                          ? QString()
                          : answer.value.format(QStringLiteral("####0.00")));
            return;
        }
        dialogs::msgBox(refusal, dialogs::Icon::Exclamation);
    }
}

// What this visit left in the members is not cleared here; formLoad() does that at the next
// opening, when the figures are read afresh.
void countform::Command3_Click() {
    unload();
    forms::instance<orderentry::enterceipt>().show();
}

void countform::Command4_Click() {
    dialogs::msgBox(
        format::lines({QStringLiteral("Information"), QString(28, QLatin1Char('=')),
                       QStringLiteral("Visit the Setup and Preferences Screen, and enusre that "
                                      "Tillora is switched to SECURE POS"),
                       QStringLiteral("Once a Staffmembers clocks out, a Xread/Zread Report will "
                                      "be issued by Tillora for the Staffmember")}),
        dialogs::Icon::Information);
}

void countform::keybutt_Click() {
    if (!shell::startProgram(shell::Program::OnScreenKeyboard, shell::Window::NormalFocus))
        dialogs::unableToComplete(QStringLiteral("The On screen Keyboard could not be started"));
}

}  // namespace tillora::endofshift
