/*
 * Builds a short message for the kitchen or the bar and prints it as a ticket. formLoad() puts the
 * stored quick texts on four buttons; a left click appends a button's text to the message box, and
 * a right click, caught by the event filter, stores a new text for that button. Both send commands
 * go through send(), which picks the printer and prints inside runPrintout(), and gives up the
 * message only after a successful print. The button's number, 0 to 3, ties together the array
 * index, the captured click and the stored sender value.
 */
#include "printing/messform.h"

#include <QMouseEvent>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "printing/kitchenprinter.h"
#include "printing/printout.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

namespace {

// Serves twice: as the limit on what can be typed in the box and as the cut when a quick message
// is appended.
constexpr int kLongestMessage = 40;

constexpr forms::Colour kBlue = forms::rgb(0, 0, 255);
constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);
constexpr forms::Colour kBlack = forms::rgb(0, 0, 0);

// The white frames behind the quick buttons, the message and the three commands.
constexpr forms::Twips shapeAt(int i) {
    // The frames follow the rows they enclose, so a row that moves needs its frame moved too. The
    // first runs from 480 down to 1455 and holds the quick buttons, which run from 600 to 1335.
    constexpr forms::Twips frames[] = {
        {240, 480, 5520, 975}, {720, 1680, 4575, 840}, {360, 3240, 5400, 1455}};
    return frames[i];
}

constexpr forms::Twips quickAt(int i) {
    constexpr forms::Twips quick[] = {{360, 600, 1215, 735},
                                      {1560, 600, 1335, 735},
                                      {2880, 600, 1455, 735},
                                      {4320, 600, 1335, 735}};
    return quick[i];
}

// A command of the pad, black on white.
constexpr forms::Control commandRow(const char* name, const char* text, forms::Twips rect,
                                    double points, forms::Fill fill) {
    return {.kind = forms::Kind::PlainButton,
            .name = name,
            .rect = rect,
            .caption = text,
            .font = forms::pt(points),
            .flags = forms::Exact,
            .back = kWhite,
            .fore = kBlack,
            .parent = "mframe",
            .slot = fill};
}

// A quick message stored on a row: its button's number 0 to 3 and its text. A row that
// carries neither (the options row) is no quick message.
enum class Row { Skip, Apply, Stop };

// Sorts a row into three cases. No sender and no receiver text is skipped; a half-filled row or a
// sender other than 0 to 3 stops the reading; the rest is applied. Sender 2 with "No salt" gives
// button 2 that text, while sender 5, or a text without a sender, gives Stop. button and text are
// written only for Apply.
Row quickMessage(const db::Recordset& rs, int& button, QString& text) {
    const bool noSender = rs.isNull(QStringLiteral("sender"));
    const bool noReceiver = rs.isNull(QStringLiteral("receiver"));
    if (noSender && (noReceiver || rs.text(QStringLiteral("receiver")).isEmpty())) return Row::Skip;
    if (noSender || noReceiver) return Row::Stop;
    const double sender = rs.number(QStringLiteral("sender"));
    // The number is compared before it is cast, so 1.5 stops the reading instead of being cut to
    // button 1.
    if (sender != 0 && sender != 1 && sender != 2 && sender != 3) return Row::Stop;
    button = static_cast<int>(sender);
    text = rs.text(QStringLiteral("receiver"));
    return Row::Apply;
}

}  // namespace

messform::messform() : forms::Form(QStringLiteral("messform")) {}

