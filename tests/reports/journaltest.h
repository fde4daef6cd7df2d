#pragma once

#include <QTest>

#include "common/clock/clock.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "reports/journal.h"
#include "support/grid.h"
#include "support/pdftext.h"
#include "support/workstation.h"

namespace tillora::test {

// A workstation on the 15th of December 2026 whose business is CAFE ROMA, with the journal
// screens driven as the owner drives them: a touch on a date box, a day touched on its
// calendar, a touch on the list.
class JournalTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
    }
    template <class T>
    static T& open() {
        T& s = forms::instance<T>();
        s.show();
        return s;
    }
    // The start or finishing box touched, then a day on the calendar that opened.
    static void pickStart(reports::journal& s, const QDate& day) {
        QTest::mouseClick(s.sdate, Qt::LeftButton);
        EXPECT_TRUE(s.sMonthView->isVisible());
        emit s.sMonthView->clicked(day);
    }
    static void pickFinish(reports::journal& s, const QDate& day) {
        QTest::mouseClick(s.fdate, Qt::LeftButton);
        EXPECT_TRUE(s.fMonthView->isVisible());
        emit s.fMonthView->clicked(day);
    }
    static void touch(reports::journal& s, int row) {
        const QModelIndex cell = s.vengrid->model()->index(row - 1, 0);
        QTest::mouseClick(s.vengrid->viewport(), Qt::LeftButton, {},
                          s.vengrid->visualRect(cell).center());
    }
    static QStringList listed(const reports::journal& s, int columns) {
        return gridRows(*s.vengrid, columns, 1);
    }
    static QStringList headers(const reports::journal& s, int columns) {
        return gridRows(*s.vengrid, columns, 0).mid(0, 1).join("").split('|');
    }
    // The reports printed on the report printer so far, as text.
    static QStringList printed() {
        QStringList texts;
        for (const devices::SpoolEntry& e : devices::readSpool("report"))
            texts << words(pdfText(e.bytes)).join(' ');
        return texts;
    }
};

}  // namespace tillora::test
