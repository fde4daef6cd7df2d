// The one reading of typed numbers and names: only a whole plain number is a number, and a name
// without its outer blanks is a name unless nothing or a control character is left in it.
#include <gtest/gtest.h>

#include "common/format/typed.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using format::NumberRange;
using Kind = format::TypedNumber::Kind;
using NameKind = format::TypedName::Kind;

// readNumber sorts a typed text into a Kind and hands back the value it read. Nothing but blanks
// is Empty, and a text that is not digits with at most one leading minus and one point is
// NotANumber, whatever the range.
TEST(TypedTest, OnlyAPlainNumberWithinTheRangeIsTaken) {
    const NumberRange quantity{.least = 0, .most = 1000};
    // With whole set, a point is refused even in 3., but a value below the range is reported as
    // such first: 0.5 is TooSmall while 2.5 is NotANumber.
    const NumberRange guests{.least = 1, .most = 29999, .whole = true};
    // aboveLeast leaves the lower bound itself out: 0 is TooSmall here, though the quantity range
    // takes it.
    const NumberRange received{.least = 0, .most = 1000, .aboveLeast = true};
    const NumberRange change{.least = -50, .most = 50};
    struct Case {
        const char* typed;
        NumberRange range;
        Kind kind;
        // The number read, kept even outside the range, so 1000.0001 comes back with TooLarge; it
        // is 0 for Empty and NotANumber.
        double value;
    } cases[] = {
        {"12", quantity, Kind::Number, 12},
        {" 0.5 ", quantity, Kind::Number, 0.5},
        {".5", quantity, Kind::Number, 0.5},
        {"7.", quantity, Kind::Number, 7},
        {"007.250", quantity, Kind::Number, 7.25},
        {"0", quantity, Kind::Number, 0},
        {"-0", quantity, Kind::Number, 0},
        {"1000", quantity, Kind::Number, 1000},
        {"1000.0001", quantity, Kind::TooLarge, 1000.0001},
        {"-5", quantity, Kind::TooSmall, -5},
        {"-5", change, Kind::Number, -5},
        {"-50.5", change, Kind::TooSmall, -50.5},
        {"0", received, Kind::TooSmall, 0},
        {"0.001", received, Kind::Number, 0.001},
        {"3", guests, Kind::Number, 3},
        {"0", guests, Kind::TooSmall, 0},
        {"0.5", guests, Kind::TooSmall, 0.5},
        {"2.5", guests, Kind::NotANumber, 0},
        {"3.", guests, Kind::NotANumber, 0},
        {"30000", guests, Kind::TooLarge, 30000},
        {"", quantity, Kind::Empty, 0},
        {"   ", quantity, Kind::Empty, 0},
        // Whatever is not all of it a plain number is no number, never its leading number.
        {"12abc", quantity, Kind::NotANumber, 0},
        {"1,000", quantity, Kind::NotANumber, 0},
        {"100%", quantity, Kind::NotANumber, 0},
        {"$5", quantity, Kind::NotANumber, 0},
        {"1e3", quantity, Kind::NotANumber, 0},
        {"1e308", quantity, Kind::NotANumber, 0},
        {"NaN", quantity, Kind::NotANumber, 0},
        {"inf", quantity, Kind::NotANumber, 0},
        {"+5", quantity, Kind::NotANumber, 0},
        {"5 OR 1=1", quantity, Kind::NotANumber, 0},
        {"'", quantity, Kind::NotANumber, 0},
        {".", quantity, Kind::NotANumber, 0},
        {"-", quantity, Kind::NotANumber, 0},
        {"1.2.3", quantity, Kind::NotANumber, 0},
        {"1 000", quantity, Kind::NotANumber, 0},
        {"--5", quantity, Kind::NotANumber, 0},
        {"5-", quantity, Kind::NotANumber, 0},
        {"\t5", quantity, Kind::NotANumber, 0},
        {"5\n", quantity, Kind::NotANumber, 0},
        {"0x10", quantity, Kind::NotANumber, 0},
    };
    for (const Case& c : cases) {
        // Outer blanks are dropped before reading but tabs and line breaks are not, so 0.5 between
        // blanks is a number while a tab before 5 makes it none.
        const format::TypedNumber n = format::readNumber(QString::fromUtf8(c.typed), c.range);
        EXPECT_EQ(n.kind, c.kind) << c.typed;
        EXPECT_DOUBLE_EQ(n.value, c.value) << c.typed;
    }
    // Digits of another script, a number of hundreds of digits and a number in a control code.
    for (const QString& typed :
         {QString(QChar(0x0665)), QStringLiteral("1") + QChar(0x0660), QStringLiteral("\u06F3"),
          QStringLiteral("\uFF15"), QStringLiteral("5") + QChar(0)}) {
        // These texts are QStrings because a const char* row would end at the zero character,
        // cutting the last one down to a plain 5.
        EXPECT_EQ(format::readNumber(typed, quantity).kind, Kind::NotANumber)
            << typed.toStdString();
    }
    // 300 nines still fit a double and 400 do not, yet both must count as TooLarge. The 300
    // letters show that length alone does not decide.
    EXPECT_EQ(format::readNumber(QString(300, QLatin1Char('9')), quantity).kind, Kind::TooLarge);
    EXPECT_EQ(format::readNumber(QString(400, QLatin1Char('9')), quantity).kind, Kind::TooLarge);
    EXPECT_EQ(format::readNumber(QString(300, QLatin1Char('x')), quantity).kind, Kind::NotANumber);
}

