/*
 * Lays out the cash count screen, takes the counts typed or tapped into it and keeps its figures
 * current. One row index runs through it all: kDenominations, kBoxes, covers_ and counted_ are
 * parallel, so the same number finds a denomination's caption, box, blank and last accepted count.
 * A keypad tap edits a box just as typing does; the box's change signal leads to count_Change,
 * which either accepts the text and calls calc or puts the old text back. A row's focus policy
 * doubles as the record of whether the mask shows it. createControls has to run first, because the
 * other methods use the widgets it makes.
 */
#include "endofshift/countform.h"

#include <QEvent>
#include <QPalette>

#include <algorithm>
#include <array>
#include <utility>

#include "common/dialogs/dialogs.h"
#include "common/forms/build.h"
#include "common/forms/controls.h"

namespace tillora::endofshift {

namespace {

using Box = QPointer<QLineEdit> countform::*;

// The count boxes in the order of kDenominations.
constexpr std::array<Box, kCountRows> kBoxes{&countform::fh,       &countform::th,
                                             &countform::hn,       &countform::fn,
                                             &countform::tn,       &countform::tennote,
                                             &countform::fivenote, &countform::twonote,
                                             &countform::onenote,  &countform::tcoin,
                                             &countform::ocoin,    &countform::fcoin,
                                             &countform::twcoin,   &countform::twentyfivecoin,
                                             &countform::tecoin,   &countform::ficoin,
                                             &countform::twocoin,  &countform::onecoin};

// The canvas: the count rows down the left in two columns of nine (notes, then coins), each box
// a finger's target, the results under them; the buttons along the top of the right half, the
// notice in its middle, the balance and the cash to bank under it.
constexpr int kRowTop = 840;
constexpr int kRowStep = 660;
constexpr int kRowHigh = 615;
constexpr int kRowsDown = 9;
// The first column's boxes end at 2580 + 1260 = 3840 and the second column's captions start at 240
// + 3780 = 4020, which leaves a gap of 180. The second column ends at 7620, just short of kRight.
constexpr int kColumnStep = 3780;
// rowRect knows no limit of its own: a nineteenth row would land in a third column starting at 240
// + 2 * 3780 = 7800, on top of the buttons. A new denomination therefore needs a new layout, and
// the build stops here until it has one.
static_assert(kCountRows == 2 * kRowsDown);
constexpr int kCaptionLeft = 240;
constexpr int kCaptionWidth = 2280;
constexpr int kBoxLeft = 2580;
constexpr int kBoxWidth = 1260;
constexpr int kRight = 7800;  // the right half
constexpr int kButtonWidth = 1770;
constexpr int kButtonStep = 1850;
constexpr int kButtonHigh = 1320;
// Follows from the rows above: 840 + 9 * 660 + 120 = 6900, so the results move down by themselves
// when the row step grows. The controls of the right half have fixed tops and do not follow.
constexpr int kResultsTop = kRowTop + kRowsDown * kRowStep + 120;
constexpr int kFloatTop = kResultsTop + 900;
constexpr int kFigureAlign = Qt::AlignRight | Qt::AlignVCenter;

// Rows fill the left column first, then the right one. Row 10 gives column 10 / 9 = 1 and place 10
// % 9 = 1, so a caption lands at 240 + 3780 = 4020 across and 840 + 660 = 1500 down.
constexpr forms::Twips rowRect(int row, int left, int width) {
    return {left + (row / kRowsDown) * kColumnStep, kRowTop + (row % kRowsDown) * kRowStep, width,
            kRowHigh};
}
constexpr forms::Twips buttonAt(int column) {
    return {kRight + column * kButtonStep, kRowTop, kButtonWidth, kButtonHigh};
}

// The count keypad, five keys across three rows, under the first three buttons.
constexpr const char* kKeyCaptions[kCountKeys] = {
    "7", "8", "9", "0", "Up", "4", "5", "6", ".", "Down", "1", "2", "3", "Back Space", "Clear"};
// These are positions in kKeyCaptions, and countkey_Click tells the special keys apart by them
// alone. Moving a caption means changing its number here too; the keys not named here insert their
// caption as text.
enum Key { Up = 4, Point = 8, Down = 9, Rubout = 13, Clear = 14 };
constexpr int kKeysTop = 2280;
constexpr int kKeyStep = 1110;
constexpr int kKeyDown = 800;
// Key 7 is in column 2 of the second row: 7800 + 2 * 1110 = 10020 across, 2280 + 800 = 3080 down.
// The fifth column ends at 7800 + 4 * 1110 + 1050 = 13290, just left of the keyboard and CANCEL
// buttons at 13350.
constexpr forms::Twips keyAt(int key) {
    return {kRight + (key % 5) * kKeyStep, kKeysTop + (key / 5) * kKeyDown, kKeyStep - 60,
            kKeyDown - 60};
}

// The name of the blank that covers a count row: cover_ and the row's box.
struct CoverName {
    // Zeroed, so a name copied in without its terminator still ends properly. The prefix takes 6
    // characters and the terminator 1, which leaves 17 for the box's name.
    char text[24]{};
};
// Built at compile time because the constexpr control table points at these texts; they need
// static storage and a value known to the compiler. A name running past the array is a compile
// error, not an overwrite.
constexpr std::array<CoverName, kCountRows> kCoverNames = [] {
    std::array<CoverName, kCountRows> names{};
    for (int i = 0; i < kCountRows; ++i) {
        int n = 0;
        for (const char* c = "cover_"; *c; ++c) names[i].text[n++] = *c;
        for (const char* c = kDenominations[i].box; *c; ++c) names[i].text[n++] = *c;
    }
    return names;
}();

// The rows of tables one after another.
template <std::size_t... N>
constexpr std::array<forms::Control, (N + ...)> joined(
    const std::array<forms::Control, N>&... parts) {
    // The length is the sum of the parts' lengths, and the comma fold copies them from left to
    // right, each copy starting where the last one ended. Argument order is therefore the order in
    // which the controls are made.
    std::array<forms::Control, (N + ...)> rows{};
    auto at = rows.begin();
    ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    return rows;
}

}  // namespace

countform::countform() : forms::Form(QStringLiteral("countform")) {}

std::array<QLineEdit*, kCountRows> countform::countboxes() const {
    std::array<QLineEdit*, kCountRows> boxes{};
    // The pointers are read from the members at each call, so they are null until the controls
    // have been built.
    for (int i = 0; i < kCountRows; ++i) boxes[i] = this->*kBoxes[i];
    return boxes;
}

// The screen's controls, in the order they are made.
forms::Table countform::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    using Rows = std::array<forms::Control, 3>;
    // A count row: the denomination's caption, its box, and the blank that covers both while
    // the mask hides the row.
    static constexpr auto countRow = []<std::size_t I>(std::integral_constant<std::size_t, I>) {
        // The row number comes in as a type, not as a plain argument, because slot and slotAt need
        // it as a template argument. The blank spans caption and box together: 2580 + 1260 - 240 =
        // 3600 wide.
        return Rows{{
            {.kind = Kind::Label,
             .rect = rowRect(I, kCaptionLeft, kCaptionWidth),
             .caption = kDenominations[I].caption,
             .font = bold(10),
             .flags = forms::Wrap},
            {.kind = Kind::Box,
             .name = kDenominations[I].box,
             .rect = rowRect(I, kBoxLeft, kBoxWidth),
             .font = bold(11),
             .align = kFigureAlign,
             .slot = slot<kBoxes[I]>},
            {.kind = Kind::Label,
             .name = kCoverNames[I].text,
             .rect = rowRect(I, kCaptionLeft, kBoxLeft + kBoxWidth - kCaptionLeft),
             .flags = forms::Hidden,
             .back = forms::rgb(192, 192, 192),
             .slot = forms::slotAt<&countform::covers_, I>},
        }};
    };
    // The green panel fills the whole screen and must stay first: a child widget made later is
    // stacked above its earlier siblings, so anywhere else it would hide the controls made before
    // it.
    static constexpr forms::Control kHead[] = {
        {.kind = Kind::Label,
         .name = "green",
         .rect = {0, 0, forms::kScreenTwipsWide, forms::kScreenTwipsHigh},
         .flags = forms::Exact | forms::Hidden,
         .back = forms::rgb(0, 160, 0),
         .slot = slot<&countform::green>},
        {.kind = Kind::Label,
         .name = "title",
         .rect = {240, 120, 7320, 600},
         .caption = "END OF SHIFT MONEY COUNT/ZREAD",
         .font = bold(16),
         .flags = forms::Wrap,
         .slot = slot<&countform::title>},
        {.kind = Kind::Label,
         .name = "usertext",
         .rect = {kRight, 120, 7320, 600},
         .font = bold(16),
         .align = kFigureAlign,
         .slot = slot<&countform::usertext>},
    };
    // Expands to one call of countRow per row, in row order: 18 rows of 3 controls make 54
    // entries.
    static constexpr auto kCount = []<std::size_t... I>(std::index_sequence<I...>) {
        return joined(countRow(std::integral_constant<std::size_t, I>{})...);
    }
    (std::make_index_sequence<kCountRows>{});
    static constexpr forms::Control kTail[] = {
        // What the count comes to.
        {.kind = Kind::Label,
         .rect = {240, kResultsTop, 1680, 660},
         .caption = "Cash should amount to",
         .font = bold(10),
         .flags = forms::Wrap},
        {.kind = Kind::Box,
         .name = "shouldtotaltext",
         .rect = {1980, kResultsTop, 1740, 660},
         .font = bold(13),
         .flags = forms::ReadOnly,
         .align = kFigureAlign,
         .slot = slot<&countform::shouldtotaltext>},
        {.kind = Kind::Label,
         .rect = {3840, kResultsTop, 1980, 330},
         .caption = "Total of counted Cash ",
         .font = pt(9),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .rect = {3840, kResultsTop + 330, 1980, 330},
         .caption = "Actual Cash counted",
         .font = pt(9),
         .flags = forms::Wrap},
        {.kind = Kind::Box,
         .name = "cashtotal",
         .rect = {5880, kResultsTop, 1680, 660},
         .font = bold(13),
         .flags = forms::ReadOnly,
         .align = kFigureAlign,
         .slot = slot<&countform::cashtotal>},
        {.kind = Kind::Label,
         .rect = {240, kFloatTop, 4200, 660},
         .caption = "Float/Starting Cash to leave for next Shift is:",
         .font = bold(11),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "floatleft",
         .rect = {4500, kFloatTop, 1800, 660},
         .font = bold(14),
         .slot = slot<&countform::floatleft>},
        {.kind = Kind::Label,
         .rect = {kRight, 7320, 3600, 720},
         .caption = "Cash out of Balance by:",
         .font = bold(14),
         .flags = forms::Wrap},
        {.kind = Kind::Box,
         .name = "balance",
         .rect = {11520, 7320, 3600, 720},
         .font = bold(18),
         .flags = forms::ReadOnly,
         .align = kFigureAlign,
         .slot = slot<&countform::balance>},
        {.kind = Kind::Label,
         .rect = {kRight, 8400, 3600, 1080},
         .caption = "Cash takings to remove and take to bank",
         .font = bold(14),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "cashtotake",
         .rect = {11520, 8400, 3600, 720},
         .font = bold(18),
         .align = kFigureAlign,
         .slot = slot<&countform::cashtotake>},

        // The shift's figures as the screen opened.
        {.kind = Kind::Hidden, .name = "cardtext_13", .slot = slot<&countform::cardtext>},
        {.kind = Kind::Hidden, .name = "cashdockets_12", .slot = slot<&countform::cashdockets>},
        {.kind = Kind::Hidden, .name = "gifttext_11", .slot = slot<&countform::gifttext>},
        {.kind = Kind::Hidden, .name = "chequetext_10", .slot = slot<&countform::chequetext>},
        {.kind = Kind::Hidden, .name = "depcardtext_9", .slot = slot<&countform::depcardtext>},
        {.kind = Kind::Hidden, .name = "depchequetext_8", .slot = slot<&countform::depchequetext>},
        {.kind = Kind::Hidden, .name = "depcashtext_7", .slot = slot<&countform::depcashtext>},
        {.kind = Kind::Hidden, .name = "depgifttext_6", .slot = slot<&countform::depgifttext>},
        {.kind = Kind::Hidden, .name = "functext_5", .slot = slot<&countform::functext>},
        {.kind = Kind::Hidden, .name = "floattext_2", .slot = slot<&countform::floattext>},
        {.kind = Kind::Hidden, .name = "prtext", .slot = slot<&countform::prtext>},
        {.kind = Kind::Hidden, .name = "people", .slot = slot<&countform::people>},

        // The buttons.
        {.kind = Kind::Button,
         .name = "Command2",
         .rect = buttonAt(0),
         .caption = "Print  Xread/Zread Report",
         .font = bold(11),
         .slot = slot<&countform::Command2>},
        // Shown by the opening for a business using the gateway.
        {.kind = Kind::Button,
         .name = "closebatch",
         .rect = buttonAt(1),
         .caption = " CLOSE BATCH    Settle all Credit and Debit Card Transactions",
         .font = bold(11),
         .flags = forms::Hidden,
         .slot = slot<&countform::closebatch>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = buttonAt(2),
         .caption = "User,Staffmember based Xread/Zread",
         .font = bold(11),
         .slot = slot<&countform::Command4>},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = buttonAt(3),
         .caption = "Complete End of Shift Xread/Zread",
         .font = bold(11),
         .slot = slot<&countform::Command1>},
        {.kind = Kind::Button,
         .name = "keybutt",
         .rect = {kRight + 3 * kButtonStep, 2280, kButtonWidth, 1080},
         .caption = "Show/Hide Virtual Keyboard",
         .font = bold(11),
         .slot = slot<&countform::keybutt>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = {kRight + 3 * kButtonStep, 3480, kButtonWidth, 1080},
         .caption = "CANCEL",
         .font = bold(14),
         .slot = slot<&countform::Command3>},
        {.kind = Kind::Label,
         .name = "notice",
         .rect = {kRight, 4800, 7320, 1800},
         .caption = "You must complete this Zread. It enables Tillora to transfer all recorded "
                    "Data to various Journals and History files. Which are required to allow "
                    "for accurate long term reporting",
         .font = bold(13),
         .flags = forms::Wrap,
         .align = Qt::AlignCenter,
         .slot = slot<&countform::notice>},
        {.kind = Kind::Button,
         .name = "countkeys",
         .font = bold(14),
         .flags = forms::NoFocus,
         .slot = slot<&countform::countkeys>,
         .count = kCountKeys,
         .at = keyAt,
         .captionOf = [](int key) { return kKeyCaptions[key]; }},
    };
    static constexpr auto kControls = joined(std::to_array(kHead), kCount, std::to_array(kTail));
    // The table is static, so what is returned may go on referring to it after the call.
    return kControls;
}