// The pad's controls, in the order they are made.
forms::Table messform::controls() {
    using forms::Kind;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        // A frame without a border: createControls makes it flat.
        {.kind = Kind::Section,
         .name = "mframe",
         .rect = {0, 0, 5985, 5130},
         .caption = "Message",
         .font = forms::pt(9.75),
         .flags = forms::Exact,
         .back = kBlue,
         .fore = kWhite,
         .slot = slot<&messform::mframe>},
        {.kind = Kind::Frame,
         .name = "Shape1",
         .flags = forms::Exact | forms::Boxed,
         .fore = kWhite,
         .parent = "mframe",
         .slot = slot<&messform::Shape1>,
         .count = 3,
         .at = shapeAt},
        // A long quick message wraps and shrinks inside its button.
        {.kind = Kind::Button,
         .name = "Command9",
         .caption = " ",
         .font = forms::pt(9.75),
         .flags = forms::Exact,
         .back = forms::rgb(255, 255, 192),
         .fore = kBlack,
         .parent = "mframe",
         .slot = slot<&messform::Command9>,
         .count = 4,
         .at = quickAt},
        {.kind = Kind::Box,
         .name = "messtext",
         .rect = {840, 1800, 4335, 600},
         .font = forms::pt(9.75),
         .flags = forms::Exact,
         .back = kWhite,
         .fore = kBlack,
         .parent = "mframe",
         .slot = slot<&messform::messtext>},
        commandRow("Command7", "To Kitchen", {480, 3360, 1695, 1215}, 12,
                   slot<&messform::Command7>),
        commandRow("Command10", "HIDE", {2400, 3600, 1335, 855}, 9.75, slot<&messform::Command10>),
        commandRow("Command8", "To Bar", {3960, 3360, 1695, 1215}, 12, slot<&messform::Command8>),
        {.kind = Kind::Label,
         .name = "Label6",
         .rect = {240, 4800, 5655, 330},
         .caption = "Right Mouse Click to Edit Quick Buttons",
         .font = forms::pt(12),
         .flags = forms::Exact,
         .back = kBlue,
         .fore = kWhite,
         .align = Qt::AlignCenter,
         .parent = "mframe",
         .slot = slot<&messform::Label6>},
    };
    return kControls;
}

