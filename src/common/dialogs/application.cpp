#include "common/dialogs/application.h"

#include <exception>

#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"

namespace tillora::dialogs {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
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
