/*
 * Keeps one table's open bill as a header and a list of lines in memory, and changes the stored
 * bill with SQL on the tables and tablecontent rows of that table. Reading fills both parts. The
 * methods that write lines find them in the database and not in the list, and only some of them
 * bring the list up to date, so after the others the lines have to be read again before the sums
 * are taken. Header changes such as a discount stay in memory until save. The line number ties it
 * together: it places a line, links modifiers to their item and marks where the last divider
 * stands.
 */
#include "bill/openbill.h"

#include <algorithm>
#include <cmath>

#include "bill/origin.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"

namespace tillora::bill {

namespace {

// The first tax's fields carry no number and the others count from 2: for "itemtaxvalue", t = 0
// gives itemtaxvalue and t = 3 gives itemtaxvalue4.
QString taxField(const char* field, int t) {
    return QString::fromLatin1(field) + (t == 0 ? QString() : QString::number(t + 1));
}

// The fields of the four taxes of a line, named once.
struct TaxFields {
    QString name, rate, value;
};
// Built on the first call and kept, so that reading a bill does not put twelve field names
// together again for every row.
const std::array<TaxFields, 4>& taxFields() {
    static const std::array<TaxFields, 4> fields = [] {
        std::array<TaxFields, 4> made;
        for (int t = 0; t < 4; ++t)
            made[t] = {taxField("itemtaxname", t), taxField("itemtaxperc", t),
                       taxField("itemtaxvalue", t)};
        return made;
    }();
    return fields;
}

// This text is both written as the header's name and searched for to see whether a bill has its
// header. With another text, headers already on open bills would no longer be recognised by it.
const QString kBeveragesHeader = QStringLiteral("----------BEVERAGES--------");

// A name or printer the line carries, or nothing when there is none.
QVariant orNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Keeps an empty field apart from a stored 0: the grid leaves the first blank and shows the
// second.
template <class Set>
std::optional<double> number(const Set& rs, const QString& field) {
    if (rs.isNull(field)) return std::nullopt;
    return rs.number(field);
}
template <class Set>
std::optional<Money> amount(const Set& rs, const QString& field) {
    if (rs.isNull(field)) return std::nullopt;
    return Money::fromDouble(rs.number(field));
}

// A line of a record set or of a forward set.
template <class Set>
Line lineOf(const Set& rs) {
    // The queries behind this name rowid beside the star, because SQLite's star does not bring the
    // implicit rowid. Later updates and deletes find the row by it, as the line number may be
    // missing.
    Line l;
    l.rowid = rs.integer(QStringLiteral("rowid"));
    l.tableId = rs.text(QStringLiteral("TableId"));
    l.recordid = number(rs, QStringLiteral("recordid"));
    l.itemname = rs.text(QStringLiteral("itemname"));
    l.qty = number(rs, QStringLiteral("itemqty"));
    l.sent = number(rs, QStringLiteral("itemordered"));
    l.price = amount(rs, QStringLiteral("itemsaleprice"));
    l.total = amount(rs, QStringLiteral("linetotal"));
    l.origin = rs.text(QStringLiteral("origin"));
    l.category = rs.text(QStringLiteral("category"));
    for (int t = 0; t < 4; ++t) {
        const TaxFields& field = taxFields()[t];
        l.taxes[t].name = rs.text(field.name);
        l.taxes[t].rate = number(rs, field.rate);
        l.taxes[t].value = amount(rs, field.value);
    }
    l.printer = rs.text(QStringLiteral("printername"));
    l.printer2 = rs.text(QStringLiteral("printer2"));
    l.printerfont = rs.text(QStringLiteral("printerfont"));
    l.modified = rs.flag(QStringLiteral("modified"));
    l.splitpaid = number(rs, QStringLiteral("splitpaid"));
    l.lastid = number(rs, QStringLiteral("lastid"));
    return l;
}

// Stores a line's quantity, line total and the taxes its rates give, and keeps the copy;
// with `keepSentWithin`, never more units sent than it holds.
void storeFigures(db::Database& shared, Line& line, double qty, Money total, TaxMode mode,
                  bool keepSentWithin = false) {
    // A missing rate goes in as 0, so its tax gets no value below and the stored one is left
    // alone.
    std::array<double, 4> rates{};
    for (int t = 0; t < 4; ++t) rates[t] = line.taxes[t].rate.value_or(0);
    const std::array<std::optional<Money>, 4> taxes = lineTaxes(total, rates, mode);
    // Fields and values grow in step, since the question marks are filled by position; the rowid
    // comes last, for the WHERE.
    QStringList fields{QStringLiteral("itemqty = ?"), QStringLiteral("linetotal = ?")};
    QVariantList values{qty, total.toDouble()};
    for (int t = 0; t < 4; ++t) {
        if (!taxes[t]) continue;  // a tax without a rate keeps the value it has
        fields << taxField("itemtaxvalue", t) + QStringLiteral(" = ?");
        values << taxes[t]->toDouble();
        line.taxes[t].value = taxes[t];
    }
    // With 5 units sent and the line lowered to 4, the sent count falls to 4 as well. Left at 5,
    // it would make a unit added later look as if it had already gone out.
    if (keepSentWithin && line.unitsSent() > qty) {
        fields << QStringLiteral("itemordered = ?");
        values << qty;
        line.sent = qty;
    }
    shared.execute(QStringLiteral("UPDATE tablecontent SET %1 WHERE rowid = ?")
                       .arg(fields.join(QStringLiteral(", "))),
                   values + QVariantList{line.rowid});
    line.qty = qty;
    line.total = total;
}

// `units` fewer of a stored line: none left, it goes.
void lowerQuantity(db::Database& shared, Line& line, double units, TaxMode mode) {
    const double left = line.quantity() - units;
    // Taking off more than the line holds removes it too, and so does taking a unit off a line
    // without a quantity, where 0 - 1 gives -1.
    if (left <= 0) {
        shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE rowid = ?"), {line.rowid});
        return;
    }
    // The total is worked out anew from the unit price and not reduced by a share: 2 units off a
    // line of 3 store the total of 1 unit. A line without a price gets a total of zero.
    storeFigures(shared, line, left, lineTotal(line.price.value_or(Money()), left), mode, true);
}

}  // namespace

// Touches no database. The id is trimmed here because the queries compare it with the stored text.
OpenBill::OpenBill(const QString& tableId) {
    header_.tableId = tableId.trimmed();
}

// Gives nothing when the table has no row, so a caller can tell that from a row with empty fields.
// The id returned is the stored one.
std::optional<Header> OpenBill::readHeader(const db::Database& shared, const QString& tableId) {
    const db::Recordset rs = db::Recordset::first(
        shared, QStringLiteral("tables"), QStringLiteral("TableId = ?"), {tableId.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    Header h;
    h.tableId = rs.text(QStringLiteral("TableId"));
    h.time = rs.value(QStringLiteral("Time"));
    h.date = rs.value(QStringLiteral("Date"));
    h.guests = rs.number(QStringLiteral("Guests"));
    h.server = rs.text(QStringLiteral("ServerName"));
    h.billno = rs.text(QStringLiteral("billno"));
    h.printed = rs.flag(QStringLiteral("Billprinted"));
    h.paid = rs.flag(QStringLiteral("Billpaid"));
    h.discount = rs.number(QStringLiteral("Discount%"));
    h.discountpp = rs.number(QStringLiteral("discountpp"));
    h.rowdiv = rs.number(QStringLiteral("rowdiv"));
    h.perpeop = rs.number(QStringLiteral("perpeop"));
    h.customernr = rs.number(QStringLiteral("customernr"));
    h.customerpref = rs.text(QStringLiteral("customerpref"));
    return h;
}

// The header comes first, because the lines are then looked up by the id it holds. A table without
// a row keeps the blank header with the trimmed id, and its lines are still read.
OpenBill OpenBill::read(const db::Database& shared, const QString& tableId) {
    OpenBill b(tableId);
    if (const std::optional<Header> h = readHeader(shared, tableId)) b.header_ = *h;
    b.readLines(shared);
    return b;
}

// The ids are compared before the header is replaced: lines of another table would otherwise stay
// under the new header. The comparison heeds case, so "t1" after "T1" drops the lines as well.
// Nothing is stored until save.
void OpenBill::setHeader(const Header& header) {
    if (header.tableId.trimmed() != tableId()) lines_.clear();
    header_ = header;
    header_.tableId = header.tableId.trimmed();
}

// The fourteen values stand in the order of the columns in both statements, and the update takes
// the id once more for its WHERE. Time and date come from the clock and not from the header, which
// keeps its old ones. The ordered flag is not among the columns, so saving leaves it as addLine
// set it.
void OpenBill::save(db::Database& shared) {
    const Header& h = header_;
    const QVariantList values{clock::time(), clock::today(), h.tableId,         h.guests,
                              h.server,      h.billno,       h.printed ? 1 : 0, h.paid ? 1 : 0,
                              h.discount,    h.discountpp,   h.rowdiv,          h.perpeop,
                              h.customernr,  h.customerpref};
    // One row an id, whatever case it is typed in: the row is found and rewritten, or added,
    // in one step that no other workstation's save can come between.
    db::Transaction unit(shared);
    // TableId is set as well as searched for, so a row found in another case takes on the spelling
    // of this header.
    const int changed = shared.execute(
        QStringLiteral("UPDATE tables SET \"Time\" = ?, \"Date\" = ?, TableId = ?, Guests = ?, "
                       "ServerName = ?, billno = ?, Billprinted = ?, Billpaid = ?, "
                       "\"Discount%\" = ?, discountpp = ?, rowdiv = ?, perpeop = ?, "
                       "customernr = ?, customerpref = ? WHERE TableId = ? COLLATE NOCASE"),
        values + QVariantList{h.tableId});
    if (changed == 0)
        shared.execute(QStringLiteral("INSERT INTO tables (\"Time\", \"Date\", TableId, Guests, "
                                      "ServerName, billno, Billprinted, Billpaid, \"Discount%\", "
                                      "discountpp, rowdiv, perpeop, customernr, customerpref) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values);
    unit.commit();
}

// The pointer leads into the list itself and must not be kept past a call that reads or clears the
// lines. An index outside the list gives a null pointer.
const Line* OpenBill::line(int index) const {
    return index >= 0 && index < lines_.size() ? &lines_[index] : nullptr;
}

void OpenBill::readLines(const db::Database& shared) {
    // The query's order becomes the index order that line() uses. Within one origin the lines
    // follow their numbers; SQLite puts those without a number first, and rowid keeps equal ones
    // in the order they were written.
    lines_.clear();
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT rowid, * FROM tablecontent WHERE TableId = ? "
                                          "ORDER BY origin, recordid, rowid"),
                           {tableId()});
         !rs.eof(); rs.moveNext())
        lines_ << lineOf(rs);
}

double OpenBill::nextLineNumber(const db::Database& shared) const {
    // A whole number after the highest line (modifier lines carry fractions, the header of a
    // delivery bill negative numbers), so an item line never reads as a modifier line.
    const db::Recordset highest = db::Recordset::select(
        shared,
        QStringLiteral("SELECT max(recordid) AS highest FROM tablecontent WHERE TableId = ?"),
        {tableId()});
    // max() returns a row even for a bill without lines, with a null in it, so the first line gets
    // number 1.
    if (highest.isNull(QStringLiteral("highest"))) return 1;
    // A highest line of 4.2 gives 5. On a delivery bill that holds only its header the highest is
    // -1, which would give 0, so the lower limit makes it 1.
    return std::max(1.0, std::floor(highest.number(QStringLiteral("highest"))) + 1);
}

// Returns true only if it wrote the header, which tells addLine that the number is used up. One
// drink or one header already on the bill is enough to leave it out.
bool OpenBill::addBeveragesHeader(db::Database& shared, double recordid) {
    for (db::ForwardSet rs(
             shared, QStringLiteral("SELECT origin, itemname FROM tablecontent WHERE TableId = ?"),
             {tableId()});
         !rs.eof(); rs.moveNext())
        if (origin::isDrink(rs.text(QStringLiteral("origin"))) ||
            db::sameValue(rs.value(QStringLiteral("itemname")), kBeveragesHeader))
            return false;
    shared.execute(QStringLiteral("INSERT INTO tablecontent (TableId, itemname, recordid, origin) "
                                  "VALUES (?, ?, ?, ?)"),
                   {tableId(), kBeveragesHeader, recordid, origin::kBeverages});
    return true;
}

// Either raises a line already there or writes a new one, and reports which and under what number.
// The list in memory is not touched, so the new figures show only after readLines.
AddedLine OpenBill::addLine(db::Database& shared, const NewLine& n, TaxMode mode) {
    // The transaction opens before the next number is read, so the number, the drinks header, the
    // line and the table's time stamp belong to one unit.
    db::Transaction unit(shared);
    double next = nextLineNumber(shared);
    shared.execute(QStringLiteral("UPDATE tables SET ordered = 1, \"Time\" = ? WHERE TableId = ?"),
                   {clock::time(), tableId()});
    // If the next number is 7, the header takes 7 and the drink itself 8, which keeps the header
    // above it.
    if (origin::isDrink(n.origin) && addBeveragesHeader(shared, next)) next += 1;

    // The same item again after the last divider is one more unit of its line.
    const db::Recordset found = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid, itemqty, recordid FROM tablecontent WHERE TableId = ? AND "
                       "itemname = ? AND recordid >= ? ORDER BY rowid LIMIT 1"),
        {tableId(), n.text, header_.rowdiv});
    AddedLine added;
    added.raised = !n.ownLine && !found.isEmpty();
    added.recordid = added.raised ? found.number(QStringLiteral("recordid")) : next;

