#include <gtest/gtest.h>

#include "payment/rules/cardsettle.h"
#include "payment/rules/tenderboxes.h"

namespace tillora {
namespace {

using payment::TenderBox;
using payment::TenderBoxes;

// Each box holds the amount its last text taken says; a refused text leaves the amount and the
// text to show again as they were, and no other box is touched.
TEST(TenderBoxRules, ABoxHoldsTheAmountOfTheLastTextItTook) {
    struct Case {
        const char* what;
        QStringList typed;  // one after the other into the cheque box
        const char* shown;  // what the box shows again after a refusal, or last took
        qint64 cents;
        bool lasttaken;
    } cases[] = {
        {"nothing typed counts 0", {""}, "", 0, true},
        {"an amount", {"12.5"}, "12.5", 1250, true},
        {"a slip keeps the amount before it", {"12.5", "12.5x"}, "12.5", 1250, false},
        {"a negative amount is refused", {"3", "-3"}, "3", 300, false},
        {"a refusal before any text leaves the box empty", {"abc"}, "", 0, false},
        {"emptied again", {"7", ""}, "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TenderBoxes boxes;
        boxes.type(TenderBox::Card2, "4");
        payment::TenderReading last;
        for (const QString& text : c.typed) last = boxes.type(TenderBox::Cheque, text);
        EXPECT_EQ(last.taken(), c.lasttaken);
        EXPECT_EQ(last.taken(), last.refusal.isEmpty());
        EXPECT_EQ(boxes.shown(TenderBox::Cheque), QString::fromLatin1(c.shown));
        EXPECT_EQ(boxes.amount(TenderBox::Cheque), Money::fromCents(c.cents));
        EXPECT_EQ(boxes.amount(TenderBox::Card2), Money::fromCents(400));
    }
}

TEST(TenderBoxRules, TheTendersAreTheBoxesEachInItsPlace) {
    TenderBoxes boxes;
    const TenderBox all[] = {TenderBox::Tab,   TenderBox::Gift0,       TenderBox::Gift1,
                             TenderBox::Gift2, TenderBox::Tip,         TenderBox::Cheque,
                             TenderBox::Card1, TenderBox::Card2,       TenderBox::Card3,
                             TenderBox::Card4, TenderBox::Debit,       TenderBox::Credit,
                             TenderBox::Cash,  TenderBox::CashReceived};
    // Box i takes i + 1 whole units, so that each lands where it belongs.
    for (int i = 0; i < payment::kTenderBoxes; ++i) boxes.type(all[i], QString::number(i + 1));
    const payment::Tenders t = boxes.tenders();
    const auto units = [](int n) { return Money::fromCents(n * 100); };
    EXPECT_EQ(t.tab, units(1));
    EXPECT_EQ(t.vouchers, (std::array<Money, 3>{units(2), units(3), units(4)}));
    EXPECT_EQ(t.tip, units(5));
    EXPECT_EQ(t.cheque, units(6));
    EXPECT_EQ(t.cards, (std::array<Money, 4>{units(7), units(8), units(9), units(10)}));
    EXPECT_EQ(t.debit, units(11));
    EXPECT_EQ(t.credit, units(12));
    EXPECT_EQ(t.cash, units(13));
    EXPECT_EQ(boxes.amount(TenderBox::CashReceived), units(14));
    EXPECT_EQ(boxes.handkeyed(), units(7 + 8 + 9 + 10));
    boxes.reset();
    EXPECT_EQ(boxes.tenders().tendered(), Money());
    EXPECT_EQ(boxes.shown(TenderBox::Cash), "");
}

// The card gateway's boxes as a card's Authorize or Finalize fills them.
TEST(TenderBoxRules, TheCardsTakeTheBalanceEachInItsOwnWay) {
    struct Case {
        const char* what;
        qint64 owing;  // cents
        std::optional<QString> debit;
    } debits[] = {
        {"something owed", 4250, "42.50"},
        {"a cent owed", 1, "0.01"},
        {"nothing owed: the box keeps what it shows", 0, std::nullopt},
        {"overpaid", -500, std::nullopt},
    };
    for (const Case& c : debits) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(payment::debittaken(Money::fromCents(c.owing)), c.debit);
    }
    struct Credit {
        const char* what;
        qint64 credit, owing;
        std::optional<QString> whole;
    } credits[] = {
        {"the balance shown is taken", 1000, 0, std::nullopt},
        {"the balance shown counts 0 while something is owed", 0, 1999, "19.99"},
        {"nothing shown and nothing owed", 0, 0, std::nullopt},
        {"the balance shown stands beside what is owed", 500, 700, std::nullopt},
    };
    for (const Credit& c : credits) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(payment::creditwhole(Money::fromCents(c.credit), Money::fromCents(c.owing)),
                  c.whole);
    }
}

}  // namespace
}  // namespace tillora
