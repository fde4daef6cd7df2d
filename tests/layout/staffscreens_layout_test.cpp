// The staff stand-ins' controls for their callers: made, named and out of sight.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "staff/staffscreens.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class StaffshiftsalesLayoutTest : public WorkstationTest {};

TEST_F(StaffshiftsalesLayoutTest, EveryControlStandsAsItsTableSays) {
    staff::staffshiftsales& s = forms::loaded<staff::staffshiftsales>();
    EXPECT_EQ(
        tableProblems(s.window(), staff::staffshiftsales::controls()).join(" | ").toStdString(),
        "");
}

}  // namespace
}  // namespace tillora::test
