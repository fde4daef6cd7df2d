/*
 * Writes a database error as one line of the diagnostics log, but only after setErrorLogging has
 * switched this on; the switch starts off and holds for the whole process.
 */
#include "common/db/errorlog.h"

#include "common/db/dberror.h"
#include "common/diag/diag.h"

namespace tillora::db {

namespace {

// One line a record: the parts are set apart by " | " and carry no line breaks.
QString oneLine(const QString& text) {
    // Line breaks and runs of blanks each become one space, so SQL laid out over several lines
    // stays one record.
    return text.simplified();
}

bool& loggingOn() {
    static bool on = false;
    return on;
}

}  // namespace

void setErrorLogging(bool on) {
    loggingOn() = on;
}

QString errorLogFile() {
    return diag::logFile();
}

void logError(const DbError& e, const QString& sql, const QString& engine, const QString& field) {
    if (!loggingOn()) return;
    QString line = QString::number(e.number()) + QLatin1Char(' ') + oneLine(e.description());
    if (!engine.isEmpty()) line += QStringLiteral(" | engine: ") + oneLine(engine);
    if (!field.isEmpty()) line += QStringLiteral(" | field: ") + oneLine(field);
    if (!sql.isEmpty()) line += QStringLiteral(" | sql: ") + oneLine(sql);
    diag::appendLine(QStringLiteral("tillora.database"), line);
}

}  // namespace tillora::db
