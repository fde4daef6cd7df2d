/*
 * Finds and adds loyalty members, lists the name lines of open take-away and delivery orders, and
 * records deliveries. The member lookups differ only in their WHERE clause and share firstMember,
 * which turns one row into a Member. The two writing functions each check the name, write and
 * commit inside one transaction, and return nothing when the name is taken. The small text readers
 * interpret typed, shown or stored values without touching the database.
 */
#include "tables/rules/orders.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "tables/rules/billnumber.h"

namespace tillora::tables {

namespace {

// The text ends in a blank because the WHERE clause is joined straight onto it. "limit" is quoted
// since LIMIT is an SQL keyword.
const QString kMemberFields = QStringLiteral(
    "SELECT id, cname, Address, suburb, phone, comment, birthdate, percentdiscount, balance, "
    "\"limit\" FROM loyalty ");

std::optional<QString> textOrNothing(const db::Recordset& rs, const char* field) {
    if (rs.isNull(field)) return std::nullopt;
    return rs.text(field);
}

std::optional<Member> firstMember(const db::Database& shared, const QString& where,
                                  const QVariantList& params) {
    // Several rows may match, so the order by rowid makes the answer the same each time: the row
    // with the lowest rowid.
    const db::Recordset rs = db::Recordset::select(
        shared, kMemberFields + where + QStringLiteral(" ORDER BY rowid LIMIT 1"), params);
    if (rs.isEmpty()) return std::nullopt;
    Member m;
    m.id = rs.integer("id");
    m.cname = rs.text("cname");
    m.address = textOrNothing(rs, "Address");
    m.suburb = textOrNothing(rs, "suburb");
    m.phone = textOrNothing(rs, "phone");
    m.comment = textOrNothing(rs, "comment");
    m.birthdate = rs.text("birthdate");
    m.percentdiscount = rs.number("percentdiscount");
    m.balance = Money::fromDouble(rs.number("balance"));
    m.limit = Money::fromDouble(rs.number("limit"));
    return m;
}

// A key that is a whole number, as a member's number; nothing for any other text.
QVariant wholeNumber(const QString& key) {
    const std::optional<qlonglong> id = format::idNumber(key);
    return id ? QVariant(*id) : QVariant();
}

}  // namespace

QString takeAwayId(qlonglong billno) {
    return QString::fromLatin1(kTakeOutKind) + QLatin1Char('-') + QString::number(billno);
}

// The whole trimmed text must match, in this letter case: " Take Out- " counts, "Take Out-205"
// does not.
bool servedbynomember(const QString& server) {
    const QString s = server.trimmed();
    return s == QLatin1String("Take Out-") || s == QLatin1String("Delivery-");
}

QString deliveryId(qlonglong billno) {
    return QString::fromLatin1(kDeliveryKind) + QString::number(billno);
}

double readNumber(const QString& text) {
    QString packed;
    packed.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            packed += c;
    // The blanks must be gone before val reads the text, as reading ends at the first character
    // that does not fit the number.
    return format::val(packed);
}

bool readsTrue(const QString& text) {
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString nameOfLine(const QString& itemname) {
    // The search starts behind the four opening marks: in "####SMITH####" it finds position 9, and
    // 9 - 4 gives the five letters. In "########" it finds position 4, so the name is empty. A "#"
    // inside a name ends it there.
    const qsizetype close = itemname.indexOf(QLatin1Char('#'), 4);
    return close < 0 ? itemname.mid(4) : itemname.mid(4, close - 4);
}

QDate storedDate(const QString& text) {
    const QString t = text.trimmed();
    // The two fixed forms are tried before the workstation's own, so a text stored in one of them
    // reads the same whatever the local date format is. Each form must fit the whole trimmed text.
    for (const QString& form : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
                                locale::shortDateFormat()}) {
        const QDateTime d = QDateTime::fromString(t, form);
        if (d.isValid()) return d.date();
        const QDate day = QDate::fromString(t, form);
        if (day.isValid()) return day;
    }
    return {};
}

QVector<OpenOrder> openOrders(const db::Database& shared, const QString& kind) {
    QVector<OpenOrder> orders;
    for (db::ForwardSet rs(
             shared,
             QStringLiteral("SELECT itemname, TableId FROM tablecontent "
                            "WHERE substr(TableId, 1, 8) = ? COLLATE NOCASE ORDER BY rowid"),
             {kind});
         !rs.eof(); rs.moveNext()) {
        const QString item = rs.text("itemname");
        // An order's other lines carry the same table id; the ones starting with the marks hold a
        // name, and an order with two such lines gives two entries.
        if (item.startsWith(QLatin1String("####")))
            orders.append({nameOfLine(item), rs.text("TableId")});
    }
    return orders;
}

// One typed key is tried as id, phone and second phone together, with no preference among them: if
// "205" is the id of one member and the phone of another, the one with the lower rowid is
// returned.
std::optional<Member> findMember(const db::Database& shared, const QString& key) {
    const QString typed = key.trimmed();
    // ?1 is no number for a key that is not a whole one, and then finds no id.
    return firstMember(shared, QStringLiteral("WHERE id = ?1 OR phone = ?2 OR phone2 = ?2"),
                       {wholeNumber(typed), typed});
}

std::optional<Member> findMemberNamed(const db::Database& shared, const QString& name) {
    return firstMember(shared, QStringLiteral("WHERE cname = ?"), {name});
}

std::optional<Member> memberNumbered(const db::Database& shared, qlonglong id) {
    return firstMember(shared, QStringLiteral("WHERE id = ?"), {id});
}

QStringList memberNames(const db::Database& shared) {
    QStringList names;
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT cname FROM loyalty ORDER BY cname, rowid"));
         !rs.eof(); rs.moveNext())
        names << rs.text("cname");
    return names;
}