void messform::createControls(QWidget* w) {
    // The pad is white on blue, and so is what lies on it without colours of its own.
    QPalette blue = w->palette();
    for (const QPalette::ColorRole back : {QPalette::Window, QPalette::Button, QPalette::Base})
        blue.setColor(back, QColor::fromRgb(kBlue.rgb));
    for (const QPalette::ColorRole fore : {QPalette::WindowText, QPalette::ButtonText})
        blue.setColor(fore, QColor::fromRgb(kWhite.rgb));
    w->setPalette(blue);
    // A child widget does not paint its palette's background by itself, so without this the blue
    // would not show.
    w->setAutoFillBackground(true);
    // Fills the control members through their slots, so everything below that touches a control
    // has to come after it.
    forms::build(w, controls(), *this);
    mframe->setFlat(true);
    messtext->setMaxLength(kLongestMessage);
    for (int i = 0; i < 4; ++i) {
        // clicked() answers only to the left mouse button; the filter is what lets a right click
        // reach Command9_MouseUp().
        Command9[i]->installEventFilter(this);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(Command9[i], &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
    }
    connect(Command7, &QPushButton::clicked, this, &messform::Command7_Click);
    connect(Command10, &QPushButton::clicked, this, &messform::Command10_Click);
    connect(Command8, &QPushButton::clicked, this, &messform::Command8_Click);
}

// Applies the rows in stored order, so when two rows name the same button the later one gives its
// caption. A button without a row keeps the blank caption it was built with, and a database
// failure is told without closing the pad.
void messform::formLoad() {
    try {
        const db::Recordset rows = db::Recordset::select(
            db::Database::open(app::glopath()),
            QStringLiteral("SELECT sender, receiver FROM intranet ORDER BY rowid"));
        for (db::Recordset rs = rows; !rs.eof(); rs.moveNext()) {
            int button = 0;
            QString text;
            const Row row = quickMessage(rs, button, text);
            // Ends the whole reading, not just this row: captions set by earlier rows stay and
            // later rows are not looked at.
            if (row == Row::Stop) break;
            if (row == Row::Apply) Command9[button]->setText(text);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Takes only releases of buttons other than the left one over a quick button. Left releases go on
// to the base class, since swallowing them would keep the button from ever being clicked. A middle
// release is consumed as well, though Command9_MouseUp() then does nothing with it.
bool messform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 4; ++i) {
            if (!forms::isControl(watched, Command9[i])) continue;
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (button != Qt::LeftButton) {
                Command9_MouseUp(i, button);
                return true;
            }
        }
    }
    return forms::Form::eventFilter(watched, event);
}

// Puts the quick text between two blanks and cuts the result at 40 characters. On an empty pad "No
// salt" gives " No salt " with 9 characters, and "Rare" after it gives 15. With 38 characters
// already there, only " N" of " No salt " still fits.
void messform::Command9_Click(int index) {
    messtext->setText(
        (messtext->text() + QLatin1Char(' ') + Command9[index]->text() + QLatin1Char(' '))
            .left(kLongestMessage));
    // Gives the focus back to the box, so that typing can go on after a button was pressed.
    messtext->setFocus();
}

void messform::Command9_MouseUp(int index, Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    const QString answer =
        dialogs::inputBox(QStringLiteral("Enter a new Quick Messege for this button"));
    const QString trimmed = answer.trimmed();
    if (trimmed.isEmpty()) return;
    // The length is taken from the untrimmed answer, because that is the text stored and shown;
    // the trimmed one serves the blank test and the search for an existing row.
    if (answer.size() > kLongestQuickMessage) {
        dialogs::msgBox(QStringLiteral("A Quick Message may hold at most %1 characters, please "
                                       "try again")
                            .arg(kLongestQuickMessage),
                        dialogs::Icon::Exclamation);
        return;
    }
    // A text that is already stored has its first row moved to this button instead of being stored
    // twice. Any other text is inserted as a new row; the button's former row is not deleted, and
    // formLoad() lets the later row win.
    try {
        db::Database shared = db::Database::open(app::glopath());
        // The text is matched as the database compares text: letter case ignored.
        const int changed = shared.execute(
            QStringLiteral(
                "UPDATE intranet SET sender = ?, receiver = ? WHERE rowid = "
                "(SELECT rowid FROM intranet WHERE receiver = ? ORDER BY rowid LIMIT 1)"),
            {index, answer, trimmed});
        if (changed == 0)
            shared.execute(QStringLiteral("INSERT INTO intranet (sender, receiver) VALUES (?, ?)"),
                           {index, answer});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Reached only when the database took the change, so after a failure the button still shows
    // its former text.
    Command9[index]->setText(answer);
}

// Prints the message for station 0, the kitchen, or for any other number, the bar. Two flags are
// needed for the outcome: runPrintout() also returns true when the printout left early because no
// printer was found, and only found tells that case from a printed ticket.
void messform::send(int station) {
    const bool kitchen = station == 0;
    bool found = false;
    // A message that did not print stays on the pad for another try.
    const bool printed = runPrintout([&] {
        // Comes first because it makes the station's printer current; the font settings and lines
        // that follow go to whichever printer is current. A database error thrown here is told by
        // runPrintout().
        found = findStationPrinter(kitchen ? Station::Kitchen : Station::Bar);
        if (!found) return;
        // Read before the first line is printed, so that a failure here leaves no ticket half
        // begun.
        const TicketCut cut = ticketcut();
        auto& p = devices::printers();
        quietly([&] { p.setFontName(QStringLiteral("fonta10")); });
        quietly([&] { p.setFontSize(12); });
        quietly([&] { p.setBold(false); });
        quietly([&] { p.setItalic(false); });
        const QString dashes(32, QLatin1Char('-'));
        p.print({QStringLiteral(" ")});
        p.print(
            {kitchen ? QStringLiteral("Messege for Kitchen") : QStringLiteral("Messege for Bar")});
        p.print({dashes});
        p.print({messtext->text()});
        p.print({dashes});
        endTicket(cut);
    });
    // Either flag being false leaves both the pad and its text in place.
    if (!printed || !found) return;
    messtext->setText(QString());
    hide();
    unload();
}

void messform::Command7_Click() {
    send(0);
}

void messform::Command8_Click() {
    send(1);
}

// Discards the message and hides the pad but, unlike send(), does not unload the form.
void messform::Command10_Click() {
    messtext->setText(QString());
    hide();
}

}  // namespace tillora::printing
