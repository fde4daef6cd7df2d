// The item pad: its cells, its activation and its recipe panel. Filling it is the order entry
// screen's (itempad.cpp); a touch on it is in itemtouch.cpp.
#include "orderentry/productform.h"

#include <QApplication>
#include <QPalette>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/build.h"
#include "orderentry/enterceipt.h"
#include "orderentry/orderrows.h"

namespace tillora::orderentry {

namespace pad {

QColor backColor(const QWidget* control) {
    const QVariant kept = control->property("backcolor");
    return kept.isValid() ? kept.value<QColor>() : control->palette().color(QPalette::Button);
}

void setBackColor(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    control->setPalette(p);
    control->setAutoFillBackground(true);
    control->setProperty("backcolor", colour);
}

QColor fromStored(qint64 number) {
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

}  // namespace pad

namespace {

using forms::Twips;

// The pad's design, in twips: three columns of cells, fifteen rows, each price box in its
// cell's lower right corner, neighbouring cells overlapping by 15; the half-and-half button
// across the bottom.
constexpr int kColumnStep = 1680;
constexpr int kRowStep = 720;
constexpr int kCellWidth = 1695;
constexpr int kCellHeight = 735;
constexpr int kPadWidth = kColumnStep * 2 + kCellWidth;
constexpr Twips kHalfHalf{0, 10800, kPadWidth, 855};

constexpr Twips cellPlace(int n) {
    return {kColumnStep * (n % 3), kRowStep * (n / 3), kCellWidth, kCellHeight};
}
constexpr Twips pricePlace(int n) {
    const Twips cell = cellPlace(n);
    return {cell.left + (n % 3 == 2 ? 960 : 1080), cell.top + 480, 615, 240};
}

}  // namespace

productform::productform() : forms::Form(QStringLiteral("productform")) {}

QSize productform::designSize() const {
    return {kPadWidth, kHalfHalf.bottom()};
}

std::optional<QPoint> productform::designPosition() const {
    // At the left edge, over the table buttons: the bill, the departments and the tools stay
    // free to touch while the pad is open.
    return QPoint(0, 0);
}

// The pad's controls, in the order they are made: each price box over its cell.
forms::Table productform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    using P = productform;
    constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);
    static constexpr forms::Control kControls[] = {
        // The heading, behind the top row of cells: it is always empty.
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {0, 0, kPadWidth, kCellHeight},
         .slot = slot<&P::Label1>},
        {.kind = Kind::Button,
         .name = "prodbutt",
         .font = pt(10),
         .flags = forms::Exact,
         .slot = slot<&P::prodbutt>,
         .count = kCells,
         .at = cellPlace},
        // Each price, readable on the pad shrunk to the display's height.
        {.kind = Kind::Box,
         .name = "Text1",
         .caption = "9999.99",
         .font = pt(8.5),
         .flags = forms::Exact | forms::ReadOnly,
         .slot = slot<&P::Text1>,
         .count = kCells,
         .at = pricePlace},
        {.kind = Kind::Button,
         .name = "prodbutt_44",
         .rect = cellPlace(kModify),
         .caption = "Modify",
         .font = bold(10),
         .flags = forms::Exact,
         .back = forms::rgb(255, 255, 0),
         .slot = forms::slotAt<&P::prodbutt, kModify>},
        {.kind = Kind::Button,
         .name = "pizzahalf",
         .rect = kHalfHalf,
         .caption = "HALF HALF PIZZA",
         .font = bold(12),
         .flags = forms::Exact,
         .back = forms::rgb(0, 192, 0),
         .slot = slot<&P::pizzahalf>},
        {.kind = Kind::Hidden, .name = "buttcount", .slot = slot<&P::buttcount>},
        // The recipe panel, over the cells.
        {.kind = Kind::Section,
         .name = "detailframe",
         .rect = {120, 720, 4815, 8400},
         .font = bold(11),
         .flags = forms::AutoFill | forms::Hidden,
         .slot = slot<&P::detailframe>},
        {.kind = Kind::Notes,
         .name = "recbox",
         .rect = {120, 360, 4575, 6600},
         .font = pt(10),
         .flags = forms::ReadOnly,
         .parent = "detailframe",
         .slot = slot<&P::recbox>},
        rows::backed(rows::button("Command1", "Print Recipe", {120, 7140, 2220, 960},
                                  slot<&P::Command1>, 11, "detailframe"),
                     kWhite),
        rows::backed(rows::button("Command2", "Hide Recipe", {2475, 7140, 2220, 960},
                                  slot<&P::Command2>, 11, "detailframe"),
                     kWhite),
    };
    return kControls;
}

