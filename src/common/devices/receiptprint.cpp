/*
 * Sends the paper cut, either straight to a port or along with the end of a document, and drives
 * the current printer for the dotted line and the bill font.
 */
#include "common/devices/receiptprint.h"

#include "common/devices/printers.h"
#include "common/devices/rawport.h"

namespace tillora::devices {

QByteArray cutBytes(bool partcut) {
    return QByteArray("\x1b@\r\n") + (partcut ? QByteArray("\x1bm\r\n") : QByteArray("\x1bi\r\n"));
}

void cutreceipt(const QString& port, bool partcut, bool fullcut) {
    if (!partcut && !fullcut) return;
    write(port, cutBytes(partcut));
}

void endDocCut(bool partcut, bool fullcut) {
    // An empty array stands for no cut.
    printers().endDoc(partcut || fullcut ? cutBytes(partcut) : QByteArray());
}

void dotline() {
    for (int column = 21; column <= 39; ++column) printers().print({tab(column), "."}, true);
}

void setBillFont() {
    printers().setFontName(QStringLiteral("fonta10"));
    printers().setFontSize(10);
}

}  // namespace tillora::devices
