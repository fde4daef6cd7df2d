/*
 * Sends the new items of a table's bill to the printers their departments route to, then records
 * what was sent. A run reads the departments from the local database and goes twice over the
 * installed printers: the first pass prints on each department's first printer, the second repeats
 * the same quantities on its second one. Only afterwards, in one transaction, are the lines of the
 * printed first-pass tickets marked as ordered, the tickets logged and the staff member credited.
 * Errors become messages in the result; some end the run, others lose just one ticket.
 */
#include "printing/rules/ordertickets.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "common/clock/clock.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/format/number.h"
#include "common/money/money.h"
#include "printing/rules/printerrors.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

namespace {

// A ticket holds at most this many entries, recipes included.
constexpr int kMostEntries = 500;

// A department as this workstation prints it.
struct Department {
    // Together with `menu` this is the key: a bill line's category holds this name followed by one
    // character for the menu.
    QString category;
    QString menu;
    QString first;
    // The second-pass printer; empty when the department has none.
    QString second;
};

// A bill line as a ticket reads it.
struct Line {
    qlonglong rowid = 0;
    QString text;
    QString category;
    QString printerfont;
    double itemqty = 0;
    // The part of itemqty already sent by earlier runs; the difference is what is still to print.
    double itemordered = 0;
    Money linetotal;
};

// An entry of a ticket, and for one that stands for a bill line what marking it sent takes.
struct Entry {
    TicketEntry printed;
    qlonglong rowid = -1;  // -1: a recipe entry, no bill line
    // The line's whole quantity, not the quantity printed: record() writes it to itemordered, so
    // nothing of the line is left to send.
    double itemqty = 0;
    // The printed share of the line total: 10.00 for 3 items with 2 of them printed gives 6.67. It
    // keeps its default when itemqty is 0, which avoids the division.
    Money credit;
};

struct Ticket {
    QString printer;
    QString namedline;
    QList<Entry> entries;
};

// The run stops with this message.
struct RunEnds {
    QString message;
};

QString rtrimmed(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

// Text compared as the database compares it: letter case ignored; trailing blanks too.
bool sameName(const QString& a, const QString& b) {
    return rtrimmed(a).compare(rtrimmed(b), Qt::CaseInsensitive) == 0;
}

// Halves go to the even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int wholeNumber(const QString& text) {
    return static_cast<int>(std::nearbyint(format::val(text)));
}

// The quantity as numbers are turned into text: a blank for the sign of a number that is not
// negative, then the number, " x " and the line.
QString itemText(double quantity, const QString& text) {
    return format::str(quantity) + QStringLiteral(" x ") + text;
}

class OrderPrinter {
  public:
    // Only a reference to the run is kept, so it must outlive this object. The trimmed table name
    // serves the database; the ticket head prints the name as given.
    explicit OrderPrinter(const OrderRun& run) : run_(run), table_(run.table.trimmed()) {}

    OrderResult send() {
        try {
            shared_.emplace(db::Database::open(run_.sharedpath));
            readDepartments();
            cut_ = ticketcut();
            // The first pass must be through all printers before the second starts, as the second
            // prints only lines found in firstPass_, with the quantities stored there.
            for (int pass = 1; pass <= 2; ++pass) {
                // A name listed twice is one printer to a lookup: it gets one ticket a pass.
                QSet<QString> done;
                for (const devices::PrinterInfo& p : devices::printers().installed()) {
                    if (!routed_.contains(p.deviceName) || done.contains(p.deviceName)) continue;
                    done.insert(p.deviceName);
                    const Ticket ticket = collect(p.deviceName, pass);
                    if (ticket.entries.isEmpty()) continue;
                    // Second-pass tickets are not kept for record(), or a line with two printers
                    // would be logged and credited twice.
                    if (print(ticket) && pass == 1) printed_.append(ticket);
                }
            }
        } catch (const db::DbError& e) {
            end(e.number() == 3021 ? noRecordMessage() : errorOccured(e.description(), e.number()));
        } catch (const devices::DeviceError& e) {
            end(errorOccured(e.description(), e.number()));
        } catch (const RunEnds& e) {
            end(e.message);
        }
        // The tickets that printed are marked, logged and credited, also when the run ended.
        try {
            // Runs after the handlers above, so an error at a later printer does not leave tickets
            // already printed unmarked, to be printed again by the next run. If the shared
            // database could not be opened, printed_ is empty and record() returns before using
            // it.
            record();
        } catch (const db::DbError& e) {
            end(errorOccured(e.description(), e.number()));
        }
        return result_;
    }

