/*
 * Keeps the split bills of a table's bill: it numbers, lists, opens, totals, saves and removes
 * them, and moves units one at a time between the main bill and a split bill. The main bill's line
 * keeps its quantity; its splitpaid column counts the units handed out, and a split line points
 * back to it by line number. A split bill is found by its number and name together. Moving a unit
 * either way works on a copy, saves it in the same transaction as the splitpaid change and
 * replaces the object only after the commit, so a failure leaves the object as it was.
 */
#include "bill/splitbill.h"

#include <algorithm>
#include <cmath>

#include "bill/openbill.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "common/locale/locale.h"

namespace tillora::bill {

namespace {

// The split bills of a bill are those numbered with its number and a colon: bill 12 has
// 12:1 and 12:2, never 120:1.
QString prefixOf(const QString& billno) {
    return billno.trimmed() + QLatin1Char(':');
}
// The prefix is bound twice, once for its length and once for the comparison, which is why each
// query using this passes {prefix, prefix}. The %1 takes the column name, which differs between
// sbtables and sbcontent.
const QString kOfBill = QStringLiteral("substr(%1, 1, length(?)) = ?");
QString ofBill(const char* field) {
    return kOfBill.arg(QString::fromLatin1(field));
}

// Line numbers are compared as numbers written once and read back.
const QString kSameLine = QStringLiteral("abs(recordid - ?) < 1e-9");

// A line of a record set or of a forward set.
template <class Set>
SplitLine splitLineOf(const Set& rs) {
    SplitLine l;
    l.itemname = rs.text(QStringLiteral("itemname"));
    l.qty = rs.number(QStringLiteral("itemqty"));
    l.price = Money::fromDouble(rs.number(QStringLiteral("itemprice")));
    l.total = Money::fromDouble(rs.number(QStringLiteral("sbtotal")));
    // A split line carries two taxes, not the four of a main bill line. save stores an unnamed
    // second tax as "-", so it comes back here as "-" and not as an empty name.
    l.taxnames = {rs.text(QStringLiteral("itemtaxname")), rs.text(QStringLiteral("itemtaxname2"))};
    l.rates = {rs.number(QStringLiteral("itemtaxper")), rs.number(QStringLiteral("itemtaxper2"))};
    l.taxes = {Money::fromDouble(rs.number(QStringLiteral("itemtaxvalue"))),
               Money::fromDouble(rs.number(QStringLiteral("itemtaxvalue2")))};
    l.itemloc = rs.number(QStringLiteral("itemloc"));
    return l;
}

// A text whose characters 2 to 10 hold a "#" begins with a count of units paid for: the sum of
// the digits after its first character up to that "#". None for any other text.
std::optional<int> paidForCount(const QString& text) {
    // The search starts at the second character, so the leading "#" of a marker line is not taken
    // for the mark. The text " 2# Cola" has its mark at index 2 and gives 2. Without digits before
    // the mark the result is 0, which is still a count and not none.
    const int mark = text.indexOf(QLatin1Char('#'), 1);
    if (mark < 1 || mark > 9) return std::nullopt;
    int sum = 0;
    for (int i = 1; i < mark; ++i)
        if (text[i].isDigit()) sum += text[i].digitValue();
    return sum;
}

// A line's total and taxes for the units it holds.
void price(SplitLine& l, const SplitSettings& s) {
    // The total is brought to cents first and the taxes are worked from that rounded figure, so
    // the two belong together. Call this after each change of quantity or rate; otherwise the line
    // keeps its earlier figures.
    l.total = toCents(lineTotal(l.price, l.qty));
    l.taxes = splitLineTaxes(l.total, l.rates, s.mode, s.dualtax);
}

}  // namespace

QStringList splitCells(const SplitLine& l) {
    // Cells are placed by column index, so the order of these assignments does not matter, and a
    // column not set here stays empty.
    QStringList cells(splitcolumn::kCount);
    cells[splitcolumn::Descript] = l.itemname;
    cells[splitcolumn::Qty] = format::cstr(l.qty);
    cells[splitcolumn::Price] = twoDecimals(l.price);
    cells[splitcolumn::Total] = twoDecimals(l.total);
    cells[splitcolumn::TaxName] = l.taxnames[0];
    cells[splitcolumn::TaxPerc] = format::cstr(l.rates[0]);
    cells[splitcolumn::TaxValue] = twoDecimals(l.taxes[0]);
    cells[splitcolumn::TaxName2] = l.taxnames[1];
    cells[splitcolumn::TaxPerc2] = format::cstr(l.rates[1]);
    cells[splitcolumn::TaxValue2] = twoDecimals(l.taxes[1]);
    cells[splitcolumn::Pos] = format::cstr(l.itemloc);
    return cells;
}

// Blanks are trimmed here because the queries compare number and name exactly, and save writes
// these same trimmed values.
SplitBill::SplitBill(const QString& tableId, const QString& number, const QString& name)
    : tableId_(tableId.trimmed()), number_(number.trimmed()), name_(name.trimmed()) {}

// Takes one more than the highest sequence number, not the count: with 12:1 and 12:3 stored the
// result is 12:4, and with none it is 12:1. Sequences compare as numbers, so 12:10 ranks above
// 12:9. Nothing is stored here, so two calls without a save between them give the same number.
QString SplitBill::nextNumber(const db::Database& shared, const QString& billno) {
    const QString prefix = prefixOf(billno);
    qlonglong highest = 0;
    for (db::ForwardSet rs(
             shared, QStringLiteral("SELECT sbbillno FROM sbtables WHERE ") + ofBill("sbbillno"),
             {prefix, prefix});
         !rs.eof(); rs.moveNext())
        highest = std::max(
            highest, format::leadingDigits(rs.text(QStringLiteral("sbbillno")).mid(prefix.size())));
    return prefix + QString::number(highest + 1);
}

// Entries come in the order their rows were stored. The amount shown is the stored total less the
// stored discount, so 20.00 with a discount of 2.00 lists as 18.00.
QVector<SplitEntry> SplitBill::list(const db::Database& shared, const QString& billno) {
    const QString prefix = prefixOf(billno);
    QVector<SplitEntry> out;
    for (db::ForwardSet rs(
             shared,
             QStringLiteral("SELECT sbbillno, sbname, sbbilltotal, discount, billprinted, "
                            "billpaid FROM sbtables WHERE ") +
                 ofBill("sbbillno") + QStringLiteral(" ORDER BY rowid"),
             {prefix, prefix});
         !rs.eof(); rs.moveNext()) {
        SplitEntry e;
        e.number = rs.text(QStringLiteral("sbbillno"));
        e.name = rs.text(QStringLiteral("sbname"));
        // A discount never written counts as none.
        e.shown = Money::fromDouble(rs.number(QStringLiteral("sbbilltotal"))) -
                  Money::fromDouble(rs.number(QStringLiteral("discount")));
        e.printed = rs.flag(QStringLiteral("billprinted"));
        e.paid = rs.flag(QStringLiteral("billpaid"));
        out << e;
    }
    return out;
}

SplitBill SplitBill::open(const db::Database& shared, const QString& tableId, const QString& number,
                          const QString& name) {
    SplitBill b(tableId, number, name);
    const db::Recordset header = db::Recordset::select(
        shared,
        QStringLiteral("SELECT billprinted, billpaid FROM sbtables WHERE sbbillno = ? AND "
                       "sbname = ? ORDER BY rowid LIMIT 1"),
        {b.number_, b.name_});
    // Without a stored row the split bill starts unprinted and unpaid, which lets open serve for
    // one that has not been saved yet.
    if (!header.isEmpty()) {
        b.printed_ = header.flag(QStringLiteral("billprinted"));
        b.paid_ = header.flag(QStringLiteral("billpaid"));
    }
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT * FROM sbcontent WHERE billno = ? AND sbname = ? "
                                          "ORDER BY rowid"),
                           {b.number_, b.name_});
         !rs.eof(); rs.moveNext())
        b.lines_ << splitLineOf(rs);
    return b;
}

