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
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "orderentry/enterceipt.h"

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

Twips cellPlace(int n) {
    return {kColumnStep * (n % 3), kRowStep * (n / 3), kCellWidth, kCellHeight};
}
Twips pricePlace(int n) {
    const Twips cell = cellPlace(n);
    return {cell.left + (n % 3 == 2 ? 1080 : 1200), cell.top + 480, 495, 210};
}

const QColor kYellow(255, 255, 0);
const QColor kHalfGreen(0, 192, 0);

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

void productform::createControls(QWidget* w) {
    // The heading, behind the top row of cells: it is always empty.
    Label1 = forms::placed(new QLabel(w), {0, 0, kPadWidth, kCellHeight});
    Label1->setObjectName(QStringLiteral("Label1"));
    for (int n = 0; n <= kModify; ++n) {
        auto* b = new forms::WrapButton(w);
        b->setObjectName(QStringLiteral("prodbutt_%1").arg(n));
        forms::placeExact(b, cellPlace(n));
        forms::setDesignFont(b, QStringLiteral("Arial"), 10);
        prodbutt[n] = b;
        connect(b, &QPushButton::clicked, this, [this, n] { prodbutt_Click(n); });
        if (n == kModify) break;
        auto* price = new QLineEdit(QStringLiteral("9999.99"), w);
        price->setObjectName(QStringLiteral("Text1_%1").arg(n));
        forms::placeExact(price, pricePlace(n));
        forms::setDesignFont(price, QStringLiteral("Arial"), 7);
        price->setReadOnly(true);
        price->setFrame(false);
        price->setTextMargins(0, 0, 0, 0);
        price->raise();
        Text1[n] = price;
    }
    prodbutt[kModify]->setText(QStringLiteral("Modify"));
    forms::setDesignFont(prodbutt[kModify], QStringLiteral("Arial"), 10, true);
    pad::setBackColor(prodbutt[kModify], kYellow);

    pizzahalf = new forms::WrapButton(QStringLiteral("HALF HALF PIZZA"), w);
    pizzahalf->setObjectName(QStringLiteral("pizzahalf"));
    forms::placeExact(pizzahalf, kHalfHalf);
    forms::setDesignFont(pizzahalf, QStringLiteral("Arial"), 12, true);
    pad::setBackColor(pizzahalf, kHalfGreen);
    connect(pizzahalf, &QPushButton::clicked, this, &productform::pizzahalf_Click);

    buttcount = new QLineEdit(w);
    buttcount->setObjectName(QStringLiteral("buttcount"));
    buttcount->setVisible(false);

    // The recipe panel, over the cells.
    detailframe = forms::placed(new QGroupBox(w), {120, 720, 4815, 8400});
    detailframe->setObjectName(QStringLiteral("detailframe"));
    forms::setDesignFont(detailframe, QStringLiteral("Arial"), 11, true);
    detailframe->setAutoFillBackground(true);
    recbox = forms::placed(new QPlainTextEdit(detailframe), {120, 360, 4575, 6600});
    recbox->setObjectName(QStringLiteral("recbox"));
    forms::setDesignFont(recbox, QStringLiteral("Arial"), 10);
    recbox->setReadOnly(true);
    Command1 = forms::placed(new forms::WrapButton(QStringLiteral("Print Recipe"), detailframe),
                             {120, 7140, 2220, 960});
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = forms::placed(new forms::WrapButton(QStringLiteral("Hide Recipe"), detailframe),
                             {2475, 7140, 2220, 960});
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command1.data(), Command2.data()}) {
        forms::setDesignFont(b, QStringLiteral("Arial"), 11, true);
        pad::setBackColor(b, Qt::white);
    }
    detailframe->setVisible(false);
    detailframe->raise();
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
