/*
 * Works out which printer model belongs to a device and what follows from it, the drawer kick
 * string and the code page, and tidies the texts typed for copies and the pole display. A device's
 * own `printermodel` row is looked at first, then the drawer's model in the settings row. The
 * model name comes from the local database, while printercodepage looks up its code page in the
 * shared one. The text helpers at the end touch no database.
 */
#include "preferences/rules/devicesettings.h"

#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "preferences/rules/settings.h"

namespace tillora::preferences {

namespace {

constexpr int kMostCopies = 10;
constexpr format::NumberRange kCopies{.least = 1, .most = kMostCopies, .whole = true};

// A local database older than the printers' models has no such rows.
bool modelslisted(db::Database local) {
    return local
               .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                      "AND name = 'printermodel'"))
               .toInt() > 0;
}

// The model this workstation names for a printer; empty when it names none.
QString modelof(db::Database local, const QString& deviceName) {
    const QString own = storedmodel(local, deviceName);
    // A row holding only blanks counts as no model, so the search goes on to the drawer's model.
    if (!format::trimBlanks(own).isEmpty()) return own;
    // The drawer's model is its printer's, which for the bill printer it has always been.
    const SettingsRow setup = SettingsRow::read(local);
    for (const char* field : {"billprinter", "drawprinter"}) {
        const QString name = setup.text(QString::fromLatin1(field));
        // The empty check keeps a printer setting that was never filled in from matching an empty
        // device name.
        if (!name.isEmpty() && name.toUpper() == deviceName.toUpper())
            return setup.text(QStringLiteral("cdprinter"));
    }
    return QString();
}

}  // namespace

QStringList printermodels(const db::Database& shared) {
    QStringList names;
    for (db::ForwardSet rs(
             shared,
             QStringLiteral("SELECT printername FROM printerlist ORDER BY printername ASC"));
         !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("printername"));
    return names;
}

std::optional<PrinterModel> printermodel(const db::Database& local, const QString& text) {
    // The blanks are trimmed before the comparison, and the binary collation makes letter case
    // count; among rows of the same name the lowest rowid wins.
    const db::Recordset row = db::Recordset::select(
        local,
        QStringLiteral("SELECT printername, chr1, chr2, Chr3, Chr4 FROM printerlist "
                       "WHERE printername = ? COLLATE BINARY ORDER BY rowid LIMIT 1"),
        {format::trimBlanks(text)});
    if (row.isEmpty()) return std::nullopt;
    return PrinterModel{
        row.text(QStringLiteral("printername")), int(row.integer(QStringLiteral("chr1"))),
        int(row.integer(QStringLiteral("chr2"))), int(row.integer(QStringLiteral("Chr3"))),
        int(row.integer(QStringLiteral("Chr4")))};
}

QString kickstring(const PrinterModel& m) {
    QString kick = QString(QChar(m.chr1)) + QChar(m.chr2);
    // Codes 27, 7, 5000, 9 give two characters: an unused third code ends the string, so the
    // fourth is not looked at. With 27, 7, 11, 5000 there are three.
    if (m.chr3 == kUnusedCode) return kick;
    kick += QChar(m.chr3);
    if (m.chr4 != kUnusedCode) kick += QChar(m.chr4);
    return kick;
}

int printercodepage(const QString& deviceName) {
    const QString model = format::trimBlanks(modelof(db::openLocal(), deviceName));
    // Without a model there is nothing to look up, so the shared database is not opened at all.
    if (model.isEmpty()) return 0;
    const QVariant page = db::openShared().scalar(
        QStringLiteral("SELECT codepage FROM printerlist WHERE printername = ? COLLATE BINARY "
                       "ORDER BY rowid LIMIT 1"),
        {model});
    return page.isNull() ? 0 : page.toInt();
}

QString storedmodel(const db::Database& local, const QString& deviceName) {
    // Selecting from a table that does not exist is an SQL error, so an older database has to be
    // answered here.
    if (!modelslisted(local)) return QString();
    db::Database db = local;
    return db
        .scalar(QStringLiteral("SELECT model FROM printermodel WHERE devicename = ? COLLATE "
                               "BINARY ORDER BY rowid LIMIT 1"),
                {deviceName})
        .toString();
}

void setprintermodel(const db::Database& local, const QString& deviceName, const QString& model) {
    if (format::trimBlanks(deviceName).isEmpty()) return;
    db::Database db = local;
    db::Transaction unit(db);
    db.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS printermodel (devicename TEXT COLLATE NOCASE, model TEXT "
        "COLLATE NOCASE)"));
    // Deleting before inserting keeps one row for each exact name, and a blank model simply stops
    // after the delete. The columns are NOCASE, so BINARY is needed here to spare the row of a
    // printer whose name differs only in letter case.
    db.execute(QStringLiteral("DELETE FROM printermodel WHERE devicename = ? COLLATE BINARY"),
               {deviceName});
    if (!format::trimBlanks(model).isEmpty())
        db.execute(QStringLiteral("INSERT INTO printermodel (devicename, model) VALUES (?, ?)"),
                   {deviceName, model});
    unit.commit();
}

bool storedkick(const QString& kickstring) {
    return !format::trimBlanks(kickstring).isEmpty();
}

QString correctedcopies(const QString& text) {
    const format::TypedNumber copies = format::readNumber(text, kCopies);
    if (copies.isNumber()) return text;
    // "12" becomes "10" here, while "3" has already been returned as typed and "abc" falls through
    // to "1".
    if (copies.kind == format::TypedNumber::Kind::TooLarge) return QString::number(kMostCopies);
    return QStringLiteral("1");
}

// There is no capping here: "12" gives 1, not 10, so the text should have been through
// correctedcopies first.
int copiesof(const QString& text) {
    const format::TypedNumber copies = format::readNumber(text, kCopies);
    return copies.isNumber() ? int(copies.value) : 1;
}

QString polesetting(const QString& text) {
    return format::trimBlanks(text).isEmpty() ? QStringLiteral("na") : text;
}

}  // namespace tillora::preferences
