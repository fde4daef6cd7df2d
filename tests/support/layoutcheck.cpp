/*
 * Finds layout faults of screens on a touch display and returns them as lines of text, with
 * nothing returned when nothing is wrong. Two passes look at a window: checkWindow scales limits
 * in twips and also finds controls that leave their parent, lie covered or overlap, while measure
 * holds targets and writing to limits in pixels. layoutProblems runs both over the visible forms;
 * touchProblems runs measure alone, and keepScreenshot fails the test on its findings before
 * drawing a picture. The cutOff functions compare a text's font metrics with its room, and
 * tableProblems compares built controls with their table.
 */
#include "support/layoutcheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>
#include <cmath>

#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/forms/wrapbutton.h"

namespace tillora::test {

namespace {

constexpr int kFingerTwips = 720;        // 48 pixels at 1024 x 768
constexpr int kSmallestTextTwips = 150;  // 10 pixels at 1024 x 768: an 8 point caption

// The text a control shows: its caption, its typed text, its rows.
bool showsText(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().isEmpty();
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty() && !l->pixmap();
    // Boxes, lists and grids count even while empty, so that their font is measured before
    // anything is typed or filled in.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// Names a control for a problem line: its object name, or its class name if it has none, then up
// to 30 characters of its caption. A button named pay with the caption Cash gives: pay "Cash". A
// widget without a text property yields an empty caption and adds nothing.
QString nameOf(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    const QString caption = w->property("text").toString();
    if (!caption.isEmpty()) name += QStringLiteral(" \"") + caption.left(30) + QLatin1Char('"');
    return name;
}

QString where(const QWidget* window, const QWidget* w) {
    return window->objectName() + QLatin1Char('.') + nameOf(w);
}

QString rectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Controls of Qt's own making inside complex widgets are not the screen's.
bool isOwnControl(const QWidget* w) {
    return !w->objectName().startsWith(QLatin1String("qt_"));
}

QList<QWidget*> visibleControls(QWidget* window) {
    QList<QWidget*> out;
    // findChildren also returns children that are windows of their own, such as the pop-up of a
    // drop-down; comparing window() leaves them out. isVisibleTo asks whether the control would
    // show if the window did, so a window not yet on the display can be checked too.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && isOwnControl(w)) out << w;
    return out;
}

bool isAncestor(const QWidget* a, const QWidget* b) {
    for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
        if (p == a) return true;
    return false;
}

// A pad or panel open over the screen: something on top that holds buttons of its own.
bool isPanel(const QWidget* top, const QWidget* window) {
    // The climb stops below the window: the window's own buttons would otherwise turn whatever
    // lies on top into a panel. A button on top passes as a panel here as well; buttons that share
    // a parent are compared in the overlap loop of checkWindow instead.
    for (const QWidget* w = top; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(w)) return true;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(window)) return true;
    }
    return false;
}

void checkWindow(QWidget* window, QStringList& problems) {
    const QRect display = forms::displayGeometry();
    if (!display.contains(window->geometry()))
        problems << window->objectName() + QStringLiteral(" lies outside the display ") +
                        rectText(window->geometry());
    // Pixels per twip, taken separately across and down, because the display may stretch the two
    // differently. Multiplying a limit in twips by the matching factor gives it in pixels of this
    // display.
    const double fx = double(display.width()) / forms::kScreenTwipsWide;
    const double fy = double(display.height()) / forms::kScreenTwipsHigh;
    const QList<QWidget*> controls = visibleControls(window);
    QList<QAbstractButton*> buttons;
    for (QWidget* w : controls) {
        // Both rectangles are brought into the window's coordinates, as geometry() alone is
        // relative to the parent. The parent's rectangle is then widened by one pixel a side, so
        // an edge rounded by one pixel is not reported.
        const QRect own(w->mapTo(window, QPoint(0, 0)), w->size());
        const QWidget* parent = w->parentWidget();
        const QRect inside(parent->mapTo(window, QPoint(0, 0)), parent->size());
        if (!inside.adjusted(-1, -1, 1, 1).contains(own))
            problems << where(window, w) + QStringLiteral(" grows out of its place ") +
                            rectText(own) + QStringLiteral(" in ") + rectText(inside);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) buttons << b;
        // QFontInfo gives the size of the font really chosen, in whole pixels, and the half pixel
        // forgives its rounding. Where the limit comes to 10 pixels, a font of 10 passes and one
        // of 9 is reported, since 9.5 is still below 10.
        if (showsText(w) && QFontInfo(w->font()).pixelSize() + 0.5 < kSmallestTextTwips * fy)
            problems << where(window, w) + QStringLiteral(" writes in ") +
                            QString::number(QFontInfo(w->font()).pixelSize()) +
                            QStringLiteral(" pixels, too small to read");
        // The rows of a list or a drop-down are picked with a finger too.
        const QAbstractItemView* rows = nullptr;
        // A drop-down's view is not met as a control of this window, so it is fetched from the
        // box. Row 0 stands for the rest, which is why an empty list is passed over: it has no row
        // to measure.
        if (auto* box = qobject_cast<QComboBox*>(w); box && box->count() > 0) rows = box->view();
        if (auto* list = qobject_cast<QListView*>(w);
            list && list->model() && list->model()->rowCount() > 0)
            rows = list;
        // One pixel of slack: where the limit is 48 pixels, a row of 47 passes and a row of 46 is
        // reported.
        if (rows && rows->sizeHintForRow(0) + 1 < kFingerTwips * fy)
            problems << where(window, w) + QStringLiteral(" has rows of ") +
                            QString::number(rows->sizeHintForRow(0)) +
                            QStringLiteral(" pixels, under a finger");
    }
    for (QAbstractButton* b : buttons) {
        // A button marked as exactly placed keeps the size its design gives it, so it is exempt
        // from the finger limit here. The covering test below still applies to it.
        const bool exact = forms::isExactPlace(b);
        if (!exact && (b->width() + 1 < kFingerTwips * fx || b->height() + 1 < kFingerTwips * fy))
            problems << where(window, b) + QStringLiteral(" is smaller than a finger ") +
                            rectText(b->geometry());
        // Something else on top of it, with no panel open over it.
        const QPoint centre = b->mapTo(window, b->rect().center());
        // childAt gives the topmost child under the button's centre. The button itself or
        // something inside it is expected there; anything else would take the touch, unless it
        // belongs to a panel opened over the screen. A null result means no child lies at that
        // point, and nothing is reported.
        QWidget* top = window->childAt(centre);
        if (top && top != b && !isAncestor(b, top) && !isPanel(top, window))
            problems << where(window, b) + QStringLiteral(" is covered by ") + nameOf(top);
    }
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j) {
            QAbstractButton* a = buttons[i];
            QAbstractButton* b = buttons[j];
            // geometry() is relative to the parent, so only the rectangles of siblings can be
            // compared directly.
            if (a->parentWidget() != b->parentWidget()) continue;
            // Two exactly placed buttons may overlap by design; if only one of them is exact, the
            // pair is still checked.
            if (forms::isExactPlace(a) && forms::isExactPlace(b)) continue;
            const QRect overlap = a->geometry().intersected(b->geometry());
            // An overlap must be more than one pixel both ways to count. Buttons that share a
            // single column of pixels after rounding pass, however tall that column is.
            if (overlap.width() > 1 && overlap.height() > 1)
                problems << where(window, a) + QStringLiteral(" overlaps ") + nameOf(b);
        }
}

