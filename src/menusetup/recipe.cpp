#include "menusetup/recipe.h"

#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "menusetup/rules/recipes.h"
#include "menusetup/stocksetupform.h"

namespace tillora::menusetup {

namespace {
const QColor kBlue(0, 0, 160);
const QColor kRed(200, 0, 0);

void paint(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

template <class W>
W* named(W* control, const char* name, forms::Twips rect, double points, bool bold = false) {
    control->setObjectName(QString::fromLatin1(name));
    forms::place(control, rect);
    forms::setDesignFont(control, QStringLiteral("Arial"), points, bold);
    return control;
}
}  // namespace

recipe::recipe() : forms::Form(QStringLiteral("recipe")) {}

void recipe::createControls(QWidget* w) {
    paint(w, QPalette::Window, kBlue);
    rtext = named(new QPlainTextEdit(w), "rtext", {240, 240, 6720, 3360}, 12);
    option1 = named(new QCheckBox(QStringLiteral("Print when ordered"), w), "option1",
                    {240, 3720, 3360, 720}, 11, true);
    // Under the one style sheet a tick box takes its colours from a sheet of its own.
    option1->setStyleSheet(
        QStringLiteral("QCheckBox { background-color: %1; color: white; }").arg(kRed.name()));
    itemname = named(new QLabel(w), "itemname", {3720, 3720, 3240, 720}, 12, true);
    itemname->setAlignment(Qt::AlignCenter);
    itemname->setWordWrap(true);
    paint(itemname, QPalette::WindowText, Qt::white);
    itemname->setAutoFillBackground(false);
    exbutt = named(new forms::WrapButton(QStringLiteral("EXIT"), w), "exbutt",
                   {240, 4680, 2160, 840}, 12, true);
    id = named(new QLabel(w), "id", {2640, 4800, 1920, 600}, 11);
    id->setAlignment(Qt::AlignCenter);
    id->setFrameShape(QFrame::Box);
    paint(id, QPalette::Window, Qt::white);
    recbutt = named(new forms::WrapButton(QStringLiteral("Save Recipie"), w), "recbutt",
                    {4800, 4680, 2160, 840}, 12, true);
    for (QPushButton* b : {exbutt.data(), recbutt.data()}) paint(b, QPalette::Button, Qt::white);
    tt = new QLineEdit(w);
    tt->setObjectName(QStringLiteral("tt"));
    tt->setVisible(false);

    connect(rtext, &QPlainTextEdit::textChanged, this, &recipe::rtext_Change);
    connect(exbutt, &QPushButton::clicked, this, &recipe::exbutt_Click);
    connect(recbutt, &QPushButton::clicked, this, &recipe::recbutt_Click);
}

void recipe::rtext_Change() {
    const QString now = rtext->toPlainText();
    // The box takes no more than a recipe holds: an edit beyond it is not taken.
    if (now.size() > kRecipeLength && now.size() > kept_.size()) {
        const QSignalBlocker quiet(rtext);
        rtext->setPlainText(kept_);
        rtext->moveCursor(QTextCursor::End);
        return;
    }
    kept_ = now;
}

void recipe::formActivate() {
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
    unload();
    if (update) {
        items.detailframe->setVisible(true);
        items.productframe->setVisible(true);
    }
}

}  // namespace tillora::menusetup
