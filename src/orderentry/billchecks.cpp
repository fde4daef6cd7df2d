// The checks the commands of the bill make before they change it.
#include "common/dialogs/dialogs.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

// True when the header names a server, hasguests() holds and the table box has text. If one of the
// three fails, asktable() tells the operator before false is returned, so a caller need not show
// its own message.
bool enterceipt::tableready() {
    if (!session_.bill().header().server.isEmpty() && hasguests() && !table->text().isEmpty())
        return true;
    asktable();
    return false;
}

void enterceipt::asktable() {
    dialogs::msgBox(QStringLiteral("You must select a Table Number, Fill in the amount of people "
                                   "and who is servicing the table"),
                    dialogs::Icon::Exclamation);
}

// The result reads the opposite way to tableready(): true means the bill is paid and the message
// has been shown.
bool enterceipt::paidandclosed() {
    if (!billpaid()) return false;
    dialogs::msgBox(QStringLiteral("Table No ") + table->text() +
                        QStringLiteral(" has been paid for and closed"),
                    dialogs::Icon::Information);
    return true;
}

}  // namespace tillora::orderentry
