#include "common/forms/controls.h"

#include <QEvent>
#include <QHeaderView>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tillora::forms {

namespace {
// The rows a cell read beyond a row source's filled rows reads at once.
constexpr int kWindow = 64;

// The style of a masked box: the mask is the password character.
class MaskStyle : public QProxyStyle {
  public:
    MaskStyle(QObject* owner, QChar mask) : mask_(mask) { setParent(owner); }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return mask_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

  private:
    QChar mask_;
};

// The room a cell's text takes beside its own: the item view's margins on both sides.
constexpr int kCellMargins = 12;

// A long text of the first column that runs on without a blank ("#Payment:#10:30:00 AM",
// "#Gift Voucher#V1234") may break after each "#" as it wraps, rather than lose its end.
class BreakingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        QString text = QStyledItemDelegate::displayText(value, locale);
        return text.replace(QLatin1Char('#'), QStringLiteral("#\u200B"));
    }
};
}  // namespace

void maskWith(QLineEdit* box, QChar mask) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyle(new MaskStyle(box, mask));
}

void markRefused(QLineEdit* box) {
    static constexpr const char* kMark = "tilloraRefusedMark";
    if (box->findChild<QObject*>(QLatin1String(kMark), Qt::FindDirectChildrenOnly)) return;
    const QPalette before = box->palette();
    QPalette marked = before;
    marked.setColor(QPalette::Base, Qt::yellow);
    box->setPalette(marked);
    // The mark goes with the first change the member makes, the box as it was before.
    auto* mark = new QObject(box);
    mark->setObjectName(QLatin1String(kMark));
    QObject::connect(box, &QLineEdit::textChanged, mark, [box, mark, before] {
        box->setPalette(before);
        QObject::disconnect(box, nullptr, mark, nullptr);
        mark->setObjectName(QString());
        mark->deleteLater();
    });
}

void Label::setText(const QString& text) {
    if (text == QLabel::text()) return;
    QLabel::setText(text);
    emit changed();
}

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid keeps its rectangle; its rows scroll inside it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowsToFont();
    // A figure column of a grid that shows only some widens for a cell as it is written, and
    // takes its own width again once rows go.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                widenShownFor(from.row(), to.row(), from.column(), to.column());
                if (from.column() == 0) heightenRowsFor(from.row(), to.row());
            });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { applyShownColumns(); });
    // The first column's width follows the others and the grid's: its lines may wrap anew.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == 0) heightenRowsFor(0, rowCount() - 1);
    });
}

void Grid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRowsToFont();
        applyShownColumns();
        heightenRowsFor(0, rowCount() - 1);
    }
}

void Grid::fitRowsToFont() {
    // A row high enough to touch; where the first column wraps, high enough for its two lines
    // inside the cell's margins and the grid's line.
    const QFontMetrics metrics = fontMetrics();
    const int rows = shown_ >= 0 ? std::max(metrics.height(), metrics.lineSpacing()) * 2 + 3
                                 : metrics.height() * 2;
    verticalHeader()->setDefaultSectionSize(rows);
}

void Grid::setFormatString(const QString& format) {
    if (format == format_ && showsFormat()) return;
    format_ = format;
    const QStringList parts = format.split(QLatin1Char('|'));
    setColumnCount(int(parts.size()));
    alignment_.resize(parts.size());
    Heading heading;
    for (int i = 0; i < parts.size(); ++i) {
        QString title = parts[i];
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (title.startsWith(QLatin1Char('>'))) {
            align = Qt::AlignRight | Qt::AlignVCenter;
            title.remove(0, 1);
        } else if (title.startsWith(QLatin1Char('<')) || title.startsWith(QLatin1Char('^'))) {
            if (title.startsWith(QLatin1Char('^'))) align = Qt::AlignHCenter | Qt::AlignVCenter;
            title.remove(0, 1);
        }
        // The blanks of a title widen its column in the heading's letters.
        const int width = horizontalHeader()->fontMetrics().horizontalAdvance(title) + kCellMargins;
        heading.titles << title.trimmed();
        heading.alignments << align;
        setColumnWidth(i, width);
        auto* item = new QTableWidgetItem(title.trimmed());
        item->setTextAlignment(align);
        setHorizontalHeaderItem(i, item);
    }
    applyShownColumns();
    for (int i = 0; i < columnCount(); ++i) {
        heading.items << horizontalHeaderItem(i);
        heading.widths << columnWidth(i);
        heading.hidden << isColumnHidden(i);
    }
    heading.font = font();
    heading.headerFont = horizontalHeader()->font();
    heading.shown = shown_;
    heading.scrollBar = horizontalScrollBarPolicy();
    heading_ = std::move(heading);
}

