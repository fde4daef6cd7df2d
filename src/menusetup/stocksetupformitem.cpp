// An item place touched: the item stored there loaded into the detail frame, or the frame
// prepared for a new item; and "Record/Update Item Info", which checks the frame and stores
// the item.
#include <QApplication>

#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/forms/canvas.h"
#include "common/forms/fonts.h"
#include "menusetup/departmentlook.h"
#include "menusetup/rules/modifierrecords.h"
#include "menusetup/rules/taxcodes.h"
#include "menusetup/stocksetupform.h"

namespace tillora::menusetup {

namespace {

const QColor kYellow(255, 255, 0);

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

void refuse(const QString& message) {
    dialogs::msgBox(message, dialogs::Icon::Critical);
}

// Selects the first entry equal to `text`, letter case counting; false when there is none.
bool selectEntry(QComboBox* box, const QString& text) {
    const int at = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) return false;
    box->setCurrentIndex(at);
    return true;
}

// Shows a stored name in a list: its entry when the list has it, else the name as it stands.
void showName(QComboBox* box, const QString& name) {
    const QSignalBlocker quiet(box);
    if (!selectEntry(box, name)) {
        box->setCurrentIndex(-1);
        box->setEditText(name);
    }
    box->lineEdit()->setCursorPosition(0);
}

// The entry chosen in a list, empty when the text shown is no entry of it.
QString chosenEntry(const QComboBox* box) {
    const int at = box->currentIndex();
    return at >= 0 && box->currentText() == box->itemText(at) ? box->itemText(at) : QString();
}

}  // namespace

QStringList stocksetupform::framed() const {
    QStringList shown{itemname->text(),
                      salep->text(),
                      costp->text(),
                      sellweight->text(),
                      sunitcombo->currentText(),
                      avy->isChecked() ? QStringLiteral("y") : QStringLiteral("n"),
                      weightyes->isChecked() ? QStringLiteral("y") : QStringLiteral("n"),
                      spricecheck->isChecked() ? QStringLiteral("y") : QStringLiteral("n")};
    for (int t = 0; t < 4; ++t) shown << taxcombo[t]->currentText() << taxperc[t]->text();
    for (int i = 0; i < kRows; ++i) shown << Combo1[i]->currentText() << Text2[i]->text();
    return shown;
}

void stocksetupform::keepframed() {
    framed_ = framed();
}

