#pragma once

#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "support/workstation.h"

namespace tillora::test {

// A workstation whose staff list holds only the members a test puts in it.
class StaffTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        shared().execute("DELETE FROM stafflist");
    }
    void TearDown() override {
        db::writehooks::reset();  // a test that stopped a unit leaves no hook behind
        WorkstationTest::TearDown();
    }
    void member(const QString& name, qlonglong pincode, const QString& code, double pay = 12.5,
                const QString& salary = "No") {
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode, ratesalary, "
            "totalhoursworked, salary, datecommenced) VALUES (?, ?, ?, ?, 40, ?, "
            "'2025-03-01 00:00:00')",
            {name, pincode, code, pay, salary});
    }
    // Every member's fields, in table order, one text a member.
    QStringList stored() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "stafflist");
        for (db::Recordset r = rs; !r.eof(); r.moveNext()) {
            QStringList fields;
            for (const QString& f : r.fieldNames()) fields << r.text(f);
            out << fields.join('|');
        }
        return out;
    }
};

}  // namespace tillora::test
