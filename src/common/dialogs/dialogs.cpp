/*
 * Shows message, input, file, colour and font dialogs through one replaceable backend. The free
 * functions hand each request to the backend that current() holds, at first ScreenBackend;
 * setBackend changes it for the calls that follow. On the screen a dialog is built over the owner
 * window, gets the touch style and a Centred filter, and runs modally until it is closed.
 * messageWindow and inputWindow only build their box, and the backend runs it.
 */
#include "common/dialogs/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "common/forms/canvas.h"
#include "common/forms/form.h"

namespace tillora::dialogs {

namespace {

// A finger's size at 1024 x 768: 48 pixels high, twice as wide.
constexpr int kButtonTwipsHigh = 720;
constexpr int kButtonTwipsWide = 1800;
constexpr double kTextPoints = 12;

// The screen a box belongs to: it stands over it, centred.
QWidget* owner() {
    // With no active form, Qt's active window serves. That may be null, and Centred then places
    // the box by the display instead.
    if (forms::Form* active = forms::activeForm()) return active->window();
    return QApplication::activeWindow();
}

QString boxTitle(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// Each arg fills the lowest marker left: the height goes to both %1, the width to %2 and the font
// size to %3. One decimal is kept, so a font scale of 1 gives 12.0pt.
QString touchStyle() {
    return QStringLiteral(
               "QDialog { border: 2px solid #404040; }"
               "QLabel, QPushButton, QLineEdit { font-size: %3pt; }"
               "QPushButton { min-height: %1px; min-width: %2px; }"
               "QLineEdit { min-height: %1px; }")
        .arg(forms::pixelsDown(kButtonTwipsHigh))
        .arg(forms::pixelsAcross(kButtonTwipsWide))
        .arg(kTextPoints * forms::displayFontScale(), 0, 'f', 1);
}

// Keeps a box centred over the screen it belongs to, also when it takes its final size only
// once shown; never off the display.
class Centred : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            // The cast holds because touchSized, which takes a QWidget, is where this filter is
            // installed.
            auto* box = static_cast<QWidget*>(watched);
            const QWidget* screen = box->parentWidget();
            const QRect display = forms::displayGeometry();
            const QRect over = screen ? screen->geometry() : display;
            QRect place = box->frameGeometry();
            place.moveCenter(over.center());
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp requires. On a display from 0 to 1023 a box 400 wide starts at 623 at
            // most; for one 1100 wide the bound would be -77, is raised to 0, and the box starts
            // at the left edge.
            place.moveLeft(std::clamp(place.left(), display.left(),
                                      std::max(display.left(), display.right() - place.width())));
            place.moveTop(std::clamp(place.top(), display.top(),
                                     std::max(display.top(), display.bottom() - place.height())));
            // A move sends neither Show nor Resize, so placing the box does not set off this
            // filter again.
            if (place.topLeft() != box->frameGeometry().topLeft()) box->move(place.topLeft());
        }
        // False lets the box go on to handle the event itself; the filter only looks on.
        return false;
    }
};

// The box is the filter's parent, so the filter lives as long as the box and is deleted with it.
void touchSized(QWidget* box) {
    box->installEventFilter(new Centred(box));
    box->setStyleSheet(touchStyle());
}

