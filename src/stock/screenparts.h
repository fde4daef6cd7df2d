#pragma once

#include <QString>

#include "reports/runreport.h"

// What the stock screens share: their questions, their notes and their reports.
namespace tillora::stock::parts {

// A Yes/No question; true on Yes.
bool confirmed(const QString& question);
// A note with the information icon.
void inform(const QString& text);
// Runs a report on the report printer; a failure is told by `failure` when given, else with
// the reason it failed.
void stockreport(const reports::Request& request, const QString& failure = {});

}  // namespace tillora::stock::parts
