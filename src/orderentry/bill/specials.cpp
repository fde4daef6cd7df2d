// The lines no item button describes (vouchers sold, customer names, no-charge lines, split
// payments, dividers and the lines of a half-and-half pizza) and the misc-sale amount: the
// order puts each into the special slot, from which billupdate writes it like any other line.
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

void enterceipt::specialline(QString& product, QString& id, int& locindex) {
    if (!session_.putspecial(product, id, locindex, Money::fromDouble(format::val(vouchval)),
                             business().halfhigh))
        return;
    id = QStringLiteral("0");
    locindex = ItemSlots::kSpecial;
}

bool enterceipt::miscamount(int& locindex) {
    Money amount;
    while (amount <= Money()) {
        const MiscAmount typed = OrderSession::miscamount(
            dialogs::inputBox(QStringLiteral("Please enter Cash sale amount")));
        switch (typed.kind) {
            case MiscAmount::Kind::None:
                return false;
            case MiscAmount::Kind::TooLarge:
                dialogs::msgBox(
                    QStringLiteral("The Cash Amount must be greater then $0.00 and less "
                                   "then $1000.00 "),
                    dialogs::Icon::Critical);
                return false;
            case MiscAmount::Kind::Refused:
                dialogs::msgBox(typed.refusal, dialogs::Icon::Exclamation);
                continue;
            case MiscAmount::Kind::Amount:
                amount = typed.amount;
                session_.itemslots()[ItemSlots::kSpecial].price = amount;
                locindex = ItemSlots::kSpecial;
                break;
        }
    }
    return true;
}

}  // namespace tillora::orderentry
