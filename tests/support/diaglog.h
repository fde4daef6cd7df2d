#pragma once

#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include "common/diag/diag.h"

namespace tillora::test {

// Every area of the diagnostics log turned on and written to the product folder's log, as a
// technician turns it on with QT_LOGGING_RULES; off again at the end of the scope.
class DiagnosticsOn {
  public:
    DiagnosticsOn() {
        QLoggingCategory::setFilterRules(QStringLiteral("tillora.*=true"));
        diag::writeToLog(true);
    }
    ~DiagnosticsOn() {
        diag::writeToLog(false);
        QLoggingCategory::setFilterRules(QString());
    }
    DiagnosticsOn(const DiagnosticsOn&) = delete;
    DiagnosticsOn& operator=(const DiagnosticsOn&) = delete;

    // The lines of the log so far.
    static QStringList lines() {
        QFile f(diag::logFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The lines of one area.
    static QStringList linesOf(const QString& area) {
        return lines().filter(QStringLiteral(" | ") + area + QStringLiteral(" | "));
    }
    // The lines that hold any of `secrets`.
    static QStringList holding(const QStringList& secrets) {
        QStringList found;
        for (const QString& line : lines())
            for (const QString& secret : secrets)
                if (line.contains(secret, Qt::CaseInsensitive)) found << line;
        return found;
    }
};

}  // namespace tillora::test
