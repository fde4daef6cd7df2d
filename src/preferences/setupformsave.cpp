// The preferences screen's "Save and Exit": the checks first, then every control's value into
// the record that holds its setting, all of it or nothing, and then the screen that follows.
#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/typed.h"
#include "preferences/rules/backupfolder.h"
#include "preferences/rules/prefstore.h"
#include "preferences/setupform.h"
#include "startup/splash.h"
#include "startup/welcomeform.h"

namespace tillora::preferences {

namespace {

// The upper end for the gratitude and the two customer discounts, through percentage().
constexpr double kPercent = 100;
// One range serves three codes: deleting an item, the customer discount and the cash drawer.
constexpr double kAccessLowest = 1;
constexpr double kAccessHighest = 4;

// Collects the typed numbers; the first one refused stops the save.
class Numbers {
  public:
    // The box's number, checked against its field's rule.
    double value(const QString& text, const NumberRule& rule) {
        // A refused number does not break off the run. Its value is still returned so that collect
        // can finish its lists, and only the first refusal is kept for the message.
        const TypedNumber n = typednumber(text, rule);
        if (!n.ok() && refusal.isEmpty()) refusal = n.refusal;
        return n.value;
    }
    double value(const QLineEdit* box, const NumberRule& rule) { return value(box->text(), rule); }
    // A box whose field keeps what was typed: not set when it is left empty.
    QVariant typed(const QLineEdit* box, const NumberRule& rule) {
        // The test comes before the rule, so an empty box, or one with spaces alone, cannot be
        // refused. The invalid QVariant keeps "not set" apart from a typed 0.
        if (box->text().trimmed().isEmpty()) return QVariant();
        return value(box, rule);
    }
    // Empty as long as nothing was refused. collect also puts the backup folder's refusal here and
    // returns it as its result.
    QString refusal;
};

// Gives no bounds, so the defaults of NumberRule hold for surcharges, the exchange rate and the
// cash content.
NumberRule amount(const QString& field) {
    return {field};
}
NumberRule percentage(const QString& field) {
    return {field, 0, kPercent};
}
NumberRule whole(const QString& field, double lowest, double highest) {
    return {field, lowest, highest, true};
}

// A text box whose empty text stands for its field's default.
QString orDefault(const QLineEdit* box, const QString& fallback) {
    // Text that is not blank comes back as typed, spaces included. A caller that needs it bare
    // trims it, as is done for the cash drawer code.
    return box->text().trimmed().isEmpty() ? fallback : box->text();
}

}  // namespace

// Reads the controls into v and returns the first refusal, or an empty text when there is none. v
// is filled in either case, so the caller must look at the result before storing anything.
QString setupform::collect(PreferenceValues& v) {
    Numbers n;

    // An emptied box is checked and stored as 1. The number from the check is dropped, since the
    // record gets the text.
    const QString deleting = orDefault(delaccess, QStringLiteral("1"));
    n.value(deleting, whole(QStringLiteral("Delting Item off bill/check access code required"),
                            kAccessLowest, kAccessHighest));
    v.intranet = {{QStringLiteral("Text"), deleting},
                  {QStringLiteral("mailread"), tipcheck->isChecked()}};

    // One character for each box in the order of Check1, 1 for ticked: with only the first and
    // third ticked the mask begins 101. The order of the boxes is therefore part of the stored
    // value.
    QString mask;
    for (const auto& box : Check1) mask += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    // Prompts that can stand in menuprice without a menu being chosen. setpricescope and
    // catprice_Click write two of these spellings, and the comparison is exact, so a prompt
    // changed there and not here would be stored as a menu name.
    const QString noMenu[] = {QStringLiteral("One Complete Menu"),
                              QStringLiteral("one Complete Menu"),
                              QStringLiteral("Omce Complete Menu")};
    QString menu = menuprice->currentText();
    // A blank text or a prompt becomes a dash, which stands for no menu. The index is not asked,
    // so other text in the box is kept as the menu's name.
    if (menu.trimmed().isEmpty() ||
        std::find(std::begin(noMenu), std::end(noMenu), menu.trimmed()) != std::end(noMenu))
        menu = QStringLiteral("-");
    // Here the index counts as well: with no entry selected the dash is stored, whatever text the
    // box shows.
    const QString department =
        catprice->currentIndex() < 0 || catprice->currentText().trimmed().isEmpty()
            ? QStringLiteral("-")
            : catprice->currentText();

    Values& s = v.shared;
    // A braced list is evaluated from left to right, so of several bad numbers the message names
    // the one that comes first here. Moving an entry can change which field is named.
    s = {
        {QStringLiteral("domistring"), mask},
        {QStringLiteral("halfhigh"), halfhigh->isChecked()},
        {QStringLiteral("halfsplit"), halfsplit->isChecked()},
        {QStringLiteral("pizzata"),
         n.value(pizzata, amount(QStringLiteral("Half Half Pizza Pricing: Take out Surcharge")))},
        {QStringLiteral("pizzahd"),
         n.value(pizzahd,
                 amount(QStringLiteral("Half Half Pizza Pricing: Home Delivery Surcharge")))},
        {QStringLiteral("pizzadi"),
         n.value(pizzadi, amount(QStringLiteral("Half Half Pizza Pricing: Dine In Surcharge")))},
        {QStringLiteral("tasurcharge"),
         n.value(tasurcharge, amount(QStringLiteral("Take(Out)  Away Surcharge")))},
        {QStringLiteral("hdsurcharge"),
         n.value(hdsurcharge, amount(QStringLiteral("Home Delivery Surcharge")))},
        {QStringLiteral("dinesurcharge"),
         n.value(dinesurcharge, amount(QStringLiteral("Dine In Surcharge")))},
        {QStringLiteral("satsurcharge"),
         n.value(satsurcharge, amount(QStringLiteral("Saturday Surcharge")))},
        {QStringLiteral("sunsurcharge"),
         n.value(sunsurcharge, amount(QStringLiteral("Sunday Surcharge")))},
        {QStringLiteral("taitem"), taitem[0]->isChecked()},
        {QStringLiteral("tabill"), tabill->isChecked()},
        {QStringLiteral("hditem"), hditem->isChecked()},
        {QStringLiteral("hdbill"), hdbill->isChecked()},
        {QStringLiteral("dinitem"), dineitem->isChecked()},
        {QStringLiteral("dinbill"), dinebill->isChecked()},
        {QStringLiteral("satitem"), satitem->isChecked()},
        {QStringLiteral("satbill"), satbill->isChecked()},
        {QStringLiteral("sunitem"), sunitem->isChecked()},
        {QStringLiteral("sunbill"), sunbill->isChecked()},
        {QStringLiteral("Tips"), n.value(gratitude, percentage(QStringLiteral("Gratitude")))},
        {QStringLiteral("autoclock"), autoclock->isChecked()},
        {QStringLiteral("csreceipt"), csreceipt->isChecked()},
        {QStringLiteral("tableplan"), tablecheck->isChecked()},
        {QStringLiteral("currsymbol"), orDefault(currsymbol, QStringLiteral("$"))},
        {QStringLiteral("xsymbol"), orDefault(xsymbol, QStringLiteral("$"))},
        {QStringLiteral("xrate"), n.value(xrate, amount(QStringLiteral("exchange rate")))},
        {QStringLiteral("clearcheck"), clearcheck->isChecked()},
        {QStringLiteral("checkprice"), Slider1->value()},
        {QStringLiteral("checkpriceall"), allprice->isChecked()},
        {QStringLiteral("checkpricedrink"), drinkprice->isChecked()},
        {QStringLiteral("checkpricecat"), department},
        {QStringLiteral("pricemenu"), menu},
    };
    // The two fields go in together or not at all: with bcc on and wcc off, true and false are
    // listed, and with both off the list holds neither.
    if (bcc->isChecked() || wcc->isChecked())
        s << std::pair{QStringLiteral("bcc"), QVariant(bcc->isChecked())}
          << std::pair{QStringLiteral("wcc"), QVariant(wcc->isChecked())};
    s << std::pair{QStringLiteral("rounding"),
                   QVariant(n.value(round, whole(QStringLiteral("Rounding to the smallest coin "
                                                                "piece (ie. 5 cents)"),
                                                 0, 10000)))};
    s << std::pair{QStringLiteral("onnetwork"), QVariant(Option13->isChecked())};
    // Nodes is 0 with Option15[1] on and 1 otherwise. diviateperc is the figure Label7 shows, so
    // slider position 3 gives 30. Of the four stock options, Option10 has no field of its own in
    // these lists.
    s += Values{
        {QStringLiteral("Nodes"), Option15[1]->isChecked() ? 0 : 1},
        {QStringLiteral("mustorder"), Option3->isChecked()},
        {QStringLiteral("printbill"), Option5->isChecked()},
        {QStringLiteral("lunchstart"),
         n.value(lunchstart, whole(QStringLiteral("Enter Hour only(5 - 11)"), 5, 11))},
        {QStringLiteral("checkav"), Option7->isChecked()},
        {QStringLiteral("diviateperc"), Slider->value() * 10},
        {QStringLiteral("stockcontrolactive"), Option9->isChecked()},
        {QStringLiteral("stockcontroldrink"), Option1->isChecked()},
        {QStringLiteral("stockcontrolspecials"), Option2->isChecked()},
    };
    // Listed only for Option2, so another stock option leaves specialcat out. Command3_Click has
    // already turned away an empty category by then.
    if (Option2->isChecked())
        s << std::pair{QStringLiteral("specialcat"), QVariant(spcombo->currentText())};
    // itemhigh and percentkey go through typed and may be left empty, while the other numbers here
    // go to their rule even when the box is empty. A blank voucher name is stored as "Name me".
    s += Values{
        {QStringLiteral("staffsales"), Option11->isChecked()},
        {QStringLiteral("vouchera"), orDefault(v1, QStringLiteral("Name me"))},
        {QStringLiteral("voucherb"), orDefault(v2, QStringLiteral("Name me"))},
        {QStringLiteral("voucherc"), orDefault(v3, QStringLiteral("Name me"))},
        {QStringLiteral("itemhigh"),
         n.typed(itemhigh,
                 whole(QStringLiteral("Number of popular Menu Items highlighted"), 0, 20))},
        {QStringLiteral("loyalty"), clon->isChecked()},
        {QStringLiteral("ldiscount"),
         n.value(disctext, percentage(QStringLiteral("Discount in %")))},
        {QStringLiteral("percentpreset"),
         n.value(percsett, percentage(QStringLiteral("Customer Discount Current % Settings")))},
        {QStringLiteral("percentkey"),
         n.typed(perccode, whole(QStringLiteral("Customer Discount Access Code required (1-4)"),
                                 kAccessLowest, kAccessHighest))},
        {QStringLiteral("serviceinterval"),
         n.value(service, whole(QStringLiteral("Service Intervals in Minutes"), 0, 1440))},
    };

    // Both paths are taken as typed, without trimming. A refused backup path is reported only when
    // no number above was refused, and it comes before the cash drawer's numbers below.
    v.local = {{QStringLiteral("backupstring"), btext->text()},
               {QStringLiteral("datalocation"), severdir->text()}};
    // A folder the backup would refuse at the end of the shift is refused now, by name.
    if (n.refusal.isEmpty()) n.refusal = backuppathrefusal(btext->text());

    // An empty box means 4 here, not 1 as for deleting an item. The text is trimmed because the
    // text itself is stored: " 3 " goes in as "3".
    const QString access = orDefault(liveaccess, QStringLiteral("4")).trimmed();
    n.value(access, whole(QStringLiteral("Cash Drawer min. access Key (1,2,3,4)"), kAccessLowest,
                          kAccessHighest));
    // drawlive follows cashsecure alone. cashlive is not read, so with neither option on the
    // stored value is true.
    v.security = {
        {QStringLiteral("drawlive"), !cashsecure->isChecked()},
        {QStringLiteral("cashindrawer"),
         n.value(cashtext, amount(QStringLiteral("Cash Drawer Cash content")))},
        {QStringLiteral("drawinchargeaccess"), access},
        {QStringLiteral("drawincharge"), staffcharge->text()},
    };
    return n.refusal;
}

// Goes through the lunch hour, the special category, collect and the store in that order. A
// refusal or database error shows its message and returns with the screen still open, so what was
// typed can be corrected.
void setupform::Command3_Click() {
    // Nothing or 0 is the first lunch hour; any other text is checked with the rest.
    const std::optional<format::PlainNumber> hour = format::plainNumber(lunchstart->text());
    // The 5 is written into the box itself and stays there even if the save is refused further
    // down. An hour of 3 is left alone here, and collect then checks it against 5 to 11.
    if (format::isBlank(lunchstart->text()) || (hour && hour->isZero()))
        lunchstart->setText(QStringLiteral("5"));
    if (Option2->isChecked() && spcombo->currentText().isEmpty()) {
        dialogs::msgBox(QStringLiteral("Please select a Special Category from the list"),
                        dialogs::Icon::Information);
        return;
    }
    PreferenceValues values;
    const QString refusal = collect(values);
    // Nothing has been written up to this point, so the collected values can simply be dropped.
    if (!refusal.isEmpty()) {
        dialogs::msgBox(refusal, dialogs::Icon::Critical);
        return;
    }
    try {
        // The shared database first, as the screens find it, with the notices of a local one
        // that cannot give its path.
        db::Database shared = app::sharedDatabase();
        // Both databases are opened before storepreferences is called, so a failure to open either
        // one ends in the catch before any setting is handed over.
        db::Database local = app::localDatabase();
        storepreferences(shared, local, values);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Asked before unload and kept in a local variable, so the choice of the next screen does not
    // depend on anything this screen holds once it is unloaded.
    const bool welcome = forms::instance<startup::welcomeform>().isVisible();
    unload();
    if (welcome)
        forms::instance<startup::welcomeform>().show();
    else
        forms::loaded<startup::splash>().show();
}

}  // namespace tillora::preferences