bool Grid::showsFormat() const {
    const Heading& h = heading_;
    const int columns = int(h.items.size());
    if (columnCount() != columns || shown_ != h.shown ||
        horizontalScrollBarPolicy() != h.scrollBar || font() != h.font ||
        horizontalHeader()->font() != h.headerFont)
        return false;
    // The first column of a grid that shows only some stretches to what the others leave.
    const bool stretched = shown_ >= 0 && columns > 0;
    if (stretched && horizontalHeader()->sectionResizeMode(0) != QHeaderView::Stretch) return false;
    for (int i = 0; i < columns; ++i) {
        const QTableWidgetItem* title = horizontalHeaderItem(i);
        if (title != h.items[i] || title->text() != h.titles[i] ||
            qvariant_cast<Qt::Alignment>(title->data(Qt::TextAlignmentRole)) != h.alignments[i] ||
            isColumnHidden(i) != h.hidden[i] ||
            (!(stretched && i == 0) && columnWidth(i) != h.widths[i]))
            return false;
    }
    return true;
}

void Grid::setShownColumns(int count) {
    shown_ = count;
    fitRowsToFont();
    applyShownColumns();
}

void Grid::applyShownColumns() {
    if (shown_ < 0) return;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < columnCount(); ++i) {
        setColumnHidden(i, i >= shown_);
        if (i == 0 || i >= shown_) continue;
        // A shown column is as wide as its title or the figures it shows (as many digits as
        // the title has letters), whichever is wider, and as its widest cell; the first column
        // has the rest.
        const QTableWidgetItem* title = horizontalHeaderItem(i);
        const QString text = title ? title->text() : QString();
        const int figures =
            fontMetrics().horizontalAdvance(QString(text.size(), QLatin1Char('0'))) + 8;
        setColumnWidth(i, std::max(neededWidth(i), figures));
    }
    if (columnCount() > 0) {
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        if (!dynamic_cast<BreakingDelegate*>(itemDelegateForColumn(0)))
            setItemDelegateForColumn(0, new BreakingDelegate(this));
    }
}

int Grid::neededWidth(int column) const {
    const QTableWidgetItem* title = horizontalHeaderItem(column);
    int widest =
        horizontalHeader()->fontMetrics().horizontalAdvance(title ? title->text() : QString());
    // A list of a year repeats its texts: each is measured once.
    const QFontMetrics metrics(font());
    QSet<QString> measured;
    for (int r = 0; r < rowCount(); ++r) {
        const QTableWidgetItem* cell = item(r, column);
        if (!cell || cell->text().isEmpty()) continue;
        const QVariant own = cell->data(Qt::FontRole);
        if (own.isValid()) {
            widest =
                std::max(widest, QFontMetrics(own.value<QFont>()).horizontalAdvance(cell->text()));
        } else if (!measured.contains(cell->text())) {
            measured.insert(cell->text());
            widest = std::max(widest, metrics.horizontalAdvance(cell->text()));
        }
    }
    return widest + kCellMargins;
}

void Grid::widenShownFor(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (shown_ < 0) return;
    for (int c = std::max(1, firstColumn); c <= lastColumn && c < shown_; ++c)
        for (int r = firstRow; r <= lastRow; ++r) {
            const QTableWidgetItem* cell = item(r, c);
            if (!cell) continue;
            const int needed = fontMetrics().horizontalAdvance(cell->text()) + kCellMargins;
            if (needed > columnWidth(c)) setColumnWidth(c, needed);
        }
}

