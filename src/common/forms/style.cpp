#include "common/forms/style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QStyledItemDelegate>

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
}  // namespace

void applyStyle(QApplication& app) {
    installFaces();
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
