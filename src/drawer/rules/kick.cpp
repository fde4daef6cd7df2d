/*
 * Opens the cash drawer by sending raw bytes to its printer's port and, if that port fails, by
 * printing one letter through the printer's driver. opencashdrawer times the attempt, logs it and
 * returns the outcome for the caller to judge with opened. The driver path prints on whichever
 * printer is current, so the drawer printer is looked up before kickthroughdriver is called.
 */
#include "drawer/rules/kick.h"

#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/diag/diag.h"

namespace tillora::drawer {

DrawerPrinter drawerprinter(const std::optional<QString>& name) {
    if (!name) return DrawerPrinter::Unset;
    return name->isEmpty() ? DrawerPrinter::Empty : DrawerPrinter::Named;
}

QByteArray kickcommand(const QString& kickstring) {
    // A kick string of "p0" becomes the bytes 1B 70 30 0D 0A.
    return QByteArray("\x1B") + devices::latin1Bytes(kickstring) + QByteArray("\r\n");
}

namespace {

Kick kick(const DrawerDevice& drawer, PortTest test) {
    // Asked first, so a workstation without a drawer reports NotAttached whatever its port holds.
    if (!drawer.attached) return Kick::NotAttached;
    // A port of blanks alone counts as empty here. Under PortTest::None this check is passed over
    // and the write is tried regardless.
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

const char* kickText(Kick k) {
    switch (k) {
        case Kick::NotAttached:
            return "no drawer attached";
        case Kick::NoPort:
            return "no port set";
        case Kick::Port:
            return "opened through its port";
        case Kick::Fallback:
            return "the port failed; opened through its printer's driver";
        case Kick::Failed:
            return "the port and its printer's driver both failed: the drawer did not open";
    }
    return "";
}

}  // namespace

Kick opencashdrawer(const DrawerDevice& drawer, PortTest test) {
    const diag::Stopwatch took;
    const Kick k = kick(drawer, test);
    // Without this condition a workstation that has no drawer would log a line for each movement
    // it records.
    if (k != Kick::NotAttached) logkick(drawer.drawport, drawer.drawprinter, k, took.ms());
    return k;
}

void logkick(const QString& port, const QString& printer, Kick outcome, qint64 ms) {
    const QString line = QStringLiteral("kick on port %1, printer %2: %3 in %4 ms")
                             .arg(port, printer, QLatin1String(kickText(outcome)))
                             .arg(ms);
    // A fallback is a warning although the drawer opened, because it means the port did not take
    // the command.
    if (outcome == Kick::Failed || outcome == Kick::Fallback)
        qCWarning(diag::drawer).noquote() << line;
    else
        qCInfo(diag::drawer).noquote() << line;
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
        // Dropping the document can fail as well; that DeviceError is caught here so that the
        // caller still gets false.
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