// The controls are built before anything else touches them, since forms::build fills the members
// through their slots. The red set here is the screen's normal colour; calc shows the green panel
// over it.
void countform::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL Settlement (Z-read)"));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::red);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    forms::build(w, controls(), *this);

    const std::array<QLineEdit*, kCountRows> boxes = countboxes();
    for (int i = 0; i < kCountRows; ++i) {
        // The starting text is recorded in counted_ as well, so a refused first entry goes back to
        // what the box opened with. Both are set before textChanged is connected, so filling the
        // boxes does not run count_Change and calc for each row.
        counted_[i] = kDenominations[i].blank ? QStringLiteral(" ") : QString();
        boxes[i]->setText(counted_[i]);
        connect(boxes[i], &QLineEdit::textChanged, this, [this, i] { count_Change(i); });
    }
    // The filter lets the form notice which box gets the focus or a press, without a subclass of
    // QLineEdit.
    for (QLineEdit* box : boxes) box->installEventFilter(this);
    for (int key = 0; key < kCountKeys; ++key)
        connect(countkeys[key], &QPushButton::clicked, this, [this, key] { countkey_Click(key); });
    const auto on = [this](QPushButton* b, void (countform::*handler)()) {
        connect(b, &QPushButton::clicked, this, handler);
    };
    on(Command2, &countform::Command2_Click);
    on(Command1, &countform::Command1_Click);
    on(closebatch, &countform::closebatch_Click);
    on(Command4, &countform::Command4_Click);
    on(keybutt, &countform::keybutt_Click);
    on(Command3, &countform::Command3_Click);
}

