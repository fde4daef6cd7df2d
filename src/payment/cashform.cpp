// The payment screen's controls on its canvas: the tender sections down the left, each covered
// by its section button until pressed; the grey keypad in the middle; the notes and coins on
// the right; the totals across the top and the actions across the bottom.
#include "payment/cashform.h"

#include <QEvent>
#include <QPalette>

#include "common/forms/build.h"

namespace tillora::payment {

// No control exists yet after construction: createControls makes them and formConnect wires them.
cashform::cashform() : forms::Form(QStringLiteral("cashform")) {
    // Opened for every payment: built once, shown again as new.
    keepWindow();
}

namespace {

// The height of an entry box. The rows of a section are 780 apart, which leaves 60 between one box
// and the next.
constexpr int kRowHigh = 720;
// The four sections share this left edge and width, so their right edge is 6240. The keypad starts
// 240 further right.
constexpr int kSectionLeft = 240;
constexpr int kSectionWidth = 6000;
// The four section rectangles stack with 120 between them: the account section ends at 2880 and
// the cards start at 3000, the cards end at 5400 and the gift section starts at 5520, the gift
// section ends at 7920 and cash starts at 8040. Making one higher means moving those below it.
// Each rectangle is used both for a section and for the button covering it, so the two cannot
// drift apart.
constexpr forms::Twips kAccount{kSectionLeft, 1320, kSectionWidth, 1560};
// Three controls take this rectangle: Frame2, Frame3 and the cover cardbutt. The two frames lie on
// the same spot, so only one of them can be seen at a time.
constexpr forms::Twips kCards{kSectionLeft, 3000, kSectionWidth, 2400};
constexpr forms::Twips kGift{kSectionLeft, 5520, kSectionWidth, 2400};
constexpr forms::Twips kCash{kSectionLeft, 8040, kSectionWidth, 1920};
constexpr int kPadLeft = 6480;
// The step from key to key. A key itself is 60 smaller, so three columns end at 6480 + 3 * 960 -
// 60 = 9300, clear of the notes at 9840.
constexpr int kPadKey = 960;
constexpr int kNotesLeft = 9840;
constexpr int kNoteWidth = 2520;
// The step from row to row of the money buttons; a button is 60 lower than this, which gives the
// gap.
constexpr int kNoteHigh = 900;

// A box touched: the callback runs, as the system's boxes ran their click handlers.
class Touch : public QObject {
  public:
    Touch(QObject* parent, std::function<void()> touched)
        : QObject(parent), touched_(std::move(touched)) {}
    // The filter sees the press before the box does. Returning false passes the event on, so the
    // box still places its cursor and selects as usual; returning true would leave it dead to the
    // mouse. It answers the press, not the release, and the keyboard does not trigger it.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) touched_();
        return false;
    }

  private:
    std::function<void()> touched_;
};

void onTouch(QWidget* box, std::function<void()> touched) {
    // The box is the filter's parent, so the filter is deleted with the box and needs no owner
    // elsewhere. Each call adds a further filter: two calls for one box would run both callbacks
    // on every press.
    box->installEventFilter(new Touch(box, std::move(touched)));
}

// Row `row` of a section: the caption on the left half, the box on the right half.
constexpr forms::Twips captionAt(int row, int width = kSectionWidth) {
    // With the usual width of 6000, row 1 gives left 120, top 1080 and width 2820, so the caption
    // ends at 2940, which is 60 before the box beside it. Positions count from the section's own
    // corner, not from the canvas.
    return {120, 300 + row * 780, width / 2 - 180, kRowHigh};
}
// Uses the same top as captionAt for the same row, which keeps the two level; a change to the row
// step belongs in both. With width 6000 the box runs from 3000 to 5880 and leaves 120 at the right
// edge. Row 1 ends at 1800, so two rows fit in the cash section's 1920.
constexpr forms::Twips boxAt(int row, int width = kSectionWidth) {
    return {width / 2, 300 + row * 780, width / 2 - 120, kRowHigh};
}
// Works on its own copy of the rectangle and changes nothing but the top. The account section
// needs it: row 1 would end at 1800 there, below the section's height of 1560, while moved up to
// 780 it ends at 1500.
constexpr forms::Twips at(forms::Twips rect, int top) {
    rect.top = top;
    return rect;
}
// The four card boxes without the gateway in two rows of two, each under its caption.
constexpr forms::Twips cardCaptionAt(int card) {
    return {120 + (card % 2) * 1980, 60 + (card / 2) * 1110, 1860, 345};
}
constexpr forms::Twips cardAt(int card) {
    // Derived from the caption, so moving a caption takes its box along. Card 3's box starts at
    // 1170 + 345 = 1515 and ends at 2235, inside the section's 2400. The buttons beside the boxes
    // take their tops from here too, from cards 0 and 2.
    forms::Twips caption = cardCaptionAt(card);
    return {caption.left, caption.top + caption.height, caption.width, kRowHigh};
}
// The index is the card's position from 0, so it is one less than the number shown. The same index
// places the caption through cardCaptionAt.
constexpr const char* kCardCaptions[4] = {"Card 1", "Card 2", "Card 3", "Card 4"};

// A voucher kind's caption; its box beneath it.
constexpr forms::Twips voucherAt(int kind) {
    return {2040 + kind * 1320, 300, 1200, kRowHigh};
}
// The fixed top suits captions that start at 300 and are 720 high: they end at 1020, which leaves
// 60. It is also the top of the cheque box, so all the boxes of the gift section stand level. A
// caption placed elsewhere would not get its box directly beneath it.
constexpr forms::Twips below(forms::Twips caption) {
    return at(caption, 1080);
}

// The grey keypad's keys in rows of three: 7 8 9 / 4 5 6 / 1 2 3 / 0 . CLEAR / enter.
constexpr const char* kKeys[13] = {"0", "1", "2", "3",     "4",     "5", "6",
                                   "7", "8", "9", "enter", "CLEAR", "."};
// The argument is the key's index, not its place on the pad: 0 to 9 are the digits themselves, 10
// is enter, 11 CLEAR and 12 the point. The same numbers reach keypad() when a key is pressed.
constexpr forms::Twips keyAt(int key) {
    // Column and row are looked up under the same index, so the two arrays must change together.
    // Key 5 has column 1 and row 1, which gives left 6480 + 960 = 7440 and top 1320 + 960 = 2280.
    // Key 12, the point, has column 1 and row 3, between 0 and CLEAR.
    constexpr int column[13] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 2, 1};
    constexpr int row[13] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 4, 3, 3};
    // The enter key stands alone in row 4, at top 5160, and ends at 6060. The tip caption follows
    // at 6240, so a further row of keys would run into it.
    return {kPadLeft + column[key] * kPadKey, 1320 + row[key] * kPadKey, kPadKey - 60,
            kPadKey - 60};
}

