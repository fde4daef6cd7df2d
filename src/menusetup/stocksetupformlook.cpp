// The look of the item's button, deleting the item, the two printed lists, the screen's help
// text and the road to the item's modifiers.
#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "menusetup/departmentlook.h"
#include "menusetup/rules/menunames.h"
#include "menusetup/screenparts.h"
#include "menusetup/stocksetupform.h"
#include "preferences/rules/settings.h"
#include "reports/runreport.h"

namespace tillora::menusetup {

namespace {

// Red marks an item that cannot be sold; no item's own colour may look like it.
constexpr qint64 kPureRed = 255;

// A list that could not be printed is told as every failure of the screen is.
void tellreport(const reports::Result& r) {
    // Only the Failed outcome raises a message; every other outcome returns without a word, so a
    // caller can pass in whatever runreport gave back.
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

// Reads the name afresh from the local database on each call, so a changed setting counts from the
// next print. The read can fail with a database error, which is why printmenu_Click calls this
// inside its try block.
QString reportPrinter() {
    return preferences::SettingsRow::read(app::localDatabase())
        .text(QStringLiteral("reportprinter"));
}

}  // namespace

// Asks for a colour, then a font, and applies both to the button or neither. Cancelling the colour
// ends the method before the font is asked.
void stocksetupform::colbutt_Click() {
    const std::optional<QColor> colour = dialogs::chooseColour(chosenColour_);
    if (!colour) return;
    chosenColour_ = *colour;
    const QFont before = forms::designFont(colbutt);
    // Cancelling the font dialog gives back the button's present font, so the new colour can still
    // be applied alone.
    const QFont chosen = dialogs::chooseFont(before).value_or(before);
    // The comparison is exact: a colour numbered 255 is refused, one numbered 254 passes. The
    // return skips the font as well as the colour.
    if (colourNumber(*colour) == kPureRed) {
        dialogs::msgBox(
            format::lines({QStringLiteral("IMPORTANT"), QString(22, QLatin1Char('=')),
                           QStringLiteral("The Color Red cannot be used for the Background color "
                                          "of an Item button"),
                           QStringLiteral("The Color red indicates that an item is not available "
                                          "or out of stock")}),
            dialogs::Icon::Critical);
        return;
    }
    setButtonColour(colbutt, *colour);
    // Starts from the button's own font and copies over family, size, bold, italic and underline.
    // Anything else picked in the dialog, such as strikeout, is dropped.
    QFont look = before;
    look.setFamily(chosen.family());
    look.setPointSizeF(chosen.pointSizeF());
    look.setBold(chosen.bold());
    look.setItalic(chosen.italic());
    look.setUnderline(chosen.underline());
    forms::setDesignFont(colbutt, look);
}

// Deletes the item only after a confirmation. The screen is cleared after the deletion has
// succeeded, so a refusal, a missing item or a database error leaves the fields as they were.
void stocksetupform::delbutt_Click() {
    if (!parts::confirmed(
            format::lines({QStringLiteral("When you delete this Item, its recipie will be "
                                          "deleted as well."),
                           QStringLiteral("Are you sure you want to delete this Item ?")}),
            dialogs::Icon::Exclamation))
        return;
    try {
        // Gone meanwhile: nothing to delete, and the screen stays as it is.
        if (!deleteItem(app::sharedDatabase(), selprodid.toLongLong())) return;
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    // With the item gone, what the screen holds about it is dropped first, and readproduct then
    // fills the screen again from what remains.
    framed_.reset();
    clearall();
    detailframe->setVisible(false);
    sunitcombo->clear();
    readproduct();
}

void stocksetupform::Command5_Click() {
    // The stock list leaves the current printer as it was.
    const QString current = devices::printers().current().deviceName;
    const reports::Result printed =
        reports::runreport({QStringLiteral("inentory.rpt"), reports::Selection::all(), QString()});
    // Runs whether or not the report succeeded, and before any failure message, so the earlier
    // printer is back by the time the user reads it. An empty name means there was no printer to
    // return to.
    if (!current.isEmpty()) devices::findprinter(current, devices::Match::Exact);
    tellreport(printed);
}

// Prints the menu whose letter the menu field shows. The printer and the menu names are settled
// first; if either step fails, the error is shown and no report is started.
void stocksetupform::printmenu_Click() {
    const QString letter = menu->text();
    QString caption;
    try {
        devices::findprinter(reportPrinter(), devices::Match::Exact);
        const MenuSettings names = readMenus(app::sharedDatabase());
        // Looks the letter up to build the caption: letter B with the name Lunch gives "Menu B -
        // Lunch". A letter that matches no entry leaves the caption empty.
        for (size_t m = 0; m < kMenuLetters.size(); ++m)
            if (letter == QLatin1String(kMenuLetters[m]))
                caption = QStringLiteral("Menu ") + letter + QStringLiteral(" - ") + names.names[m];
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    } catch (const devices::DeviceError& e) {
        failed(e.description());
        return;
    }
    // The last argument limits the report to the departments of this menu; for letter B it reads
    // {categories.catmenu}='B'.
    tellreport(
        reports::runreport({QStringLiteral("menues.rpt"), reports::Selection{{}, caption},
                            QStringLiteral("Are you sure you want to print the Menu ") + letter},
                           QStringLiteral("{categories.catmenu}='") + letter + QLatin1Char('\'')));
}

void stocksetupform::infobutt_Click() {
    dialogs::msgBox(format::lines(
        {QStringLiteral("RECEPES"), QString(26, QLatin1Char('=')),
         QStringLiteral("You can add any instruction or desription to any item, which you can "
                        "select to be printed when ordered(handy for cocktails)"),
         QStringLiteral("When you select an item without selecting the table first, the "
                        "available recipe for that item is shown on screen which allows you to "
                        "supply information to your customers regarding the contents of the item"),
         QString(), QStringLiteral("MODIFIERS"), QString(28, QLatin1Char('=')),
         QStringLiteral("You can up to 35 additional varations to each of the items you sell (ie. "
                        "rare, no sugar etc)"),
         QString(), QStringLiteral("INGREDIANTS"), QString(22, QLatin1Char('=')),
         QStringLiteral("Each item can contain up to 7 ingrediants of raw materials/stock, qty "
                        "and name are preset in the INVENTORY OF INGREDIANTS form located in "
                        "Reports or SETUP AND PREFERENCES")}));
}

void stocksetupform::modbutt_Click() {
    showModifiers(itemname->text());
}

}  // namespace tillora::menusetup
