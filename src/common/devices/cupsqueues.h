#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "common/devices/printerinfo.h"

namespace tillora::devices {

// The CUPS print queues: device name = queue name, driver = make and model, port =
// device URI. Without a CUPS server there are none.
struct CupsQueues {
    QList<PrinterInfo> queues;
    QString defaultQueue;
};

CupsQueues readCupsQueues();

// Sends the bytes as one raw job to a queue; false when the server refuses it.
bool sendRawJob(const QString& queue, const QByteArray& bytes);

}  // namespace tillora::devices
