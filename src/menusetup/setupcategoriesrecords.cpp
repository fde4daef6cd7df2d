// Recording, changing and deleting a department from the departments screen.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/fonts.h"
#include "menusetup/screenparts.h"
#include "menusetup/setupcategories.h"

namespace tillora::menusetup {

using parts::confirmed;

// Gathers the editor's texts just as they stand, for checkNew and checkChange to judge. entry()
// reads many of the same controls again, converted to the values to be stored, so a control added
// to one may be needed in the other.
EditorValues setupcategories::values() const {
    EditorValues v;
    v.menu = menutext->text();
    v.name = cname->text();
    v.groupText = mcombo->currentText();
    v.chosenType = seltype;
    v.printer = selectedPrinter();
    v.printerFont = fsize->text();
    v.ticketFont = prfont->text();
    return v;
}

// Builds the record to store from the editor. The type is a parameter because its source differs:
// a new department uses seltype, a changed one the letter that checkChange returns.
DepartmentEntry setupcategories::entry(const QString& type) const {
    DepartmentEntry e;
    e.menu = menutext->text();
    e.name = cname->text();
    e.position = int(format::val(tempnum->text()));
    e.type = type;
    e.picture = picturefile;
    // Colour and font are read back from the preview button, so whatever the preview shows at this
    // moment is what gets recorded. The picture is not taken from it but from picturefile.
    e.colour = colourNumber(buttonColour(Command8));
    const QFont font = forms::designFont(Command8);
    e.fontName = font.family();
    e.fontSize = font.pointSizeF();
    e.bold = font.bold();
    e.italic = font.italic();
    // Only the value is taken here, not whether the text was acceptable. Both callers therefore
    // run their check first, which receives the same ticket font text through values().
    e.ticketFont = format::readNumber(prfont->text(), kTicketFontSizes).value;
    e.printer = selectedPrinter();
    e.printer2 = secondPrinter();
    e.printerRowFont = format::val(fsize->text());
    return e;
}

// Shows the message for a refusal; None returns without a box. The duplicate message quotes the
// name and menu from the editor, so call this before those boxes are cleared or reloaded.
void setupcategories::refuse(Refusal refusal) {
    QString text;
    switch (refusal) {
        case Refusal::None:
            return;
        case Refusal::Apostrophe:
            text = QStringLiteral(
                "You cannot use Characters such as   '    in the Department name,please try "
                "again");
            break;
        case Refusal::EmptyName:
            text = QStringLiteral(
                " The Department Name must be longer then one character, please try again");
            break;
        case Refusal::NoPrinter:
            text = QStringLiteral(
                "You must select a printer, where the order will be printed out,please try again");
            break;
        case Refusal::NoFontSize:
            text = QStringLiteral(" The Font size must be greater then 0, please try again");
            break;
        case Refusal::GroupPlaceholder:
            text = QStringLiteral(
                "Please select the Item group of products which will be filed in this "
                "department/category and try again");
            break;
        case Refusal::Duplicate:
            text = QStringLiteral("The Catergory ") + cname->text().toUpper() +
                   QStringLiteral(" does exist already in Menu ") + menutext->text().toUpper() +
                   QStringLiteral(
                       "\rPlease select a different name for this Department and try "
                       "again");
            break;
        case Refusal::NoType:
            text = format::lines({QStringLiteral("IMPORTANT"), QString(30, QLatin1Char('=')),
                                  QStringLiteral("You must select a Product type for this "
                                                 "Department")});
            break;
        case Refusal::InvalidGroup:
            text = QStringLiteral(
                "You must select a valid Item Group, which you will be serving from this "
                "Department ");
            break;
        case Refusal::TicketFont:
            text = format::numberRefusal(QStringLiteral("Fontsize"), kTicketFontSizes);
            break;
    }
    dialogs::msgBox(text, dialogs::Icon::Critical);
}

// Adds a department in the order confirm, check, write, reset. A refusal or a database error
// returns before the reset, so the preview keeps the chosen look for another try.
void setupcategories::savebutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to add another Department"),
                   dialogs::Icon::Question))
        return;
    try {
        const Refusal refusal = checkNew(db::Database::open(app::glopath()), values());
        if (refusal != Refusal::None) {
            refuse(refusal);
            // Only this refusal reloads the buttons, which also closes the editor; after the
            // others it stays open with what was typed.
            if (refusal == Refusal::GroupPlaceholder) catload();
            return;
        }
        // A duplicate can still be reported here although checkNew has passed, so the result of
        // the write is tested as well and gives the same message.
        if (addDepartment(db::Database::open(app::glopath()), *localdb, entry(seltype)) ==
            Stored::Duplicate) {
            refuse(Refusal::Duplicate);
            return;
        }
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    detailframe->setVisible(false);
    for (QPushButton* b : Command3) b->setVisible(true);
    // The preview starts the next department plain; its picture stays, as the file chosen does.
    Command8->setText(QString());
    setButtonColour(Command8, QColor(255, 255, 255));
    forms::setDesignFont(Command8, forms::pt(10));
    if (picturefile.trimmed().isEmpty()) picturefile = QStringLiteral("0");
    catload();
}