    // Both lists must grow together and in the same order, since update and insert alike bind the
    // values by position. A raised line is not given a number, so it keeps its place and its
    // modifiers.
    QStringList fields{QStringLiteral("TableId"), QStringLiteral("itemname")};
    QVariantList values{tableId(), n.text};
    if (!added.raised) {
        fields << QStringLiteral("recordid");
        values << next;
    }
    // The pizza header and separators carry no quantity and no line total.
    Money total;
    if (!n.text.startsWith(QLatin1String(">HALF")) && !n.text.startsWith(QLatin1String("*****"))) {
        // The whole line is priced at the new unit price: 2 units at 4.00 raised by one at 4.50
        // become 3 units with a total of 13.50.
        const double qty = added.raised ? found.number(QStringLiteral("itemqty")) + 1 : 1;
        total = lineTotal(n.price, qty);
        fields << QStringLiteral("itemqty") << QStringLiteral("linetotal");
        values << qty << total.toDouble();
        // Marker lines count as sent: they never reach an order ticket.
        if (n.text.startsWith(QLatin1Char('#'))) {
            fields << QStringLiteral("itemordered");
            values << qty;
        }
    }
    // A named tax of 0 per cent stores its 0; with neither a name nor a rate the field stays
    // empty.
    const bool taxed = n.rates[0] > 0 || !n.taxnames[0].isEmpty();
    fields << QStringLiteral("itemsaleprice") << QStringLiteral("origin")
           << QStringLiteral("category") << QStringLiteral("itemtaxname")
           << QStringLiteral("itemtaxperc") << QStringLiteral("printer2")
           << QStringLiteral("printername") << QStringLiteral("printerfont");
    values << n.price.toDouble() << n.origin << n.category << orNull(n.taxnames[0])
           << (taxed ? QVariant(n.rates[0]) : QVariant()) << orNull(n.printer2) << orNull(n.printer)
           << orNull(n.printerfont);
    // The first tax's name and rate are already in the lists, so the loop adds only its value. The
    // other three bring name and rate along, and only when they have a value.
    const std::array<std::optional<Money>, 4> taxes = lineTaxes(total, n.rates, mode);
    for (int t = 0; t < 4; ++t) {
        if (!taxes[t]) continue;  // a raised line keeps what it had for this tax
        fields << taxField("itemtaxvalue", t);
        values << taxes[t]->toDouble();
        if (t == 0) continue;
        fields << taxField("itemtaxname", t) << taxField("itemtaxperc", t);
        values << n.taxnames[t] << n.rates[t];
    }
    // Only the field names, all fixed texts from above, go into the statement itself; item names
    // and amounts are bound as values.
    if (added.raised) {
        QStringList sets;
        for (const QString& f : fields) sets << f + QStringLiteral(" = ?");
        shared.execute(QStringLiteral("UPDATE tablecontent SET %1 WHERE rowid = ?")
                           .arg(sets.join(QStringLiteral(", "))),
                       values + QVariantList{found.integer(QStringLiteral("rowid"))});
    } else {
        shared.execute(
            QStringLiteral("INSERT INTO tablecontent (%1) VALUES (%2)")
                .arg(fields.join(QStringLiteral(", ")),
                     QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            values);
    }
    // The divider is written from the header in memory, the same figure the search above used, so
    // the table row agrees with how this line was placed.
    shared.execute(QStringLiteral("UPDATE tables SET \"Time\" = ?, rowdiv = ? WHERE TableId = ?"),
                   {clock::time(), header_.rowdiv, tableId()});
    unit.commit();
    return added;
}

// The same number of units comes off the item and each of its modifiers, and a line that reaches
// zero is deleted on its own.
void OpenBill::takeUnitsOff(db::Database& shared, double recordid, double units, TaxMode mode) {
    // A whole-numbered line brings its modifier lines (.1 to .9); a modifier line is alone.
    const bool whole = std::floor(recordid) == recordid;
    db::Transaction unit(shared);
    for (db::Recordset rs = db::Recordset::select(
             shared,
             whole ? QStringLiteral("SELECT rowid, * FROM tablecontent WHERE TableId = ? AND "
                                    "recordid >= ? AND recordid <= ? ORDER BY rowid")
                   : QStringLiteral("SELECT rowid, * FROM tablecontent WHERE TableId = ? AND "
                                    "abs(recordid - ?) < ? ORDER BY rowid"),
             whole ? QVariantList{tableId(), recordid, recordid + 0.9 + 1e-9}
                   : QVariantList{tableId(), recordid, 1e-9});
         !rs.eof(); rs.moveNext()) {
        Line line = lineOf(rs);
        lowerQuantity(shared, line, units, mode);
    }
    unit.commit();
    // Read again after the commit, so that deleted lines leave the list. Indexes and line pointers
    // from before no longer hold.
    readLines(shared);
}

// Works on the item's own line only, so modifier lines stay as they are, and the list in memory is
// not read again. False means that the bill has no line of that text.
bool OpenBill::takeOneOff(db::Database& shared, const QString& itemname, TaxMode mode) {
    // The unit comes off the first line of that text in the order the bill was written.
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid, * FROM tablecontent WHERE TableId = ? AND itemname = ? "
                       "ORDER BY rowid LIMIT 1"),
        {tableId(), itemname});
    if (rs.isEmpty()) return false;
    Line line = lineOf(rs);
    lowerQuantity(shared, line, 1, mode);
    return true;
}

