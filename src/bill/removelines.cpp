// Taking units off a bill line: the delete panel's buttons take one to four units, or all, off
// the selected line and the same number off its modifier lines; a line left with nothing is
// deleted. A line sent in full to kitchen or bar needs a pincode for that line.
#include <cmath>

#include "bill/amounts.h"
#include "bill/columns.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "startup/stforrm.h"

namespace tillora::orderentry {

namespace {

const QString kNoBill = QStringLiteral(
    "You must select a Table Number, Fill in the amount of people and who is servicing the "
    "table");

// The first tax's columns carry no number and the others end in 2 to 4, so index 0 gives
// "itemtaxperc" and index 2 gives "itemtaxperc3".
QString taxField(const char* field, int t) {
    return QString::fromLatin1(field) + (t == 0 ? QString() : QString::number(t + 1));
}

bool readsTrue(const QString& text) {
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Works the new line total from the row's stored itemsaleprice, not from the figures in the grid,
// and leaves the choice between deleting and updating to setlinefigures. A null price counts as 0.
void enterceipt::setlineqty(qlonglong rowid, double qty) {
    db::Database shared = db::Database::open(startup::glopath());
    const QVariant price = shared.scalar(
        QStringLiteral("SELECT itemsaleprice FROM tablecontent WHERE rowid = ?"), {rowid});
    setlinefigures(rowid, qty, bill::lineTotal(Money::fromDouble(price.toDouble()), qty));
}

void enterceipt::setlinefigures(qlonglong rowid, double qty, Money linetotal) {
    db::Database shared = db::Database::open(startup::glopath());
    // A quantity of zero or less removes the row, so callers can subtract without clamping: 2
    // units off a modifier line that holds 1 asks for -1 and ends here.
    if (qty <= 0) {
        shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE rowid = ?"), {rowid});
        return;
    }
    db::Recordset line = db::Recordset::where(shared, QStringLiteral("tablecontent"),
                                              QStringLiteral("rowid = ?"), {rowid});
    if (line.isEmpty()) return;
    std::array<double, 4> rates{};
    for (int t = 0; t < 4; ++t) rates[t] = line.number(taxField("itemtaxperc", t));
    // The taxes are worked again from the new line total and the rates stored on the row itself,
    // so a later change of a rate elsewhere does not reach a line already on the bill.
    const auto taxes = bill::lineTaxes(linetotal, rates, bill::taxMode(globtaxincl, globtaxcasc));
    line.edit();
    line.setValue(QStringLiteral("itemqty"), qty);
    line.setValue(QStringLiteral("linetotal"), linetotal.toDouble());
    for (int t = 0; t < 4; ++t)
        if (taxes[t]) line.setValue(taxField("itemtaxvalue", t), taxes[t]->toDouble());
    // The units sent may not exceed the units held: a line of 4 with 3 sent, cut to 2, is stored
    // with 2 sent, while one with 1 sent keeps its 1.
    if (line.number(QStringLiteral("itemordered")) > qty)
        line.setValue(QStringLiteral("itemordered"), qty);
    line.update();
}

// Deletes nothing itself. A line already sent in full goes to the pincode check and the panel is
// not opened here; for another line the panel opens with the line's description.
void enterceipt::delbillitem_Click() {
    const forms::Grid& grid = *bill[0];
    const int r = billrowsel();
    const double qty = format::val(grid.textMatrix(r, bill::column::Qty));
    const double sent = format::val(grid.textMatrix(r, bill::column::Prn));
    if (sentinfull(qty, sent)) {
        ncbutt->setEnabled(false);
        passtext->clear();
        destext->setText(QStringLiteral("Delete Item"));
        passcheck();
        return;
    }
    itemtodelete->setText(grid.textMatrix(r, bill::column::Description));
    delframe->setVisible(true);
}

void enterceipt::removeitem(qlonglong locdes) {
    try {
        // The paid state is read from the screen's text in any letter case, and it is tested
        // before the database is opened.
        if (readsTrue(paidtext->text())) {
            dialogs::msgBox(
                QStringLiteral("This Bill has been paid for, no item can be deleted from it"),
                dialogs::Icon::Critical);
            return;
        }
        db::Database shared = db::Database::open(startup::glopath());
        // A split bill is numbered with its bill's number, a colon and its sequence number.
        const QString prefix = billno->text().trimmed() + QLatin1Char(':');
        // The numbered parameter ?1 is bound once and used three times. Comparing with substr
        // takes the bill number literally, where LIKE would read % and _ as wildcards. The length
        // test leaves out a number that is just the prefix, and paid and unpaid split bills count
        // alike.
        const qlonglong splits =
            shared
                .scalar(QStringLiteral("SELECT count(*) FROM sbtables WHERE substr(sbbillno, 1, "
                                       "length(?1)) = ?1 AND length(sbbillno) > length(?1)"),
                        {prefix})
                .toLongLong();
        if (splits > 0) {
            dialogs::msgBox(
                dialogs::lines({QStringLiteral("Sorry, no items can be deleted off this Bill, "
                                               "this been has bill/check split into various "
                                               "SPLIT BILLS"),
                                QStringLiteral("To remove items from this bill, you have to "
                                               "delete all open, non-paid, SPLIT BILLS")}),
                dialogs::Icon::Critical);
            return;
        }
        if (bill[0]->isHidden()) {
            dialogs::msgBox(kNoBill, dialogs::Icon::Exclamation);
            return;
        }
        delframe->setVisible(true);
        const forms::Grid& grid = *bill[0];
        const int r = billrowsel();
        ncbutt->setEnabled(false);
        if (service->text().isEmpty() || people->text().isEmpty() || table->text().isEmpty()) {
            dialogs::msgBox(kNoBill, dialogs::Icon::Exclamation);
            return;
        }
        const QString description = grid.textMatrix(r, bill::column::Description);
        // Blank rows and the grid's heading row hold no bill line, so they end the call without a
        // message.
        if (description.trimmed().isEmpty() ||
            description.toUpper() == QLatin1String("DESCRIPTION"))
            return;
        itemtodelete->setText(description);
        // Zero units only prepares the panel: by now it is visible and shows the item's name, and
        // nothing is taken off.
        if (locdes == 0) return;
        const double qty = format::val(grid.textMatrix(r, bill::column::Qty));
        // The limit is tested on the selected line alone; its modifier lines may hold fewer units.
        // Asking 3 off a line of 2 names the 2 that are there, while a line of quantity 0 gets the
        // other message.
        if (qty < double(locdes)) {
            if (qty != 0)
                dialogs::msgBox(QStringLiteral("Warning\r================\rThere are only ") +
                                    format::cstr(qty) + QLatin1Char(' ') + description.toUpper() +
                                    QStringLiteral(" on the bill"),
                                dialogs::Icon::Critical);
            else
                dialogs::msgBox(QStringLiteral("INFORMATION\r==========================\rTHIS "
                                               "ITEM CANNOT BE DELETED"),
                                dialogs::Icon::Information);
            return;
        }
        const double loc = format::val(grid.textMatrix(r, bill::column::Loc));
        // A line sent in full comes off only after a pincode given for that very line.
        if (sentinfull(qty, format::val(grid.textMatrix(r, bill::column::Prn))) &&
            !(deletetable == table->text().trimmed() && deleteline == loc)) {
            passtext->clear();
            destext->setText(QStringLiteral("Delete Item"));
            passcheck();
            return;
        }

        // A whole-numbered line brings its modifier lines (.1 to .9); a modifier line is alone.
        const QString id = table->text().trimmed();
        const bool whole = std::floor(loc) == loc;
        db::Transaction unit(shared);
        const db::Recordset lines = db::Recordset::select(
            shared,
            whole ? QStringLiteral("SELECT rowid, itemqty FROM tablecontent WHERE TableId = ? "
                                   "AND recordid >= ? AND recordid <= ? ORDER BY rowid")
                  : QStringLiteral("SELECT rowid, itemqty FROM tablecontent WHERE TableId = ? "
                                   "AND abs(recordid - ?) < ?  ORDER BY rowid"),
            whole ? QVariantList{id, loc, loc + 0.9 + 1e-9} : QVariantList{id, loc, 1e-9});
        // Each row loses the units from its own stored quantity. Taking 2 off a line of 3 with
        // modifiers of 3 and 1 leaves 1 and 1, and the last, at -1, is deleted.
        for (db::Recordset rs = lines; !rs.eof(); rs.moveNext())
            setlineqty(rs.integer(QStringLiteral("rowid")),
                       rs.number(QStringLiteral("itemqty")) - double(locdes));
        unit.commit();

        // Reached only after the commit: a database failure while units come off jumps to the
        // catch below and skips these steps. The bill is totalled and saved before it is read
        // again, then totalled once more from the lines just read.
        totalbill();
        savebill();
        readbill(table->text());
        totalbill();
        printcheck();
        messbutt[0]->setVisible(true);
    } catch (const db::DbError&) {
        // The removal ends; the bill stays as it is stored.
    }
}

}  // namespace tillora::orderentry
