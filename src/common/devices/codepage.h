#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace tillora::devices {

// The character tables of a receipt printer that speaks ESC/POS, by the number ESC t selects
// them with: PC437 (no euro), WPC1252 and PC858 (both with the euro).
enum class CodePage { Pc437 = 0, Wpc1252 = 16, Pc858 = 19 };

// The code page an ESC t number names; any number but 16 and 19 is PC437, the table every
// such printer starts in, so that a table this system does not know is never selected.
CodePage codePageNumbered(int number);

// Text in a printer's code page, one byte a character. A character the code page lacks prints
// in its plain form where it has one (curly quotes and apostrophes straight, the dashes as
// "-", the ellipsis as "...", a non-breaking space as a blank, a currency sign as its
// currency's code: "EUR" for the euro), a letter with marks as its letter ("r" for "ř", "L"
// for "Ł"), else as "?". Control characters never reach the printer: a carriage return inside
// a text is left out, any other becomes "?".
QByteArray codePageBytes(const QString& text, CodePage page);

// Where the system's printers learn which code page each printer prints in: the ESC t number
// for a device name, from the workstation's settings.
using CodePageSource = std::function<int(const QString& deviceName)>;
void setCodePageSource(CodePageSource source);

// The code page of a printer; PC437 without a source or when the settings cannot be read.
CodePage codePageOf(const QString& deviceName);

}  // namespace tillora::devices
