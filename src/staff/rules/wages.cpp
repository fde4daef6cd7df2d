#include "staff/rules/wages.h"

#include <QHash>
#include <cmath>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/format.h"
#include "common/format/number.h"

namespace tillora::staff {

namespace {

// The staff list's names compare as the database compares them: letter case aside, for the
// letters of plain ASCII.
QString folded(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (c.unicode() < 128) c = c.toLower();
    return out;
}

struct Pay {
    QString staffname;
    QString salary;
    double ratesalary = 0;
};

// The first member of each name, in table order.
QHash<QString, Pay> payOfMembers(const db::Database& shared) {
    QHash<QString, Pay> pay;
    for (db::ForwardSet rs(shared, QStringLiteral("SELECT staffname, salary, ratesalary FROM "
                                                  "stafflist ORDER BY rowid"));
         !rs.eof(); rs.moveNext()) {
        const QString name = rs.text("staffname");
        const QString key = folded(name);
        if (!pay.contains(key))
            pay.insert(key, Pay{name, rs.text("salary"), rs.number("ratesalary")});
    }
    return pay;
}

// Hours kept exactly as hundredths while a reset adds them up.
qint64 hundredths(double hours) {
    return qint64(std::llround(hoursRounded(hours) * 100));
}

// What a reset books for one member: the hours and pay of the member's periods, in the order
// they were read, and the hours rounded as the totals take them.
struct MemberPay {
    QString staffname;
    double firsthours = 0;    // the first period's hours as they stand
    qint64 rounded = 0;       // every period's hours, in hundredths
    qint64 laterRounded = 0;  // the periods after the first, in hundredths
    Money pay;
};

// Hours and hundredths added, kept to nine decimals so that a sum of two-decimal hours reads
// as it was worked out (7.75 + 2.13 is 9.88).
double hoursSum(double hours, qint64 hundredths) {
    return std::round((hours + double(hundredths) / 100) * 1e9) / 1e9;
}

void point(const char* name) {
    db::writehooks::point(QString::fromLatin1(name));
}

// The sum of an amount field and an amount in ten-thousandths (bound second), exact to the
// currency's precision; an empty field counts 0.
QString moneyPlus(const char* field) {
    return QStringLiteral("(round(ifnull(%1, 0) * 10000) + ?) / 10000.0").arg(QLatin1String(field));
}

// Adds `amount` to the amount field of the row `rowid`.
void addTo(db::Database& shared, const char* table, const char* field, qlonglong rowid,
           Money amount) {
    shared.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = ?")
                       .arg(QLatin1String(table), QLatin1String(field), moneyPlus(field)),
                   {amount.units(), rowid});
}

void bookMember(db::Database& shared, const QDate& today, const MemberPay& m) {
    const QVariant row = shared.scalar(
        QStringLiteral("SELECT rowid FROM wagesjournal WHERE ldate = ? AND staffname = ? "
                       "ORDER BY rowid LIMIT 1"),
        {today, m.staffname});
    if (row.isNull()) {
        // A new row takes its first period's hours as they stand, the later ones rounded.
        shared.execute(
            QStringLiteral("INSERT INTO wagesjournal (ldate, staffname, staffhours, "
                           "staffpaid) VALUES (?, ?, ?, ?)"),
            {today, m.staffname, hoursSum(m.firsthours, m.laterRounded), m.pay.toDouble()});
        return;
    }
    shared.execute(
        QStringLiteral("UPDATE wagesjournal SET ldate = ?, staffhours = "
                       "round(ifnull(staffhours, 0) + ?, 9), staffpaid = %1 WHERE rowid = ?")
            .arg(moneyPlus("staffpaid")),
        {today, double(m.rounded) / 100, m.pay.units(), row.toLongLong()});
}

}  // namespace

Money wageOf(const QString& salary, double ratesalary, double hours) {
    const Money rate = Money::fromDouble(ratesalary);
    if (salary == QLatin1String("No")) return rate * hours;
    return rate;
}

double hoursRounded(double hours) {
    return format::val(format::format(hours, QStringLiteral("###0.00")));
}

