#include "common/forms/form.h"

#include <QApplication>
#include <QGuiApplication>

namespace tillora::forms {

namespace {
QList<Form*>& stack() {
    static QList<Form*> forms;
    return forms;
}
bool& fullScreen() {
    static bool on = false;
    return on;
}
bool& hourglassOn() {
    static bool on = false;
    return on;
}
QList<Form**>& instances() {
    static QList<Form**> registered;
    return registered;
}
}  // namespace

Form::Form(const QString& name) : name_(name) {
    setObjectName(name);
}

Form::~Form() {
    stack().removeAll(this);
    delete window_.data();
}

bool Form::isVisible() const {
    return isLoaded() && stack().contains(const_cast<Form*>(this));
}

bool Form::isActive() const {
    return activeForm() == this;
}

void Form::load() {
    if (isLoaded() || loading_) return;
    loading_ = true;
    auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w->setObjectName(name_);
    window_ = w;
    createControls(w);
    formLoad();
    loading_ = false;
    emit loadedStep();
}

QWidget* Form::window() {
    load();
    return window_;
}

void Form::show() {
    load();
    if (!isLoaded()) return;  // the load step unloaded the screen again
    const bool wasActive = isActive();
    stack().removeAll(this);
    stack().append(this);
    if (fullScreen())
        window_->showFullScreen();
    else
        window_->show();
    window_->raise();
    if (!wasActive) activate();
}

void Form::showModal() {
    show();
    if (!isVisible()) return;
    QEventLoop loop;
    modal_ = &loop;
    loop.exec();
    modal_ = nullptr;
}

void Form::hide() {
    if (!isVisible()) return;
    const bool wasActive = isActive();
    stack().removeAll(this);
    window_->hide();
    if (modal_) modal_->quit();
    if (wasActive && !stack().isEmpty()) stack().last()->activate();
}

void Form::unload() {
    if (!isLoaded()) return;
    formUnload();
    const bool wasActive = isActive();
    stack().removeAll(this);
    QWidget* w = window_;
    window_ = nullptr;
    w->hide();
    // Deleted once the event that led here is done: a click handler may unload its own screen.
    w->deleteLater();
    if (modal_) modal_->quit();
    if (wasActive && !stack().isEmpty()) stack().last()->activate();
}

void Form::activate() {
    formActivate();
    emit activatedStep();
}

Form* activeForm() {
    return stack().isEmpty() ? nullptr : stack().last();
}

QList<Form*> visibleForms() {
    return stack();
}

void setHourglass(bool on) {
    if (on == hourglassOn()) return;
    hourglassOn() = on;
    if (!qApp) return;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool hourglass() {
    return hourglassOn();
}

namespace detail {
void remember(Form** slot) {
    instances().append(slot);
}
}  // namespace detail

void destroyAll() {
    const QList<Form**> registered = instances();
    instances().clear();
    for (Form** slot : registered) {
        delete *slot;
        *slot = nullptr;
    }
    stack().clear();
    setHourglass(false);
}

void setFullScreen(bool on) {
    fullScreen() = on;
}

}  // namespace tillora::forms
