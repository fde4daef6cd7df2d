#include "common/forms/wrapbutton.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPixmap>
#include <functional>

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

// The caption is written in the largest size, down from the button's own half a point at a
// time, that fits it: every larger one would not.
TEST(WrapButtonTest, ACaptionIsWrittenInTheLargestHalfPointSizeThatFits) {
    const auto fits = [](const QFont& font, const QString& caption, const QRect& area,
                         double points) {
        QFont f = font;
        f.setPointSizeF(points);
        const QRect needed = QFontMetrics(f).boundingRect(area, kFlags, caption);
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    const struct {
        const char* caption;
        QSize size;
        double points;
    } cases[] = {
        {"Soup", {120, 60}, 14},
        {"Open  Take Away Bills/Checks", {120, 60}, 14},
        {"XOPL (Automated Group Booking/Set Cost per Head System)", {120, 60}, 14},
        {"XOPL (Automated Group Booking/Set Cost per Head System)", {200, 80}, 20.5},
        {"Supercalifragilisticexpialidocious", {90, 45}, 12},
        {"A caption no size fits, however small it is written", {20, 12}, 9},
        {"Small already", {40, 20}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        forms::WrapButton button(QString::fromLatin1(c.caption));
        QFont font = button.font();
        font.setPointSizeF(c.points);
        button.setFont(font);
        button.resize(c.size);
        const QRect area = button.rect().adjusted(6, 4, -6, -4);
        // Down from the button's size until one fits, the smallest taken as it is.
        double expected = c.points;
        while (expected > 6 && !fits(font, button.text(), area, expected)) expected -= 0.5;
        EXPECT_EQ(button.captionFont().pointSizeF(), expected);
    }
}

}  // namespace
}  // namespace tillora
