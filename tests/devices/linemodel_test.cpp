/*
 * Prints texts, tabs and numbers to a printer that only records, and compares the lines that come
 * out. A print ends its line unless its second argument is true; the next print then goes on at
 * the column reached. Columns count from 1.
 */
#include <gtest/gtest.h>

#include "devices/recordingfixture.h"

namespace tillora::devices {
namespace {

class LineModelTest : public test::RecordingTest {
  protected:
    // Ends the document first, since its lines are recorded as a document only then, and so that
    // the next case starts a new one.
    QStringList printed() {
        p().endDoc();
        const auto docs = rec->documents("Bill Printer");
        return docs.isEmpty() ? QStringList() : docs.last().texts();
    }
};

TEST_F(LineModelTest, TabPadsToItsColumnOrWrapsToTheNextLine) {
    struct Case {
        QString before;
        int column;
        QStringList lines;  // after printing before, Tab(column), "x"
    } cases[] = {
        {"", 0, {"x"}},  // below 1 counts as 1
        {"", -5, {"x"}},
        {"", 1, {"x"}},
        {"abc", 10, {"abc      x"}},
        {"abc", 4, {"abcx"}},  // already at the column
        {"abcd", 4, {"abcd", "   x"}},
        {QString(20, 'a'), 21, {QString(20, 'a') + "x"}},
        {QString(21, 'a'), 21, {QString(21, 'a'), QString(20, ' ') + "x"}},
    };
    // After "abc" the column is 4, so Tab(10) adds six blanks; after "abcd" it is 5, so Tab(4)
    // wraps and adds three.
    for (const Case& c : cases) {
        p().print({c.before, tab(c.column), "x"});
        EXPECT_EQ(printed(), c.lines) << c.before.size() << " then Tab(" << c.column << ")";
    }
}

TEST_F(LineModelTest, ContinuedPrintsStayOnOneLine) {
    // The dotted leader: Tab(column) and "." for columns 21 to 39, continued.
    for (const QString& text : {QString("Add Tips-thank you"), QString(22, 'T')}) {
        p().print({text}, true);
        // The first text has 18 characters, so Tab(21) adds two blanks; 22 T's have passed column
        // 21, so it wraps.
        for (int c = 21; c <= 39; ++c) p().print({tab(c), "."}, true);
        // Ends the continued line; no empty line is added.
        p().print({});
        const QStringList lines = printed();
        if (text.size() <= 20) {
            EXPECT_EQ(lines, QStringList{text + "  " + QString(19, '.')});
        } else {
            EXPECT_EQ(lines, (QStringList{text, QString(20, ' ') + QString(19, '.')}));
        }
    }
}

TEST_F(LineModelTest, ItemsFollowEachOtherWithNoGapAndTextsStayAsGiven) {
    p().print({"Qty", number(2), "x Soup"});
    p().print({"\r"});
    p().print({" "});
    p().print({});
    // The blanks around 2 are the number's own.
    EXPECT_EQ(printed(), (QStringList{"Qty 2 x Soup", "\r", " ", ""}));

    p().print({QString(20, '-')}, true);
    EXPECT_EQ(p().column(), 21);
    p().print({"!"});
    EXPECT_EQ(p().column(), 1);
}

TEST_F(LineModelTest, NumbersPrintWithTheSignPlaceAndATrailingBlank) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {10, " 10 "},
        {-3, "-3 "},
        {0.5, " 0.5 "},
        {-0.25, "-0.25 "},
        {0, " 0 "},
        {-0.0, " 0 "},
        {1250, " 1250 "},
        {0.1 + 0.2, " 0.3 "},  // fifteen significant digits, as the general form had
        {2.675, " 2.675 "},
        {123456789.125, " 123456789.125 "},
        {1e20, " 100000000000000000000 "},
        {1.5e-7, " 0.00000015 "},
    };
    for (const Case& c : cases) EXPECT_EQ(numberItemText(c.value), c.text) << c.value;

    // The blank after -3 meets the sign place of 10: two blanks.
    p().print({number(-3), number(10)});
    EXPECT_EQ(printed(), QStringList{"-3  10 "});
}

}  // namespace
}  // namespace tillora::devices
