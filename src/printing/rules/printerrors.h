#pragma once

#include <QString>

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

}  // namespace tillora::printing
