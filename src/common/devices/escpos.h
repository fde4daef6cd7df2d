#pragma once

#include <QByteArray>
#include <QString>

#include "common/devices/codepage.h"
#include "common/devices/document.h"

namespace tillora::devices {

// A document as the bytes a receipt printer that speaks ESC/POS prints: initialise, select the
// printer's code page (ESC t), then each line in its fonts (a large font as a character size,
// bold as emphasis) in that code page, ending in a line feed; the whole repeated for each copy,
// each copy followed by the document's cut. A cut initialises the printer, so the copy after it
// selects the code page again.
QByteArray escposDocument(const Document& document, CodePage page = CodePage::Pc437);

// The character size (1 to 8 times) a receipt printer gives a font of `points`.
int escposMagnification(double points);

}  // namespace tillora::devices
