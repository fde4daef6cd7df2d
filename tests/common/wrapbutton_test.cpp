#include "common/forms/wrapbutton.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPixmap>
#include <functional>

#include "common/forms/canvas.h"

namespace tillora {
namespace {

constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;

// True when the caption, written in the button's caption font, fits inside its edges.
bool showsWholeCaption(forms::WrapButton& button) {
    button.grab();  // painted, as the screen paints it
    const QRect area = button.rect().adjusted(6, 4, -6, -4);
    const QRect needed =
        QFontMetrics(button.captionFont()).boundingRect(area, kFlags, button.text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

TEST(WrapButtonTest, CaptionIsMeasuredAgainWhenItsCaptionSizeOrFontChanges) {
    forms::WrapButton button(QStringLiteral("Soup"));
    QFont font = button.font();
    font.setPointSizeF(14);
    button.setFont(font);
    button.resize(120, 60);
    ASSERT_TRUE(showsWholeCaption(button));
    EXPECT_EQ(button.captionFont().pointSizeF(), 14);

    const auto withPoints = [](forms::WrapButton& b, double points) {
        QFont f = b.font();
        f.setPointSizeF(points);
        b.setFont(f);
    };
    struct Step {
        const char* name;
        std::function<void(forms::WrapButton&)> change;
        bool smaller;  // written smaller than the button's font afterwards
    } steps[] = {
        {"a caption too long for the button",
         [](forms::WrapButton& b) {
             b.setText(QStringLiteral("XOPL (Automated Group Booking/Set Cost per Head System)"));
         },
         true},
        {"the button made large enough for it", [](forms::WrapButton& b) { b.resize(600, 200); },
         false},
        {"a font too large for it", [&](forms::WrapButton& b) { withPoints(b, 60); }, true},
        {"the font back", [&](forms::WrapButton& b) { withPoints(b, 14); }, false},
        {"the button made small again", [](forms::WrapButton& b) { b.resize(120, 60); }, true},
        {"a short caption", [](forms::WrapButton& b) { b.setText(QStringLiteral("OK")); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(button);
        EXPECT_TRUE(showsWholeCaption(button));
        EXPECT_EQ(button.captionFont().pointSizeF() < button.font().pointSizeF(), step.smaller);
    }
}

// However long the caption, it is never written smaller than a member reads at arm's length;
// a word too long for the button even then breaks inside the button rather than past its edges,
// and a font given smaller than that is written at it.
TEST(WrapButtonTest, ACaptionIsNeverWrittenSmallerThanAMemberReads) {
    const double readable = forms::readablePoints();
    ASSERT_GT(readable, 8);
    enum Writing { Own, Smaller, Readable };  // its own font, smaller, the readable floor
    struct Case {
        const char* name;
        QString caption;
        double points;
        QSize size;
        Writing writing;
        bool breaksWords;
    } cases[] = {
        {"fits at its font", "Soup", 14, {120, 60}, Own, false},
        {"fits once smaller", "Cashdrawer Access", 14, {90, 60}, Smaller, false},
        {"a word too long even then", "Cheeseburger", 14, {60, 60}, Readable, true},
        {"a long caption on a small button",
         "Address is printed on bill",
         10,
         {40, 40},
         Readable,
         true},
        {"a font given smaller", "OK", 6, {120, 60}, Readable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::WrapButton button(c.caption);
        QFont font = button.font();
        font.setPointSizeF(c.points);
        button.setFont(font);
        button.resize(c.size);
        button.grab();
        const double written = button.captionFont().pointSizeF();
        switch (c.writing) {
            case Own:
                EXPECT_DOUBLE_EQ(written, c.points);
                break;
            case Smaller:
                EXPECT_LT(written, c.points);
                EXPECT_GT(written, readable);
                break;
            case Readable:
                EXPECT_DOUBLE_EQ(written, readable);
                break;
        }
        EXPECT_EQ(bool(button.captionFlags() & Qt::TextWrapAnywhere), c.breaksWords);
        // Across, the caption never runs past the button's edges.
        const QRect area = button.rect().adjusted(6, 4, -6, -4);
        EXPECT_LE(QFontMetrics(button.captionFont())
                      .boundingRect(area, button.captionFlags(), c.caption)
                      .width(),
                  area.width());
    }
}

}  // namespace
}  // namespace tillora
