#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "common/format/typed.h"

namespace tillora::db {
class Database;
}

namespace tillora::menusetup {

// A tax code: a named percentage that items, modifiers and functions copy when they are set
// up; the shared `taxdetails`, in stored order.
struct TaxCode {
    qlonglong id = 0;
    QString name;
    double percent = 0;
};

// The most a tax percentage can be, for a code and for an item's own tax.
inline constexpr double kMostPercent = 100;
// The percentages a tax code takes.
inline constexpr format::NumberRange kTaxCodePercent{.least = 0.01, .most = kMostPercent};

// The most codes the tax lists of the set-up screens have room for.
inline constexpr int kMostTaxCodes = 50;

QList<TaxCode> taxCodes(const db::Database& shared);

enum class TaxRefusal {
    None,
    Duplicate,  // a code of the list already has the name, letter for letter
    EmptyName,
    BelowMinimum,  // below 0.01 %, nothing or negative
    AboveHundred,
    NotANumber,  // no plain number: "10%", "12abc", "1e3"
    Full,        // the list already holds the most codes
};

// The checks of a new code against the list as it was last read, in the order the user is
// told of them; `percentText` as the box holds it.
TaxRefusal checkNewCode(const QList<TaxCode>& list, const QString& name,
                        const QString& percentText);
// The same for a replaced code: a code may take the name of another.
TaxRefusal checkReplacedCode(const QString& name, const QString& percentText);

// The percentage a box's text gives once the checks above have passed it.
double percentOf(const QString& percentText);

void addTaxCode(db::Database shared, const QString& name, double percent);
// False when the code is gone.
bool replaceTaxCode(db::Database shared, qlonglong id, const QString& name, double percent);
bool deleteTaxCode(db::Database shared, qlonglong id);

// The tax mode of the business: five fields of the shared `setup` row. A field without a
// value reads as no (flags) or 0 (amounts).
struct TaxMode {
    bool incltax = false;  // selling prices include the tax
    bool taxcasc = false;  // two taxes in cascade rather than in parallel
    double mtaxfree = 0;
    double nataxfree = 0;
    double gentaxfree = 0;
    friend bool operator==(const TaxMode&, const TaxMode&) = default;
};

TaxMode readTaxMode(const db::Database& shared);

// The id of the first open bill not paid yet, in stored order; none when every bill is paid.
std::optional<QString> unpaidTable(const db::Database& shared);

// Stores the tax mode, unless it differs from the stored one while a bill is still open:
// then nothing is written and the table of that bill is returned. The check and the write are
// one unit of work, so no bill opens between them.
std::optional<QString> saveTaxMode(db::Database shared, const TaxMode& mode);

}  // namespace tillora::menusetup
