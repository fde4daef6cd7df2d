#include "preferences/choices.h"

#include <QSignalBlocker>

namespace tillora::preferences {

void setOption(QRadioButton* option, bool chosen) {
    if (option->isChecked() == chosen) return;
    if (chosen) {
        option->setChecked(true);
        return;
    }
    // Qt keeps one option of a group chosen; for a moment this one stands alone.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void fillList(QComboBox* list, const QStringList& entries) {
    const QSignalBlocker quiet(list);
    const QString text = list->currentText();
    list->addItems(entries);
    list->setCurrentIndex(-1);
    if (list->isEditable()) list->setEditText(text);
}

}  // namespace tillora::preferences