// The measure of a touch display: every control a finger's target and every writing readable,
// as at 1024 x 768 and scaled on a larger display as the canvas scales its fonts.
constexpr double kTargetPixels = 40;
// Limits for a display of 1024 x 768; measure multiplies them by displayFactor. They are separate
// from the twip limits of checkWindow, so layoutProblems can report one small button twice, in two
// wordings.
constexpr double kReadablePixels = 11;

double displayFactor() {
    const QRect display = forms::displayGeometry();
    // The smaller ratio wins, so a wide display does not raise the limits beyond what its height
    // allows. At 1920 x 1080 the ratios are 1.875 and about 1.406; the factor is 1.406, a target
    // needs 56.25 pixels and writing about 15.5.
    return std::min(display.width() / 1024.0, display.height() / 768.0);
}

// The size a font writes in, in pixels, to the fraction: a point size as the display draws it.
double pixelsOf(const QFont& font, const QWidget* on) {
    // pixelSize() is -1 for a font set in points, which is then converted at 72 points to the
    // inch: 12 points at 96 dots per inch are 16 pixels. The fraction is kept, unlike the whole
    // pixels that QFontInfo reports in checkWindow.
    if (font.pixelSize() > 0) return font.pixelSize();
    return font.pointSizeF() * on->logicalDpiY() / 72.0;
}