int SplitBill::unpaidCount(const db::Database& shared, const QString& billno) {
    const QString prefix = prefixOf(billno);
    // A row whose billpaid was never written is null and counts as unpaid through coalesce; a
    // plain comparison with 0 would pass over it.
    return int(db::Recordset::select(shared,
                                     QStringLiteral("SELECT count(*) AS unpaid FROM sbtables "
                                                    "WHERE ") +
                                         ofBill("sbbillno") +
                                         QStringLiteral(" AND coalesce(billpaid, 0) = 0"),
                                     {prefix, prefix})
                   .integer(QStringLiteral("unpaid")));
}

// Deletes paid and unpaid split bills alike and leaves the splitpaid counts of the main bill's
// lines as they are. remove, by contrast, refuses a paid split bill and gives its units back.
void SplitBill::removeAll(db::Database& shared, const QString& billno) {
    const QString prefix = prefixOf(billno);
    db::Transaction unit(shared);
    shared.execute(QStringLiteral("DELETE FROM sbcontent WHERE ") + ofBill("billno"),
                   {prefix, prefix});
    shared.execute(QStringLiteral("DELETE FROM sbtables WHERE ") + ofBill("sbbillno"),
                   {prefix, prefix});
    unit.commit();
}

// The pointer leads into lines_ and holds only until the lines change, as after a move, a
// take-back or a removal.
const SplitLine* SplitBill::line(int index) const {
    return index >= 0 && index < lines_.size() ? &lines_[index] : nullptr;
}