PayPass paypass(const db::Database& shared) {
    PayPass pass;
    const QHash<QString, Pay> members = payOfMembers(shared);
    for (db::ForwardSet rs(shared, QStringLiteral("SELECT rowid AS row, staffname, hours FROM "
                                                  "timesheet ORDER BY rowid"));
         !rs.eof(); rs.moveNext()) {
        PaidPeriod period;
        period.row = rs.integer("row");
        period.hours = rs.number("hours");
        const QString name = rs.text("staffname");
        if (pass.open.isEmpty() && period.hours == 0) pass.open = name;
        const auto member = members.constFind(folded(name));
        if (member != members.constEnd()) {
            period.staffname = member->staffname;
            period.pay = wageOf(member->salary, member->ratesalary, period.hours);
            pass.total += period.pay;
        }
        pass.periods << period;
    }
    return pass;
}

QString notClockedOut(const QString& member) {
    return QStringLiteral("Staffmember ") + member.toUpper() +
           QStringLiteral(" has not clocked out yet, cannot complete transaction");
}

SheetReset resetsheet(db::Database shared, const QDate& today) {
    db::Transaction unit(shared);
    const PayPass pass = paypass(shared);
    if (pass.periods.isEmpty()) return SheetReset{SheetReset::Outcome::Empty, {}, {}, 0};
    if (!pass.open.isEmpty()) return SheetReset{SheetReset::Outcome::ClockedIn, pass.open, {}, 0};
    point("reset-read");

    // Each member's periods together, in the order the members first appear.
    QList<MemberPay> paid;
    QHash<QString, qsizetype> at;
    for (const PaidPeriod& p : pass.periods) {
        if (p.staffname.trimmed().isEmpty()) continue;
        const auto found = at.constFind(p.staffname);
        if (found == at.constEnd()) {
            at.insert(p.staffname, paid.size());
            paid << MemberPay{p.staffname, p.hours, hundredths(p.hours), 0, p.pay};
            continue;
        }
        MemberPay& m = paid[*found];
        m.rounded += hundredths(p.hours);
        m.laterRounded += hundredths(p.hours);
        m.pay += p.pay;
    }

    for (const MemberPay& m : paid)
        shared.execute(
            QStringLiteral("UPDATE stafflist SET totalhoursworked = "
                           "round(ifnull(totalhoursworked, 0) + ?, 9) WHERE rowid = (SELECT "
                           "rowid FROM stafflist WHERE staffname = ? ORDER BY rowid "
                           "LIMIT 1)"),
            {double(m.rounded) / 100, m.staffname});
    point("reset-hours-added");

    // The day's total row comes before the members' rows of its day.
    const QVariant day = shared.scalar(
        QStringLiteral("SELECT rowid FROM wagesjournal WHERE ldate = ? AND staffname IS NULL "
                       "ORDER BY rowid LIMIT 1"),
        {today});
    if (day.isNull())
        shared.execute(QStringLiteral("INSERT INTO wagesjournal (ldate, amountpaid) VALUES (?, ?)"),
                       {today, pass.total.toDouble()});
    else
        addTo(shared, "wagesjournal", "amountpaid", day.toLongLong(), pass.total);
    for (const MemberPay& m : paid) bookMember(shared, today, m);
    point("reset-journal-written");

    const QVariant pl = shared.scalar(
        QStringLiteral("SELECT rowid FROM profitloss WHERE ldate = ? ORDER BY rowid LIMIT 1"),
        {today});
    if (pl.isNull())
        shared.execute(QStringLiteral("INSERT INTO profitloss (ldate, wagespaid) VALUES (?, ?)"),
                       {today, pass.total.toDouble()});
    else
        addTo(shared, "profitloss", "wagespaid", pl.toLongLong(), pass.total);
    point("reset-profitloss-written");

    // Only the periods read: a clock-in written since stays on the time sheet.
    for (const PaidPeriod& p : pass.periods)
        shared.execute(QStringLiteral("DELETE FROM timesheet WHERE rowid = ?"), {p.row});
    point("before-commit");
    unit.commit();
    point("after-shared-commit");
    return SheetReset{SheetReset::Outcome::Done, {}, pass.total, int(pass.periods.size())};
}

int cashwages(db::Database shared) {
    db::Transaction unit(shared);
    const int changed = shared.execute(
        QStringLiteral("UPDATE cashdrawerlog SET comment2 = ? WHERE comment2 = 'cash' COLLATE "
                       "NOCASE"),
        {QString::fromLatin1(kProcessed)});
    point("before-commit");
    unit.commit();
    point("after-shared-commit");
    return changed;
}

}  // namespace tillora::staff