  private:
    // Only the first error that ends the run adds its message. Messages of single failed tickets
    // go straight into the result and do not set `ended`.
    void end(const QString& message) {
        if (!result_.ended) result_.messages << message;
        result_.ended = true;
    }

    void readDepartments() {
        db::Database local = db::Database::open(QString::fromLatin1(db::kLocalDatabase));
        for (db::ForwardSet rs(
                 local, QStringLiteral("SELECT category, catmenu, printername, printer2 FROM "
                                       "localprinters ORDER BY rowid"));
             !rs.eof(); rs.moveNext()) {
            Department d{rs.text(QStringLiteral("category")), rs.text(QStringLiteral("catmenu")),
                         rs.text(QStringLiteral("printername")),
                         rs.text(QStringLiteral("printer2"))};
            routed_.insert(d.first);
            if (!d.second.isEmpty()) routed_.insert(d.second);
            departments_.append(d);
        }
    }

    const Department* departmentOf(const QString& category) const {
        // "Food1" is split into the name "Food" and the menu "1". The category must not be empty,
        // which collect() sees to. The first match in rowid order wins.
        const QString name = category.left(category.size() - 1);
        const QString menu = category.right(1);
        for (const Department& d : departments_)
            if (sameName(d.category, name) && sameName(d.menu, menu)) return &d;
        return nullptr;
    }

    QList<Line> readLines(int pass) {
        QString sql = QStringLiteral(
            "SELECT rowid, itemname, category, printerfont, itemqty, itemordered, linetotal "
            "FROM tablecontent WHERE TableId = ?");
        if (pass == 2) sql += QStringLiteral(" AND length(printer2) > 1");
        sql += QStringLiteral(" ORDER BY origin DESC, recordid, rowid");
        QList<Line> lines;
        for (db::ForwardSet rs(*shared_, sql, {table_}); !rs.eof(); rs.moveNext()) {
            lines.append(
                Line{rs.integer(QStringLiteral("rowid")), rs.text(QStringLiteral("itemname")),
                     rs.text(QStringLiteral("category")), rs.text(QStringLiteral("printerfont")),
                     rs.number(QStringLiteral("itemqty")), rs.number(QStringLiteral("itemordered")),
                     Money::fromDouble(rs.number(QStringLiteral("linetotal")))});
        }
        return lines;
    }

    // The recipe printed with every order of an item, read once a run.
    std::optional<QString> recipeOf(const QString& item) {
        const auto known = recipes_.constFind(item);
        if (known != recipes_.constEnd()) return *known;
        const db::Recordset r = db::Recordset::select(
            *shared_,
            QStringLiteral("SELECT rectext FROM recipie WHERE itemname = ? AND printwo = 'yes' "
                           "ORDER BY rowid LIMIT 1"),
            {item});
        std::optional<QString> text;
        if (!r.isEmpty()) text = r.text(QStringLiteral("rectext"));
        // An item without a recipe is stored too, as an empty optional, so it is not looked up
        // again for the next printer or pass.
        recipes_.insert(item, text);
        return text;
    }

    QString namedLine() {
        const QVariant v = shared_->scalar(
            QStringLiteral("SELECT itemname FROM tablecontent WHERE TableId = ? AND "
                           "substr(itemname, 1, 4) = '####' ORDER BY rowid LIMIT 1"),
            {table_});
        return v.isNull() ? QString() : v.toString();
    }

    // The 501st entry ends the run. The ticket being collected is then not printed, but those
    // printed before it are still recorded. A line with a recipe takes five entries, so 100 such
    // lines fill a ticket.
    void add(Ticket& t, const Entry& e) {
        if (t.entries.size() >= kMostEntries)
            throw RunEnds{errorOccured(QStringLiteral("Subscript out of range"), 9)};
        t.entries.append(e);
    }

