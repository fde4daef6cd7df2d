#pragma once

#include <QByteArray>
#include <QString>

#include "common/devices/document.h"

namespace tillora::devices {

// A document as the bytes a receipt printer that speaks ESC/POS prints: initialise, the code
// page PC437, then each line in its fonts (a large font as a character size, bold as
// emphasis) ending in a line feed; the whole repeated for each copy.
QByteArray escposDocument(const Document& document);

// Text in the printer's code page PC437, one byte a character. A character the code page
// lacks becomes "?"; control characters never reach the printer: a carriage return inside a
// text is left out, any other becomes "?".
QByteArray pc437Bytes(const QString& text);

// The character size (1 to 8 times) a receipt printer gives a font of `points`.
int escposMagnification(double points);

}  // namespace tillora::devices
