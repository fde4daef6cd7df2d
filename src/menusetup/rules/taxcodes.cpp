/*
 * Reads, checks and writes tax codes and the business's tax mode in the shared database. The
 * checks touch no database: they work on the typed text and a list read earlier, and answer with a
 * refusal. Percentage text is read with one range both for checking and for its value, so the
 * check comes first and the value after. The tax mode is kept in the setup table, and changing it
 * depends on the paid marks of the tables' bills.
 */
#include "menusetup/rules/taxcodes.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/typed.h"

namespace tillora::menusetup {

namespace {
// The name is looked at before the percentage, so an empty name hides a bad percentage. Empty text
// and a too small number share one refusal: "" and "0.005" both give BelowMinimum, while "100.5"
// gives AboveHundred.
TaxRefusal checkNameAndPercent(const QString& name, const QString& percentText) {
    if (name.isEmpty()) return TaxRefusal::EmptyName;
    switch (format::readNumber(percentText, kTaxCodePercent).kind) {
        case format::TypedNumber::Kind::Empty:
        case format::TypedNumber::Kind::TooSmall:
            return TaxRefusal::BelowMinimum;
        case format::TypedNumber::Kind::TooLarge:
            return TaxRefusal::AboveHundred;
        case format::TypedNumber::Kind::NotANumber:
            return TaxRefusal::NotANumber;
        case format::TypedNumber::Kind::Number:
            break;
    }
    return TaxRefusal::None;
}
}  // namespace

QList<TaxCode> taxCodes(const db::Database& shared) {
    QList<TaxCode> out;
    for (db::ForwardSet rs(shared, db::tableRows(QStringLiteral("taxdetails"))); !rs.eof();
         rs.moveNext())
        out << TaxCode{rs.integer(QStringLiteral("id")), rs.text(QStringLiteral("taxname")),
                       rs.number(QStringLiteral("taxpercent"))};
    return out;
}

double percentOf(const QString& percentText) {
    return format::readNumber(percentText, kTaxCodePercent).value;
}

TaxRefusal checkNewCode(const QList<TaxCode>& list, const QString& name,
                        const QString& percentText) {
    // The duplicate test runs first and compares case too, so "Vat" may stand beside "VAT".
    for (const TaxCode& code : list)
        if (code.name == name) return TaxRefusal::Duplicate;
    const TaxRefusal refusal = checkNameAndPercent(name, percentText);
    if (refusal != TaxRefusal::None) return refusal;
    // Room is tested last: with 50 codes stored, a bad percentage is still reported as such and
    // not as a full list.
    if (list.size() >= kMostTaxCodes) return TaxRefusal::Full;
    return TaxRefusal::None;
}

TaxRefusal checkReplacedCode(const QString& name, const QString& percentText) {
    return checkNameAndPercent(name, percentText);
}

void addTaxCode(db::Database shared, const QString& name, double percent) {
    shared.execute(QStringLiteral("INSERT INTO taxdetails (taxname, taxpercent) VALUES (?, ?)"),
                   {name, percent});
}

bool replaceTaxCode(db::Database shared, qlonglong id, const QString& name, double percent) {
    // The count of changed rows tells whether the id still exists; zero becomes false.
    return shared.execute(
               QStringLiteral("UPDATE taxdetails SET taxname = ?, taxpercent = ? WHERE id = ?"),
               {name, percent, id}) > 0;
}

bool deleteTaxCode(db::Database shared, qlonglong id) {
    return shared.execute(QStringLiteral("DELETE FROM taxdetails WHERE id = ?"), {id}) > 0;
}

TaxMode readTaxMode(const db::Database& shared) {
    const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
    TaxMode mode;
    mode.incltax = setup.flag(QStringLiteral("incltax"));
    mode.taxcasc = setup.flag(QStringLiteral("taxcasc"));
    mode.mtaxfree = setup.number(QStringLiteral("mtaxfree"));
    mode.nataxfree = setup.number(QStringLiteral("nataxfree"));
    mode.gentaxfree = setup.number(QStringLiteral("gentaxfree"));
    return mode;
}

std::optional<QString> unpaidTable(const db::Database& shared) {
    for (db::ForwardSet rs(shared, db::tableRows(QStringLiteral("tables"))); !rs.eof();
         rs.moveNext()) {
        // A bill whose paid mark holds no value counts as paid.
        if (rs.isNull(QStringLiteral("Billpaid")) || rs.flag(QStringLiteral("Billpaid"))) continue;
        // An unpaid row without a table id cannot be named to the user, so the search goes on to
        // the next row.
        const QString id = rs.text(QStringLiteral("TableId"));
        if (!id.isEmpty()) return id;
    }
    return std::nullopt;
}

std::optional<QString> saveTaxMode(db::Database shared, const TaxMode& mode) {
    // Opened before the stored mode is read, so that the comparison, the bill check and the write
    // belong together. The early return below leaves without a commit.
    db::Transaction unit(shared);
    // An unchanged mode skips the bill check, so saving the same values succeeds even while bills
    // are open.
    if (!(readTaxMode(shared) == mode))
        if (std::optional<QString> open = unpaidTable(shared)) return open;
    db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
    setup.edit();
    setup.setValue(QStringLiteral("incltax"), mode.incltax ? 1 : 0);
    setup.setValue(QStringLiteral("taxcasc"), mode.taxcasc ? 1 : 0);
    setup.setValue(QStringLiteral("mtaxfree"), mode.mtaxfree);
    setup.setValue(QStringLiteral("nataxfree"), mode.nataxfree);
    setup.setValue(QStringLiteral("gentaxfree"), mode.gentaxfree);
    setup.update();
    unit.commit();
    return std::nullopt;
}

}  // namespace tillora::menusetup
