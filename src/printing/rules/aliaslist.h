#pragma once

#include <QList>

#include "common/devices/printeraliases.h"

namespace tillora::printing {

// This workstation's printer aliases, from the local printeralias rows in stored order.
QList<devices::PrinterAlias> workstationAliases();

}  // namespace tillora::printing