// What a money button shows. The caption is text for the face only; a press reports the button's
// index, not this text.
struct Note {
    const char* caption = nullptr;
    forms::Colour colour;
};
constexpr forms::Colour kCoin = forms::rgb(192, 192, 192);
// Ordered by rising value, and the order carries meaning: noteAt takes indexes 0 to 6 as coins and
// 7 to 15 as notes, and a press hands the same index to note(). Inserting or moving an entry
// therefore changes the layout and what the later buttons report. The count of 16 is repeated in
// the control table and in formConnect.
constexpr Note kNotes[16] = {
    {"0.01", kCoin},
    {"0.02", kCoin},
    {"0.05", kCoin},
    {"0.10", kCoin},
    {"0.20", kCoin},
    {"0.25", kCoin},
    {"0.50", kCoin},
    {"1", forms::rgb(255, 128, 0)},
    {"2", forms::rgb(255, 192, 128)},
    {"5", forms::rgb(255, 160, 200)},
    {"10", forms::rgb(96, 160, 255)},
    {"20", forms::rgb(255, 64, 64)},
    {"50", forms::rgb(255, 255, 0)},
    {"100", forms::rgb(0, 192, 0)},
    {"200", forms::rgb(128, 128, 0)},
    {"500", forms::rgb(255, 0, 255)},
};
// Coins on the left from 0.50 down, notes on the right from 500.
constexpr forms::Twips noteAt(int i) {
    const bool isNote = i >= 7;
    // The top row holds index 15, the 500, and index 6, the 0.50. Index 7, the 1, comes to row 15
    // - 7 = 8 and index 0, the 0.01, to row 6.
    const int rowOf = isNote ? 15 - i : 6 - i;
    // The notes' column starts at 9840 + 2520 + 120 = 12480. With nine rows it ends at 9360, while
    // the seven coins end at 7560; the print and tip buttons use the space beneath the coins.
    return {kNotesLeft + (isNote ? kNoteWidth + 120 : 0), 1320 + rowOf * kNoteHigh, kNoteWidth,
            kNoteHigh - 60};
}

// The cash section above ends at 9960, so the row of actions keeps 240 clear of it. All its
// buttons take their top from here.
constexpr int kActionTop = 10200;

// A row of the tip panel: its caption, and its box beside it.
constexpr forms::Twips tipRow(int row, int left, int width) {
    return {left, 900 + row * 840, width, 720};
}

}  // namespace

