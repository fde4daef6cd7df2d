/*
 * Copies the two settings rows into typed structs that screens can read without going to the
 * database. FieldReader takes one field at a time from a SettingsRow and notes the columns the row
 * lacks, and RowRead hands that list to the caller, who decides with its require methods what is
 * an error. Settings holds the business values, the station values and the locale; a reload fills
 * a copy and stores it only after the read has succeeded. settings() gives the single shared
 * instance.
 */
#include "preferences/rules/snapshot.h"

#include "common/db/dberror.h"
#include "common/locale/locale.h"
#include "preferences/rules/settings.h"

namespace tillora::preferences {

namespace {

// Reads the fields of one row into their values; a field the row lacks is listed and its
// value left as it was.
class FieldReader {
  public:
    // Holds a reference, not a copy, so the row must outlive the reader.
    explicit FieldReader(const SettingsRow& row) : row_(row) {}

    void text(const char* field, QString& into) {
        read(field, [&](const QString& f) { into = row_.text(f); });
    }
    void flag(const char* field, bool& into) {
        read(field, [&](const QString& f) { into = row_.flag(f); });
    }
    // Keeps three states: no value, false and true. A plain flag() would turn a field that is not
    // set into false.
    void optionalFlag(const char* field, std::optional<bool>& into) {
        read(field, [&](const QString& f) {
            into = row_.isNull(f) ? std::nullopt : std::optional<bool>(row_.flag(f));
        });
    }
    void number(const char* field, double& into) {
        read(field, [&](const QString& f) { into = row_.number(f); });
    }
    // Text, or `none` when the field is not set.
    void textOr(const char* field, const QString& none, QString& into) {
        read(field, [&](const QString& f) { into = row_.isNull(f) ? none : row_.text(f); });
    }
    void optionalText(const char* field, std::optional<QString>& into) {
        read(field, [&](const QString& f) {
            into = row_.isNull(f) ? std::nullopt : std::optional<QString>(row_.text(f));
        });
    }

    // To be taken after the last field has been read; the missing names stand in the order they
    // were asked for.
    RowRead result() const { return {row_.exists(), missing_}; }

  private:
    template <class F>
    void read(const char* field, F&& assign) {
        const QString name = QString::fromLatin1(field);
        try {
            // The row's accessor throws before the assignment in the lambda happens, which is why
            // a missing field leaves its target untouched.
            assign(name);
        } catch (const db::DbError& e) {
            // Only a missing column is put up with; another database error ends the whole read.
            if (e.number() != db::err::kFieldNotFound) throw;
            missing_ << name;
        }
    }

