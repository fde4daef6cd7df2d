// The table buttons of the order entry screen and its table locks.
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

void enterceipt::Command1_Click(int) {}
void enterceipt::unlocktable(const QString&) {}
void enterceipt::locktable(const QString&) {}

}  // namespace tillora::orderentry
