#pragma once

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "support/pdftext.h"
#include "support/typing.h"
#include "support/workstation.h"

namespace tillora::test {

// A workstation whose staff list holds the manager (8605, coded 4) and the waiters Kim (42)
// and Ann (77), on the 15th of December 2026.
class CustomersTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
        shared().execute("DELETE FROM stafflist");
        for (const auto& [name, pincode, code] :
             {std::tuple{"Manager", 8605, "4"}, {"Kim", 42, "1"}, {"Ann", 77, "2"}})
            shared().execute(
                "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                {name, pincode, code});
    }
    static void type(QLineEdit* box, const QString& text) { typeInto(box, text); }
    static void leave(QLineEdit* box) { leaveBox(box); }
    // A touch on a list's row (1: the first row under the heading).
    static void touch(QTableWidget* grid, int row) {
        const QModelIndex cell = grid->model()->index(row - 1, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
    QString text(const QString& sql, const QVariantList& params = {}) {
        return shared().scalar(sql, params).toString();
    }
    // The last report printed on the report printer, as text; `count` reports printed so far.
    QString printed(int count) {
        const QList<devices::SpoolEntry> spool = devices::readSpool("report");
        EXPECT_EQ(spool.size(), count);
        if (spool.isEmpty()) return {};
        return pdfText(spool.last().bytes);
    }
};

}  // namespace tillora::test
