// The preferences screen's controls on the design canvas: a title and the launcher of the other
// set-up screens down the left, the options on four pages to the right, the pricing and the
// denomination frames and the manager's pincode opening over them.
#include "preferences/setupform.h"
#include "common/forms/controls.h"

#include <QEvent>

#include "menusetup/tablerows.h"

namespace tillora::preferences {

namespace {

using forms::Kind;
using menusetup::parts::numbered;

// Positions and sizes below are in the design canvas's twips, while these two are points. A
// control's rectangle counts from the top left corner of its parent, so moving a frame moves what
// is in it.
constexpr double kText = 10;     // points of captions, options and boxes
constexpr double kSmall = 9;     // points of frame titles and help buttons
// The 720 of a control and a gap of 60. The voucher boxes show the step: their tops are 120, 120 +
// 780 = 900 and 120 + 1560 = 1680.
constexpr int kRow = 780;        // a finger-sized row and the gap below it
constexpr int kHigh = 720;       // a finger-sized control
// Column A ends at 5580, which leaves a gap of 240 before this one. Column B then ends at 5820 +
// 5580 = 11400, exactly the width of a page, so a change to either value needs the other and the
// page's rectangle looked at too.
constexpr int kColumnB = 5820;   // the second column of a page
constexpr int kColumn = 5580;    // a page column's width
// 4200 + 1260 = 5460, which keeps 120 free before the frame's edge at 5580. The boxes that share a
// row with a help button must end by 4200.
constexpr int kHelpLeft = 4200;  // help buttons stand at the right of a column's frame
constexpr int kHelpWide = 1260;
// A frame that opens over the page hides what lies beneath it.
constexpr forms::Colour kPanel = forms::rgb(214, 224, 236);

// The rows the screen repeats, by what they make.
constexpr forms::Control controlRow(Kind kind, const char* name, const char* text,
                                    forms::Twips rect, const char* parent, forms::Fill fill,
                                    double points = kText, unsigned flags = 0) {
    // The text size becomes a regular font here, so a control that needs bold is written out in
    // full in the tables below. The fill names the form's member that receives the control; the
    // flags are passed on as they are.
    return menusetup::parts::controlRow(kind, name, text, rect, parent, fill, forms::pt(points),
                                        flags);
}

// The fill may be left out for a frame that the form doesn't reach through a member. The name is
// still needed, because the controls inside give it as their parent.
constexpr forms::Control frameRow(const char* name, const char* title, forms::Twips rect,
                                  const char* parent, forms::Fill fill = nullptr) {
    return controlRow(Kind::Section, name, title, rect, parent, fill, kSmall);
}

// A caption, wrapping onto more lines where it needs them.
constexpr forms::Control captionRow(const char* text, forms::Twips rect, const char* parent,
                                    double points = kText) {
    // The caption has no name and no member, so its text stays what the table says. A label whose
    // text changes at run time, like "perc" or "currlabel", is written as a row of its own with a
    // slot.
    forms::Control row = menusetup::parts::labelRow(text, rect, parent, forms::pt(points));
    row.align = Qt::AlignLeft | Qt::AlignVCenter;
    return row;
}

// The empty text means that a box starts blank; its content has to be set after the controls are
// built.
constexpr forms::Control boxRow(const char* name, forms::Twips rect, const char* parent,
                                forms::Fill fill) {
    return controlRow(Kind::Box, name, "", rect, parent, fill);
}

// A help button at the right of a frame, on the given row's top.
constexpr forms::Control helpRow(const char* name, const char* text, int top, const char* parent,
                                 forms::Fill fill) {
    // Only the top is free, counted inside the parent; left and width suit a frame of kColumn. The
    // wide frames of the shift and data pages therefore place their help buttons with controlRow.
    return controlRow(Kind::Button, name, text, {kHelpLeft, top, kHelpWide, kHigh}, parent, fill,
                      kSmall);
}

// Option buttons are one group per container: a pair that excludes only each other has one.
constexpr forms::Control pairRow(const char* name, forms::Twips rect, const char* parent) {
    // The panel has no member, as the form only needs the options inside it. Those give this panel
    // as their parent and count their places from its corner, so the first option of a pair starts
    // at 0, 0. Without the panel, two pairs in one frame would become a single group, and choosing
    // in one would clear the other.
    return {.kind = Kind::Panel, .name = name, .rect = rect, .parent = parent};
}

// The index is the page's number, shared with the names "page_0" to "page_3", so the order here
// has to follow the pages' content.
constexpr const char* kPageCaptions[4] = {"Bills and Service", "Pricing and Money",
                                          "Shift, Stock and Drawer", "Data and Network"};

// The launcher's buttons, one under the other.
constexpr forms::Control launcherRow(int place, const char* name, const char* text,
                                     forms::Fill fill) {
    // A step is 810, the button's 720 and a gap of 90. Place 11, the last one used, starts at 960
    // + 8910 = 9870 and ends at 10590, just above "Save and Exit" at 10680; one more button would
    // run into it.
    return controlRow(Kind::Button, name, text, {120, 960 + place * 810, 3480, kHigh}, nullptr,
                      fill);
}

// What differs between the five surcharge rows of the pricing frame. The item and the bill option
// both go into the panel named by `where`, so a surcharge is charged in one of the two ways and
// not in both. Each name travels with the slot of its own member, and the two have to be changed
// together.
struct Surcharge {
    const char* caption;
    const char* amount;
    forms::Fill amountSlot;
    const char* where;  // the pair of its two options
    const char* item;
    forms::Fill itemSlot;
    const char* bill;
    forms::Fill billSlot;
};

// The place in this list is also the index of the button and of the check box that belong to it.
// The values must stay in rising order with "1" at index 7, because denominationAt splits the list
// there into coins and notes.
constexpr const char* kDenominations[16] = {"0.01", "0.02", "0.05", "0.10", "0.20", "0.25",
                                            "0.50", "1",    "2",    "5",    "10",   "20",
                                            "50",   "100",  "200",  "500"};
// Notes down the left, "500" at the top; coins down the right, "0.50" at the top.
constexpr forms::Twips denominationAt(int i) {
    // Index 7 is "1", so the left column takes nine values from "1" to "500" and the right one
    // seven from "0.01" to "0.50".
    const bool note = i >= 7;
    // Both columns run backwards, the largest value first. "500" is index 15 and gets row 15 - 15
    // = 0; "1" is index 7 and gets row 8, at 1500 + 8 * 780 = 7740. On the right "0.50", index 6,
    // gets row 0, and "0.01", index 0, gets row 6 at 6180.
    const int row = note ? 15 - i : 6 - i;
    return {note ? 240 : 3720, 1500 + row * kRow, 1800, kHigh};
}

// Nine digits fill three rows of three, then "0" and "CLEAR" begin the fourth. The count must
// agree with the pinpad's .count in the table below.
constexpr const char* kPinKeys[11] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "CLEAR"};
// Three keys a row, each step 1680 across and 1080 down. Index 4, the key "5", has column 1 and
// row 1 and stands at 6960, 4440. Index 10, "CLEAR", has column 1 and row 3, at 6960, 6600. The
// third place of that row, at 8640, is left for "pinok", which is laid out by hand and has to move
// along with the keys.
constexpr forms::Twips pinKeyAt(int i) {
    return {5280 + (i % 3) * 1680, 3360 + (i / 3) * 1080, 1440, 960};
}
// Passed to the table as a function, one call for each key. It doesn't check the index, which must
// lie from 0 to 10.
constexpr const char* pinKeyCaption(int i) {
    return kPinKeys[i];
}

}  // namespace

