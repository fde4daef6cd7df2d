/*
 * Starts a program that opens on the maintenance form: full-screen mode, style and logging are set
 * before that form is made, then the event loop runs.
 */
#include "common/diag/diag.h"
#include "common/dialogs/application.h"
#include "common/forms/form.h"
#include "common/forms/style.h"
#include "maintenance/form1.h"

using namespace tillora;

int main(int argc, char** argv) {
    dialogs::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    forms::setFullScreen(true);
    forms::applyStyle(app);
    diag::writeToLog(true);
    qCInfo(diag::maintenance) << "started";
    forms::instance<maintenance::Form1>().show();
    return app.exec();
}
