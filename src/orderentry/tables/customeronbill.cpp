// The customer on the bill: a touch on the customer box puts a loyalty member (found by
// number or phone) or a plain name on the bill, and the member's would-be balance after the
// bill is shown against the member's credit limit.
#include "bill/amounts.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "tables/rules/orders.h"

namespace tillora::orderentry {

namespace {

void setColours(QLabel* label, const QColor& back, const QColor& text) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

}  // namespace

void enterceipt::custno_Click() {
    if (guests() < 1 || session_.bill().header().server.trimmed().isEmpty()) {
        dialogs::msgBox(QStringLiteral("Please enter the name of the server and the amount of "
                                       "guests sitting on the table\r\r") +
                            QString(46, QLatin1Char(' ')) + QStringLiteral("THANK YOU"),
                        dialogs::Icon::Information);
        return;
    }
    if (session_.bill().header().customernr > 0) return;
    tempcustname.clear();
    const QString answer = dialogs::inputBox(
        QStringLiteral("Please Enter the Loyalty customer's ID, the Loyalty Customor's Phone "
                       "Number\rOr the Customers Name"));
    if (answer.isEmpty()) return;
    showcustomer(answer);
    tempcustname = answer;
    retrievecust();
}

void enterceipt::retrievecust() {
    if (tempcustname.trimmed().isEmpty()) return;
    const auto nameline = [this] {
        billupdate(QStringLiteral("####") + tempcustname + QStringLiteral("####"),
                   QStringLiteral("tempcust"), ItemSlots::kSpecial);
    };
    const auto refused = [this] {
        dialogs::msgBox(format::lines({QStringLiteral("Please do not use Spaces when "
                                                      "personalising the Bill"),
                                       QStringLiteral("If you have used SPACES in Customer's "
                                                      "phone number, then please remove them")}),
                        dialogs::Icon::Critical);
        showcustomer(QStringLiteral("Peronalise Bill"));
    };
    try {
        if (tables::readNumber(custno->text()) == 0) {
            nameline();
            return;
        }
        const QString key = custno->text().trimmed();
        if (key.contains(QLatin1Char(' '))) {
            refused();
            return;
        }
        const std::optional<tables::Member> found = tables::findMember(app::sharedDatabase(), key);
        if (!found) {
            const dialogs::Answer use = dialogs::msgBox(
                QStringLiteral("Sorry, But a Customer, with the this ID or Phone Number could not "
                               "be lcoated,would you like to use it as a Name on this Bill ?"),
                dialogs::Icon::Question, dialogs::Buttons::YesNo);
            if (use == dialogs::Answer::Yes) {
                // The number typed is a name here, never the bill's customer.
                showcustomer(QStringLiteral("Personalise Bill"));
                nameline();
            } else {
                table->setText(QString());
                showcustomer(QStringLiteral("Personalise Bill"));
            }
            return;
        }

        // The member's lines go onto a bill only: a screen without a table id writes nothing.
        if (!takesorders()) return;
        commtext->setText(found->comment.value_or(QString()));
        const QDate born = tables::storedDate(found->birthdate);
        const bool birthday = born.isValid() && born == clock::today();
        if (birthday)
            dialogs::msgBox(QStringLiteral("ATTENTION STAFF!!!!!!!!!! ITS THE CUSTOMERS BIRTHDAY "
                                           "TODAY!!!!!!!!!!!"),
                            dialogs::Icon::Critical);
        setfigure(&bill::Header::discount, found->percentdiscount);
        setfigure(&bill::Header::perpeop, guests(), people->text());
        starttime->setText(locale::timeText(clock::time()));
        showcustomer(QString::number(found->id));
        // A paid bill stays paid: the customer is put on it, and it is not to be paid again.
        if (!billpaid()) {
            markpaid(false);
            markprinted(false);
        }
        db::Database shared = app::sharedDatabase();
        {
            db::Transaction unit(shared);
            savebill();
            session_.bill().addCustomerHeader(shared, found->cname, birthday);
            unit.commit();
        }
        readbill(table->text());
    } catch (const db::DbError&) {
        refused();
    }
}

void enterceipt::checkcustbal(Money itemprice) {
    std::optional<tables::Member> member;
    try {
        member = tables::memberNumbered(app::sharedDatabase(),
                                        qlonglong(session_.bill().header().customernr));
    } catch (const db::DbError&) {
        return;  // the balance shown stays; the failure is in the error log
    }
    if (!member) return;
    // What the member would owe with this bill, shown and held against the limit to the cent.
    const Money after = bill::toCents(member->balance + (session_.figures().due + itemprice));
    custbal->setText(after.format(QStringLiteral("###0.00")));
    if (after > member->limit)
        setColours(custbal, QColor(255, 0, 0), QColor(255, 255, 255));
    else
        setColours(custbal, QColor(0, 255, 0), QColor(0, 0, 0));
}

}  // namespace tillora::orderentry
