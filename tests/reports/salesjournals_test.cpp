// What the sales journals read, without a screen: the paid bills of a period, the answer a
// reprint is given, and the raw stock used.
#include "reports/rules/salesjournals.h"

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using reports::Days;
using reports::Reprint;

class SalesJournalsTest : public test::WorkstationTest {
  protected:
    void paid(const QString& day, const QString& time, const QString& table, double bill,
              double guests = 2) {
        shared().execute(
            "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, guests, "
            "billnumber, total) VALUES (?, ?, ?, 'Sam', ?, ?, 10)",
            {day + " 00:00:00", "1899-12-30 " + time, table, guests, bill});
    }
    static std::string joined(const QList<QStringList>& rows) {
        QStringList lines;
        for (const QStringList& r : rows) lines << r.join('|');
        return lines.join('\n').toStdString();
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
    for (const Case& c : cases)
        EXPECT_EQ(reports::billNumber(QString::fromUtf8(c.typed)), c.number) << c.typed;
}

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

TEST_F(SalesJournalsTest, ThePaidBillsOfAPeriodIncludeBothItsDays) {
    paid("2026-12-04", "23:59:00", "T9", 1);
    paid("2026-12-09", "12:00:00", "T2", 1050, 3);
    paid("2026-12-05", "09:05:00", "CASH SALE", 1040);
    paid("2026-12-10", "00:01:00", "T9", 2);
    // A day stored with a time of day still belongs to its day.
    shared().execute(
        "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, guests, billnumber) "
        "VALUES ('2026-12-09 18:00:00', '1899-12-30 18:00:00', 'T3', 'Kim', 1, 1051)");
    EXPECT_EQ(joined(reports::paidbills(shared(), Days{QDate(2026, 12, 5), QDate(2026, 12, 9)})),
              "05-Dec-26|9:05:00 AM|CASH SALE|Sam|2|1040\n"
              "09-Dec-26|12:00:00 PM|T2|Sam|3|1050\n"
              "09-Dec-26|6:00:00 PM|T3|Kim|1|1051");
    EXPECT_TRUE(
        reports::paidbills(local(), Days{QDate(2026, 12, 5), QDate(2026, 12, 9)}).isEmpty());
}

TEST_F(SalesJournalsTest, TheRawStockLogShowsUsesAndDeliveriesOfThePeriodOrAll) {
    shared().execute(
        "INSERT INTO rawlog (ldate, ltime, ProductName, addqty, remqty, comment, unit) VALUES "
        "('2026-12-01 00:00:00', '1899-12-30 08:00:00', 'Flour', 25, NULL, 'Raw Stock entered', "
        "'KG'), "
        "('2026-12-02 00:00:00', '1899-12-30 13:10:00', 'Flour', NULL, 1.5, 'Used on Table T1', "
        "'KG'), "
        "('2026-12-03 00:00:00', '1899-12-30 19:00:00', 'Milk', NULL, 0.255, 'Used on Table T2', "
        "'L')");
    EXPECT_EQ(
        joined(reports::ingredientuse(shared(), Days{QDate(2026, 12, 1), QDate(2026, 12, 2)})),
        "1|01-Dec-26|8:00:00 AM|Flour|\n2|02-Dec-26|1:10:00 PM|Flour|1.50");
    EXPECT_EQ(reports::ingredientuse(shared(), std::nullopt).size(), 3);
    EXPECT_EQ(reports::ingredientuse(shared(), std::nullopt)[2][4], "0.26");
}

}  // namespace
}  // namespace tillora
