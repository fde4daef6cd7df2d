/*
 * Gives named access to the settings kept in the first row of a database table. A table of field
 * names says which of the two databases holds the value that counts, and readSetting follows it:
 * name to entry, entry to database, database to row, row to value. SettingsRow keeps what one
 * SELECT returned, so later writes don't show in it until a new read. writeFirstRow is the way
 * back and picks its row by the same rule, lowest rowid first, so that reads and writes meet in
 * the same row.
 */
#include "preferences/rules/settings.h"

#include "common/db/locations.h"

namespace tillora::preferences {

namespace {

constexpr Kind T = Kind::Text;
constexpr Kind B = Kind::Bit;
constexpr Kind N = Kind::Number;
constexpr Kind W = Kind::Whole;
constexpr Row L = Row::Local;
constexpr Row S = Row::Shared;

// A name must match the column in the table, since it goes to the record set as it stands; letter
// case is ignored by settingNamed. Moving an entry between L and S changes which database
// readSetting opens for it. The functions below use only the name and the row; the kind is there
// for callers of settingsFields.
constexpr Setting kFields[] = {
    // workstation identity and paths
    {"workstationid", T, L},
    {"datalocation", T, L},
    {"backupstring", T, L},
    {"town", T, S},
    {"country", T, S},
    // devices of this workstation
    {"billprinter", T, L},
    {"reportprinter", T, L},
    {"foodprinter", T, L},
    {"drinkprinter", T, L},
    {"drawprinter", T, L},
    {"poleprinter", T, L},
    {"cashdrawer", B, L},
    {"cdprinter", T, L},
    {"cdstring", T, L},
    {"partcut", B, L},
    {"fullcut", B, L},
    {"foodcopies", W, L},
    {"drinkcopies", W, L},
    // bill heading, comment lines, card gateway
    {"header1", T, S},
    {"header2", T, S},
    {"header3", T, S},
    {"header4", T, S},
    {"header5", T, S},
    {"comment1", T, S},
    {"comment2", T, S},
    {"comment3", T, S},
    {"usepaygetway", B, S},
    {"getwaysetup1", T, S},
    {"getwaysetup2", T, S},
    {"getwaysetup3", T, S},
    {"getwaysetup4", T, S},
    {"getwaysetup5", T, S},
    {"cardserviceweb", T, S},
    {"cardservicephone", T, S},
    // bill, service and shift options
    {"printbill", B, S},
    {"mustorder", B, S},
    {"csreceipt", B, S},
    {"clearcheck", B, S},
    {"tableplan", B, S},
    {"layoutimage", T, S},
    {"serviceinterval", W, S},
    {"lunchstart", W, S},
    {"onnetwork", B, S},
    {"autoclock", B, S},
    {"Nodes", W, S},
    {"bcc", B, S},
    {"wcc", B, S},
    {"checkav", B, S},
    {"diviateperc", W, S},
    {"avhead", N, S},
    {"timesvisited", N, S},
    {"Tips", N, S},
    {"itemhigh", W, S},
    {"staffsales", B, S},
    {"billno", W, S},
    // pricing
    {"tasurcharge", N, S},
    {"hdsurcharge", N, S},
    {"dinesurcharge", N, S},
    {"satsurcharge", N, S},
    {"sunsurcharge", N, S},
    {"taitem", B, S},
    {"tabill", B, S},
    {"hditem", B, S},
    {"hdbill", B, S},
    {"dinitem", B, S},
    {"dinbill", B, S},
    {"satitem", B, S},
    {"satbill", B, S},
    {"sunitem", B, S},
    {"sunbill", B, S},
    {"pizzata", N, S},
    {"pizzahd", N, S},
    {"pizzadi", N, S},
    {"halfsplit", B, S},
    {"halfhigh", B, S},
    {"checkprice", W, S},
    {"checkpriceall", B, S},
    {"checkpricedrink", B, S},
    {"checkpricecat", T, S},
    {"pricemenu", T, S},
    {"rounding", W, S},
    {"loyalty", B, S},
    {"ldiscount", N, S},
    {"percentpreset", N, S},
    {"percentkey", W, S},
    // stock control
    {"stockcontrolactive", B, S},
    {"stockcontroldrink", B, S},
    {"stockcontrolspecials", B, S},
    {"specialcat", T, S},
    // money
    {"currsymbol", T, S},
    {"xsymbol", T, S},
    {"xrate", N, S},
    {"domistring", T, S},
    {"vouchera", T, S},
    {"voucherb", T, S},
    {"voucherc", T, S},
    // taxes and menus
    {"incltax", B, S},
    {"taxcasc", B, S},
    {"mtaxfree", N, S},
    {"nataxfree", N, S},
    {"gentaxfree", N, S},
    {"dualtax", B, S},
    {"maname", T, S},
    {"mbname", T, S},
    {"mcname", T, S},
    {"dimenu", T, S},
    {"tamenu", T, S},
    {"hdmenu", T, S},
};

}  // namespace

// A view onto static data, so it stays valid for the whole run and copies nothing.
std::span<const Setting> settingsFields() {
    return kFields;
}

// Goes through the table from the top, so "nodes" finds the entry "Nodes". The pointer leads into
// the static table: callers keep it as long as they like and don't free it.
const Setting* settingNamed(const QString& name) {
    for (const Setting& s : kFields)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

db::Database databaseOf(Row row) {
    return row == Row::Local ? db::openLocal() : db::openShared();
}

SettingsRow SettingsRow::read(const db::Database& db, const QString& table) {
    // The settings row is the first row as the table gives it; no look-up by a key.
    return SettingsRow(db::Recordset::select(
        db, QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(db::quoteName(table))));
}

SettingsRow SettingsRow::read(Row row) {
    return read(databaseOf(row));
}

// The readers below call this before they look whether there is a row. A misspelt name therefore
// fails on an empty table too, instead of passing for a field that is not set.
void SettingsRow::requireField(const QString& field) const {
    if (!rows_.hasField(field))
        throw db::DbError(db::err::kFieldNotFound,
                          QStringLiteral("Item not found in this collection."));
}

QVariant SettingsRow::value(const QString& field) const {
    requireField(field);
    // A null QVariant stands for both an empty table and a field without a value; exists() tells
    // them apart.
    return exists() ? rows_.value(field) : QVariant();
}

bool SettingsRow::isNull(const QString& field) const {
    requireField(field);
    return !exists() || rows_.isNull(field);
}

QString SettingsRow::text(const QString& field) const {
    requireField(field);
    return exists() ? rows_.text(field) : QString();
}

double SettingsRow::number(const QString& field) const {
    requireField(field);
    return exists() ? rows_.number(field) : 0.0;
}

bool SettingsRow::flag(const QString& field) const {
    requireField(field);
    return exists() && rows_.flag(field);
}

// The name is checked twice: against the field table, before a database is opened, and again by
// value() against the columns the row really has. A known setting that an older table lacks thus
// gives the same error as an unknown name.
QVariant readSetting(const QString& name) {
    const Setting* s = settingNamed(name);
    if (!s)
        throw db::DbError(db::err::kFieldNotFound,
                          QStringLiteral("Item not found in this collection."));
    return SettingsRow::read(s->row).value(name);
}

bool writeFirstRow(const db::Database& db, const QString& table, const Values& values,
                   Missing missing) {
    // Only the rowid is fetched, under a name of its own, so that the UPDATE below can address
    // exactly this row.
    db::Recordset rows = db::Recordset::select(
        db, QStringLiteral("SELECT rowid AS settingsrow FROM %1 ORDER BY rowid LIMIT 1")
                .arg(db::quoteName(table)));
    db::Database target = db;
    if (rows.isEmpty()) {
        // Skip is decided before the values are looked at, so an empty table stays empty whatever
        // was passed.
        if (missing == Missing::Skip) return false;
        if (values.isEmpty()) {
            // An INSERT with an empty column list is not valid SQL, so a row without values needs
            // this form.
            target.execute(
                QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::quoteName(table)));
            return true;
        }
        QStringList names, marks;
        QVariantList params;
        // Names, marks and parameters grow together and must keep the same order. Two values, town
        // and country, give two quoted names, the marks "?, ?" and two parameters; the values
        // themselves don't enter the SQL text.
        for (const auto& [field, value] : values) {
            names << db::quoteName(field);
            marks << QStringLiteral("?");
            params << value;
        }
        target.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(db::quoteName(table), names.join(QStringLiteral(", ")),
                                marks.join(QStringLiteral(", "))),
                       params);
        return true;
    }
    // An UPDATE with nothing after SET would not be valid SQL; the row is there, so this counts as
    // done.
    if (values.isEmpty()) return true;
    QStringList sets;
    QVariantList params;
    for (const auto& [field, value] : values) {
        sets << db::quoteName(field) + QStringLiteral(" = ?");
        params << value;
    }
    // The rowid goes in last because its mark, in the WHERE clause, follows those of the SET list.
    params << rows.value(QStringLiteral("settingsrow"));
    target.execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                       .arg(db::quoteName(table), sets.join(QStringLiteral(", "))),
                   params);
    return true;
}

}  // namespace tillora::preferences
