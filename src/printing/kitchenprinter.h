#pragma once

namespace tillora::printing {

// The kitchen (food) and bar (drink) printers of this workstation's settings.
enum class Station { Kitchen, Bar };

// Makes this workstation's kitchen or bar printer current (the local setting, its device name
// compared exactly). A printer not set up or not installed is told in that station's words and
// gives false. Throws db::DbError when the settings cannot be read.
bool findStationPrinter(Station station);

}  // namespace tillora::printing
