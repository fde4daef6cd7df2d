// "Clear Check/Table" and "VOID" on the order entry screen: a paid bill (or one with nothing
// on it) leaves its table, an unpaid bill is cancelled. The bill's rows go only while this
// workstation holds the table, and the table is released once they are gone.
#include <QColor>
#include <QIcon>
#include <QPalette>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/tables/lockrefusal.h"
#include "recording/rules/vouchers.h"
#include "tables/rules/tablelock.h"

namespace tillora::orderentry {

namespace {

constexpr int kTableButtons = 48;

const QString kOnlyUnpaid = format::lines({QStringLiteral("Important"), QString(22, u'='),
                                           QStringLiteral("Only unpaid tables/bills/checks can "
                                                          "be voided")});

// True when this workstation holds `id`, taking it when nobody does; otherwise the refusal is
// shown and nothing may be deleted.
bool holdsTable(const QString& id, const QString& me) {
    const tables::LockCheck check = tables::openingCheck(app::sharedlocation().folder, id, me);
    return tables::heldHere(check);
}

}  // namespace

void enterceipt::resbill_Click() {
    if (bill[0]->isHidden()) {
        dialogs::msgBox(QStringLiteral("Please select a Table you want to clear, and try again"),
                        dialogs::Icon::Exclamation);
        return;
    }
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to delete table no ") + table->text(),
                        dialogs::Icon::Exclamation,
                        dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    disc->setVisible(false);
    Label7->setVisible(false);
    showdiscount(Money());
    if (!tableready()) return;

    const QString id = table->text().trimmed();
    try {
        ncbutt->setEnabled(false);
        passtext->clear();
        resact();
        setguests(1);
        drinktotal->clear();
        // A bill with nothing on it is cleared as a paid one is.
        const Clearing clearing = session_.clearing();
        if (clearing.markpaid) markpaid(true);

        if (clearing.clear == Clear::Paid || clearing.clear == Clear::Empty) {
            if (!holdsTable(id, pcid->text())) {
                clrall();
                return;
            }
            unmarkpaid();
            for (int i = 0; i < kTableButtons; ++i) {
                QPushButton* b = Command1[i];
                if (b->property("tag").toString() != id) continue;
                QPalette p = b->palette();
                p.setColor(QPalette::Button, Qt::white);
                b->setPalette(p);
                b->setProperty("backcolor", QColor(Qt::white));
                b->setIcon(QIcon());
                b->setProperty("picture", false);
                break;
            }
            QPalette black = paidtext->palette();
            black.setColor(QPalette::Base, Qt::black);
            paidtext->setPalette(black);
            syncheader();
            db::Database shared = app::sharedDatabase();
            // A table without a header keeps its bill, its lines and its lock.
            const Removal how = clearing.clear == Clear::Empty ? Removal::Empty : Removal::Paid;
            if (!toldback(session_.removebill(shared, how, service->text(), clock::now()))) return;
            clearlines();
        } else if (clearing.clear == Clear::Unpaid) {
            dialogs::msgBox(QStringLiteral("Table..") + id +
                                QStringLiteral(" has not paid yet..cannot clear it"),
                            dialogs::Icon::Information);
        }

        // Paid or not, the screen leaves the table.
        unlocktable(id);
        clrall();
        for (QWidget* c :
             std::initializer_list<QWidget*>{bill[0], service, table, people, drinktotal,
                                             Labeltotal[1], billtotal, disc, Label7})
            c->setVisible(false);
        // The buttons show the tables' own names again, a personalised caption gone.
        fillTableButtons(12);
        showTableButtons();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::voidbutt_Click() {
    if (session_.voidasked() == Voiding::Paid) {
        dialogs::msgBox(kOnlyUnpaid, dialogs::Icon::Critical);
        return;
    }
    if (dialogs::msgBox(format::lines({QStringLiteral("IMPORTANT"), QString(22, u'='),
                                       QStringLiteral("Are you sure you want to VOID this "
                                                      "Table/Bill/Check")}),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    try {
        syncheader();
        // Once anything went to kitchen or bar, a manager's pincode decides.
        if (session_.voidconfirmed(app::sharedDatabase()) == Voiding::Sent) {
            destext->setText(QStringLiteral("void"));
            passtext->clear();
            passcheck();
            return;
        }
        // The bill gone, the split-bill view is reset with it: the screen's buttons enabled
        // again, No Charge waiting for the next bill's line.
        if (voidtable()) splitreset();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

bool enterceipt::voidtable() {
    const QString id = table->text().trimmed();
    // No table on screen: no bill to void, no table to hold.
    if (id.isEmpty()) {
        clrall();
        return true;
    }
    if (!holdsTable(id, pcid->text())) return false;
    syncheader();
    db::Database shared = app::sharedDatabase();
    if (!toldback(session_.removebill(shared, Removal::Void, service->text(), clock::now()))) {
        dialogs::msgBox(kOnlyUnpaid, dialogs::Icon::Critical);
        return false;
    }
    unlocktable(id);
    clrall();
    return true;
}

bool enterceipt::toldback(const std::optional<recording::TakenBack>& back) {
    if (!back) return false;
    for (const QString& id : back->used)
        dialogs::msgBox(recording::usedvouchermessage(id), dialogs::Icon::Information);
    return true;
}

}  // namespace tillora::orderentry
