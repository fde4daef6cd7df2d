#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

#include "bill/line.h"
#include "bill/openbill.h"

#include "common/db/database.h"
#include "common/money/money.h"
#include "payment/rules/paymentrequest.h"
#include "payment/rules/tender.h"

namespace tillora::payment {

// What the recording reads beside the tenders: the bill as the order screen handed it over and
// the settings of the payment screen's opening, taken when OK froze the payment.
struct BillFacts : BillOnScreen {
    bool secure = false;      // each waiter carries their own takings
    bool usegateway = false;  // cards go through the card gateway
    bool autoclear = false;   // a paid take-away or delivery bill leaves the open bills
    std::array<QString, 3> vouchernames;
    Money na, beer, mixd, wine;  // the drink groups of the bill
    QString cardapproval;
    QString cardtransid;
};

// A payment as the first OK whose checks pass froze it. Every later step reads it, not the
// screen's boxes; it also remembers which effects before the recording are done for these
// tenders, so that a retry of the recording neither opens the drawer nor prints the receipt
// again. Any other tenders start a new record under the same payment id.
struct PaymentRecord {
    QString payid;  // given by the screen's opening, kept across retries
    QString tableid;
    QString billno;
    QString sbbill;  // the split bill paid, when partpay
    bool partpay = false;
    QString staff;
    QString stationid;
    Money total;         // to pay: in the second currency when the guest paid in it
    QString totalshown;  // to pay as the screen showed it, as the drawer log keeps it
    Tenders tenders;
    Money cashreceived;
    Money change;
    QString tabcustid;
    QString voucherid;
    QString functionno;  // a deposit's function, by its booking number
    bool tipprocessed = false;
    double dualrate = 0;  // the guest paid in the second currency at this rate; 0: local
    BillFacts facts;

    bool drawerdone = false;   // the drawer-log row is written and the drawer opened
    bool receiptdone = false;  // the receipt is printed (or none was due)

    bool deposit() const;
    bool quicksale() const;
    bool takeawayordelivery() const;  // a take-away ("Take Out") or delivery order
    Money cardtotal() const;          // the gateway's credit and debit, else cards 1 to 4
    Money vouchertotal() const;
    // True while the boxes hold the same payment as the record.
    bool sameas(const PaymentRecord& other) const;
};

// A check's refusal: the message and whether it is shown as critical (else information).
struct Refusal {
    QString message;
    bool critical = true;
};

// The drawer settings of this workstation (the local `setup` row), read at each OK.
struct DrawerSettings {
    bool hasrow = false;
    QString kickstring;                  // setup.cdstring
    std::optional<QString> drawprinter;  // null when never chosen
    QString billprinter;                 // this workstation's bill printer
    bool attached = false;               // setup.cashdrawer
};
DrawerSettings readdrawersettings(db::Database local);

// The refusal of drawer settings that cannot take a payment (no drawer printer chosen).
std::optional<Refusal> checkdrawersettings(const DrawerSettings& settings);

// What the balance and tender checks look at.
struct CheckedAmounts {
    Money balance;  // still owing
    bool deposit = false;
    bool voucherid = false;  // a gift card or voucher id was entered
    Money cards;             // cards 1 to 4
    Money change;
    Money cash;
    Money cashreceived;
    Money tab;                 // the amount put on an account
    bool tabcustomer = false;  // a customer was accepted for it
};
// The first refusal of the checks on the balance and the tenders, or none.
std::optional<Refusal> checkpayment(const CheckedAmounts& amounts);

// The drawer-log row of a payment that passed the checks, in a unit of its own on the shared
// database.
void logdraweropening(db::Database shared, const PaymentRecord& payment);

// The drawer kick of a cash payment: ESC, the kick string, CR LF on the port of the bill
// printer; when that fails, the bill printer's driver gets the letter "A" in its "control"
// font. Never throws.
enum class DrawerOpening {
    Done,             // the kick went out (or no drawer or port asks for one)
    PrinterNotFound,  // the port failed and no printer has the bill printer's name
    FallbackFailed,   // the driver's fallback failed too
};
DrawerOpening opendrawerforpayment(const DrawerSettings& settings, const QString& port);

// The recording of a payment: one unit of work over both databases, committed once per payment
// id. Inside it: the bill (or split part) is checked to be still payable, the takings of the
// shift and of all workstations, the staff takings and the tip, the voucher totals, the customer
// account, the paid mark of the bill and its in-use mark reset, the paid-bill archive, the
// taxes and the stock sold (once a bill: with its whole payment, or with the split part that
// settles it), the split bills (a split part marked paid with its payment line on the
// bill, the bill paid and its split bills removed once nothing is left to pay) and a take-away
// or delivery bill removed (clearsorder); then the journal row and the commit. A database
// failure rolls it all back and is thrown.
enum class Recorded {
    Done,
    AlreadyRecorded,  // this payment id was committed before: nothing more is written
    NotPayable,       // the bill was paid or taken elsewhere meanwhile: rolled back
};
// The first row of the shift's takings `table` (dailytrans or ALLdailytrans), made with every
// figure at 0 when there is none: the WHERE clause that finds it.
QString firsttakingsrow(db::Database& db, const QString& table);

// The voucher notice, shown after the commit, is added to `notices`.
Recorded recordpayment(db::Database shared, db::Database local, const PaymentRecord& payment,
                       QStringList* notices = nullptr);

// True when the payment takes a take-away or delivery bill ("Take Out..." or "Delivery...")
// off the open bills: its bills are cleared automatically and no split-bill total is open.
bool clearsorder(const PaymentRecord& payment);
// Deletes the open bill of `table` from the shared database: its header row and every line of
// the table id without surrounding blanks, whether or not the other is there. Runs inside the
// caller's unit of work and never commits; a failure is thrown as db::DbError.
void removepaidbill(db::Database shared, const QString& table);

// At start: the local part of this workstation's payments recorded on the shared database but
// not here (the program died between the two commits) is applied, once each. A failure is
// logged and tried again before the next payment.
void rollforwardpayments(db::Database shared, db::Database local);

// The tip panel's second run after the payment was recorded: the tip alone, in a unit of its own.
void recordtip(db::Database shared, const PaymentRecord& payment, Money tip, bool cardtip);

// The messages of the drawer and receipt failures.
QString printernotfoundmessage(const QString& billprinter);
QString nodrawermessage(const QString& billprinter);
QString receiptfailedmessage(const QString& billprinter);
// The pole display's thanks after a payment.
QByteArray thankyoupole();
// The message of a bill taken elsewhere: paid, settled or removed by another workstation
// meanwhile, a gift card spent there, or the shared database held by another beyond the wait.
QString generalfailuremessage();
// What the member is told of a database failure of a payment's step: the message above when
// another workstation holds the database (busy or locked), else the failure named by its own
// description (a share that is gone, read-only or full, a damaged file), as the program names
// database errors elsewhere.
QString failuremessage(const db::DbError& e);
// The same, for a payment whose shared database is stored at `sharedpath`: one on another
// computer ("\\HOST\share") that cannot be found is its host out of reach, and the member is
// told so, that nothing was taken and that OK takes the payment once the host is back.
QString failuremessage(const db::DbError& e, const QString& sharedpath);

}  // namespace tillora::payment
