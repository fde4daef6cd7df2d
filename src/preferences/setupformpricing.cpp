// The price change by percentage on the preferences screen: the slider, its label and the
// choice of the items it applies to. The handlers keep the four scope controls in one of the
// states all items, drinks only, one department, one menu or none; "Save and Exit" stores
// them, and the order entry screen applies them when it shows item prices.
#include "preferences/choices.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

void setupform::Slider1_Scroll() {
    perc->setText(QString::number(Slider1->sliderPosition()) + QStringLiteral(" %"));
}

void setupform::Slider1_Change() {
    perc->setText(QString::number(Slider1->value()) + QStringLiteral(" %"));
    // A percentage with no scope applies to all items.
    if (!allprice->isChecked() && !drinkprice->isChecked() && catprice->currentIndex() < 0)
        setOption(allprice, true);
}

void setupform::setpricescope(QRadioButton* chosen) {
    catprice->setCurrentIndex(-1);
    menuprice->setCurrentIndex(-1);
    menuprice->setEditText(QStringLiteral("Omce Complete Menu"));
    setOption(chosen, true);
}

void setupform::allprice_Click() {
    setpricescope(allprice);
}

void setupform::drinkprice_Click() {
    setpricescope(drinkprice);
}

void setupform::catprice_Click() {
    setOption(allprice, false);
    setOption(drinkprice, false);
    menuprice->setCurrentIndex(-1);
    menuprice->setEditText(QStringLiteral("one Complete Menu"));
}

void setupform::menuprice_Click() {
    setOption(allprice, false);
    setOption(drinkprice, false);
    catprice->setCurrentIndex(-1);
}

}  // namespace tillora::preferences
