/*
 * Lists, finds, records and deletes loyalty members, and works out what they owe from custtrans.
 * The three lists share listOf, which turns a query into headings and display texts. To record a
 * member, the typed figures must first pass checkFigures, because changesCredit and recordMember
 * read them again without testing them. recordMember then does its lookup, balance and writing in
 * one transaction.
 */
#include "customers/rules/members.h"

#include "common/db/database.h"
#include "common/db/likepattern.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "common/money/typedamount.h"
#include "customers/rules/dates.h"
#include "staff/rules/pincode.h"
#include "staff/rules/staffrecords.h"
#include "staff/rules/timeclock.h"

namespace tillora::customers {

namespace {

// The short and the filtered list both select these columns, so filtering changes the rows but
// never the headings.
const QString kShortFields = QStringLiteral("id, cname, Address, suburb, postcode, phone, phone2");

// Letter case is ignored because SELECT * returns field names as the table spells them.
bool isDateField(const QString& field) {
    return field.compare(QLatin1String("birthdate"), Qt::CaseInsensitive) == 0 ||
           field.compare(QLatin1String("lastvisit"), Qt::CaseInsensitive) == 0;
}

// The stored type of each value decides its form, not the column: integers and doubles are
// formatted as numbers, and a missing value is an empty cell. Only values that are neither reach
// the date check, so a date column is shown as a date when it holds text.
QString cellOf(const db::Recordset& r, const QString& field) {
    const QVariant v = r.value(field);
    if (v.isNull()) return QString();
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return QString::number(v.toLongLong());
        case QMetaType::Double:
            return format::cstr(v.toDouble());
        default:
            break;
    }
    return isDateField(field) ? shownDate(v.toString()) : v.toString();
}

MemberList listOf(const db::Database& shared, const QString& sql, const QVariantList& params) {
    const db::Recordset rs = db::Recordset::select(shared, sql, params);
    MemberList list;
    list.fields = rs.fieldNames();
    list.rows.reserve(rs.recordCount());
    // Walks a copy, since moving through the rows changes the set's position and rs is const. The
    // headings are taken beforehand, so a query that finds nobody still returns them.
    for (db::Recordset r = rs; !r.eof(); r.moveNext()) {
        QStringList cells;
        cells.reserve(list.fields.size());
        for (const QString& f : list.fields) cells << cellOf(r, f);
        list.rows << cells;
    }
    return list;
}

// Keeps a NULL apart from a stored 0, which a plain number could not do.
std::optional<double> numberOf(const db::Recordset& r, const char* field) {
    if (r.isNull(QLatin1String(field))) return std::nullopt;
    return r.number(QLatin1String(field));
}

// The number a number box holds, when all of it is a plain number.
std::optional<double> wholeNumber(const QString& typed) {
    const std::optional<format::PlainNumber> n = format::plainNumber(typed);
    if (!n) return std::nullopt;
    return n->value();
}

}  // namespace

MemberList fullList(const db::Database& shared) {
    return listOf(shared, QStringLiteral("SELECT * FROM loyalty ORDER BY rowid"), {});
}

MemberList shortList(const db::Database& shared) {
    return listOf(
        shared,
        QStringLiteral("SELECT ") + kShortFields + QStringLiteral(" FROM loyalty ORDER BY rowid"),
        {});
}

std::optional<MemberList> filteredList(const db::Database& shared, FilterBox box,
                                       const QString& typed) {
    QString condition;
    // The text boxes all bind this pattern; the rate and limit boxes replace it with a number. The
    // condition comes from fixed texts, and what was typed is only ever bound.
    QVariant value = db::beginsWith(typed);
    const QString prefix = QStringLiteral(" LIKE ? ESCAPE '\\'");
    switch (box) {
        case FilterBox::Id:
            // The cast lets a number be searched by its first digits: 12 finds members 12, 120 and
            // 1234.
            condition = QStringLiteral("CAST(id AS TEXT)") + prefix;
            break;
        case FilterBox::Name:
            condition = QStringLiteral("cname") + prefix;
            break;
        case FilterBox::Suburb:
            condition = QStringLiteral("suburb") + prefix;
            break;
        case FilterBox::Postcode:
            condition = QStringLiteral("postcode") + prefix;
            break;
        case FilterBox::Phone:
            condition = QStringLiteral("phone") + prefix;
            break;
        case FilterBox::Phone2:
            condition = QStringLiteral("phone2") + prefix;
            break;
        case FilterBox::Rate:
        case FilterBox::Limit: {
            const std::optional<double> n = wholeNumber(typed);
            // Returns before any query is run, which tells the caller to keep the list it shows;
            // an empty list would instead mean that nobody matched.
            if (!n) return std::nullopt;
            value = *n;
            // A typed limit of 500 lists members with limits of 200 and 500 but not 501. Members
            // whose limit is NULL match neither comparison. The name is quoted because LIMIT is an
            // SQL keyword.
            condition = box == FilterBox::Rate ? QStringLiteral("percentdiscount = ?")
                                               : QStringLiteral("\"limit\" <= ?");
            break;
        }
    }
    return listOf(shared,
                  QStringLiteral("SELECT ") + kShortFields +
                      QStringLiteral(" FROM loyalty WHERE ") + condition +
                      QStringLiteral(" ORDER BY rowid"),
                  {value});
}

