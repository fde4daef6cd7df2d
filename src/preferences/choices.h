#pragma once

#include <QComboBox>
#include <QRadioButton>
#include <QStringList>

// Setting the preferences screen's options and lists from code as its options always allowed:
// an option can be cleared without choosing another, a list can show no entry.
namespace tillora::preferences {

// Chooses or clears one option; clearing the chosen one leaves its group with none chosen.
void setOption(QRadioButton* option, bool chosen);

// Fills a list with `entries` and leaves no entry chosen; no click runs while it is filled.
void fillList(QComboBox* list, const QStringList& entries);

}  // namespace tillora::preferences
