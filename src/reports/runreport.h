#pragma once

#include <QString>
#include <functional>

#include "reports/report.h"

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

// The request's selection with the conditions of a selection formula of the report engine's
// language (formula.h) added; an empty formula adds none. Throws db::DbError for a formula
// that can not be used.
Selection selectionOf(const Definition& definition, const Request& request, const QString& formula);

// The definition of a report file, or none when the system has no such report.
const Definition* definition(const QString& file);

// Runs a report on this workstation's report printer (the local `reportprinter`, the
// printer whose device name matches exactly): read from the shared database, laid out, and
// printed, a spool printer getting the PDF file, a page printer the pages. A report printer
// that is not installed, or that prints no pages (a receipt printer), is a failure: the report
// never goes to another printer.
Result runreport(const Request& request);
// The same with a selection formula; a formula that can not be used is a failure, and
// nothing is printed.
Result runreport(const Request& request, const QString& formula);

// A report already read, put on the report printer as runreport puts it, after the question
// when there is one: the pages a preview showed are the pages printed.
Result printreport(const Laid& report, const QString& question);

// What a caller tells the user of a run: every outcome of the preview's Print, and a preview
// that could not be shown (Failed).
using Told = std::function<void(const Result&)>;

// Shows the report in the preview screen over the caller, filling the display; nothing is
// asked before it shows, as nothing is printed. Its Print runs printreport with the request's
// question and hands the outcome to `told`; printed, the preview closes. False, after `told`
// heard why, when the report could not be read.
bool preview(const Request& request, const Told& told);

}  // namespace tillora::reports
