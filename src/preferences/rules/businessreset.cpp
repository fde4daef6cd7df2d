/*
 * Clears a fixed list of tables and leaves one manager, a heading of zeros and a log row, all in
 * one transaction. resetmanager turns a keyed entry into the name that resetbusiness logs, and it
 * has to run first because the reset deletes the staff rows it searches. resetbusiness checks no
 * pincode itself; it takes the name as given.
 */
#include "preferences/rules/businessreset.h"

#include <QRegularExpression>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "preferences/rules/settings.h"

namespace tillora::preferences {

namespace {

constexpr qlonglong kShippedManagerPincode = 8605;
// The largest entry of 15 digits is far below the limit of a 64-bit integer, so toLongLong cannot
// overflow on an accepted entry.
constexpr int kLongestPincode = 15;  // digits a whole number of the staff list holds

// Handing out a reference lets the getter and the setter share one variable. It lives in memory
// only, so a new run of the program starts from the shipped value again.
qlonglong& managerpincode() {
    static qlonglong pincode = kShippedManagerPincode;
    return pincode;
}

}  // namespace

qlonglong defaultmanagerpincode() {
    return managerpincode();
}

void setdefaultmanagerpincode(qlonglong pincode) {
    managerpincode() = pincode;
}

const QStringList& resettables() {
    static const QStringList tables{
        QStringLiteral("stocksales1"),    QStringLiteral("stocksales2"),
        QStringLiteral("stocksales3"),    QStringLiteral("stocksales4"),
        QStringLiteral("stocksales5"),    QStringLiteral("taxcollected"),
        QStringLiteral("vendorcards"),    QStringLiteral("wagesjournal"),
        QStringLiteral("zread"),          QStringLiteral("savedbills"),
        QStringLiteral("expenserecords"), QStringLiteral("functions"),
        QStringLiteral("profitloss"),     QStringLiteral("staffsales"),
        QStringLiteral("stafflist"),      QStringLiteral("rawlog"),
        QStringLiteral("bulkstock"),
    };
    return tables;
}

std::optional<QString> resetmanager(const db::Database& shared, const QString& entry) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,%1}$").arg(kLongestPincode));
    // An empty entry, a sign or a letter ends here without a query; "008605" passes and is looked
    // up as 8605.
    if (!digits.match(entry).hasMatch()) return std::nullopt;
    const db::Recordset member = db::Recordset::select(
        shared,
        QStringLiteral("SELECT staffname FROM stafflist WHERE pincode = ? AND accesscode = '4' "
                       "COLLATE BINARY ORDER BY rowid LIMIT 1"),
        {entry.toLongLong()});
    if (member.isEmpty()) return std::nullopt;
    return member.text(QStringLiteral("staffname"));
}

void resetbusiness(const db::Database& local, const db::Database& shared, const QString& manager) {
    // This check stands before the transaction opens, so a refusal has touched no table.
    if (!local.sameFileAs(shared))
        db::raise(db::DbError(db::err::kGeneral,
                              QStringLiteral("The business can only be reset on the computer "
                                             "that holds the main database.")));
    db::Database db = local;
    db::Transaction unit(db);
    // A table name cannot be a bound parameter, so it is quoted into the statement. `setup` and
    // `resetdatabase` must stay off the list: the heading is still read below, and the log keeps
    // its earlier rows.
    for (const QString& table : resettables())
        db.execute(QStringLiteral("DELETE FROM ") + db::quoteName(table));
    db::writehooks::point(QStringLiteral("reset-emptied"));
    db.execute(QStringLiteral("INSERT INTO stafflist (staffname, pincode, accesscode, "
                              "datecommenced) VALUES ('Manager', ?, '4', ?)"),
               {defaultmanagerpincode(), clock::today()});
    // The name has to be read before the next statement overwrites header1, or the log would
    // record "0" as the business.
    const QString company = SettingsRow::read(db).text(QStringLiteral("header1"));
    writeFirstRow(db, QStringLiteral("setup"),
                  {{QStringLiteral("header1"), QStringLiteral("0")},
                   {QStringLiteral("header2"), QStringLiteral("0")},
                   {QStringLiteral("header3"), QStringLiteral("0")},
                   {QStringLiteral("header4"), QStringLiteral("0")},
                   {QStringLiteral("header5"), QStringLiteral("0")}},
                  Missing::Skip);
    db.execute(QStringLiteral("INSERT INTO resetdatabase (ldate, ltime, company, staff) "
                              "VALUES (?, ?, ?, ?)"),
               {clock::today(), clock::time(), company, manager});
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    db::writehooks::point(QStringLiteral("after-shared-commit"));
}

}  // namespace tillora::preferences