// The screen's controls, in the order they are made.
forms::Table cashform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::rgb;
    using forms::slot;
    constexpr forms::Colour kGrey = rgb(192, 192, 192);
    // Given to the sections so that they stand out from the window's own colour, which
    // createControls sets.
    constexpr forms::Colour kSectionBack = rgb(230, 238, 246);
    // The order of the rows matters on screen: widgets with the same parent lie over those made
    // before them. The cover buttons shape1, cardbutt, giftbutt and cashbutt therefore follow
    // their sections, giftshield follows the box it covers, and the discount and tip panels come
    // after the keypad and the money buttons they open over. A row with a parent stands after the
    // row of that parent, and its rectangle counts from the parent's corner. Rows with a count
    // make several controls, placed and captioned by index.
    static constexpr forms::Control kControls[] = {
        // Who, what and how much.
        {.kind = Kind::Label,
         .name = "usertext",
         .rect = {240, 120, 3600, 540},
         .font = bold(12),
         .flags = forms::Wrap,
         .slot = slot<&cashform::usertext>},
        {.kind = Kind::Label,
         .name = "tabelno",
         .rect = {3960, 120, 2280, 540},
         .font = bold(12),
         .flags = forms::Wrap,
         .slot = slot<&cashform::tabelno>},
        {.kind = Kind::Label,
         .name = "cname",
         .rect = {240, 660, 6000, 540},
         .font = bold(11),
         .flags = forms::Wrap,
         .slot = slot<&cashform::cname>},
        {.kind = Kind::Label,
         .name = "Label2",
         .rect = {6480, 120, 1800, 480},
         .caption = "TOTAL",
         .font = bold(10),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "total",
         .rect = {6480, 540, 1800, 660},
         .font = bold(16),
         .flags = forms::Wrap,
         .slot = slot<&cashform::total>},
        {.kind = Kind::Label,
         .name = "symbol",
         .rect = {8400, 540, 840, 660},
         .font = bold(16),
         .flags = forms::Wrap,
         .slot = slot<&cashform::symbol>},
        {.kind = Kind::Label,
         .name = "Label3",
         .rect = {9360, 120, 3000, 480},
         .caption = "BALANCE (still owing)",
         .font = bold(10),
         .flags = forms::Wrap},
        {.kind = Kind::Box,
         .name = "balancetext",
         .rect = {9360, 540, 3000, 720},
         .font = bold(12),
         .flags = forms::ReadOnly,
         .slot = slot<&cashform::balancetext>},
        {.kind = Kind::Frame,
         .name = "Shape4",
         .rect = {12480, 540, 720, 720},
         .back = rgb(255, 0, 0),
         .slot = slot<&cashform::Shape4>},
        {.kind = Kind::Button,
         .name = "infobutt",
         .rect = {13440, 120, 1680, 1080},
         .caption = "More Information",
         .font = bold(9),
         .slot = slot<&cashform::infobutt>},

        // The account section; the amount row just under the note, so that the section keeps
        // its height.
        {.kind = Kind::Section,
         .name = "Frame1",
         .rect = kAccount,
         .font = bold(10),
         .back = kSectionBack,
         .slot = slot<&cashform::Frame1>},
        {.kind = Kind::Label,
         .name = "Label8_0",
         .rect = {120, 240, kSectionWidth - 240, 480},
         .caption = "Use Tab Payment if a Bill has to be added to a customer's Account.",
         .font = pt(9),
         .flags = forms::Wrap,
         .parent = "Frame1"},
        {.kind = Kind::Label,
         .name = "Label7",
         .rect = at(captionAt(1), 780),
         .caption = "Amount",
         .font = pt(10),
         .flags = forms::Wrap,
         .parent = "Frame1"},
        {.kind = Kind::Box,
         .name = "tabtext",
         .rect = at(boxAt(1), 780),
         .font = bold(12),
         .parent = "Frame1",
         .slot = slot<&cashform::tabtext>},
        {.kind = Kind::Label,
         .name = "cidlabel",
         .rect = {120, 780, 1200, kRowHigh},
         .font = bold(10),
         .flags = forms::Wrap,
         .parent = "Frame1",
         .slot = slot<&cashform::cidlabel>},
        {.kind = Kind::Button,
         .name = "shape1",
         .rect = kAccount,
         .caption = "DONT PAY NOW- PUT ON CUSTOMER ACCOUNT/TAB",
         .font = bold(11),
         .slot = slot<&cashform::shape1>},

        // The card section: four cards, or the gateway's debit and credit amounts. The
        // right-hand column of both card frames holds the card buttons.
        {.kind = Kind::Section,
         .name = "Frame2",
         .rect = kCards,
         .font = bold(10),
         .flags = forms::Hidden,
         .back = kSectionBack,
         .slot = slot<&cashform::Frame2>},
        {.kind = Kind::Box,
         .name = "cardtext1",
         .rect = cardAt(0),
         .font = bold(12),
         .parent = "Frame2",
         .slot = slot<&cashform::cardtext1>},
        {.kind = Kind::Box,
         .name = "cardtext2",
         .rect = cardAt(1),
         .font = bold(12),
         .parent = "Frame2",
         .slot = slot<&cashform::cardtext2>},
        {.kind = Kind::Box,
         .name = "cardtext3",
         .rect = cardAt(2),
         .font = bold(12),
         .parent = "Frame2",
         .slot = slot<&cashform::cardtext3>},
        {.kind = Kind::Box,
         .name = "cardtext4",
         .rect = cardAt(3),
         .font = bold(12),
         .parent = "Frame2",
         .slot = slot<&cashform::cardtext4>},
        // Which box is which card: the caption above each.
        {.kind = Kind::Label,
         .name = "cardlabel",
         .font = bold(10),
         .parent = "Frame2",
         .count = 4,
         .at = cardCaptionAt,
         .captionOf = [](int i) { return kCardCaptions[i]; }},
        {.kind = Kind::Section,
         .name = "Frame3",
         .rect = kCards,
         .font = bold(10),
         .flags = forms::Hidden,
         .back = kSectionBack,
         .slot = slot<&cashform::Frame3>},
        {.kind = Kind::Label,
         .name = "Label9",
         .rect = {120, 300, 960, kRowHigh},
         .caption = "Debit",
         .font = pt(10),
         .flags = forms::Wrap,
         .parent = "Frame3"},
        {.kind = Kind::Box,
         .name = "debitpay",
         .rect = {1140, 300, 1680, kRowHigh},
         .font = bold(12),
         .parent = "Frame3",
         .slot = slot<&cashform::debitpay>},
        {.kind = Kind::Button,
         .name = "alldebit",
         .rect = {2880, 300, 960, kRowHigh},
         .caption = "ALL",
         .font = bold(11),
         .parent = "Frame3",
         .slot = slot<&cashform::alldebit>},
        {.kind = Kind::Label,
         .name = "Label10",
         .rect = {120, 1080, 960, kRowHigh},
         .caption = "Credit",
         .font = pt(10),
         .flags = forms::Wrap,
         .parent = "Frame3"},
        {.kind = Kind::Box,
         .name = "creditpay",
         .rect = {1140, 1080, 1680, kRowHigh},
         .font = bold(12),
         .parent = "Frame3",
         .slot = slot<&cashform::creditpay>},
        {.kind = Kind::Button,
         .name = "allcredit",
         .rect = {2880, 1080, 960, kRowHigh},
         .caption = "ALL",
         .font = bold(11),
         .parent = "Frame3",
         .slot = slot<&cashform::allcredit>},
        {.kind = Kind::Button,
         .name = "auth1",
         .rect = {4080, cardAt(0).top, 1800, 720},
         .caption = "Authorize Credit Card Payment",
         .font = bold(9),
         .parent = "Frame2",
         .slot = slot<&cashform::auth1>},
        {.kind = Kind::Button,
         .name = "fin1",
         .rect = {4080, cardAt(2).top, 1800, 720},
         .caption = "Finalize Credit Card Payment",
         .font = bold(9),
         .parent = "Frame2",
         .slot = slot<&cashform::fin1>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = {3900, 300, 1020, 720},
         .caption = "Authorize",
         .font = bold(9),
         .parent = "Frame3",
         .slot = slot<&cashform::Command4>},
        {.kind = Kind::Button,
         .name = "Command6",
         .rect = {3900, 1080, 1020, 720},
         .caption = "Authorize",
         .font = bold(9),
         .parent = "Frame3",
         .slot = slot<&cashform::Command6>},
        {.kind = Kind::Button,
         .name = "dualbutt",
         .rect = {9840, 7740, 2520, 1080},
         .caption = "Dual Currency info",
         .font = bold(9),
         .flags = forms::Hidden,
         .slot = slot<&cashform::dualbutt>},
        {.kind = Kind::Hidden, .name = "origin", .slot = slot<&cashform::origin>},
        {.kind = Kind::Hidden, .name = "startbalance", .slot = slot<&cashform::startbalance>},
        {.kind = Kind::Button,
         .name = "Command7",
         .rect = {4980, 300, 900, 720},
         .caption = "Finalize",
         .font = bold(9),
         .parent = "Frame3",
         .slot = slot<&cashform::Command7>},
        {.kind = Kind::Button,
         .name = "Command8",
         .rect = {4980, 1080, 900, 720},
         .caption = "Finalize",
         .font = bold(9),
         .parent = "Frame3",
         .slot = slot<&cashform::Command8>},
        {.kind = Kind::Button,
         .name = "cardbutt",
         .rect = kCards,
         .caption = "CARD PAYMENTS",
         .font = bold(14),
         .slot = slot<&cashform::cardbutt>},

        // Cheques and vouchers.
        {.kind = Kind::Section,
         .name = "giftframe",
         .rect = kGift,
         .font = bold(10),
         .back = kSectionBack},
        {.kind = Kind::Label,
         .name = "Label5",
         .rect = {120, 300, 1800, kRowHigh},
         .caption = "CHEQUE",
         .font = pt(10),
         .flags = forms::Wrap,
         .parent = "giftframe"},
        {.kind = Kind::Box,
         .name = "chequetext",
         .rect = {120, 1080, 1800, kRowHigh},
         .font = bold(12),
         .parent = "giftframe",
         .slot = slot<&cashform::chequetext>},
        // Each voucher kind: its caption, then its box; the gift voucher's is typed by its id.
        {.kind = Kind::Label,
         .name = "vouch_0",
         .rect = voucherAt(0),
         .caption = "Use Giftcard",
         .font = pt(9),
         .flags = forms::Wrap,
         .parent = "giftframe",
         .slot = forms::slotAt<&cashform::vouch, 0>},
        {.kind = Kind::Box,
         .name = "gifttext_0",
         .rect = below(voucherAt(0)),
         .font = bold(12),
         .flags = forms::ReadOnly,
         .parent = "giftframe",
         .slot = forms::slotAt<&cashform::gifttext, 0>},
        {.kind = Kind::Label,
         .name = "vouch_1",
         .rect = voucherAt(1),
         .font = pt(9),
         .flags = forms::Wrap,
         .parent = "giftframe",
         .slot = forms::slotAt<&cashform::vouch, 1>},
        {.kind = Kind::Box,
         .name = "gifttext_1",
         .rect = below(voucherAt(1)),
         .font = bold(12),
         .parent = "giftframe",
         .slot = forms::slotAt<&cashform::gifttext, 1>},
        {.kind = Kind::Label,
         .name = "vouch_2",
         .rect = voucherAt(2),
         .font = pt(9),
         .flags = forms::Wrap,
         .parent = "giftframe",
         .slot = forms::slotAt<&cashform::vouch, 2>},
        {.kind = Kind::Box,
         .name = "gifttext_2",
         .rect = below(voucherAt(2)),
         .font = bold(12),
         .parent = "giftframe",
         .slot = forms::slotAt<&cashform::gifttext, 2>},
        {.kind = Kind::Button,
         .name = "giftshield",
         .rect = below(voucherAt(0)),
         .caption = "Enter Card/Voucher ID",
         .font = bold(9),
         .parent = "giftframe",
         .slot = slot<&cashform::giftshield>},
        {.kind = Kind::Button,
         .name = "giftbutt",
         .rect = kGift,
         .caption = "CHECK (CHEQUE) AND GIFT CARD PAYMENTS",
         .font = bold(12),
         .slot = slot<&cashform::giftbutt>},

        // Cash.
        {.kind = Kind::Section,
         .name = "cashframe",
         .rect = kCash,
         .font = bold(10),
         .back = kSectionBack},
        {.kind = Kind::Label,
         .name = "Label1_0",
         .rect = captionAt(0),
         .caption = "Cash Part of Bill",
         .font = pt(10),
         .flags = forms::Wrap,
         .parent = "cashframe",
         .slot = slot<&cashform::Label1_0>},
        {.kind = Kind::Box,
         .name = "cashtext",
         .rect = boxAt(0),
         .font = bold(12),
         .parent = "cashframe",
         .slot = slot<&cashform::cashtext>},
        {.kind = Kind::Label,
         .name = "Label1_1",
         .rect = captionAt(1),
         .caption = "Actual Cash received from Guest",
         .font = pt(10),
         .flags = forms::Wrap,
         .parent = "cashframe"},
        {.kind = Kind::Box,
         .name = "cashreceivedtext",
         .rect = boxAt(1),
         .font = bold(12),
         .parent = "cashframe",
         .slot = slot<&cashform::cashreceivedtext>},
        {.kind = Kind::Button,
         .name = "cashbutt",
         .rect = kCash,
         .caption = "CASH PAYMENTS",
         .font = bold(14),
         .slot = slot<&cashform::cashbutt>},

        // The grey keypad: 0-9, "enter", "CLEAR", ".", in rows of three: 7 8 9 / 4 5 6 /
        // 1 2 3 / 0 . CLEAR / enter. The digits in large type.
        {.kind = Kind::Button,
         .name = "Command3",
         .font = bold(16),
         .back = kGrey,
         .slot = slot<&cashform::Command3>,
         .count = 10,
         .at = keyAt,
         .captionOf = [](int i) { return kKeys[i]; }},
        {.kind = Kind::Button,
         .name = "Command3_10",
         .rect = keyAt(10),
         .caption = "enter",
         .font = bold(9),
         .flags = forms::Hidden,
         .back = kGrey,
         .slot = forms::slotAt<&cashform::Command3, 10>},
        {.kind = Kind::Button,
         .name = "Command3_11",
         .rect = keyAt(11),
         .caption = "CLEAR",
         .font = bold(9),
         .back = kGrey,
         .slot = forms::slotAt<&cashform::Command3, 11>},
        {.kind = Kind::Button,
         .name = "Command3_12",
         .rect = keyAt(12),
         .caption = ".",
         .font = bold(9),
         .back = kGrey,
         .slot = forms::slotAt<&cashform::Command3, 12>},

        // The tip and the change.
        {.kind = Kind::Label,
         .name = "Label4",
         .rect = {kPadLeft, 6240, 2820, 480},
         .caption = "ADD TIPS",
         .font = bold(10),
         .flags = forms::Wrap},
        {.kind = Kind::Box,
         .name = "tiptext",
         .rect = {kPadLeft, 6720, 2820, kRowHigh},
         .font = bold(12),
         .slot = slot<&cashform::tiptext>},
        {.kind = Kind::Box,
         .name = "changetext",
         .rect = {kPadLeft, 7560, 2820, kRowHigh},
         .font = bold(12),
         .flags = forms::ReadOnly,
         .slot = slot<&cashform::changetext>},
        {.kind = Kind::Label,
         .name = "chtext",
         .rect = {kPadLeft, 8400, 3120, 1560},
         .font = bold(14),
         .flags = forms::Wrap,
         .slot = slot<&cashform::chtext>},

        // The notes and coins: coins on the left from 0.50 down, notes on the right from 500.
        {.kind = Kind::Button,
         .name = "fifbutt",
         .font = bold(14),
         .slot = slot<&cashform::fifbutt>,
         .count = 16,
         .at = noteAt,
         .captionOf = [](int i) { return kNotes[i].caption; },
         .backOf = [](int i) { return kNotes[i].colour; }},

        // The actions.
        {.kind = Kind::Button,
         .name = "Command2",
         .rect = {240, kActionTop, 2400, 1080},
         .caption = "OK /Process Payment",
         .font = bold(11),
         .back = rgb(0, 192, 0),
         .slot = slot<&cashform::Command2>},
        {.kind = Kind::Button,
         .name = "Command9",
         .rect = {2760, kActionTop, 2040, 1080},
         .caption = "Finished/Done",
         .font = bold(11),
         .slot = slot<&cashform::Command9>},
        {.kind = Kind::Button,
         .name = "cancelbutt",
         .rect = {4920, kActionTop, 1800, 1080},
         .caption = "PAY LATER",
         .font = bold(11),
         .slot = slot<&cashform::cancelbutt>},
        {.kind = Kind::Button,
         .name = "resetbutt",
         .rect = {6840, kActionTop, 1440, 1080},
         .caption = "Reset",
         .font = bold(11),
         .slot = slot<&cashform::resetbutt>},
        {.kind = Kind::Button,
         .name = "discbutt",
         .rect = {8400, kActionTop, 1560, 1080},
         .caption = "Discount",
         .font = bold(11),
         .slot = slot<&cashform::discbutt>},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = {10080, kActionTop, 5040, 1080},
         .caption = "Accept Customer Payments to reduce their Account(Tab) Balance",
         .font = bold(9),
         .slot = slot<&cashform::Command1>},

        // The discount panel, over the keypad when open.
        {.kind = Kind::Section,
         .name = "discframe",
         .rect = {kPadLeft, 1320, 6000, 5160},
         .caption = "On the Spot Discount",
         .font = bold(10),
         .flags = forms::Hidden,
         .back = kSectionBack,
         .slot = slot<&cashform::discframe>},
        {.kind = Kind::Section,
         .name = "Frame4",
         .rect = {120, 360, 5760, 1200},
         .caption = "Discount in %",
         .font = bold(10),
         .back = kSectionBack,
         .parent = "discframe"},
        {.kind = Kind::Button,
         .name = "mindisc",
         .rect = {120, 360, 1200, 760},
         .caption = "+",
         .font = bold(16),
         .parent = "Frame4",
         .slot = slot<&cashform::mindisc>},
        {.kind = Kind::Box,
         .name = "discper",
         .rect = {1440, 360, 2880, 760},
         .font = bold(12),
         .flags = forms::ReadOnly,
         .parent = "Frame4",
         .slot = slot<&cashform::discper>},
        {.kind = Kind::Button,
         .name = "plusdisc",
         .rect = {4440, 360, 1200, 760},
         .caption = "-",
         .font = bold(16),
         .parent = "Frame4",
         .slot = slot<&cashform::plusdisc>},
        {.kind = Kind::Section,
         .name = "Frame5",
         .rect = {120, 1680, 5760, 1200},
         .caption = "Discount in ",
         .font = bold(10),
         .back = kSectionBack,
         .parent = "discframe",
         .slot = slot<&cashform::Frame5>},
        {.kind = Kind::Box,
         .name = "currper",
         .rect = {120, 360, 5520, 760},
         .font = bold(12),
         .parent = "Frame5",
         .slot = slot<&cashform::currper>},
        {.kind = Kind::Label,
         .name = "Label6",
         .rect = {120, 3000, 3240, 720},
         .caption = "Balance Currently Owing is:",
         .font = pt(10),
         .flags = forms::Wrap,
         .parent = "discframe"},
        {.kind = Kind::Label,
         .name = "balowe",
         .rect = {3480, 3000, 2400, 720},
         .font = bold(14),
         .flags = forms::Wrap,
         .parent = "discframe",
         .slot = slot<&cashform::balowe>},
        {.kind = Kind::Button,
         .name = "okpercbutt",
         .rect = {120, 3960, 2760, 1080},
         .caption = "Apply",
         .font = bold(11),
         .parent = "discframe",
         .slot = slot<&cashform::okpercbutt>},
        {.kind = Kind::Button,
         .name = "canbutt",
         .rect = {3120, 3960, 2760, 1080},
         .caption = "Cancel",
         .font = bold(11),
         .parent = "discframe",
         .slot = slot<&cashform::canbutt>},

        // Hidden state.
        {.kind = Kind::Hidden, .name = "bill", .slot = slot<&cashform::bill>},
        {.kind = Kind::Hidden, .name = "partpay", .slot = slot<&cashform::partpay>},
        {.kind = Kind::Hidden, .name = "orgtext", .slot = slot<&cashform::orgtext>},
        {.kind = Kind::Hidden,
         .name = "printedtext",
         .caption = "n",
         .slot = slot<&cashform::printedtext>},
        {.kind = Kind::Hidden, .name = "done", .slot = slot<&cashform::done>},
        {.kind = Kind::Hidden, .name = "csdone", .caption = "0", .slot = slot<&cashform::csdone>},
        {.kind = Kind::Hidden, .name = "vcid", .slot = slot<&cashform::vcid>},
        {.kind = Kind::Hidden, .name = "vred", .slot = slot<&cashform::vred>},

        // The receipt, the tips, the deposit.
        {.kind = Kind::Button,
         .name = "prtbill",
         .rect = {9840, 8040, 2520, 1080},
         .caption = "Print Bill/Check",
         .font = bold(11),
         .slot = slot<&cashform::prtbill>},
        {.kind = Kind::Button,
         .name = "tipbutt",
         .rect = {9840, 9240, 2520, 840},
         .caption = "Add Cash Tips ",
         .font = bold(11),
         .flags = forms::Hidden,
         .slot = slot<&cashform::tipbutt>},
        // Over the notes and coins, beside the keypad that types the tip.
        {.kind = Kind::Section,
         .name = "tipframe",
         .rect = {9840, 1320, 5280, 5160},
         .caption = "Add Tips to a Transaction",
         .font = bold(10),
         .flags = forms::AutoFill | forms::Hidden,
         .slot = slot<&cashform::tipframe>},
        {.kind = Kind::Label,
         .name = "Label29",
         .rect = {120, 300, 5040, 480},
         .caption = "Finalizing  Transaction",
         .font = bold(12),
         .parent = "tipframe"},
        {.kind = Kind::Label,
         .name = "Label30",
         .rect = tipRow(0, 120, 2400),
         .caption = "Transaction ID",
         .font = bold(10),
         .parent = "tipframe"},
        {.kind = Kind::Box,
         .name = "transid",
         .rect = tipRow(0, 2640, 2520),
         .font = bold(12),
         .parent = "tipframe",
         .slot = slot<&cashform::transid>},
        {.kind = Kind::Label,
         .name = "Label31",
         .rect = tipRow(1, 120, 2400),
         .caption = "Tip Amount",
         .font = bold(10),
         .parent = "tipframe"},
        {.kind = Kind::Box,
         .name = "tipamount",
         .rect = tipRow(1, 2640, 2520),
         .font = bold(12),
         .parent = "tipframe",
         .slot = slot<&cashform::tipamount>},
        {.kind = Kind::Label,
         .name = "Label32",
         .rect = tipRow(2, 120, 2400),
         .caption = "New Total Amount",
         .font = bold(10),
         .parent = "tipframe"},
        {.kind = Kind::Box,
         .name = "totalamount",
         .rect = tipRow(2, 2640, 2520),
         .font = bold(12),
         .parent = "tipframe",
         .slot = slot<&cashform::totalamount>},
        {.kind = Kind::Button,
         .name = "probutt_13",
         .rect = {120, 3600, 2400, 1080},
         .caption = "Process",
         .font = bold(12),
         .parent = "tipframe",
         .slot = forms::slotAt<&cashform::probutt, 13>},
        {.kind = Kind::Button,
         .name = "Command94",
         .rect = {2760, 3600, 2400, 1080},
         .caption = "Cancel",
         .font = bold(12),
         .parent = "tipframe",
         .slot = slot<&cashform::Command94>},
        {.kind = Kind::Hidden, .name = "prefun", .slot = slot<&cashform::prefun>},
    };
    // The array has static storage, so it still exists after the return. The rows bind controls to
    // members by pointer to member, not to one particular form, and so the table can be the same
    // for every call.
    return kControls;
}