    const SettingsRow& row_;
    QStringList missing_;
};

}  // namespace

// An empty table passes this check, because the readers return before they look at a field and so
// list none as missing. A caller that also needs the row calls requireRow.
void RowRead::requireAll() const {
    if (!missing.isEmpty())
        throw db::DbError(db::err::kFieldNotFound,
                          QStringLiteral("Item not found in this collection."));
}

void RowRead::require(std::initializer_list<const char*> fields) const {
    require(std::span<const char* const>(fields.begin(), fields.size()));
}

// The comparison minds letter case, so a field must be spelt as the reader below spells it:
// "Nodes", not "nodes". A name the reader doesn't ask for is not reported either. requireAll does
// the throwing, as the list is known not to be empty here.
void RowRead::require(std::span<const char* const> fields) const {
    for (const char* field : fields)
        if (missing.contains(QLatin1String(field))) requireAll();
}

void RowRead::requireRow() const {
    if (!found) throw db::DbError(db::err::kNoCurrentRecord, QStringLiteral("No current record."));
}

RowRead readBusiness(const SettingsRow& row, BusinessSettings& into) {
    // The default RowRead says found = false with nothing missing, and `into` is not touched.
    if (!row.exists()) return {};
    FieldReader r(row);
    BusinessSettings::OrderDevices& d = into.orderdevices;
    r.text("billprinter", d.billprinter);
    r.text("foodprinter", d.foodprinter);
    r.text("drinkprinter", d.drinkprinter);
    r.text("poleprinter", d.poleprinter);
    // The copies are whole numbers in the field table but are kept as text here, so a field that
    // is not set stays empty instead of becoming 0.
    r.text("foodcopies", d.foodcopies);
    r.text("drinkcopies", d.drinkcopies);

    r.text("currsymbol", into.currsymbol);
    r.text("xsymbol", into.xsymbol);
    r.number("xrate", into.xrate);
    r.flag("incltax", into.incltax);
    r.flag("taxcasc", into.taxcasc);
    r.flag("dualtax", into.dualtax);
    r.number("gentaxfree", into.gentaxfree);
    r.number("nataxfree", into.nataxfree);
    r.number("mtaxfree", into.mtaxfree);

    r.number("checkprice", into.checkprice);
    r.flag("checkpriceall", into.checkpriceall);
    r.flag("checkpricedrink", into.checkpricedrink);
    r.text("checkpricecat", into.checkpricecat);
    // The "-" replaces only a field that is not set; an empty text in the row is taken over as
    // empty.
    r.textOr("pricemenu", QStringLiteral("-"), into.pricemenu);

    r.number("tasurcharge", into.tasurcharge);
    r.number("hdsurcharge", into.hdsurcharge);
    r.number("dinesurcharge", into.dinesurcharge);
    r.number("satsurcharge", into.satsurcharge);
    r.number("sunsurcharge", into.sunsurcharge);
    r.flag("taitem", into.taitem);
    r.flag("hditem", into.hditem);
    r.flag("dinitem", into.dinitem);
    r.flag("satitem", into.satitem);
    r.flag("sunitem", into.sunitem);
    r.flag("tabill", into.tabill);
    r.flag("hdbill", into.hdbill);
    r.flag("dinbill", into.dinbill);
    r.flag("satbill", into.satbill);
    r.flag("sunbill", into.sunbill);
    r.number("pizzata", into.pizzata);
    r.number("pizzahd", into.pizzahd);
    r.number("pizzadi", into.pizzadi);
    r.flag("halfhigh", into.halfhigh);
    r.flag("halfsplit", into.halfsplit);

    r.text("maname", into.maname);
    r.text("mbname", into.mbname);
    r.text("mcname", into.mcname);
    r.text("dimenu", into.dimenu);
    r.text("tamenu", into.tamenu);
    r.text("hdmenu", into.hdmenu);
    r.text("specialcat", into.specialcat);

    r.flag("tableplan", into.tableplan);
    r.flag("autoclock", into.autoclock);
    r.flag("Nodes", into.nodes);
    r.text("serviceinterval", into.serviceinterval);
    r.text("lunchstart", into.lunchstart);
    r.text("header1", into.header1);
    r.flag("stockcontrolactive", into.stockcontrolactive);
    r.flag("stockcontroldrink", into.stockcontroldrink);
    r.flag("stockcontrolspecials", into.stockcontrolspecials);
    r.flag("staffsales", into.staffsales);
    r.flag("loyalty", into.loyalty);
    r.text("ldiscount", into.ldiscount);
    r.flag("onnetwork", into.onnetwork);
    r.optionalText("layoutimage", into.layoutimage);

    r.flag("printbill", into.printbill);
    r.flag("csreceipt", into.csreceipt);
    r.flag("clearcheck", into.clearcheck);
    r.flag("usepaygetway", into.usepaygetway);
    r.flag("wcc", into.wcc);
    r.optionalFlag("bcc", into.bcc);
    r.number("rounding", into.rounding);
    r.number("percentpreset", into.percentpreset);
    r.number("percentkey", into.percentkey);
    r.text("domistring", into.domistring);
    r.text("voucherb", into.voucherb);
    r.text("voucherc", into.voucherc);
    return r.result();
}

// Reads the same columns as readBusiness in places, such as billprinter and rounding, but from the
// local row; the two structs may differ. The pole printer is optional here, while the order
// devices take a missing value as empty text.
RowRead readStation(const SettingsRow& row, StationSettings& into) {
    if (!row.exists()) return {};
    FieldReader r(row);
    r.text("workstationid", into.workstationid);
    r.flag("cashdrawer", into.cashdrawer);
    r.optionalText("poleprinter", into.poleprinter);
    r.text("billprinter", into.billprinter);
    r.optionalText("drawprinter", into.drawprinter);
    r.text("cdstring", into.cdstring);
    r.number("rounding", into.rounding);
    return r.result();
}

QString stationLocale() {
    switch (locale::lcid()) {
        case locale::kAustralia:
            return QStringLiteral("Australia");
        case locale::kUnitedStates:
            return QStringLiteral("USA");
        default:
            return QString();
    }
}

// Each part is stored as soon as it is read, the shared row last. What the rows lack is not
// reported here; a caller that needs to know calls the two reloads itself.
void Settings::reload(const db::Database& local, const db::Database& shared) {
    reloadLocale();
    reloadStation(local);
    reloadBusiness(shared);
}

RowRead Settings::reloadBusiness(const db::Database& shared) {
    // Read in full before the values change: a row that cannot be read leaves them all.
    BusinessSettings read = business_;
    // The copy starts from the current values, so a field the row lacks keeps what was loaded
    // before. If the read throws, the line that stores the copy is not reached.
    RowRead found = readBusiness(SettingsRow::read(shared), read);
    business_ = read;
    return found;
}

RowRead Settings::reloadStation(const db::Database& local) {
    StationSettings read = station_;
    RowRead found = readStation(SettingsRow::read(local), read);
    station_ = read;
    return found;
}

void Settings::reloadLocale() {
    locale_ = stationLocale();
}

void Settings::reset() {
    *this = Settings{};
}

Settings& settings() {
    // Made at the first call and kept until the program ends, so references to it stay good,
    // though a reload changes the values behind them.
    static Settings snapshot;
    return snapshot;
}

}  // namespace tillora::preferences
