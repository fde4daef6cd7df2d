// The lines of the split bill open: a touch on a line of the bill moves one unit onto it, a
// touch on one of its own lines gives a unit back; its total, and its storing; and the marks
// on the bill once it is paid.
#include <QBrush>
#include <QColor>

#include "bill/columns.h"
#include "bill/splitbill.h"
#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

namespace {

using dialogs::Icon;

// A notice: its heading, a rule of `rule` "=" and its text.
void notice(int rule, const QString& text, const QString& title = QString()) {
    dialogs::msgBox(
        format::lines({QStringLiteral("INFORMATION"), QString(rule, QLatin1Char('=')), text}),
        Icon::Information, dialogs::Buttons::Ok, title);
}

// The name of a split bill that has none, asked of the member.
QString askName() {
    return dialogs::inputBox(QStringLiteral("Please assign a Name this order, thank you"));
}

void paidAlready() {
    notice(27, QStringLiteral("This Split has been paid, no items can be added to it"));
}

}  // namespace

bill::SplitSettings enterceipt::splitsettings() const {
    bill::SplitSettings s;
    s.mode = bill::taxMode(business().incltax, business().taxcasc);
    s.dualtax = business().dualtax;
    s.roundingCents = roundingcents_;
    s.percent = session_.bill().header().discount;
    return s;
}

void enterceipt::showsplit(const char* format) {
    forms::Grid& grid = *splitbill;
    grid.clearGrid();
    grid.setRowsWithHeader(1);
    grid.setFormatString(QString::fromLatin1(format));
    for (const bill::SplitLine& line : session_.split().current().lines())
        grid.addRow(bill::splitCells(line));
}

void enterceipt::showsplitboxes() {
    const bool shown = !business().incltax;
    for (QWidget* c :
         {static_cast<QWidget*>(Label15.data()), static_cast<QWidget*>(Label17.data()),
          static_cast<QWidget*>(subtext.data()), static_cast<QWidget*>(taxtext.data())})
        c->setVisible(shown);
}

void enterceipt::namesplit() {
    session_.split().name(askName);
    sbname->setText(session_.split().current().name());
}

void enterceipt::addtosplitbill() {
    // A paid split bill takes nothing, before its name is asked.
    if (session_.split().current().paid()) {
        paidAlready();
        return;
    }
    session_.split().pick(billrowsel() - 1);
    splitlocpos->setText(QString::number((*session_.split().picked() + 1) * bill::column::kCount));
    namesplit();
    try {
        db::Database shared = app::sharedDatabase();
        syncheader();
        const bill::MoveResult moved = session_.split().moveUnit(
            shared, session_.bill(), splitsettings(), session_.figures().due);
        switch (moved) {
            case bill::MoveResult::Ignored:
                return;
            case bill::MoveResult::Paid:
                paidAlready();
                return;
            case bill::MoveResult::PaidFor:
                dialogs::msgBox(QStringLiteral("All of the selected items have been paid for, "
                                               "this item will not be transfered"),
                                Icon::Information, dialogs::Buttons::Ok,
                                QStringLiteral("Tillora INFO"));
                return;
            case bill::MoveResult::AllSplit:
                notice(32, QStringLiteral("All Quantities ordered from this Item have been "
                                          "added to this or other split bills on this table"));
                return;
            case bill::MoveResult::NotFound:
                // The bill changed since it was shown: it is shown again as it stands.
                readbill(table->text());
                return;
            case bill::MoveResult::Exceeds:
                // The unit stays on the bill: the split bill is as it was.
                notice(35,
                       QStringLiteral("This Bill has been completely split (on one ore more "
                                      "split bills)"),
                       QStringLiteral("Tillora INFO"));
                break;
            case bill::MoveResult::Moved:
                break;
        }
        showsplitboxes();
        if (business().incltax) {
            subtext->setText(QStringLiteral("0"));
            subtax->setVisible(false);
            subtax->setText(QStringLiteral("0"));
        } else {
            subtext->setText(QStringLiteral("0.00"));
            taxtext->setText(QStringLiteral("0.00"));
        }
        showsplit(bill::kSplitFormat);
        splitotal();
        readbill(table->text());
        readsplit();
        bill[0]->setFormatString(QString::fromLatin1(kBillFormat));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::splitotal() {
    const bill::SplitTotals t = session_.split().totals(splitsettings());
    if (t.subtext) subtext->setText(*t.subtext);
    if (t.taxtext) taxtext->setText(*t.taxtext);
    splitbilltotal->setText(t.shown);
}

bool enterceipt::savesplitbill() {
    // A split bill is stored once it has something to pay.
    if (session_.split().due().isZero()) return true;
    namesplit();
    try {
        db::Database shared = app::sharedDatabase();
        session_.split().save(shared);
        return true;
    } catch (const db::DbError& e) {
        dialogs::msgBox(QStringLiteral("Tillora has encountered the following Error:\r") +
                            format::str(e.number()) + QLatin1Char(' ') + e.description(),
                        Icon::Critical);
        return false;
    }
}

void enterceipt::splitbill_Click() {
    if (session_.split().current().paid()) {
        dialogs::msgBox(QStringLiteral("This Splitbill cannot be altered, it has been paid"),
                        Icon::Critical);
        return;
    }
    const int index = splitbill->currentRow();
    try {
        db::Database shared = app::sharedDatabase();
        if (!session_.split().takeUnitBack(shared, index, splitsettings())) return;
        showsplit(bill::kSplitFormat);
        splitotal();
        readbill(table->text());
        printcheck();
    } catch (const db::DbError& e) {
        dialogs::msgBox(
            QStringLiteral("Tillora has encountered the following error: ") + e.description(),
            Icon::Critical);
    }
}

void enterceipt::splitdisplay() {
    forms::Grid& main = *bill[0];
    for (const bill::SplitLine& line : session_.split().current().lines()) {
        const QString& text = line.itemname;
        const double qty = line.qty;
        // The first line of the bill with that text, letter case counting, shows the units paid.
        for (int r = 1; r < main.rowsWithHeader(); ++r) {
            if (main.textMatrix(r, bill::column::Description) != text) continue;
            main.setTextMatrix(
                r, bill::column::Paid,
                format::cstr(qty + format::val(main.textMatrix(r, bill::column::Paid))));
            main.setTextMatrix(r, bill::column::Prn, main.textMatrix(r, bill::column::Prn));
            if (QTableWidgetItem* cell = main.item(r - 1, bill::column::Prn))
                cell->setBackground(QBrush(QColor(255, 255, 0)));
            break;
        }
    }
    savebill();
}

}  // namespace tillora::orderentry