std::optional<qlonglong> addMember(db::Database shared, const NewMember& m) {
    db::Transaction unit(shared);
    // The check and the insert belong to the same transaction; apart, another workstation could
    // add the name between them. A taken name returns before anything is written.
    if (!shared.scalar(QStringLiteral("SELECT 1 FROM loyalty WHERE cname = ? LIMIT 1"), {m.cname})
             .isNull())
        return std::nullopt;
    // RETURNING hands back the new id from the insert itself, so no second query has to find the
    // row. A new member starts with a limit of 100.
    const QVariant id = shared.scalar(
        QStringLiteral("INSERT INTO loyalty (cname, Address, suburb, postcode, phone, lasttable, "
                       "comment, lastvisit, \"limit\") "
                       "VALUES (?, ?, ?, 'na', ?, 'Home Delivery', ?, ?, 100) RETURNING id"),
        {m.cname, m.address, m.suburb, m.phone, m.comment, m.today});
    unit.commit();
    return id.toLongLong();
}

std::optional<qlonglong> placeDelivery(db::Database shared, const DeliveryOrder& order) {
    db::Transaction unit(shared);
    if (!shared
             .scalar(QStringLiteral("SELECT 1 FROM deliveries WHERE cname = ? LIMIT 1"),
                     {order.cname})
             .isNull())
        return std::nullopt;
    // The number is drawn after the name check, so a refused order uses none up, and before the
    // commit, so the number and the row that holds it are stored together.
    const qlonglong number = nextBillNumber(shared);
    // A caller id of blanks counts as none. With one, custid gets its number and the comment is
    // stored as NULL; without one, custid is 0 and the comment is kept. "0412 345 678" is stored
    // as 412345678, without its leading zero.
    const bool called = !order.callerId.trimmed().isEmpty();
    shared.execute(
        QStringLiteral("INSERT INTO deliveries (cname, Address, suburb, phone, payment, custid, "
                       "comment, otime, billno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {order.cname, order.address, order.suburb, order.phone,
         order.paidByCard ? QStringLiteral("Paid by card") : QStringLiteral("Had to collect cash"),
         called ? readNumber(order.callerId) : 0.0, called ? QVariant() : QVariant(order.comment),
         order.taken, number});
    unit.commit();
    return number;
}

}  // namespace tillora::tables