// Makes the look and the controls first, then attaches the touches, which need the finished boxes.
// A touch on a box calls aim() with that box's target, which is how the form learns which tender
// was picked.
void cashform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL-TABLE PAYMENT FORM"));
    // A copy of the palette with one role changed, so the other colours stay as the style gives
    // them.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(176, 196, 222));
    w->setPalette(p);
    // Without this a widget that sits inside another one does not paint its background from the
    // palette, and the colour set above would not show.
    w->setAutoFillBackground(true);
    // Fills the members named by the slots in the table. Every line below uses those members, so
    // none of them may move above this call.
    forms::build(w, controls(), *this);

    // --- The boxes' touches.
    onTouch(cashtext, [this] { aim(KeyTarget::Cash, nullptr); });
    onTouch(cashreceivedtext, [this] { aim(KeyTarget::CashReceived, nullptr); });
    // The cheque box is the one target that also hands over the box itself; the other calls pass
    // nullptr.
    onTouch(chequetext, [this] { aim(KeyTarget::Cheque, chequetext); });
    // The four boxes are separate members, so they are gathered here in card order. That order
    // must match the targets: the index is added to Card1, so i = 2 stands for cardtext3 and for
    // the target two after Card1. The card targets have to stay consecutive in KeyTarget for this
    // to hold.
    const std::array<QLineEdit*, 4> cards = {cardtext1, cardtext2, cardtext3, cardtext4};
    for (int i = 0; i < 4; ++i)
        onTouch(cards[i], [this, i] { aim(KeyTarget(int(KeyTarget::Card1) + i), nullptr); });
    // These two belong to Frame3, the other card frame. They have targets of their own and do not
    // share those of the four card boxes.
    onTouch(debitpay, [this] { aim(KeyTarget::DebitPay, nullptr); });
    onTouch(creditpay, [this] { aim(KeyTarget::CreditPay, nullptr); });
    // Starts at 1 because box 0 is read-only and lies under giftshield, whose click has its own
    // handler. The target is counted from Gift0, so box 1 gives Gift0 + 1, and the gift targets
    // must stay consecutive as well.
    for (int i = 1; i < 3; ++i)
        onTouch(gifttext[i], [this, i] { aim(KeyTarget(int(KeyTarget::Gift0) + i), nullptr); });
    onTouch(tiptext, [this] { aim(KeyTarget::Tips, nullptr); });
    onTouch(tabtext, [this] { aim(KeyTarget::Tab, nullptr); });
    // A label has no clicked signal, so its touch comes through the same filter as the boxes.
    onTouch(chtext, [this] { chtext_Click(); });
}

