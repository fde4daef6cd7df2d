// The two split frames of the order entry screen on the design canvas: the split bill open
// ("Bill splitting"), over the lower part of the bill, and the list of the bill's split bills
// ("SPLIT BILLS "), over the table buttons, which split mode locks.
#include <QHeaderView>

#include "bill/splitbill.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"

namespace tillora::orderentry {

namespace {

using forms::Twips;

template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

void font(QWidget* c, double points, bool bold = false) {
    forms::setDesignFont(c, QStringLiteral("Arial"), points, bold);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, Twips place,
                    double points = 10) {
    auto* b = named(new forms::WrapButton(caption, parent), name);
    forms::place(b, place);
    font(b, points, true);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, Twips place, const QString& caption = {}) {
    auto* l = forms::placed(named(new QLabel(caption, parent), name), place);
    font(l, 9, true);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, Twips place) {
    auto* e = forms::placed(named(new QLineEdit(parent), name), place);
    font(e, 10, true);
    e->setReadOnly(true);  // figures of the split bill, never typed
    return e;
}

QLineEdit* hidden(QWidget* parent, const QString& name) {
    auto* e = named(new QLineEdit(parent), name);
    e->setVisible(false);
    return e;
}

// The split bills two across, each button with its total beside it.
Twips splitPlace(int i) {
    return {120 + 2340 * (i % 2), 360 + 780 * (i / 2), 1440, 720};
}

}  // namespace

void enterceipt::filltbframe() {
    QWidget* f = tbframe;
    Label12 =
        label(f, QStringLiteral("Label12"), {120, 300, 1320, 420}, QStringLiteral("SPLIT BILL"));
    sbname = label(f, QStringLiteral("sbname"), {1500, 300, 2520, 420});
    font(sbname, 11, true);
    sbillno = box(f, QStringLiteral("sbillno"), {4080, 300, 1320, 420});
    splitbill = forms::placed(named(new forms::Grid(f), QStringLiteral("splitbill")),
                              {120, 780, 3840, 3540});
    forms::setDesignFont(splitbill, QStringLiteral("Arial"), 10, true);
    forms::setDesignFont(splitbill->horizontalHeader(), QStringLiteral("Arial"), 9, true);
    splitbill->setFormatString(QString::fromLatin1(bill::kSplitFormat));
    splitbill->setRowsWithHeader(1);
    // The waiter sees what the guest pays for; the taxes and the line it came from stay unseen.
    splitbill->setShownColumns(bill::splitcolumn::TaxName);

    Label9 = label(f, QStringLiteral("Label9"), {4080, 780, 1320, 360}, QStringLiteral("Total"));
    splitbilltotal = label(f, QStringLiteral("splitbilltotal"), {4080, 1140, 1320, 540});
    font(splitbilltotal, 14, true);
    splitbilltotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label15 = label(f, QStringLiteral("Label15"), {4080, 1800, 1320, 300}, QStringLiteral("Sub"));
    subtext = box(f, QStringLiteral("subtext"), {4080, 2100, 1320, 420});
    Label17 = label(f, QStringLiteral("Label17"), {4080, 2640, 1320, 300}, QStringLiteral("Tax"));
    taxtext = box(f, QStringLiteral("taxtext"), {4080, 2940, 1320, 420});

    temppay =
        button(f, QStringLiteral("temppay"), QStringLiteral("Pay"), {120, 4440, 1680, 1080}, 14);
    splitprint = button(f, QStringLiteral("splitprint"), QStringLiteral("Print Bill"),
                        {1920, 4440, 1680, 1080}, 12);
    Command3 =
        button(f, QStringLiteral("Command3"), QStringLiteral("Exit"), {3720, 4440, 1680, 1080}, 12);

    sbpaid = hidden(f, QStringLiteral("sbpaid"));
    sbprinted = hidden(f, QStringLiteral("sbprinted"));
    splitlocpos = hidden(f, QStringLiteral("splitlocpos"));

    connect(splitbill, &QTableWidget::cellClicked, this, &enterceipt::splitbill_Click);
    connect(temppay, &QPushButton::clicked, this, &enterceipt::temppay_Click);
    connect(splitprint, &QPushButton::clicked, this, &enterceipt::splitprint_Click);
    connect(Command3, &QPushButton::clicked, this, &enterceipt::Command3_Click);
}

void enterceipt::fillsbframe() {
    QWidget* f = sbframe;
    for (int i = 0; i < 22; ++i) {
        sbbl[i] = button(f, QStringLiteral("sbbl_%1").arg(i), QString(), splitPlace(i), 9);
        pad::setBackColor(sbbl[i], Qt::white);
        sbbl[i]->setVisible(false);
        const Twips at = splitPlace(i);
        splitsum[i] = box(f, QStringLiteral("splitsum_%1").arg(i),
                          {at.left + at.width + 60, at.top, 780, at.height});
        splitsum[i]->setVisible(false);
        connect(sbbl[i], &QPushButton::clicked, this, [this, i] { sbbl_Click(i); });
    }
    Label25 =
        label(f, QStringLiteral("Label25"), {120, 9000, 1500, 360}, QStringLiteral(" = Bill Paid"));
    pad::setBackColor(Label25, QColor(0, 255, 0));
    Label22 = label(f, QStringLiteral("Label22"), {1680, 9000, 1500, 360},
                    QStringLiteral("= Bill printed"));
    pad::setBackColor(Label22, QColor(255, 255, 0));
    Label21 =
        label(f, QStringLiteral("Label21"), {3240, 9000, 1440, 360}, QStringLiteral("= occupied"));
    pad::setBackColor(Label21, Qt::white);

    createsplitt = button(f, QStringLiteral("createsplitt"),
                          QStringLiteral("Create new Split Bill"), {120, 9480, 1080, 1500}, 9);
    delbutt = button(f, QStringLiteral("delbutt"), QStringLiteral("Remove/Delete one Splitbill"),
                     {1260, 9480, 1080, 1500}, 9);
    Command18 =
        button(f, QStringLiteral("Command18"), QStringLiteral("Hide"), {2400, 9480, 1080, 1500}, 9);
    moreinfosplit = button(f, QStringLiteral("moreinfosplit"), QStringLiteral("More Infomation"),
                           {3540, 9480, 1140, 1500}, 9);

    connect(createsplitt, &QPushButton::clicked, this, &enterceipt::createsplitt_Click);
    connect(delbutt, &QPushButton::clicked, this, &enterceipt::delbutt_Click);
    connect(Command18, &QPushButton::clicked, this, &enterceipt::Command18_Click);
    connect(moreinfosplit, &QPushButton::clicked, this, &enterceipt::moreinfosplit_Click);
    connect(splitbutt, &QPushButton::clicked, this, &enterceipt::splitbutt_Click);
}

}  // namespace tillora::orderentry
