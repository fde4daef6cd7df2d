/*
 * Works out what a stored bill line still owes the kitchen or bar, tells its kind from the first
 * characters of its name, and turns it into the texts of one grid row. The counts read an empty
 * quantity as 0, while gridCells takes the optional fields themselves, so an empty field shows as
 * a blank cell and not as a zero.
 */
#include "bill/line.h"

#include "bill/amounts.h"
#include "bill/columns.h"
#include "common/format/format.h"
#include "common/format/number.h"

namespace tillora::bill {

namespace {

const QString kMoney = QStringLiteral("####0.00");

// A field without a value shows nothing, whatever its format.
QString number(const std::optional<double>& value, const QString& pattern = {}) {
    if (!value) return QString();
    return pattern.isEmpty() ? format::cstr(*value) : format::format(*value, pattern);
}
QString amount(const std::optional<Money>& value, const QString& pattern = {}) {
    if (!value) return QString();
    return pattern.isEmpty() ? value->toString() : value->format(pattern);
}

}  // namespace

// Never negative: 5 units with 3 sent leave 2, while 3 units with 5 sent leave 0.
double Line::unsent() const {
    return quantity() > unitsSent() ? quantity() - unitsSent() : 0;
}

// A line without a quantity, such as a header, does not count as sent.
bool Line::sentInFull() const {
    return quantity() > 0 && quantity() == unitsSent();
}

Money Line::shownTotal() const {
    return total ? toCents(*total) : Money();
}

bool Line::isMarker() const {
    return itemname.startsWith(QLatin1Char('#'));
}

bool Line::isModifier() const {
    return itemname.startsWith(QLatin1Char('['));
}

// Such a line is a marker too, since its text starts with "#".
bool Line::isPayment() const {
    return itemname.startsWith(QLatin1String("#Payment:#"));
}

QStringList gridCells(const Line& l) {
    QStringList cells(column::kCount);
    cells[column::Description] = l.itemname;
    cells[column::Prn] = number(l.sent, QStringLiteral("###"));
    cells[column::Item] = amount(l.price, kMoney);
    cells[column::Qty] = number(l.qty, QStringLiteral("####"));
    cells[column::Price] = amount(l.total, kMoney);
    cells[column::Orig] = l.origin;
    cells[column::Printer] = l.printer;
    cells[column::PrinterFont] = l.printerfont;
    cells[column::Modified] = l.modified ? QStringLiteral("True") : QStringLiteral("False");
    cells[column::Paid] = number(l.splitpaid);
    cells[column::Loc] = number(l.recordid);
    // The first tax fills columns 6 to 8, the second 14 to 16, the fourth 20 to 22.
    for (int t = 0; t < 4; ++t) {
        cells[column::taxName(t)] = l.taxes[t].name;
        cells[column::taxPerc(t)] = number(l.taxes[t].rate);
        // The first tax value shows as stored, the others to the cent.
        cells[column::taxValue(t)] = amount(l.taxes[t].value, t == 0 ? QString() : kMoney);
    }
    return cells;
}

}  // namespace tillora::bill
