/*
 * Prepares the application, hands other modules the functions they call for the home screen,
 * printer aliases and code page, then makes the product folder and loads the first screen. The
 * folder step comes before any screen is made, and a database error there shows its message and
 * ends the process with exit code 1, without entering the event loop.
 */
#include <cstdio>

#include "common/db/dberror.h"
#include "common/db/errorlog.h"
#include "common/devices/codepage.h"
#include "common/devices/printeraliases.h"
#include "common/diag/diag.h"
#include "common/dialogs/application.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/form.h"
#include "common/forms/style.h"
#include "preferences/rules/devicesettings.h"
#include "printing/rules/aliaslist.h"
#include "startup/getid.h"
#include "startup/rules/install.h"
#include "startup/splash.h"

using namespace tillora;

int main(int argc, char** argv) {
    dialogs::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tillora"));
    // Without this, Qt would quit when one screen closes before the next one opens; the event loop
    // now needs an explicit quit to end.
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setFullScreen(true);
    forms::applyStyle(app);
    forms::setHomeScreen(&startup::showHomeScreen);
    db::setErrorLogging(true);
    diag::writeToLog(true);
    devices::setAliasSource(&printing::workstationAliases);
    devices::setCodePageSource(&preferences::printercodepage);
    const diag::Stopwatch took;
    try {
        startup::installProductFolder();
        qCInfo(diag::start) << "product folder ready in" << took.ms() << "ms";
    } catch (const db::DbError& e) {
        qCWarning(diag::start) << "the product folder could not be made: error" << e.number();
        dialogs::msgBox(e.description(), dialogs::Icon::Critical);
        return 1;
    }
    // The first screen's load runs the start-up; it is then shown, which runs it again,
    // unless the load handed over and unloaded it.
    startup::getid& first = forms::instance<startup::getid>();
    first.load();
    if (first.isLoaded()) first.show();
    return app.exec();
}
