#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

#include "common/db/database.h"
#include "common/money/money.h"
#include "endofshift/rules/shiftfigures.h"
#include "endofshift/rules/shiftrecords.h"

namespace tillora::devices {
class Printers;
}

// The end-of-shift report (the X/Z-read of this workstation's shift), printed in columns on the
// current printer.
namespace tillora::endofshift {

// What a print of the report leaves on the count screen for the completion of the shift.
struct Settled {
    QString workstationid;
    std::array<QString, 3> vouchernames;
    std::array<Money, 3> vouchertotals;
    std::optional<QString> people;  // the shift's guests, when there is a takings row
    // The takings boxes, rewritten with their amounts in "###,###,##0.00".
    QString cashdockets;
    QString cardtext;
    QString chequetext;
    QString functext;
    QString drawport;  // the drawer printer's port, where the paper is cut
};

// The whole report: read afresh, printed in two documents in the font "fonta10" at size 10,
// the shift's gross sales recorded among the day's figures before the first document is handed
// on, and the paper cut on the drawer printer's port when the settings ask for it. `drawport`
// is the port the count screen found when it opened, kept when no printer has the drawer
// printer's name now. Throws db::DbError and devices::DeviceError; a document left open by a
// failure is dropped, so nothing of it reaches the printer.
Settled printendofshift(const CountScreen& screen, const QString& drawport, db::Database& local,
                        db::Database& shared, const QDateTime& now);

// The lines of the two documents, printed without ending them: from the heading to the taxes,
// and the tips.
void printsales(devices::Printers& p, const CountScreen& screen, const ShiftRecords& records,
                const ReportFigures& figures, const QDateTime& now);
void printtips(devices::Printers& p, const ShiftRecords& records, const ReportFigures& figures);

// The paper cut after the report: ESC "@" CR LF, then ESC "m" CR LF for a partial cut, else
// ESC "i" CR LF for a full one.
QByteArray cutcommand(bool partcut);

}  // namespace tillora::endofshift
