// Orders without a table: the open take-away and delivery orders as buttons of the take-away
// frame, "Home Delivery", "Create New Order" for both kinds (the take-away order made here,
// the delivery order by the customer panel), opening an order from its button and "HIDE".
// An order is held for this workstation through its lock file, like a table, while it is on
// screen.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "orderentry/tables/lockrefusal.h"
#include "printing/deliverylog.h"
#include "tables/rules/billnumber.h"
#include "tables/rules/orders.h"
#include "tables/rules/tablelock.h"

namespace tillora::orderentry {

namespace {

// Lists the open take-away or delivery orders as buttons, creates take-away orders and reopens an
// order from its button. The heading label holds the mode: its text decides which kind is listed
// and which way a new order goes. The buttons hold state too, since their captions are compared to
// refuse duplicate names and their tags carry the ids that are opened. A new order gets its number
// first, then its id from that number, then its lock, and only then is it written and read back.
const QString kDeliveryHeading = QStringLiteral("Open Home Delivery Bills/Checks");
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

void setVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

void setFontSize(QWidget* control, int points) {
    QFont f = control->font();
    f.setPointSize(points);
    control->setFont(f);
}

// Makes names comparable, so " Anna " and "anna" count as the same customer.
QString sameCase(const QString& text) {
    return text.trimmed().toLower();
}

// Three kinds of answer are invited, but createtakeaway tells only two apart: text that reads as a
// number is looked up as a member, the rest is taken as a name.
const QString kTakeAwayPrompt =
    format::lines({QStringLiteral("CREATING A TAKE AWAY/OUT ORDER"), QString(69, QLatin1Char('-')),
                   QStringLiteral("Please enter the Customer name and Phone Number"),
                   QStringLiteral("or"), QStringLiteral("Customers Loyalty ID"),
                   QStringLiteral("or"), QStringLiteral("Customer Loyalty Phone Number only")});

}  // namespace

// Compares the whole heading, so whoever changes that label also changes the kind of order handled
// here.
bool enterceipt::deliveryshown() const {
    return Label18->text() == kDeliveryHeading;
}

void enterceipt::viewopenbills() {
    const bool delivery = deliveryshown();
    driverbutt->setVisible(delivery);
    // Read before the buttons are touched, so a database error leaves the earlier captions and
    // tags in place.
    const QVector<tables::OpenOrder> orders = tables::openOrders(
        app::sharedDatabase(),
        QString::fromLatin1(delivery ? tables::kDeliveryKind : tables::kTakeOutKind));
    takeframe->setVisible(true);
    for (const QPointer<QPushButton>& b : takebutt) {
        b->setText(QString());
        QPalette p = b->palette();
        p.setColor(QPalette::Button, kWhite);
        b->setPalette(p);
        // An invalid value removes the dynamic property altogether.
        b->setProperty("backcolor", QVariant());
        b->setProperty("tag", QString());
        b->setVisible(false);
    }
    int n = 0;
    for (const tables::OpenOrder& order : orders) {
        // Orders beyond the number of buttons are not shown; with 20 buttons and 23 orders the
        // last three are left out.
        if (n >= int(takebutt.size())) break;
        takebutt[n]->setText(order.name);
        takebutt[n]->setProperty("tag", order.tableId);
        takebutt[n]->setVisible(true);
        ++n;
    }
}

void enterceipt::newbillsettings() {
    Label13->setVisible(!business().incltax);
    setVisible({Label14, subtotal, subtax, passframe, disc, Label7}, false);
    setVisible({messbutt[0], custno, custbal, starttime, Label8, Label3, Label10, rounded}, true);
    vouchbutt->setEnabled(true);
    custbal->setText(QString());
    // A new order starts now, whereas openworkingarea leaves the time blank for the stored bill or
    // completeheader to fill.
    starttime->setText(locale::timeText(clock::time()));
    loyalr->clear();
    setfigure(&bill::Header::perpeop, 0, QString());
    showdiscount(Money());
    ncbutt->setEnabled(false);
    QPalette p = table->palette();
    p.setColor(QPalette::Window, kRed);
    table->setPalette(p);
    table->setAutoFillBackground(true);
    drcount->clear();
    markpaid(false);
    clearlines();
    setFontSize(bill[0], 11);
    bill[0]->setFormatString(QString::fromLatin1(kBillFormat));
}

// Takes the new order's lock before giving up the previous one, so a refusal leaves the session on
// the order it had. Unlike taketable it does not clear the screen.
bool enterceipt::takeorder(const QString& id) {
    const QString folder = app::sharedlocation().folder;
    const tables::LockCheck check = OrderSession::take(folder, id, pcid->text());
    if (!tables::heldHere(check)) return false;
    if (const std::optional<QString> before = session_.moveto(id)) unlocktable(*before);
    return true;
}

void enterceipt::Command8_Click() {
    try {
        showcustomer(QString());
        bill[0]->setVisible(true);
        setfigure(&bill::Header::rowdiv, 1);
        billno->setVisible(false);
        setVisible({table, service, people, drinktotal, Labeltotal[1], billtotal}, true);
        newbillsettings();
        setserver(QStringLiteral("Delivery"));

        // Has to be set before viewopenbills below, which reads it to choose delivery orders and
        // show the driver button.
        Label18->setText(kDeliveryHeading);
        for (const QPointer<QPushButton>& b : takebutt)
            if (b->isVisibleTo(window())) b->setVisible(false);
        takeframe->setVisible(true);
        Image8->setVisible(true);
        Image6->setVisible(false);

        // Emptied first, or each further touch would add the member names again.
        custcombo->clear();
        custcombo->addItems(tables::memberNames(app::sharedDatabase()));
        custcombo->setCurrentIndex(-1);  // no name is chosen until the member chooses one
        viewopenbills();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::Command10_Click() {
    custcombo->setVisible(true);
    try {
        // Only an empty grid gets a new number; a bill that already has lines keeps its own.
        if (bill[0]->rowsWithHeader() <= 1)
            setbillno(QString::number(tables::nextBillNumber(app::sharedDatabase())));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // The order's id is built from this number, so one that reads as zero is replaced by 1.
    if (format::val(session_.bill().header().billno) == 0) setbillno(QStringLiteral("1"));

    // For a delivery only the customer panel is prepared and shown; no order is written here.
    if (deliveryshown()) {
        setserver(QStringLiteral("Delivery-"));
        addcustomer = false;
        custbirthdate.clear();
        hdframe->setVisible(true);
        hdframe->raise();
        tacustid->setFocus(Qt::OtherFocusReason);
        return;
    }

    setserver(QStringLiteral("Take out/away"));
    // Asks again only after a name clash. An empty answer gives up without creating an order.
    for (;;) {
        const QString answer = dialogs::inputBox(kTakeAwayPrompt);
        if (answer.trimmed().isEmpty()) return;
        if (createtakeaway(answer)) return;
    }
}

// The result means "stop asking", not "created": false comes back only for a name already in use,
// while a failed lookup, a refused lock or a database error also returns true once it has been
// dealt with.
bool enterceipt::createtakeaway(const QString& answer) {
    // Names typed for the open orders listed here never repeat; captions that read as numbers
    // are phone numbers and never clash.
    for (const QPointer<QPushButton>& b : takebutt)
        if (tables::readNumber(b->text()) == 0 && sameCase(b->text()) == sameCase(answer)) {
            dialogs::msgBox(QStringLiteral("The name you have entered does already exist, please "
                                           "use a different varation of the name for this order"),
                            dialogs::Icon::Critical);
            return false;
        }

    const QString id = tables::takeAwayId(qlonglong(format::val(session_.bill().header().billno)));
    QString nameline = answer;
    bool unmatched = false;  // a number that names no member
    if (tables::readNumber(answer) == 0) {
        setserver(QStringLiteral("Take Out-"));
    } else {
        std::optional<tables::Member> found;
        try {
            found = tables::findMember(app::sharedDatabase(), answer);
        } catch (const db::DbError& e) {
            // Nothing is written for an order whose customer could not be looked up.
            dialogs::unableToComplete(e.description());
            return true;
        }
        if (!found) {
            unmatched = true;
            setserver(QStringLiteral("Take Out-"));
        } else {
            // The first check could not catch this, because the member typed a number; now the
            // name found for it is compared with the listed orders.
            for (const QPointer<QPushButton>& b : takebutt)
                if (sameCase(b->text()) == sameCase(found->cname)) {
                    dialogs::msgBox(
                        QStringLiteral("An Order with the same customer exists already, please "
                                       "use a different varation of the name for this order"),
                        dialogs::Icon::Critical);
                    return false;
                }
            // A member "Ann Lee" with phone 5550100 gives "Ann Lee 5550100", stored below as
            // "####Ann Lee 5550100####". Without a phone the name keeps a trailing blank.
            nameline = found->cname + QLatin1Char(' ') + found->phone.value_or(QString());
            showcustomer(QString::number(found->id));
            tempcustname = answer;
        }
    }
    // Nothing has been written yet, so a refused lock leaves no half-made order behind.
    if (!takeorder(id)) return true;
    table->setText(id);
    try {
        billupdate(QStringLiteral("####") + nameline + QStringLiteral("####"),
                   QStringLiteral("tempcust"), ItemSlots::kSpecial);
        setFontSize(table, 13);
        setguests(1);
        takeframe->setVisible(false);
        newbillsettings();
        markprinted(false);
        savebill();
        // The grid is emptied and the bill read back under its id, so the screen shows the order
        // as stored.
        clearlines();
        readbill(id);
        // A touch on the box puts a member on the bill.
        if (unmatched) showcustomer(QStringLiteral("Personlise Bill"));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    return true;
}

void enterceipt::takebutt_Click(int index) {
    if (index < 0 || index >= int(takebutt.size())) return;
    QPushButton* touched = takebutt[index];
    const QString id = touched->property("tag").toString();
    // Comes before any change to the screen, so a refused order leaves the list up for another
    // choice.
    if (!takeorder(id)) return;
    suppressplan = true;
    // The button's caption becomes the customer name that paymentrequest hands to the payment
    // screen.
    billcustname = touched->text();
    setVisible({qtyguest, swait}, true);
    takeframe->setVisible(false);
    for (const QPointer<QPushButton>& b : takebutt)
        if (b->isVisibleTo(window())) b->setVisible(false);
    try {
        readbill(id);
        printcheck();
        setFontSize(table, 12);
        Image3->setVisible(true);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// Also clears the order on screen, not just the list. The buttons are hidden before the frame
// because isVisibleTo would report false for them afterwards.
void enterceipt::Command9_Click() {
    for (const QPointer<QPushButton>& b : takebutt)
        if (b->isVisibleTo(window())) b->setVisible(false);
    takeframe->setVisible(false);
    clrall();
}

void enterceipt::driverbutt_Click() {
    forms::instance<printing::deliverylog>().show();
}

}  // namespace tillora::orderentry
