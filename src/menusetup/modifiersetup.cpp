/*
 * Runs the screen that edits the modifiers of one item, or of a whole department, as a grid of
 * slots with a tax step laid over it. formActivate() fills the slots from the database, and the
 * widgets then hold the working copy, with marks_ telling which slots were cleared. Names are
 * typed straight onto the buttons: eventFilter() turns key and focus events into the Command1_
 * handlers. Leaving a button, opening the tax step and exiting all go through saveinfo(), which
 * sends the whole grid under the key that owner() reads from the heading labels. The tax step
 * stores its own choices separately, by modifier name.
 */
#include "menusetup/modifiersetup.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/forms/controls.h"
#include "menusetup/rules/stockitems.h"
#include "menusetup/rules/taxcodes.h"
#include "menusetup/stocksetupform.h"
#include "menusetup/tablerows.h"

namespace tillora::menusetup {

namespace {

// The slots as the modifiers pad shows them: seven across, five down, each a card with its
// button and tax button on top, price, quantity and unit below, the ingredient at the bottom,
// every one of them a finger's target.
constexpr int kAcross = 7;
constexpr int kCardLeft = 60;
// A step of 2160 leaves 60 between cards 2100 wide, and a row step of 2040 leaves 15 between cards
// 2025 high. The fifth row ends at 555 + 4 x 2040 + 2025 = 10740, just above the bottom buttons at
// 10770, so a taller card or a larger step would run into them.
constexpr int kCardStep = 2160;
constexpr int kCardTop = 555;
constexpr int kCardRowStep = 2040;
constexpr int kCardWide = 2100;
constexpr int kCardHigh = 2025;

// Cyan marks the price box of the slot being worked on; white takes the mark off again.
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);
// This text is both the entry put in the ingredient lists and what stockcombo_Click() compares the
// choice with, so the two must stay the same string.
const QString kNoIngredient = QStringLiteral("No Ingrediant");
const QString kAll = QStringLiteral("ALL");

// The palette is changed in a copy and handed back, which leaves the box's other colours as they
// were.
void setBase(QWidget* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

using forms::Kind;
using parts::labelRow;
using parts::numbered;

constexpr forms::Control controlRow(Kind kind, const char* name, const char* text,
                                    forms::Twips rect, const char* parent, forms::Fill fill,
                                    forms::Font font = forms::pt(9), unsigned flags = 0) {
    return parts::controlRow(kind, name, text, rect, parent, fill, font, flags);
}

// Slot 8 falls in column 1 of row 1: left 60 + 2160 = 2220, top 555 + 2040 = 2595.
constexpr forms::Twips cardAt(int i) {
    return {kCardLeft + (i % kAcross) * kCardStep, kCardTop + (i / kAcross) * kCardRowStep,
            kCardWide, kCardHigh};
}

// The buttons along the bottom of the screen.
constexpr forms::Control bottomRow(const char* name, const char* text, int left, forms::Fill fill) {
    return parts::buttonRow(name, text, {left, 10770, 3720, 720}, nullptr, fill, 12);
}

}  // namespace

modifiersetup::modifiersetup() : forms::Form(QStringLiteral("modifiersetup")) {}

forms::Table modifiersetup::controls() {
    using forms::bold;
    using forms::pt;
    using forms::slot;
    using forms::slotAt;
    // deplabel, menulabel and itemlabel are more than headings: owner() reads their text back as
    // the key under which modifiers are loaded and stored.
    static constexpr forms::Control kTop[] = {
        labelRow("ITEM MODIFIER NAMES SETUP FOR", {60, 15, 4440, 300}, nullptr, bold(12)),
        controlRow(Kind::Label, "deplabel", "", {4560, 15, 3600, 300}, nullptr,
                   slot<&modifiersetup::deplabel>, bold(12)),
        controlRow(Kind::Label, "menulabel", "", {8220, 15, 600, 300}, nullptr,
                   slot<&modifiersetup::menulabel>, bold(12)),
        controlRow(Kind::Label, "itemlabel", "", {8880, 15, 6420, 300}, nullptr,
                   slot<&modifiersetup::itemlabel>, bold(12)),
        labelRow("Click on the preffered Modifier Button and Type the name of the modifier",
                 {60, 315, 8400, 240}, nullptr),
        labelRow("Mod.Name", {8580, 315, 2160, 240}, nullptr, bold(10)),
        labelRow("Price", {10800, 315, 1800, 240}, nullptr, bold(10)),
        labelRow("Qty in Units", {12660, 315, 2640, 240}, nullptr, bold(10)),
    };
    // A card a slot, made slot by slot: the focus goes through a card before the next.
    static constexpr auto kCards = parts::repeated<kSlots>([]<int I>() {
        // The frame's name is shared by the card's other controls as their parent, so their
        // positions are measured within the card and cardAt() alone places the slot.
        constexpr const char* card = numbered<"slot_", I>;
        return std::array<forms::Control, 8>{{
            {.kind = Kind::Frame, .name = card, .rect = cardAt(I)},
            // The button and its tax button, the price and quantity boxes under them tall
            // enough for a finger, the unit only shown.
            controlRow(Kind::Button, numbered<"Command1_", I>, "", {0, 0, 1140, 720}, card,
                       slotAt<&modifiersetup::Command1, I>, bold(9)),
            controlRow(Kind::Button, numbered<"taxbutt_", I>, "Enter Tax Details",
                       {1170, 0, 930, 720}, card, slotAt<&modifiersetup::taxbutt, I>,
                       pt(forms::kReadablePoints)),
            controlRow(Kind::Box, numbered<"modcost_", I>, "", {0, 735, 780, 660}, card,
                       slotAt<&modifiersetup::modcost, I>, pt(10)),
            controlRow(Kind::Box, numbered<"qty_", I>, "", {795, 735, 660, 660}, card,
                       slotAt<&modifiersetup::qty, I>, pt(10)),
            controlRow(Kind::Box, numbered<"unit_", I>, "", {1470, 735, 630, 660}, card,
                       slotAt<&modifiersetup::unit, I>, pt(9), forms::ReadOnly),
            controlRow(Kind::Combo, numbered<"stockcombo_", I>, "", {0, 1410, 2100, 615}, card,
                       slotAt<&modifiersetup::stockcombo, I>, pt(9), forms::Editable),
            // The units are told by the column heading above the slots.
            {.kind = Kind::Label,
             .name = numbered<"Label5_", I>,
             .caption = "Qty in Units",
             .flags = forms::Hidden | forms::Unplaced,
             .parent = card,
             .slot = slotAt<&modifiersetup::Label5, I>},
        }};
    });
    static constexpr forms::Control kBottom[] = {
        bottomRow("Command3", "SAVE AND EXIT", 60, slot<&modifiersetup::Command3>),
        bottomRow("Command4", "Clear Current Button", 3900, slot<&modifiersetup::Command4>),
        bottomRow("Command5", "More Information", 7740, slot<&modifiersetup::Command5>),
        bottomRow("force", "Forced", 11580, slot<&modifiersetup::force>),

        // The tax step, over the slots while it is open.
        {.kind = Kind::Frame,
         .name = "tframe",
         .rect = {3240, 1800, 8880, 7200},
         .font = pt(9),
         .flags = forms::Boxed | forms::AutoFill | forms::Hidden,
         .slot = slot<&modifiersetup::tframe>},
        labelRow("Enter Modifier Tax Details", {240, 120, 8400, 540}, "tframe", bold(14)),
        controlRow(Kind::Label, "Label11", "", {240, 720, 8400, 540}, "tframe",
                   slot<&modifiersetup::Label11>, bold(12)),
    };
    // Taxes 1 to 4, named as the system's lists 4 to 7.
    static constexpr auto kTaxes = parts::repeated<4>([]<int I>() {
        // The third row starts at 1380 + 2 x 840 = 3060, and the fourth ends at 1380 + 3 x 840 +
        // 720 = 4620, clear of Label16 at 4680. Only the control names count from 4; the arrays
        // count from 0, so "rcombo_4" is rcombo[0].
        constexpr int top = 1380 + I * 840;
        return std::array<forms::Control, 4>{{
            labelRow(numbered<"Select Tax ", I + 1>, {240, top, 1800, 720}, "tframe", bold(11)),
            controlRow(Kind::Combo, numbered<"rcombo_", I + 4>, "", {2160, top, 3600, 720},
                       "tframe", slotAt<&modifiersetup::rcombo, I>, pt(12), forms::Editable),
            controlRow(Kind::Label, numbered<"taxperc_", I + 4>, "0", {5880, top, 1200, 720},
                       "tframe", slotAt<&modifiersetup::taxperc, I>, pt(12)),
            labelRow("%", {7140, top, 360, 720}, "tframe", pt(12)),
        }};
    });
    static constexpr forms::Control kTaxEnd[] = {
        controlRow(Kind::Label, "Label16", "", {240, 4680, 4000, 480}, "tframe",
                   slot<&modifiersetup::Label16>, bold(11)),
        controlRow(Kind::Check, "Check3", "Apply same Tax to all Modifiers on this Screen only",
                   {240, 5220, 4200, 720}, "tframe", slot<&modifiersetup::Check3>),
        controlRow(Kind::Check, "Check4", "Apply same Tax to all Modifiers",
                   {4560, 5220, 4080, 720}, "tframe", slot<&modifiersetup::Check4>),
        controlRow(Kind::Button, "Command7", "Save Info and Exit", {240, 6060, 4080, 960}, "tframe",
                   slot<&modifiersetup::Command7>, bold(12)),
        controlRow(Kind::Button, "Command6", "Cancel", {4560, 6060, 4080, 960}, "tframe",
                   slot<&modifiersetup::Command6>, bold(12)),
    };
    static constexpr auto kControls = parts::join(
        std::to_array(kTop), kCards, std::to_array(kBottom), kTaxes, std::to_array(kTaxEnd));
    return kControls;
}

void modifiersetup::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    for (int i = 0; i < kSlots; ++i) {
        modcost[i]->setPlaceholderText(QStringLiteral("Price"));
        qty[i]->setPlaceholderText(QStringLiteral("Qty"));
        // With NoInsert, text typed into the editable list and ended with Enter is not added as a
        // new entry.
        stockcombo[i]->setInsertPolicy(QComboBox::NoInsert);
        forms::setDesignFont(stockcombo[i]->lineEdit(), forms::pt(9));
        // A push button has no signals for focus or typed keys, so the name buttons and quantity
        // boxes are watched through eventFilter().
        Command1[i]->installEventFilter(this);
        qty[i]->installEventFilter(this);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(taxbutt[i], &QPushButton::clicked, this, [this, i] { taxbutt_Click(i); });
        // activated is emitted for a choice by the user and not for changes made in code, so
        // filling or resetting the lists does not run the handler.
        connect(stockcombo[i], &QComboBox::activated, this, [this, i] { stockcombo_Click(i); });
    }
    for (int n = 0; n < 4; ++n) {
        rcombo[n]->setInsertPolicy(QComboBox::NoInsert);
        forms::setDesignFont(rcombo[n]->lineEdit(), forms::pt(12));
        connect(rcombo[n], &QComboBox::activated, this, [this, n] { rcombo_Click(n); });
    }
    connect(Command3, &QPushButton::clicked, this, &modifiersetup::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &modifiersetup::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &modifiersetup::Command5_Click);
    connect(force, &QPushButton::clicked, this, &modifiersetup::force_Click);
    connect(Command7, &QPushButton::clicked, this, &modifiersetup::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, &modifiersetup::Command6_Click);
}

