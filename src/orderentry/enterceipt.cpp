#include "orderentry/enterceipt.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/forms/build.h"
#include "common/forms/controls.h"
#include "orderentry/orderrows.h"
#include "orderentry/tables/paymentoutcome.h"
#include "startup/splash.h"

namespace tillora::orderentry {

namespace {

using forms::bold;
using forms::Kind;
using forms::pt;
using forms::slot;
using forms::slotAt;
using forms::Twips;

// The screen in twips of 15360 x 11520: on the left the table buttons, where the item pad
// opens over them; in the middle the bill, with the tools beneath it; on the right the clock,
// the menus and the departments, with the commands that end a sale beneath them.
constexpr Twips kWholeScreen{0, 0, forms::kScreenTwipsWide, forms::kScreenTwipsHigh};
constexpr int kMiddleLeft = 5100;
constexpr int kMiddleWidth = 5520;
// Frame2 holds the bill: its controls are given on the screen and placed inside it.
constexpr Twips kBillFrame{5040, 60, 5640, 8040};
constexpr Twips inBill(Twips r) {
    return {r.left - kBillFrame.left, r.top - kBillFrame.top, r.width, r.height};
}
// The take-away frame: the bill buttons in their three columns and, in a strip on their
// right, the frame's own commands.
constexpr Twips kTakeFrame{3480, 0, 7215, 11520};

// The tables, six across in eight rows, no wider than the item pad that opens over them; the
// quick sale and take out side by side beneath.
constexpr Twips tablePlace(int i) {
    if (i >= 48) return {60 + 2430 * (i - 48), 6900, 2370, 960};
    return {60 + 810 * (i % 6), 120 + 840 * (i / 6), 750, 780};
}
constexpr const char* tableCaption(int i) {
    return i == 48 ? "Quick (Cash) Sale" : i == 49 ? "Take Out (Away)" : "";
}

// The tools under the bill, five across in four rows.
constexpr Twips toolPlace(int column, int row) {
    return {kMiddleLeft + 1116 * column, 8160 + 840 * row, 1086, 780};
}

// The departments, seven rows of three; the menu buttons between the third and fourth row.
constexpr int kDepartmentLeft[] = {10800, 12240, 13680};
constexpr int kDepartmentTop[] = {1200, 2160, 3120, 5880, 6840, 7920, 9000};
constexpr Twips kMenuPlaces[] = {
    {10680, 4200, 1575, 615}, {12240, 4200, 1455, 615}, {13680, 4200, 1575, 615}};
constexpr Twips departmentPlace(int n) {
    const int row = n / 3;
    return {kDepartmentLeft[n % 3], kDepartmentTop[row], 1455, row < 4 ? 975 : 1095};
}

// The open take-away bills, three across in seventeen rows, inside the take-away frame.
constexpr Twips takeawayPlace(int n) {
    return {240 + 2040 * (n % 3), 600 + 600 * (n / 3), 1815, 615};
}

// The keys' captions.
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The guest keys as a keypad: 1 to 9, then 0 and CLEAR, then OK and Cancel.
constexpr Twips guestKeyPlace(int key) {
    const auto at = [](int column, int row, int columns) {
        return Twips{120 + 1080 * column, 120 + 900 * row, 1020 + 1080 * (columns - 1), 840};
    };
    if (key >= 1 && key <= 9) return at((key - 1) % 3, (key - 1) / 3, 1);
    switch (key) {
        case 0:
            return at(0, 3, 1);
        case 11:
            return at(1, 3, 2);  // CLEAR
        case 10:
            return at(0, 4, 2);  // OK
        default:
            return at(2, 4, 1);  // Cancel
    }
}

// The pincode pad's keys: "1" to "9" in rows of three, then "0" and "CLEAR". Key 1 of the
// array is "Print Tickets/Order", beneath the departments.
struct PinKey {
    const char* name;
    const char* caption;
};
constexpr PinKey kPinKeys[12] = {
    {"Command2_0", "1"},  {},
    {"Command2_2", "2"},  {"Command2_3", "3"},
    {"Command2_4", "4"},  {"Command2_5", "5"},
    {"Command2_6", "6"},  {"Command2_7", "7"},
    {"Command2_8", "8"},  {"Command2_9", "9"},
    {"Command2_10", "0"}, {"Command2_11", "CLEAR"},
};
template <int Key>
constexpr forms::Control pinKey() {
    constexpr int at = Key == 0 ? 0 : Key - 1;  // its place on the pad, in the order of reading
    return {.kind = Kind::Button,
            .name = kPinKeys[Key].name,
            .rect = {240 + 1560 * (at % 3), 1980 + 1080 * (at / 3), 1440, 960},
            .caption = kPinKeys[Key].caption,
            .font = bold(Key == 11 ? 11 : 16),
            .parent = "passframe",
            .slot = slotAt<&enterceipt::Command2, Key>};
}

using rows::button;
using rows::control;
using rows::kStripLeft;
using rows::kStripWide;

// The rows the screen repeats, by what they make.
constexpr forms::Control hidden(const char* name, forms::Fill fill, const char* parent = nullptr,
                                const char* text = "") {
    return {.kind = Kind::Hidden, .name = name, .caption = text, .parent = parent, .slot = fill};
}
// The background of a menu over the whole screen.
constexpr forms::Control background(const char* name, forms::Colour colour, forms::Fill fill,
                                    unsigned flags = 0) {
    return rows::backed(
        control(Kind::Label, name, kWholeScreen, {}, fill, nullptr, "", forms::Exact | flags),
        colour);
}
// A panel opens over the screen, hidden until it is needed: on top of what it covers, which
// stays as it was beneath.
constexpr forms::Control panel(const char* name, const char* title, Twips rect, forms::Fill fill,
                               const char* parent = nullptr) {
    return control(Kind::Section, name, rect, bold(11), fill, parent, title,
                   forms::AutoFill | forms::Hidden);
}
// A drawing over the bill's totals: touches go through it.
constexpr forms::Control shape(const char* name, Twips onScreen, forms::Fill fill) {
    return {.kind = Kind::Frame,
            .name = name,
            .rect = inBill(onScreen),
            .flags = forms::Boxed | forms::PassThrough,
            .parent = "Frame2",
            .slot = fill};
}
// The totals: a caption and its figure, three pairs to a row.
constexpr int totalsTop(int row) {
    return 6420 + 300 * row;
}
constexpr forms::Control totalCaption(const char* name, const char* text, int column, int row,
                                      forms::Fill fill, forms::Font font = pt(9)) {
    return control(Kind::Label, name,
                   inBill({kMiddleLeft + 1840 * column, totalsTop(row), 1100, 300}), font, fill,
                   "Frame2", text);
}
constexpr forms::Control totalFigure(Kind kind, const char* name, int column, int row,
                                     forms::Fill fill) {
    return control(kind, name,
                   inBill({kMiddleLeft + 1840 * column + 1100, totalsTop(row), 700, 300}), bold(9),
                   fill, "Frame2");
}
// A control of the bill, given by its rectangle on the screen.
constexpr forms::Control onBill(Kind kind, const char* name, Twips onScreen, forms::Font font,
                                forms::Fill fill, const char* caption = "") {
    return control(kind, name, inBill(onScreen), font, fill, "Frame2", caption);
}

}  // namespace

enterceipt::enterceipt() : forms::Form(QStringLiteral("enterceipt")) {
    takepaymentoutcomes(*this);
}

// The screen's controls, in the order they are made: what is made later lies over what is made
// before it, and the focus moves in the same order. The split frames' rows (splitframes.cpp) and
// the take-away and delivery rows (tables/takeawaycontrols.cpp) stand among them.
forms::Table enterceipt::controls() {
    using E = enterceipt;
    constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);
    // The backgrounds of menus A, B and C, behind everything: C's at the back, A's in front.
    static constexpr forms::Control kBill[] = {
        background("blueback", forms::rgb(0, 90, 200), slot<&E::blueback>, forms::Hidden),
        background("yellowback", forms::rgb(230, 210, 0), slot<&E::yellowback>, forms::Hidden),
        background("greenback", forms::rgb(0, 160, 0), slot<&E::greenback>),

        // The middle: the bill, its totals and the split bill over it, the tools beneath. Over
        // the bill the table, service and guests, its number and the customer.
        {.kind = Kind::Frame, .name = "Frame2", .rect = kBillFrame, .slot = slot<&E::Frame2>},
        button("closebutt", "X", {5100, 120, 780, 720}, slot<&E::closebutt>, 16, nullptr,
               forms::Hidden),
        onBill(Kind::Caption, "table", {5940, 120, 2640, 720}, bold(28), slot<&E::table>),
        onBill(Kind::Caption, "service", {8640, 120, 1440, 720}, bold(12), slot<&E::service>),
        onBill(Kind::Label, "Image3", {10200, 120, 420, 720}, {}, slot<&E::Image3>),
        onBill(Kind::Caption, "people", {5100, 900, 1080, 480}, bold(12), slot<&E::people>),
        onBill(Kind::Caption, "starttime", {6240, 900, 1560, 480}, pt(10), slot<&E::starttime>),
        onBill(Kind::Box, "billno", {7860, 900, 1260, 480}, pt(10), slot<&E::billno>),
        // The customer box over the bill number's place (that box is never shown): wide enough
        // for "Personalise Bill", a finger's target.
        onBill(Kind::Box, "custno", {8580, 825, 1590, 600}, pt(10), slot<&E::custno>),
        onBill(Kind::Label, "Image6", {10200, 900, 420, 480}, {}, slot<&E::Image6>),
        onBill(Kind::Label, "Image8", {10200, 900, 420, 480}, {}, slot<&E::Image8>),
        // The boxes the bill keeps out of sight.
        hidden("datetext", slot<&E::datetext>),
        hidden("printedtext", slot<&E::printedtext>),
        hidden("paidtext", slot<&E::paidtext>),
        hidden("percent", slot<&E::percent>),
        hidden("userperc", slot<&E::userperc>),
        hidden("rowdiv", slot<&E::rowdiv>),
        hidden("perpeop", slot<&E::perpeop>),
        // The typed table name or note, in a row of its own above the bill.
        control(Kind::Section, "comframe", inBill({kMiddleLeft, 1440, kMiddleWidth, 840}), bold(11),
                slot<&E::comframe>, "Frame2", "Keyboard", forms::Hidden),
        control(Kind::Box, "commtext", {120, 240, kMiddleWidth - 240, 600}, pt(11),
                slot<&E::commtext>, "comframe"),
        // The bill keeps its rectangle: its lines scroll inside it.
        onBill(Kind::Grid, "bill_0", {kMiddleLeft, 2280, kMiddleWidth, 4080}, {},
               slotAt<&E::bill, 0>),

        // The totals: four rows of captions and figures, the bill total beneath them.
        shape("Shape22", {5070, 6405, 5580, 1230}, slot<&E::Shape22>),
        shape("Shape20", {5085, 7005, 1830, 330}, slot<&E::Shape20>),
        shape("Shape11", {5085, 7305, 3670, 330}, slot<&E::Shape11>),
        shape("Shape4", {7305, 7635, 1950, 465}, slot<&E::Shape4>),
        shape("Line8", {kMiddleLeft, 6375, kMiddleWidth, 30}, slot<&E::Line8>),
        totalCaption("Label2", "Sub ", 0, 0, slot<&E::Label2>),
        totalFigure(Kind::Box, "subtotal1", 0, 0, slot<&E::subtotal1>),
        totalCaption("Label5", "Tax 1", 1, 0, slot<&E::Label5>),
        totalFigure(Kind::Box, "subtax1", 1, 0, slot<&E::subtax1>),
        totalCaption("Label13", "Sub", 2, 0, slot<&E::Label13>),
        totalFigure(Kind::Box, "subtotal", 2, 0, slot<&E::subtotal>),
        totalCaption("Label14", "Tax 2", 0, 1, slot<&E::Label14>),
        totalFigure(Kind::Box, "subtax", 0, 1, slot<&E::subtax>),
        totalCaption("Label26", "Tax 4", 1, 1, slot<&E::Label26>),
        totalFigure(Kind::Box, "tax4", 1, 1, slot<&E::tax4>),
        totalCaption("Label7", "%  Discount", 2, 1, slot<&E::Label7>),
        totalFigure(Kind::Label, "disc", 2, 1, slot<&E::disc>),
        totalCaption("Label16", "", 0, 2, slot<&E::Label16>),
        totalFigure(Kind::Caption, "drinktotal", 0, 2, slot<&E::drinktotal>),
        totalCaption("Labeltotal_0", "", 1, 2, slotAt<&E::Labeltotal, 0>),
        totalFigure(Kind::Label, "drcount", 1, 2, slot<&E::drcount>),
        totalCaption("Label8", "SPLIT", 2, 2, slot<&E::Label8>, bold(9)),
        totalFigure(Kind::Label, "loyalr", 2, 2, slot<&E::loyalr>),
        // "rounded to nereast <coin> smallest coin piece" reads as one line.
        onBill(Kind::Label, "Label3", {kMiddleLeft, totalsTop(3), 1740, 300}, pt(9),
               slot<&E::Label3>, "rounded to nereast"),
        onBill(Kind::Label, "rounded", {6840, totalsTop(3), 600, 300}, bold(9), slot<&E::rounded>),
        onBill(Kind::Label, "Label10", {7440, totalsTop(3), 1800, 300}, pt(9), slot<&E::Label10>,
               "smallest coin piece"),
        onBill(Kind::Label, "custbal", {9300, totalsTop(3), 1320, 300}, bold(9), slot<&E::custbal>),
        onBill(Kind::Label, "Labeltotal_1", {kMiddleLeft, 7650, 2160, 450}, bold(10),
               slotAt<&E::Labeltotal, 1>, "TOTAL (Inc Taxes)"),
        onBill(Kind::Label, "Label27", {7320, 7650, 420, 450}, bold(14), slot<&E::Label27>),
        onBill(Kind::Caption, "billtotal", {7740, 7650, 1500, 450}, bold(17), slot<&E::billtotal>),
        onBill(Kind::Label, "Label19", {9360, 7650, 1260, 450}, pt(8), slot<&E::Label19>,
               "Click to Convert"),

        // The tools under the bill: the line at hand, then the bill's waiter and guests, its
        // price, and the drawer and shift.
        button("modbutt", "Modify", toolPlace(0, 0), slot<&E::modbutt>),
        button("hidebutt", "QTY", toolPlace(1, 0), slot<&E::hidebutt>),
        button("delbillitem", "Delete Item", toolPlace(2, 0), slot<&E::delbillitem>),
        button("ncbutt", "No Charge", toolPlace(3, 0), slot<&E::ncbutt>),
        button("divbutt", " Customer or Course seperator", toolPlace(4, 0), slot<&E::divbutt>),
        button("swait", "Server/waiter", toolPlace(0, 1), slot<&E::swait>),
        button("qtyguest", "Guest Qty", toolPlace(1, 1), slot<&E::qtyguest>),
        button("messbutt_0", "Message to Kitchen/Bar", toolPlace(2, 1), slotAt<&E::messbutt, 0>),
        button("Command16", "Order Hist", toolPlace(3, 1), slot<&E::Command16>),
        button("Command5", " Misc Sale", toolPlace(4, 1), slot<&E::Command5>),
        button("holdbutt", "Apply Discount", toolPlace(0, 2), slot<&E::holdbutt>),
        button("splitbutt", "Split Bill", toolPlace(1, 2), slot<&E::splitbutt>),
        button("vouchbutt", "Sell Gift Card/Vouch.", toolPlace(2, 2), slot<&E::vouchbutt>),
        // Shown by the totals for a bill that can be voided.
        button("voidbutt", "VOID", toolPlace(3, 2), slot<&E::voidbutt>, 10, nullptr, forms::Hidden),
        button("keybutt", "Keyboard", toolPlace(4, 2), slot<&E::keybutt>),
        // Its long word fits the tool's width written plain, at a size still read readily.
        control(Kind::Button, "drawcomm", toolPlace(0, 3), pt(10), slot<&E::drawcomm>, nullptr,
                "Cashdrawer Access"),
        button("Command6", " Trading Balance", toolPlace(1, 3), slot<&E::Command6>),
        button("finshiftcomm", "Z or X Read finish Shift", toolPlace(2, 3), slot<&E::finshiftcomm>),
        button("infobutt", "?", toolPlace(3, 3), slot<&E::infobutt>, 16),

        // The split bill open, over the lower part of the bill it is split from and the tools
        // beneath: the bill's lines stay in view above it, to be touched onto the split bill.
        panel("tbframe", "Bill splitting", {kMiddleLeft, 5340, kMiddleWidth, 6120},
              slot<&E::tbframe>),
    };
    static constexpr forms::Control kScreen[] = {
        // The left: the table buttons, six across, the quick sale and take out beneath.
        {.kind = Kind::Button,
         .name = "Command1",
         .font = bold(10),
         .slot = slot<&E::Command1>,
         .count = 50,
         .at = tablePlace,
         .captionOf = tableCaption},
        button("tabbutty",
               "SHOW TABLEPLAN (Switch tableplan view off in Basic Setup and Preferences)",
               {60, 7980, 4800, 1080}, slot<&E::tabbutty>, 10, nullptr, forms::Hidden),
        control(Kind::Check, "autodep", {60, 9180, 4800, 720}, bold(10), slot<&E::autodep>, nullptr,
                "AUTO OPEN LAST DEPARTMENT"),

        // The right: the clock and this workstation, the menus and departments, the pricing
        // and state labels between them, and the commands that end a sale beneath.
        {.kind = Kind::Label,
         .name = "lbltime",
         .rect = {10680, 120, 1500, 960},
         .font = bold(12),
         .align = Qt::AlignCenter,
         .slot = slot<&E::lbltime>},
        {.kind = Kind::Label,
         .name = "lbldate",
         .rect = {12240, 120, 1380, 960},
         .font = bold(12),
         .align = Qt::AlignCenter,
         .slot = slot<&E::lbldate>},
        {.kind = Kind::Label,
         .name = "pcid",
         .rect = {13680, 120, 1575, 960},
         .font = bold(12),
         .align = Qt::AlignCenter,
         .slot = slot<&E::pcid>},
        control(Kind::Button, "Command11", kMenuPlaces[0], pt(12), slot<&E::Command11>, nullptr,
                "MENU A", forms::Exact),
        control(Kind::Button, "Command12", kMenuPlaces[1], pt(12), slot<&E::Command12>, nullptr,
                "MENU B", forms::Exact),
        control(Kind::Button, "Command13", kMenuPlaces[2], pt(12), slot<&E::Command13>, nullptr,
                "MENU C", forms::Exact),
        {.kind = Kind::Button,
         .name = "catbutt",
         .font = bold(12),
         .flags = forms::Exact,
         .slot = slot<&E::catbutt>,
         .count = 21,
         .at = departmentPlace},
        hidden("globmenu", slot<&E::globmenu>, nullptr, "A"),
        control(Kind::Box, "pricealter", {10680, 4920, 1800, 420}, bold(9), slot<&E::pricealter>,
                nullptr, "", forms::ReadOnly),
        control(Kind::Box, "catalter", {12540, 4920, 2715, 420}, bold(9), slot<&E::catalter>,
                nullptr, "", forms::ReadOnly),
        control(Kind::Label, "stocklabel", {10680, 5400, 2220, 420}, bold(9), slot<&E::stocklabel>),
        control(Kind::Label, "stafflabel", {12960, 5400, 2295, 420}, bold(9), slot<&E::stafflabel>),
        button("Command2_1", "Print Tickets/Order", {10800, 10200, 1380, 1200},
               slotAt<&E::Command2, 1>),
        button("openbutt", "PAY ", {12240, 10200, 1380, 1200}, slot<&E::openbutt>, 14),
        button("exbutt", "EXIT", {13680, 10200, 1455, 1200}, slot<&E::exbutt>, 14),

        // The screen's boxes out of sight.
        hidden("servint", slot<&E::servint>),
        hidden("ftext", slot<&E::ftext>),
        hidden("frec", slot<&E::frec>),
        hidden("serverallowed", slot<&E::serverallowed>),
        hidden("staffpin", slot<&E::staffpin>),
        hidden("interval", slot<&E::interval>),
        hidden("Text1", slot<&E::Text1>),
        hidden("globcat", slot<&E::globcat>, nullptr, "0"),
        hidden("frmstaffname", slot<&E::frmstaffname>),

        // Panels over the screen, each over the part it serves. The waiter list, under the
        // waiter's name, over the bill.
        control(Kind::List, "stafflist", {7560, 1440, 3060, 4920}, bold(16), slot<&E::stafflist>,
                nullptr, "", forms::AutoFill | forms::Hidden),
        // The guest keys, under the guest count, over the bill.
        {.kind = Kind::Frame,
         .name = "guestframe",
         .rect = {kMiddleLeft, 1440, 3420, 4680},
         .flags = forms::Boxed | forms::AutoFill | forms::Hidden,
         .slot = slot<&E::guestframe>},
        {.kind = Kind::Button,
         .name = "numkeys",
         .font = bold(16),
         .flags = forms::Hidden,
         .parent = "guestframe",
         .slot = slot<&E::numkeys>,
         .count = 10,
         .at = guestKeyPlace,
         .captionOf = [](int i) { return kDigits[i]; }},
        button("numkeys_10", "OK", guestKeyPlace(10), slotAt<&E::numkeys, 10>, 11, "guestframe",
               forms::Hidden),
        button("numkeys_11", "CLEAR", guestKeyPlace(11), slotAt<&E::numkeys, 11>, 11, "guestframe",
               forms::Hidden),
        button("numkeys_12", "Cancel", guestKeyPlace(12), slotAt<&E::numkeys, 12>, 11, "guestframe",
               forms::Hidden),
        // The pincode pad, over the bill and its tools; a pincode is never shown on screen.
        panel("passframe", "", {5340, 1440, 5040, 7500}, slot<&E::passframe>),
        control(Kind::Label, "passlabel", {240, 360, 4560, 420}, bold(11), slot<&E::passlabel>,
                "passframe", "Enter your Pincode below"),
        control(Kind::Label, "Label6", {240, 780, 4560, 420}, pt(9), slot<&E::Label6>, "passframe",
                "Use your Keyboard or the On Screen Keypad"),
        control(Kind::Box, "passtext", {240, 1260, 4560, 600}, bold(16), slot<&E::passtext>,
                "passframe", "", forms::Password),
        pinKey<0>(),
        pinKey<2>(),
        pinKey<3>(),
        pinKey<4>(),
        pinKey<5>(),
        pinKey<6>(),
        pinKey<7>(),
        pinKey<8>(),
        pinKey<9>(),
        pinKey<10>(),
        pinKey<11>(),
        button("okbutt", "OK", {240, 6300, 3000, 960}, slot<&E::okbutt>, 14, "passframe"),
        button("cancomm", "Cancel", {3360, 6300, 1440, 960}, slot<&E::cancomm>, 10, "passframe"),
        {.kind = Kind::Label,
         .name = "destext",
         .flags = forms::Unplaced | forms::Hidden,
         .slot = slot<&E::destext>},
        // The delete panel, over the tools: the bill stays in view to choose the line.
        panel("delframe", "DELETING AN ITEM OF THE BILL", {kMiddleLeft, 8160, kMiddleWidth, 3300},
              slot<&E::delframe>),
        control(Kind::Label, "itemtodelete", {240, 300, 5040, 420}, bold(12),
                slot<&E::itemtodelete>, "delframe"),
        button("deleteone", "Delete One of QTY", {240, 780, 1680, 1080}, slot<&E::deleteone>, 12,
               "delframe"),
        button("delone", "2", {1980, 780, 1020, 1080}, slot<&E::delone>, 12, "delframe"),
        button("deltwo", "3", {3060, 780, 1020, 1080}, slot<&E::deltwo>, 12, "delframe"),
        button("delthree", "4", {4140, 780, 1140, 1080}, slot<&E::delthree>, 12, "delframe"),
        button("deleteall", "Delete all QTY", {240, 1980, 2460, 1080}, slot<&E::deleteall>, 12,
               "delframe"),
        button("cendelbutt", "CLOSE", {2820, 1980, 2460, 1080}, slot<&E::cendelbutt>, 12,
               "delframe"),
        // The check of every table before the shift ends, over the bill.
        panel("checkframe", "Checking all Tables", {5460, 3600, 4800, 1440}, slot<&E::checkframe>),
        control(Kind::Progress, "Progress", {240, 480, 4320, 600}, {}, slot<&E::Progress>,
                "checkframe"),
        // The open take-away and delivery bills, over the bill; the frame's own commands stand
        // in the strip right of the bill buttons.
        {.kind = Kind::Section,
         .name = "takeframe",
         .rect = kTakeFrame,
         .font = bold(11),
         .flags = forms::AutoFill | forms::Hidden,
         .back = forms::rgb(255, 128, 0),
         .slot = slot<&E::takeframe>},
        {.kind = Kind::Label,
         .name = "Label18",
         .rect = {240, 120, 4335, 375},
         .caption = "Open  Take Away Bills/Checks",
         .font = bold(12),
         .flags = forms::Exact,
         .fore = kWhite,
         .parent = "takeframe",
         .slot = slot<&E::Label18>},
        // The bill buttons paint their face white; around it the frame's orange.
        {.kind = Kind::Button,
         .name = "takebutt",
         .font = bold(9),
         .flags = forms::Exact | forms::Hidden | forms::Face,
         .back = kWhite,
         .parent = "takeframe",
         .slot = slot<&E::takebutt>,
         .count = 51,
         .at = takeawayPlace},
        button("Command14", "On screen Keyboard", {kStripLeft, 600, kStripWide, 1815},
               slot<&E::Command14>, 10, "takeframe"),
        // The delivery customer panel lies inside the take-away frame, over its bill buttons.
        panel("hdframe", "Home Delivery Customer Information", {240, 600, kStripLeft - 300, 10215},
              slot<&E::hdframe>, "takeframe"),
        button("Command7", "On Screen Keyboard", {3840, 9015, 1815, 960}, slot<&E::Command7>, 10,
               "hdframe"),
        // The split bills of the bill, over the table buttons.
        panel("sbframe", "SPLIT BILLS ", {60, 60, 4800, 11400}, slot<&E::sbframe>),
    };
    static constexpr forms::Control kTickets[] = {
        // "Table away", one of the tools beneath the bill; "Print Bill/Check" under the table
        // buttons, beside Home Delivery.
        {.kind = Kind::PlainButton,
         .name = "relbutt",
         .rect = {9564, 10680, 1056, 780},
         .caption = "Table away",
         .slot = slot<&E::relbutt>},
        {.kind = Kind::PlainButton,
         .name = "Command4",
         .rect = {2490, 7980, 2370, 960},
         .caption = "Print Bill/Check",
         .font = bold(12),
         .slot = slot<&E::Command4>},
    };
    // Under the table buttons they work with, side by side as the quick sale and take out.
    static constexpr forms::Control kBillCommands[] = {
        button("cleartablecomm", "SWAP Table", {60, 10020, 2370, 1080}, slot<&E::cleartablecomm>,
               12),
        button("resbill", "Clear Check/Table", {2490, 10020, 2370, 1080}, slot<&E::resbill>, 12),
    };
    static const std::vector<forms::Control> rows = [] {
        std::vector<forms::Control> all;
        for (forms::Table part :
             {forms::Table(kBill), splitOpenRows(), forms::Table(kScreen), splitListRows(),
              forms::Table(kTickets), takeawayRows(), forms::Table(kBillCommands)})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return rows;
}

void enterceipt::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    // The bill's headings in their own size; a waiter sees what was ordered, what went to the
    // kitchen, the price, the quantity and the line total: the other columns hold the line's
    // details unseen.
    forms::setDesignFont(bill[0]->horizontalHeader(), bold(9));
    bill[0]->setShownColumns(5);
    prepareSplitFrames();
    showfirstcaption();
    catindex_ = 0;
    for (const auto& key : numkeys) key->installEventFilter(this);  // the panel follows its keys
    connectControls();
    connectTicketControls();
    prepareTakeaway();
    connectBillCommands();
    // "Table away" is one of the tools beneath the bill, which the split bill open covers; the
    // bill's commands under the table buttons lie under the take-away frame and, above it, the
    // split bills' list.
    relbutt->stackUnder(tbframe);
    for (QWidget* under : {static_cast<QWidget*>(cleartablecomm), static_cast<QWidget*>(resbill),
                           static_cast<QWidget*>(Command8), static_cast<QWidget*>(Command4)})
        under->stackUnder(takeframe);
    createTimer(w);
    emptyheader();
    roundingcents_ = 0;
    servicemins_ = 0;
}

