#pragma once

#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/devices/spoolfiles.h"
#include "support/pdftext.h"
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
    // The text of the last report printed on the report printer; `count` printed so far.
    QString printed(int count) {
        const QList<devices::SpoolEntry> spool = devices::readSpool("report");
        EXPECT_EQ(spool.size(), count);
        if (spool.isEmpty()) return {};
        EXPECT_EQ(spool.last().kind, devices::SpoolEntry::Kind::Pdf);
        return test::pdfText(spool.last().bytes);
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