bool stocksetupform::mayleaveframe() {
    if (!framed_ || framed() == *framed_) return true;
    if (dialogs::msgBox(QStringLiteral("The Item has not been recorded. Are you sure you want to "
                                       "leave it? What you have entered will be lost"),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return false;
    framed_.reset();
    return true;
}

void stocksetupform::prodbutt_Click(int index) {
    if (index < 0 || index >= kPlaces) return;
    if (!mayleaveframe()) return;
    try {
        const QStringList names = ingredientNames(app::sharedDatabase());
        for (QComboBox* box : Combo1) {
            const QSignalBlocker quiet(box);
            box->clear();
            box->addItems(names);
            box->setCurrentIndex(-1);
            box->setEditText(QString());
        }
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    if (!lastbuttcolour.isEmpty()) {
        const int shown = selbutt.toInt();
        if (shown >= 0 && shown < kPlaces)
            setButtonColour(prodbutt[shown], numberColour(lastbuttcolour.toLongLong()));
    }
    clearall();
    QPushButton* b = prodbutt[index];
    selbutt = QString::number(index);
    lastbuttcolour = QString::number(colourNumber(buttonColour(b)));

    if (b->text().isEmpty()) {
        recibutt->setVisible(false);
        delbutt->setVisible(false);
        modbutt->setVisible(false);
        detailframe->setVisible(true);
        Text1->setVisible(true);
        Text1->raise();
        setButtonColour(b, kYellow);
        itemname->setFocus();
        keepframed();
        return;
    }

    const int shownDepartment = globcatind->text().toInt();
    if (shownDepartment >= 0 && shownDepartment < kDepartmentButtons)
        selcatname = catbutt[shownDepartment]->text();
    std::optional<StoredItem> item;
    try {
        item =
            findItem(app::sharedDatabase(), b->text().trimmed(), globcatind->text().toLongLong());
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    if (!item) {
        refuse(QStringLiteral("This Item is no longer available"));
        return;
    }
    showItem(*item);
    detailframe->setVisible(true);
    Text1->setVisible(true);
    Text1->raise();
    if (!Text2[0]->text().isEmpty() || item->servesonhand > 0 || format::val(costp->text()) > 0)
        Text1->setVisible(false);
    setButtonColour(b, kYellow);
    delbutt->setVisible(true);
    modbutt->setVisible(true);
    keepframed();
}

// Fills the frame from the stored item, in the order in which the fields' own handlers then
// work out the unit, the cost, the profit and the margin again.
void stocksetupform::showItem(const StoredItem& item) {
    recibutt->setVisible(true);
    selprodid = QString::number(item.productid);
    itemidd->setText(selprodid);
    itemname->setText(item.productname);
    salep->setText(format::format(item.saleprice, QStringLiteral("###0.00")));
    taxperc[0]->setText(format::cstr(item.taxperc[0]));
    taxperc[1]->setText(format::cstr(item.taxperc[1]));
    prof->setText(format::format(item.profit, QStringLiteral("###0.00")));
    costp->setText(format::cstr(item.costprice));
    ssize->setText(item.servingsize);
    spricecheck->setChecked(item.sprice);

    setButtonColour(colbutt,
                    item.colour.isEmpty() ? buttonFace() : numberColour(item.colour.toLongLong()));
    const QFont look = forms::programFont(forms::pt(10));
    forms::setDesignFont(colbutt, item.font.fname.isEmpty() ? look : withItemFont(look, item.font));

    sellweight->setText(item.sellweight == 0 ? QStringLiteral("0") : format::cstr(item.sellweight));
    // The choice shows or hides the weight fields also when it was chosen already.
    if (item.weightsell) {
        weightyes->setChecked(true);
        weightyes_Click();
    } else {
        weightno->setChecked(true);
        weightno_Click();
    }

    for (int i = 0; i < kRows; ++i) {
        const IngredientSlot& slot = item.ingredients[i];
        if (slot.name == QLatin1String(kEndOfIngredients)) break;
        // A name that is no raw stock any more leaves its slot empty.
        if (!selectEntry(Combo1[i], slot.name)) continue;
        Text2[i]->setText(format::cstr(slot.qty));
    }

    if (item.available.toLower() == QLatin1String("yes")) {
        avy->setChecked(true);
    } else {
        avn->setChecked(true);
        avy->setChecked(false);
    }

    showName(taxcombo[0], item.taxname[0]);
    if (!item.taxname[1].isEmpty()) {
        showName(taxcombo[1], item.taxname[1]);
        taxperc[1]->setText(format::cstr(item.taxperc[1]));
    }
    for (int t = 2; t < 4; ++t)
        if (!item.taxname[t].isEmpty()) {
            showName(taxcombo[t], item.taxname[t]);
            taxperc[t]->setText(format::cstr(item.taxperc[t]));
        }
    rawpro->setChecked(item.rawproduct);
    // A unit that the list does not offer ("na": none) leaves no unit chosen.
    if (!item.sunit.isEmpty() && !selectEntry(sunitcombo, item.sunit))
        sunitcombo->setCurrentIndex(-1);
}

void stocksetupform::recbutt_Click() {
    if (weightyes->isChecked()) {
        if (sunitcombo->currentIndex() < 0) {
            refuse(QStringLiteral(
                "You have switched 'SELL BY WEIGHT ON' , Thus you must enter a unit measurement "
                "(ie. Litre, Gallons,Barolls, Kg, ML etc)"));
            return;
        }
        // No quantity at all: nothing, 0, or letters without a digit. Any other text that is
        // no number is refused with the other numbers.
        const ItemNumber weight = readItemNumber(sellweight->text());
        if ((weight.kind == ItemNumber::Kind::Number && weight.value == 0) ||
            !format::holdsDigit(sellweight->text())) {
            refuse(
                QStringLiteral("You have switched 'SELL BY WEIGHT ON' , Thus you must enter the "
                               "qty for the entered Price stands for  (ie. $5.00 will be "
                               "charged for 100 ounces)"));
            return;
        }
    }
    if (itemname->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("The Item name must contain a name, please try again"));
        return;
    }
    if (!checkNumbers()) return;
    if (readItemNumber(costp->text()).value < 0.05) costp->setText(QStringLiteral("0"));
    if (prof->text().isEmpty()) prof->setText(QStringLiteral("0"));
    if (ssize->text().isEmpty()) ssize->setText(QStringLiteral("0"));
    itemname->setText(itemname->text().trimmed());
    if (const std::optional<QChar> c = forbiddenCharacter(itemname->text())) {
        refuse(QStringLiteral("Characters such as   ") + *c +
               QStringLiteral("   are not allowed to be used in the item name,please try again"));
        return;
    }

    // The item in the frame since it was loaded: its id, which the frame loses when it is
    // emptied or another place is touched.
    std::optional<qint64> loaded;
    if (!itemidd->text().isEmpty()) loaded = itemidd->text().toLongLong();
    Recorded done;
    try {
        done = recordItem(app::sharedDatabase(), entry(), loaded);
    } catch (const db::DbError& e) {
        failed(e.description());
        return;
    }
    if (done.kind == Recorded::Kind::NameInUse) {
        refuse(format::lines({QStringLiteral("Warning"), QString(31, QLatin1Char('=')),
                              QStringLiteral("This Item Name is already being used in ") +
                                  done.catname.toUpper() + QStringLiteral(" / ") +
                                  done.menu.toUpper() +
                                  QStringLiteral(" this or other Menu/Department"),
                              QStringLiteral("Please select another name and try again")}));
        return;
    }
    if (done.kind == Recorded::Kind::Replaced) itemidd->setText(QString::number(done.productid));
    lastbuttcolour = QString::number(colourNumber(buttonColour(colbutt)));
    framed_.reset();
    clearall();
    detailframe->setVisible(false);
    Text1->setVisible(false);
    readproduct();
    modbutt->setVisible(true);
}

// A price, cost, weight, tax percentage or ingredient quantity that cannot be stored as the
// number typed is refused, naming the field, before anything is changed.
bool stocksetupform::checkNumbers() {
    struct Field {
        QLineEdit* box;
        QString name;
        bool percentage = false;
    };
    QList<Field> fields = {{salep, Label3->text()}};
    // Only the ingredients recorded: those up to the first slot without a raw stock. They
    // come before the cost, which is worked out from them.
    for (int i = 0; i < kRows && !chosenEntry(Combo1[i]).isEmpty(); ++i)
        fields.append({Text2[i], QStringLiteral("Qty of Ingredient %1").arg(i + 1)});
    fields.append({costp, Label14->text()});
    // The weight counts only for an item sold by weight, the only one that shows it.
    if (weightyes->isChecked())
        fields.append({sellweight, QStringLiteral("qty for the entered Price")});
    for (int t = 0; t < 4; ++t)
        fields.append({taxperc[t], QStringLiteral("percentage of Tax %1").arg(t + 1), true});
    for (const Field& f : fields) {
        const std::optional<QString> refusal =
            refusedItemNumber(f.name, f.box->text(), f.percentage);
        if (!refusal) continue;
        refuse(*refusal);
        f.box->setFocus();
        return false;
    }
    return true;
}

ItemEntry stocksetupform::entry() const {
    ItemEntry e;
    e.productname = itemname->text();
    // Each number as checkNumbers passed it.
    e.saleprice = Money::fromDouble(readItemNumber(salep->text()).value);
    e.costprice = Money::fromDouble(readItemNumber(costp->text()).value);
    e.servingsize = ssize->text();
    e.weightsell = weightyes->isChecked();
    e.sellweight = readItemNumber(sellweight->text()).value;
    e.sunit = sunitcombo->currentIndex() < 0 ? QStringLiteral("na") : sunitcombo->currentText();
    e.available = avy->isChecked();
    e.catname = selcatname;
    e.menu = menu->text();
    for (int t = 0; t < 4; ++t) {
        e.taxname[t] = taxcombo[t]->currentText();
        e.taxperc[t] = readItemNumber(taxperc[t]->text()).value;
    }
    e.buttloc = selbutt.toLongLong();
    e.sprice = spricecheck->isChecked();
    e.colour = colourNumber(buttonColour(colbutt));
    const QFont look = forms::designFont(colbutt);
    e.fname = look.family();
    e.fsize = look.pointSizeF();
    e.fbold = look.bold();
    e.fitalic = look.italic();
    e.funderline = look.underline();
    e.catindex = globcatind->text().toLongLong();
    for (int i = 0; i < kRows; ++i) {
        const QString name = chosenEntry(Combo1[i]);
        if (name.isEmpty()) break;
        e.ingredients.append({name, readItemNumber(Text2[i]->text()).value});
    }
    e.rawproduct = rawpro->isChecked();
    return e;
}

}  // namespace tillora::menusetup