// A control of the screen that a finger touches. The parts of a drop-down, a spin box or a
// calendar are measured with the whole.
bool isPart(const QWidget* w) {
    // The climb starts at the parent, so a drop-down or calendar is not a part of itself and still
    // gets measured. Headers and editors inside a list or grid count as parts too.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QCalendarWidget*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// Lists, grids and calendars are left out, as the size of the whole says nothing about its rows or
// days. measure looks into a calendar itself; the rows of lists are left to checkWindow.
bool isTarget(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QSlider*>(w);
}

// Appends a line for each breach found among the window's visible controls, with `prefix` before
// the control's name. The callers pass the window's name and a dot, which gives the same form as
// where() and lets problemsOf pick lines by window.
void measure(QWidget* window, const QString& prefix, QStringList& problems) {
    const double finger = kTargetPixels * displayFactor();
    const double readable = kReadablePixels * displayFactor();
    // Half a pixel of slack for targets: at a limit of 56.25 pixels a width of 56 passes and 55
    // does not. Writing gets only 0.05 below, because pixelsOf keeps the fraction: 8 points at 96
    // dots per inch are 10.67 pixels and fail a limit of 11.
    const auto small = [&](double pixels) { return pixels + 0.5 < finger; };
    const auto unreadable = [&](const QFont& font, const QWidget* on) {
        return pixelsOf(font, on) + 0.05 < readable;
    };
    const auto name = [&](const QWidget* w) { return prefix + nameOf(w); };
    // Every control of the window, those of Qt's own making in a message box included.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window) || isPart(w)) continue;
        // A control a touch passes through (a price written over its item) is no target.
        const bool touched = !w->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (touched && isTarget(w) && (small(w->width()) || small(w->height())))
            problems << name(w) + QStringLiteral(" is under a finger ") + rectText(w->geometry());
        // A wrapping button writes a caption too long for it smaller than its font.
        const auto* wrap = qobject_cast<const forms::WrapButton*>(w);
        // For a wrapping button the font that its caption is really written in is measured; its
        // font() could be readable while the shrunk caption is not.
        const QFont writing = wrap ? wrap->captionFont() : w->font();
        if (showsText(w) && unreadable(writing, w))
            problems << name(w) + QStringLiteral(" writes in %1 pixels")
                                      .arg(pixelsOf(writing, w), 0, 'f', 1);
        // The rows a drop-down opens are read and picked too.
        if (auto* box = qobject_cast<QComboBox*>(w); box && box->count() > 0) {
            // The opened list has a font of its own and sits in its own window, which the test at
            // the top of this loop skips, so it must be measured through the box.
            if (unreadable(box->view()->font(), box->view()))
                problems << name(w) +
                                QStringLiteral(" opens rows written in %1 pixels")
                                    .arg(pixelsOf(box->view()->font(), box->view()), 0, 'f', 1);
        }
        // The header is a child of the grid and so skipped as a part; its font is checked here,
        // and only if the header is shown.
        if (auto* grid = qobject_cast<QTableView*>(w);
            grid && grid->horizontalHeader()->isVisibleTo(window) &&
            unreadable(grid->horizontalHeader()->font(), grid))
            problems << name(w) +
                            QStringLiteral(" heads its columns in %1 pixels")
                                .arg(pixelsOf(grid->horizontalHeader()->font(), grid), 0, 'f', 1);
        // A calendar's days are picked one by one.
        if (auto* calendar = qobject_cast<QCalendarWidget*>(w)) {
            auto* days = calendar->findChild<QTableView*>();
            if (!days) continue;
            const int rows = days->model()->rowCount();
            const int columns = days->model()->columnCount();
            // Row 0 carries the names of the weekdays where the calendar shows them, and nobody
            // picks those, so the rows of days start at 1. The loops over rows and columns each
            // stop at their first small one, giving at most two size lines for a calendar.
            for (int r = 1; r < rows; ++r)
                if (small(days->rowHeight(r))) {
                    problems << name(w) + QStringLiteral(" has days of %1 x %2 pixels")
                                              .arg(days->columnWidth(columns - 1))
                                              .arg(days->rowHeight(r));
                    break;
                }
            for (int c = 0; c < columns; ++c)
                if (small(days->columnWidth(c))) {
                    problems << name(w) + QStringLiteral(" has days of %1 x %2 pixels")
                                              .arg(days->columnWidth(c))
                                              .arg(days->rowHeight(rows - 1));
                    break;
                }
            if (unreadable(days->font(), days))
                problems << name(w) + QStringLiteral(" writes its days in %1 pixels")
                                          .arg(pixelsOf(days->font(), days), 0, 'f', 1);
        }
    }
}

