// The invoice of a split bill from the order entry screen.
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "printing/rules/splitinvoice.h"

namespace tillora::orderentry {

// Answers true only when the invoice was printed. After a failure the printed mark, the bill
// number box and the timer stay untouched, but ncbutt stays disabled either way.
bool enterceipt::printsplit(const QString& sbbillno, bool insideReceipt) {
    // No input while the invoice prints.
    window()->setEnabled(false);
    ncbutt->setEnabled(false);
    // The fields are filled by position, so their order must match SplitHeading; several are plain
    // text and a swap would still compile. The number here is the whole bill's, while sbbillno
    // names the split.
    const printing::SplitHeading heading{session_.bill().header().billno,
                                         table->text(),
                                         pcid->text(),
                                         session_.bill().header().server,
                                         format::cstr(session_.bill().header().discount),
                                         preferences::settings().locale(),
                                         business().incltax};
    const printing::SplitPrinted done =
        printing::printSplitInvoice(sbbillno, heading, insideReceipt);
    // Input comes back before the outcome is examined, so both failure returns leave the window
    // enabled.
    window()->setEnabled(true);
    switch (done.kind) {
        case printing::SplitPrinted::Kind::NoBillPrinter:
            dialogs::msgBox(done.message);
            return false;
        case printing::SplitPrinted::Kind::Failed:
            dialogs::msgBox(done.message, dialogs::Icon::Critical);
            return false;
        case printing::SplitPrinted::Kind::Printed:
            break;
    }
    markprinted(true);
    billno->setVisible(false);
    Timer1->start();
    return true;
}

}  // namespace tillora::orderentry
