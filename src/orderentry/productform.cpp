// The item pad: its cells, its activation and its recipe panel. Filling it is the order entry
// screen's (itempad.cpp); a touch on it is in itemtouch.cpp.
#include "orderentry/productform.h"

#include <QApplication>
#include <QPalette>
#include <QVBoxLayout>

#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "orderentry/enterceipt.h"
#include "startup/stforrm.h"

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

// The pad's design, in pixels: three columns of cells, each price box in its cell's lower
// right corner, neighbouring cells overlapping by one pixel.
constexpr int kColumnStep = 112;
constexpr int kRowStep = 48;
constexpr int kCellWidth = 113;
constexpr int kCellHeight = 49;
constexpr int kRows = 15;

const QColor kYellow(255, 255, 0);
const QColor kHalfGreen(0, 192, 0);

}  // namespace

productform::productform() : forms::Form(QStringLiteral("productform")) {}

void productform::createControls(QWidget* w) {
    const int width = kColumnStep * 3 + 1;
    w->setFixedSize(width, kRowStep * kRows + 57 + 32);
    for (int n = 0; n <= kModify; ++n) {
        const int left = kColumnStep * (n % 3);
        const int top = kRowStep * (n / 3);
        auto* b = new QPushButton(w);
        b->setObjectName(QStringLiteral("prodbutt_%1").arg(n));
        b->setGeometry(left, top, kCellWidth, kCellHeight);
        prodbutt[n] = b;
        connect(b, &QPushButton::clicked, this, [this, n] { prodbutt_Click(n); });
        if (n == kModify) break;
        auto* price = new QLineEdit(QStringLiteral("9999.99"), w);
        price->setObjectName(QStringLiteral("Text1_%1").arg(n));
        price->setGeometry(left + (n % 3 == 2 ? 72 : 80), top + 32, 33, 14);
        price->setReadOnly(true);
        price->setFrame(false);
        price->raise();
        Text1[n] = price;
    }
    prodbutt[kModify]->setText(QStringLiteral("Modify"));
    QFont bold = prodbutt[kModify]->font();
    bold.setBold(true);
    prodbutt[kModify]->setFont(bold);
    pad::setBackColor(prodbutt[kModify], kYellow);

    pizzahalf = new QPushButton(QStringLiteral("HALF HALF PIZZA"), w);
    pizzahalf->setObjectName(QStringLiteral("pizzahalf"));
    pizzahalf->setGeometry(0, kRowStep * kRows, width, 57);
    pad::setBackColor(pizzahalf, kHalfGreen);
    connect(pizzahalf, &QPushButton::clicked, this, &productform::pizzahalf_Click);

    Label1 = new QLabel(w);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, kRowStep * kRows + 57, width, 32);
    buttcount = new QLineEdit(w);
    buttcount->setObjectName(QStringLiteral("buttcount"));
    buttcount->setVisible(false);

    detailframe = new QGroupBox(w);
    detailframe->setObjectName(QStringLiteral("detailframe"));
    detailframe->setGeometry(8, 48, width - 16, kRowStep * 12);
    auto* panel = new QVBoxLayout(detailframe);
    recbox = new QPlainTextEdit(detailframe);
    recbox->setObjectName(QStringLiteral("recbox"));
    recbox->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("Print Recipe"), detailframe);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Hide Recipe"), detailframe);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command1.data(), Command2.data()}) pad::setBackColor(b, Qt::white);
    panel->addWidget(recbox, 1);
    panel->addWidget(Command1);
    panel->addWidget(Command2);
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
    enterceipt& screen = forms::loaded<enterceipt>();
    if (screen.extraori != QLatin1String("extra")) {
        if (screen.closebutt) screen.closebutt->setVisible(false);
    } else {
        show();
    }
}

void productform::showrecipe(const QString& caption) {
    const QString name = caption.trimmed();
    const db::Recordset recipes =
        db::Recordset::where(db::Database::open(startup::glopath()), QStringLiteral("recipie"),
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
        const db::Recordset setup =
            db::Recordset::table(db::Database::open(QString::fromLatin1(startup::kLocalDatabase)),
                                 QStringLiteral("setup"));
        if (!setup.isEmpty())
            devices::findprinter(setup.text(QStringLiteral("billprinter")),
                                 devices::Match::Caseless);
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
