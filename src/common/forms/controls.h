#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace tillora::forms {

// Whether the object an event filter hears is `control`. A control hears its last events (its
// focus going) while it is being destroyed, when it is no longer of its class: it is then none
// of the screen's controls, and its guard is not read as one.
template <class T>
bool isControl(const QObject* watched, const QPointer<T>& control) {
    return watched && watched->metaObject()->inherits(&T::staticMetaObject) &&
           watched == control.data();
}

// A box that never shows what is typed: `mask` stands for each character of it.
void maskWith(QLineEdit* box, QChar mask);

// The box a check refused, marked in yellow until its text changes, as the system marks the
// fields that are missing.
void markRefused(QLineEdit* box);

// A label whose caption set in code runs its change handler, as the system's labels always
// did (`table`, `people`, `service`, `billtotal`). setText hides QLabel's own on purpose.
class Label : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    void setText(const QString& text);

  signals:
    void changed();
};

// The grid of the system's screens over a table widget: cells by row and column or by the
// flat index row x columns + column, the header row as row 0 of the cells (it is the
// widget's header), a "|"-separated format string for the header, rows counted with it.
class Grid : public QTableWidget {
    Q_OBJECT
  public:
    explicit Grid(QWidget* parent = nullptr);

    // "Description |>Item  |<printer": "|" separates columns, "<" and ">" align a column,
    // blanks after a title widen it. Sets the columns and their header texts; a grid that
    // still shows the format as it last set it, in the same letters, is left as it is.
    void setFormatString(const QString& format);
    const QString& formatString() const { return format_; }

    int rowsWithHeader() const { return rowCount() + 1; }  // the system counts the header row
    void setRowsWithHeader(int rows);                      // 1 = the header row alone
    // The cell text at row (0 = header) and column; "" beyond the grid.
    QString textMatrix(int row, int column) const;
    void setTextMatrix(int row, int column, const QString& text);
    QString textArray(int index) const;  // flat index row x columns + column
    void setTextArray(int index, const QString& text);
    void addRow(const QStringList& cells);
    // Every row replaced by `rows`, a new cell for each text, aligned right or centred where the
    // format string marks its column so: the rows before go with their cells, their looks and
    // the selection.
    void setRows(const QList<QStringList>& rows);
    // Every row replaced by `rows` rows whose cells are read a window at a time, as setRows
    // makes them, when the rows come into view or a cell of theirs is read: `fetch(first, count)`
    // gives the texts of that many rows from `first` (fewer, or none, leaves the rest empty).
    // A list of a year is counted at once and read only as far as it is looked at.
    using RowFetch = std::function<QList<QStringList>(int first, int count)>;
    void setRowSource(int rows, RowFetch fetch);
    void clearGrid();  // every cell emptied, the header texts too

    // Shows only the first `count` columns (the others keep their cells, unseen); the first
    // column takes the width the others leave, its long texts wrapping onto a second line (a
    // text that runs on without a blank may break after a "#"). Each other shown column is as
    // wide as its title, the figures it shows and the widest of its cells.
    void setShownColumns(int count);

    // Every column at least as wide as its title and its widest cell; where the grid cannot show
    // them all so, the columns the format string made wider than they need give up the room they
    // do not use, so that each column shows whole inside the grid whenever the room allows.
    void fitColumnsToCells();

    // The column look codes: 0 left-top, 1 left-centre, 2 left-bottom, ... as the system's
    // grid numbered them; kept so that the screens can set and tests can read them.
    void setColumnAlignment(int column, int code);
    int columnAlignment(int column) const;

  signals:
    // Rows of a row source were filled, from `first`: what they show.
    void rowsFilled(int first, const QList<QStringList>& rows);

  protected:
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The cells of `rows` from row `first`, made as setRows makes them.
    void fillCells(int first, const QList<QStringList>& rows);
    // The rows of the row source from `first` to `last` that are not filled yet.
    void fillRows(int first, int last);
    void fillInView();
    void dropRowSource();
    RowFetch fetch_;
    std::vector<bool> filled_;  // a row source's rows read so far
    quint64 source_ = 0;        // counts the sources set and dropped
    void fitRowsToFont();
    void applyShownColumns();
    int neededWidth(int column) const;  // its title's and its widest cell's, with the margins
    void widenShownFor(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void heightenRowsFor(int firstRow, int lastRow);  // a first cell of three lines or more
    bool showsFormat() const;
    QString format_;
    // The header and the widths as setFormatString last left them, and the letters it used.
    struct Heading {
        QList<const QTableWidgetItem*> items;
        QStringList titles;
        QList<Qt::Alignment> alignments;
        QList<int> widths;
        QList<bool> hidden;
        QFont font, headerFont;
        int shown = -1;
        Qt::ScrollBarPolicy scrollBar = Qt::ScrollBarAsNeeded;
    };
    Heading heading_;
    QList<int> alignment_;
    int shown_ = -1;  // every column
};

}  // namespace tillora::forms