void productform::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    for (int n = 0; n < kCells; ++n) {
        // A price box shows its figure to the edges of its box, without a frame. It lies over
        // its cell and under the next, and takes the focus after its cell.
        Text1[n]->setFrame(false);
        Text1[n]->setTextMargins(0, 0, 0, 0);
        Text1[n]->stackUnder(prodbutt[n + 1]);
        // A touch on the price is a touch on its item: the box is only read.
        Text1[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
        QWidget::setTabOrder(prodbutt[n], Text1[n]);
    }
    for (int n = 0; n <= kModify; ++n)
        connect(prodbutt[n], &QPushButton::clicked, this, [this, n] { prodbutt_Click(n); });
    connect(pizzahalf, &QPushButton::clicked, this, &productform::pizzahalf_Click);
    connect(Command1, &QPushButton::clicked, this, &productform::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &productform::Command2_Click);
}

void productform::formActivate() {
    enterceipt& screen = forms::loaded<enterceipt>();
    if (screen.extraori == QLatin1String("extra")) screen.extraori.clear();
    for (auto& price : Text1) price->setReadOnly(true);
    detailframe->setVisible(false);
    recbox->clear();
    if (screen.closebutt) screen.closebutt->setVisible(true);
}

void productform::Form_Deactivate() {
    // The working area left meanwhile is not loaded again by the pad's leaving.
    enterceipt& screen = forms::instance<enterceipt>();
    if (!screen.isLoaded()) return;
    if (screen.extraori != QLatin1String("extra")) {
        if (screen.closebutt) screen.closebutt->setVisible(false);
    } else {
        show();
    }
}

void productform::showrecipe(const QString& caption) {
    const QString name = caption.trimmed();
    const db::Recordset recipes =
        db::Recordset::where(db::Database::open(app::glopath()), QStringLiteral("recipie"),
                             QStringLiteral("itemname = ?"), {name});
    // The recipe's name must be the item's as it stands, case included.
    db::Recordset rs = recipes;
    const bool found = rs.findFirst(
        [&](const db::Recordset& r) { return r.text(QStringLiteral("itemname")) == name; });
    if (!found) {
        detailframe->setVisible(false);
        recbox->clear();
        return;
    }
    detailframe->setVisible(true);
    recbox->setPlainText(rs.text(QStringLiteral("rectext")));
    detailframe->setTitle(name);
}

void productform::Command2_Click() {
    recbox->clear();
    detailframe->setVisible(false);
}

void productform::Command1_Click() {
    try {
        preferences::Settings& settings = preferences::settings();
        const preferences::RowRead setup =
            settings.reloadStation(db::Database::open(QString::fromLatin1(db::kLocalDatabase)));
        if (setup.found) {
            setup.require({"billprinter"});
            devices::findprinter(settings.station().billprinter, devices::Match::Caseless);
        }
        devices::Printers& printer = devices::printers();
        const QString rule(40, QLatin1Char('-'));
        printer.print({QStringLiteral("Recipe for: ") + detailframe->title()});
        printer.print({rule});
        for (const QString& line : recbox->toPlainText().split(QLatin1Char('\n')))
            printer.print({line});
        printer.print({rule});
        for (int i = 0; i < 6; ++i) printer.print({QStringLiteral(" ")});
        printer.endDoc();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::orderentry
