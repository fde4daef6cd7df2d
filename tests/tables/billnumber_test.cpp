#include "tables/rules/billnumber.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QSet>
#include <algorithm>
#include <cerrno>

#include "common/db/transaction.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using test::kSharedDb;

class BillNumberTest : public test::WorkstationTest {
  protected:
    QString counter() { return shared().scalar("SELECT quote(billno) FROM setup").toString(); }
};

struct CounterCase {
    const char* stored;  // SQL literal
    qlonglong drawn;
};

// The case by the value stored, so that the test's name stays the same from run to run.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.stored;
}

class CounterTest : public BillNumberTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, DrawsTheNextNumberAndKeepsIt) {
    shared().execute(QString("UPDATE setup SET billno = %1").arg(GetParam().stored));
    EXPECT_EQ(tables::nextBillNumber(shared()), GetParam().drawn);
    EXPECT_EQ(shared().scalar("SELECT billno FROM setup").toLongLong(), GetParam().drawn);
    EXPECT_EQ(tables::nextBillNumber(shared()), GetParam().drawn + 1);
}

INSTANTIATE_TEST_SUITE_P(Stored, CounterTest,
                         ::testing::Values(CounterCase{"NULL", 1}, CounterCase{"0", 1},
                                           CounterCase{"204", 205}, CounterCase{"'17'", 18},
                                           CounterCase{"' 12 '", 13}, CounterCase{"'abc'", 1},
                                           CounterCase{"''", 1}));

TEST_F(BillNumberTest, ASetupWithoutRowsGetsOne) {
    shared().execute("DELETE FROM setup");
    EXPECT_EQ(tables::nextBillNumber(shared()), 1);
    EXPECT_EQ(tables::nextBillNumber(shared()), 2);
    EXPECT_EQ(shared().scalar("SELECT count(*) || '/' || billno FROM setup").toString(), "1/2.0");
}

TEST_F(BillNumberTest, TheFirstRowHoldsTheCounter) {
    shared().execute("UPDATE setup SET billno = 10");
    shared().execute("INSERT INTO setup (billno) VALUES (99)");
    EXPECT_EQ(tables::nextBillNumber(shared()), 11);
    EXPECT_EQ(shared().scalar("SELECT group_concat(billno, ' ') FROM setup").toString(),
              "11.0 99.0");
}

TEST_F(BillNumberTest, JoinsAnOpenUnitOfWork) {
    shared().execute("UPDATE setup SET billno = 7");
    {
        db::Transaction unit(shared());
        EXPECT_EQ(tables::nextBillNumber(shared()), 8);
        EXPECT_TRUE(shared().inTransaction());
    }  // not committed: the number goes back with the rest of the unit
    EXPECT_EQ(counter(), "7.0");
}

// A workstation of its own: a child process with its own connection to the shared file (the
// layer keeps one connection per file per process, so two workstations need two processes).
// It waits until `go` reaches its end, then writes every number it draws to its pipe.
struct Drawer {
    pid_t pid;
    int numbers;
};

Drawer startDrawer(int goRead, int goWrite, int draws) {
    int out[2];
    if (::pipe(out) != 0) return {-1, -1};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        ::close(goWrite);
        char c;
        while (::read(goRead, &c, 1) < 0 && errno == EINTR) {
        }
        int code = 0;
        try {
            db::Database shared = db::Database::open(kSharedDb);
            for (int i = 0; i < draws && code == 0; ++i) {
                const qlonglong n = tables::nextBillNumber(shared);
                if (::write(out[1], &n, sizeof n) != ssize_t(sizeof n)) code = 2;
            }
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    ::close(out[1]);
    return {pid, out[0]};
}

QList<qlonglong> numbersOf(const Drawer& d) {
    QList<qlonglong> numbers;
    qlonglong n = 0;
    while (::read(d.numbers, &n, sizeof n) == ssize_t(sizeof n)) numbers.append(n);
    ::close(d.numbers);
    return numbers;
}

TEST_F(BillNumberTest, TwoWorkstationsDrawingTogetherNeverShareANumber) {
    constexpr int kEach = 500;
    shared().execute("UPDATE setup SET billno = 40");
    db::closeAll();  // no connection of this process may live on in the children
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const Drawer a = startDrawer(go[0], go[1], kEach);
    const Drawer b = startDrawer(go[0], go[1], kEach);
    ::close(go[0]);
    ::close(go[1]);  // both start now
    ASSERT_GT(a.pid, 0);
    ASSERT_GT(b.pid, 0);
    const QList<qlonglong> first = numbersOf(a);
    const QList<qlonglong> second = numbersOf(b);
    for (const Drawer& d : {a, b}) {
        int status = -1;
        ::waitpid(d.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    // Each workstation sees the counter only move on; together they used every number once.
    for (const QList<qlonglong>& mine : {first, second})
        EXPECT_TRUE(std::adjacent_find(mine.begin(), mine.end(), std::greater_equal<>()) ==
                    mine.end());
    const QList<qlonglong> drawn = first + second;
    ASSERT_EQ(drawn.size(), 2 * kEach);
    const QSet<qlonglong> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), 2 * kEach);
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), 41);
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 40 + 2 * kEach);
    EXPECT_EQ(counter(), QString("%1.0").arg(40 + 2 * kEach));
}

}  // namespace
}  // namespace tillora
