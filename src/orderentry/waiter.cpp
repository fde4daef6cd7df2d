// The waiter and the guest count of the bill on the order entry screen: choosing the waiter,
// the automatic clock-in of a waiter who was chosen, and the guest keys.
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <functional>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "staff/rules/pincode.h"
#include "tables/padform.h"
#include "tables/rules/billnumber.h"

namespace tillora::orderentry {

namespace {

const QString kCashSale = QStringLiteral("Cash Sale");
const QString kTakeOut = QStringLiteral("Take Out (Away)");  // the take-away table's caption
constexpr double kMostGuests = 20000;

using app::sharedDatabase;
bool hasOpenPeriod(db::Database shared, const QString& name) {
    return !shared
                .scalar(QStringLiteral("SELECT 1 FROM timesheet WHERE staffname = ? AND "
                                       "dateout = '0' LIMIT 1"),
                        {name})
                .isNull();
}

// Labels that answer a touch, and the staff list that closes when the member looks elsewhere.
class Touches : public QObject {
  public:
    Touches(QWidget* window, QHash<QObject*, std::function<void()>> clicks, QObject* list,
            std::function<void()> leftList)
        : QObject(window), clicks_(std::move(clicks)), list_(list), leftList_(std::move(leftList)) {
        for (QObject* o : clicks_.keys()) o->installEventFilter(this);
        list_->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto click = clicks_.constFind(watched);
            if (click != clicks_.constEnd()) (*click)();
        } else if (watched == list_ && event->type() == QEvent::FocusOut) {
            // A box opening over the screen is no move elsewhere.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                leftList_();
        }
        return false;
    }

  private:
    QHash<QObject*, std::function<void()>> clicks_;
    QObject* list_;
    std::function<void()> leftList_;
};

}  // namespace

void enterceipt::watchclicks() {
    new Touches(service->window(),
                {{service, [this] { service_Click(); }},
                 {people, [this] { people_Click(); }},
                 {Label8, [this] { Label8_Click(); }}},
                stafflist, [this] { stafflist_LostFocus(); });
}

void enterceipt::service_Click() {
    swait_Click();
}

