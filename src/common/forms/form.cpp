#include "common/forms/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include "common/forms/builtlook.h"
#include "common/forms/canvas.h"
#include "common/forms/fonts.h"

namespace tillora::forms {

namespace {
constexpr const char* kFormProperty = "tilloraForm";

// A touch on a visible screen that is not the active one makes it the active one, as a click
// on one of the system's windows always did: the screen left behind is deactivated first.
class TouchWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(watched)->window();
            if (auto* form = qobject_cast<Form*>(top->property(kFormProperty).value<QObject*>()))
                form->touched();
        }
        return false;
    }
};

// Gives the keyboard to a screen's window once the display shows it, when it is still the
// screen worked in: an X server without a window manager gives it to no window by itself, and
// a request made before the window is on the display would take the keyboard, when it gets
// there, from a screen shown after it.
class KeyboardOnExpose : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* handle = static_cast<QWindow*>(watched);
        if (!handle->isExposed()) return false;
        handle->removeEventFilter(this);
        Form* form = activeForm();
        if (form && form->window()->windowHandle() == handle) form->window()->activateWindow();
        return false;
    }
};

void giveKeyboard(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle) return;
    if (handle->isExposed()) {
        window->activateWindow();
        return;
    }
    static KeyboardOnExpose* watcher = new KeyboardOnExpose(qApp);
    handle->installEventFilter(watcher);
}

void watchTouches() {
    static TouchWatcher* watcher = nullptr;
    if (watcher || !qApp) return;
    watcher = new TouchWatcher(qApp);
    qApp->installEventFilter(watcher);
}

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
    delete spare_.data();
}

bool Form::isVisible() const {
    return isLoaded() && stack().contains(const_cast<Form*>(this));
}

bool Form::isActive() const {
    return activeForm() == this;
}

void Form::load() {
    if (isLoaded() || loading_) return;
    installFaces();
    loading_ = true;
    if (spare_) {
        window_ = spare_;
        spare_ = nullptr;
        built_->restore();
        formConnect();
        fitWindow();
        relayout(window_);
    } else {
        auto* w = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        w->setObjectName(name_);
        w->setProperty(kFormProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        watchTouches();
        window_ = w;
        makeCanvas(w, designSize());
        fitWindow();
        createControls(w);
        formConnect();
        relayout(w);
        if (keep_) {
            std::optional<BuiltLook> look = BuiltLook::take(w);
            keep_ = look.has_value();
            built_ = look ? std::make_unique<BuiltLook>(std::move(*look)) : nullptr;
        }
    }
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
    Form* previous = activeForm();
    stack().removeAll(this);
    stack().append(this);
    fitWindow();
    if (fullScreen() && fillsDisplay())
        window_->showFullScreen();
    else
        window_->show();
    window_->raise();
    if (!wasActive) {
        if (previous) previous->deactivate();
        activate();
    }
}

QSize Form::designSize() const {
    return {kScreenTwipsWide, kScreenTwipsHigh};
}

bool Form::fillsDisplay() const {
    return designSize() == QSize(kScreenTwipsWide, kScreenTwipsHigh);
}

void Form::fitWindow() {
    // The window takes its place itself, with or without a window manager.
    const QRect place = windowRect(designSize(), designPosition());
    if (window_->geometry() != place) window_->setGeometry(place);
}

void Form::touched() {
    if (!isVisible() || isActive()) return;
    Form* previous = activeForm();
    stack().removeAll(this);
    stack().append(this);
    window_->raise();
    if (previous) previous->deactivate();
    activate();
}

void Form::deactivate() {
    formDeactivate();
    emit deactivatedStep();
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
    if (wasActive && !stack().isEmpty()) stack().last()->comeforward();
}

void Form::unload() {
    if (!isLoaded()) return;
    formUnload();
    const bool wasActive = isActive();
    stack().removeAll(this);
    QWidget* w = window_;
    window_ = nullptr;
    w->hide();
    if (keep_) {
        built_->disconnect();
        spare_ = w;
    } else {
        // Deleted once the event that led here is done: a click handler may unload its own
        // screen.
        w->deleteLater();
    }
    if (modal_) modal_->quit();
    if (wasActive && !stack().isEmpty()) stack().last()->comeforward();
}

void Form::comeforward() {
    // The screen beneath the one that went is in front again.
    if (window_) window_->raise();
    activate();
}

void Form::activate() {
    // The screen worked in has the keyboard, with a window manager or none.
    if (window_ && window_->isVisible()) giveKeyboard(window_);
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

namespace {
void (*&homeScreen())() {
    static void (*show)() = nullptr;
    return show;
}
}  // namespace

void setHomeScreen(void (*show)()) {
    homeScreen() = show;
}

void showHomeScreen() {
    if (homeScreen()) homeScreen()();
}

void setFullScreen(bool on) {
    fullScreen() = on;
}

}  // namespace tillora::forms
