// The drawer screen's movements of cash: cash added and cash tips, the starting float,
// pay-outs, cash wages, the count and an opening for another reason.
#include "common/app/openers.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "drawer/drawform.h"
#include "drawer/rules/movements.h"
#include "drawer/rules/printouts.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/snapshot.h"
#include "startup/splash.h"
#include "stock/stockscreens.h"

namespace tillora::drawer {

namespace {

using dialogs::Icon;

void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

// Raised as well as shown, because the frames can lie over one another on the same screen.
void open(QGroupBox* frame) {
    frame->setVisible(true);
    frame->raise();
}

db::Database localDatabase() {
    return db::Database::open(QString::fromLatin1(db::kLocalDatabase));
}

// "Important", a line of `rule` equals signs and the text, as the drawer's notices read.
QString important(int rule, const QString& text) {
    return format::lines({QStringLiteral("Important"), QString(rule, QLatin1Char('=')), text});
}

const QString kGreaterThanZero = QStringLiteral("You must enter an Amount, greater than Zero");

}  // namespace

// Adds cash to the drawer after a yes from the member. move() does the recording, the messages and
// the way back to the order screen.
void drawform::addbutt_Click() {
    const QString answer = dialogs::inputBox(
        QStringLiteral("Enter the Amount you would like to add to the Cash Drawer"),
        QStringLiteral("Tillora"));
    const TypedAmount typed = readTypedAmount(answer);
    // Empty is tested first and leaves without a word. refused() treats it like zero and would
    // show the message.
    if (typed.kind == TypedAmount::Kind::Empty || refused(typed, kGreaterThanZero)) return;
    const dialogs::Answer sure = dialogs::msgBox(
        usertext->text() + QStringLiteral(" are u sure you want to add ") +
            typed.value.format(QStringLiteral("###0.00")) + QStringLiteral("$ to the till ?"),
        Icon::Question, dialogs::Buttons::YesNo);
    // A billprinter_ holding the text "false" stops the addition just as any answer but Yes does.
    if (billprinter_ == QLatin1String("false") || sure != dialogs::Answer::Yes) return;
    readyfont(QStringLiteral("Arial"), 12);
    move([&](DrawerDatabases& dbs, const QString& id) {
        return addcash(dbs, id, op(), drawer(), CashIn::Cash, typed.value);
    });
}

// Works like addbutt_Click but without the question, and the amount is recorded as tips, not as
// plain cash.
void drawform::addcashtips_Click() {
    const TypedAmount typed = readTypedAmount(dialogs::inputBox(
        QStringLiteral("Enter the Amount of Cash Tips, received from the customer")));
    if (typed.kind == TypedAmount::Kind::Empty || refused(typed, kGreaterThanZero)) return;
    move([&](DrawerDatabases& dbs, const QString& id) {
        return addcash(dbs, id, op(), drawer(), CashIn::Tips, typed.value);
    });
}

// Opens the entry of the starting float and the drawer with it. The amount is recorded later, by
// processfloat, when ok1butt is pressed.
void drawform::floatbutt_Click() {
    staffframe->setVisible(false);
    StartingFloat stored;
    if (!attempt([&] {
            db::Database local = localDatabase();
            stored = readfloat(local);
        }))
        return;
    // A stored amount of zero is read as no float counted yet, which agrees with processfloat
    // refusing a float of zero.
    if (!stored.amount.isZero()) {
        dialogs::msgBox(stored.who.toUpper() +
                            QStringLiteral(" has counted the float already at ") + stored.when,
                        Icon::Critical);
        return;
    }
    setVisible({countbutt, addbutt, staffbutt, changebutt, paybutt}, false);
    setVisible({Label7, floattext}, true);
    open(Frame2);
    floattext->clear();
    floattext->setFocus();
    ok1butt->setVisible(true);
    readyfont(QStringLiteral("Arial"));
    // The drawer opens first; only an opened drawer waits for its float.
    if (!reported(opencashdrawer(drawer(), PortTest::None))) return;
    // Set only after the drawer opened; for one that did not, reported() has set the mark to Ended
    // instead.
    setmark(Mark::Waiting);
    // The result is not looked at: if the mark cannot be written the member is told, and the entry
    // of the float goes on.
    attempt([&] {
        db::Database local = localDatabase();
        markdrawer(local, marktext(mark_), usertext->text());
    });
}

void drawform::ok1butt_Click() {
    processfloat();
}

// Records the float typed, prints it and goes back to the order screen. Until the recording
// succeeds the frame stays open, so the member can press OK again.
void drawform::processfloat() {
    const TypedAmount typed = readTypedAmount(floattext->text());
    if (refused(typed,
                usertext->text() + QStringLiteral(", you must enter a Starting Float to continue")))
        return;
    // The drawer was opened by floatbutt_Click, so there is no kick to report here and only the
    // Stood of recordfloat matters.
    const std::optional<Moved> moved =
        record(newmovementid(), [&](DrawerDatabases& dbs, const QString& id) {
            return Moved{Kick::NotAttached,
                         recordfloat(dbs, id, {usertext->text(), stationid_}, typed.value)};
        });
    if (!moved) return;
    told(moved->stood, QStringLiteral("float"));
    // Comes after the return above, so a float that failed to record leaves the mark as it was.
    setmark(Mark::Ended);
    setVisible({floattext, Label7, ok1butt}, false);
    paybutt->setVisible(true);
    Frame2->setVisible(false);
    // Printed once the float is on record: a printer that fails is told, but neither undoes the
    // float nor holds up the way back.
    attempt([&] { printfloat(billprinter_, usertext->text(), typed.value); });
    // returntoorder is not used here because it also calls clrall on the order screen.
    orderentry::enterceipt& order = forms::loaded<orderentry::enterceipt>();
    attempt([&] { order.unlocktable(order.table->text()); });
    // The order screen comes back as it was.
    unload();
    order.show();
}

// Leaves the float entry without recording anything and goes to the splash screen, not to the
// order screen.
void drawform::Command2_Click() {
    Frame2->setVisible(false);
    floattext->clear();
    unload();
    forms::loaded<startup::splash>().show();
}

// Hides the buttons that would be in a frame's way and notes which of them were showing. A button
// hidden for another reason, such as changebutt for a member without the access for it, is not
// noted and so does not appear when the frame closes.
void drawform::hideforframe(std::initializer_list<QWidget*> controls) {
    for (QWidget* c : controls)
        if (!c->isHidden()) {
            // Noted before it is hidden. If a second frame opens over the first, only the buttons
            // still showing are added, so none is noted twice.
            framehid_.emplace_back(c);
            c->setVisible(false);
        }
}

// Undoes the hiding done by hideforframe. The list is emptied at the end, so a second call does
// nothing.
void drawform::restorebuttons() {
    // A QPointer turns null when its widget is destroyed, hence the test before each use.
    for (const QPointer<QWidget>& c : framehid_)
        if (c) c->setVisible(true);
    framehid_.clear();
}

// Opens the pay-out frame. The buttons go through hideforframe so that Command1_Click or
// suppbutt_Click can bring back just those that were showing.
void drawform::paybutt_Click() {
    staffframe->setVisible(false);
    hideforframe({countbutt, addbutt, staffbutt, changebutt, floatbutt});
    setVisible({Label9, vendlist, Label5, Label6, payreason, payamount, okobutt}, true);
    open(Frame1);
}

void drawform::okobutt_Click() {
    if (vendlist->currentText().isEmpty()) {
        dialogs::msgBox(QStringLiteral("You must select a receiver of the amount from the list, "
                                       "please try again"),
                        Icon::Exclamation);
        return;
    }
    process_expense();
}

// Checks a pay-out and records it. The checks run in order and the first that fails gives its
// message and returns, with nothing recorded and the entries kept.
void drawform::process_expense() {
    const QString receiver = vendlist->currentText();
    const QString member = usertext->text();
    const QString reason = payreason->text();
    const TypedAmount typed = readTypedAmount(payamount->text());
    const auto refuse = [](const QString& text) { dialogs::msgBox(text, Icon::Exclamation); };
    if (receiver.isEmpty())
        return refuse(QStringLiteral("You must enter a receiver of the cash amount"));
    // Zero and an empty box are let through to the positive() check below, which addresses the
    // member by name. The other kinds get their message here.
    if (typed.kind != TypedAmount::Kind::Zero && typed.kind != TypedAmount::Kind::Empty)
        if (const QString why = refusal(typed, QString()); !why.isEmpty()) return refuse(why);
    // The limit is the cash formLoad read as expected in the drawer. With 100.00 expected, 100.00
    // may be paid and 100.01 may not.
    if (expectedcash_ < typed.value)
        return refuse(QStringLiteral("Sorry you don't have enough money for ") + reason);
    if (!positive(typed.value))
        return refuse(member + QStringLiteral(", you must enter the amount"));
    // Blanks are no reason: the pay-out log and the expense must say what the cash went on.
    if (reason.trimmed().isEmpty())
        return refuse(member + QStringLiteral(", you must enter a reason for payment"));
    // Only amounts the coins in the drawer can make up are paid.
    const qint64 cents = typed.value.units() / (Money::kScale / 100);
    // With rounding_ 5, an amount of 12.37 is 1237 cents and leaves 2, so it is refused; 12.35
    // leaves 0 and passes. A rounding_ of 0 becomes 1, which refuses nothing and avoids a division
    // by zero.
    const qint64 remainder = cents % (rounding_ == 0 ? 1 : rounding_);
    if (remainder != 0)
        return refuse(member + QStringLiteral(", this amount may not be paid, due to") +
                      format::str(double(remainder)) +
                      QStringLiteral(" c pieces being unavailable"));

    // Set after the last check and before the movement, so the mark is Ended whether or not the
    // recording succeeds.
    setmark(Mark::Ended);
    // The last value tells payout whether there is a bill printer; the text "false" in
    // billprinter_ stands for none.
    move([&](DrawerDatabases& dbs, const QString& id) {
        return payout(dbs, id, op(), drawer(),
                      {receiver, reason, typed.value, billprinter_ != QLatin1String("false")});
    });
}

// Drops the entries and closes the frame, then shows again the buttons that paybutt_Click hid.
void drawform::Command1_Click() {
    payreason->clear();
    payamount->clear();
    Frame1->setVisible(false);
    restorebuttons();
}

void drawform::suppbutt_Click() {
    Frame1->setVisible(false);
    // The drawer screen waits beneath the supplier screen whole, to be shown again at its EXIT.
    restorebuttons();
    // Must be set before the other screen shows. Otherwise formDeactivate would bring up the order
    // screen and hide this one.
    otherform_ = true;
    forms::instance<stock::vendcardform>().show();
}

// Opens the wages frame over the other buttons; ok2butt_Click pays and clcbutt_Click closes it.
void drawform::staffbutt_Click() {
    setVisible({staffcombo, ok2butt, Label8}, true);
    open(staffframe);
    hideforframe({addbutt, countbutt, changebutt});
    // The member chooses whom to pay; nobody stands chosen.
    staffcombo->setCurrentIndex(-1);
}

// Checks the wages and the member chosen, then pays through move(), which goes back to the order
// screen when all went well.
void drawform::ok2butt_Click() {
    const TypedAmount typed = readTypedAmount(cashwages->text());
    // Only text that gives no usable number is refused here. Zero, an empty box and a negative
    // amount fall to the positive() check further down.
    if (typed.kind == TypedAmount::Kind::NotANumber || typed.kind == TypedAmount::Kind::TooLarge) {
        dialogs::msgBox(refusal(typed, QString()), Icon::Critical);
        return;
    }
    if (expectedcash_ < typed.value) {
        dialogs::msgBox(important(23, QStringLiteral("Sorry you don't have enough money for paying "
                                                     "these wages")),
                        Icon::Exclamation);
        return;
    }
    if (!positive(typed.value)) {
        dialogs::msgBox(important(23, QStringLiteral("You must enter an Amount, you wish to pay to "
                                                     "the staff member")),
                        Icon::Exclamation);
        return;
    }
    // staffbutt_Click leaves the list with nothing chosen, so the text is empty until the member
    // picks someone.
    const QString staffmember = staffcombo->currentText();
    if (staffmember.isEmpty()) {
        dialogs::msgBox(usertext->text() + QStringLiteral(", you must select a staffmember first"),
                        Icon::Critical);
        return;
    }
    move([&](DrawerDatabases& dbs, const QString& id) {
        return paywages(dbs, id, op(), drawer(), staffmember, typed.value);
    });
}

void drawform::clcbutt_Click() {
    cashwages->clear();
    staffframe->setVisible(false);
    restorebuttons();
}

// Counts the drawer: marks it open, opens it, asks for the amount, shows the running cash if there
// is any, and records the count beside the expected cash. A database or drawer failure on the way
// sets the mark to Ended and stops.
void drawform::countbutt_Click() {
    setVisible({staffbutt, addbutt, changebutt, paybutt, floatbutt}, false);
    setmark(Mark::Waiting);
    // The drawer is marked open before it opens: a count never finished stays on record.
    if (!attempt([&] {
            db::Database local = localDatabase();
            markdrawer(local, marktext(mark_), usertext->text());
        })) {
        // The open mark was not written and the drawer is still shut, so no count has begun that
        // the member could be held to.
        setmark(Mark::Ended);
        return;
    }
    if (!reported(opencashdrawer(drawer(), PortTest::None))) return;
    TypedAmount counted;
    // Only an acceptable amount ends the loop, because the drawer already stands open. Cancelling
    // or a blank answer just asks again; an empty drawer is entered as 0.00.
    for (;;) {
        counted = readTypedAmount(dialogs::inputBox(
            QStringLiteral("Please enter the amount, currently in the Cash Drawer")));
        if (counted.kind == TypedAmount::Kind::Empty) {
            dialogs::msgBox(QStringLiteral("You must enter the amount of money currently in drawer "
                                           "[0.00 if empty]"),
                            Icon::Exclamation);
            continue;
        }
        // Zero is allowed here, and refusal() then lets Empty pass as well, which is why Empty is
        // caught before this call.
        const QString why = refusal(counted, QString(), true);
        if (why.isEmpty()) break;
        dialogs::msgBox(why, Icon::Critical);
    }
    // Read after the count was typed, so the figure in the reminder can no longer affect the
    // amount entered.
    Money running;
    if (!attempt([&] {
            db::Database local = localDatabase();
            running = cashindrawer(local);
        })) {
        setmark(Mark::Ended);
        return;
    }
    // The amount is turned into text and back, so the test against zero and the message use the
    // same figure.
    const double shown = format::val(format::cstr(running.toDouble()));
    const bool remind = shown > 0;
    // The symbol is the one the order screen's load read: it is loaded first when it is not.
    if (remind) forms::loaded<orderentry::enterceipt>();
    if (remind)
        dialogs::msgBox(
            format::lines(
                {QStringLiteral("Important"), QString(24, QLatin1Char('=')),
                 QStringLiteral(
                     "Tillora would like to inform you, that there should be currently ") +
                     format::str(shown) + QLatin1Char(' ') +
                     preferences::settings().business().currsymbol +
                     QStringLiteral(" in this cash-drawer"),
                 QStringLiteral("It is recommended to view Draw access log in the Reports "
                                "section")}),
            Icon::Information);
    // One pattern serves both the expected and the counted amount, so the two are written alike in
    // the record.
    const QString pattern = QString::fromLatin1(remind ? kLogAmount : kPlainAmount);
    // The amount required is the expected cash from formLoad, not the running cash shown in the
    // reminder.
    const QString required = expectedcash_.format(pattern);
    // The kick was reported when the drawer opened above, so a NotAttached is passed back here and
    // not looked at.
    const std::optional<Moved> moved =
        record(newmovementid(), [&](DrawerDatabases& dbs, const QString& id) {
            return Moved{Kick::NotAttached,
                         recordcount(dbs, id, op(), required, counted.value.format(pattern))};
        });
    if (!moved) {
        setmark(Mark::Ended);
        return;
    }
    told(moved->stood, QStringLiteral("count"));
    setmark(remind ? Mark::Reminded : Mark::Ended);
    returntoorder();
}

// Opens the drawer for a reason that moves no money. A member who means to take cash is sent to
// the pay-out instead, where an amount and a reason are asked for.
void drawform::changebutt_Click() {
    if (dialogs::msgBox(
            usertext->text() + QStringLiteral(" are you taking any Cash from the Drawer ?"),
            Icon::Exclamation, dialogs::Buttons::YesNo) == dialogs::Answer::Yes) {
        dialogs::msgBox(usertext->text() +
                            QStringLiteral(" For proper transaction recording purposes, I highly "
                                           "Recommend the PAY SOMEONE IN CASH option"),
                        Icon::Exclamation);
        return;
    }
    setVisible({countbutt, addbutt}, false);
    // Calls record() directly and not move(), as the member stays on this screen afterwards.
    const std::optional<Moved> moved =
        record(newmovementid(), [&](DrawerDatabases& dbs, const QString& id) {
            return openforotherreason(dbs, id, op(), drawer());
        });
    // A drawer that failed to open is told by reported(), and then nothing is said of the record.
    if (moved && reported(moved->kick)) told(moved->stood, QStringLiteral("opening"));
}

}  // namespace tillora::drawer