// The figures go through numberOf, so a field without a value stays none; changesCredit later
// counts such a limit or rate as 0.
std::optional<Member> memberNumbered(const db::Database& shared, qlonglong id) {
    const db::Recordset r = db::Recordset::select(
        shared, QStringLiteral("SELECT * FROM loyalty WHERE id = ? ORDER BY rowid LIMIT 1"), {id});
    if (r.isEmpty()) return std::nullopt;
    Member m;
    m.id = r.integer("id");
    m.cname = r.text("cname");
    m.address = r.text("Address");
    m.suburb = r.text("suburb");
    m.postcode = r.text("postcode");
    m.phone = r.text("phone");
    m.phone2 = r.text("phone2");
    m.state = r.text("state");
    m.lasttable = r.text("lasttable");
    m.comment = r.text("comment");
    m.email = r.text("email");
    m.birthdate = r.text("birthdate");
    m.lastvisit = r.text("lastvisit");
    m.balancespent = numberOf(r, "balancespent");
    m.percentdiscount = numberOf(r, "percentdiscount");
    m.lastspend = numberOf(r, "lastspend");
    m.people = numberOf(r, "people");
    m.balance = numberOf(r, "balance");
    m.limit = numberOf(r, "limit");
    return m;
}

std::optional<Account> accountOf(const db::Database& shared, qlonglong id) {
    const db::Recordset sums = db::Recordset::select(
        shared,
        QStringLiteral("SELECT count(*) AS n, sum(moneyspend) AS spend, sum(moneypaid) AS paid "
                       "FROM custtrans WHERE customerid = ?"),
        {id});
    // A query of sums alone returns one row even for a member without journal entries, so the
    // count, not the presence of a row, tells whether there is an account.
    if (sums.integer("n") == 0) return std::nullopt;
    return Account{sums.number("spend"), sums.number("paid")};
}

std::optional<qlonglong> memberNumberIn(const QString& text) {
    const format::TypedNumber n = format::readNumber(text, kMemberIdRange);
    // Empty has to be tested first, since it is not a number either and would otherwise come back
    // as none. Callers can thus tell 0, no member yet, from a text that names no member.
    if (n.kind == format::TypedNumber::Kind::Empty) return 0;
    if (!n.isNumber()) return std::nullopt;
    return qlonglong(n.value);
}

namespace {

// A discount rate and a credit limit that checkFigures passed.
double rateIn(const QString& typed) {
    // The kind of the result is not looked at, so the text must have passed checkFigures;
    // otherwise a text that is no rate would go unnoticed.
    return format::readNumber(typed, kRateRange).value;
}

double limitIn(const QString& typed) {
    return readTypedAmount(typed).value.toDouble();
}

}  // namespace

// Unreadable text is told apart before the range is tested: "abc" gives LimitNotAnAmount, while
// 0.50 or an empty box gives Limit, the least being 1.00. The rate is looked at only once the
// limit is good, and may be empty.
FigureRefusal checkFigures(const MemberDetails& d) {
    const TypedAmount limit = readTypedAmount(d.limit);
    if (limit.kind == TypedAmount::Kind::NotANumber || limit.kind == TypedAmount::Kind::TooLarge)
        return FigureRefusal::LimitNotAnAmount;
    if (!limit.within(kLeastLimit, kMostTypedAmount)) return FigureRefusal::Limit;
    const format::TypedNumber rate = format::readNumber(d.rate, kRateRange);
    if (rate.kind != format::TypedNumber::Kind::Empty && !rate.isNumber())
        return FigureRefusal::Rate;
    return FigureRefusal::None;
}

// Both sides are compared as Money rather than as raw doubles, and a stored NULL counts as 0, so
// an empty rate box on a member without a rate is no change. The details must have passed
// checkFigures.
bool changesCredit(const std::optional<Member>& stored, const MemberDetails& d) {
    const auto differs = [](const std::optional<double>& was, double typed) {
        return Money::fromDouble(was.value_or(0)) != Money::fromDouble(typed);
    };
    if (!stored) return true;
    return differs(stored->limit, limitIn(d.limit)) ||
           differs(stored->percentdiscount, rateIn(d.rate));
}