// The marker text is the key: once a line with it stands on the bill, a second call changes
// nothing, even with another amount. The line gets no number, so it does not move the next line
// number, and addLine's search by number cannot find and raise it.
bool OpenBill::addSurcharge(db::Database& shared, const QString& marker, Money amount) {
    const db::Recordset present = db::Recordset::select(
        shared,
        QStringLiteral(
            "SELECT count(*) AS lines FROM tablecontent WHERE TableId = ? AND itemname = ?"),
        {tableId(), marker});
    if (present.integer(QStringLiteral("lines")) > 0) return false;
    shared.execute(
        QStringLiteral("INSERT INTO tablecontent (TableId, itemname, origin, itemtaxname, "
                       "itemtaxperc, itemtaxvalue, printername, printerfont, itemsaleprice, "
                       "linetotal, itemqty, modified) "
                       "VALUES (?, ?, ?, 'na', 0, 0, 'dontprint', 'na', ?, ?, 1, 0)"),
        {tableId(), marker, origin::kSurcharge, amount.toDouble(), amount.toDouble()});
    return true;
}

// The name is put in capitals here, while addCustomerHeader writes it as given.
void OpenBill::addDeliveryHeader(db::Database& shared, const QString& customer, bool birthday) {
    // Numbered -4 to -1 with the customer's line, so that they stand above every other line.
    addHeaderLines(shared, QStringLiteral("####") + customer.toUpper() + QStringLiteral("####"),
                   birthday, true);
}

