// The two split frames of the order entry screen on the design canvas: the split bill open
// ("Bill splitting"), over the lower part of the bill, and the list of the bill's split bills
// ("SPLIT BILLS "), over the table buttons, which split mode locks.
#include <QHeaderView>

#include "bill/splitbill.h"
#include "common/forms/build.h"
#include "orderentry/enterceipt.h"
#include "orderentry/orderrows.h"

namespace tillora::orderentry {

namespace {

using forms::bold;
using forms::Kind;
using forms::slot;
using forms::Twips;

// A figure or caption of the split bill open; the figures are never typed.
constexpr forms::Control inFrame(Kind kind, const char* name, Twips rect, forms::Fill fill,
                                 const char* caption = "", double points = 9) {
    // A Box gets 10 points and ReadOnly whatever the caller passes; the points argument counts
    // only for the other kinds, with 9 as its default.
    const bool figure = kind == Kind::Box;
    return rows::control(kind, name, rect, bold(figure ? 10 : points), fill, "tbframe", caption,
                         figure ? forms::ReadOnly : 0u);
}

// The split bills two across, each button with its total beside it.
constexpr Twips splitPlace(int i) {
    // Even indexes go left and odd ones right, and each pair sits 780 lower, leaving a gap of 60
    // under buttons 720 high. For i = 5, left is 120 + 2340 = 2460 and top is 360 + 780 * 2 =
    // 1920. The last button, i = 21, ends at 8160 + 720 = 8880, just above the legends at 9000, so
    // another row would run into them.
    return {120 + 2340 * (i % 2), 360 + 780 * (i / 2), 1440, 720};
}
constexpr Twips splitSumPlace(int i) {
    // Taken from the button's own place, so the two move together. For i = 0 the total runs from
    // 120 + 1440 + 60 = 1620 to 2400, which is 60 short of the right-hand button at 2460; widening
    // either one needs a larger column step in splitPlace.
    const Twips at = splitPlace(i);
    return {at.left + at.width + 60, at.top, 780, at.height};
}

constexpr forms::Control listButton(const char* name, const char* caption, Twips rect,
                                    forms::Fill fill) {
    return rows::button(name, caption, rect, fill, 9, "sbframe");
}
// The back colour is the point of a legend: it shows the colour that the caption explains. White,
// for "= occupied", is also the colour the sbbl buttons start with, so the two rows must change
// together.
constexpr forms::Control legend(const char* name, const char* caption, Twips rect,
                                forms::Colour back, forms::Fill fill) {
    return rows::backed(rows::control(Kind::Label, name, rect, bold(9), fill, "sbframe", caption),
                        back);
}

}  // namespace

forms::Table enterceipt::splitOpenRows() {
    using E = enterceipt;
    // Static storage keeps the rows in being after the return, so the table handed back stays
    // valid even if it only refers to them.
    static constexpr forms::Control kRows[] = {
        inFrame(Kind::Label, "Label12", {120, 300, 1320, 420}, slot<&E::Label12>, "SPLIT BILL"),
        inFrame(Kind::Label, "sbname", {1500, 300, 2520, 420}, slot<&E::sbname>, "", 11),
        inFrame(Kind::Box, "sbillno", {4080, 300, 1320, 615}, slot<&E::sbillno>),
        {.kind = Kind::Grid,
         .name = "splitbill",
         .rect = {120, 780, 3840, 3540},
         .font = bold(10),
         .parent = "tbframe",
         .slot = slot<&E::splitbill>},
        inFrame(Kind::Label, "Label9", {4080, 930, 1320, 300}, slot<&E::Label9>, "Total"),
        {.kind = Kind::Label,
         .name = "splitbilltotal",
         .rect = {4080, 1230, 1320, 540},
         .font = bold(14),
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .parent = "tbframe",
         .slot = slot<&E::splitbilltotal>},
        inFrame(Kind::Label, "Label15", {4080, 1800, 1320, 300}, slot<&E::Label15>, "Sub"),
        inFrame(Kind::Box, "subtext", {4080, 2100, 1320, 615}, slot<&E::subtext>),
        inFrame(Kind::Label, "Label17", {4080, 2730, 1320, 300}, slot<&E::Label17>, "Tax"),
        inFrame(Kind::Box, "taxtext", {4080, 3030, 1320, 615}, slot<&E::taxtext>),
        inFrame(Kind::Button, "temppay", {120, 4440, 1680, 1080}, slot<&E::temppay>, "Pay", 14),
        inFrame(Kind::Button, "splitprint", {1920, 4440, 1680, 1080}, slot<&E::splitprint>,
                "Print Bill", 12),
        inFrame(Kind::Button, "Command3", {3720, 4440, 1680, 1080}, slot<&E::Command3>, "Exit", 12),
        {.kind = Kind::Hidden, .name = "sbpaid", .parent = "tbframe", .slot = slot<&E::sbpaid>},
        {.kind = Kind::Hidden,
         .name = "sbprinted",
         .parent = "tbframe",
         .slot = slot<&E::sbprinted>},
        {.kind = Kind::Hidden,
         .name = "splitlocpos",
         .parent = "tbframe",
         .slot = slot<&E::splitlocpos>},
    };
    return kRows;
}

forms::Table enterceipt::splitListRows() {
    using E = enterceipt;
    // The sbbl and splitsum rows each stand for 22 widgets, placed by calling at with the index,
    // which is why they carry no rect. They start hidden. The loop in prepareSplitFrames repeats
    // the 22 and indexes both arrays, so the three numbers must change together.
    static constexpr forms::Control kRows[] = {
        {.kind = Kind::Button,
         .name = "sbbl",
         .font = bold(9),
         .flags = forms::Hidden,
         .back = forms::rgb(255, 255, 255),
         .parent = "sbframe",
         .slot = slot<&E::sbbl>,
         .count = 22,
         .at = splitPlace},
        {.kind = Kind::Box,
         .name = "splitsum",
         .font = bold(10),
         .flags = forms::ReadOnly | forms::Hidden,
         .parent = "sbframe",
         .slot = slot<&E::splitsum>,
         .count = 22,
         .at = splitSumPlace},
        legend("Label25", " = Bill Paid", {120, 9000, 1500, 360}, forms::rgb(0, 255, 0),
               slot<&E::Label25>),
        legend("Label22", "= Bill printed", {1680, 9000, 1500, 360}, forms::rgb(255, 255, 0),
               slot<&E::Label22>),
        legend("Label21", "= occupied", {3240, 9000, 1440, 360}, forms::rgb(255, 255, 255),
               slot<&E::Label21>),
        listButton("createsplitt", "Create new Split Bill", {120, 9480, 1080, 1500},
                   slot<&E::createsplitt>),
        listButton("delbutt", "Remove/Delete one Splitbill", {1260, 9480, 1080, 1500},
                   slot<&E::delbutt>),
        listButton("Command18", "Hide", {2400, 9480, 1080, 1500}, slot<&E::Command18>),
        listButton("moreinfosplit", "More Infomation", {3540, 9480, 1140, 1500},
                   slot<&E::moreinfosplit>),
    };
    return kRows;
}

// The widgets of both row tables must exist before this runs, and so must splitbutt, which has a
// row in neither. It is meant to run once per screen: a second call would connect the signals
// again, and one click would then run its handler twice.
void enterceipt::prepareSplitFrames() {
    // The split bill open: the waiter sees what the guest pays for; the taxes and the line it
    // came from stay unseen.
    forms::setDesignFont(splitbill->horizontalHeader(), bold(9));
    splitbill->setFormatString(QString::fromLatin1(bill::kSplitFormat));
    splitbill->setRowsWithHeader(1);
    splitbill->setShownColumns(bill::splitcolumn::TaxName);
    connect(splitbill, &QTableWidget::cellClicked, this, &enterceipt::splitbill_Click);
    connect(temppay, &QPushButton::clicked, this, &enterceipt::temppay_Click);
    connect(splitprint, &QPushButton::clicked, this, &enterceipt::splitprint_Click);
    connect(Command3, &QPushButton::clicked, this, &enterceipt::Command3_Click);

    // The list of split bills: each split bill's button takes the focus before its total, as
    // they stand side by side.
    for (int i = 0; i < 22; ++i) {
        QWidget::setTabOrder(sbbl[i], splitsum[i]);
        // The index is captured by value because the handler runs long after the loop has ended; a
        // reference to i would dangle. Passing this as the context ends the connection when the
        // screen is destroyed.
        connect(sbbl[i], &QPushButton::clicked, this, [this, i] { sbbl_Click(i); });
    }
    connect(createsplitt, &QPushButton::clicked, this, &enterceipt::createsplitt_Click);
    connect(delbutt, &QPushButton::clicked, this, &enterceipt::delbutt_Click);
    connect(Command18, &QPushButton::clicked, this, &enterceipt::Command18_Click);
    connect(moreinfosplit, &QPushButton::clicked, this, &enterceipt::moreinfosplit_Click);
    connect(splitbutt, &QPushButton::clicked, this, &enterceipt::splitbutt_Click);
}

}  // namespace tillora::orderentry
