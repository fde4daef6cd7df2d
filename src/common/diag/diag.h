#pragma once

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QString>

// The diagnostics log: what a technician reads in tillora.log when a printer stays silent, a
// card sale hangs or a start is slow. One logging category an area; its warnings are written
// always, its steps (info) only where QT_LOGGING_RULES turns them on, for instance
// QT_LOGGING_RULES="tillora.*.info=true" for every area or "tillora.print.info=true" for one.
// A line names what was done with what and how it ended, never a value a member typed, a
// pincode, a card number or any other secret.
namespace tillora::diag {

Q_DECLARE_LOGGING_CATEGORY(database)     // tillora.database: opening and repairing the files
Q_DECLARE_LOGGING_CATEGORY(print)        // tillora.print: print jobs and raw ports
Q_DECLARE_LOGGING_CATEGORY(card)         // tillora.card: the card gateway's requests
Q_DECLARE_LOGGING_CATEGORY(drawer)       // tillora.drawer: the drawer kick
Q_DECLARE_LOGGING_CATEGORY(start)        // tillora.start: the steps of a start
Q_DECLARE_LOGGING_CATEGORY(maintenance)  // tillora.maintenance: the maintenance tool's steps

// "tillora.log" in the product folder, readable and writable by its owner only; past its
// limit it is moved to "tillora.log.1" (replacing an older one) and begun again.
QString logFile();

// Appends one line: the time, the program, the area and the text, the parts set apart by
// " | " and without line breaks. Writes nothing when the product folder does not exist; never
// fails.
void appendLine(const QString& area, const QString& text);

// From now on the messages of the areas above go to the log file (and their warnings also
// where they went before); other messages go where they went. Off: as before.
void writeToLog(bool on);

// The milliseconds a step took, for its line.
class Stopwatch {
  public:
    Stopwatch() { timer_.start(); }
    qint64 ms() const { return timer_.elapsed(); }

  private:
    QElapsedTimer timer_;
};

}  // namespace tillora::diag