// Shows or covers each row by its mask. The text of a covered box is left alone, and calc reads
// every box, so whatever a covered row holds still counts.
void countform::applymask(const QString& domistring) {
    for (int i = 0; i < kCountRows; ++i) {
        const bool shown = shownbymask(domistring, kDenominations[i].mask);
        covers_[i]->setVisible(!shown);
        // The blank has to lie above its row's caption and box, whatever the stacking order was
        // before.
        covers_[i]->raise();
        // A covered row is out of reach of the keyboard as well as of a finger.
        countboxes()[i]->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// Only takes note of the row; the event goes on to the box, which still handles its focus and
// cursor as usual. Other watched events pass straight through.
bool countform::eventFilter(QObject* watched, QEvent* event) {
    // The box touched or tabbed into is the one the keypad types into.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kCountRows; ++i)
            if (forms::isControl(watched, this->*kBoxes[i])) athand_ = i;
    }
    return QObject::eventFilter(watched, event);
}

// The remembered row is checked again because the mask may have covered it since. With athand_ at
// 3 and rows 0, 1 and 3 covered, the answer is 2. It is -1 when no row is shown, and callers must
// test for that before using it as an index.
int countform::rowathand() const {
    const std::array<QLineEdit*, kCountRows> boxes = countboxes();
    if (athand_ >= 0 && boxes[athand_]->focusPolicy() != Qt::NoFocus) return athand_;
    for (int i = 0; i < kCountRows; ++i)
        if (boxes[i]->focusPolicy() != Qt::NoFocus) return i;
    return -1;
}

// Selects the whole count, so that the next digit replaces it instead of being added to it. The
// row must be a shown one: setFocus called from code works even on a box whose policy is NoFocus,
// so nothing here would stop a covered row.
void countform::takerow(int row) {
    athand_ = row;
    QLineEdit* box = countboxes()[row];
    box->setFocus();
    box->selectAll();
}

// Each editing key works through the box's own editing calls, so the change reaches count_Change
// by textChanged and is checked just like typed text. The keys are made with NoFocus, so tapping
// one does not take the focus from the box.
void countform::countkey_Click(int key) {
    const int row = rowathand();
    if (row < 0) return;  // every row is covered
    QLineEdit* box = countboxes()[row];
    if (key == Up || key == Down) {
        // The next row shown above or below; the count of the row left stays.
        const int step = key == Up ? -1 : 1;
        // Covered rows are skipped: with rows 1 and 2 covered, Down from row 0 goes to row 3. The
        // search does not wrap round.
        for (int r = row + step; r >= 0 && r < kCountRows; r += step)
            if (countboxes()[r]->focusPolicy() != Qt::NoFocus) return takerow(r);
        // No shown row lies that way, so the member stays on this one, with its count selected.
        return takerow(row);
    }
    // The row may be rowathand's fallback and not one that was touched, so it is recorded here for
    // the next key.
    athand_ = row;
    box->setFocus();
    if (key == Clear) return box->clear();
    if (key == Rubout) {
        // A selection is removed as a whole. Without one the last character goes, wherever the
        // cursor stood: 12.5 becomes 12. with its point kept.
        if (box->hasSelectedText()) return box->del();
        box->end(false);
        return box->backspace();
    }
    // A second point is ignored, so tapping it on 1.5 does not bring up the refusal message. With
    // a selection it goes through, as it may be replacing the old point.
    if (key == Point && box->text().contains(QLatin1Char('.')) && !box->hasSelectedText()) return;
    // A key replaces what is selected, else it is written at the end; a blank box is empty.
    if (!box->hasSelectedText() && box->text().trimmed().isEmpty()) box->clear();
    // The cursor may have been left in the middle by a touch; digits from the keypad are always
    // added at the end.
    if (!box->hasSelectedText()) box->end(false);
    box->insert(QString::fromLatin1(kKeyCaptions[key]));
}

// Runs at every change of a box, so half-typed counts are judged as well. Only accepted text
// reaches counted_, which makes it the value to fall back on.
void countform::count_Change(int row) {
    QLineEdit* e = countboxes()[row];
    const QString typed = e->text();
    const CountText checked = checkcount(typed);
    if (checked == CountText::Count) {
        counted_[row] = typed;
        calc();
        return;
    }
    // Putting the old text back fires textChanged again, so this method runs a second time on the
    // restored count. If checkcount refuses 12x, the box returns to 12.
    dialogs::msgBox(countrefusal(checked), dialogs::Icon::Exclamation);
    // The count stays as it was before the slip.
    e->setText(counted_[row]);
}

// Works everything out afresh from all the boxes, so the order in which the counts were entered
// does not matter.
void countform::calc() {
    std::array<QString, kCountRows> counts;
    const auto boxes = countboxes();
    for (int i = 0; i < kCountRows; ++i) counts[i] = boxes[i]->text();
    // The expected cash and the float come from shown_, not from their widgets, so they must have
    // been put there, as setfigure does, before the result means anything.
    const CountFigures f = countfigures(counts, shown_.shouldtotaltext, shown_.floatleft);
    // setfigure writes shown_ and the box together, which keeps what the report and the completion
    // read equal to what the member sees.
    setfigure(&CountScreen::cashtotal, cashtotal.data(), f.cashtotal);
    setfigure(&CountScreen::balance, balance.data(), f.balance);
    green->setVisible(f.green);
    setfigure(&CountScreen::cashtotake, cashtotake.data(), f.cashtotake);
}

}  // namespace tillora::endofshift
