#pragma once

#include <QString>
#include <QStringList>

#include "common/devices/spoolfiles.h"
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
    // What the bill printer received: each document's lines joined by "|", each raw write in hex.
    static QStringList billDocuments() {
        QStringList out;
        for (const devices::SpoolEntry& e : devices::readSpool("bill"))
            out << (e.kind == devices::SpoolEntry::Kind::Raw ? "RAW " + e.bytes.toHex().toUpper()
                                                             : e.document.texts().join("|"));
        return out;
    }
    void addStaff(const QString& name, qlonglong pin, const QString& access) {
        shared().execute("INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                         {name, pin, access});
    }
};

}  // namespace tillora::test
