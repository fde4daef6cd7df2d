// The open bill of the order entry screen: its header and lines in the shared database.
#include <algorithm>
#include <optional>

#include "bill/columns.h"
#include "bill/tableref.h"
#include "bill/totals.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "common/money/money.h"
#include "orderentry/enterceipt.h"
#include "payment/rules/deposit.h"
#include "tables/seltable.h"

namespace tillora::orderentry {

namespace {

using app::sharedDatabase;

// A mark as its hidden box spells it.
QString markText(bool on, enterceipt::Mark how) {
    switch (how) {
        case enterceipt::Mark::Unset:
            return QString();
        case enterceipt::Mark::Stored:
            return on ? QStringLiteral("True") : QStringLiteral("False");
        case enterceipt::Mark::Set:
            break;
    }
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

// The model is marked first: a box's change handler follows the mark.
void enterceipt::markflag(bool bill::Header::*flag, Mark& mark, QLineEdit& box, bool on, Mark how) {
    editheader([&](bill::Header& h) { h.*flag = on; });
    mark = how;
    box.setText(markText(on, how));
}

void enterceipt::markprinted(bool printed, Mark how) {
    markflag(&bill::Header::printed, session_.marks().printed, *printedtext, printed, how);
}

void enterceipt::markpaid(bool paid, Mark how) {
    markflag(&bill::Header::paid, session_.marks().paid, *paidtext, paid, how);
}

void enterceipt::unmarkpaid() {
    markpaid(false, Mark::Unset);
}

// The guests, the waiter, the bill's number and the customer are the model's, written through
// their setters; the table id and the customer's note are what the member typed.
bill::Header enterceipt::headershown() const {
    bill::Header h = session_.bill().header();
    h.tableId = table->text().trimmed();
    h.customerpref = commtext->text();
    return h;
}

void enterceipt::emptyheader() {
    editheader([](bill::Header& h) {
        h.guests = 0;
        h.server.clear();
        h.billno.clear();
        h.customernr = 0;
    });
    guestsset_ = false;
}

void enterceipt::syncheader() {
    session_.bill().setHeader(headershown());
}

void enterceipt::setfigure(double bill::Header::*field, double value,
                           const std::optional<QString>& shown) {
    editheader([&](bill::Header& h) { h.*field = value; });
    const QString text = shown ? *shown : format::cstr(value);
    if (field == &bill::Header::guests) {
        guestsset_ = !text.isEmpty();
        people->setText(text);
    } else if (field == &bill::Header::discount)
        percent->setText(text);
    else if (field == &bill::Header::discountpp)
        userperc->setText(text);
    else if (field == &bill::Header::rowdiv)
        rowdiv->setText(text);
    else if (field == &bill::Header::perpeop)
        perpeop->setText(text);
}

void enterceipt::setguests(double guests, const std::optional<QString>& shown) {
    setfigure(&bill::Header::guests, guests, shown);
}

void enterceipt::setserver(const QString& name) {
    editheader([&](bill::Header& h) { h.server = name; });
    service->setText(name);
}

void enterceipt::setbillno(const QString& number) {
    editheader([&](bill::Header& h) { h.billno = number; });
    billno->setText(number);
}

void enterceipt::showcustomer(const QString& shown) {
    // The box shows a member's number or a caption: only a number typed whole is the member's.
    editheader(
        [&](bill::Header& h) { h.customernr = double(format::idNumber(shown).value_or(0)); });
    custno->setText(shown);
    custfirst->hide();
}

void enterceipt::showdiscount(Money taken) {
    session_.figures().discount = taken;
    disc->setText(bill::discountText(taken));
}

void enterceipt::hidebillforprint() {
    bill[0]->setVisible(false);
    people->setVisible(false);
    rowcount = int(session_.bill().lines().size()) * bill::column::kCount;
}

void enterceipt::renewbill() {
    bill::Header h = session_.bill().header();
    session_.bill() = bill::OpenBill(table->text());
    h.tableId = session_.bill().tableId();
    session_.bill().setHeader(h);
}

void enterceipt::savebill() {
    table->setText(table->text().trimmed());
    syncheader();
    db::Database shared = sharedDatabase();
    session_.bill().save(shared);
}

// Each assignment that changes a caption or box runs its change handler at once, in this order.
void enterceipt::showheader(const bill::Header& h) {
    rowcount = bill::column::kCount;
    starttime->setText(locale::storedText(h.time));
    const QString date = locale::storedText(h.date);
    datetext->setText(date);
    table->setText(h.tableId);
    setguests(h.guests);
    setserver(h.server);
    setbillno(h.billno);
    markprinted(h.printed, Mark::Stored);
    markpaid(h.paid, Mark::Stored);
    if (!h.paid) openbutt->setText(QStringLiteral("PAY"));
    setfigure(&bill::Header::discount, h.discount);
    setfigure(&bill::Header::discountpp, h.discountpp);
    setfigure(&bill::Header::rowdiv, h.rowdiv);
    setfigure(&bill::Header::perpeop, h.perpeop);
    if (h.customernr == 0) {
        showcustomer(QStringLiteral("Personalise Bill"));
        comframe->setVisible(false);
    } else {
        showcustomer(format::cstr(h.customernr));
        commtext->setText(h.customerpref);
        comframe->setVisible(true);
    }
    if (datetext->text().isEmpty()) datetext->setText(locale::shortDate(clock::today()));
    // A moment (date and time) is no bill date.
    session_.figures().date =
        QDate::fromString((date.isEmpty() ? locale::shortDate(clock::today()) : date).trimmed(),
                          locale::shortDateFormat());
    // A quick sale is always treated as printed.
    if (session_.table().quicksale()) markprinted(true);
}

void enterceipt::clearlines() {
    renewbill();
    bill[0]->clearGrid();
    bill[0]->setRowsWithHeader(1);
}

void enterceipt::showlines() {
    forms::Grid& grid = *bill[0];
    grid.setRowsWithHeader(1);
    grid.setFormatString(QString::fromLatin1(kBillFormat));
    QList<QStringList> rows;
    rows.reserve(session_.bill().lines().size());
    for (const bill::Line& line : session_.bill().lines()) rows << bill::gridCells(line);
    grid.setRows(rows);
}

const bill::Line* enterceipt::billline(int row) const {
    return row >= 1 && row < bill[0]->rowsWithHeader() ? session_.bill().line(row - 1) : nullptr;
}

void enterceipt::readbill(const QString& locstring) {
    std::optional<StoredBill> stored;
    readbill(locstring, stored);
}

void enterceipt::readbill(const QString& locstring, std::optional<StoredBill>& stored) {
    datetext->setText(QString());
    session_.figures().date = QDate();
    commtext->setText(QString());
    const QString id = locstring.trimmed();
    std::optional<db::Database> shared;
    const auto database = [&]() -> db::Database& {
        if (!shared) shared = sharedDatabase();
        return *shared;
    };
    const bool again = stored && stored->id == id;
    if (!again) stored = StoredBill{id, bill::OpenBill::readHeader(database(), id), {}};
    if (stored->header)
        showheader(*stored->header);
    else
        comframe->setVisible(false);  // the header controls stay as the caller left them

    splitbutt->setVisible(!billpaid());

    // The lines follow the table on screen, which is the id read unless no header was found.
    renewbill();
    syncheader();
    if (again && stored->lines.tableId() == session_.bill().tableId()) {
        bill::OpenBill read = stored->lines;
        read.setHeader(session_.bill().header());
        session_.bill() = read;
    } else {
        session_.bill().readLines(database());
        stored->lines = session_.bill();
    }
    session_.setdeposit(payment::functiondeposit(session_.bill().lines()).has_value());
    frec->setText(session_.deposit() ? QStringLiteral("y") : QStringLiteral("n"));
    const QString printer = session_.bill().lastMiscPrinter();
    if (!printer.isEmpty()) lastprinter = printer;
    showlines();
    rowcount = (bill[0]->rowsWithHeader() - 1) * bill::column::kCount;
    // A total is never shown below zero.
    session_.figures().due = std::max(session_.bill().plainSum(), Money());
    billtotal->setText(session_.figures().due.format(QStringLiteral("###,###,##0.00")));
    totalbill();
}

void enterceipt::cleartable(const QString& id) {
    db::Database shared = sharedDatabase();
    bool found = false;
    {
        db::Transaction unit(shared);
        found =
            shared.execute(QStringLiteral("DELETE FROM tables WHERE TableId = ? COLLATE NOCASE"),
                           {id}) > 0;
        if (found) {
            shared.execute(
                QStringLiteral("DELETE FROM tablecontent WHERE TableId = ? COLLATE NOCASE"), {id});
            unit.commit();
        }
    }
    if (!found) {
        // Lines without a header are left as they are.
        dialogs::msgBox(QStringLiteral("Sorry, but this could not be located in the database, the "
                                       "database must have been tampered with"),
                        dialogs::Icon::Critical);
        return;
    }
    clearlines();
    rowcount = 0;
}

void enterceipt::resact() {
    const QString id = table->text().trimmed();
    db::Database shared = sharedDatabase();
    db::Transaction unit(shared);
    const QDateTime now = clock::now();
    if (shared.execute(QStringLiteral("UPDATE active SET lastserviced = ? "
                                      "WHERE \"table\" = ? COLLATE NOCASE"),
                       {now, id}) == 0)
        shared.execute(QStringLiteral("INSERT INTO active (\"table\", lastserviced) VALUES (?, ?)"),
                       {id, now});
    unit.commit();
}

void enterceipt::paidtext_Change() {
    // A bill that becomes paid brings the table plan back, except once right after an open
    // take-away bill button asked for it not to.
    try {
        if (business().tableplan && billpaid() && !suppressplan)
            forms::instance<tables::seltable>().show();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    suppressplan = false;
}

}  // namespace tillora::orderentry
