#include "common/dialogs/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace tillora::dialogs {

namespace {

class ScreenBackend : public Backend {
  public:
    Answer message(const Box& box) override {
        QMessageBox mb(QApplication::activeWindow());
        mb.setWindowTitle(box.title.isEmpty() ? QCoreApplication::applicationName() : box.title);
        QString text = box.text;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        mb.setText(text);
        switch (box.icon) {
            case Icon::Critical:
                mb.setIcon(QMessageBox::Critical);
                break;
            case Icon::Question:
                mb.setIcon(QMessageBox::Question);
                break;
            case Icon::Exclamation:
                mb.setIcon(QMessageBox::Warning);
                break;
            case Icon::Information:
                mb.setIcon(QMessageBox::Information);
                break;
            case Icon::None:
                break;
        }
        switch (box.buttons) {
            case Buttons::Ok:
                mb.setStandardButtons(QMessageBox::Ok);
                break;
            case Buttons::OkCancel:
                mb.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case Buttons::YesNo:
                mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            case Buttons::YesNoCancel:
                mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
        }
        switch (mb.exec()) {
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
        bool ok = false;
        const QString title = in.title.isEmpty() ? QCoreApplication::applicationName() : in.title;
        const QString answer = QInputDialog::getText(QApplication::activeWindow(), title, in.prompt,
                                                     QLineEdit::Normal, in.defaultText, &ok);
        return ok ? answer : QString();
    }
};

ScreenBackend& screenBackend() {
    static ScreenBackend screen;
    return screen;
}

Backend*& current() {
    static Backend* backend = &screenBackend();
    return backend;
}

}  // namespace

Answer msgBox(const QString& text, Icon icon, Buttons buttons, const QString& title) {
    return current()->message(Box{text, icon, buttons, title});
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return current()->input(Input{prompt, title, defaultText});
}

void unableToComplete(const QString& description) {
    msgBox(
        QStringLiteral("Tillora was unable to complete the task due to the following reason:\r") +
            description,
        Icon::Critical);
}

QString lines(std::initializer_list<QString> parts) {
    QString out;
    bool first = true;
    for (const QString& p : parts) {
        if (!first) out += QLatin1Char('\r');
        out += p;
        first = false;
    }
    return out;
}

void setBackend(Backend* backend) {
    current() = backend ? backend : static_cast<Backend*>(&screenBackend());
}

}  // namespace tillora::dialogs
