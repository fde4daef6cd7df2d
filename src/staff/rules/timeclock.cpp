/*
 * Finds who is clocking in, opens the member's period on the time sheet and prints the receipt for
 * it. A member comes from the staff list by keyed pincode or from the whole list, and the time
 * from clockTime or from corrected box texts. clockIn then looks for an open period and writes the
 * new row in one transaction. A refusal hands back the period found, from which alreadyClockedIn
 * words its notice. Printing touches no table and keeps nothing between calls.
 */
#include "staff/rules/timeclock.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "endofshift/rules/storeddate.h"
#include "staff/rules/pincode.h"

namespace tillora::staff {

namespace {

// A template, because staffMembers reads through a ForwardSet and memberFor through a Recordset;
// both offer the text and integer calls used here.
template <class Row>
Member memberOf(const Row& rs) {
    return Member{rs.text("staffname"), rs.integer("pincode"),
                  format::val(rs.text("accesscode")) == kManagerCode};
}

// Open: neither the clock-out date nor its time has been written.
constexpr const char* kOpen = "length(dateout) < 2 AND length(timeout) < 2";

}  // namespace

QList<Member> staffMembers(const db::Database& shared) {
    QList<Member> members;
    for (db::ForwardSet rs(shared, QStringLiteral("SELECT staffname, pincode, accesscode FROM "
                                                  "stafflist ORDER BY rowid"));
         !rs.eof(); rs.moveNext())
        members << memberOf(rs);
    return members;
}

std::optional<Member> memberFor(const db::Database& shared, const QString& keyed) {
    const std::optional<db::Recordset> member = memberByPincode(shared, keyed);
    if (!member) return std::nullopt;
    return memberOf(*member);
}

std::optional<OpenPeriod> openPeriod(const db::Database& shared, const QString& name,
                                     NameMatch match) {
    // The collation is spelled out, so the match does not hang on how the column was declared:
    // "Anna" finds "ANNA" under NOCASE but not under BINARY.
    const QString sameName = match == NameMatch::Exact
                                 ? QStringLiteral("staffname = ? COLLATE BINARY")
                                 : QStringLiteral("staffname = ? COLLATE NOCASE");
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT timein, datein FROM timesheet WHERE %1 AND %2 ORDER BY rowid "
                       "LIMIT 1")
            .arg(sameName, QLatin1String(kOpen)),
        {name});
    if (rs.isEmpty()) return std::nullopt;
    return OpenPeriod{rs.text("timein"), rs.text("datein")};
}

ClockInResult clockIn(db::Database& shared, const ClockIn& period, NameMatch match) {
    db::Transaction unit(shared);
    if (const std::optional<OpenPeriod> open = openPeriod(shared, period.staffname, match)) {
        unit.rollback();
        return ClockInResult{false, *open};
    }
    // The clock-out columns are left to the table's defaults. openPeriod finds the row again only
    // if those are texts shorter than two characters, not null, since length(NULL) < 2 is not true
    // in SQL.
    shared.execute(QStringLiteral("INSERT INTO timesheet (staffid, staffname, timein, datein, "
                                  "tips) VALUES (?, ?, ?, ?, 0)"),
                   {period.staffid, period.staffname, period.timein, period.datein});
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    db::writehooks::point(QStringLiteral("after-shared-commit"));
    return ClockInResult{true, {}};
}

QString clockTime(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm"));
}

int stepHour(int hour, int step) {
    // The step does not carry a remainder: 23 + 1 gives 0 and 0 - 1 gives 23, but 22 + 5 also
    // gives 0, not 3.
    const int next = hour + step;
    if (next > 23) return 0;
    if (next < 0) return 23;
    return next;
}

int stepMinute(int minute, int step) {
    const int next = minute + step;
    if (next > 59) return 0;
    if (next < 0) return 59;
    return next;
}

std::optional<int> timePart(const QString& text, int top) {
    const format::TypedNumber part =
        format::readNumber(text, {.least = 0, .most = double(top), .whole = true});
    if (!part.isNumber()) return std::nullopt;
    // The cast loses nothing, as only a whole number from 0 to `top` gets this far.
    return int(part.value);
}

std::optional<QString> correctedTime(const QString& hour, const QString& minute) {
    const std::optional<int> h = timePart(hour, 23);
    const std::optional<int> m = timePart(minute, 59);
    if (!h || !m) return std::nullopt;
    // Both parts are in range here, so the QTime is valid; "7" and "5" give "07:05".
    return clockTime(QTime(*h, *m));
}

QString alreadyClockedIn(const QString& name, const OpenPeriod& open) {
    const std::optional<QDate> day = endofshift::storeddate(open.datein);
    // A stored date that cannot be read is shown as it stands, so the notice still names the
    // period.
    const QString datein = day ? locale::shortDate(*day) : open.datein;
    return name + QStringLiteral(" has clocked in alrady at: ") + open.timein +
           QStringLiteral(" on the: ") + datein + QStringLiteral("\r don't forget to clock out");
}

void printClockInReceipt(const QString& billprinter, const ClockIn& period, const Cutter& cut) {
    devices::Printers& p = devices::printers();
    if (!p.findprinter(billprinter, devices::Match::Exact).found) return;
    const QString rule(16, QLatin1Char('-'));
    try {
        p.setFontName(QStringLiteral("Arial narrow"));
        p.setFontSize(12);
        p.setBold(true);
        p.print({"CLOCK IN RECEIPT"});
        p.setBold(false);
        for (const QString& line : {rule, period.staffname, period.timein, period.datein, rule})
            p.print({line});
        for (int i = 0; i < 11; ++i) p.print({" "});
        p.endDoc();
    } catch (...) {
        // A failure part way drops the unfinished document before the error goes on to the caller,
        // and the cut below is not reached.
        p.abandonDoc();
        throw;
    }
    // A printer without a port cannot be cut: the receipt as printed is all there is.
    if (!cut.port.trimmed().isEmpty()) devices::cutreceipt(cut.port, cut.partcut, cut.fullcut);
}

}  // namespace tillora::staff
