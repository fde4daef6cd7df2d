// The function screen's stand-in: the booking's fields for its callers, made, named and out of
// sight.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "customers/funcform.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class FuncformLayoutTest : public WorkstationTest {};

TEST_F(FuncformLayoutTest, EveryControlStandsAsItsTableSays) {
    customers::funcform& s = forms::loaded<customers::funcform>();
    EXPECT_EQ(tableProblems(s.window(), customers::funcform::controls()).join(" | ").toStdString(),
              "");
}

}  // namespace
}  // namespace tillora::test
