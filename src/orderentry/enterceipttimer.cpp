// The order entry screen's 200 ms pass.
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

void enterceipt::Timer1_Timer() {}
bool enterceipt::tableButtonsPass() {
    return true;
}
void enterceipt::timerError(const QString&) {}

}  // namespace tillora::orderentry