// These lines get no number. Since they share one origin, readLines falls back on rowid for them,
// so they appear in the order they are inserted.
void OpenBill::addCustomerHeader(db::Database& shared, const QString& cname, bool birthday) {
    addHeaderLines(shared, QStringLiteral("####") + cname + QStringLiteral("####"), birthday,
                   false);
}

void OpenBill::addHeaderLines(db::Database& shared, const QString& nameline, bool birthday,
                              bool numbered) {
    QList<QPair<double, QString>> header{{-4, QString(19, QLatin1Char('~'))}, {-3, nameline}};
    // Without a birthday -2 is left unused; only the order of the numbers matters, not a gap
    // between them.
    if (birthday) header.append({-2, QStringLiteral("!!! Happy Birthday !!!")});
    header.append({-1, QStringLiteral("Welcome")});
    db::Transaction unit(shared);
    for (const auto& [recordid, text] : header)
        shared.execute(
            QStringLiteral("INSERT INTO tablecontent (TableId, recordid, itemname, origin, "
                           "itemtaxname, itemtaxperc, itemtaxvalue, printername, printerfont, "
                           "modified) VALUES (?, ?, ?, ?, 'na', 0, 0, 'dontprint', 'na', 0)"),
            {tableId(), numbered ? QVariant(recordid) : QVariant(), text, origin::kCustomer});
    unit.commit();
}

