// The open bill of the order entry screen: its header and lines in the shared database.
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

void enterceipt::savebill() {}
void enterceipt::readbill(const QString&) {}
void enterceipt::cleartable(const QString&) {}
void enterceipt::resact() {}
void enterceipt::paidtext_Change() {}

}  // namespace tillora::orderentry
