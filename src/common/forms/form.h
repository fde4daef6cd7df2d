#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

namespace tillora::forms {

class BuiltLook;

// A screen with the life the system's screens have always had, driven by our own code and
// never by window-manager focus, so it behaves the same on every platform:
// - one instance for the whole run; its own variables live as long;
// - load builds the controls from their design values and runs the load step; unload
//   destroys them (the next load builds them anew); a screen that keeps its window hides it
//   instead, and the next load puts every control back as it was built;
// - activation runs when the screen becomes the active one: when shown over another screen,
//   and when the screen above it hides or unloads. A message box closing is no activation.
// Controls are QPointer members named as the system names them; objectName carries the name
// too, so tests can find them.
class Form : public QObject {
    Q_OBJECT
  public:
    explicit Form(const QString& name);
    ~Form() override;

    const QString& name() const { return name_; }
    bool isLoaded() const { return window_ != nullptr; }
    bool isVisible() const;
    bool isActive() const;

    void load();
    void show();       // modeless
    void showModal();  // returns when the screen hides or unloads
    void hide();
    void unload();

    // The screen's window, loading the screen first when it is not loaded.
    QWidget* window();

    // The user touched the screen: a visible screen that is not the active one becomes it.
    void touched();

    // The screen's design surface in twips: the whole display's (15360 x 11520) for a screen
    // that fills it, a pad's or panel's own size. Its controls are placed on it (canvas.h).
    virtual QSize designSize() const;
    bool fillsDisplay() const;

  signals:
    void loadedStep();       // after each load step
    void activatedStep();    // after each activation
    void deactivatedStep();  // after each deactivation

  protected:
    // Called by a screen's constructor: unloading keeps the window built, and the next load
    // shows it again with every control as a window built anew shows it (a screen opened
    // often that takes long to build). A window holding controls whose state cannot be put
    // back (BuiltLook::covered, builtlook.cpp: grids, lists, notes) is built anew each time
    // all the same.
    void keepWindow() { keep_ = true; }

    // Where a window smaller than the display stands, in twips of the display's surface;
    // none: centred.
    virtual std::optional<QPoint> designPosition() const { return std::nullopt; }
    // Creates the controls with their design values inside `window`.
    virtual void createControls(QWidget* window) = 0;
    // Connects the controls' signals to their handlers, once the controls are made. A kept
    // window's connections go at each unload, as a window's go with it, and are made again at
    // the next load.
    virtual void formConnect() {}
    virtual void formLoad() {}
    virtual void formActivate() {}
    // Another screen became the active one while this one stays visible.
    virtual void formDeactivate() {}
    virtual void formUnload() {}

  private:
    void activate();
    void comeforward();
    void deactivate();
    void fitWindow();

    QString name_;
    QPointer<QWidget> window_;
    bool keep_ = false;
    QPointer<QWidget> spare_;           // the window kept while the screen is unloaded
    std::unique_ptr<BuiltLook> built_;  // how the kept window's controls were built
    QEventLoop* modal_ = nullptr;
    bool loading_ = false;
};

// The active screen (the one shown last and still visible), or nullptr.
Form* activeForm();
// The visible screens, the active one last.
QList<Form*> visibleForms();

// The mouse pointer: the hourglass while the system works, else the normal one.
void setHourglass(bool on);
bool hourglass();

// Screens that fill the display also ask the window system for the full-screen state
// (production); they take the display's whole geometry either way.
void setFullScreen(bool on);

// The screen the user returns to when a road would leave no screen on the display (the
// working area when it is loaded, else the start screen); set once by the start-up.
void setHomeScreen(void (*show)());
void showHomeScreen();

namespace detail {
void remember(Form** slot);
}

// The one instance of a screen class, not loaded by asking. It lives for the whole run,
// like the screen's variables.
template <class T>
T& instance() {
    static Form* screen = nullptr;
    if (!screen) {
        screen = new T();
        detail::remember(&screen);
    }
    return static_cast<T&>(*screen);
}

// Ends every screen and forgets its variables, as a new run would (between tests).
void destroyAll();

// The screen, loaded first when it is not loaded (a reference to a control loads it).
template <class T>
T& loaded() {
    T& s = instance<T>();
    s.load();
    return s;
}

}  // namespace tillora::forms