void Grid::heightenRowsFor(int firstRow, int lastRow) {
    if (shown_ < 0 || !wordWrap() || columnCount() == 0) return;
    const int normal = verticalHeader()->defaultSectionSize();
    // The room a cell writes in: inside a margin a side, less the grid's line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int width = columnWidth(0) - 2 * margin - (showGrid() ? 1 : 0);
    if (width <= 0) return;
    const QAbstractItemDelegate* delegate = itemDelegateForColumn(0);
    const auto* styled = qobject_cast<const QStyledItemDelegate*>(delegate);
    for (int r = std::max(0, firstRow); r <= lastRow && r < rowCount(); ++r) {
        int height = normal;
        if (const QTableWidgetItem* cell = item(r, 0); cell && !cell->text().isEmpty()) {
            const QVariant own = cell->data(Qt::FontRole);
            const QString text =
                styled ? styled->displayText(cell->text(), locale()) : cell->text();
            // Its lines as the grid writes them: at a blank, or inside a word too long for one.
            QTextLayout layout(text, own.isValid() ? own.value<QFont>() : font());
            QTextOption wrap;
            wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(wrap);
            qreal needed = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                needed += line.height();
            }
            layout.endLayout();
            // A line that needs more than the row's two lines gets them all.
            height = std::max(normal, int(std::ceil(needed)) + 3);
        }
        if (rowHeight(r) != height) setRowHeight(r, height);
    }
}

void Grid::fitColumnsToCells() {
    const int columns = columnCount();
    QList<int> need(columns), width(columns);
    int total = 0;
    int spare = 0;
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c)) continue;
        need[c] = neededWidth(c);
        width[c] = std::max(columnWidth(c), need[c]);
        total += width[c];
        spare += width[c] - need[c];
    }
    // The room inside the frame, less the scroll bar the rows need.
    QSize room = maximumViewportSize();
    if (verticalHeader()->length() > room.height())
        room.rwidth() -= verticalScrollBar()->sizeHint().width();
    const int over = std::min(total - room.width(), spare);
    if (over > 0) {
        // Each column gives up its spare room in its share of what is over.
        int left = over;
        for (int c = 0; c < columns; ++c) {
            if (isColumnHidden(c) || spare == 0) continue;
            const int given = int(qint64(over) * (width[c] - need[c]) / spare);
            width[c] -= given;
            left -= given;
        }
        for (int c = 0; c < columns && left > 0; ++c)
            if (!isColumnHidden(c) && width[c] > need[c]) {
                --width[c];
                --left;
            }
    }
    for (int c = 0; c < columns; ++c)
        if (!isColumnHidden(c)) setColumnWidth(c, width[c]);
}

void Grid::setRowsWithHeader(int rows) {
    dropRowSource();
    setRowCount(std::max(0, rows - 1));
}

QString Grid::textMatrix(int row, int column) const {
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(column);
        return h ? h->text() : QString();
    }
    // A row of a row source not read yet is read now.
    if (fetch_ && row - 1 < int(filled_.size()) && row >= 1 && !filled_[size_t(row - 1)])
        const_cast<Grid*>(this)->fillRows(row - 1, row - 1 + kWindow);
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell ? cell->text() : QString();
}

void Grid::setTextMatrix(int row, int column, const QString& text) {
    if (column < 0 || column >= columnCount()) return;
    if (row == 0) {
        auto* h = horizontalHeaderItem(column);
        if (!h) setHorizontalHeaderItem(column, h = new QTableWidgetItem);
        h->setText(text);
        return;
    }
    if (row - 1 >= rowCount()) return;
    auto* cell = item(row - 1, column);
    if (!cell) setItem(row - 1, column, cell = new QTableWidgetItem);
    cell->setText(text);
}

QString Grid::textArray(int index) const {
    const int columns = columnCount();
    if (columns == 0 || index < 0) return QString();
    return textMatrix(index / columns, index % columns);
}

void Grid::setTextArray(int index, const QString& text) {
    const int columns = columnCount();
    if (columns == 0 || index < 0) return;
    setTextMatrix(index / columns, index % columns, text);
}

