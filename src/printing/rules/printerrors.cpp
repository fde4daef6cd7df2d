/*
 * Builds the message texts that printing shows, each returned as a string; nothing is printed or
 * displayed here. The printer error extends the plain error sentence, so a change to that sentence
 * shows in both.
 */
#include "printing/rules/printerrors.h"

#include "common/format/number.h"

namespace tillora::printing {

QString errorOccured(const QString& description, int number) {
    // "Out of paper" and 27 give "The Error < Out of paper  27 > has occured".
    return QStringLiteral("The Error < ") + description + QLatin1Char(' ') + format::str(number) +
           QStringLiteral(" > has occured");
}

QString printerErrorMessage(const QString& description, int number) {
    return errorOccured(description, number) +
           QStringLiteral(
               "\r Please ensure all printers are turned on and working.And have been installed "
               "correctly\rThis Order can be printed when this issues have been rectified");
}

QString noRecordMessage() {
    return QStringLiteral(
        "This Ticket cannot be printed\rYou must go to SETUP AND PREFERENCES and setup your "
        "printers, as well as your Printer for each Category\rFor the new printer setup to take "
        "effect, you must re-do and start a new table");
}

QString noTableMessage() {
    return QStringLiteral(
        "You must select a Table Number, Fill in the amount of people and who is servicing the "
        "table");
}

}  // namespace tillora::printing