// Expects the controls to exist already and to be wired once. Qt keeps every connection it is
// given, so a second run on the same buttons would enter each keypad digit twice.
void cashform::formConnect() {
    // These are the tender boxes together with the tip. The read-only balance and change are left
    // out, and so are the boxes of the discount and tip panels; currper gets its own connection
    // below. Box 0 of the gift section is included although it takes no touch, being read-only to
    // the member but not to the code. The data() calls give the list plain pointers of one type.
    for (QLineEdit* b : {tabtext.data(), gifttext[0].data(), gifttext[1].data(), gifttext[2].data(),
                         tiptext.data(), chequetext.data(), cardtext1.data(), cardtext2.data(),
                         cardtext3.data(), cardtext4.data(), debitpay.data(), creditpay.data(),
                         cashtext.data(), cashreceivedtext.data()})
        watch(b);
    // The digits come from one row of the table and enter, CLEAR and the point from three more,
    // but all fill the one array, so a single loop reaches them. The index is captured by value;
    // by reference it would be gone by the time a key is pressed.
    for (int i = 0; i < 13; ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { keypad(i); });
    // The index is the place in kNotes, not the amount: the 0.50 button calls note(6) and the 20
    // button note(11).
    for (int i = 0; i < 16; ++i)
        connect(fifbutt[i], &QPushButton::clicked, this, [this, i] { note(i); });
    connect(cashbutt, &QPushButton::clicked, this, &cashform::cashbutt_Click);
    // Both card frames start hidden in the table, so hiding this cover alone would not bring up a
    // frame. The gift section below is different: it starts visible and only needs uncovering.
    connect(cardbutt, &QPushButton::clicked, this, &cashform::cardbutt_Click);
    // The button hides itself, which uncovers the section beneath, and no method of the form runs.
    // Anything that should happen when this section opens needs a handler here first.
    connect(giftbutt, &QPushButton::clicked, giftbutt, &QWidget::hide);
    // The shield lies over gift box 0 alone, inside the gift section, so it can be reached only
    // once giftbutt is out of the way.
    connect(giftshield, &QPushButton::clicked, this, &cashform::giftshield_Click);
    connect(shape1, &QPushButton::clicked, this, &cashform::Shape1_Click);
    connect(discbutt, &QPushButton::clicked, this, &cashform::discbutt_Click);
    // Go by the captions, not the names: mindisc shows "+" and steps by 1, plusdisc shows "-" and
    // steps by -1.
    connect(mindisc, &QPushButton::clicked, this, [this] { stepdiscount(1); });
    connect(plusdisc, &QPushButton::clicked, this, [this] { stepdiscount(-1); });
    // textChanged also fires when code sets the text, not just when the member types, so
    // currper_Change runs in both cases.
    connect(currper, &QLineEdit::textChanged, this, &cashform::currper_Change);
    connect(okpercbutt, &QPushButton::clicked, this, &cashform::okpercbutt_Click);
    // Cancel only hides the panel. This connection resets neither the percentage nor the amount
    // entered, and both keep their text.
    connect(canbutt, &QPushButton::clicked, discframe, &QWidget::hide);
    connect(resetbutt, &QPushButton::clicked, this, &cashform::resetbutt_Click);
    connect(Command9, &QPushButton::clicked, this, &cashform::Command9_Click);
    connect(cancelbutt, &QPushButton::clicked, this, &cashform::cancelbutt_Click);
    connect(Command1, &QPushButton::clicked, this, &cashform::Command1_Click);
    connect(infobutt, &QPushButton::clicked, this, &cashform::infobutt_Click);
    // The button's handler is processpayment; there is no click method named after Command2 in
    // this wiring.
    connect(Command2, &QPushButton::clicked, this, &cashform::processpayment);
    // Several buttons of the table, such as auth1, fin1, prtbill and tipbutt, have no connection
    // above. Before wiring a further button here, look in these three methods: connected in two
    // places, it would run its handler twice for one press.
    connectCardControls();
    connectReceiptControls();
    connectTipControls();
}

}  // namespace tillora::payment
