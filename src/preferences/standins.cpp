/*
 * Builds setupform on the StandinForm base; its exit handler unloads it and shows splash.
 */
#include "preferences/standins.h"

#include "startup/splash.h"

namespace tillora::preferences {

setupform::setupform() : forms::StandinForm(QStringLiteral("setupform")) {}

void setupform::exbutt_Click() {
    unload();
    forms::loaded<startup::splash>().show();
}

}  // namespace tillora::preferences
