/*
 * Works out the cash count at a shift's end and gathers what the count screen opens with. A box's
 * text is judged by checkcount and a refusal worded by countrefusal; countfigures does no refusing
 * itself and relies on texts that have passed. It multiplies counts by face values, then forms the
 * balance and the cash to take from the total as shown. The two read functions work from the first
 * row of each table and keep no state between calls.
 */
#include "endofshift/rules/count.h"

#include "common/db/recordset.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/money/money.h"

namespace tillora::endofshift {

namespace {

// A stored amount as plain text; nothing for a value the row lacks.
QString plain(const db::Recordset& row, const char* field) {
    const QString name = QString::fromLatin1(field);
    return row.isNull(name) ? QString() : format::cstr(row.number(name));
}

Money leading(const QString& text) {
    return Money::fromDouble(format::val(text));
}

// A box's count as checkcount takes it; nothing, or a point alone, counts none.
double countOf(const QString& text) {
    const std::optional<format::PlainNumber> n = format::plainNumber(text);
    return n ? n->value() : 0;
}

// Both names become part of the statement's text, so they must be column and table names fixed in
// the code, not values. The result may be empty.
db::Recordset firstRow(db::Database& db, const QString& fields, const char* table) {
    return db::Recordset::select(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1")
                                         .arg(fields, QString::fromLatin1(table)));
}

}  // namespace

bool shownbymask(const QString& domistring, int position) {
    // A position past the end of the mask gives an empty piece, which is not "1": with "101",
    // position 3 is shown and position 4 hidden.
    return domistring.mid(position - 1, 1) == QLatin1String("1");
}

CountText checkcount(const QString& text) {
    const QString t = format::trimBlanks(text);
    // A point alone, or a sign, is a count being keyed: ".5" begins with it.
    if (t.isEmpty() || t == QLatin1String(".")) return CountText::Count;
    // Answered before the parse, so that a lone sign is refused as less than zero and not as no
    // number.
    if (t == QLatin1String("-") || t == QLatin1String("-.")) return CountText::Negative;
    const std::optional<format::PlainNumber> n = format::plainNumber(t);
    if (!n) return CountText::NotANumber;
    if (n->negative) return CountText::Negative;
    // The limit itself passes: 999999999 is a count, 1000000000 is TooLarge.
    return n->value() > kMostCounted ? CountText::TooLarge : CountText::Count;
}

QString countrefusal(CountText refused) {
    switch (refused) {
        case CountText::NotANumber:
            return QStringLiteral(
                "The number of notes or coins counted must be a number, please try again");
        case CountText::Negative:
            return QStringLiteral(
                "The number of notes or coins counted may not be less than Zero, please try "
                "again");
        case CountText::TooLarge:
            return format::numberRefusal(QStringLiteral("number of notes or coins counted"),
                                         {.least = 0, .most = kMostCounted});
        case CountText::Count:
            break;
    }
    return QString();
}

CountFigures countfigures(const std::array<QString, kCountRows>& counts,
                          const QString& shouldtotaltext, const QString& floatleft) {
    Money counted;
    // Text and face value are matched by index alone, and rows the mask hides are added too. Three
    // 50.00 notes and four 0.20 coins make 150.80; with 151.00 expected the balance is "-0.20",
    // and with a float of 100.00 the cash to take is "50.80".
    for (int i = 0; i < kCountRows; ++i)
        counted += Money::fromCents(kDenominations[i].faceCents) * countOf(counts[i]);
    CountFigures f;
    f.cashtotal = counted.format(QStringLiteral("###0.00"));
    f.balance =
        (leading(f.cashtotal) - leading(shouldtotaltext)).format(QStringLiteral("####0.00"));
    // Judged from the text shown, so that colour and figure agree: a shortfall that rounds to zero
    // is green.
    f.green = format::val(f.balance) >= 0;
    f.cashtotake = (leading(f.cashtotal) - leading(floatleft)).format(QStringLiteral("####0.00"));
    return f;
}

ShiftBoxes readshiftboxes(db::Database& local) {
    ShiftBoxes b;
    const db::Recordset takings =
        firstRow(local,
                 QStringLiteral("cardpaid, cashpaid, voucherpaid, chequepaid, depcardpaid, "
                                "depchequepaid, depcashpaid, depgiftpaid, functionvalue, "
                                "cashreceived"),
                 "dailytrans");
    if (!takings.isEmpty()) {
        b.cardtext = plain(takings, "cardpaid");
        b.cashdockets = plain(takings, "cashpaid");
        b.gifttext = plain(takings, "voucherpaid");
        b.chequetext = plain(takings, "chequepaid");
        b.depcardtext = plain(takings, "depcardpaid");
        b.depchequetext = plain(takings, "depchequepaid");
        b.depcashtext = plain(takings, "depcashpaid");
        b.depgifttext = plain(takings, "depgiftpaid");
        b.functext = plain(takings, "functionvalue");
        b.shiftcashreceived = takings.number(QStringLiteral("cashreceived"));
    }
    // Each table is read on its own, so one without a row leaves just its own boxes empty.
    const db::Recordset security = firstRow(local, QStringLiteral("cashindrawer"), "security");
    if (!security.isEmpty()) b.shouldtotaltext = plain(security, "cashindrawer");
    const db::Recordset startingfloat = firstRow(local, QStringLiteral("amount"), "startingfloat");
    if (!startingfloat.isEmpty()) b.floattext = plain(startingfloat, "amount");
    return b;
}

CountSettings readcountsettings(db::Database& local, db::Database& shared) {
    CountSettings s;
    const db::Recordset here =
        firstRow(local, QStringLiteral("billprinter, cdstring, drawprinter, cashdrawer"), "setup");
    s.billprinter = here.text(QStringLiteral("billprinter"));
    s.cdstring = here.text(QStringLiteral("cdstring"));
    s.drawprinter = here.text(QStringLiteral("drawprinter"));
    s.cashdrawer = here.flag(QStringLiteral("cashdrawer"));
    // Both databases are asked for a table named setup, so swapping the two arguments would look
    // for each one's columns in the other.
    const db::Recordset business =
        firstRow(shared, QStringLiteral("usepaygetway, domistring"), "setup");
    s.usepaygetway = business.flag(QStringLiteral("usepaygetway"));
    s.domistring = business.text(QStringLiteral("domistring"));
    return s;
}

}  // namespace tillora::endofshift
