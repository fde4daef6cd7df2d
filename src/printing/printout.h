#pragma once

#include <functional>

namespace tillora::printing {

// Runs a short printout (a notice or a message to kitchen or bar). A database failure is told
// as the system tells it; a printer failure drops the open document and is told with its
// number. True when the printout ran to its end.
bool runPrintout(const std::function<void()>& printout);

}  // namespace tillora::printing
