// "No Charge" gives one unit of the selected line free after a pincode; "Apply Discount" gives
// the preset percentage off the bill, asks the pincode for it, or reverses a discount given.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

// Checks the request and then hands over to the pincode pad; no line is changed here. Once the
// pincode is accepted, presentnocharge reads the selected line again and does the work.
void enterceipt::ncbutt_Click() {
    const QString line = linetext(billrowsel());
    const dialogs::Answer answer =
        dialogs::msgBox(QStringLiteral("Are you sure you want to present 1 of ") + line.toUpper() +
                            QStringLiteral(" at no charge ?"),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo);
    if (answer != dialogs::Answer::Yes) {
        ncbutt->setEnabled(false);
        return;
    }
    // A line already free is turned away before the pincode is asked, so the same unit cannot be
    // given free twice.
    if (OrderSession::atnocharge(line)) {
        dialogs::msgBox(
            line.toUpper() +
                QStringLiteral(" is already at NO CHARGE, please select a different item"),
            dialogs::Icon::Information);
        return;
    }
    // The table stays locked to this workstation while the pincode is asked.
    destext->setText(QStringLiteral("nocharge"));
    // The keyword in destext tells the pad which action to run, so it must be set before
    // passcheck, and the field is emptied so no earlier entry is left in it.
    passtext->clear();
    passcheck();
}

// Lets the bill work out its discount figures, then passes them through setfigure. It does not
// save: the caller follows with savebill and readbill. The header is synced first so the
// calculation starts from current figures.
void enterceipt::givendiscount(double percentage) {
    syncheader();
    session_.bill().giveDiscount(percentage);
    const bill::Header& h = session_.bill().header();
    setfigure(&bill::Header::perpeop, h.perpeop);
    setfigure(&bill::Header::discount, h.discount);
    setfigure(&bill::Header::discountpp, 0, QString());
}

// Counterpart of givendiscount: the bill drops its discount and both figures go to 0 with an empty
// text. Saving is again left to the caller.
void enterceipt::reverseddiscount() {
    syncheader();
    session_.bill().reverseDiscount();
    setfigure(&bill::Header::perpeop, 0, QString());
    setfigure(&bill::Header::discount, 0, QString());
}

void enterceipt::holdbutt_Click() {
    discount();
}

// One button serves both ways: with a discount on the bill it offers to reverse it, otherwise to
// give the preset one. A table that is not ready or a bill already paid ends it before any
// question.
void enterceipt::discount() {
    try {
        if (!tableready()) return;
        if (paidandclosed()) return;
        const Money given = session_.figures().discount;
        const QString question =
            !given.isZero()
                ? format::lines({QStringLiteral("INFO"), QString(28, QLatin1Char('=')),
                                 bill::discountText(given) + business().currsymbol +
                                     QStringLiteral(" has been taken off the bill already"),
                                 QStringLiteral("Do you want to reverse the discount")})
                : QStringLiteral("Are you sure you want to give a Discount to Table No ") +
                      table->text();
        if (dialogs::msgBox(question, dialogs::Icon::Question, dialogs::Buttons::YesNo) !=
            dialogs::Answer::Yes)
            return;
        // A reversal is saved and shown at once, and the return keeps the same press from going on
        // to give a new discount.
        if (given > Money()) {
            reverseddiscount();
            savebill();
            readbill(table->text());
            return;
        }
        ncbutt->setEnabled(false);
        // The discount settings are the business's, kept in the shared database.
        const preferences::RowRead setup =
            preferences::settings().reloadBusiness(db::Database::open(app::glopath()));
        // These checks come before business() is read below, so the preset and the key are taken
        // from the row just reloaded.
        setup.requireRow();
        setup.require({"percentpreset", "percentkey"});
        const double preset = business().percentpreset;
        // The key is tested before the preset. With a key above 0 the pincode is asked even when
        // the preset is 0, and givediscount then asks for a percentage. With key 0 and preset 10,
        // 10 percent is given straight away; with both 0 the request is refused.
        if (business().percentkey > 0) {
            destext->setText(QStringLiteral("percent"));
            passtext->clear();
            passcheck();
        } else if (preset > 0) {
            givendiscount(preset);
            dialogs::msgBox(format::cstr(session_.bill().header().discount) +
                                QStringLiteral("% will be deducted from the Bill Total,for ") +
                                format::cstr(session_.bill().header().perpeop) +
                                QStringLiteral(" guests...."),
                            dialogs::Icon::Information);
            savebill();
            readbill(table->text());
        } else {
            dialogs::msgBox(QStringLiteral("Sorry, but you are not authorised to use this option"),
                            dialogs::Icon::Critical);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::orderentry