// Draws the visible forms in the order visibleForms gives them, a later one over an earlier one.
// The display's top left corner is subtracted because the picture starts at 0,0 even if the
// display does not: with a display starting at x 1920, a form at x 1920 is drawn at 0.
void drawScreens(QPainter& painter) {
    const QRect display = forms::displayGeometry();
    for (forms::Form* form : forms::visibleForms()) {
        QWidget* w = form->window();
        painter.drawPixmap(w->geometry().topLeft() - display.topLeft(), w->grab());
    }
}

QString pictureFile(const QString& name) {
    const QString root = qEnvironmentVariable("TILLORA_SCREENSHOTS");
    // Without TILLORA_SCREENSHOTS the name is empty, which tells keepScreenshot to write no
    // picture.
    if (root.isEmpty()) return {};
    const QRect display = forms::displayGeometry();
    // One folder for each display size, such as 1024x768, so that runs at different sizes do not
    // overwrite each other's pictures.
    const QString folder =
        root + QStringLiteral("/%1x%2").arg(display.width()).arg(display.height());
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

}  // namespace

// Reports labels whose text needs more room than they have. A wrapping label is laid out in its
// real width, so it usually fails by height, or by width if a single word is too long; any other
// label is measured as one line.
QStringList cutOffLabels(QWidget* window) {
    QStringList cut;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty()) continue;
        const QRect room =
            l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics metrics(l->font());
        const QRect needed =
            l->wordWrap()
                ? metrics.boundingRect(room, Qt::TextWordWrap | int(l->alignment()), l->text())
                : QRect(0, 0, metrics.horizontalAdvance(l->text()), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << l->objectName() + QStringLiteral(" \"") + l->text() + QLatin1Char('"');
    }
    return cut;
}

QStringList cutOffCaptions(QWidget* window) {
    QStringList cut;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty()) continue;
        // Keeps 6 pixels free at the left and right and 4 above and below: a button of 100 x 48
        // leaves 88 x 40 for its caption.
        const QRect room = b->rect().adjusted(6, 4, -6, -4);
        // The button's full font is used, even for a wrapping button that could write its caption
        // smaller. A caption that fits only once shrunk is therefore reported here, while measure
        // judges the shrunk size.
        const QFontMetrics metrics(b->font());
        const QRect needed =
            qobject_cast<forms::WrapButton*>(b)
                ? metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, b->text())
                : QRect(0, 0, metrics.horizontalAdvance(b->text()), metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << b->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    }
    return cut;
}