// Returning true swallows the event; false lets it go on to the control itself. Focus events get
// false even when handled, because the control still has to draw and track its own focus.
bool modifiersetup::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return false;
    for (int i = 0; i < kSlots; ++i) {
        if (type == QEvent::KeyPress && forms::isControl(watched, Command1[i])) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Backspace) {
                // Character 8 stands for Backspace in Command1_KeyPress(). It is passed on
                // explicitly, ahead of the printable test below, which would turn it away.
                Command1_KeyPress(i, QChar(8));
                return true;
            }
            const QString text = key->text();
            // Keys without text, such as the arrows, and control characters such as Tab or Enter
            // keep their usual effect on the button.
            if (text.isEmpty() || !text[0].isPrint()) return false;
            // Every character typed goes into the name, a blank too (it presses nothing).
            for (const QChar c : text) Command1_KeyPress(i, c);
            return true;
        }
        // Key presses must not get past this line: the cast below is valid for focus events only.
        if (type == QEvent::KeyPress) continue;
        // A box opening over the screen moves the focus nowhere.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Without this test, coming back from another window would count as a new focus: typed_
        // would be emptied and the next key would replace a half-typed name instead of adding to
        // it. Leaving for the other window would likewise run a save.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (forms::isControl(watched, Command1[i])) {
            if (type == QEvent::FocusIn)
                Command1_GotFocus(i);
            else
                Command1_LostFocus(i);
        } else if (forms::isControl(watched, qty[i]) && type == QEvent::FocusOut) {
            qty_LostFocus(i);
        }
    }
    return false;
}