SplitTotals SplitBill::totals(const SplitSettings& s) const {
    Money sub, tax;
    for (const SplitLine& l : lines_) {
        if (l.itemname.isEmpty()) break;  // the lines after a line without a text do not count
        sub += l.total;
        tax += l.taxes[0] + l.taxes[1];
    }
    SplitTotals t;
    Money total = sub;
    // Only where tax is added on top are the subtotal and tax texts filled; with inclusive prices
    // they stay empty and the total is the plain sum. Both parts are brought to cents before they
    // are added, so the total agrees with the two figures shown.
    if (s.mode != TaxMode::Inclusive) {
        t.subtext = sub.format(QStringLiteral("####0.00"));
        t.taxtext = tax.format(QStringLiteral("####0.00"));
        total = toCents(sub) + toCents(tax);
    }
    // Rounding to the coin comes before the discount, and the discounted result is not rounded to
    // the coin again here. A coin below 1 counts as 1 cent. With tax on top, 10 percent on prices
    // of 10.00 and tax of 1.50 is reckoned on the 10.00, not on 11.50.
    total = total.roundedToCoin(s.roundingCents < 1 ? 1 : s.roundingCents);
    if (total.isNegative()) total = Money();
    // Where prices include tax the whole total is discounted; elsewhere its prices.
    if (s.percent > 0)
        total = lessDiscount(total, s.mode == TaxMode::Inclusive ? total : toCents(sub), s.percent);
    t.total = total.isNegative() ? Money() : toCents(total);
    t.shown = total.isNegative() ? twoDecimals(Money()) : t.total.format(QStringLiteral("###.00"));
    return t;
}

