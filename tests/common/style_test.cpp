#include "common/forms/style.h"

#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QImage>
#include <QPushButton>
#include <QStyleOption>
#include <memory>
#include <vector>

namespace tillora {
namespace {

// A base style that notes the key of each palette it draws a button's face with, as a style
// that keeps its drawings by that key would look them up.
class FaceKeys : public QCommonStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand) keys.push_back(option->palette.cacheKey());
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable std::vector<qint64> keys;
};

// The button recoloured as the screens recolour their buttons: a copy of its palette with the
// new face, set again.
void recolour(QPushButton& button, const QColor& colour) {
    QPalette p = button.palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    button.setPalette(p);
}

QImage drawn(QPushButton& button) {
    return button.grab().toImage();
}

TEST(SteadyPalettesTest, AButtonRecolouredToALookDrawnBeforeIsDrawnWithThatLooksPalette) {
    auto* keys = new FaceKeys;
    const std::unique_ptr<QStyle> steady(forms::steadyPalettes(keys));
    FaceKeys plainStyle;
    QPushButton button(QStringLiteral("T1"));
    QPushButton plain(QStringLiteral("T1"));
    button.resize(64, 48);
    plain.resize(64, 48);
    button.setStyle(steady.get());
    plain.setStyle(&plainStyle);

    const struct {
        const char* look;
        QColor colour;
    } steps[] = {{"open", Qt::cyan},  {"printed", Qt::yellow}, {"paid", Qt::green},
                 {"free", Qt::white}, {"open", Qt::cyan},      {"printed", Qt::yellow},
                 {"paid", Qt::green}, {"free", Qt::white},     {"open", Qt::cyan}};
    std::vector<std::pair<QString, qint64>> seen;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.look);
        recolour(button, step.colour);
        recolour(plain, step.colour);
        keys->keys.clear();
        // Drawn as the base style alone draws it.
        EXPECT_EQ(drawn(button), drawn(plain));
        ASSERT_FALSE(keys->keys.empty());
        const qint64 key = keys->keys.back();
        for (const auto& [look, before] : seen)
            EXPECT_EQ(look == step.look, key == before) << "against " << look.toStdString();
        seen.emplace_back(step.look, key);
    }
}

}  // namespace
}  // namespace tillora
