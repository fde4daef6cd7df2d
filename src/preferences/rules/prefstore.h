#pragma once

#include <QString>

#include "preferences/rules/settings.h"

// What the preferences screen stores, below the screen: the records it writes as one unit of
// work per database, and the check of a number typed into one of its boxes.
namespace tillora::preferences {

struct PreferenceValues {
    Values intranet;  // first `intranet` row of the shared database; added when missing
    Values shared;    // the shared `setup` row; added when missing
    Values local;     // the local `setup` row; edited, never added
    // First `security` row of the local database; added when missing, as it ships but for these.
    Values security;
};

// Stores the four records as one recorded event: the shared records in a unit of work, this
// workstation's carried with it and written in full before either database is committed, so
// that a failure leaves both as they were (throwing the database error); a stop between the two
// commits leaves this workstation's records to the roll-forward of the next start or unit.
void storepreferences(db::Database shared, db::Database local, const PreferenceValues& values);

// What a box of numbers takes: its field as the screen names it, the lowest and highest
// value, and whether only whole numbers are allowed.
struct NumberRule {
    QString field;
    double lowest = 0;
    double highest = 999999999999.0;
    bool whole = false;
};

// A typed number: its value, or the message that refuses it and names its field. A plain number
// (format/typed.h) within the rule is taken and an empty box is 0; anything else is refused.
struct TypedNumber {
    double value = 0;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};
TypedNumber typednumber(const QString& text, const NumberRule& rule);

}  // namespace tillora::preferences
