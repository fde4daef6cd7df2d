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

// Sends UTF-8 text as one plain-text job, which the queue's driver lays out on its paper.
bool sendTextJob(const QString& queue, const QByteArray& text);

// A queue without a driver of its own ("Local Raw Printer"): a receipt printer that is sent
// its ESC/POS bytes as they are.
bool isRawQueue(const PrinterInfo& queue);

}  // namespace tillora::devices
