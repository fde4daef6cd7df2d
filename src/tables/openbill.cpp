// The open bill of the order entry screen: its header and lines in the shared database.
#include "bill/columns.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "common/money/money.h"
#include "orderentry/enterceipt.h"
#include "startup/stforrm.h"
#include "tables/standins.h"

namespace tillora::orderentry {

namespace {

// Called afresh by each method that needs the database, so the path is asked for each time and no
// connection is kept in the form.
db::Database sharedDatabase() {
    return db::Database::open(startup::glopath());
}

// The yes/no states travel through the hidden boxes as text.
bool readsTrue(const QString& text) {
    // Letter case is ignored because the boxes hold both True, from yesNo, and true, as readbill
    // sets it for a quick sale. Any other text, an empty one too, counts as no.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
// Keep this spelling: readbill compares the paid box with False exactly.
QString yesNo(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A stored date or time as the screen has always shown it: a time alone (on the base day) in
// the time format, a date alone in the short date form, a moment as both.
QString shownAsStored(const QVariant& value) {
    if (value.isNull()) return QString();
    const QString text = value.toString();
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Text that is not a full date and time in that form is shown unchanged rather than lost.
    if (!moment.isValid()) return text;
    // The base day is tested before midnight, so 1899-12-30 00:00:00 is shown as a time, not as a
    // date; 1899-12-30 18:45:00 likewise shows only its time.
    if (moment.date() == QDate(1899, 12, 30)) return locale::timeText(moment.time());
    if (moment.time() == QTime(0, 0)) return locale::shortDate(moment.date());
    return locale::dateTimeText(moment);
}

// A line's cells: a field without a value shows nothing, whatever its format.
QString cellText(const db::Recordset& rs, const char* field) {
    return rs.text(QString::fromLatin1(field));
}
QString cellNumber(const db::Recordset& rs, const char* field, const QString& pattern = {}) {
    const QString name = QString::fromLatin1(field);
    // Only a missing value gives an empty cell; a stored 0 is still formatted and shows as 0.00
    // with the money pattern.
    if (rs.isNull(name)) return QString();
    return pattern.isEmpty() ? format::cstr(rs.number(name))
                             : format::format(rs.number(name), pattern);
}
QString cellFlag(const db::Recordset& rs, const char* field) {
    return yesNo(rs.flag(QString::fromLatin1(field)));
}

// The cells are placed by position, so their order has to stay that of the bill grid's columns; a
// field added here needs its column at the same place.
QStringList lineCells(const db::Recordset& rs) {
    const QString money = QStringLiteral("####0.00");
    return {cellText(rs, "itemname"),
            cellNumber(rs, "itemordered", QStringLiteral("###")),
            cellNumber(rs, "itemsaleprice", money),
            cellNumber(rs, "itemqty", QStringLiteral("####")),
            cellNumber(rs, "linetotal", money),
            cellText(rs, "origin"),
            cellText(rs, "itemtaxname"),
            cellNumber(rs, "itemtaxperc"),
            cellNumber(rs, "itemtaxvalue"),
            cellText(rs, "printername"),
            cellText(rs, "printerfont"),
            cellFlag(rs, "modified"),
            cellNumber(rs, "splitpaid"),
            cellNumber(rs, "recordid"),
            cellText(rs, "itemtaxname2"),
            cellNumber(rs, "itemtaxperc2"),
            cellNumber(rs, "itemtaxvalue2", money),
            cellText(rs, "itemtaxname3"),
            cellNumber(rs, "itemtaxperc3"),
            cellNumber(rs, "itemtaxvalue3", money),
            cellText(rs, "itemtaxname4"),
            cellNumber(rs, "itemtaxperc4"),
            cellNumber(rs, "itemtaxvalue4", money)};
}

}  // namespace

// Saves the header only; the bill's lines are not written here. The trimmed id goes back into the
// box, so that the screen and the row carry the same id.
void enterceipt::savebill() {
    const QString id = table->text().trimmed();
    table->setText(id);
    db::Database shared = sharedDatabase();
    // Both statements below share these fourteen values, so their order must match both column
    // lists. Time and date are those of the moment of saving, so each save stamps the row anew.
    const QVariantList values{clock::time(),
                              clock::today(),
                              id,
                              format::val(people->text()),
                              service->text(),
                              billno->text(),
                              readsTrue(printedtext->text()) ? 1 : 0,
                              readsTrue(paidtext->text()) ? 1 : 0,
                              format::val(percent->text()),
                              format::val(userperc->text()),
                              format::val(rowdiv->text()),
                              format::val(perpeop->text()),
                              format::val(custno->text()),
                              commtext->text()};
    // One row an id, whatever case it is typed in: the row is found and rewritten, or added,
    // in one step that no other workstation's save can come between.
    db::Transaction unit(shared);
    // The count of changed rows tells whether the row exists. The id itself is rewritten too:
    // saving a1 over a stored A1 leaves one row, now named a1. The extra id at the end of the
    // values serves the WHERE clause.
    const int changed = shared.execute(
        QStringLiteral("UPDATE tables SET \"Time\" = ?, \"Date\" = ?, TableId = ?, Guests = ?, "
                       "ServerName = ?, billno = ?, Billprinted = ?, Billpaid = ?, "
                       "\"Discount%\" = ?, discountpp = ?, rowdiv = ?, perpeop = ?, "
                       "customernr = ?, customerpref = ? WHERE TableId = ? COLLATE NOCASE"),
        values + QVariantList{id});
    if (changed == 0)
        shared.execute(QStringLiteral("INSERT INTO tables (\"Time\", \"Date\", TableId, Guests, "
                                      "ServerName, billno, Billprinted, Billpaid, \"Discount%\", "
                                      "discountpp, rowdiv, perpeop, customernr, customerpref) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values);
    // An exception from either statement skips this line, so a half-done save is not committed.
    unit.commit();
}

// Loads the header into the boxes, then the lines into the grid, then works out the totals. Date
// and comment are emptied first, so nothing of the previous bill remains there when the new one
// has no value for them.
void enterceipt::readbill(const QString& locstring) {
    datetext->setText(QString());
    commtext->setText(QString());
    db::Database shared = sharedDatabase();
    const db::Recordset header = db::Recordset::where(
        shared, QStringLiteral("tables"), QStringLiteral("TableId = ?"), {locstring.trimmed()});
    if (header.isEmpty()) {
        // The header controls stay as the caller left them.
        comframe->setVisible(false);
    } else {
        rowcount = bill::column::kCount;
        starttime->setText(shownAsStored(header.value(QStringLiteral("Time"))));
        datetext->setText(shownAsStored(header.value(QStringLiteral("Date"))));
        table->setText(header.text(QStringLiteral("TableId")));
        people->setText(format::cstr(header.number(QStringLiteral("Guests"))));
        service->setText(header.text(QStringLiteral("ServerName")));
        billno->setText(header.text(QStringLiteral("billno")));
        printedtext->setText(yesNo(header.flag(QStringLiteral("Billprinted"))));
        paidtext->setText(yesNo(header.flag(QStringLiteral("Billpaid"))));
        // The caption is changed only for an unpaid bill; for a paid one it stays as it was.
        if (paidtext->text() == QLatin1String("False")) openbutt->setText(QStringLiteral("PAY"));
        percent->setText(format::cstr(header.number(QStringLiteral("Discount%"))));
        userperc->setText(format::cstr(header.number(QStringLiteral("discountpp"))));
        rowdiv->setText(format::cstr(header.number(QStringLiteral("rowdiv"))));
        perpeop->setText(format::cstr(header.number(QStringLiteral("perpeop"))));
        // A customer number of 0 stands for no customer: the box then shows the prompt instead of
        // a number, and the comment stays empty and hidden.
        const double customer = header.number(QStringLiteral("customernr"));
        if (customer == 0) {
            custno->setText(QStringLiteral("Personalise Bill"));
            comframe->setVisible(false);
        } else {
            custno->setText(format::cstr(customer));
            commtext->setText(header.text(QStringLiteral("customerpref")));
            comframe->setVisible(true);
        }
        // A header stored without a date is shown with today's.
        if (datetext->text().isEmpty()) datetext->setText(locale::shortDate(clock::today()));
        // A quick sale is always treated as printed.
        if (table->text().startsWith(QLatin1String("CS")))
            printedtext->setText(QStringLiteral("true"));
    }

    // Runs with or without a header; when none was found, it goes by the paid state already in the
    // box.
    splitbutt->setVisible(!readsTrue(paidtext->text()));

    // The lines follow the table on screen, which is the id read unless no header was found.
    const QString id = table->text().trimmed();
    // Picks the printer of the latest added line of origin m that names one. When there is no such
    // line, lastprinter keeps its value.
    const QVariant printer = shared.scalar(
        QStringLiteral("SELECT printername FROM tablecontent WHERE TableId = ? AND origin = 'm' "
                       "AND printername <> '' ORDER BY rowid DESC LIMIT 1"),
        {id});
    if (!printer.isNull()) lastprinter = printer.toString();

    // The rowid settles the order of lines with equal origin and recordid, so they appear the same
    // way at each reading.
    const db::Recordset lines =
        db::Recordset::select(shared,
                              QStringLiteral("SELECT * FROM tablecontent WHERE TableId = ? "
                                             "ORDER BY origin, recordid, rowid"),
                              {id});
    forms::Grid& grid = *bill[0];
    grid.clearGrid();
    // One row with the header counted means the heading alone, so the lines added below start
    // directly under it.
    grid.setRowsWithHeader(1);
    grid.setFormatString(QString::fromLatin1(kBillFormat));
    // Summed as Money because doubles drift: 0.1 added ten times as a double does not give exactly
    // 1.
    Money total;
    for (db::Recordset rs = lines; !rs.eof(); rs.moveNext()) {
        grid.addRow(lineCells(rs));
        total += Money::fromDouble(rs.number(QStringLiteral("linetotal")));
    }
    // Counts cells, not lines: the heading row is taken off and the rest multiplied by the
    // columns, so three lines give 3 * kCount and an empty bill gives 0.
    rowcount = (grid.rowsWithHeader() - 1) * bill::column::kCount;
    billtotal->setText(format::format(total.toDouble(), QStringLiteral("###,###,##0.00")));
    // Comes last, when the grid, rowcount and billtotal all belong to the bill just read.
    totalbill();
}

// Removes the header and its lines as one unit, so a failure between the two deletions cannot
// leave lines whose header is gone.
void enterceipt::cleartable(const QString& id) {
    db::Database shared = sharedDatabase();
    bool found = false;
    {
        // The inner block ends the transaction before the message box below can open, so the
        // database is not held while the user reads it.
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
    // The screen is emptied only after the deletion is committed; rowcount goes to 0 to agree with
    // a grid that has only its heading.
    bill[0]->clearGrid();
    bill[0]->setRowsWithHeader(1);
    rowcount = 0;
}

// Stamps the table on screen as serviced now, with one row for each table: the row is updated if
// there is one, else added, within one transaction.
void enterceipt::resact() {
    const QString id = table->text().trimmed();
    db::Database shared = sharedDatabase();
    db::Transaction unit(shared);
    const QDateTime now = clock::now();
    // The two statements take their values in opposite order, the time first here and the id first
    // in the INSERT.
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
        // The handler answers a database failure itself, since an exception must not pass out into
        // Qt's event handling.
        if (globtableplan && readsTrue(paidtext->text()) && !suppressplan)
            forms::instance<tables::seltable>().show();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // The request holds for one change only. It is dropped after any change of the text, even one
    // that does not read true, and also after a database failure.
    suppressplan = false;
}

}  // namespace tillora::orderentry
