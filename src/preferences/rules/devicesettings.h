#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tillora::db {
class Database;
}

// This workstation's devices as the devices screen keeps them in the local settings row, and
// the printer models whose drawer kick codes the system ships in `printerlist`.
namespace tillora::preferences {

// A printer model: the code bytes of its drawer kick, sent after ESC. The first two are always
// sent; the third and the fourth only while they hold a code, not kUnusedCode, and the fourth
// only after a third.
inline constexpr int kUnusedCode = 5000;
struct PrinterModel {
    QString name;
    int chr1 = 0;
    int chr2 = 0;
    int chr3 = kUnusedCode;
    int chr4 = kUnusedCode;
};

// The model names, in ascending order, as the model list offers them.
QStringList printermodels(const db::Database& shared);
// The first model whose name is exactly the text without its blanks at both ends, letter case
// included; none for any other text (the list's prompt, a name typed that is no model).
std::optional<PrinterModel> printermodel(const db::Database& local, const QString& text);
// The kick string kept in `cdstring`: one character a code byte sent.
QString kickstring(const PrinterModel& model);
// The code page a printer of this workstation prints in, as the ESC t number its model's row
// keeps (`printerlist.codepage`, read from the shared database; none: 0, PC437). Its model is
// the one this workstation's `printermodel` row names for it (the devices screen sets those of
// the kitchen and the bar printer), else, for the bill printer and the printer the drawer is
// attached to (their names compared as the bill printout compares them, letter case ignored),
// the model the devices screen stored for the drawer (`cdprinter`). Throws db::DbError when the
// settings cannot be read.
int printercodepage(const QString& deviceName);

// The model this workstation's `printermodel` row names for a printer (its name exact); empty
// when none does.
QString storedmodel(const db::Database& local, const QString& deviceName);
// The printer's model as this workstation's `printermodel` row names it; an empty model, or
// an empty printer name, leaves the printer without a row of its own. A local database made
// before the table gains it.
void setprintermodel(const db::Database& local, const QString& deviceName, const QString& model);

// A kick string worth storing: one holding more than blanks.
bool storedkick(const QString& kickstring);

// What a copies box shows after its correction: a count from 1 to 10 typed as a plain whole
// number stays as typed; a larger one becomes "10", and any other text, 0, a sign, letters alone
// or after a number ("2abc") or a point, becomes "1".
QString correctedcopies(const QString& text);
// The count of copies a corrected box holds.
int copiesof(const QString& text);

// The pole display setting for the text of the pole list: "na" (none) for a text of blanks
// only, else the text as it stands.
QString polesetting(const QString& text);

}  // namespace tillora::preferences