// A divider is a line of exactly 31 dashes once trimmed. With dividers on 4 and 9 the mark becomes
// 9; without one it is 1, which lets addLine find every item line but not the negative delivery
// header. Memory and table row are set together, because addLine writes the remembered mark back.
double OpenBill::markLastDivider(db::Database& shared) {
    const db::Recordset last = db::Recordset::select(
        shared,
        QStringLiteral("SELECT max(recordid) AS last FROM tablecontent WHERE TableId = ? AND "
                       "trim(itemname) = ?"),
        {tableId(), QString(31, QLatin1Char('-'))});
    header_.rowdiv = last.isNull(QStringLiteral("last")) ? 1 : last.number(QStringLiteral("last"));
    shared.execute(QStringLiteral("UPDATE tables SET rowdiv = ? WHERE TableId = ?"),
                   {header_.rowdiv, tableId()});
    return header_.rowdiv;
}

// Lines and table row go in one transaction, so no lines are left without their table. The list is
// emptied after the commit; the header in memory stays.
void OpenBill::discard(db::Database& shared) {
    db::Transaction unit(shared);
    shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE TableId = ?"), {tableId()});
    shared.execute(QStringLiteral("DELETE FROM tables WHERE TableId = ?"), {tableId()});
    unit.commit();
    lines_.clear();
}

