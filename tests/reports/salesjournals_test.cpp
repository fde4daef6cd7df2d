// What the sales journals read, without a screen: the answer a reprint is given.
#include "reports/rules/salesjournals.h"

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using reports::Reprint;

// Each test starts from the workstation's own set-up, and `paid` adds the bills it needs to the
// shared database, where the reprint looks them up.
class SalesJournalsTest : public test::WorkstationTest {
  protected:
    void paid(const QString& day, const QString& time, const QString& table, double bill,
              double guests = 2) {
        // The day and the time go into separate columns, the day at midnight and the time on the
        // fixed date 1899-12-30. Calling this twice with one bill number stores two parts of one
        // bill.
        shared().execute(
            "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, guests, "
            "billnumber, total) VALUES (?, ?, ?, 'Sam', ?, ?, 10)",
            {day + " 00:00:00", "1899-12-30 " + time, table, guests, bill});
    }
};

TEST_F(SalesJournalsTest, OnlyDigitsOfAThirtyTwoBitNumberAreABillNumber) {
    struct Case {
        const char* typed;
        std::optional<qint32> number;
    } cases[] = {
        {"1045", 1045},
        {"  1045  ", 1045},
        {"0012", 12},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12.5", std::nullopt},
        {"1 2", std::nullopt},
        {"\t12", std::nullopt},  // only blanks are trimmed
        {"   ", std::nullopt},
        {"", std::nullopt},
        {"\u0661\u0662", std::nullopt},  // digits of another script
    };
    // The text is decoded from UTF-8 first, so the last case arrives as real digits of another
    // script and not as broken bytes. 2147483648 is one past the largest qint32 and must give no
    // number, not a wrapped negative one.
    for (const Case& c : cases)
        EXPECT_EQ(reports::billNumber(QString::fromUtf8(c.typed)), c.number) << c.typed;
}

// Two rows carry 1045, yet the answer is one number, since the parts share it. An answer that is
// not Found carries 0. Three blanks are NotFound while an empty text is Nothing, so the two must
// not be merged by trimming first.
TEST_F(SalesJournalsTest, AReprintFindsEveryPartOfABillByItsNumberAndRefusesTheRest) {
    paid("2026-12-14", "20:05:00", "T1SPLIT", 1045);
    paid("2026-12-14", "20:07:00", "T1SPLIT", 1045);
    paid("2026-12-14", "21:00:00", "CASH SALE", 1046);
    struct Case {
        const char* typed;
        Reprint::Kind kind;
        qint32 number;
    } cases[] = {
        {"", Reprint::Kind::Nothing, 0},  // Cancel, or OK on an empty field
        {"1045", Reprint::Kind::Found, 1045},
        {" 1046 ", Reprint::Kind::Found, 1046},
        {"1047", Reprint::Kind::NotFound, 0},
        {"   ", Reprint::Kind::NotFound, 0},
        {"1045 OR 1=1", Reprint::Kind::NotFound, 0},
        {"12a", Reprint::Kind::NotFound, 0},
    };
    for (const Case& c : cases) {
        const Reprint r = reports::reprintAnswer(shared(), c.typed);
        EXPECT_EQ(r.kind, c.kind) << c.typed;
        EXPECT_EQ(r.number, c.number) << c.typed;
    }
}

}  // namespace
}  // namespace tillora
