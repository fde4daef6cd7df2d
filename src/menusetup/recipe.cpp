/*
 * Shows the recipe of the item on the items screen, lets it be edited and stores it.
 * createControls builds the widgets from the controls table and connects them; formActivate then
 * copies the item's name and id from stocksetupform and loads any stored recipe. The hidden box tt
 * carries the outcome of that load to recbutt_Click: "found" makes it update, anything else makes
 * it add. Edits pass through rtext_Change, which keeps the last accepted text in kept_ so that an
 * overlong edit can be put back.
 */
#include "menusetup/recipe.h"

#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "menusetup/rules/recipes.h"
#include "menusetup/stocksetupform.h"
#include "menusetup/tablerows.h"

namespace tillora::menusetup {

namespace {

using forms::Kind;

constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);

// A button of the window: its white face on the window's blue.
constexpr forms::Control buttonRow(const char* name, const char* text, forms::Twips rect,
                                   forms::Fill fill) {
    // The shared builder makes the row and just the face colour is set here. It can run at compile
    // time, which the constexpr table kControls needs.
    forms::Control row =
        parts::buttonRow(name, text, rect, nullptr, fill, 12, forms::Face | forms::AutoFill);
    row.back = kWhite;
    return row;
}

}  // namespace

recipe::recipe() : forms::Form(QStringLiteral("recipe")) {}

forms::Table recipe::controls() {
    using forms::bold;
    using forms::pt;
    using forms::slot;
    // Static, so the rows outlive the call and the returned table can refer to them.
    static constexpr forms::Control kControls[] = {
        parts::controlRow(Kind::Notes, "rtext", "", {240, 240, 6720, 3360}, nullptr,
                          slot<&recipe::rtext>, pt(12)),
        parts::controlRow(Kind::Check, "option1", "Print when ordered", {240, 3720, 3360, 720},
                          nullptr, slot<&recipe::option1>, bold(11)),
        {.kind = Kind::Label,
         .name = "itemname",
         .rect = {3720, 3720, 3240, 720},
         .font = bold(12),
         .flags = forms::Wrap,
         .fore = kWhite,
         .align = Qt::AlignCenter,
         .slot = slot<&recipe::itemname>},
        buttonRow("exbutt", "EXIT", {240, 4680, 2160, 840}, slot<&recipe::exbutt>),
        {.kind = Kind::Label,
         .name = "id",
         .rect = {2640, 4800, 1920, 600},
         .font = pt(11),
         .flags = forms::Boxed,
         .back = kWhite,
         .align = Qt::AlignCenter,
         .slot = slot<&recipe::id>},
        buttonRow("recbutt", "Save Recipie", {4800, 4680, 2160, 840}, slot<&recipe::recbutt>),
        {.kind = Kind::Hidden, .name = "tt", .slot = slot<&recipe::tt>},
    };
    return kControls;
}

void recipe::createControls(QWidget* w) {
    // A widget that is not a window of its own paints its palette's background only with this on.
    w->setAutoFillBackground(true);
    QPalette blue = w->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 160));
    w->setPalette(blue);
    // The table's slots name the QPointer members to fill, so this comes before option1 is styled
    // and the signals are connected.
    forms::build(w, controls(), *this);
    // Under the one style sheet a tick box takes its colours from a sheet of its own.
    option1->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; color: white; }")
                               .arg(QColor(200, 0, 0).name()));

    connect(rtext, &QPlainTextEdit::textChanged, this, &recipe::rtext_Change);
    connect(exbutt, &QPushButton::clicked, this, &recipe::exbutt_Click);
    connect(recbutt, &QPushButton::clicked, this, &recipe::recbutt_Click);
}

// An edit is refused when the text is both over the limit and longer than before. With a limit of
// 250, a stored recipe of 300 characters can be cut to 280, but one more letter makes 281 and the
// 280 come back.
void recipe::rtext_Change() {
    const QString now = rtext->toPlainText();
    // The box takes no more than a recipe holds: an edit beyond it is not taken.
    if (now.size() > kRecipeLength && now.size() > kept_.size()) {
        // Putting the text back is itself a change and would call this method again. setPlainText
        // also moves the cursor to the start, hence the move to the end.
        const QSignalBlocker quiet(rtext);
        rtext->setPlainText(kept_);
        rtext->moveCursor(QTextCursor::End);
        return;
    }
    kept_ = now;
}

void recipe::formActivate() {
    // Emptied first, so that an item without a recipe does not show the previous item's text, and
    // tt stays empty, which makes a save add a row.
    tt->clear();
    rtext->clear();
    id->clear();
    itemname->clear();
    stocksetupform& items = forms::loaded<stocksetupform>();
    itemname->setText(items.itemname->text());
    id->setText(items.itemidd->text());
    try {
        const std::optional<Recipe> stored =
            recipeOf(db::Database::open(app::glopath()), id->text().toLongLong());
        if (!stored) return;
        tt->setText(QStringLiteral("found"));
        option1->setChecked(stored->printed);
        // A stored recipe is shown whole, however long it was stored.
        kept_ = stored->text;
        // kept_ already holds this text, so rtext_Change accepts it at any length. Set afterwards,
        // 300 characters would be measured against an empty kept_ and taken out again.
        rtext->setPlainText(stored->text);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void recipe::exbutt_Click() {
    hide();
}

void recipe::recbutt_Click() {
    if (!hasRecipeText(rtext->toPlainText())) {
        dialogs::msgBox(QStringLiteral("No recipie was entered,thus nothing was saved"),
                        dialogs::Icon::Critical);
        return;
    }
    const Recipe typed{rtext->toPlainText(), option1->isChecked()};
    const bool update = tt->text() == QLatin1String("found");
    stocksetupform& items = forms::loaded<stocksetupform>();
    try {
        db::Database shared = db::Database::open(app::glopath());
        if (!update)
            addRecipe(shared, id->text().toLongLong(), itemname->text(), typed);
        else if (!updateRecipe(shared, items.itemidd->text().toLongLong(), typed))
            return;  // gone since it was shown: nothing is stored
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    dialogs::msgBox(QStringLiteral("Recipie has been succesfully saved"),
                    dialogs::Icon::Information);
    // The values needed below are locals taken earlier, so no control of this window is read once
    // it is unloaded.
    unload();
    if (update) {
        items.detailframe->setVisible(true);
        items.productframe->setVisible(true);
    }
}

}  // namespace tillora::menusetup
