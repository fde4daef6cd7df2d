/*
 * Keeps one function booking and its money while a deposit is taken, using controls that are not
 * shown to the user. The booking itself lives in booking_; setbooking replaces it, takedeposit
 * adjusts it, and both copy it into the controls through showbooking. Nothing reaches the database
 * until record writes the paid amount and balance. The controls must have been created before
 * these methods run, as they write into them.
 */
#include "customers/customerscreens.h"

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"

namespace tillora::customers {

funcform::funcform() : forms::StandinForm(QStringLiteral("funcform")) {}

// The booking's fields as its callers set and read them; not on the screen.
forms::Table funcform::controls() {
    using forms::Kind;
    using forms::slot;
    constexpr unsigned kCarried = forms::Unplaced | forms::Hidden;
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Hidden, .name = "doingdeposit", .slot = slot<&funcform::doingdeposit>},
        {.kind = Kind::Label,
         .name = "taxnotext",
         .flags = kCarried,
         .slot = slot<&funcform::taxnotext>},
        {.kind = Kind::Hidden, .name = "paidtext", .slot = slot<&funcform::paidtext>},
        {.kind = Kind::Hidden, .name = "customer", .slot = slot<&funcform::customer>},
        {.kind = Kind::Label,
         .name = "depositpaid",
         .flags = kCarried,
         .slot = slot<&funcform::depositpaid>},
        {.kind = Kind::Label,
         .name = "balancetext",
         .flags = kCarried,
         .slot = slot<&funcform::balancetext>},
    };
    return kControls;
}

void funcform::createControls(QWidget* w) {
    // The base form's controls are made first, then those of the table above, which fill this
    // class's own members.
    forms::StandinForm::createControls(w);
    forms::build(w, controls(), *this);
}

void funcform::setbooking(const FunctionBooking& booking) {
    booking_ = booking;
    showbooking();
}

// Copies one way, from booking_ to the controls; a text changed in a control is not read back.
void funcform::showbooking() {
    taxnotext->setText(booking_.bookingid);
    customer->setText(booking_.customer);
    depositpaid->setText(format::cstr(booking_.paid.toDouble()));
    // The balance shows at least one digit before the point and two after it, so 12.5 reads 12.50
    // and zero reads 0.00.
    balancetext->setText(booking_.balance.format(QStringLiteral("####0.00")));
}

void funcform::takedeposit(const payment::DepositResult& result) {
    // The balance is replaced while the paid amount grows: with 20 already paid, a deposit of 15
    // makes it 35. Subtracting the deposit from the balance here would count it twice.
    booking_.balance = result.balanceleft.roundedToCents();
    booking_.paid += result.paid;
    showbooking();
}

void funcform::prc() {
    // With no customer, as after clear, there is nothing to ask about.
    if (booking_.customer.isEmpty()) return;
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to print a booking receipt for ") +
                            booking_.customer,
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    const db::Recordset setup =
        db::Recordset::table(app::sharedDatabase(), QStringLiteral("setup"));
    // The emptiness test must come first, as the field can be read only when there is a setup row.
    // A missing row and a blank printer get the same message.
    if (setup.isEmpty() || setup.text(QStringLiteral("billprinter")).trimmed().isEmpty())
        dialogs::msgBox(QStringLiteral("A Bill printer has not been selected yet, please go to "
                                       "setup, and select a bill printer"),
                        dialogs::Icon::Critical);
}

void funcform::record() {
    db::Database shared = app::sharedDatabase();
    db::Transaction unit(shared);
    shared.execute(
        QStringLiteral("UPDATE functions SET paid = ?, balance = ? WHERE bookingid = ?"),
        {booking_.paid.toDouble(), booking_.balance.toDouble(), booking_.bookingid.trimmed()});
    unit.commit();
    // Set after the commit, so an error thrown by the update or the commit leaves the flag as it
    // was.
    doingdeposit->setText(QStringLiteral("false"));
}

void funcform::clear() {
    // The booking id is kept, and taxnotext, which shows it, is left alone to match; the customer
    // and both amounts are emptied.
    booking_ = {booking_.bookingid, {}, {}, {}};
    customer->clear();
    for (QLabel* label : {depositpaid.data(), balancetext.data()}) label->clear();
}

}  // namespace tillora::customers
