#pragma once

#include <QApplication>

namespace tillora::dialogs {

// The application object of both programs. Every event reaches its handler through it, so it
// is the last place where an error that a handler let escape can still be shown: the
// system's notice with the error's description, and the program goes on with the next event.
// The test double's program end is no error and passes through to the test. A touch or a key
// is one press of the member's (devices::Press): its printouts wait one time limit together.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tillora::dialogs
