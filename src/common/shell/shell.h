#pragma once

#include <QString>
#include <QStringList>

namespace tillora::shell {

// The programs the system starts. Their paths are settings: by default the two programs of
// the system stand beside the running one. The receipt printer maker's driver installer has no
// path until one is set: the system ships none for this platform.
enum class Program { Tillora, Dorvane, OnScreenKeyboard, Paint, PrinterDrivers };
QString programPath(Program program);
void setProgramPath(Program program, const QString& path);

// How a started program's window opens, and how a web page's browser window opens.
enum class Window { NormalFocus, Minimized };

// Thrown by the test double's program end, so that a test sees that nothing after it ran.
// It is no std::exception: no error handler of the system catches it.
struct ProgramEnded {
    int code = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool startProgram(const QString& path, Window window) = 0;
    virtual bool openWebPage(const QString& address, Window window) = 0;
    [[noreturn]] virtual void endProgram(int code) = 0;
};

// Starts a program without waiting for it; false when it could not be started.
bool startProgram(Program program, Window window = Window::NormalFocus);
bool openWebPage(const QString& address, Window window = Window::NormalFocus);
// Ends the program at once: no further step runs, no screen closes in the ordinary way.
[[noreturn]] void endProgram(int code = 0);

void setBackend(Backend* backend);  // nullptr restores the real one

// The running-copy test: true when this is the only copy working on the product folder.
// The claim holds until releaseSingleInstance or the end of the process.
bool claimSingleInstance();
void releaseSingleInstance();

}  // namespace tillora::shell
