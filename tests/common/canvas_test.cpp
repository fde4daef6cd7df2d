#include "common/forms/canvas.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

namespace tillora {
namespace {

// A canvas window twice its design size: every font shows at twice its design points.
class CanvasFontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        forms::makeCanvas(window.get(), {1500, 1500});
        window->resize(200, 200);
        button = new QPushButton(QStringLiteral("Soup"), window.get());
        forms::place(button, {150, 150, 750, 750});
        forms::setDesignFont(button, QStringLiteral("Arial"), 10);
        forms::relayout(window.get());
    }

    std::unique_ptr<QWidget> window;
    QPushButton* button = nullptr;
};

TEST_F(CanvasFontTest, AFontSetAtRunTimeIsADesignFontScaledWithTheWindow) {
    ASSERT_DOUBLE_EQ(button->font().pointSizeF(), 20);
    QFont f = button->font();
    f.setFamily(QStringLiteral("Times"));
    f.setPointSize(14);
    button->setFont(f);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 28);
    EXPECT_EQ(button->font().family(), "Times");
    EXPECT_DOUBLE_EQ(forms::designFont(button).pointSizeF(), 14);
    // It follows the window as the design font always did.
    window->resize(100, 100);
    forms::relayout(window.get());
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 14);
    EXPECT_EQ(button->font().family(), "Times");
}

TEST_F(CanvasFontTest, AFontChangedInStyleOnlyKeepsItsDesignSize) {
    struct Case {
        const char* what;
        void (*change)(QFont&);
    };
    const Case cases[] = {
        {"bold", [](QFont& f) { f.setBold(true); }},
        {"underline", [](QFont& f) { f.setUnderline(true); }},
        {"italic", [](QFont& f) { f.setItalic(true); }},
    };
    for (const Case& c : cases) {
        forms::setDesignFont(button, QStringLiteral("Arial"), 10);
        QFont f = button->font();
        c.change(f);
        button->setFont(f);
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 20) << c.what;
        EXPECT_DOUBLE_EQ(forms::designFont(button).pointSizeF(), 10) << c.what;
    }
}

TEST_F(CanvasFontTest, APixelSizedFontIsScaledToo) {
    QFont f = button->font();
    f.setPixelSize(12);
    button->setFont(f);
    EXPECT_EQ(button->font().pixelSize(), 24);
}

}  // namespace
}  // namespace tillora