// Gives the base only the form's name. The control members are filled by forms::build in
// createControls, so code that uses them has to run after that.
setupform::setupform() : forms::Form(QStringLiteral("setupform")) {}

// Describes the whole screen as data and makes no widget. The parts are constant arrays, written
// out where each control is different and generated where a row repeats, and joined at the end
// into one table. A new control needs a row here with the slot of its member and, when it sits in
// a frame, that frame's name as parent, spelt exactly alike.
forms::Table setupform::controls() {
    using forms::bold;
    using forms::pt;
    using forms::slot;
    using forms::slotAt;
    using menusetup::parts::join;
    using menusetup::parts::repeated;
    // Compile-time constants, so the row lambdas further down can name them although they capture
    // nothing.
    constexpr Kind kOption = Kind::Option;
    static constexpr Kind kCheck = Kind::Check;
    static constexpr Kind kButton = Kind::Button;

    // The title.
    static constexpr forms::Control kTop[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {120, 60, 3480, kHigh},
         .caption = "Setup and Preferences",
         .font = bold(15),
         .flags = forms::Wrap,
         .slot = slot<&setupform::Label1>},
    };
    // Each page's button, then the page: a page holds its options, one page shows at a time.
    static constexpr auto kPages = repeated<4>([]<int I>() {
        // The four buttons together are as wide as a page: the last starts at 3840 + 3 * 2880 =
        // 12480 and ends at 15240, which is also 3840 + 11400. The page panels lie on the same
        // rectangle, one on top of the other, so showpage has to hide three of them. Checkable
        // lets a button stay pressed to mark the open page.
        return std::array{
            controlRow(Kind::Button, numbered<"pagebutt_", I>, kPageCaptions[I],
                       {3840 + I * 2880, 60, 2760, kHigh}, nullptr,
                       forms::slotAt<&setupform::pagebutt, I>, 11, forms::Checkable),
            forms::Control{.kind = Kind::Panel,
                           .name = numbered<"page_", I>,
                           .rect = {3840, 960, 11400, 10440},
                           .slot = forms::slotAt<&setupform::page, I>},
        };
    });

    // Bills and service.
    static constexpr forms::Control kBills[] = {
        frameRow("itemdel1", "Delting Item off bill/check access code required",
                 {0, 0, kColumn, 1260}, "page_0", slot<&setupform::itemdel1>),
        boxRow("delaccess", {120, 420, 900, kHigh}, "itemdel1", slot<&setupform::delaccess>),
        captionRow("1,2,3 or 4", {1140, 420, 1800, kHigh}, "itemdel1"),
        helpRow("delinfobutt", "More Info", 420, "itemdel1", slot<&setupform::delinfobutt>),
        controlRow(kCheck, "tipcheck", "Print tipline", {120, 1320, kColumn - 120, kHigh}, "page_0",
                   slot<&setupform::tipcheck>),
        controlRow(kCheck, "clearcheck", "Auto Clear Bills in Delivery and Take out",
                   {120, 2100, 5460, kHigh}, "page_0", slot<&setupform::clearcheck>),
        controlRow(kCheck, "csreceipt", "Print payment receipt after Quick (CS) sale",
                   {120, 2880, 5460, kHigh}, "page_0", slot<&setupform::csreceipt>),
        controlRow(kCheck, "autoclock", "Clock in Waiter automaticaly when opens first table",
                   {120, 3660, 5460, kHigh}, "page_0", slot<&setupform::autoclock>, kSmall),

        frameRow("tableplanframe", "Unlimited Tables with Table Plan", {0, 4500, kColumn, 1260},
                 "page_0"),
        controlRow(kCheck, "tablecheck", "YES", {120, 420, 1800, kHigh}, "tableplanframe",
                   slot<&setupform::tablecheck>),
        helpRow("Command26", "Info", 420, "tableplanframe", slot<&setupform::Command26>),

        frameRow("ticketsframe", "Print Kitchen/Bar tickets before bill/check can be issued",
                 {0, 5820, kColumn, 1260}, "page_0"),
        controlRow(kOption, "Option3", "YES", {120, 420, 1800, kHigh}, "ticketsframe",
                   slot<&setupform::Option3>),
        controlRow(kOption, "Option4", "NO", {2040, 420, 1800, kHigh}, "ticketsframe",
                   slot<&setupform::Option4>),

        frameRow("billframe", "Print Bill before payment can be received from customer",
                 {0, 7140, kColumn, 1260}, "page_0"),
        controlRow(kOption, "Option5", "YES", {120, 420, 1800, kHigh}, "billframe",
                   slot<&setupform::Option5>),
        controlRow(kOption, "Option6", "NO", {2040, 420, 1800, kHigh}, "billframe",
                   slot<&setupform::Option6>),

        frameRow("serviceframe", "Service Intervals in Minutes", {kColumnB, 0, kColumn, 1260},
                 "page_0"),
        boxRow("service", {120, 420, 1500, kHigh}, "serviceframe", slot<&setupform::service>),
        helpRow("Command16", "More info", 420, "serviceframe", slot<&setupform::Command16>),

        frameRow("waiterframe", "", {kColumnB, 1320, kColumn, 1800}, "page_0"),
        controlRow(kOption, "Option13", "Table Service List", {120, 240, 3960, kHigh},
                   "waiterframe", slot<&setupform::Option13>),
        controlRow(kOption, "Option14", "Table Service Pincode", {120, 1020, 3960, kHigh},
                   "waiterframe", slot<&setupform::Option14>),
        helpRow("infobutt", "Info", 240, "waiterframe", slot<&setupform::infobutt>),

        frameRow("gratitudeframe", "", {kColumnB, 3180, kColumn, 960}, "page_0"),
        captionRow("Gratitude", {120, 120, 2040, kHigh}, "gratitudeframe"),
        boxRow("gratitude", {2280, 120, 1500, kHigh}, "gratitudeframe",
               slot<&setupform::gratitude>),
        captionRow("%", {3900, 120, 300, kHigh}, "gratitudeframe"),

        frameRow("itemhighframe", "Number of popular Menu Items highlighted ",
                 {kColumnB, 4200, kColumn, 1260}, "page_0"),
        boxRow("itemhigh", {120, 420, 1500, kHigh}, "itemhighframe", slot<&setupform::itemhigh>),
        helpRow("Command25", "Info", 420, "itemhighframe", slot<&setupform::Command25>),

        frameRow("lunchframe", "", {kColumnB, 5520, kColumn, 960}, "page_0"),
        captionRow("Enter Hour only(5 - 11)", {120, 120, 2400, kHigh}, "lunchframe"),
        boxRow("lunchstart", {2580, 120, 1500, kHigh}, "lunchframe", slot<&setupform::lunchstart>),
        helpRow("Command22", "Info", 120, "lunchframe", slot<&setupform::Command22>),

        frameRow("clockframe", "", {kColumnB, 6540, kColumn, 1800}, "page_0"),
        controlRow(kOption, "Option15_1", "Clock in/out (wages) ON", {120, 240, 3960, kHigh},
                   "clockframe", slotAt<&setupform::Option15, 1>),
        controlRow(kOption, "Option16_2", "Clock in/out Wages  OFF", {120, 1020, 3960, kHigh},
                   "clockframe", slotAt<&setupform::Option16, 2>),
        helpRow("Command23", "Info", 240, "clockframe", slot<&setupform::Command23>),
    };

    // Pricing and money.
    static constexpr forms::Control kPricing[] = {
        frameRow("priceframe", "Increase or Decrease Item pricing in %", {0, 0, kColumn, 3840},
                 "page_1"),
        controlRow(Kind::Slider, "Slider1", "", {120, 420, 3000, kHigh}, "priceframe",
                   slot<&setupform::Slider1>),
        {.kind = Kind::Label,
         .name = "perc",
         .rect = {3180, 420, 960, kHigh},
         .caption = "0 %",
         .font = pt(kText),
         .align = Qt::AlignCenter,
         .parent = "priceframe",
         .slot = slot<&setupform::perc>},
        helpRow("Command1", "More Info", 420, "priceframe", slot<&setupform::Command1>),
        pairRow("scopepair", {120, 1200, 5340, kHigh}, "priceframe"),
        controlRow(kOption, "allprice", "Apply to all Items", {0, 0, 2610, kHigh}, "scopepair",
                   slot<&setupform::allprice>),
        controlRow(kOption, "drinkprice", "Drinks Only", {2730, 0, 2610, kHigh}, "scopepair",
                   slot<&setupform::drinkprice>),
        controlRow(Kind::Combo, "catprice", "", {120, 2040, 5340, kHigh}, "priceframe",
                   slot<&setupform::catprice>),
        {.kind = Kind::Combo,
         .name = "menuprice",
         .rect = {120, 2880, 5340, kHigh},
         .font = pt(kText),
         .flags = forms::Editable,
         .parent = "priceframe",
         .slot = slot<&setupform::menuprice>},

        controlRow(kButton, "Command29", "Set Pricing Levels", {0, 3960, 2700, kHigh}, "page_1",
                   slot<&setupform::Command29>),
        controlRow(kButton, "dedobutt", "Local Money ", {2880, 3960, 2700, kHigh}, "page_1",
                   slot<&setupform::dedobutt>),

        frameRow("currencyframe", "", {0, 4800, kColumn, 2520}, "page_1"),
        captionRow("Local curr Symbol", {120, 120, 2400, kHigh}, "currencyframe"),
        boxRow("currsymbol", {2580, 120, 1200, kHigh}, "currencyframe",
               slot<&setupform::currsymbol>),
        captionRow("2nd curr. symbol", {120, 900, 2400, kHigh}, "currencyframe"),
        boxRow("xsymbol", {2580, 900, 1200, kHigh}, "currencyframe", slot<&setupform::xsymbol>),
        helpRow("Command27", " Info", 900, "currencyframe", slot<&setupform::Command27>),
        controlRow(Kind::Label, "currlabel", "", {120, 1680, 360, kHigh}, "currencyframe",
                   slot<&setupform::currlabel>),
        captionRow("exchange rate", {540, 1680, 1980, kHigh}, "currencyframe"),
        boxRow("xrate", {2580, 1680, 1500, kHigh}, "currencyframe", slot<&setupform::xrate>),

        frameRow("roundframe", "Rounding to the smallest coin piece (ie. 5 cents)",
                 {0, 7380, kColumn, 1260}, "page_1"),
        boxRow("round", {120, 420, 1500, kHigh}, "roundframe", slot<&setupform::round>),

        frameRow("Frame1_4", "Loyalty Customer", {kColumnB, 0, kColumn, 2040}, "page_1",
                 slotAt<&setupform::Frame1, 4>),
        pairRow("loyaltypair", {120, 420, 3960, kHigh}, "Frame1_4"),
        controlRow(kOption, "clon", "ON", {0, 0, 1800, kHigh}, "loyaltypair",
                   slot<&setupform::clon>),
        controlRow(kOption, "cloff", "OFF", {1920, 0, 1800, kHigh}, "loyaltypair",
                   slot<&setupform::cloff>),
        helpRow("Command20", "More info", 420, "Frame1_4", slot<&setupform::Command20>),
        captionRow("Discount in %", {120, 1200, 2400, kHigh}, "Frame1_4"),
        boxRow("disctext", {2580, 1200, 1500, kHigh}, "Frame1_4", slot<&setupform::disctext>),

        frameRow("discountframe", "", {kColumnB, 2100, kColumn, 3000}, "page_1"),
        captionRow("Customer Discount Current % Settings  Enter ZERO(0) to allow for flexibile "
                   "Discounting",
                   {120, 120, 5340, 660}, "discountframe", kSmall),
        boxRow("percsett", {120, 840, 1500, kHigh}, "discountframe", slot<&setupform::percsett>),
        helpRow("Command18", "More info", 840, "discountframe", slot<&setupform::Command18>),
        captionRow("Customer Discount Access Code required (1-4)", {120, 1620, 5340, 540},
                   "discountframe", kSmall),
        boxRow("perccode", {120, 2160, 1500, kHigh}, "discountframe", slot<&setupform::perccode>),

        frameRow("voucherframe", "", {kColumnB, 5160, kColumn, 2520}, "page_1"),
        captionRow("Voucher 1", {120, 120, 1500, kHigh}, "voucherframe"),
        boxRow("v1", {1680, 120, 2400, kHigh}, "voucherframe", slot<&setupform::v1>),
        captionRow("Voucher 2", {120, 120 + kRow, 1500, kHigh}, "voucherframe"),
        boxRow("v2", {1680, 120 + kRow, 2400, kHigh}, "voucherframe", slot<&setupform::v2>),
        captionRow("Voucher 3", {120, 120 + 2 * kRow, 1500, kHigh}, "voucherframe"),
        boxRow("v3", {1680, 120 + 2 * kRow, 2400, kHigh}, "voucherframe", slot<&setupform::v3>),
        helpRow("Command15", "More Info", 120, "voucherframe", slot<&setupform::Command15>),
    };

    // Shift, stock and drawer.
    constexpr int below = 1860;
    // The mode frame takes the full width and 1800 in height, so both columns start at `below`,
    // 1860, after a gap of 60. Further frames add the height above them and the same gap: 1860 +
    // 2640 + 60 is below + 2700 on the left, and 1860 + 2820 + 60 is below + 2880 on the right. A
    // taller frame means moving those below it. The bcc and wcc options stand directly in one
    // frame and so exclude each other.
    static constexpr forms::Control kShift[] = {
        // The two modes across the page: their captions are long.
        frameRow("modeframe", "", {0, 0, 11400, 1800}, "page_2"),
        controlRow(kOption, "bcc", "Open POS no waiters end of shift report",
                   {120, 240, 9600, kHigh}, "modeframe", slot<&setupform::bcc>),
        controlRow(kOption, "wcc", "Secure POS with waiters end of shift report",
                   {120, 1020, 9600, kHigh}, "modeframe", slot<&setupform::wcc>),
        controlRow(kButton, "Command13", "More Info", {10020, 240, kHelpWide, kHigh}, "modeframe",
                   slot<&setupform::Command13>, kSmall),
        controlRow(kButton, "Command14", "More info", {10020, 1020, kHelpWide, kHigh}, "modeframe",
                   slot<&setupform::Command14>, kSmall),

        frameRow("warningframe", "Warning system is - ", {0, below, kColumn, 2640}, "page_2"),
        pairRow("warningpair", {120, 420, 3960, kHigh}, "warningframe"),
        controlRow(kOption, "Option7", "ON", {0, 0, 1800, kHigh}, "warningpair",
                   slot<&setupform::Option7>),
        controlRow(kOption, "Option8_0", "OFF", {1920, 0, 1800, kHigh}, "warningpair",
                   slotAt<&setupform::Option8, 0>),
        captionRow("Deviation from the average cost per head (%)", {120, 1200, 5340, 480},
                   "warningframe", kSmall),
        controlRow(Kind::Slider, "Slider", "", {120, 1740, 4080, kHigh}, "warningframe",
                   slot<&setupform::Slider>),
        {.kind = Kind::Label,
         .name = "Label7",
         .rect = {4320, 1740, 1140, kHigh},
         .font = pt(kText),
         .align = Qt::AlignCenter,
         .parent = "warningframe",
         .slot = slot<&setupform::Label7>},

        frameRow("staffsalesframe", "Staff  Performance (Sales Value) System",
                 {0, below + 2700, kColumn, 1260}, "page_2"),
        pairRow("salespair", {120, 420, 3960, kHigh}, "staffsalesframe"),
        controlRow(kOption, "Option11", "ON", {0, 0, 1800, kHigh}, "salespair",
                   slot<&setupform::Option11>),
        controlRow(kOption, "Option12", "OFF", {1920, 0, 1800, kHigh}, "salespair",
                   slot<&setupform::Option12>),
        helpRow("Command19", "More info", 420, "staffsalesframe", slot<&setupform::Command19>),

        // The stock-control modes are one group: all items, drinks only, specials only, or off.
        frameRow("Frame1_1", "Stock control System ( requires dedicated stocktaking)",
                 {kColumnB, below, kColumn, 2820}, "page_2", slotAt<&setupform::Frame1, 1>),
        controlRow(kOption, "Option9", "ON", {120, 420, 1800, kHigh}, "Frame1_1",
                   slot<&setupform::Option9>),
        controlRow(kOption, "Option10", "OFF", {2040, 420, 1800, kHigh}, "Frame1_1",
                   slot<&setupform::Option10>),
        helpRow("stockinfo", "INFO", 420, "Frame1_1", slot<&setupform::stockinfo>),
        controlRow(kOption, "Option1", "Drinks only", {120, 1200, 2520, kHigh}, "Frame1_1",
                   slot<&setupform::Option1>),
        controlRow(kOption, "Option2", "Specials Only", {2760, 1200, 2700, kHigh}, "Frame1_1",
                   slot<&setupform::Option2>),
        controlRow(Kind::Label, "Label28", "Specials Category", {120, 1980, 1980, kHigh},
                   "Frame1_1", slot<&setupform::Label28>),
        controlRow(Kind::Combo, "spcombo", "", {2160, 1980, 3300, kHigh}, "Frame1_1",
                   slot<&setupform::spcombo>),

        frameRow("Frame1_6", "", {kColumnB, below + 2880, kColumn, 3780}, "page_2",
                 slotAt<&setupform::Frame1, 6>),
        pairRow("drawerpair", {120, 120, 3960, kHigh}, "Frame1_6"),
        controlRow(kOption, "cashlive", "Open ", {0, 0, 1800, kHigh}, "drawerpair",
                   slot<&setupform::cashlive>),
        controlRow(kOption, "cashsecure", "Secure", {1920, 0, 1800, kHigh}, "drawerpair",
                   slot<&setupform::cashsecure>),
        helpRow("Command17", "More Info", 120, "Frame1_6", slot<&setupform::Command17>),
        captionRow("Cash Drawer min. access Key (1,2,3,4)", {120, 900, 3960, kHigh}, "Frame1_6"),
        boxRow("liveaccess", {4200, 900, 1260, kHigh}, "Frame1_6", slot<&setupform::liveaccess>),
        captionRow("Currently in Charge of Drawer (if in open mode)", {120, 1680, 5340, 480},
                   "Frame1_6", kSmall),
        boxRow("staffcharge", {120, 2160, 5340, kHigh}, "Frame1_6", slot<&setupform::staffcharge>),
        captionRow("Cash Drawer Cash content", {120, 2940, 3000, kHigh}, "Frame1_6"),
        boxRow("cashtext", {3180, 2940, 2280, kHigh}, "Frame1_6", slot<&setupform::cashtext>),
    };

    // Data and network: a folder's box across a frame, with its "Browse" and help buttons.
    static constexpr forms::Control kData[] = {
        frameRow("backupframe", "Backup Drive and Directory", {0, 0, 11400, 1260}, "page_3"),
        controlRow(kButton, "browsbutt", "Browse", {8040, 420, 1560, kHigh}, "backupframe",
                   slot<&setupform::browsbutt>),
        controlRow(kButton, "Command21", "More Info", {9720, 420, 1560, kHigh}, "backupframe",
                   slot<&setupform::Command21>, kSmall),
        boxRow("btext", {120, 420, 7800, kHigh}, "backupframe", slot<&setupform::btext>),
        frameRow("networkframe", " Location of Main Database on the Network",
                 {0, 1320, 11400, 1260}, "page_3"),
        controlRow(kButton, "Command11", "Browse", {8040, 420, 1560, kHigh}, "networkframe",
                   slot<&setupform::Command11>),
        controlRow(kButton, "Command24", "Info", {9720, 420, 1560, kHigh}, "networkframe",
                   slot<&setupform::Command24>, kSmall),
        boxRow("severdir", {120, 420, 7800, kHigh}, "networkframe", slot<&setupform::severdir>),

        controlRow(kButton, "restorebutt", "Restore Data", {0, 2880, 3600, 960}, "page_3",
                   slot<&setupform::restorebutt>),
        controlRow(kButton, "Command10", "Repair Database and Compact Database",
                   {3900, 2880, 3600, 960}, "page_3", slot<&setupform::Command10>),
        controlRow(kButton, "unlockbutt", "Unlock System", {7800, 2880, 3600, 960}, "page_3",
                   slot<&setupform::unlockbutt>),
        controlRow(kButton, "Command5", "Sold Business Reset Data", {0, 4080, 3600, 960}, "page_3",
                   slot<&setupform::Command5>),
    };

    // The other set-up screens.
    static constexpr forms::Control kLauncher[] = {
        launcherRow(0, "Command2_0", "Menu Departments", slotAt<&setupform::Command2, 0>),
        launcherRow(1, "Command9", "Menu Items", slot<&setupform::Command9>),
        launcherRow(2, "emn", "Menus", slot<&setupform::emn>),
        launcherRow(3, "Command4", "Taxes Setup", slot<&setupform::Command4>),
        launcherRow(4, "invbutt_7", "Inventory of  Ingredients (Stock control)",
                    slotAt<&setupform::invbutt, 7>),
        launcherRow(5, "tabbutt", " Table Names and Location", slot<&setupform::tabbutt>),
        launcherRow(6, "staffbutt", "Employee Details", slot<&setupform::staffbutt>),
        launcherRow(7, "Command12", "Printers /Cashdrawers", slot<&setupform::Command12>),
        launcherRow(8, "headerbutt", "Setup Bill Heading", slot<&setupform::headerbutt>),
        launcherRow(9, "Command7", "Setup Bill Footenote", slot<&setupform::Command7>),
        launcherRow(10, "Command28", "Credit/Debit Card Processing", slot<&setupform::Command28>),
        launcherRow(11, "keyonoff", "Show on screen Keyboard", slot<&setupform::keyonoff>),
        {.kind = kButton,
         .name = "Command3",
         .rect = {120, 10680, 3480, kHigh},
         .caption = "Save and Exit",
         .font = bold(12),
         .slot = slot<&setupform::Command3>},
    };

    // The pricing frame, over the page when open.
    static constexpr forms::Control kPricingFrame[] = {
        {.kind = Kind::Section,
         .name = "conframe",
         .rect = {4080, 1200, 10920, 8880},
         .caption = "Configure Pricing",
         .font = bold(11),
         .flags = forms::Hidden,
         .back = kPanel,
         .slot = slot<&setupform::conframe>},
        frameRow("pizzaframe", "Half Half Pizza Pricing", {120, 420, 10680, 2160}, "conframe"),
        controlRow(kOption, "halfsplit", "Split each Pizza price in half", {120, 420, 5100, kHigh},
                   "pizzaframe", slot<&setupform::halfsplit>),
        controlRow(kOption, "halfhigh", "Use Price of highest price pizza selected",
                   {5340, 420, 5220, kHigh}, "pizzaframe", slot<&setupform::halfhigh>),
        captionRow("Take out Surcharge", {120, 1260, 2040, kHigh}, "pizzaframe", kSmall),
        boxRow("pizzata", {2220, 1260, 1320, kHigh}, "pizzaframe", slot<&setupform::pizzata>),
        captionRow("Home Delivery Surcharge", {3660, 1260, 2040, kHigh}, "pizzaframe", kSmall),
        boxRow("pizzahd", {5760, 1260, 1320, kHigh}, "pizzaframe", slot<&setupform::pizzahd>),
        captionRow("Dine In Surcharge", {7200, 1260, 2040, kHigh}, "pizzaframe", kSmall),
        boxRow("pizzadi", {9300, 1260, 1320, kHigh}, "pizzaframe", slot<&setupform::pizzadi>),
    };
    // The position sets the line in the frame and the number of the currency label beside it. Some
    // control names are not those of the settings fields: "dineitem" and "dinebill" here are
    // "dinitem" and "dinbill" in the settings row, and "taitem_0" is "taitem". Code that goes from
    // one to the other can't rely on equal names.
    static constexpr Surcharge kSurcharges[5] = {
        {"Take(Out)  Away Surcharge", "tasurcharge", slot<&setupform::tasurcharge>, "tapair",
         "taitem_0", slotAt<&setupform::taitem, 0>, "tabill", slot<&setupform::tabill>},
        {"Home Delivery Surcharge", "hdsurcharge", slot<&setupform::hdsurcharge>, "hdpair",
         "hditem", slot<&setupform::hditem>, "hdbill", slot<&setupform::hdbill>},
        {"Dine In Surcharge", "dinesurcharge", slot<&setupform::dinesurcharge>, "dinepair",
         "dineitem", slot<&setupform::dineitem>, "dinebill", slot<&setupform::dinebill>},
        {"Saturday Surcharge", "satsurcharge", slot<&setupform::satsurcharge>, "satpair", "satitem",
         slot<&setupform::satitem>, "satbill", slot<&setupform::satbill>},
        {"Sunday Surcharge", "sunsurcharge", slot<&setupform::sunsurcharge>, "sunpair", "sunitem",
         slot<&setupform::sunitem>, "sunbill", slot<&setupform::sunbill>},
    };
    // A surcharge a row: its caption, the currency, the amount and where it is charged.
    static constexpr auto kSurchargeRows = repeated<5>([]<int I>() {
        // Has to be a constant itself, since the table this lambda fills is worked out at compile
        // time.
        constexpr Surcharge s = kSurcharges[I];
        // The pizza frame ends at 420 + 2160 = 2580, so the first line starts 180 below it. The
        // fifth, at 2760 + 4 * 900 = 6360, ends at 7080 and leaves 300 before the OK button. A
        // sixth surcharge would start at 7260 and reach into that button.
        constexpr int top = 2760 + I * 900;
        // The size has to match the rows listed: with fewer, the array would be filled up with an
        // empty control, and with more it doesn't compile. The pair's panel comes before its two
        // options, whose places count from the panel: 0 to 2220 and 2340 to 4560, the panel's full
        // width.
        return std::array<forms::Control, 6>{{
            captionRow(s.caption, {240, top, 3480, kHigh}, "conframe"),
            {.kind = Kind::Label,
             .name = numbered<"curr_", I>,
             .rect = {3780, top, 600, kHigh},
             .font = pt(kText),
             .align = Qt::AlignRight | Qt::AlignVCenter,
             .parent = "conframe",
             .slot = slotAt<&setupform::curr, I>},
            boxRow(s.amount, {4440, top, 1500, kHigh}, "conframe", s.amountSlot),
            pairRow(s.where, {6180, top, 4560, kHigh}, "conframe"),
            controlRow(kOption, s.item, "On Item", {0, 0, 2220, kHigh}, s.where, s.itemSlot),
            controlRow(kOption, s.bill, "On Bill", {2340, 0, 2220, kHigh}, s.where, s.billSlot),
        }};
    });
    // An array of its own, because it follows the generated surcharge lines in the joined table.
    // Its right edge, 8880 + 1860 = 10740, lines up with that of the option pairs at 6180 + 4560.
    static constexpr forms::Control kPricingOk[] = {
        controlRow(kButton, "okbutt", "OK", {8880, 7380, 1860, 1080}, "conframe",
                   slot<&setupform::okbutt>, 12),
    };

    // The denomination frame, over the page when open.
    static constexpr forms::Control kDenominationFrame[] = {
        {.kind = Kind::Section,
         .name = "dedoframe_1",
         .rect = {6000, 960, 7080, 10200},
         .caption = "Denomination Setup",
         .font = bold(11),
         .flags = forms::Hidden,
         .back = kPanel,
         .slot = slotAt<&setupform::dedoframe, 1>},
        captionRow("Select the Notes or Coins you wish to see when collecting Cash or when "
                   "counting the Cash at the End of a Shif (Zread)",
                   {240, 420, 6600, 960}, "dedoframe_1", kSmall),
    };
    // Each denomination with the box that shows it, beside it.
    static constexpr auto kDenominationRows = repeated<16>([]<int I>() {
        // Worked out once and used for both controls, so the check box stays on its button's line
        // when the layout changes. For I = 9, the "5", this gives 240, 6180.
        constexpr forms::Twips at = denominationAt(I);
        // The box starts 1920 from the button's left edge, which is the button's width of 1800 and
        // a gap of 120. For the notes it ends at 240 + 1920 + 840 = 3000, clear of the coin
        // buttons at 3720. Button and box carry the same index, and that is what ties fifbutt[I]
        // to Check1[I].
        return std::array<forms::Control, 2>{{
            controlRow(kButton, numbered<"fifbutt_", I>, kDenominations[I], at, "dedoframe_1",
                       slotAt<&setupform::fifbutt, I>, 12),
            controlRow(kCheck, numbered<"Check1_", I>, "", {at.left + 1920, at.top, 840, kHigh},
                       "dedoframe_1", slotAt<&setupform::Check1, I>),
        }};
    });

    // Stands under the shorter coin column. Its top, 8700, is also below the last note, which ends
    // at 7740 + 720 = 8460.
    static constexpr forms::Control kDenominationOk[] = {
        controlRow(kButton, "Command30", "OK", {4800, 8700, 1920, 1080}, "dedoframe_1",
                   slot<&setupform::Command30>, 12),
    };

    // The manager's pincode, over the whole screen.
    static constexpr forms::Control kPincode[] = {
        {.kind = Kind::Frame,
         .name = "passframe",
         .rect = {0, 0, forms::kScreenTwipsWide, forms::kScreenTwipsHigh},
         .flags = forms::AutoFill | forms::Hidden,
         .slot = slot<&setupform::passframe>},
        {.kind = Kind::Label,
         .rect = {5280, 600, 4800, kHigh},
         .caption = "Setup and Preferences",
         .font = bold(15),
         .align = Qt::AlignCenter,
         .parent = "passframe"},
        {.kind = Kind::Label,
         .name = "passlabel",
         .rect = {5280, 1440, 4800, kHigh},
         .caption = "Enter your Pincode below",
         .font = pt(14),
         .align = Qt::AlignCenter,
         .parent = "passframe",
         .slot = slot<&setupform::passlabel>},
        // A pincode is never shown on screen.
        {.kind = Kind::Box,
         .name = "passtext",
         .rect = {5280, 2280, 4800, 840},
         .font = pt(16),
         .flags = forms::Password,
         .parent = "passframe",
         .slot = slot<&setupform::passtext>},
        {.kind = kButton,
         .name = "pinpad",
         .font = pt(16),
         .parent = "passframe",
         .slot = slot<&setupform::pinpad>,
         .count = 11,
         .at = pinKeyAt,
         .captionOf = pinKeyCaption},
        controlRow(kButton, "pinok", "OK", {8640, 6600, 1440, 960}, "passframe",
                   slot<&setupform::pinok>, 16),
        controlRow(kButton, "pincancel", "Cancel", {5280, 7800, 4800, 960}, "passframe",
                   slot<&setupform::pincancel>, 14),
    };

    // The order matters. A parent stands before the controls that name it: the pages before their
    // frames, a frame before its pairs, a pair before its options. The frames that open over a
    // page come after the pages and the launcher, and the pincode frame after those, because Qt
    // draws a widget above the siblings made before it.
    static constexpr auto kControls =
        join(std::to_array(kTop), kPages, std::to_array(kBills), std::to_array(kPricing),
             std::to_array(kShift), std::to_array(kData), std::to_array(kLauncher),
             std::to_array(kPricingFrame), kSurchargeRows, std::to_array(kPricingOk),
             std::to_array(kDenominationFrame), kDenominationRows, std::to_array(kDenominationOk),
             std::to_array(kPincode));
    // The table is static, so what is returned stays valid after the call.
    return kControls;
}

