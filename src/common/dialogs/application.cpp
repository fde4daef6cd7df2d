#include "common/dialogs/application.h"

#include <QEvent>
#include <exception>

#include "common/devices/press.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"

namespace tillora::dialogs {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {

// A touch or a key of the member's, which starts a press of its own.
bool pressed(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        if (pressed(event)) {
            const devices::Press press;
            return QApplication::notify(receiver, event);
        }
        return QApplication::notify(receiver, event);
    } catch (const shell::ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        // Every error of the system is a std::exception whose text is its description.
        unableToComplete(QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace tillora::dialogs
