/*
 * Shows a laid-out report on the display one page at a time and prints it on request. preview()
 * finds the definition, reads the data and hands the laid report to showreport(), which paginates
 * it, loads the form and goes to the first page. Each page change runs through showpage(), which
 * sets the page number and asks the page view to repaint; the view then reads the pages and page
 * number back from the form. Failures and print results reach the caller through the told
 * callback.
 */
#include "reports/reportpreview.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/forms/build.h"
#include "common/forms/canvas.h"

namespace tillora::reports {

namespace {

// The page as paper on the desk: the whole sheet, its margins white, scaled evenly to the
// view, the report's own drawing inside the margins.
class PageView : public QWidget {
  public:
    PageView(const reportpreview& preview, QWidget* parent) : QWidget(parent), preview_(preview) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(96, 96, 96));
        // Before a report is shown and after unloading, pages() is an empty Pages whose report is
        // null, so only the grey desk is painted.
        if (!preview_.isLoaded() || !preview_.pages().report) return;
        const Pages& pages = preview_.pages();
        const QPageLayout layout = pageLayout(*pages.report->definition);
        const QRectF sheet = layout.fullRect(QPageLayout::Point);
        const QRectF inside = layout.paintRect(QPageLayout::Point);
        const QRectF room = QRectF(rect()).adjusted(8, 8, -8, -8);
        // The smaller ratio wins, so the whole sheet fits without distortion. A 600 by 800 point
        // sheet in a room of 900 by 800 gives min(1.5, 1) = 1; the 300 left over in width is
        // halved, which puts the corner 150 in from the room's left edge.
        const double scale = std::min(room.width() / sheet.width(), room.height() / sheet.height());
        const QSizeF shown = sheet.size() * scale;
        const QPointF corner(room.left() + (room.width() - shown.width()) / 2,
                             room.top() + (room.height() - shown.height()) / 2);
        painter.fillRect(QRectF(corner, shown), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The margins are in points from the sheet's corner, so they take the same scale as the
        // sheet before the corner is added.
        const QRectF area(corner + inside.topLeft() * scale, inside.size() * scale);
        drawPage(painter, pages, preview_.page(), area);
    }

  private:
    // A reference, not a copy: every paint sees the form's current page, and the form must outlive
    // this widget.
    const reportpreview& preview_;
};

// A command of the column beside the page.
constexpr forms::Control commandRow(const char* name, const char* text, int top, forms::Fill fill) {
    return {.kind = forms::Kind::PlainButton,
            .name = name,
            .rect = {11880, top, 3360, 1200},
            .caption = text,
            .font = forms::bold(14),
            .slot = fill};
}

// A line of the report's title or its page, centred on its lines.
constexpr forms::Control headingRow(const char* name, forms::Twips rect, double points,
                                    forms::Fill fill) {
    return {.kind = forms::Kind::Label,
            .name = name,
            .rect = rect,
            .font = forms::bold(points),
            .flags = forms::Wrap,
            .align = Qt::AlignCenter,
            .slot = fill};
}

}  // namespace

// pages_ starts as an empty Pages rather than null because pages() dereferences it without a
// check.
reportpreview::reportpreview()
    : forms::Form(QStringLiteral("reportpreview")), pages_(std::make_unique<Pages>()) {}

// The controls beside the page, in the order they are made, after the page.
forms::Table reportpreview::controls() {
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        headingRow("reporttitle", {11880, 240, 3360, 1680}, 12, slot<&reportpreview::reporttitle>),
        headingRow("pagelabel", {11880, 2160, 3360, 720}, 14, slot<&reportpreview::pagelabel>),
        commandRow("prevbutt", "Previous Page", 3120, slot<&reportpreview::prevbutt>),
        commandRow("nextbutt", "Next Page", 4560, slot<&reportpreview::nextbutt>),
        commandRow("printbutt", "Print", 8400, slot<&reportpreview::printbutt>),
        commandRow("closebutt", "Close", 9960, slot<&reportpreview::closebutt>),
    };
    return kControls;
}

void reportpreview::createControls(QWidget* w) {
    // The page takes the height of the display; the commands stand in a column beside it. The
    // page draws itself, a control no row makes.
    pageview = new PageView(*this, w);
    pageview->setObjectName(QStringLiteral("pageview"));
    forms::place(pageview, {120, 120, 11640, 11280});
    // build() fills the button members through their slots, so it has to run before the connects
    // below use them.
    forms::build(w, controls(), *this);
    connect(prevbutt, &QPushButton::clicked, this, &reportpreview::prevbutt_Click);
    connect(nextbutt, &QPushButton::clicked, this, &reportpreview::nextbutt_Click);
    connect(printbutt, &QPushButton::clicked, this, &reportpreview::printbutt_Click);
    connect(closebutt, &QPushButton::clicked, this, &reportpreview::closebutt_Click);
}

// The pages are made from *report_, not from the parameter, because they point into the report
// they were made from and must find it at its final address.
void reportpreview::showreport(Laid report, const Request& request, const Told& told) {
    report_ = std::make_unique<const Laid>(std::move(report));
    pages_ = std::make_unique<const Pages>(paginate(*report_));
    request_ = request;
    told_ = told;
    load();
    window()->setWindowTitle(report_->definition->title);
    reporttitle->setText(report_->definition->title);
    showpage(0);
    show();
}

void reportpreview::showpage(int page) {
    // Stepping past either end stays on the nearest page: with 5 pages, a request for 5 gives
    // index 4, shown as "Page 5 of 5" with Next disabled. The clamp needs a count of at least 1.
    page_ = std::clamp(page, 0, pages_->count - 1);
    pagelabel->setText(QStringLiteral("Page %1 of %2").arg(page_ + 1).arg(pages_->count));
    prevbutt->setEnabled(page_ > 0);
    nextbutt->setEnabled(page_ + 1 < pages_->count);
    pageview->update();
}

void reportpreview::prevbutt_Click() {
    showpage(page_ - 1);
}

void reportpreview::nextbutt_Click() {
    showpage(page_ + 1);
}

void reportpreview::printbutt_Click() {
    if (!report_) return;
    const Result r = printreport(*report_, request_.question);
    // The caller may open another screen from its message: what it needs is kept here first.
    const Told told = told_;
    // Only a finished print closes the preview; after any other outcome it stays open with its
    // report. The result is a local value, so it can still be told after unloading.
    if (r.outcome == Outcome::Printed) unload();
    if (told) told(r);
}

void reportpreview::closebutt_Click() {
    unload();
}

void reportpreview::formUnload() {
    // The pages go before the report they point into, and an empty Pages takes their place so that
    // pages() stays valid.
    pages_ = std::make_unique<Pages>();
    report_.reset();
    told_ = nullptr;
}

// Returns true once the preview is up, with told kept for Print. An unknown report or a database
// error is told at once as Failed and returns false.
bool preview(const Request& request, const Told& told) {
    auto tell = [&](const Result& r) {
        if (told) told(r);
        return false;
    };
    const Definition* d = definition(request.file);
    if (!d) return tell(Result{Outcome::Failed, QStringLiteral("No report ") + request.file, 0});
    try {
        Laid report = read(*d, app::sharedDatabase(), request.selection);
        forms::instance<reportpreview>().showreport(std::move(report), request, told);
        return true;
    } catch (const db::DbError& e) {
        return tell(Result{Outcome::Failed, e.description(), e.number()});
    }
}

}  // namespace tillora::reports
