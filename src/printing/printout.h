#pragma once

#include <functional>

namespace tillora::reports {
struct Result;
}

namespace tillora::printing {

// Runs a short printout (a notice or a message to kitchen or bar). A database failure is told
// as the system tells it; a printer failure drops the open document and is told with its
// number. True when the printout ran to its end.
bool runPrintout(const std::function<void()>& printout);

// What the order history and the delivery log tell of their A4 report, printed from the screen
// or from its preview: a failed run shows "There is Nothing to print ..." (information).
void tellreport(const reports::Result& result);

}  // namespace tillora::printing