void modifiersetup::failed(const QString& description) {
    dialogs::unableToComplete(description);
}

ModifierOwner modifiersetup::owner() const {
    ModifierOwner o;
    o.menu = menulabel->text();
    // "ALL" as the item means that the modifiers belong to the whole department, so the
    // department's name takes the item's place in the key and the flag tells the two cases apart.
    o.department = itemlabel->text() == kAll;
    o.item = o.department ? deplabel->text() : itemlabel->text();
    return o;
}

void modifiersetup::formLoad() {
    current_ = 0;
    typed_.clear();
    clicked_.clear();
    for (int i = 0; i < kSlots; ++i) {
        stockcombo[i]->clear();
        Command1[i]->setText(QString());
        modcost[i]->clear();
        qty[i]->clear();
        unit[i]->clear();
    }
}

// Each activation rebuilds the grid from the database: the marks are dropped, the slots emptied,
// the lists refilled, and the stored modifiers laid on top. The emptying has to come before the
// last loop, which touches only the slots that have a row.
void modifiersetup::formActivate() {
    marks_.fill(QString());
    try {
        const db::Database shared = db::Database::open(app::glopath());
        const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
        currency_ = setup.text(QStringLiteral("currsymbol"));
        Label16->setText(setup.flag(QStringLiteral("incltax")) ? QStringLiteral("INC TAX")
                                                               : QStringLiteral("PLUS TAX"));
        for (int n = 0; n < 4; ++n) {
            rcombo[n]->setVisible(true);
            taxperc[n]->setVisible(true);
            rcombo[n]->addItem(QStringLiteral("SELECT A TAX CODE"));
        }
        // poputax() catches its own database error, so a failure there is told and the slots below
        // are still filled.
        poputax();
        // The button colour of the palette is used as the ground of the unit boxes, which sets
        // them apart from the boxes that take typing.
        const QColor grey = unit[0]->palette().color(QPalette::Button);
        for (int i = 0; i < kSlots; ++i) {
            Command1[i]->setText(QString());
            modcost[i]->setVisible(true);
            modcost[i]->clear();
            stockcombo[i]->clear();
            stockcombo[i]->addItem(kNoIngredient);
            // Adding the first entry to an empty list selects it, so the selection is taken back;
            // otherwise each slot would open with "No Ingrediant" chosen.
            stockcombo[i]->setCurrentIndex(-1);
            stockcombo[i]->setEditText(QString());
            qty[i]->clear();
            unit[i]->clear();
            setBase(unit[i], grey);
        }
        const QStringList ingredients = ingredientNames(shared);
        // With no ingredients stored the loop does not run at all, and the lists keep their single
        // entry and an empty text.
        for (int i = 0; i < kSlots && !ingredients.isEmpty(); ++i) {
            stockcombo[i]->addItems(ingredients);
            stockcombo[i]->setCurrentIndex(-1);
            // This prompt is ordinary edit text: currentText() returns it, and saveinfo() passes
            // it on for a slot where no ingredient was chosen.
            stockcombo[i]->setEditText(QStringLiteral("Ingrediants"));
            unit[i]->setReadOnly(true);
        }
        for (const StoredModifier& m : storedModifiers(shared, owner())) {
            // The position comes from the database and indexes the arrays below, so a row outside
            // 0 to kSlots - 1 is passed over.
            if (m.position < 0 || m.position >= kSlots) continue;
            const int p = m.position;
            Command1[p]->setText(m.name);
            // The row's id travels with the button as its "tag" property; saveinfo() reads it back
            // to send the slot together with the row it was loaded from.
            Command1[p]->setProperty("tag", m.id);
            modcost[p]->setText(format::format(m.price, QStringLiteral("###0.00")));
            if (!m.ingredient.isEmpty()) stockcombo[p]->setEditText(m.ingredient);
            if (!m.qty.isEmpty()) qty[p]->setText(m.qty);
            if (!m.unit.isEmpty()) unit[p]->setText(m.unit);
        }
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// Appends the tax codes to all four lists without emptying them, so a caller that wants a fresh
// list runs emptyTaxStep() first, as taxbutt_Click() does. An empty list also ends up with its
// first entry selected, which the caller has to undo.
void modifiersetup::poputax() {
    try {
        const QList<TaxCode> codes = taxCodes(db::Database::open(app::glopath()));
        for (const auto& list : rcombo) {
            const QSignalBlocker quiet(list);
            for (const TaxCode& code : codes) list->addItem(code.name);
        }
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

// Sends all slots in one go, changed or not. There are three outcomes: true when stored, false
// when a slot was refused, and a DbError when the database failed. The user has been told in both
// failing cases, so callers only decide whether to go on and show no second message.
bool modifiersetup::saveinfo() {
    std::array<ModifierSlot, kSlots> entries;
    for (int i = 0; i < kSlots; ++i) {
        ModifierSlot& s = entries[i];
        s.name = Command1[i]->text();
        s.id = Command1[i]->property("tag").toString();
        s.price = modcost[i]->text();
        s.ingredient = stockcombo[i]->currentText();
        s.qty = qty[i]->text();
        s.unit = unit[i]->text();
        // An empty name alone does not say that a stored row was cleared; the mark set by
        // Backspace does.
        s.cleared = marks_[i] == QLatin1String("DEL");
    }
    // A price or quantity that is no number the slot takes stores no slot at all.
    if (const std::optional<QString> refusal = refusedSlot(entries)) {
        dialogs::msgBox(*refusal, dialogs::Icon::Critical);
        return false;
    }
    try {
        menusetup::saveinfo(db::Database::open(app::glopath()), owner(), entries);
    } catch (const db::DbError& e) {
        failed(e.description());
        // Thrown again after the message so that the caller can tell a database failure from a
        // stored grid and stop what it was about to do.
        throw;
    }
    return true;
}

void modifiersetup::Command1_GotFocus(int index) {
    // Emptying typed_ makes the first key after the focus arrives start a new name: on a button
    // showing "Ham", typing "E" gives "E", not "HamE".
    typed_.clear();
    setBase(modcost[index], kCyan);
    current_ = index;
}

void modifiersetup::Command1_Click(int index) {
    setBase(modcost[index], kCyan);
    current_ = index;
    // The caption is kept as it was at the click because Command4_Click() empties the button
    // before it needs the old name for the database.
    clicked_ = Command1[index]->text();
}

// The name grows in typed_ and is copied to the button at each key: "H", "a", "m" show "H", "Ha",
// "Ham".
void modifiersetup::Command1_KeyPress(int index, QChar key) {
    if (key == QChar(8)) {
        // Backspace clears the whole name, and the row the slot was loaded with goes at once.
        typed_.clear();
        // The mark has to be set before saveinfo() runs, since that is where it is turned into the
        // slot's cleared flag.
        marks_[index] = QStringLiteral("DEL");
        Command1[index]->setText(QString());
        try {
            saveinfo();
        } catch (const db::DbError&) {
        }
        return;
    }
    typed_ += key;
    Command1[index]->setText(typed_);
    // Typing a new name takes the mark back, so the next save no longer sends the slot as cleared.
    marks_[index].clear();
}

void modifiersetup::Command1_LostFocus(int index) {
    // The focus handed back to a slot whose name is used twice stores nothing on its way.
    if (refocusing_) return;
    const QString name = Command1[index]->text();
    // Blank names are left out of the comparison, or any two empty slots would clash. Others are
    // compared trimmed and without regard to case, so "ham " clashes with "HAM".
    if (!name.trimmed().isEmpty())
        for (int j = 0; j < kSlots; ++j) {
            if (j == index) continue;
            if (Command1[j]->text().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) != 0)
                continue;
            dialogs::msgBox(
                format::lines({QStringLiteral("Warning"), QString(30, QLatin1Char('=')),
                               QStringLiteral("Please alter the Name ") + name.toUpper() +
                                   QStringLiteral(" it is being used within this "
                                                  "Screen already")}),
                dialogs::Icon::Critical);
            // Setting the focus takes it from the control that holds it now; if that is another
            // name button, its own LostFocus comes in here, and the flag makes it return at once.
            // The return below skips saveinfo(), so leaving the button does not store the doubled
            // name.
            refocusing_ = true;
            Command1[index]->setFocus(Qt::OtherFocusReason);
            refocusing_ = false;
            return;
        }
    // The focus leaves the old button before it reaches the new one, so current_ has not yet moved
    // on to the slot being entered.
    setBase(modcost[current_], kWhite);
    try {
        saveinfo();
    } catch (const db::DbError&) {
    }
}

// Choosing "No Ingrediant" empties unit and quantity, which mean nothing without one. Any other
// choice names a slot that is still nameless after the ingredient, keeps a name already given, and
// shows the ingredient's unit. Nothing is stored here; that waits for the next saveinfo().
void modifiersetup::stockcombo_Click(int index) {
    const QString chosen = stockcombo[index]->currentText();
    if (chosen == kNoIngredient) {
        unit[index]->clear();
        qty[index]->clear();
        return;
    }
    if (Command1[index]->text().trimmed().isEmpty()) Command1[index]->setText(chosen);
    try {
        if (const std::optional<Ingredient> found =
                ingredient(db::Database::open(app::glopath()), chosen))
            unit[index]->setText(found->unit);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void modifiersetup::qty_LostFocus(int index) {
    const double units = readItemNumber(qty[index]->text()).value;
    // An empty or zero quantity has no cost to work out, so the database is not asked. An
    // ingredient that is not found, such as the prompt text, and a price for which profitHint()
    // returns nothing also end without a message.
    if (units == 0) return;
    try {
        const std::optional<Ingredient> found =
            ingredient(db::Database::open(app::glopath()), stockcombo[index]->currentText());
        if (!found) return;
        const std::optional<double> cost =
            profitHint(modcost[index]->text(), units, found->lastPrice);
        if (!cost) return;
        dialogs::msgBox(
            format::lines({QStringLiteral("Information"), QString(24, QLatin1Char('=')),
                           QStringLiteral("To make a Profit on this Modifier, You should charge "
                                          "at least ") +
                               currency_ + QLatin1Char(' ') + format::cstr(*cost),
                           QStringLiteral("For ") + qty[index]->text() + QLatin1Char(' ') +
                               unit[index]->text() + QStringLiteral(" of  ") +
                               stockcombo[index]->currentText()}),
            dialogs::Icon::Information);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void modifiersetup::Command4_Click() {
    Command1[current_]->setText(QString());
    typed_.clear();
    // The focus goes back to the emptied button, ready for a new name; its FocusIn runs
    // Command1_GotFocus(), which marks the slot as the current one again.
    Command1[current_]->setFocus(Qt::OtherFocusReason);
    try {
        // The button is already empty here, so the name to clear is passed from clicked_.
        clearModifier(db::Database::open(app::glopath()), owner(), current_, clicked_);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void modifiersetup::emptyTaxStep() {
    for (int n = 0; n < 4; ++n) {
        const QSignalBlocker quiet(rcombo[n]);
        rcombo[n]->clear();
        rcombo[n]->setEditText(QString());
        // Command7_Click() reads the percentages from these labels, so a tax that is not chosen
        // counts as 0.
        taxperc[n]->setText(QStringLiteral("0"));
    }
}

void modifiersetup::taxbutt_Click(int index) {
    try {
        // The slots are stored first because the tax step finds its modifier in the database by
        // name; one just typed would have no row yet. If the save is refused or fails, the step
        // does not open.
        if (!saveinfo()) return;
    } catch (const db::DbError&) {
        return;
    }
    emptyTaxStep();
    poputax();
    for (const auto& list : rcombo) {
        // Refilling the emptied lists selected the first code in each; unless undone, an untouched
        // list would be saved as that tax.
        list->setCurrentIndex(-1);
        list->setEditText(QString());
    }
    tframe->setVisible(false);
    const QString name = Command1[index]->text();
    // A slot without a name has nothing to attach taxes to, so the step stays closed.
    if (name.trimmed().isEmpty()) return;
    tframe->setVisible(true);
    tframe->raise();
    // The label also carries the modifier's name to Command7_Click(), which uses it to find the
    // row to store the taxes in.
    Label11->setText(name);
    Check3->setText(QStringLiteral("Apply Tax to all Modifiers belonging to ") + itemlabel->text());
    std::optional<ModifierTaxes> taxes;
    try {
        taxes = modifierTaxes(db::Database::open(app::glopath()), owner(), name);
    } catch (const db::DbError&) {
        // The taxes stay empty; the step can still be given up or stored.
    }
    if (!taxes) return;
    for (int n = 0; n < 4; ++n) {
        if (taxes->names[n].isEmpty()) continue;
        // Setting the text in code does not emit activated, so rcombo_Click() does not run and the
        // percentage is taken from the stored modifier instead of being looked up in the tax
        // table.
        rcombo[n]->setEditText(taxes->names[n]);
        taxperc[n]->setText(taxes->percents[n]);
    }
}

void modifiersetup::rcombo_Click(int list) {
    try {
        const db::Recordset code =
            db::Recordset::where(db::Database::open(app::glopath()), QStringLiteral("taxdetails"),
                                 QStringLiteral("taxname = ?"), {rcombo[list]->currentText()});
        // A name that is not in the tax table leaves the percentage shown before.
        if (!code.isEmpty()) taxperc[list]->setText(code.text(QStringLiteral("taxpercent")));
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void modifiersetup::Command7_Click() {
    std::array<QString, 4> names;
    std::array<double, 4> percents{};
    for (int n = 0; n < 4; ++n) {
        names[n] = rcombo[n]->currentText();
        // The percentage the tax code chosen shows.
        percents[n] = readItemNumber(taxperc[n]->text()).value;
    }
    // False means that the modifier was not found, which is told below and still closes the step;
    // a database error returns earlier and keeps it open.
    bool saved = false;
    try {
        saved = saveModifierTaxes(db::Database::open(app::glopath()), owner(), Label11->text(),
                                  names, percents);
    } catch (const db::DbError& e) {
        // Nothing is stored: the step stays open with what was chosen.
        failed(e.description());
        return;
    }
    const QString heading =
        QStringLiteral("Important\r") + QString(20, QLatin1Char('=')) + QLatin1Char('\r');
    if (saved)
        dialogs::msgBox(heading + QStringLiteral("Tax Information was saved successfully"),
                        dialogs::Icon::Information);
    else
        dialogs::msgBox(heading + QStringLiteral("Tax Information could not be saved\rThe Modifier "
                                                 "could not be located within the database"),
                        dialogs::Icon::Critical);
    emptyTaxStep();
    tframe->setVisible(false);
}

// Gives up the tax choices only: the slots themselves were already stored when taxbutt_Click()
// opened the step.
void modifiersetup::Command6_Click() {
    emptyTaxStep();
    tframe->setVisible(false);
}

void modifiersetup::Command5_Click() {
    dialogs::msgBox(
        format::lines({QStringLiteral("All Modifiers will be show in the MAIN WORKING AREA as "
                                      "displayed here"),
                       QStringLiteral("Selecting the ingrediant of the Modifier is optional. If "
                                      "you do, then you must enter the Qty contained in the "
                                      "Modififer"),
                       QStringLiteral("To add Modifiers with a price, add them as an Item")}),
        dialogs::Icon::Information);
}

void modifiersetup::Command3_Click() {
    try {
        if (!saveinfo()) return;  // told; the slots stay on the screen to be corrected
    } catch (const db::DbError&) {
        return;  // told; the slots stay on the screen to be stored again
    }
    hide();
    unload();
    forms::instance<stocksetupform>().show();
}

void modifiersetup::force_Click() {
    // The caption is the state: "Forced" in any case turns to "Unforced" on green, and anything
    // else to "Forced" on red.
    const bool forced = force->text().toLower() == QLatin1String("forced");
    force->setText(forced ? QStringLiteral("Unforced") : QStringLiteral("Forced"));
    QPalette p = force->palette();
    p.setColor(QPalette::Button, forced ? QColor(0, 255, 0) : QColor(255, 0, 0));
    force->setPalette(p);
    force->setAutoFillBackground(true);
}

}  // namespace tillora::menusetup
