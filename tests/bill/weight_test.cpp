/*
 * Feeds typed texts to readWeight and checks the kind, number and text of each answer. A plain
 * number above zero and up to 99999 is a Weight; empty input, zero and negative numbers give None;
 * other text, or a number above the limit, is Refused.
 */
#include "bill/weight.h"

#include "support/fixture.h"

namespace tillora::bill {
namespace {

TEST(WeightTest, APlainPositiveNumberUpToTheMostIsAWeight) {
    using Kind = WeightAnswer::Kind;
    const struct Case {
        QString typed;
        Kind kind;
        double weight;
        QString text;
    } cases[] = {
        {"0.5", Kind::Weight, 0.5, "0.5"},
        {" 2 ", Kind::Weight, 2, "2"},
        {"2.", Kind::Weight, 2, "2."},
        {".25", Kind::Weight, 0.25, ".25"},
        {"99999", Kind::Weight, 99999, "99999"},
        {"", Kind::None, 0, ""},
        {"0", Kind::None, 0, "0"},
        {"0.0", Kind::None, 0, "0.0"},
        {"-1", Kind::None, 0, "-1"},
        {"-0.5", Kind::None, 0, "-0.5"},
        {"abc", Kind::Refused, 0, "abc"},
        {"-1abc", Kind::Refused, 0, "-1abc"},
        {"0abc", Kind::Refused, 0, "0abc"},
        {"-", Kind::Refused, 0, "-"},
        {".", Kind::Refused, 0, "."},
        {"2,5", Kind::Refused, 0, "2,5"},
        {"2\t", Kind::Weight, 2, "2"},
        {"2\tkg", Kind::Refused, 0, "2\tkg"},
        {QString(QChar(0x0662)), Kind::Refused, 0, QString(QChar(0x0662))},
        {"99999.001", Kind::Refused, 0, "99999.001"},
        {"123456789012345", Kind::Refused, 0, "123456789012345"},
        {"1" + QString(308, '0'), Kind::Refused, 0, "1" + QString(308, '0')},
        {"2kg", Kind::Refused, 0, "2kg"},
        {"1e3", Kind::Refused, 0, "1e3"},
        {"+2", Kind::Refused, 0, "+2"},
        {"1.2.3", Kind::Refused, 0, "1.2.3"},
        {QString("2") + QChar(0), Kind::Refused, 0, QString("2") + QChar(0)},
        {"2\x07", Kind::Refused, 0, "2\x07"},
    };
    for (const Case& c : cases) {
        const WeightAnswer w = readWeight(c.typed);
        // A leading zero or minus sign does not settle the kind by itself: "0" and "-1" give None,
        // while "0abc" and "-1abc" are Refused.
        EXPECT_EQ(w.kind, c.kind) << c.typed.toStdString();
        EXPECT_EQ(w.weight, c.weight) << c.typed.toStdString();
        // White space around the number is trimmed, so "2\t" gives "2", but the rest stays as
        // typed: "2." keeps its point.
        EXPECT_EQ(w.text, c.text) << c.typed.toStdString();
    }
}

}  // namespace
}  // namespace tillora::bill