void enterceipt::swait_Click() {
    // With one member working the screen, the bills are that member's.
    if (serverallowed->text().trimmed() != QLatin1String("all")) return;
    if (!numkeys[1]->isHidden())
        for (auto& key : numkeys) key->setVisible(false);
    try {
        stafflist->clear();
        stafflist->setVisible(false);
        db::Database shared = sharedDatabase();
        const db::Recordset staff = db::Recordset::table(shared, QStringLiteral("stafflist"));
        for (db::Recordset rs = staff; !rs.eof(); rs.moveNext())
            stafflist->addItem(rs.text(QStringLiteral("staffname")));
        const preferences::RowRead setup = preferences::settings().reloadBusiness(shared);
        setup.requireRow();
        setup.require({"onnetwork"});
        if (business().onnetwork) {
            stafflist->setVisible(true);
            stafflist->setFocus();
            return;
        }
        tables::padform& pad = forms::loaded<tables::padform>();
        pad.ortext->setText(QStringLiteral("service"));
        pad.show();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::stafflist_Click() {
    const QListWidgetItem* item = stafflist->currentItem();
    if (!item) return;
    const QString name = item->text();
    try {
        db::Database shared = sharedDatabase();
        const db::Recordset member = db::Recordset::first(
            shared, QStringLiteral("stafflist"), QStringLiteral("staffname = ?"), {name.trimmed()});
        // A name whose member was deleted meanwhile counts as a member without standing.
        const bool found = !member.isEmpty();
        const QString storedName = found ? member.text(QStringLiteral("staffname")) : QString();
        const double pincode = found ? member.number(QStringLiteral("pincode")) : 0;
        const qlonglong access =
            found ? format::leadingDigits(member.text(QStringLiteral("accesscode"))) : 0;

        if (!hasOpenPeriod(shared, name)) {
            const preferences::RowRead setup = preferences::settings().reloadBusiness(shared);
            setup.requireRow();
            setup.require({"Nodes"});
            const bool clocking = !business().nodes;
            if (!business().autoclock && clocking && access < 4) {
                dialogs::msgBox(QStringLiteral("You must Clock in first, Thank you"),
                                dialogs::Icon::Critical);
                return;
            }
            globpin = pincode;
            setserver(storedName);
        }
        // A bill keeps the number it has: its split bills are found by it.
        if (format::val(session_.bill().header().billno) == 0)
            setbillno(QString::number(tables::nextBillNumber(shared)));
        stafflist->setVisible(false);
        setserver(name);
        savebill();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::stafflist_LostFocus() {
    stafflist->setVisible(false);
}

void enterceipt::service_Change() {
    try {
        if (session_.bill().header().server == kCashSale) setguests(1);
        if (table->text() == kTakeOut) {
            Image3->setVisible(true);
            const bool saved =
                !sharedDatabase()
                     .scalar(QStringLiteral("SELECT 1 FROM tables WHERE TableId = ? LIMIT 1"),
                             {table->text()})
                     .isNull();
            if (!saved) {
                // A loyalty customer's take-away order keeps its name and is nobody's clock-in.
                if (session_.bill().header().customernr > 0) return;
                tempcustname.clear();
            }
        }
        if (!business().autoclock || business().nodes) return;
        const QString waiter = session_.bill().header().server.trimmed();
        if (waiter.isEmpty() || waiter == kCashSale || globpin == 0) return;
        autoclockin(waiter);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::autoclockin(const QString& waiter) {
    // The waiter's own pincode goes on the time sheet, whoever was chosen before; the test and
    // the new row are one step, so two workstations never open two periods for one waiter.
    db::Database shared = sharedDatabase();
    db::Transaction unit(shared);
    const db::Recordset member = db::Recordset::where(shared, QStringLiteral("stafflist"),
                                                      QStringLiteral("staffname = ?"), {waiter});
    if (member.isEmpty() || hasOpenPeriod(shared, waiter)) return;
    shared.execute(QStringLiteral("INSERT INTO timesheet (staffname, datein, timein, tips, "
                                  "staffid, dateout, timeout) VALUES (?, ?, ?, 0, ?, '0', '0')"),
                   {waiter, locale::shortDate(clock::today()), locale::timeText(clock::time()),
                    member.value(QStringLiteral("pincode"))});
    unit.commit();
}

void enterceipt::people_Change() {
    if (guests() > kMostGuests) setguests(20000);
}

void enterceipt::people_Click() {
    qtyguest_Click();
}

void enterceipt::qtyguest_Click() {
    if (!stafflist->isHidden()) stafflist->setVisible(false);
    const bool open = !numkeys[1]->isHidden();
    for (auto& key : numkeys) key->setVisible(!open);
}

void enterceipt::numkeys_Click(int index) {
    if (index < 0 || index > 12) return;
    if (index < 10) {
        Text1->setText(QString::number(index));
        const QString typed = people->text() + Text1->text();
        setguests(format::val(typed), typed);
        return;
    }
    if (index == 10) {
        try {
            savebill();
        } catch (const db::DbError& e) {
            // The keys stay, so the count can be confirmed again.
            dialogs::unableToComplete(e.description());
            return;
        }
    }
    if (index != 11)
        for (auto& key : numkeys) key->setVisible(false);
    if (index != 10) setguests(0, QString());
}

QString enterceipt::memberloggedin() const {
    QString single = serverallowed->text().trimmed();
    if (!single.isEmpty() && single != QLatin1String("all")) return single;
    try {
        if (const std::optional<db::Recordset> member =
                staff::memberByPincode(sharedDatabase(), staffpin->text().trimmed()))
            return member->text(QStringLiteral("staffname"));
    } catch (const db::DbError&) {
        // In the error log; the order keeps the server it was given.
    }
    return session_.bill().header().server;
}

}  // namespace tillora::orderentry
