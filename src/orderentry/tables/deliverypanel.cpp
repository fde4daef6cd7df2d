// The home-delivery customer panel: the caller found among the loyalty members by phone, by
// number or from the list of names, the details the driver needs checked, the customer added
// to the members, and "Create Order", which records the delivery and opens its bill.
#include <algorithm>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "tables/rules/orders.h"

namespace tillora::orderentry {

namespace {

const QString kNotFound = format::lines(
    {QStringLiteral("INFORMATION"), QString(22, QLatin1Char('=')),
     QStringLiteral("Sorry, but no customer with this ID or Phone Number could be located"),
     QStringLiteral("Would you like to add this customer's information to the Customer "
                    "Database ?")});

void critical(const QString& text) {
    dialogs::msgBox(text, dialogs::Icon::Critical);
}

// Both lookups keep this answer in addcustomer. Nothing is added at that moment: orderbutt_Click
// adds the member once the order is recorded.
bool askToAdd() {
    return dialogs::msgBox(kNotFound, dialogs::Icon::Question, dialogs::Buttons::YesNo) ==
           dialogs::Answer::Yes;
}

}  // namespace

// The caller id in tacustid is left alone, so the lookups can empty the details and still search
// for the number typed. A caller that is done with the id clears it as well.
void enterceipt::emptypanel() {
    taname->clear();
    tastreet->clear();
    tasuburb->clear();
    taphone->clear();
    tacomment->clear();
}

// Stops at the first box that fails, in the order listed, so one message is shown at a time.
// Returns 0 once a refusal has been shown and 1 when the details may be used.
int enterceipt::checkform() {
    // Blanks alone name no customer and give the driver no number to call.
    const std::pair<QString, const char*> boxes[] = {
        {taname->text().trimmed(), "You must enter a CUSTOMER NAME, Please try again"},
        {tastreet->toPlainText(), "You must enter a STREET NAME AND NUMBER, Please try again"},
        {tasuburb->text(), "You must enter a SUBURB, Please try again"},
        {taphone->text().trimmed(), "You must enter a CUSTOMER PHONE NUMBER, Please try again"}};
    for (const auto& [text, message] : boxes)
        if (text.isEmpty()) {
            critical(QString::fromLatin1(message));
            return 0;
        }
    const QString phone = taphone->text();
    // A phone text such as "none" is refused here, while "ext 12" passes on its digits.
    if (std::none_of(phone.begin(), phone.end(), [](QChar c) { return c.isDigit(); })) {
        critical(
            QStringLiteral("The CUSTOMER PHONE NUMBER must hold at least one digit, Please "
                           "try again"));
        return 0;
    }
    return 1;
}

// Returns the new member's number, or nothing when the form is refused, the database fails or the
// name is taken. orderbutt_Click needs that number to put the new member on the bill.
std::optional<qlonglong> enterceipt::savecustinfo() {
    if (checkform() == 0) return std::nullopt;
    tables::NewMember member{taname->text(),  tastreet->toPlainText(),  tasuburb->text(),
                             taphone->text(), tacomment->toPlainText(), clock::today()};
    if (member.comment.isEmpty()) member.comment = QStringLiteral("na");
    std::optional<qlonglong> id;
    try {
        id = tables::addMember(app::sharedDatabase(), member);
    } catch (const db::DbError&) {
        return std::nullopt;  // nothing was added; the failure is in the error log
    }
    if (!id) {
        critical(format::lines(
            {QStringLiteral("A Loyalty Member with the Name ") + taname->text().toUpper() +
                 QStringLiteral(" does already exist"),
             QStringLiteral("Please alter the name and try again"), QStringLiteral("Thank you")}));
        return std::nullopt;
    }
    // The number the database gave the member, so the order and the bill name this member.
    tacustid->setText(QString::number(*id));
    dialogs::msgBox(QStringLiteral("The Customer's details have been successfully recorded"),
                    dialogs::Icon::Information);
    return id;
}

void enterceipt::savebutt_Click() {
    savecustinfo();
}

void enterceipt::hidbutt_Click() {
    hdframe->setVisible(false);
}

// Both checks come before anything is written, so a refusal here leaves the form filled for
// correction. The delivery is recorded next, then the customer is settled, and the bill is shown
// last.
void enterceipt::orderbutt_Click() {
    if (checkform() == 0) return;
    if (!tacash->isChecked() && !tacard->isChecked()) {
        critical(QStringLiteral("Please select a Payment type"));
        return;
    }
    billcustname = taname->text();
    const QString callerId = tacustid->text().trimmed();
    const tables::DeliveryOrder order{
        taname->text(),
        tastreet->toPlainText(),
        tasuburb->text(),
        taphone->text(),
        tacard->isChecked(),
        callerId,
        tacomment->toPlainText().isEmpty() ? QStringLiteral("na") : tacomment->toPlainText(),
        clock::time()};
    std::optional<qlonglong> number;
    try {
        number = tables::placeDelivery(app::sharedDatabase(), order);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (!number) {
        critical(format::lines({QStringLiteral("An Delivery Order with this Customer Name does "
                                               "already exist"),
                                QStringLiteral("Please alter the name slightly and try again")}));
        emptypanel();
        tacustid->clear();
        taname->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A member found by the panel stays the bill's customer: the caller id may be a phone
    // number, which names no member.
    if (!callerId.isEmpty() && session_.bill().header().customernr < 1)
        showcustomer(tacustid->text());
    // This follows the recorded order, so a refused delivery adds no member. If adding fails, the
    // order still goes ahead with the customer the bill already has.
    if (addcustomer)
        if (const std::optional<qlonglong> added = savecustinfo())
            showcustomer(QString::number(*added));

    const QString id = tables::deliveryId(*number);
    if (!takeorder(id)) return;
    try {
        // The name is still read from its box here, so the panel is emptied only afterwards. A
        // database error skips the emptying and leaves the details on screen.
        showbill(taname->text(), custbirthdate, *number);
        // The panel's boxes go with the order.
        emptypanel();
        tacustid->clear();
        hdframe->setVisible(false);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Serves both the number typed and the name picked from the list. A value the member lacks leaves
// its box as it stands; tacustid_Enter has emptied the boxes beforehand.
void enterceipt::getcust(const std::optional<tables::Member>& found) {
    if (!found) {
        addcustomer = askToAdd();
        tacustid->clear();
        return;
    }
    taname->setText(found->cname);
    if (found->address) tastreet->setPlainText(*found->address);
    if (found->suburb) tasuburb->setText(*found->suburb);
    if (found->phone) taphone->setText(*found->phone);
    if (found->comment) tacomment->setPlainText(*found->comment);
    // Kept for showbill, which orderbutt_Click calls later.
    custbirthdate = found->birthdate;
    showcustomer(QString::number(found->id));
}

void enterceipt::tacustid_Enter() {
    // An empty id returns before the panel is emptied, so details typed by hand survive.
    if (tacustid->text().trimmed().isEmpty()) return;
    emptypanel();
    if (tables::readNumber(tacustid->text()) == 0) {
        tacustid->clear();
        critical(
            QStringLiteral("Please enter Numbers or Letters only to locate a loyalty "
                           "customer"));
        return;
    }
    try {
        getcust(tables::findMember(app::sharedDatabase(), tacustid->text()));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// An id that reads as 0 is dropped without a message and the details stay, unlike in
// tacustid_Enter, which empties the panel and reports it.
void enterceipt::tacustid_LostFocus() {
    if (tables::readNumber(tacustid->text()) == 0) {
        tacustid->clear();
        return;
    }
    emptypanel();
    // The previous customer comes off the bill before the search, so a failed or unmatched lookup
    // cannot leave that member on it.
    showcustomer(QString());
    // A lookup that fails leaves the boxes empty; the member types the details.
    std::optional<tables::Member> found;
    try {
        found = tables::findMember(app::sharedDatabase(), tacustid->text());
    } catch (const db::DbError&) {
        return;
    }
    if (!found) {
        addcustomer = askToAdd();
        // After a No the list of names is shown, so the member can still be picked there; after a
        // Yes it is hidden. The number typed stays in its box.
        custcombo->setVisible(!addcustomer);
        return;
    }
    taname->setText(found->cname);
    tastreet->setPlainText(found->address.value_or(QString()));
    tasuburb->setText(found->suburb.value_or(QString()));
    taphone->setText(found->phone.value_or(QString()));
    tacomment->setPlainText(found->comment.value_or(QString()));
    showcustomer(QString::number(found->id));
}

void enterceipt::custcombo_Click() {
    try {
        getcust(tables::findMemberNamed(app::sharedDatabase(), custcombo->currentText()));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::taname_Change() {
    // Blank text is ignored, so emptying the panel keeps the last name in tempcustname, which
    // retrievecust writes on the bill.
    if (!taname->text().trimmed().isEmpty()) tempcustname = taname->text();
}

}  // namespace tillora::orderentry
