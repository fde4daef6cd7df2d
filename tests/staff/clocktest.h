#pragma once

#include <QString>

#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::test {

// A workstation whose shared staff list the clock tests fill, starting without the manager
// a new database ships with.
class ClockTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        shared().execute("DELETE FROM stafflist");
    }
    void addStaff(const QString& name, qlonglong pin, const QString& access) {
        shared().execute("INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                         {name, pin, access});
    }
};

}  // namespace tillora::test
