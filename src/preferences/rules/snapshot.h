#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>

namespace tillora::db {
class Database;
}

// The settings the screens work with, read once from the two settings rows into typed values:
// the business's options from the shared row, this workstation's devices from its local row.
// A screen reloads them where it read the rows before and reads its fields from here.
namespace tillora::preferences {

class SettingsRow;

// The options of the business, as the shared `setup` row holds them.
struct BusinessSettings {
    // The printers as the shared row names them: the order screen takes its bill, ticket and
    // pole printers and the ticket copies from there, not from this workstation's row.
    struct OrderDevices {
        QString billprinter;
        QString foodprinter;
        QString drinkprinter;
        QString poleprinter;
        QString foodcopies;  // as the row's text gives them: "1", "2"
        QString drinkcopies;
    };
    OrderDevices orderdevices;

    // Money and taxes.
    QString currsymbol;
    QString xsymbol;       // the second currency
    double xrate = 0;      // 0: no second currency
    bool incltax = false;  // prices include tax
    bool taxcasc = false;
    bool dualtax = false;
    double gentaxfree = 0;  // the tax-free amounts: general, soft drinks, meals
    double nataxfree = 0;
    double mtaxfree = 0;

    // The price change and what it applies to.
    double checkprice = 0;  // percent; 0 is none
    bool checkpriceall = false;
    bool checkpricedrink = false;
    QString checkpricecat;
    QString pricemenu = QStringLiteral("-");  // "-" when the row has none

    // Surcharges: the amounts, charged on each item or once on the bill.
    double tasurcharge = 0, hdsurcharge = 0, dinesurcharge = 0, satsurcharge = 0, sunsurcharge = 0;
    bool taitem = false, hditem = false, dinitem = false, satitem = false, sunitem = false;
    bool tabill = false, hdbill = false, dinbill = false, satbill = false, sunbill = false;
    // Half-and-half pizzas: the surcharges of each kind of sale, the dearer half or a split.
    double pizzata = 0, pizzahd = 0, pizzadi = 0;
    bool halfhigh = false, halfsplit = false;

    // Menus: the captions of menus A, B and C, the menu of each kind of sale.
    QString maname, mbname, mcname;
    QString dimenu, tamenu, hdmenu;
    QString specialcat;  // the specials department

    // The working day.
    bool tableplan = false;
    bool autoclock = false;
    bool nodes = false;       // setup.Nodes: 0 while clocking with wages is on
    QString serviceinterval;  // minutes, as the row's text gives them
    QString lunchstart;       // the hour, as the row's text gives it
    QString header1;          // the bill heading's first line, shown on the pole
    bool stockcontrolactive = false, stockcontroldrink = false, stockcontrolspecials = false;
    bool staffsales = false;
    bool loyalty = false;
    QString ldiscount;       // the guests' loyalty discount, as the row's text gives it
    bool onnetwork = false;  // the waiters take their bills from the list, not by pincode
    std::optional<QString> layoutimage;  // the table plan's floor picture; none when not set

    // Bills and payments.
    bool printbill = false;  // a bill is printed before it is paid
    bool csreceipt = false;  // a quick sale prints its receipt
    bool clearcheck = false;
    bool usepaygetway = false;  // cards go through the card gateway
    bool wcc = false;
    // The open mode, without the waiters' shift report at clock-out; none when not set, which
    // the clock-out takes for the secure mode yet offers no hand-over of tables in.
    std::optional<bool> bcc;
    double rounding = 0;  // the coin the cash is rounded to, in cents
    double percentpreset = 0, percentkey = 0;
    QString domistring;  // which of the sixteen tender keys show: "1" shows
    QString voucherb, voucherc;
};

// This workstation's devices, as its local `setup` row holds them.
struct StationSettings {
    QString workstationid;
    bool cashdrawer = false;
    std::optional<QString> poleprinter;  // none when the row has none
    QString billprinter;
    std::optional<QString> drawprinter;  // the printer the cash drawer hangs on
    QString cdstring;                    // what opens the drawer
    double rounding = 0;                 // as this workstation's row holds it
};

// What a read of a row found: whether the table had a row, and the fields it lacks.
struct RowRead {
    bool found = false;
    QStringList missing;
    // For a reader that needs every field: db::DbError 3265 when the row lacked one, as
    // reading that field by its name would have been.
    void requireAll() const;
    // For a reader of some fields: 3265 when the row lacks one of them.
    void require(std::initializer_list<const char*> fields) const;
    void require(std::span<const char* const> fields) const;
    // For a reader that needs the row: db::DbError 3021 when the table has none, as reading a
    // field of no record would have been.
    void requireRow() const;
};

// The readers: each field the row can give is read into `into`; a field the row lacks (an
// older database) keeps the value it had, and a table without rows leaves every one.
RowRead readBusiness(const SettingsRow& row, BusinessSettings& into);
RowRead readStation(const SettingsRow& row, StationSettings& into);

// The workstation's locale as the bills name it: "Australia", "USA" or empty. It comes from
// the locale the workstation runs under, not from a row, and is kept beside the rows' values.
QString stationLocale();

// The one snapshot of the settings. A read that cannot reach its database throws db::DbError
// and leaves the values as they were; the screen shows the error as it did before.
class Settings {
  public:
    const BusinessSettings& business() const { return business_; }
    const StationSettings& station() const { return station_; }
    const QString& locale() const { return locale_; }

    // Both rows and the locale.
    void reload(const db::Database& local, const db::Database& shared);
    RowRead reloadBusiness(const db::Database& shared);
    RowRead reloadStation(const db::Database& local);
    void reloadLocale();

    // Values set without a row: tests, and nothing else.
    void set(const BusinessSettings& business) { business_ = business; }
    void set(const StationSettings& station) { station_ = station; }
    void setLocale(const QString& locale) { locale_ = locale; }
    void reset();  // every value as before the first read

  private:
    BusinessSettings business_;
    StationSettings station_;
    QString locale_;
};

// The program's snapshot.
Settings& settings();

}  // namespace tillora::preferences
