// The date and time check: a small centred window, its steps finger-sized, the date picker
// opening inside it over the clock.
#include <gtest/gtest.h>

#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "endofshift/timedatecheck.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class TimedatecheckLayoutTest : public WorkstationTest {};

TEST_F(TimedatecheckLayoutTest, EveryControlStandsAsItsTableSays) {
    endofshift::timedatecheck& s = forms::loaded<endofshift::timedatecheck>();
    EXPECT_EQ(
        tableProblems(s.window(), endofshift::timedatecheck::controls()).join(" | ").toStdString(),
        "");
}

TEST_F(TimedatecheckLayoutTest, TheClockTheDateAndThePickerFitTheCentredWindow) {
    locale::Settings uk;
    uk.shortDateFormat = "dd/MM/yyyy";
    locale::set(uk);
    endofshift::timedatecheck& t = forms::instance<endofshift::timedatecheck>();
    t.show();
    keepScreenshot("timedatecheck");
    EXPECT_EQ(layoutProblems(), QStringList());
    EXPECT_EQ(cutOffLabels(t.window()), QStringList());
    const QRect display = forms::displayGeometry();
    EXPECT_LE((t.window()->geometry().center() - display.center()).manhattanLength(), 2);

    t.Command5->click();
    keepScreenshot("timedatecheck_picker");
    EXPECT_EQ(layoutProblems(), QStringList());
    const QRect picker(t.MonthView1->mapTo(t.window(), QPoint(0, 0)), t.MonthView1->size());
    EXPECT_TRUE(t.window()->rect().contains(picker));
    // "Save and OK" stays in reach while the picker is open.
    const QRect save(t.Command6->mapTo(t.window(), QPoint(0, 0)), t.Command6->size());
    EXPECT_FALSE(picker.intersects(save));
}

}  // namespace
}  // namespace tillora::test
