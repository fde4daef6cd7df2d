/*
 * Checks a clock that the whole process shares: set() and advance() make it hold a moment, and
 * reset() hands it back to the system time. A held moment would outlive its test, so the fixture
 * resets the clock after each one.
 */
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "support/fixture.h"

namespace tillora {
namespace {

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { clock::reset(); }
};

TEST_F(ClockTest, AHeldClockStaysPutAndMovesOnlyWhenAdvanced) {
    // The 789 ms must vanish, since readings are whole seconds.
    clock::set(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 15, 789)));
    EXPECT_EQ(clock::now(), QDateTime(QDate(2024, 3, 5), QTime(23, 59, 15)));
    EXPECT_EQ(clock::now(), clock::now());

    clock::advance(30);
    EXPECT_EQ(clock::time(), QTime(23, 59, 45));
    EXPECT_EQ(clock::today(), QDate(2024, 3, 5));

    clock::advance(15);  // past midnight: the date follows
    EXPECT_EQ(clock::today(), QDate(2024, 3, 6));
    EXPECT_EQ(clock::time(), QTime(0, 0, 0));

    clock::advance(-3600);
    EXPECT_EQ(clock::now(), QDateTime(QDate(2024, 3, 5), QTime(23, 0, 0)));
}

TEST_F(ClockTest, TheSystemClockReadsInWholeSeconds) {
    const QDateTime now = clock::now();
    EXPECT_LE(qAbs(now.secsTo(QDateTime::currentDateTime())), 2);
    EXPECT_EQ(now.time().msec(), 0);
}

TEST_F(ClockTest, AdvancingTheSystemClockHoldsItFromThen) {
    const QDateTime system = QDateTime::currentDateTime();
    clock::advance(86400);
    const QDateTime held = clock::now();
    EXPECT_EQ(clock::now(), held);
    // Dates are compared because held lacks the milliseconds that system has, so it can fall just
    // short of a full day later.
    EXPECT_GE(held.date(), system.date().addDays(1));
    clock::reset();
    EXPECT_LT(clock::now(), held);
}

}  // namespace
}  // namespace tillora
