#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/devices/printerinfo.h"

namespace tillora::devices {

// Spool printers are the folders <product folder>/printers/<name>/: the device name is
// the folder's name, the port names the folder ("c:\tillora\printers\bill"), so it
// follows the product folder wherever it lies. Their files are described in
// spoolfiles.h.

inline constexpr const char* kSpoolDriver = "Tillora spool";

// The spool printers a new install ships, in the order they are created.
QStringList shippedSpoolPrinters();  // bill, kitchen, bar, report, pole

// Creates <folder>/printers/<name>/ for each shipped spool printer; an existing folder
// is kept with its files. False when a folder cannot be made.
bool installSpoolPrinters(const QString& productFolder);

// The spool printers of the current product folder, by name.
QList<PrinterInfo> spoolPrinters();

// The port of the spool printer `name`.
QString spoolPort(const QString& name);

// The local folder a port names when it is a spool printer's port; empty otherwise.
QString spoolFolderOf(const QString& port);

// The local folder of the spool printer `name` of the current product folder.
QString spoolFolder(const QString& name);

}  // namespace tillora::devices