// Turns the department shown into one that can be changed. The name is kept in oldcatname before
// its box is enabled, because changeDepartment needs the old name beside the new one. Delete gives
// way to the update button, so an entry being edited cannot be deleted halfway.
void setupcategories::edbutt_Click() {
    oldcatname = cname->text();
    cname->setEnabled(true);
    cname->setFocus();
    mcombo->setEnabled(true);
    fsize->setEnabled(true);
    printercombo[0]->setEnabled(true);
    delbutt->setVisible(false);
    edbutt->setVisible(false);
    editbutt->setVisible(true);
}

// Replaces the department whose number is in id. The check and the write use the same open
// database, and the stored type is the letter the check fills in, so entry(letter) must not be
// built before checkChange has accepted the values.
void setupcategories::editbutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to replace this Department"),
                   dialogs::Icon::Question))
        return;
    try {
        db::Database shared = db::Database::open(app::glopath());
        QString letter;
        const Refusal refusal = checkChange(shared, values(), id->text().toLongLong(), letter);
        if (refusal != Refusal::None) {
            refuse(refusal);
            return;
        }
        // The id names the record; the button's old caption and the old name go along because the
        // editor already holds the new ones.
        const Stored changed = changeDepartment(
            shared, *localdb, entry(letter), id->text().toLongLong(), tempstr->text(), oldcatname);
        if (changed == Stored::Duplicate) {
            refuse(Refusal::Duplicate);
            return;
        }
        if (changed == Stored::Gone) {
            // Gone since it was shown: nothing is written, and the buttons show what is there.
            catload();
            return;
        }
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    // Reached only after a successful change. A refusal returns earlier and leaves the picture and
    // the old caption in place, so the same edit can be sent again.
    picturefile.clear();
    tempstr->clear();
    detailframe->setVisible(false);
    buttframe->setEnabled(true);
    catload();
}

// Deletes the department shown, unless it still holds items: then a message appears and the editor
// stays open.
void setupcategories::delbutt_Click() {
    if (!confirmed(QStringLiteral("Are you sure you want to delete this Department"),
                   dialogs::Icon::Critical))
        return;
    try {
        const Deleted result =
            deleteDepartment(db::Database::open(app::glopath()), *localdb, id->text().toLongLong(),
                             menutext->text(), selindex);
        if (result == Deleted::HoldsItems) {
            dialogs::msgBox(QStringLiteral("This Department cannot be deleted, only renamed. There "
                                           "are currently one or more items located in this "
                                           "Department"),
                            dialogs::Icon::Critical);
            return;
        }
        // A result other than Done or HoldsItems passes through without a message, and the reload
        // below brings the buttons up to date.
        if (result == Deleted::Done) detailframe->setVisible(false);
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    catload();
}

}  // namespace tillora::menusetup