// Builds the widgets from the table, then sets what the table can't express: ranges, steps, the
// behaviour of the menu box and the first choices. The saved settings are not read here, so what
// shows at the end of this method are only the starting values.
void setupform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL-SETUP FORM"));
    // Has to come first, since every member used below is filled through the slots of the table.
    forms::build(w, controls(), *this);

    // The box's loss of focus is caught in eventFilter, which gets to see its events only after
    // this call.
    lunchstart->installEventFilter(this);
    // Both sliders count in whole percent with a tick for each, so the first one shows a tick at
    // every value from -50 to 50.
    for (QSlider* s : {Slider1.data(), Slider.data()}) {
        s->setSingleStep(1);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(1);
    }
    // Zero, in the middle, means no change of prices; the ends are half off and half as much
    // again.
    Slider1->setRange(-50, 50);
    // A click beside the handle or a page key moves by 5, an arrow key by the single step of 1.
    Slider1->setPageStep(5);
    // The change follows the slider when it is let go; the label follows it while it moves.
    Slider1->setTracking(false);
    // Qt shows this text only while no entry is selected, that is, while the current index is -1.
    // Selecting a department replaces it, and setting the index back to -1 brings it back.
    catprice->setPlaceholderText(QStringLiteral("one Department"));
    // The menu box shows a menu's name or one of the texts that stand for no menu.
    menuprice->lineEdit()->setReadOnly(true);
    // The box is editable only so that it can show a text that is not in its list. That needs the
    // Editable flag in the table: without it the box has no line edit and lineEdit() gives null.
    // NoInsert keeps such a text from being added to the list as an entry.
    menuprice->setInsertPolicy(QComboBox::NoInsert);
    // Changes the shown text and not the selected entry, so the text alone doesn't tell which menu
    // is selected.
    menuprice->setEditText(QStringLiteral("One Complete Menu"));
    // The allowed deviation from the average cost per head, 0 to 10 percent.
    Slider->setRange(0, 10);
    Slider->setPageStep(1);

    // The ranges are set before this, so fitting a slider's value into its range can't reach a
    // handler. The choices below are made after it: setChecked emits toggled when the state
    // changes, but not clicked, so only handlers joined to toggled hear them. The seven options
    // stand in seven different containers, so checking one doesn't clear another.
    connectHandlers();
    // The choices a control shows until a setting says otherwise.
    for (QRadioButton* o : {halfsplit.data(), tabill.data(), hdbill.data(), dinebill.data(),
                            satbill.data(), sunbill.data(), cashsecure.data()})
        o->setChecked(true);
    // All sixteen denominations count as in use until something unticks them.
    for (const auto& used : Check1) used->setChecked(true);
    // Needed at the start because the table hides none of the four pages; without it they would
    // all show in the same place.
    showpage(0);
}

// Takes a page number from 0 to 3. Another number would hide all four pages and leave no button
// pressed.
void setupform::showpage(int index) {
    for (int i = 0; i < 4; ++i) {
        page[i]->setVisible(i == index);
        // Set for each button at every call, also for the page that is already open: a click on a
        // checkable button flips its state, so pressing the open page's button would otherwise
        // leave it looking unpressed.
        pagebutt[i]->setChecked(i == index);
    }
}

// Watches the lunch hour box for the moment it loses focus. The filter runs before the box handles
// the event itself, so the handler sees the text as the user left it. Qt also sends this event
// when the whole window loses focus, so the handler must bear being called more than once for the
// same text.
bool setupform::eventFilter(QObject* watched, QEvent* event) {
    if (forms::isControl(watched, lunchstart) && event->type() == QEvent::FocusOut)
        lunchstart_LostFocus();
    // The event is passed on in every case and the base class's answer is returned, so the box
    // still gets its own focus handling unless the base stops it.
    return forms::Form::eventFilter(watched, event);
}

}  // namespace tillora::preferences