// A box's text as lines: the system's texts break their lines with a carriage return.
QString asLines(QString text) {
    // The pair must go first: with lone carriage returns replaced before it, each pair would
    // become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The widest a box may be: the display less a margin on each side, so that its text wraps and
// its buttons stay on the display.
int widest() {
    // If 480 twips come to 32 pixels, a display 1024 wide leaves 960 for the box.
    return forms::displayGeometry().width() - 2 * forms::pixelsAcross(480);
}

// A prompt wraps onto as many lines as the display's width needs.
void wrapWithin(QWidget* box) {
    // Labels still without text are passed over, such as the one that holds a message box's icon,
    // so the text has to be set before this is called.
    for (QLabel* label : box->findChildren<QLabel*>())
        if (!label->text().isEmpty()) label->setWordWrap(true);
    box->setMaximumWidth(widest());
}

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            break;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

class ScreenBackend : public Backend {
  public:
    Answer message(const Box& box) override {
        const std::unique_ptr<QMessageBox> mb = messageWindow(box);
        // Esc picks Qt's escape button: Cancel where there is one, No in a yes/no box, otherwise
        // the sole OK. Leaving a box that way therefore gives one of the answers below as well.
        switch (mb->exec()) {
            case QMessageBox::Yes:
                return Answer::Yes;
            case QMessageBox::No:
                return Answer::No;
            case QMessageBox::Cancel:
                return Answer::Cancel;
            default:
                return Answer::Ok;
        }
    }

    QString input(const Input& in) override {
        const std::unique_ptr<QInputDialog> dialog = inputWindow(in);
        // A cancelled box gives an empty string, the same as an empty text that was accepted.
        return dialog->exec() == QDialog::Accepted ? dialog->textValue() : QString();
    }

    std::optional<QString> file(const FileRequest& request) override {
        QFileDialog dialog(owner(), request.title);
        // The touch style and the centring work on Qt's own widgets, so the platform's dialog is
        // not used.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(fileFilter(request.filter));
        touchSized(&dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QColor> colour(const QColor& initial) override {
        return choose<QColorDialog>(initial, &QColorDialog::selectedColor);
    }

    std::optional<QFont> font(const QFont& initial) override {
        return choose<QFontDialog>(initial, &QFontDialog::selectedFont);
    }

  private:
    // A colour or font dialog of Qt's own drawing, touch-sized over the screen.
    template <class D, class V>
    static std::optional<V> choose(const V& initial, V (D::*selected)() const) {
        D dialog(initial, owner());
        dialog.setOption(D::DontUseNativeDialog);
        touchSized(&dialog);
        // The value is read only after acceptance, as selectedColor and selectedFont give what the
        // user confirmed; nullopt tells the caller to keep what it had.
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return (dialog.*selected)();
    }
};

ScreenBackend& screenBackend() {
    static ScreenBackend screen;
    return screen;
}

// Returned by reference so that setBackend can change the pointer itself. The pointer does not own
// its target: whoever sets a backend keeps it alive until another takes its place.
Backend*& current() {
    static Backend* backend = &screenBackend();
    return backend;
}

}  // namespace

std::unique_ptr<QMessageBox> messageWindow(const Box& box) {
    auto mb = std::make_unique<QMessageBox>(owner());
    mb->setWindowTitle(boxTitle(box.title));
    mb->setText(asLines(box.text));
    mb->setIcon(iconOf(box.icon));
    mb->setStandardButtons(buttonsOf(box.buttons));
    touchSized(mb.get());
    wrapWithin(mb.get());
    return mb;
}

std::unique_ptr<QInputDialog> inputWindow(const Input& in) {
    auto dialog = std::make_unique<QInputDialog>(owner());
    dialog->setWindowTitle(boxTitle(in.title));
    dialog->setLabelText(asLines(in.prompt));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(in.defaultText);
    if (in.secret) dialog->setTextEchoMode(QLineEdit::Password);
    touchSized(dialog.get());
    wrapWithin(dialog.get());
    return dialog;
}

Answer msgBox(const QString& text, Icon icon, Buttons buttons, const QString& title) {
    return current()->message(Box{text, icon, buttons, title});
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return input(Input{prompt, title, defaultText});
}

QString input(const Input& in) {
    return current()->input(in);
}

std::optional<QString> chooseFile(const QString& filter, const QString& title) {
    return current()->file(FileRequest{filter, title});
}

std::optional<QColor> chooseColour(const QColor& initial) {
    return current()->colour(initial);
}

std::optional<QFont> chooseFont(const QFont& initial) {
    return current()->font(initial);
}

// Turns pairs of description and patterns, set apart by |, into Qt's form:
// "Pictures|*.bmp;*.jpg|All files|*.*" becomes "Pictures (*.bmp *.jpg);;All files (*.*)".
QString fileFilter(const QString& systemFilter) {
    QStringList parts = systemFilter.split(QLatin1Char('|'));
    // A closing | leaves an empty last part. With it dropped, "Pictures|" is a description without
    // patterns, which the loop's i + 1 bound leaves out.
    if (!parts.isEmpty() && parts.constLast().isEmpty()) parts.removeLast();
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns.simplified() + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

void unableToComplete(const QString& description) {
    msgBox(format::unableToCompleteText(description), Icon::Critical);
}

void setBackend(Backend* backend) {
    // Null brings the screen back, which DialogDouble relies on when it is destroyed.
    current() = backend ? backend : static_cast<Backend*>(&screenBackend());
}

}  // namespace tillora::dialogs
