// "QTY" and the quantity keypad: a keyed number of units is added to the selected line of the
// bill; the line's quantity, total and taxes are stored and the bill totalled again.
#include "bill/amounts.h"
#include "bill/columns.h"
#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "orderentry/bill/numpadform.h"
#include "orderentry/enterceipt.h"

#include <QLabel>

namespace tillora::orderentry {

namespace {

enterceipt& orderscreen() {
    return forms::instance<enterceipt>();
}

void enableorderscreen(bool on) {
    if (orderscreen().isLoaded()) orderscreen().window()->setEnabled(on);
}

// A voucher sold is one voucher a line, so its quantity never grows.
bool isvoucher(const QString& line) {
    return line.startsWith(QLatin1String("#Gift Voucher#"));
}

}  // namespace

numpadform::numpadform() : forms::Form(QStringLiteral("numpadform")) {}

QSize numpadform::designSize() const {
    return {4800, 7200};  // centred: over the bill
}

void numpadform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("Numerice Keypad"));
    const auto box = [w](const char* name, bool visible, forms::Twips place) {
        auto* e = forms::placed(new QLineEdit(w), place);
        e->setObjectName(QString::fromLatin1(name));
        forms::setDesignFont(e, QStringLiteral("Arial"), 14, true);
        e->setVisible(visible);
        return e;
    };
    const auto sign = [w](const QString& text, forms::Twips place) {
        auto* l = forms::placed(new QLabel(text, w), place);
        forms::setDesignFont(l, QStringLiteral("Arial"), 18, true);
        l->setAlignment(Qt::AlignCenter);
    };
    rowtext = box("rowtext", false, {120, 120, 4560, 540});
    itemtext = box("itemtext", true, {120, 120, 4560, 540});
    multitext = box("multitext", true, {780, 720, 3900, 540});
    totaltext = box("totaltext", true, {780, 1320, 3900, 540});
    ttext = box("ttext", false, {120, 120, 4560, 540});
    multitext->setReadOnly(true);
    totaltext->setReadOnly(true);
    sign(QStringLiteral("+"), {120, 720, 600, 540});
    sign(QStringLiteral("="), {120, 1320, 600, 540});
    // Three keys across: 0 to 8, then 9, "Undo" and "Cancel".
    for (int i = 0; i < 12; ++i) {
        const QString caption = i < 10    ? QString::number(i)
                                : i == 10 ? QStringLiteral("Undo")
                                          : QStringLiteral("Cancel");
        Command1[i] = forms::placed(new forms::WrapButton(caption, w),
                                    {120 + 1560 * (i % 3), 1980 + 1020 * (i / 3), 1440, 960});
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        forms::setDesignFont(Command1[i], QStringLiteral("Arial"), i < 10 ? 16 : 11, true);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command2 =
        forms::placed(new forms::WrapButton(QStringLiteral("CANCEL"), w), {120, 6120, 2220, 960});
    Command2->setObjectName(QStringLiteral("Command2"));
    canbutt =
        forms::placed(new forms::WrapButton(QStringLiteral("OK"), w), {2460, 6120, 2220, 960});
    canbutt->setObjectName(QStringLiteral("canbutt"));
    forms::setDesignFont(Command2, QStringLiteral("Arial"), 11, true);
    forms::setDesignFont(canbutt, QStringLiteral("Arial"), 14, true);
    connect(Command2, &QPushButton::clicked, this, &numpadform::Command2_Click);
    connect(canbutt, &QPushButton::clicked, this, &numpadform::canbutt_Click);
    connect(multitext, &QLineEdit::textChanged, this, &numpadform::multitext_Change);
}

void numpadform::formActivate() {
    enableorderscreen(false);
}

void numpadform::Command1_Click(int index) {
    if (index >= 0 && index <= 9) {
        ttext->setText(QString::number(index));
        if (multitext->text().size() < kDigits)
            multitext->setText(multitext->text() + ttext->text());
    } else if (index == 10) {
        multitext->clear();
        totaltext->setText(startqty);
    } else if (index == 11) {
        multitext->clear();
        itemtext->clear();
        totaltext->clear();
        hide();
        enableorderscreen(true);
    }
}

void numpadform::Command2_Click() {
    hide();
    enableorderscreen(true);
    orderscreen().show();
}

void numpadform::multitext_Change() {
    totaltext->setText(format::cstr(format::val(startqty) + format::val(multitext->text())));
}

void numpadform::canbutt_Click() {
    enableorderscreen(true);
    enterceipt& s = orderscreen();
    try {
        // The entry is for the line it was opened for, on the bill still shown, or for nothing;
        // then nothing stored changes, and the grid shows the bill as stored.
        if (!s.setkeyedqty(tableid, lineloc, itemtext->text(), format::val(totaltext->text())) &&
            !s.table->text().trimmed().isEmpty())
            s.readbill(s.table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    hide();
    itemtext->clear();
    multitext->clear();
}

bool enterceipt::setkeyedqty(const QString& tableid, double recordid, const QString& line,
                             double qty) {
    if (tableid != table->text().trimmed()) return false;
    db::Database shared = db::Database::open(app::glopath());
    syncheader();
    const std::optional<bill::Line> stored = currentbill.setKeyedQuantity(
        shared, recordid, line, qty, bill::taxMode(business().incltax, business().taxcasc));
    if (!stored) return false;
    // The row shows the quantity keyed and the new line total; the bill is not read back.
    if (const int i = currentbill.indexOf(stored->rowid); i >= 0) {
        bill[0]->setTextMatrix(i + 1, bill::column::Qty, format::cstr(qty));
        bill[0]->setTextMatrix(i + 1, bill::column::Price,
                               bill::twoDecimals(stored->total.value_or(Money())));
    }
    totalbill();
    printcheck();
    savebill();
    checkcustbal();  // the member's would-be balance with the new quantity
    return true;
}

void enterceipt::hidebutt_Click() {
    const int r = billrowsel();
    const bill::Line* line = billline(r);
    if (!line) return;  // no line selected
    if (line->shownTotal() < Money()) return;
    if (!tableready()) return;
    ncbutt->setEnabled(false);
    numpadform& pad = forms::loaded<numpadform>();
    if (line->itemname.isEmpty() && pad.itemtext->text().size() > 1) {
        pad.show();  // the entry left with "CANCEL"
        return;
    }
    if (line->itemname.size() < 2 || isvoucher(line->itemname)) return;
    pad.rowtext->setText(QString::number(qlonglong(r) * bill::column::kCount));
    pad.itemtext->setText(line->itemname);
    pad.lineloc = line->recordid.value_or(0);
    pad.tableid = table->text().trimmed();
    pad.startqty = format::cstr(line->quantity());
    pad.multitext->clear();
    pad.totaltext->setText(pad.startqty);
    pad.show();
}

}  // namespace tillora::orderentry