// The colon keeps bill 12 from matching a split of bill 123, and the length test asks for
// something after it. Comparing with substr and not LIKE means that a "%" or "_" in the bill
// number stands for itself.
bool OpenBill::hasSplitBills(const db::Database& shared) const {
    const QString prefix = header_.billno.trimmed() + QLatin1Char(':');
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT count(*) AS splits FROM sbtables WHERE substr(sbbillno, 1, "
                       "length(?1)) = ?1 AND length(sbbillno) > length(?1)"),
        {prefix});
    return rs.integer(QStringLiteral("splits")) > 0;
}

// Changes the header in memory only, so it needs a save to last. With 4 guests perpeop becomes 4;
// a later change of the guests does not carry over to it.
void OpenBill::giveDiscount(double percent) {
    header_.discount = percent;
    header_.perpeop = header_.guests;
    header_.discountpp = 0;
}

void OpenBill::reverseDiscount() {
    header_.discount = 0;
    header_.perpeop = 0;
}

// 0 is refused and 100 accepted.
bool OpenBill::isDiscountShare(double percent) {
    return percent > 0 && percent <= 100;
}

// Number and text must both match, so a line that now holds another item under that number is not
// changed. Unlike taking units off, this does not delete the line at a quantity of 0 and leaves
// the sent count as it is.
std::optional<Line> OpenBill::setKeyedQuantity(db::Database& shared, double recordid,
                                               const QString& itemname, double qty, TaxMode mode) {
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid, * FROM tablecontent WHERE TableId = ? AND "
                       "abs(recordid - ?) < 1e-9 AND itemname = ? ORDER BY rowid LIMIT 1"),
        {tableId(), recordid, itemname});
    if (rs.isEmpty()) return std::nullopt;
    Line stored = lineOf(rs);
    const Money total = keypadLineTotal(stored.price.value_or(Money()), qty);
    storeFigures(shared, stored, qty, total, mode);
    // The copy is replaced in place, so indexes stay valid. If the line is not in the list, only
    // the database changes.
    if (const int i = indexOf(stored.rowid); i >= 0) lines_[i] = stored;
    return stored;
}