// Stores the total it is given without checking it against the lines, so callers pass the one from
// totals. moveUnit and takeUnitBack call this with a transaction of their own already open, so it
// relies on db::Transaction allowing one inside another.
void SplitBill::save(db::Database& shared, Money total) {
    db::Transaction unit(shared);
    const QVariantList header{locale::shortDate(clock::today()),
                              locale::timeText(clock::time()),
                              tableId_,
                              number_,
                              total.toDouble(),
                              printed_ ? 1 : 0,
                              paid_ ? 1 : 0,
                              name_};
    // Updates the first row with this number and name; no row changed means the split bill is new
    // and is inserted below. The discount column is not among those written, so a stored discount
    // survives a save.
    const int changed = shared.execute(
        QStringLiteral("UPDATE sbtables SET sbdate = ?, sbtime = ?, sbtableid = ?, sbbillno = ?, "
                       "sbbilltotal = ?, billprinted = ?, billpaid = ?, sbname = ? "
                       "WHERE rowid = (SELECT rowid FROM sbtables WHERE sbbillno = ? AND "
                       "sbname = ? ORDER BY rowid LIMIT 1)"),
        header + QVariantList{number_, name_});
    if (changed == 0)
        shared.execute(QStringLiteral("INSERT INTO sbtables (sbdate, sbtime, sbtableid, sbbillno, "
                                      "sbbilltotal, billprinted, billpaid, sbname) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       header);
    // The lines stored are the split bill's lines, no more and no fewer.
    shared.execute(QStringLiteral("DELETE FROM sbcontent WHERE billno = ? AND sbname = ?"),
                   {number_, name_});
    for (const SplitLine& l : lines_) {
        // The first line with a blank text ends the writing. The old rows are already deleted at
        // this point, so lines after it are no longer stored.
        if (l.itemname.trimmed().isEmpty()) break;
        shared.execute(
            QStringLiteral("INSERT INTO sbcontent (itemname, itemqty, itemprice, sbtotal, "
                           "itemtaxname, itemtaxper, itemtaxvalue, itemtaxname2, itemtaxper2, "
                           "itemtaxvalue2, itemloc, billno, sbname) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {l.itemname, l.qty, l.price.toDouble(), l.total.toDouble(), l.taxnames[0], l.rates[0],
             l.taxes[0].toDouble(), l.taxnames[1].isEmpty() ? QStringLiteral("-") : l.taxnames[1],
             l.rates[1], l.taxes[1].toDouble(), l.itemloc, number_, name_});
    }
    unit.commit();
}

MoveResult SplitBill::moveUnit(db::Database& shared, const OpenBill& main, int index,
                               const SplitSettings& s, Money mainTotal) {
    if (paid_) return MoveResult::Paid;
    const Line* line = main.line(index);
    if (!line) return MoveResult::Ignored;
    const QString& text = line->itemname;
    // Marker lines (the table's name, surcharges, payments, vouchers) and dividers stay on the
    // main bill, as do lines of nothing.
    if (text.startsWith(QLatin1Char('#')) || text.startsWith(QLatin1String("--")) ||
        line->quantity() == 0)
        return MoveResult::Ignored;
    // An absent count never equals a quantity, so ordinary texts pass. A line of 2 whose text
    // begins " 2#" is refused as paid for, while the same text on a line of 3 goes on. Quantity 0
    // was turned away above, so a count of 0 cannot match here.
    if (paidForCount(text) == line->quantity()) return MoveResult::PaidFor;
    if (text.startsWith(QLatin1String("Payment")) || text.isEmpty()) return MoveResult::Ignored;
    // The line number is what ties a split line to its main line, so a line without one cannot be
    // split.
    if (!line->recordid) return MoveResult::NotFound;

    db::Transaction unit(shared);
    // The row is read again because the main bill in memory may be older than the database. It
    // must still have the same row id, table and line number, and the quantity and text used from
    // here on are the stored ones.
    const db::Recordset stored = db::Recordset::select(
        shared,
        QStringLiteral("SELECT itemname, itemqty, splitpaid FROM tablecontent WHERE rowid = ? AND "
                       "TableId = ? AND ") +
            kSameLine,
        {line->rowid, main.tableId(), *line->recordid});
    if (stored.isEmpty()) return MoveResult::NotFound;
    const double qty = stored.number(QStringLiteral("itemqty"));
    // Refuses once the units handed out reach the quantity: 3 of 3 is all split, 2 of 3 still has
    // one to give. The count covers the units moved to all split bills of this bill, not just this
    // one.
    if (!(qty > stored.number(QStringLiteral("splitpaid")))) return MoveResult::AllSplit;
    // Without coalesce a splitpaid never written would stay null, since null plus 1 is null in
    // SQL.
    shared.execute(QStringLiteral("UPDATE tablecontent SET splitpaid = coalesce(splitpaid, 0) + 1 "
                                  "WHERE rowid = ?"),
                   {line->rowid});

    // A line of its own for each line of the main bill, found by its text and line number.
    SplitBill after = *this;
    const QString name = stored.text(QStringLiteral("itemname"));
    const double loc = *line->recordid;
    const double rate2 = line->taxes[1].rate.value_or(0);
    auto held = std::find_if(after.lines_.begin(), after.lines_.end(), [&](const SplitLine& l) {
        return !l.itemname.isEmpty() && l.itemname == name && std::abs(l.itemloc - loc) < 1e-9;
    });
    if (held != after.lines_.end()) {
        // The cap matters for broken quantities: a line of 2.5 moved three times to the same split
        // bill holds 1, then 2, then 2.5 and not 3.
        held->qty = std::min(held->qty + 1, qty);
        held->rates[1] = rate2;
        held->itemloc = loc;
        price(*held, s);
    } else {
        SplitLine l;
        l.itemname = name;
        l.qty = 1;
        // The unit price is rounded to cents before it is multiplied, and a line without a price
        // is split at 0.
        l.price = toCents(line->price.value_or(Money()));
        l.taxnames = {line->taxes[0].name, line->taxes[1].name};
        l.rates = {line->taxes[0].rate.value_or(0), rate2};
        l.itemloc = loc;
        price(l, s);
        after.lines_ << l;
    }
    // The whole split bill after the move is compared, not the single unit. If the move would
    // bring it to 16.00 against a main total of 15.00, the return leaves the transaction
    // uncommitted, which also takes back the splitpaid count raised above, and this object stays
    // unchanged.
    const Money total = after.totals(s).total;
    if (total > toCents(mainTotal)) return MoveResult::Exceeds;  // rolled back: nothing moved
    after.save(shared, total);
    unit.commit();
    *this = after;
    return MoveResult::Moved;
}

bool SplitBill::takeUnitBack(db::Database& shared, int index, const SplitSettings& s) {
    // A paid split bill or an index outside the lines changes nothing, in memory or in the
    // database.
    if (paid_ || !line(index)) return false;
    SplitBill after = *this;
    SplitLine& l = after.lines_[index];
    db::Transaction unit(shared);
    // The main bill's line the units came from counts one fewer, never fewer than none.
    shared.execute(QStringLiteral("UPDATE tablecontent SET splitpaid = max(splitpaid - 1, 0) "
                                  "WHERE rowid = (SELECT rowid FROM tablecontent WHERE "
                                  "TableId = ? AND ") +
                       kSameLine + QStringLiteral(" AND splitpaid > 0 ORDER BY rowid LIMIT 1)"),
                   {tableId_, l.itemloc});
    // A line of 2.5 goes to 1.5, then 0.5, and is removed on the third call, matching the three
    // moves that built it.
    if (l.qty > 1) {
        l.qty -= 1;
        price(l, s);
    } else {
        // The reference l points at the removed element, so it must not be used after this.
        after.lines_.removeAt(index);
    }
    // The header row is saved even when the last line has gone: the split bill then stays stored,
    // empty and with a total of 0.
    after.save(shared, after.totals(s).total);
    unit.commit();
    *this = after;
    return true;
}

bool SplitBill::remove(db::Database& shared) {
    db::Transaction unit(shared);
    // The paid state is asked of the database and not taken from paid_, since a payment may have
    // been recorded after this object was opened. One paid row with this number and name is enough
    // to refuse, before anything is changed.
    const bool paid =
        shared
            .scalar(QStringLiteral("SELECT count(*) FROM sbtables WHERE sbbillno = ? AND "
                                   "sbname = ? AND coalesce(billpaid, 0) <> 0"),
                    {number_, name_})
            .toInt() > 0;
    if (paid) return false;
    // The units go back before the split lines are deleted, because their quantities are read from
    // those rows. A main line with 3 units split drops to 1 when this split bill held 2 of them,
    // and the count stops at 0.
    for (db::Recordset rs = db::Recordset::select(
             shared,
             QStringLiteral("SELECT itemname, itemqty, itemloc FROM sbcontent WHERE billno = ? "
                            "AND sbname = ? ORDER BY rowid"),
             {number_, name_});
         !rs.eof(); rs.moveNext())
        shared.execute(
            QStringLiteral("UPDATE tablecontent SET splitpaid = max(coalesce(splitpaid, 0) - ?, "
                           "0) WHERE rowid = (SELECT rowid FROM tablecontent WHERE TableId = ? "
                           "AND itemname = ? AND ") +
                kSameLine + QStringLiteral(" ORDER BY rowid LIMIT 1)"),
            {rs.number(QStringLiteral("itemqty")), tableId_, rs.text(QStringLiteral("itemname")),
             rs.number(QStringLiteral("itemloc"))});
    shared.execute(QStringLiteral("DELETE FROM sbcontent WHERE billno = ? AND sbname = ?"),
                   {number_, name_});
    shared.execute(QStringLiteral("DELETE FROM sbtables WHERE sbbillno = ? AND sbname = ?"),
                   {number_, name_});
    unit.commit();
    // The lines in memory go only after the commit. The number and name remain, so a later save
    // would store the split bill as a new row.
    lines_.clear();
    return true;
}

}  // namespace tillora::bill
