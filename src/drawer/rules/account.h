#pragma once

#include <QString>
#include <optional>

#include "common/money/money.h"
#include "drawer/rules/movements.h"
#include "payment/rules/paymentrequest.h"

namespace tillora::drawer {

// A loyalty customer paying money off an account at the drawer.
struct Customer {
    qlonglong id = 0;
    QString name;
};

// The customer whose id is the answer, typed whole ("12abc" is no id), or whose phone number is
// the answer (blanks around it aside); the first in table order. The answer is only ever a value.
std::optional<Customer> findcustomer(db::Database& shared, const QString& answer);

// What the customer owes on the account: everything charged less everything paid; 0 without
// account rows.
Money owed(db::Database& shared, qlonglong customerid);

// The balance after a payment: what is owed less what is paid, for a customer in credit too.
inline Money owedafter(Money owed, Money paid) {
    return owed - paid;
}

// The account payment a customer's lookup opens: the customer as payer, what the account owed
// then (to the cent; nothing when it could not be read) as due, the member processing it.
payment::PaymentRequest accountrequest(const Customer& customer, Money owed, const Operator& op);

struct AccountPayment {
    payment::PaymentRequest request;  // Paying::Account
    Money cash, card, cheque, voucher;
    QString cashtyped;                   // the cash box as typed: the drawer log keeps it so
    std::optional<qlonglong> voucherid;  // the gift voucher taken for the voucher amount

    Money total() const { return cash + card + cheque + voucher; }
    // The account after the payment, as the frame shows it and the receipt prints it.
    Money newbalance() const { return owedafter(request.due, total()); }
};

enum class AccountOutcome {
    Recorded,
    VoucherGone,  // the voucher taken no longer holds the voucher amount: nothing recorded
};

struct AccountResult {
    AccountOutcome outcome = AccountOutcome::Recorded;
    qlonglong receipt = 0;       // the receipt number, taken from the shared bill-number counter
    Stood stood = Stood::Whole;  // Recorded: how it stands
};

// The whole payment as one recorded event under `id` (a DrawerUnit): the account row, the
// customer's balance, the running cash, the takings, the voucher, the drawer log and the cash
// movement, the drawer opened for cash, and the receipt printed last before the commit, so that
// a payment that fails anywhere records nothing and can be taken again under the same id. A
// drawer that will not open throws devices::DeviceError (482) after the rollback, as printers
// do. A payment whose id was recorded before is neither recorded, nor opens or prints anything,
// again (Stood::Before, without its receipt number).
AccountResult processaccount(DrawerDatabases& dbs, const QString& id, const Operator& op,
                             const DrawerDevice& drawer, const AccountPayment& payment);

// The receipt's heading columns: `base` less half the heading's length, a half going up
// (`halfUp`) or to the even column; below 1 the first column.
int headingcolumn(int length, int base, bool halfUp);

}  // namespace tillora::drawer
