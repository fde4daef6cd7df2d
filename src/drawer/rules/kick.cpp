#include "drawer/rules/kick.h"

#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"

namespace tillora::drawer {

DrawerPrinter drawerprinter(const std::optional<QString>& name) {
    if (!name) return DrawerPrinter::Unset;
    return name->isEmpty() ? DrawerPrinter::Empty : DrawerPrinter::Named;
}

QByteArray kickcommand(const QString& kickstring) {
    return QByteArray("\x1B") + devices::latin1Bytes(kickstring) + QByteArray("\r\n");
}

Kick opencashdrawer(const DrawerDevice& drawer, PortTest test) {
    if (!drawer.attached) return Kick::NotAttached;
    if (test == PortTest::SkipEmptyPort && drawer.drawport.trimmed().isEmpty()) return Kick::NoPort;
    try {
        devices::write(drawer.drawport, kickcommand(drawer.kickstring));
        return Kick::Port;
    } catch (const devices::DeviceError&) {
        // The port would not take the bytes: the printer's driver gets the letter that its
        // control font turns into the kick.
    }
    devices::findprinter(drawer.drawprinter, devices::Match::Exact);
    return kickthroughdriver() ? Kick::Fallback : Kick::Failed;
}

bool kickthroughdriver() {
    devices::Printers& p = devices::printers();
    try {
        p.setFontSize(10);
        p.setFontName(QStringLiteral("control"));
        p.print({QStringLiteral("A")});
        p.endDoc();
        return true;
    } catch (const devices::DeviceError&) {
        try {
            p.abandonDoc();
        } catch (const devices::DeviceError&) {
            // Nothing was handed on; there is nothing more to drop.
        }
        return false;
    }
}

QString drawerfailedmessage() {
    return QStringLiteral(
        "The printer with the Cashdrawer attached to it has not been selected correctly. Please "
        "goto  <TOOLBOX> <PRINTERS AND CASHDRAWER> to select the correct printer");
}

}  // namespace tillora::drawer