// Only a truly empty text is replaced; blanks are kept unless the caller trims them first.
QString orNa(const QString& box, const QString& empty) {
    return box.isEmpty() ? empty : box;
}

RecordResult recordMember(db::Database shared, const MemberDetails& d,
                          std::optional<qlonglong> existing, std::optional<QDate> birthdate,
                          const QDate& today) {
    db::Transaction unit(shared);
    QVariant rowid;
    if (existing) {
        // The row is looked up inside the transaction and addressed by its rowid from then on.
        // When it is gone, the early return leaves before anything has been written.
        rowid = shared.scalar(
            QStringLiteral("SELECT rowid FROM loyalty WHERE id = ? ORDER BY rowid LIMIT 1"),
            {*existing});
        if (rowid.isNull()) return {RecordResult::Outcome::Gone, *existing};
    }
    const qlonglong id = existing.value_or(0);
    const std::optional<Account> account = existing ? accountOf(shared, id) : std::nullopt;
    // Worked out afresh from the journal rather than adjusted from the stored balance. Charges of
    // 120.00 and payments of 150.00 store -30.00, a credit; a new member starts at 0.
    const double balance = account ? account->owed().roundedToCents().toDouble() : 0.0;
    // Trimmed before orNa, so a phone box holding only blanks is stored as empty ones are.
    const QString phone = d.phone.trimmed();
    const QString phone2 = d.phone2.trimmed();
    // These twelve values are bound by position in both the update and the insert, so their order
    // must match both column lists. An empty second phone stores "NA" in capitals, unlike the
    // other boxes.
    const QVariantList common{orNa(d.name),     orNa(d.address), orNa(d.suburb),
                              orNa(d.postcode), orNa(phone),     orNa(phone2, QStringLiteral("NA")),
                              rateIn(d.rate),   balance,         orNa(d.comment),
                              orNa(d.email),    today,           limitIn(d.limit)};
    const QString fields = QStringLiteral(
        "cname = ?, Address = ?, suburb = ?, postcode = ?, phone = ?, phone2 = ?, "
        "percentdiscount = ?, balance = ?, comment = ?, email = ?, lastvisit = ?, \"limit\" = ?");
    qlonglong number = id;
    if (existing) {
        // Total spent, last spend, guests and last table are absent from the field list, which is
        // what keeps them as stored.
        shared.execute(
            QStringLiteral("UPDATE loyalty SET ") + fields + QStringLiteral(" WHERE rowid = ?"),
            QVariantList(common) << rowid);
    } else {
        // RETURNING hands back the number the database gave the new row, so no second query has to
        // guess it.
        number = shared
                     .scalar(QStringLiteral(
                                 "INSERT INTO loyalty (cname, Address, suburb, postcode, phone, "
                                 "phone2, percentdiscount, balance, comment, email, lastvisit, "
                                 "\"limit\", balancespent, lastspend, people, lasttable) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, '') RETURNING id"),
                             common)
                     .toLongLong();
        rowid = shared.scalar(QStringLiteral("SELECT rowid FROM loyalty WHERE id = ?"), {number});
    }
    // A statement of its own, so that an absent birth date leaves the stored one alone. It runs
    // before the commit and is therefore kept or lost together with the rest.
    if (birthdate)
        shared.execute(QStringLiteral("UPDATE loyalty SET birthdate = ? WHERE rowid = ?"),
                       {*birthdate, rowid});
    unit.commit();
    return {RecordResult::Outcome::Recorded, number};
}

bool deleteMember(db::Database shared, qlonglong id) {
    return shared.execute(QStringLiteral("DELETE FROM loyalty WHERE id = ?"), {id}) > 0;
}

// A pincode that matches nobody yields no record, and the first test stops before the access code
// is read.
bool isManagerPincode(const db::Database& shared, const QString& typed) {
    const std::optional<db::Recordset> member = staff::memberByPincode(shared, typed);
    return member &&
           staff::accesscodeOf(member->text(QStringLiteral("accesscode"))) == staff::kManagerCode;
}

// Can be run repeatedly, since an index that already exists is left as it is. The second index
// orders bookings by day and then by time within the day.
void ensureListIndexes(db::Database shared) {
    shared.executeScript(
        QStringLiteral("CREATE INDEX IF NOT EXISTS loyalty_cname ON loyalty (cname);"
                       "CREATE INDEX IF NOT EXISTS bookings_bdate ON bookings (bdate, btime);"));
}

}  // namespace tillora::customers