    Ticket collect(const QString& printer, int pass) {
        Ticket t{printer, QString(), {}};
        for (const Line& line : readLines(pass)) {
            // Lines starting with "#" are no items; the "####" line among them reaches the ticket
            // through namedLine() instead.
            if (line.text.startsWith(QLatin1Char('#')) || line.category.isEmpty()) continue;
            const Department* d = departmentOf(line.category);
            if (!d) continue;
            if (pass == 2 && d->second.isEmpty()) continue;
            if ((pass == 1 ? d->first : d->second) != printer) continue;
            double quantity = 0;
            if (pass == 1) {
                // With 5 on the bill and 3 already ordered, 2 are printed. A line sent in full, or
                // reduced since, falls below 1 and is skipped.
                quantity = line.itemqty - line.itemordered;
                if (quantity < 1) continue;
            } else {
                // itemordered is not updated until record(), so the second printer takes the
                // quantity of the first pass rather than working it out again.
                const auto first = firstPass_.constFind(line.rowid);
                if (first == firstPass_.constEnd()) continue;
                quantity = *first;
            }
            Entry e;
            // Lines starting with "[" are indented by three blanks and, like the course divider,
            // carry no quantity.
            if (line.text.startsWith(QLatin1Char('['))) {
                e.printed.text = QStringLiteral("   ") + line.text;
            } else if (line.text == courseDivider()) {
                e.printed.text = line.text;
            } else {
                e.printed.text = itemText(quantity, line.text);
            }
            e.printed.size = line.printerfont.isEmpty() ? 12 : wholeNumber(line.printerfont);
            e.rowid = line.rowid;
            e.itemqty = line.itemqty;
            // The value of the quantity printed, not of the whole line.
            if (line.itemqty != 0)
                e.credit = (line.linetotal * (quantity / line.itemqty)).roundedToCents();
            add(t, e);
            if (pass == 1) firstPass_.insert(line.rowid, quantity);
            // The recipe follows its item as four entries without a rowid: they are printed and
            // logged, but mark no bill line and earn no credit.
            if (const std::optional<QString> recipe = recipeOf(line.text)) {
                for (const QString& text :
                     {QStringLiteral(">Recipe<"), QStringLiteral("*******"), *recipe, QString()})
                    add(t, Entry{TicketEntry{text, 12}, -1, 0, Money()});
            }
        }
        if (!t.entries.isEmpty()) t.namedline = namedLine();
        return t;
    }

    void setCopies(const QString& printer) {
        auto& p = devices::printers();
        // A printer set for both food and drinks takes the food count. For any other printer the
        // count is not touched here.
        if (printer == run_.foodprinter) {
            // A food printer that refuses the count prints its own.
            quietly([&] { p.setCopies(wholeNumber(run_.foodcopies)); });
        } else if (printer == run_.drinkprinter) {
            try {
                p.setCopies(wholeNumber(run_.drinkcopies));
            } catch (const devices::DeviceError& e) {
                // Unlike the food printer, a drinks printer that refuses its count ends the run,
                // before its ticket is started.
                throw RunEnds{errorOccured(e.description(), e.number())};
            }
        }
    }

    // Prints the ticket; false when it did not print, its message told.
    bool print(const Ticket& t) {
        auto& p = devices::printers();
        // Finding the printer and setting the copies stay outside the try below: a device error
        // there ends the run, while one during printing costs only this ticket.
        p.findprinter(t.printer, devices::Match::Exact, true);
        setCopies(t.printer);
        QList<TicketEntry> entries;
        for (const Entry& e : t.entries) entries.append(e.printed);
        bool ended = false;
        try {
            printTicket(TicketHead{t.printer, run_.orderedby, run_.people, run_.table, t.namedline},
                        entries);
            endTicket(cut_);
            // Set before the extra feed below, so a ticket that is already out counts as printed
            // even if the feed fails.
            ended = true;
            ++result_.documents;
            // Four characters are cut from each end: "####Smith####" gives "Smith". Below 9
            // characters nothing would remain between them, so the name is emptied.
            if (!t.namedline.isEmpty())
                result_.billcustname =
                    t.namedline.size() < 9 ? QString() : t.namedline.mid(4, t.namedline.size() - 8);
            // A ticket that is cut has been fed past the cutter already.
            if (t.printer == QLatin1String(kTextOnlyPrinter) && !cut_.cuts()) {
                for (int i = 0; i < kFeedLines; ++i) p.print({QStringLiteral(" ")});
                p.endDoc();
            }
        } catch (const devices::DeviceError& e) {
            p.abandonDoc();
            result_.messages << printerErrorMessage(e.description(), e.number());
        }
        return ended;
    }

