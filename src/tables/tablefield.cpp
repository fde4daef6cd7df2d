// The table label of the order entry screen and the table plan button beside it.
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

void enterceipt::table_Change() {}
void enterceipt::table_Click() {}
void enterceipt::tabbutty_Click() {}

}  // namespace tillora::orderentry
