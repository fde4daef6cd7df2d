#pragma once

namespace tillora::menusetup {

// Shows the start-up guide when it is on the display, otherwise the preferences screen: where
// the departments and the menu names screens return to.
void backToSetup();

}  // namespace tillora::menusetup