    void record() {
        if (printed_.isEmpty()) return;
        // Marks, log and credit belong together: a database error leaves before commit() is
        // reached.
        db::Transaction unit(*shared_);
        // The cast compares the numbers as numbers, since as text "9" would come after "10". An
        // empty log gives 0, so its first ticket becomes 1; all entries of a ticket share its
        // number.
        qlonglong number =
            shared_
                ->scalar(QStringLiteral("SELECT coalesce(max(CAST(orderid AS INTEGER)), 0) "
                                        "FROM shiftorders"))
                .toLongLong();
        const QDate today = clock::today();
        const QTime now = clock::time();
        Money credit;
        for (const Ticket& t : printed_) {
            ++number;
            for (const Entry& e : t.entries) {
                if (e.rowid >= 0) {
                    const int marked =
                        shared_->execute(QStringLiteral("UPDATE tablecontent SET itemordered = ? "
                                                        "WHERE rowid = ? AND TableId = ?"),
                                         {e.itemqty, e.rowid, table_});
                    // A line deleted or moved to another table since it was read matches no row
                    // and earns no credit, though its entry is still logged.
                    if (marked > 0) credit += e.credit;
                }
                shared_->execute(
                    QStringLiteral("INSERT INTO shiftorders (orderid, odate, otime, TableId, "
                                   "billno, targetprinter, stafforder, people, specialname, "
                                   "server, detailline) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QString::number(number), today, now, table_, run_.billno, t.printer,
                     run_.orderedby, format::val(run_.people),
                     t.namedline.isEmpty() ? QStringLiteral("-") : t.namedline, run_.service,
                     e.printed.text});
            }
        }
        if (run_.staffsales) creditStaff(credit);
        unit.commit();
    }

    void creditStaff(Money amount) {
        const QString member = run_.creditedto;
        const QString sql = QStringLiteral(
            "UPDATE staffsales SET staffname = ?, "
            "salethismonth = round(coalesce(salethismonth, 0) + ?, 2), "
            "salethisyear = round(coalesce(salethisyear, 0) + ?, 2) "
            "WHERE rowid = (SELECT rowid FROM staffsales WHERE staffname = ? ORDER BY rowid "
            "LIMIT 1)");
        const QVariantList values{member, amount.toDouble(), amount.toDouble(), member};
        // No row updated means the member has none yet: one is inserted with zeros, and the same
        // update then adds the amount to it.
        if (shared_->execute(sql, values) > 0) return;
        shared_->execute(QStringLiteral("INSERT INTO staffsales (staffname, salethismonth, "
                                        "salelastmonth, salethisyear, salelastyear) "
                                        "VALUES (?, 0, 0, 0, 0)"),
                         {member});
        shared_->execute(sql, values);
    }

    const OrderRun& run_;
    const QString table_;
    // Empty until send() opens it, so that a failure to open is caught there and becomes a
    // message.
    std::optional<db::Database> shared_;
    QList<Department> departments_;
    QSet<QString> routed_;                // the printers some department routes to
    QHash<qlonglong, double> firstPass_;  // quantity each line printed with in the first pass
    QHash<QString, std::optional<QString>> recipes_;
    TicketCut cut_;
    QList<Ticket> printed_;  // first-pass tickets that printed
    OrderResult result_;
};

}  // namespace

OrderResult printorders(const OrderRun& run) {
    // A new object for every run, so cached recipes, first-pass quantities and printed tickets do
    // not carry over to the next.
    return OrderPrinter(run).send();
}

}  // namespace tillora::printing
