#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "common/forms/build.h"
#include "common/forms/form.h"
#include "reports/report.h"
#include "reports/runreport.h"

namespace tillora::reports {

// A report on the display before it is printed, filling it over the screen that asked for it:
// one page at a time, as large as the display allows, the very pages the report printer gets
// (one layout for both). Print puts them on the report printer as runreport does, its caller's
// question first; Close goes back to the caller.
class reportpreview : public forms::Form {
    Q_OBJECT
  public:
    reportpreview();
    // The screen's controls beside the page, in the order they are made after it.
    static forms::Table controls();

    QPointer<QWidget> pageview;       // the page shown
    QPointer<QLabel> reporttitle;     // the report's title
    QPointer<QLabel> pagelabel;       // "Page 2 of 5"
    QPointer<QPushButton> prevbutt;   // "Previous Page"
    QPointer<QPushButton> nextbutt;   // "Next Page"
    QPointer<QPushButton> printbutt;  // "Print"
    QPointer<QPushButton> closebutt;  // "Close"

    // Shows `report`, read for `request`, at its first page; `told` hears Print's outcomes.
    void showreport(Laid report, const Request& request, const Told& told);

    int page() const { return page_; }  // 0 = the first
    const Pages& pages() const { return *pages_; }

    void prevbutt_Click();
    void nextbutt_Click();
    void printbutt_Click();
    void closebutt_Click();

  protected:
    void createControls(QWidget* window) override;
    void formUnload() override;

  private:
    // The page `page` on the page view, its number and the buttons that can go on from it.
    void showpage(int page);

    std::unique_ptr<const Laid> report_;  // kept in one place: the pages point into it
    std::unique_ptr<const Pages> pages_;
    Request request_;
    Told told_;
    int page_ = 0;
};

}  // namespace tillora::reports
