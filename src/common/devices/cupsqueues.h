#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>

#include "common/devices/printerinfo.h"

namespace tillora::devices {

// The CUPS print queues: device name = queue name, driver = make and model, port =
// device URI. Without a CUPS server, or with one that does not answer in time, there are none.
// The server is the one the machine names (CUPS_SERVER, the client configuration, else the
// local scheduler), looked up afresh at each call. Where the machine names none and no local
// scheduler is there, the queues are known to be none without loading the CUPS library.
struct CupsQueues {
    QList<PrinterInfo> queues;
    QString defaultQueue;
};

// How long the print server has to answer and a job sent to a queue has to complete: a
// printer that is switched off keeps its jobs queued, to print them, the drawer's kick
// among them, whenever it comes back. A program setting; 5 seconds unless set.
void setJobTimeLimit(std::chrono::milliseconds limit);
std::chrono::milliseconds jobTimeLimit();

CupsQueues readCupsQueues();

// Sends the bytes as one raw job to a queue and follows it until it has completed. False,
// within the time limit (a press's jobs share one, press.h), when the queue is gone, stopped,
// not accepting jobs or reports its printer offline, when the server does not answer, and when
// the job has not completed in time: such a job is cancelled, so that nothing of it prints
// later, and the queue is not tried again in the press.
bool sendRawJob(const QString& queue, const QByteArray& bytes);

// Sends UTF-8 text as one plain-text job, which the queue's driver lays out on its paper;
// followed as a raw job is.
bool sendTextJob(const QString& queue, const QByteArray& text);

// A queue without a driver of its own ("Local Raw Printer"): a receipt printer that is sent
// its ESC/POS bytes as they are.
bool isRawQueue(const PrinterInfo& queue);

}  // namespace tillora::devices
