#include "common/forms/style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <unordered_map>
#include <vector>

#include "common/forms/canvas.h"
#include "common/forms/fonts.h"

namespace tillora::forms {

namespace {
constexpr int kScrollBarTwips = 480;  // 32 pixels at 1024 x 768
constexpr int kTickTwips = 600;       // a tick a finger finds: 40 pixels at 1024 x 768
constexpr int kRowTwips = 720;        // a finger: 48 pixels at 1024 x 768

// Each drop-down list opens with rows a finger can pick, as every list has them, in the writing
// of its box: the list's own delegate takes the style's row height, the menu's does not. The
// writing follows the box's font as the display scales it, unless the list has a design font of
// its own.
class ListRows : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish && event->type() != QEvent::FontChange) return false;
        auto* box = qobject_cast<QComboBox*>(watched);
        if (!box) return false;
        const bool own = qobject_cast<QStyledItemDelegate*>(box->itemDelegate());
        if (event->type() == QEvent::Polish && !own) {
            box->setItemDelegate(new QStyledItemDelegate(box));
        } else if (!own) {
            return false;
        }
        if (!hasDesignFont(box->view())) box->view()->setFont(box->font());
        return false;
    }
};
// The palettes drawn with, one for each look, found by a few of their colours and then compared
// whole. Past a bound (far more looks than the screens show) they are let go and gathered anew.
class Looks {
  public:
    const QPalette& steady(const QPalette& palette) {
        const size_t key = keyOf(palette);
        const auto [first, last] = byKey_.equal_range(key);
        for (auto it = first; it != last; ++it)
            if (kept_[it->second] == palette) return kept_[it->second];
        if (kept_.size() >= kBound) {
            kept_.clear();
            byKey_.clear();
        }
        byKey_.emplace(key, kept_.size());
        kept_.push_back(palette);
        return kept_.back();
    }

  private:
    static constexpr size_t kBound = 512;
    static size_t keyOf(const QPalette& p) {
        size_t key = 0;
        for (const QPalette::ColorRole role :
             {QPalette::Button, QPalette::Window, QPalette::ButtonText, QPalette::WindowText,
              QPalette::Base, QPalette::Text})
            key = key * 31 + qHash(p.color(QPalette::Active, role).rgba()) +
                  qHash(p.color(QPalette::Disabled, role).rgba());
        return key;
    }
    std::vector<QPalette> kept_;
    std::unordered_multimap<size_t, size_t> byKey_;
};

class SteadyPalettes : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        Swap swap(looks_, option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        Swap swap(looks_, option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        Swap swap(looks_, option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

  private:
    // The option's palette swapped for the steady one of its look while it is drawn, and put
    // back after: the option is the caller's.
    class Swap {
      public:
        Swap(Looks& looks, const QStyleOption* option)
            : option_(const_cast<QStyleOption*>(option)) {
            if (!option_) return;
            const QPalette& steady = looks.steady(option_->palette);
            if (steady.cacheKey() == option_->palette.cacheKey()) {
                option_ = nullptr;
                return;
            }
            own_ = option_->palette;
            option_->palette = steady;
        }
        ~Swap() {
            if (option_) option_->palette = own_;
        }
        Swap(const Swap&) = delete;
        Swap& operator=(const Swap&) = delete;

      private:
        QStyleOption* option_;
        QPalette own_;
    };

    mutable Looks looks_;
};
}  // namespace

QStyle* steadyPalettes(QStyle* base) {
    return new SteadyPalettes(base);
}

void applyStyle(QApplication& app) {
    installFaces();
    // Once, before the style sheet, which draws through the application's style (which then
    // owns it).
    static QStyle* const steady = [] {
        QStyle* style = steadyPalettes(nullptr);
        QApplication::setStyle(style);
        return style;
    }();
    (void)steady;
    const int bar = pixelsAcross(kScrollBarTwips);
    const int tick = pixelsDown(kTickTwips);
    const int row = pixelsDown(kRowTwips);
    app.setStyleSheet(QStringLiteral("QScrollBar:vertical { width: %1px; }"
                                     "QScrollBar:horizontal { height: %1px; }"
                                     "QCheckBox::indicator, QRadioButton::indicator "
                                     "{ width: %2px; height: %2px; }"
                                     "QListView::item, QComboBox QAbstractItemView::item "
                                     "{ min-height: %3px; }")
                          .arg(bar)
                          .arg(tick)
                          .arg(row));
    static ListRows* rows = new ListRows(&app);
    app.installEventFilter(rows);
}

}  // namespace tillora::forms
