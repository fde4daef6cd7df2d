#pragma once

#include <QString>

namespace tillora::reports {
struct Result;
}

namespace tillora::printing {

// "The Error < " description, a blank, the number written with its sign blank, " > has occured":
// two blanks stand between the description and the number.
QString errorOccured(const QString& description, int number);

// A printer error while an order ticket prints, with the advice to look at the printers.
QString printerErrorMessage(const QString& description, int number);

// A printout that found no record to work on: the printers of the departments are not set up.
QString noRecordMessage();

// The message of the order screen's checks before a bill is worked on.
QString noTableMessage();

// What the order history and the delivery log tell of their A4 report, printed from the screen
// or from its preview: a failed run shows "There is Nothing to print ..." (information).
void tellreport(const reports::Result& result);

}  // namespace tillora::printing