// Compares the width of the text now shown with the room for it, by kind of control. Only widths
// are compared, and a control of any other kind keeps an empty text and is never reported.
QStringList cutOffTexts(std::initializer_list<QWidget*> controls) {
    QStringList cut;
    for (QWidget* w : controls) {
        QString text;
        int room = 0;
        const QFontMetrics metrics(w->font());
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // An empty box is held to its placeholder, since that is what the member reads in it.
            text = box->text().isEmpty() ? box->placeholderText() : box->text();
            // Inside the frame and the box's own margins of two pixels a side.
            QStyleOptionFrame option;
            option.initFrom(box);
            const QRect inside =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            const QMargins margins = box->textMargins();
            room = inside.width() - margins.left() - margins.right() - 4;
        } else if (auto* tick = qobject_cast<QAbstractButton*>(w)) {
            text = tick->text();
            // The size hint less the caption's width is what the tick mark, spacing and frame
            // take; the rest of the real width is room for text. With a hint of 120 for a caption
            // of 90, a control 100 wide leaves 100 - 30 = 70 pixels, and the caption is cut.
            room = tick->width() - (tick->sizeHint().width() - metrics.horizontalAdvance(text));
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            text = list->currentText();
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            // The style is asked for the edit field, which leaves out the frame and the arrow;
            // four more pixels go for a margin of two a side, as in a line edit.
            room = list->style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        list)
                       .width() -
                   4;
        }
        if (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
            cut << nameOf(w) + QStringLiteral(" shows %1 of %2 pixels")
                                   .arg(room)
                                   .arg(metrics.horizontalAdvance(text));
    }
    return cut;
}

QStringList cutOffCells(const QTableView* grid) {
    QStringList cut;
    const QAbstractItemModel* cells = grid->model();
    const QHeaderView* across = grid->horizontalHeader();
    // A grid that scrolls sideways shows its far columns whole once scrolled to.
    if (grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        across->length() > grid->viewport()->width())
        cut << grid->objectName() + QStringLiteral(" is %1 pixels wide inside %2")
                                        .arg(across->length())
                                        .arg(grid->viewport()->width());
    // A cell writes inside a margin a side, below the grid's line.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int line = grid->showGrid() ? 1 : 0;
    for (int c = 0; c < cells->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        // Room for text in a cell: a column of 100 pixels with a margin of 3 and a grid line
        // leaves 100 - 6 - 1 = 93.
        const int width = grid->columnWidth(c) - 2 * margin - line;
        // Only a stretched column of a wrapping grid may use several lines; elsewhere the text
        // must fit on one.
        const bool wraps = grid->wordWrap() && across->sectionResizeMode(c) == QHeaderView::Stretch;
        const QAbstractItemDelegate* shown = grid->itemDelegateForColumn(c);
        // A column's own delegate goes before the grid's. Its displayText gives the text as drawn,
        // for instance a number in the grid's locale, which can be wider than the raw value; a
        // delegate of another type falls back to the plain value.
        const auto* delegate =
            qobject_cast<const QStyledItemDelegate*>(shown ? shown : grid->itemDelegate());
        for (int r = 0; r < cells->rowCount(); ++r) {
            const QModelIndex at = cells->index(r, c);
            const QVariant value = at.data(Qt::DisplayRole);
            QString text =
                delegate ? delegate->displayText(value, grid->locale()) : value.toString();
            if (text.isEmpty()) continue;
            const QVariant own = at.data(Qt::FontRole);
            const QFontMetrics metrics(own.isValid() ? own.value<QFont>() : grid->font());
            const QRect needed =
                wraps ? metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text)
                      : QRect(0, 0, metrics.horizontalAdvance(text), metrics.height());
            // The line names the row from 1, as the model's rows leave out the header that
            // gridRows counts as row 0, and the column from 0. It quotes the raw value, which may
            // differ from the text measured.
            if (needed.width() > width || needed.height() > grid->rowHeight(r) - line)
                cut << QStringLiteral("%1 row %2 column %3 \"%4\"")
                           .arg(grid->objectName())
                           .arg(r + 1)
                           .arg(c)
                           .arg(value.toString());
        }
    }
    return cut;
}

