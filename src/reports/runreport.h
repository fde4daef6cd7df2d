#pragma once

#include <QString>
#include <optional>

#include "reports/report.h"

class QPrintPreviewDialog;
class QWidget;

namespace tillora::reports {

// How a run ended. Each caller shows its own messages: a run shows only its question.
enum class Outcome { Printed, Declined, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    QString description;  // Failed: why, for the caller's message
    int number = 0;       // Failed: the error's number
};

struct Request {
    QString file;  // the report file name, e.g. "reprinticket.rpt"
    Selection selection;
    QString question;  // a Yes/No question before anything is printed; empty: none
};

// The definition of a report file, or none when the system has no such report.
const Definition* definition(const QString& file);

// Runs a report on this workstation's report printer (the local `reportprinter`, the
// printer whose device name matches exactly): read from the shared database, laid out, and
// printed, a spool printer getting the PDF file, a page printer the pages. A report printer
// that is not installed, or that prints no pages (a receipt printer), is a failure: the report
// never goes to another printer.
Result runreport(const Request& request);

// The report in the preview, filling the display with large controls; its Print goes to the
// report printer. The dialog is open when this returns and deletes itself when closed.
QPrintPreviewDialog* preview(const Request& request, QWidget* parent = nullptr);

}  // namespace tillora::reports
