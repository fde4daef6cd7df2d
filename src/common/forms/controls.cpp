#include "common/forms/controls.h"

#include <QEvent>
#include <QHeaderView>
#include <QProxyStyle>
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
}

void Grid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRowsToFont();
        applyShownColumns();
    }
}

void Grid::fitRowsToFont() {
    // A row high enough to touch.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 2);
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
        const int width = horizontalHeader()->fontMetrics().horizontalAdvance(title) + 12;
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
    applyShownColumns();
}

void Grid::applyShownColumns() {
    if (shown_ < 0) return;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < columnCount(); ++i) {
        setColumnHidden(i, i >= shown_);
        if (i == 0 || i >= shown_) continue;
        // A shown column is as wide as its title or the figures it shows (a digit more than
        // the title has letters), whichever is wider; the first column has the rest.
        const QTableWidgetItem* title = horizontalHeaderItem(i);
        const QString text = title ? title->text() : QString();
        const int heading = horizontalHeader()->fontMetrics().horizontalAdvance(text) + 12;
        const int figures =
            fontMetrics().horizontalAdvance(QString(text.size() + 1, QLatin1Char('0'))) + 8;
        setColumnWidth(i, std::max(heading, figures));
    }
    if (columnCount() > 0) horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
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
