/*
 * Holds the rules behind the device settings: finding printer models, building a cash drawer code
 * from a model, and correcting typed values. The list of names comes from the shared database,
 * while a single model's codes are read from the local one.
 */
#include "preferences/devicesettings.h"

#include "common/db/recordset.h"
#include "common/format/format.h"
#include "common/format/number.h"

namespace tillora::preferences {

namespace {

constexpr int kMostCopies = 10;

}  // namespace

QStringList printermodels(const db::Database& shared) {
    QStringList names;
    const db::Recordset rows = db::Recordset::select(
        shared, QStringLiteral("SELECT printername FROM printerlist ORDER BY printername ASC"));
    for (db::Recordset rs = rows; !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("printername"));
    return names;
}

// The typed name is trimmed, then matched exactly, case included; among duplicates the lowest
// rowid wins.
std::optional<PrinterModel> printermodel(const db::Database& local, const QString& text) {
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

// An unused third code ends the string at two characters, even when the fourth is set.
QString kickstring(const PrinterModel& m) {
    QString kick = QString(QChar(m.chr1)) + QChar(m.chr2);
    if (m.chr3 == kUnusedCode) return kick;
    kick += QChar(m.chr3);
    if (m.chr4 != kUnusedCode) kick += QChar(m.chr4);
    return kick;
}

bool storedkick(const QString& kickstring) {
    return !format::trimBlanks(kickstring).isEmpty();
}

// A value of 0 gives "1", 12 gives "10", and 2.5 comes back as typed. The negated test also turns
// a NaN into "1".
QString correctedcopies(const QString& text) {
    const double copies = format::val(text);
    if (!(copies > 0)) return QStringLiteral("1");
    if (copies > kMostCopies) return QString::number(kMostCopies);
    return text;
}

// Blank text becomes "na"; other text is returned untrimmed.
QString polesetting(const QString& text) {
    return format::trimBlanks(text).isEmpty() ? QStringLiteral("na") : text;
}

}  // namespace tillora::preferences
