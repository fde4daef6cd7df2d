/*
 * Finds a report by its file name, reads it and prints it on the workstation's report printer.
 * Both forms of runreport and printreport pass through guarded, which turns database and device
 * errors into a Failed result, and onReportPrinter, which asks the question and checks the
 * printer. The report arrives there as a function, so its rows are read only once printing is
 * certain. print then chooses between a PDF for a spool folder and pages for a page printer.
 */
#include "reports/runreport.h"

#include <QPrinter>
#include <functional>

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/devices/cupsqueues.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/dialogs/dialogs.h"
#include "preferences/rules/settings.h"
#include "reports/catalogue.h"
#include "reports/formula.h"

namespace tillora::reports {

namespace {

// The number defaults to the general printer error; guarded passes the number of the error it
// caught instead.
Result failed(const QString& description, int number = devices::DeviceError::kPrinterError) {
    return Result{Outcome::Failed, description, number};
}

// The report printer as the local settings name it, matched exactly.
devices::Found reportPrinter() {
    const QString name =
        preferences::SettingsRow::read(app::localDatabase()).text(QStringLiteral("reportprinter"));
    devices::Found found = devices::findprinter(name, devices::Match::Exact, true);
    // The name from the settings is kept even when no printer matches, so that the failure message
    // can name it.
    if (!found.found) found.deviceName = name;
    return found;
}

bool pagePrinter(const devices::Found& printer) {
    if (printer.driverName == QLatin1String(devices::SystemBackend::kRawPortDriver)) return false;
    return !devices::isRawQueue(
        devices::PrinterInfo{printer.deviceName, printer.driverName, printer.port});
}

Result print(const Laid& report, const devices::Found& printer) {
    // Looked at first: a printer with a spool folder gets the PDF and never meets the page printer
    // tests below.
    const QString folder = devices::spoolFolderOf(printer.port);
    if (!folder.isEmpty()) {
        const QByteArray file = pdf(report);
        // An empty PDF means the layout failed; stopping here keeps an empty file out of the spool
        // folder.
        if (file.isEmpty()) return failed(QStringLiteral("The report could not be laid out"));
        devices::spoolPdf(folder, file);
        return Result{Outcome::Printed, {}, 0};
    }
    if (!pagePrinter(printer))
        return failed(QStringLiteral("The report printer ") + printer.deviceName +
                      QStringLiteral(" prints no pages"));
    QPrinter page(QPrinter::HighResolution);
    page.setPrinterName(printer.deviceName);
    // Qt finds no usable printer under that name; the run ends before anything is painted.
    if (!page.isValid())
        return failed(QStringLiteral("The report printer ") + printer.deviceName +
                      QStringLiteral(" can not be printed to"));
    // Set before painting begins, because the print job takes its name when it starts.
    page.setDocName(report.definition->title);
    if (!paint(report, page))
        return failed(QStringLiteral("The report printer ") + printer.deviceName +
                      QStringLiteral(" can not be printed to"));
    return Result{Outcome::Printed, {}, 0};
}

// The question, then the report printer: a report read only when it is to be printed.
Result onReportPrinter(const QString& question, const std::function<Laid()>& report) {
    // The printer is looked up before the question, but a missing one is reported only after it. A
    // user who answers No therefore gets Declined whether or not the printer is installed.
    const devices::Found printer = reportPrinter();
    if (!question.isEmpty() && dialogs::msgBox(question, dialogs::Icon::Question,
                                               dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return Result{Outcome::Declined, {}, 0};
    if (!printer.found)
        return failed(QStringLiteral("The report printer ") + printer.deviceName +
                      QStringLiteral(" is not installed"));
    return print(report(), printer);
}

// A run's database and device errors, as its failure for the caller's message.
Result guarded(const std::function<Result()>& run) {
    // Only these two kinds of error become a result; any other exception passes on to the caller.
    try {
        return run();
    } catch (const db::DbError& e) {
        return failed(e.description(), e.number());
    } catch (const devices::DeviceError& e) {
        return failed(e.description(), e.number());
    }
}

}  // namespace

const Definition* definition(const QString& file) {
    // Callers have written the folder's separator either way; the name is what counts.
    QString name = file;
    // With one kind of separator the last section is the bare name: "sales\Daily.rpt" and
    // "sales/daily.rpt" find the same report, as letter case is ignored too. A name without a
    // folder stays whole.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    for (const Definition& d : catalogue())
        if (d.file.compare(name, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

Selection selectionOf(const Definition& definition, const Request& request,
                      const QString& formula) {
    Selection selection = request.selection;
    if (formula.isEmpty()) return selection;
    // The overload with two arguments, which reads the formula itself; this one only merges its
    // result into the request's selection.
    const Selection selected = selectionOf(definition, formula);
    selection.conditions += selected.conditions;
    // The request's own caption wins, and the formula's is used only where the request has none.
    if (selection.caption.isEmpty()) selection.caption = selected.caption;
    return selection;
}

Result runreport(const Request& request) {
    return runreport(request, QString());
}

Result runreport(const Request& request, const QString& formula) {
    return guarded([&] {
        const Definition* d = definition(request.file);
        if (!d) return failed(QStringLiteral("No report ") + request.file, 0);
        // Made before the question is asked, so a formula that can not be used ends the run
        // without troubling the user.
        const Selection selection = selectionOf(*d, request, formula);
        const db::Database shared = app::sharedDatabase();
        return onReportPrinter(request.question, [&] { return read(*d, shared, selection); });
    });
}

Result printreport(const Laid& report, const QString& question) {
    // The function returns the report as it was handed in, so nothing is read again.
    return guarded([&] { return onReportPrinter(question, [&] { return report; }); });
}

}  // namespace tillora::reports
