#include "reports/runreport.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "common/db/dberror.h"
#include "common/devices/cupsqueues.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/dialogs/dialogs.h"
#include "preferences/settings.h"
#include "reports/catalogue.h"
#include "startup/stforrm.h"

namespace tillora::reports {

namespace {

Result failed(const QString& description, int number = devices::DeviceError::kPrinterError) {
    return Result{Outcome::Failed, description, number};
}

// The report printer as the local settings name it, matched exactly.
devices::Found reportPrinter() {
    const QString name = preferences::SettingsRow::read(startup::localDatabase())
                             .text(QStringLiteral("reportprinter"));
    devices::Found found = devices::findprinter(name, devices::Match::Exact, true);
    if (!found.found) found.deviceName = name;
    return found;
}

bool pagePrinter(const devices::Found& printer) {
    if (printer.driverName == QLatin1String(devices::SystemBackend::kRawPortDriver)) return false;
    return !devices::isRawQueue(
        devices::PrinterInfo{printer.deviceName, printer.driverName, printer.port});
}

Result print(const Laid& report, const devices::Found& printer) {
    const QString folder = devices::spoolFolderOf(printer.port);
    if (!folder.isEmpty()) {
        const QByteArray file = pdf(report);
        if (file.isEmpty()) return failed(QStringLiteral("The report could not be laid out"));
        devices::spoolPdf(folder, file);
        return Result{Outcome::Printed, {}, 0};
    }
    if (!pagePrinter(printer))
        return failed(QStringLiteral("The report printer ") + printer.deviceName +
                      QStringLiteral(" prints no pages"));
    QPrinter page(QPrinter::HighResolution);
    page.setPrinterName(printer.deviceName);
    if (!page.isValid())
        return failed(QStringLiteral("The report printer ") + printer.deviceName +
                      QStringLiteral(" can not be printed to"));
    page.setPageOrientation(report.definition->orientation);
    page.setDocName(report.definition->title);
    if (!paint(report, page))
        return failed(QStringLiteral("The report printer ") + printer.deviceName +
                      QStringLiteral(" can not be printed to"));
    return Result{Outcome::Printed, {}, 0};
}

}  // namespace

const Definition* definition(const QString& file) {
    // Callers have written the folder's separator either way; the name is what counts.
    QString name = file;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    for (const Definition& d : catalogue())
        if (d.file.compare(name, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

Result runreport(const Request& request) {
    try {
        const Definition* d = definition(request.file);
        if (!d) return failed(QStringLiteral("No report ") + request.file, 0);
        const db::Database shared = startup::sharedDatabase();
        const devices::Found printer = reportPrinter();
        if (!request.question.isEmpty() &&
            dialogs::msgBox(request.question, dialogs::Icon::Question, dialogs::Buttons::YesNo) !=
                dialogs::Answer::Yes)
            return Result{Outcome::Declined, {}, 0};
        if (!printer.found)
            return failed(QStringLiteral("The report printer ") + printer.deviceName +
                          QStringLiteral(" is not installed"));
        return print(read(*d, shared, request.selection), printer);
    } catch (const db::DbError& e) {
        return failed(e.description(), e.number());
    } catch (const devices::DeviceError& e) {
        return failed(e.description(), e.number());
    }
}

QPrintPreviewDialog* preview(const Request& request, QWidget* parent) {
    const Definition* d = definition(request.file);
    if (!d) return nullptr;
    auto laid = std::make_shared<Laid>(read(*d, startup::sharedDatabase(), request.selection));
    auto* printer = new QPrinter(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageOrientation(d->orientation);
    auto* dialog = new QPrintPreviewDialog(printer, parent);
    QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(d->title);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested,
                     [laid](QPrinter* p) { paint(*laid, *p); });
    // For fingers: the preview's own tools made large, its print setup replaced by the report
    // printer's print, and a close button.
    for (QToolBar* bar : dialog->findChildren<QToolBar*>()) {
        bar->setIconSize(QSize(48, 48));
        for (QAction* a : bar->actions())
            if (a->text().contains(QLatin1String("Print"), Qt::CaseInsensitive) ||
                a->text().contains(QLatin1String("Page setup"), Qt::CaseInsensitive))
                a->setVisible(false);
        auto* printButton = new QPushButton(QStringLiteral("Print"), bar);
        printButton->setObjectName(QStringLiteral("printbutt"));
        printButton->setMinimumSize(120, 48);
        bar->addWidget(printButton);
        QObject::connect(printButton, &QPushButton::clicked, dialog, [dialog, request] {
            Request again = request;
            again.question.clear();
            const Result r = runreport(again);
            if (r.outcome == Outcome::Printed)
                dialog->accept();
            else if (r.outcome == Outcome::Failed)
                dialogs::msgBox(r.description, dialogs::Icon::Information);
        });
        auto* closeButton = new QPushButton(QStringLiteral("Close"), bar);
        closeButton->setObjectName(QStringLiteral("closebutt"));
        closeButton->setMinimumSize(120, 48);
        bar->addWidget(closeButton);
        QObject::connect(closeButton, &QPushButton::clicked, dialog, &QDialog::reject);
        break;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->setGeometry(screen->availableGeometry());
    dialog->open();
    return dialog;
}

}  // namespace tillora::reports
