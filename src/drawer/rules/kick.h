#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tillora::drawer {

// The cash drawer of this workstation as the drawer screen reads it when it loads: whether a
// drawer is attached, its kick string (setup.cdstring: one character a code byte, the
// devices screen builds it from the printer model's row of printerlist), the printer that
// drives it and that printer's port.
struct DrawerDevice {
    bool attached = false;
    QString kickstring;
    QString drawprinter;
    QString drawport;  // empty when no printer has the drawer printer's name
};

// The printer this workstation names for its drawer (setup.drawprinter): the drawer screen and
// the payment take a drawer movement only once one is named.
enum class DrawerPrinter {
    Named,
    Unset,  // never chosen: the field is Null
    Empty,  // stored empty
};
DrawerPrinter drawerprinter(const std::optional<QString>& name);

// What reaches the port: ESC, the kick string one byte a character, CR LF.
QByteArray kickcommand(const QString& kickstring);

enum class PortTest {
    SkipEmptyPort,  // an empty port opens nothing and is no failure
    None,           // an empty port fails like any port that cannot be opened
};

enum class Kick {
    NotAttached,  // no drawer: nothing was sent or printed
    NoPort,       // the port was empty and the caller skips that
    Port,         // the kick command went to the port
    Fallback,     // the port failed; the letter "A" went to the drawer printer in its
                  // "control" font, which its driver turns into the kick
    Failed,       // the fallback failed too: the drawer did not open
};

inline bool opened(Kick kick) {
    return kick != Kick::Failed;
}

// Opens the drawer: the kick command on the drawer printer's port, else the driver's fallback
// on the drawer printer (on the current printer when no printer has that name). Never throws.
Kick opencashdrawer(const DrawerDevice& drawer, PortTest test);

// The driver's way to open the drawer: the current printer prints the letter "A" in its
// "control" font, which its driver turns into the kick. False when the printer would not take
// it (the document is dropped then).
bool kickthroughdriver();

// Leaves a kick's line in the diagnostics log: the port and printer tried, how it ended and the
// milliseconds it took (a warning when the port failed).
void logkick(const QString& port, const QString& printer, Kick outcome, qint64 ms);

// The message of a drawer that would not open.
QString drawerfailedmessage();

}  // namespace tillora::drawer