// Searches by rowid because lines can share a text or lack a number.
int OpenBill::indexOf(qlonglong rowid) const {
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_[i].rowid == rowid) return i;
    return -1;
}

// Adds the totals as stored, not rounded to the cent first as shownTotal does. A line without a
// total counts as zero.
Money OpenBill::plainSum() const {
    Money sum;
    for (const Line& l : lines_) sum += l.total.value_or(Money());
    return sum;
}

// Adds up the values kept on the lines and works out no tax anew, so the current tax settings have
// no part in it.
std::array<Money, 4> OpenBill::taxSums() const {
    std::array<Money, 4> sums{};
    for (const Line& l : lines_)
        for (int t = 0; t < 4; ++t) sums[t] += l.taxes[t].value.value_or(Money());
    return sums;
}

// The list is sorted by origin and number, so its last match need not be the newest; the highest
// rowid decides. Without a match the text is empty.
QString OpenBill::lastMiscPrinter() const {
    const Line* last = nullptr;
    for (const Line& l : lines_)
        if (l.origin == origin::kMisc && !l.printer.isEmpty() && (!last || l.rowid > last->rowid))
            last = &l;
    return last ? last->printer : QString();
}

// Only gathers the figures for computeTotals, from the lines and header in memory, so both must be
// up to date. The tax mode, exemptions and rounding come from the caller's settings.
BillTotals OpenBill::totals(const TotalsSettings& settings) const {
    TotalsInput in;
    in.lines = lines_;
    in.percent = header_.discount;
    in.perpeop = header_.perpeop;
    in.people = header_.guests;
    in.mode = settings.mode;
    in.genTaxFree = settings.genTaxFree;
    in.mealTaxFree = settings.mealTaxFree;
    in.softTaxFree = settings.softTaxFree;
    in.roundingCents = settings.roundingCents;
    return computeTotals(in);
}

}  // namespace tillora::bill
