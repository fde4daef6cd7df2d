#pragma once

#include <QByteArray>
#include <QString>

namespace tillora::devices {

// The bytes of the paper cut: ESC "@" CR LF (initialise), then ESC "m" CR LF for a partial
// cut or ESC "i" CR LF for a full cut.
QByteArray cutBytes(bool partcut);

// Cuts the paper on the printer behind `port` after the documents it has been sent: the partial
// cut wins when both flags are set; with neither set the port is not even opened. Throws the
// port errors (DeviceError 68, 57).
void cutreceipt(const QString& port, bool partcut, bool fullcut);

// Ends the document on the current printer with each of its copies followed by the cut: the
// partial cut when partcut is set, else the full cut when fullcut is; with neither, the copies
// follow one another uncut. Throws as endDoc does.
void endDocCut(bool partcut, bool fullcut);

// On the current printer and its current line: Tab(column) and "." for each column from 21 to
// 39, the line left open for the caller's next print.
void dotline();

// The bill font on the current printer: "fonta10" at size 10.
void setBillFont();

}  // namespace tillora::devices
