// "QTY" and the quantity keypad: a keyed number of units is added to the selected line of the
// bill; the line's quantity, total and taxes are stored and the bill totalled again.
#include "bill/amounts.h"
#include "bill/columns.h"
#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/db/transaction.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/build.h"
#include "orderentry/bill/numpadform.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

namespace {

enterceipt& orderscreen() {
    return forms::instance<enterceipt>();
}

void enableorderscreen(bool on) {
    if (orderscreen().isLoaded()) orderscreen().window()->setEnabled(on);
}

constexpr const char* kDigitCaptions[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// A voucher sold is one voucher a line, so its quantity never grows.
bool isvoucher(const QString& line) {
    return line.startsWith(QLatin1String("#Gift Voucher#"));
}

}  // namespace

numpadform::numpadform() : forms::Form(QStringLiteral("numpadform")) {}

QSize numpadform::designSize() const {
    return {4800, 7200};  // centred: over the bill
}

// The keypad's controls, in the order they are made: the line, the units and the quantity, then
// three keys across (0 to 8, then 9, "Undo" and "Cancel"), CANCEL and OK.
forms::Table numpadform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::slot;
    using forms::slotAt;
    constexpr auto keyAt = [](int i) -> forms::Twips {
        return {120 + 1560 * (i % 3), 2055 + 1020 * (i / 3), 1440, 960};
    };
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Box,
         .name = "rowtext",
         .rect = {120, 120, 4560, 600},
         .font = bold(14),
         .flags = forms::Hidden,
         .slot = slot<&numpadform::rowtext>},
        {.kind = Kind::Box,
         .name = "itemtext",
         .rect = {120, 120, 4560, 600},
         .font = bold(14),
         .slot = slot<&numpadform::itemtext>},
        {.kind = Kind::Box,
         .name = "multitext",
         .rect = {780, 765, 3900, 600},
         .font = bold(14),
         .flags = forms::ReadOnly,
         .slot = slot<&numpadform::multitext>},
        {.kind = Kind::Box,
         .name = "totaltext",
         .rect = {780, 1410, 3900, 600},
         .font = bold(14),
         .flags = forms::ReadOnly,
         .slot = slot<&numpadform::totaltext>},
        {.kind = Kind::Box,
         .name = "ttext",
         .rect = {120, 120, 4560, 600},
         .font = bold(14),
         .flags = forms::Hidden,
         .slot = slot<&numpadform::ttext>},
        {.kind = Kind::Label,
         .rect = {120, 765, 600, 600},
         .caption = "+",
         .font = bold(18),
         .align = Qt::AlignCenter},
        {.kind = Kind::Label,
         .rect = {120, 1410, 600, 600},
         .caption = "=",
         .font = bold(18),
         .align = Qt::AlignCenter},
        {.kind = Kind::Button,
         .name = "Command1",
         .font = bold(16),
         .slot = slot<&numpadform::Command1>,
         .count = 10,
         .at = keyAt,
         .captionOf = [](int i) { return kDigitCaptions[i]; }},
        {.kind = Kind::Button,
         .name = "Command1_10",
         .rect = keyAt(10),
         .caption = "Undo",
         .font = bold(11),
         .slot = slotAt<&numpadform::Command1, 10>},
        {.kind = Kind::Button,
         .name = "Command1_11",
         .rect = keyAt(11),
         .caption = "Cancel",
         .font = bold(11),
         .slot = slotAt<&numpadform::Command1, 11>},
        {.kind = Kind::Button,
         .name = "Command2",
         .rect = {120, 6120, 2220, 960},
         .caption = "CANCEL",
         .font = bold(11),
         .slot = slot<&numpadform::Command2>},
        {.kind = Kind::Button,
         .name = "canbutt",
         .rect = {2460, 6120, 2220, 960},
         .caption = "OK",
         .font = bold(14),
         .slot = slot<&numpadform::canbutt>},
    };
    return kControls;
}

void numpadform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("Numerice Keypad"));
    forms::build(w, controls(), *this);
    for (int i = 0; i < 12; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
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
    const std::optional<bill::Line> stored = session_.bill().setKeyedQuantity(
        shared, recordid, line, qty, bill::taxMode(business().incltax, business().taxcasc));
    if (!stored) return false;
    // The row shows the quantity keyed and the new line total; the bill is not read back.
    if (const int i = session_.bill().indexOf(stored->rowid); i >= 0) {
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