// Before any bill is read the customer box shows its first caption on two lines, which a box
// of one line cannot hold: a caption laid inside it does, and touches go through it to the box.
void enterceipt::showfirstcaption() {
    constexpr int kCaptionMargin = 2;
    custfirst = new QLabel(QStringLiteral("Click to here to\nenter Name"), custno);
    custfirst->setObjectName(QStringLiteral("custfirst"));
    custfirst->setAttribute(Qt::WA_TransparentForMouseEvents);
    custfirst->setWordWrap(true);
    auto* inside = new QVBoxLayout(custno);
    inside->setContentsMargins(kCaptionMargin, 0, kCaptionMargin, 0);
    inside->addWidget(custfirst);
    // The box is small for two lines of its own size: the caption takes the largest size at
    // which both fit it, its letters narrowed first.
    const QSize room = custno->size() - QSize(2 * kCaptionMargin, 0);
    QFont font = custno->font();
    const auto fits = [&] {
        const QSize needed = QFontMetrics(font).size(0, custfirst->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    for (double size = font.pointSizeF(); size > 1 && !fits(); size -= 0.5) {
        font.setPointSizeF(size);
        for (int stretch = QFont::Unstretched; stretch >= QFont::Condensed && !fits(); stretch -= 5)
            font.setStretch(stretch);
    }
    custfirst->setFont(font);
    connect(custno, &QLineEdit::textChanged, custfirst, &QWidget::hide);
}

void enterceipt::connectControls() {
    for (int i = 0; i < 50; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    // The session knows the table on screen before anything follows its change.
    connect(table, &forms::Label::changed, this, [this] { session_.settable(table->text()); });
    connect(table, &forms::Label::changed, this, &enterceipt::table_Change);
    table->installEventFilter(this);  // a touch on the table label puts the table away
    connect(billtotal, &forms::Label::changed, this, &enterceipt::billtotal_Change);
    billtotal->installEventFilter(this);  // a touch on the total converts it
    connect(paidtext, &QLineEdit::textChanged, this, &enterceipt::paidtext_Change);
    connect(tabbutty, &QPushButton::clicked, this, &enterceipt::tabbutty_Click);
    connect(exbutt, &QPushButton::clicked, this, &enterceipt::exbutt_Click);

    // The pincode pad, the waiter, the guests and the tools.
    for (int i = 0; i < 12; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(okbutt, &QPushButton::clicked, this, &enterceipt::okbutt_Click);
    connect(cancomm, &QPushButton::clicked, this, &enterceipt::cancomm_Click);
    connect(passtext, &QLineEdit::returnPressed, this, &enterceipt::distribute);
    for (int i = 0; i < 13; ++i)
        connect(numkeys[i], &QPushButton::clicked, this, [this, i] { numkeys_Click(i); });
    connect(service, &forms::Label::changed, this, &enterceipt::service_Change);
    connect(people, &forms::Label::changed, this, &enterceipt::people_Change);
    // What the member types into the bill's number or customer box is the header's; a customer
    // box that holds no plain id names no customer.
    connect(billno, &QLineEdit::textEdited, this, [this](const QString& typed) {
        editheader([&](bill::Header& h) { h.billno = typed; });
    });
    connect(custno, &QLineEdit::textEdited, this, [this](const QString& typed) {
        editheader(
            [&](bill::Header& h) { h.customernr = double(format::idNumber(typed).value_or(0)); });
    });
    connect(swait, &QPushButton::clicked, this, &enterceipt::swait_Click);
    connect(qtyguest, &QPushButton::clicked, this, &enterceipt::qtyguest_Click);
    connect(stafflist, &QListWidget::itemClicked, this, &enterceipt::stafflist_Click);
    connect(drawcomm, &QPushButton::clicked, this, &enterceipt::drawcomm_Click);
    connect(Command6, &QPushButton::clicked, this, &enterceipt::Command6_Click);
    connect(finshiftcomm, &QPushButton::clicked, this, &enterceipt::finshiftcomm_Click);
    connect(Command5, &QPushButton::clicked, this, &enterceipt::Command5_Click);
    connect(Command16, &QPushButton::clicked, this, &enterceipt::Command16_Click);
    connect(messbutt[0], &QPushButton::clicked, this, [this] { messbutt_Click(0); });
    connect(modbutt, &QPushButton::clicked, this, &enterceipt::modbutt_Click);
    connect(keybutt, &QPushButton::clicked, this, &enterceipt::keybutt_Click);
    connect(Command7, &QPushButton::clicked, this, &enterceipt::Command7_Click);
    connect(Command14, &QPushButton::clicked, this, &enterceipt::Command14_Click);
    connect(infobutt, &QPushButton::clicked, this, &enterceipt::infobutt_Click);
    connect(closebutt, &QPushButton::clicked, this, &enterceipt::closebutt_Click);
    connect(cendelbutt, &QPushButton::clicked, this, &enterceipt::cendelbutt_Click);
    connect(vouchbutt, &QPushButton::clicked, this, &enterceipt::vouchbutt_Click);
    watchclicks();  // service, people and the "SPLIT" label answer a touch

    // Departments, item pad and bill lines.
    connect(Command11, &QPushButton::clicked, this, &enterceipt::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &enterceipt::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &enterceipt::Command13_Click);
    for (int i = 0; i < 21; ++i)
        connect(catbutt[i], &QPushButton::clicked, this, [this, i] { catbutt_Click(i); });

    // Line removal, the quantity keypad, no charge, discounts and the touch on a line.
    connect(delbillitem, &QPushButton::clicked, this, &enterceipt::delbillitem_Click);
    connect(hidebutt, &QPushButton::clicked, this, &enterceipt::hidebutt_Click);
    connect(holdbutt, &QPushButton::clicked, this, &enterceipt::holdbutt_Click);
    connect(ncbutt, &QPushButton::clicked, this, &enterceipt::ncbutt_Click);
    // "2" to "4" take off the number they show.
    connect(deleteone, &QPushButton::clicked, this, [this] { removeitem(1); });
    connect(delone, &QPushButton::clicked, this, [this] { removeitem(2); });
    connect(deltwo, &QPushButton::clicked, this, [this] { removeitem(3); });
    connect(delthree, &QPushButton::clicked, this, [this] { removeitem(4); });
    connect(deleteall, &QPushButton::clicked, this,
            [this] { removeitem(qRound64(format::val(bill[0]->textMatrix(billrowsel(), 3)))); });
    connect(bill[0], &QTableWidget::cellClicked, this, [this] { bill_Click(0); });

    // Bill lines and surcharges.
    connect(divbutt, &QPushButton::clicked, this, &enterceipt::divbutt_Click);
}

// >>> moving, paying, clearing and voiding the bill
void enterceipt::connectBillCommands() {
    connect(cleartablecomm, &QPushButton::clicked, this, &enterceipt::cleartablecomm_Click);
    connect(openbutt, &QPushButton::clicked, this, &enterceipt::openbutt_Click);
    connect(resbill, &QPushButton::clicked, this, &enterceipt::resbill_Click);
    connect(voidbutt, &QPushButton::clicked, this, &enterceipt::voidbutt_Click);
}
// <<< moving, paying, clearing and voiding the bill

void enterceipt::createTimer(QWidget* w) {
    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &enterceipt::Timer1_Timer);
    Timer1->start();
}

void enterceipt::formUnload() {
    if (Timer1) Timer1->stop();
}

bool enterceipt::eventFilter(QObject* watched, QEvent* event) {
    // The guest keys are shown and hidden together; their panel follows them.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        forms::isControl(watched->parent(), guestframe)) {
        const bool open = std::any_of(numkeys.begin(), numkeys.end(),
                                      [](const auto& key) { return key && !key->isHidden(); });
        guestframe->setVisible(open);
    }
    if (forms::isControl(watched, table) && event->type() == QEvent::MouseButtonRelease)
        table_Click();
    if (forms::isControl(watched, billtotal) && event->type() == QEvent::MouseButtonRelease)
        billtotal_Click();
    return forms::Form::eventFilter(watched, event);
}

void enterceipt::exbutt_Click() {
    // Leaving the working area releases the table of the bill on screen and closes the pads
    // over the screen with it (commands.cpp).
    leaveworkingarea();
}

}  // namespace tillora::orderentry