// idNumber gives an id only when the whole text, apart from outer blanks, is digits; unlike
// readNumber it takes no sign and no point.
TEST(TypedTest, AnIdIsOnlyDigitsTypedWhole) {
    struct Case {
        QString typed;
        std::optional<qlonglong> id;
        // Whether the text holds a digit at all, which tells a spoilt number such as 12abc from
        // plain words such as abc. Digits of another script do not count.
        bool digit;
    } cases[] = {
        {"12", 12, true},
        {" 12 ", 12, true},
        {"0012", 12, true},
        {"0", 0, true},
        {"999999999999999999", 999999999999999999LL, true},
        {"0000999999999999999999", 999999999999999999LL, true},
        {"1000000000000000000", std::nullopt, true},
        {"12abc", std::nullopt, true},
        {"12.0", std::nullopt, true},
        {"12.", std::nullopt, true},
        {"-12", std::nullopt, true},
        {"+12", std::nullopt, true},
        {"1e3", std::nullopt, true},
        {"1,000", std::nullopt, true},
        {"12 13", std::nullopt, true},
        {"12\t", std::nullopt, true},
        {"2' OR '1'='1", std::nullopt, true},
        {"", std::nullopt, false},
        {"   ", std::nullopt, false},
        {"abc", std::nullopt, false},
        {QString(QChar(0x0662)), std::nullopt, false},
    };
    // Up to 18 digits are taken once leading zeros are set aside, so 18 nines after four zeros
    // pass. A one with 18 zeros is refused, although it would fit a qlonglong.
    for (const Case& c : cases) {
        EXPECT_EQ(format::idNumber(c.typed), c.id) << c.typed.toStdString();
        EXPECT_EQ(format::holdsDigit(c.typed), c.digit) << c.typed.toStdString();
    }
}

TEST(TypedTest, ARefusalNamesTheBoxAndWhatItTakes) {
    // The wording follows the range: its limits are written out, whole gives "a whole number", and
    // aboveLeast turns "from 0 to" into "above 0 and at most".
    EXPECT_EQ(format::numberRefusal("Reorder Level in Units", {.least = 0, .most = 999999999}),
              "The Reorder Level in Units must be a number from 0 to 999999999, please try again");
    EXPECT_EQ(format::numberRefusal("Amount of Guests", {.least = 1, .most = 29999, .whole = true}),
              "The Amount of Guests must be a whole number from 1 to 29999, please try again");
    EXPECT_EQ(
        format::numberRefusal("Qty Received in Units",
                              {.least = 0, .most = 999999999, .aboveLeast = true}),
        "The Qty Received in Units must be a number above 0 and at most 999999999, please try "
        "again");
    EXPECT_EQ(format::controlCharactersRefusal("Contact Phone"),
              "The Contact Phone must not hold a tab, a line break or another control character, "
              "please try again");
}

TEST(TypedTest, ANameIsTakenWithoutItsOuterBlanksUnlessEmptyOrHoldingAControlCharacter) {
    struct Case {
        QString typed;
        NameKind kind;
        // The text comes back without its outer blanks even when it is refused: a zero character
        // between two blanks returns as the zero character alone.
        QString text;
    } cases[] = {
        {"Fresh Foods", NameKind::Name, "Fresh Foods"},
        {"  O'Neil's  ", NameKind::Name, "O'Neil's"},
        {"5 OR 1=1", NameKind::Name, "5 OR 1=1"},
        {QString::fromUtf8("\u0645\u0637\u0639\u0645 \u0665"), NameKind::Name,
         QString::fromUtf8("\u0645\u0637\u0639\u0645 \u0665")},
        {"", NameKind::Empty, ""},
        {"    ", NameKind::Empty, ""},
        {"Fresh\tFoods", NameKind::ControlCharacters, "Fresh\tFoods"},
        {"Fresh Foods\n", NameKind::ControlCharacters, "Fresh Foods\n"},
        {QStringLiteral("\x1b[2J"), NameKind::ControlCharacters, QStringLiteral("\x1b[2J")},
        {QStringLiteral("Bun") + QChar(0x85), NameKind::ControlCharacters,
         QStringLiteral("Bun") + QChar(0x85)},
        {QStringLiteral("Bun") + QChar(0x2028) + "Roll", NameKind::ControlCharacters,
         QStringLiteral("Bun") + QChar(0x2028) + "Roll"},
        {QStringLiteral(" ") + QChar(0) + " ", NameKind::ControlCharacters, QString(QChar(0))},
    };
    // Only blanks are trimmed, so the line break after Fresh Foods stays and makes the name
    // ControlCharacters. The line separator 0x2028 is refused too, though Unicode does not class
    // it as a control character. Quotes and letters of other scripts are no reason to refuse a
    // name.
    for (const Case& c : cases) {
        const format::TypedName n = format::readName(c.typed);
        EXPECT_EQ(n.kind, c.kind) << c.typed.toStdString();
        EXPECT_EQ(n.text, c.text) << c.typed.toStdString();
    }
}

}  // namespace
}  // namespace tillora
