/*
 * Gives the stock screens one-line calls for a question, a note and a report run, built on the
 * shared message box and report runner.
 */
#include "stock/screenparts.h"

#include "common/dialogs/dialogs.h"

namespace tillora::stock::parts {

bool confirmed(const QString& question) {
    return dialogs::msgBox(question, dialogs::Icon::Question, dialogs::Buttons::YesNo) ==
           dialogs::Answer::Yes;
}

void inform(const QString& text) {
    dialogs::msgBox(text, dialogs::Icon::Information);
}

void stockreport(const reports::Request& request, const QString& failure) {
    const reports::Result r = reports::runreport(request);
    // Outcomes other than Failed end here without a note.
    if (r.outcome != reports::Outcome::Failed) return;
    if (failure.isEmpty())
        dialogs::unableToComplete(r.description);
    else
        inform(failure);
}

}  // namespace tillora::stock::parts
