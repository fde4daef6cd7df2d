#include "printing/messform.h"

#include <QMouseEvent>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "printing/kitchenprinter.h"
#include "printing/printout.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

namespace {

constexpr int kLongestMessage = 40;

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kPaleYellow(255, 255, 192);

void colours(QWidget* w, const QColor& back, const QColor& fore) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::ButtonText, fore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A quick message stored on a row: its button's number 0 to 3 and its text. A row that
// carries neither (the options row) is no quick message.
enum class Row { Skip, Apply, Stop };

Row quickMessage(const db::Recordset& rs, int& button, QString& text) {
    const bool noSender = rs.isNull(QStringLiteral("sender"));
    const bool noReceiver = rs.isNull(QStringLiteral("receiver"));
    if (noSender && (noReceiver || rs.text(QStringLiteral("receiver")).isEmpty())) return Row::Skip;
    if (noSender || noReceiver) return Row::Stop;
    const double sender = rs.number(QStringLiteral("sender"));
    if (sender != 0 && sender != 1 && sender != 2 && sender != 3) return Row::Stop;
    button = static_cast<int>(sender);
    text = rs.text(QStringLiteral("receiver"));
    return Row::Apply;
}

}  // namespace

messform::messform() : forms::Form(QStringLiteral("messform")) {}

void messform::createControls(QWidget* w) {
    colours(w, kBlue, kWhite);
    mframe = named(new QGroupBox(QStringLiteral("Message"), w), QStringLiteral("mframe"));
    forms::placeExact(mframe, {0, 0, 5985, 5130});
    forms::setDesignFont(mframe, QStringLiteral("Arial"), 9.75);
    colours(mframe, kBlue, kWhite);
    mframe->setFlat(true);  // no border

    // The white frames behind the quick buttons, the message and the three commands.
    const forms::Twips frames[] = {
        {240, 480, 5520, 975}, {720, 2040, 4575, 615}, {360, 3240, 5400, 1455}};
    for (int i = 0; i < 3; ++i) {
        Shape1[i] = named(new QFrame(mframe), QStringLiteral("Shape1_%1").arg(i));
        Shape1[i]->setFrameShape(QFrame::Box);
        QPalette p = Shape1[i]->palette();
        p.setColor(QPalette::WindowText, kWhite);
        Shape1[i]->setPalette(p);
        forms::placeExact(Shape1[i], frames[i]);
    }

    const forms::Twips quick[] = {{360, 600, 1215, 735},
                                  {1560, 600, 1335, 735},
                                  {2880, 600, 1455, 735},
                                  {4320, 600, 1335, 735}};
    for (int i = 0; i < 4; ++i) {
        // A long quick message wraps and shrinks inside its button.
        Command9[i] = named(new forms::WrapButton(QStringLiteral(" "), mframe),
                            QStringLiteral("Command9_%1").arg(i));
        forms::placeExact(Command9[i], quick[i]);
        forms::setDesignFont(Command9[i], QStringLiteral("Arial"), 9.75);
        colours(Command9[i], kPaleYellow, Qt::black);
        Command9[i]->installEventFilter(this);
        connect(Command9[i], &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
    }

    messtext = named(new QLineEdit(mframe), QStringLiteral("messtext"));
    forms::placeExact(messtext, {840, 2160, 4335, 375});
    forms::setDesignFont(messtext, QStringLiteral("Arial"), 9.75);
    messtext->setMaxLength(kLongestMessage);
    QPalette white = messtext->palette();
    white.setColor(QPalette::Base, kWhite);
    white.setColor(QPalette::Text, Qt::black);
    messtext->setPalette(white);

    const auto command = [&](QPointer<QPushButton>& slot, const char* name, const char* caption,
                             forms::Twips rect, double points) {
        slot =
            named(new QPushButton(QString::fromLatin1(caption), mframe), QString::fromLatin1(name));
        forms::placeExact(slot, rect);
        forms::setDesignFont(slot, QStringLiteral("Arial"), points);
        colours(slot, kWhite, Qt::black);
    };
    command(Command7, "Command7", "To Kitchen", {480, 3360, 1695, 1215}, 12);
    command(Command10, "Command10", "HIDE", {2400, 3600, 1335, 855}, 9.75);
    command(Command8, "Command8", "To Bar", {3960, 3360, 1695, 1215}, 12);
    connect(Command7, &QPushButton::clicked, this, &messform::Command7_Click);
    connect(Command10, &QPushButton::clicked, this, &messform::Command10_Click);
    connect(Command8, &QPushButton::clicked, this, &messform::Command8_Click);

    Label6 = named(new QLabel(QStringLiteral("Right Mouse Click to Edit Quick Buttons"), mframe),
                   QStringLiteral("Label6"));
    forms::placeExact(Label6, {240, 4800, 5655, 330});
    forms::setDesignFont(Label6, QStringLiteral("Arial"), 12);
    Label6->setAlignment(Qt::AlignCenter);
    colours(Label6, kBlue, kWhite);
}

void messform::formLoad() {
    try {
        const db::Recordset rows = db::Recordset::select(
            db::Database::open(app::glopath()),
            QStringLiteral("SELECT sender, receiver FROM intranet ORDER BY rowid"));
        for (db::Recordset rs = rows; !rs.eof(); rs.moveNext()) {
            int button = 0;
            QString text;
            const Row row = quickMessage(rs, button, text);
            if (row == Row::Stop) break;
            if (row == Row::Apply) Command9[button]->setText(text);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

bool messform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 4; ++i) {
            if (watched != Command9[i]) continue;
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (button != Qt::LeftButton) {
                Command9_MouseUp(i, button);
                return true;
            }
        }
    }
    return forms::Form::eventFilter(watched, event);
}

void messform::Command9_Click(int index) {
    messtext->setText(
        (messtext->text() + QLatin1Char(' ') + Command9[index]->text() + QLatin1Char(' '))
            .left(kLongestMessage));
    messtext->setFocus();
}

void messform::Command9_MouseUp(int index, Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    const QString answer =
        dialogs::inputBox(QStringLiteral("Enter a new Quick Messege for this button"));
    const QString trimmed = answer.trimmed();
    if (trimmed.isEmpty()) return;
    if (answer.size() > kLongestQuickMessage) {
        dialogs::msgBox(QStringLiteral("A Quick Message may hold at most %1 characters, please "
                                       "try again")
                            .arg(kLongestQuickMessage),
                        dialogs::Icon::Exclamation);
        return;
    }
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
    Command9[index]->setText(answer);
}

void messform::send(int station) {
    const bool kitchen = station == 0;
    bool found = false;
    // A message that did not print stays on the pad for another try.
    const bool printed = runPrintout([&] {
        found = findStationPrinter(kitchen ? Station::Kitchen : Station::Bar);
        if (!found) return;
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

void messform::Command10_Click() {
    messtext->setText(QString());
    hide();
}

}  // namespace tillora::printing
