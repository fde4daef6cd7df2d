// Starts as the point-of-sale program starts, up to its start screen, and ends once the start
// screen has been painted: the work the start-up benchmark measures. Exits with 0 only when the
// start screen was reached and painted.
#include "firstpaint.h"

#include "common/db/errorlog.h"
#include "common/devices/codepage.h"
#include "common/devices/printeraliases.h"
#include "common/dialogs/application.h"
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
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setFullScreen(true);
    forms::applyStyle(app);
    forms::setHomeScreen(&startup::showHomeScreen);
    db::setErrorLogging(true);
    devices::setAliasSource(&printing::workstationAliases);
    devices::setCodePageSource(&preferences::printercodepage);
    startup::installProductFolder();
    startup::getid& first = forms::instance<startup::getid>();
    first.load();
    if (first.isLoaded()) first.show();
    startup::splash& start = forms::instance<startup::splash>();
    if (!start.isVisible()) return 2;
    QuitAfterFirstPaint end(start.window());
    return app.exec();
}
