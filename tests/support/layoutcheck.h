#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <initializer_list>
#include <string>

#include "common/forms/build.h"
#include "common/forms/canvas.h"

class QWidget;

namespace tillora::test {

// What a user would find wrong with the screens on the display as they stand now, one line a
// fault: a window or a visible control outside the display or outside its parent; visible
// buttons smaller than a finger (48 x 48 pixels at 1024 x 768) or overlapping a neighbour of
// the same panel, unless both keep the system's exact design rectangles; a visible button that
// something else covers although no panel is open over it; a list or drop-down whose rows are
// under a finger; a caption, box or list whose writing is too small to read.
QStringList layoutProblems();

// What a finger or an eye would find wrong on the screens showing and on `window` (a message
// box drawn over them), one line a fault: a control touched that is under 40 x 40 pixels at
// 1024 x 768, or writing under 11 pixels, the rows a drop-down opens and the days of a calendar
// included; both scaled on a larger display as the fonts are. layoutProblems holds the screens
// to it too.
QStringList touchProblems(QWidget* window = nullptr);

// The faults layoutProblems finds on the windows named, one a line.
std::string problemsOf(std::initializer_list<const char*> windows);

// Where a control stands on its window.
QRect onWindow(const QWidget* control);

// Captions that do not fit their label in `window`, one line each: a waiter would read half a
// name.
QStringList cutOffLabels(QWidget* window);
// Buttons in `window` whose caption does not fit them: a wrapping button's on its lines at its
// font, any other's on one line.
QStringList cutOffCaptions(QWidget* window);
// The controls of `controls` whose writing does not show whole, one line each: a box's text, a
// tick box's or option's caption beside its tick, a drop-down's chosen row.
QStringList cutOffTexts(std::initializer_list<QWidget*> controls);
// The cells of `grid` whose text does not show whole in their column (on their lines, where the
// column wraps), and the columns that lie beyond the edge of a grid that does not scroll
// sideways, one line each.
QStringList cutOffCells(const QTableView* grid);

// The pixels a rectangle of twips takes in `window` (a canvas), edges rounded as the canvas
// rounds them; `parent` offsets it like a control placed inside a frame at that place.
QRect expectedRect(const QWidget* window, forms::Twips rect, forms::Twips parent = {});

// Where the controls of `window` differ from its screen's table, one line a fault: a row whose
// control is missing or of another kind, a name made twice, a control in another parent or
// at another rectangle than its row gives (a row the code places itself excepted).
QStringList tableProblems(const QWidget* window, forms::Table table);

// Keeps a picture of the display as the user sees it (every visible screen, in order) as
// <$TILLORA_SCREENSHOTS>/<width>x<height>/<name>.png, when that variable is set; at every run a
// test fails for each fault touchProblems finds in what the picture shows.
void keepScreenshot(const QString& name);
// The same for one window of its own (a message box), drawn over the screens.
void keepScreenshot(const QString& name, QWidget* window);

}  // namespace tillora::test