QStringList layoutProblems() {
    QStringList problems;
    for (forms::Form* form : forms::visibleForms()) {
        checkWindow(form->window(), problems);
        measure(form->window(), form->window()->objectName() + QLatin1Char('.'), problems);
    }
    return problems;
}

// Measures the visible forms and then `window`, if given, for a window that is not among them,
// such as a message box. Without an object name its lines start with its class name instead. A
// null window leaves just the forms.
QStringList touchProblems(QWidget* window) {
    QStringList problems;
    for (forms::Form* form : forms::visibleForms())
        measure(form->window(), form->window()->objectName() + QLatin1Char('.'), problems);
    if (window) {
        const QString name = window->objectName().isEmpty()
                                 ? QString::fromLatin1(window->metaObject()->className())
                                 : window->objectName();
        measure(window, name + QLatin1Char('.'), problems);
    }
    return problems;
}

std::string problemsOf(std::initializer_list<const char*> windows) {
    QStringList ours;
    for (const QString& problem : layoutProblems())
        for (const char* window : windows)
            if (problem.startsWith(QLatin1String(window))) ours << problem;
    return ours.join(QLatin1Char('\n')).toStdString();
}

QRect onWindow(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// Gives the place a control should have inside its parent, in pixels, by rounding edges and not
// sizes. With a design 15360 wide in a window of 1280, twelve twips make a pixel: a control from
// 100 to 200 runs from 8 to 17 and is 9 wide, though 100 twips alone round to 8. A neighbour
// starting at 200 then begins at 17, without a gap. The parent's corner is rounded the same way
// before it is subtracted.
QRect expectedRect(const QWidget* window, forms::Twips rect, forms::Twips parent) {
    const QSize design = forms::canvasDesign(window);
    const double fx = double(window->width()) / design.width();
    const double fy = double(window->height()) / design.height();
    const auto across = [&](double t) { return int(std::lround(t * fx)); };
    const auto down = [&](double t) { return int(std::lround(t * fy)); };
    const int left = across(parent.left + rect.left);
    const int top = down(parent.top + rect.top);
    return QRect(left - across(parent.left), top - down(parent.top),
                 across(parent.left + rect.right()) - left, down(parent.top + rect.bottom()) - top);
}

void keepScreenshot(const QString& name) {
    keepScreenshot(name, nullptr);
}

void keepScreenshot(const QString& name, QWidget* window) {
    // Every state kept as a picture is held to the measure of a touch display, at every size.
    for (const QString& problem : touchProblems(window))
        ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString();
    const QString file = pictureFile(name);
    if (file.isEmpty()) return;
    const QRect display = forms::displayGeometry();
    QImage picture(display.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so whatever no form covers must be filled first.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    drawScreens(painter);
    // Drawn last, so that the extra window lies over the forms, as a dialog does on the display.
    if (window)
        painter.drawPixmap(window->geometry().topLeft() - display.topLeft(), window->grab());
    // The painter must let go of the picture before it is saved.
    painter.end();
    picture.save(file);
}

namespace {

// Tells whether a control is of the class its kind in the table asks for. Casts accept derived
// classes, so the plain kinds rule out the derived one: a WrapButton is no PlainButton and a
// forms::Label is a Caption, not a Label.
bool ofKind(const QWidget* w, forms::Kind kind) {
    using forms::Kind;
    switch (kind) {
        case Kind::Button:
            return qobject_cast<const forms::WrapButton*>(w);
        case Kind::PlainButton:
            return qobject_cast<const QPushButton*>(w) &&
                   !qobject_cast<const forms::WrapButton*>(w);
        case Kind::Label:
            return qobject_cast<const QLabel*>(w) && !qobject_cast<const forms::Label*>(w);
        case Kind::Caption:
            return qobject_cast<const forms::Label*>(w);
        case Kind::Box:
        case Kind::Hidden:
            return qobject_cast<const QLineEdit*>(w);
        case Kind::Notes:
            return qobject_cast<const QPlainTextEdit*>(w);
        case Kind::Frame:
            // The exact class name is compared, because a cast to QFrame would also accept labels
            // and lists, which derive from it. Panel does the same, as any control is a QWidget.
            return QByteArray(w->metaObject()->className()) == "QFrame";
        case Kind::Section:
            return qobject_cast<const QGroupBox*>(w);
        case Kind::Panel:
            return QByteArray(w->metaObject()->className()) == "QWidget";
        case Kind::Grid:
            return qobject_cast<const forms::Grid*>(w);
        case Kind::List:
            return qobject_cast<const QListWidget*>(w);
        case Kind::Combo:
            return qobject_cast<const QComboBox*>(w);
        case Kind::Check:
            return qobject_cast<const QCheckBox*>(w);
        case Kind::Option:
            return qobject_cast<const QRadioButton*>(w);
        case Kind::Slider:
            return qobject_cast<const QSlider*>(w);
        case Kind::Progress:
            return qobject_cast<const QProgressBar*>(w);
    }
    return false;
}

QString twipsText(const forms::Twips& t) {
    return QStringLiteral("{%1, %2, %3, %4}").arg(t.left).arg(t.top).arg(t.width).arg(t.height);
}

}  // namespace

// Compares the controls built in `window` with the rows of `table`, once expanded: name, class,
// parent, place and exact flag. The check runs from the table to the window only, so a control
// that the table does not list goes unnoticed.
QStringList tableProblems(const QWidget* window, forms::Table table) {
    QStringList out;
    QSet<QString> seen;
    for (const forms::Made& m : forms::expand(table)) {
        // A control without a name cannot be looked up, so it is passed over.
        if (m.name.isEmpty()) continue;
        if (seen.contains(m.name)) out << m.name + QStringLiteral(": named twice");
        seen.insert(m.name);
        const QList<QWidget*> found = window->findChildren<QWidget*>(m.name);
        // None found means the control was not built; several mean the name is ambiguous. In both
        // cases there is no single control to compare, so the other checks are skipped.
        if (found.size() != 1) {
            out << m.name + QStringLiteral(": %1 controls of the name").arg(found.size());
            continue;
        }
        const QWidget* w = found.front();
        if (!ofKind(w, m.row->kind))
            out << m.name + QStringLiteral(": a ") + w->metaObject()->className();
        const QWidget* parent = w->parentWidget();
        // A control directly on the window has an empty parent name in the table, whatever the
        // window itself is called.
        const QString parentName = parent == window ? QString() : parent->objectName();
        if (parentName != m.parent)
            out << m.name + QStringLiteral(": inside '%1', not '%2'").arg(parentName, m.parent);
        // Hidden boxes and rows flagged Unplaced have no place to hold, so neither their rectangle
        // nor their exact flag is compared.
        const bool placed = m.row->kind != forms::Kind::Hidden && !(m.row->flags & forms::Unplaced);
        const std::optional<forms::Twips> at = forms::placeOf(w);
        if (placed && (!at || *at != m.rect))
            out << m.name + QStringLiteral(": at ") +
                       (at ? twipsText(*at) : QStringLiteral("none")) + QStringLiteral(", not ") +
                       twipsText(m.rect);
        // Compared only if a place was recorded; a control without one has already been reported
        // above as being at none.
        if (placed && at && forms::isExactPlace(w) != bool(m.row->flags & forms::Exact))
            out << m.name + QStringLiteral(": exact differs");
    }
    return out;
}

}  // namespace tillora::test