void Grid::addRow(const QStringList& cells) {
    dropRowSource();
    const int row = rowCount();
    insertRow(row);
    for (int c = 0; c < cells.size() && c < columnCount(); ++c)
        setItem(row, c, new QTableWidgetItem(cells[c]));
}

void Grid::setRows(const QList<QStringList>& rows) {
    dropRowSource();
    // The cells are filled unseen, the model telling of them once, when they all are.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    setRowCount(0);
    setRowCount(int(rows.size()));
    fillCells(0, rows);
    setUpdatesEnabled(updates);
}

void Grid::fillCells(int first, const QList<QStringList>& rows) {
    const int columns = columnCount();
    QAbstractItemModel& cells = *model();
    const bool quiet = cells.blockSignals(true);
    // A column the format string aligns right or centres shows its cells so.
    QList<std::optional<Qt::Alignment>> aligned(columns);
    for (int c = 0; c < columns && c < heading_.alignments.size(); ++c)
        if (!(heading_.alignments[c] & Qt::AlignLeft)) aligned[c] = heading_.alignments[c];
    const int count = std::min(int(rows.size()), rowCount() - first);
    for (int r = 0; r < count; ++r) {
        const QStringList& texts = rows[r];
        for (int c = 0; c < texts.size() && c < columns; ++c) {
            auto* cell = new QTableWidgetItem(texts[c]);
            if (aligned[c]) cell->setTextAlignment(*aligned[c]);
            setItem(first + r, c, cell);
        }
    }
    cells.blockSignals(quiet);
    if (count > 0 && columns > 0)
        emit cells.dataChanged(cells.index(first, 0), cells.index(first + count - 1, columns - 1));
}

void Grid::setRowSource(int rows, RowFetch fetch) {
    setRows({});
    setRowCount(std::max(0, rows));
    fetch_ = std::move(fetch);
    filled_.assign(size_t(rowCount()), false);
    fillInView();
}

void Grid::dropRowSource() {
    ++source_;
    fetch_ = nullptr;
    filled_.clear();
}

void Grid::fillRows(int first, int last) {
    if (!fetch_) return;
    last = std::min(last, int(filled_.size()) - 1);
    first = std::max(first, 0);
    // Read from the first row not yet filled, a window at a time.
    while (first <= last) {
        while (first <= last && filled_[size_t(first)]) ++first;
        if (first > last) return;
        int end = first;
        while (end <= last && !filled_[size_t(end)]) ++end;
        const int count = end - first;
        for (int r = first; r < end; ++r) filled_[size_t(r)] = true;
        // The fetch may show a box; the rows stay marked, so that it is not asked again at once,
        // and rows given for a source replaced meanwhile are dropped.
        RowFetch fetch = fetch_;
        const quint64 source = source_;
        const QList<QStringList> rows = fetch(first, count);
        if (source_ == source && fetch_) {
            fillCells(first, rows);
            emit rowsFilled(first, rows.mid(0, count));
        }
        first = end;
    }
}

void Grid::fillInView() {
    if (!fetch_ || rowCount() == 0) return;
    // The rows in view and a screenful either side, so that a scroll finds them read.
    const int rowHigh = std::max(1, verticalHeader()->defaultSectionSize());
    const int screenful = std::max(1, viewport()->height() / rowHigh + 1);
    const int top = std::max(0, rowAt(0));
    fillRows(top - screenful, top + 2 * screenful);
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    if (dy != 0) fillInView();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fillInView();
}

void Grid::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    fillInView();
}

void Grid::clearGrid() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (auto* cell = item(r, c)) cell->setText(QString());
    for (int c = 0; c < columnCount(); ++c)
        if (auto* h = horizontalHeaderItem(c)) h->setText(QString());
}

void Grid::setColumnAlignment(int column, int code) {
    if (column < 0) return;
    if (alignment_.size() <= column) alignment_.resize(column + 1);
    alignment_[column] = code;
}

int Grid::columnAlignment(int column) const {
    return alignment_.value(column, 0);
}

}  // namespace tillora::forms
