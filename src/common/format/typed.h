#pragma once

#include <QString>
#include <optional>

// What a member types into a box or a prompt, read the one way the whole program reads it: a
// number is taken only when the whole text is that number, a name only when it holds nothing
// but writing. A typing slip is refused with a message; it never becomes another value.
namespace tillora::format {

// A plain number: blanks around it, a minus sign before a negative one, then the digits 0 to 9
// with at most one point among or around them ("12", "0.5", ".5", "7.", "-3"). Anything else is
// no number: a plus sign, letters, thousands separators ("1,000"), exponents ("1e3"), percent
// and currency signs, digits of other scripts, blanks or control characters within it.
struct PlainNumber {
    bool negative = false;
    QString whole;       // the digits before the point without their leading zeros; "" for none
    QString fraction;    // the digits after the point, as typed
    bool point = false;  // a point was typed ("7." has one)
    bool isZero() const;
    double value() const;  // the nearest double; beyond its range, infinite
};
// None for a text that is no plain number, an empty text or blanks alone included.
std::optional<PlainNumber> plainNumber(const QString& text);
// True for an empty text and for blanks alone: nothing typed.
bool isBlank(const QString& text);

// The number a record is found by, a customer's or a voucher's id: the digits 0 to 9 alone,
// blanks around them, at most 18 of them after their leading zeros. None for any other text:
// "12abc" finds no customer 12.
std::optional<qlonglong> idNumber(const QString& text);

// True when the text holds one of the digits 0 to 9 anywhere: an answer without one is no id and
// no phone number at all.
bool holdsDigit(const QString& text);

// The numbers a box takes. A minus sign is taken only where `least` is below 0.
struct NumberRange {
    double least = 0;
    double most = 0;
    bool whole = false;       // no point: a count of guests, an access code
    bool aboveLeast = false;  // `least` itself is not taken: a quantity received is above 0
};

struct TypedNumber {
    enum class Kind {
        Empty,       // nothing typed, or blanks alone
        NotANumber,  // no plain number, or one with a point within a box of whole numbers
        TooSmall,    // below the range (or at its least when that is not taken)
        TooLarge,    // beyond the range
        Number,
    };
    Kind kind = Kind::Empty;
    double value = 0;  // the number typed, for TooSmall, TooLarge and Number
    bool isNumber() const { return kind == Kind::Number; }
};
TypedNumber readNumber(const QString& text, const NumberRange& range);

// The refusal of a box's number in the program's own words, the box named by its caption:
// "The Reorder Level in Units must be a number from 0 to 999999999, please try again".
QString numberRefusal(const QString& box, const NumberRange& range);

// True when the text holds a character that is not writing: a control code (a tab, a line
// break, an escape) or a line or paragraph separator.
bool holdsControlCharacters(const QString& text);

// A name as a member types it (a product, a supplier, a staff member, a phone or a barcode):
// taken without the blanks at both ends; refused when nothing but blanks is left or when it
// holds a control character.
struct TypedName {
    enum class Kind { Empty, ControlCharacters, Name };
    Kind kind = Kind::Empty;
    QString text;  // without the blanks at both ends
    bool isName() const { return kind == Kind::Name; }
};
TypedName readName(const QString& text);

// The refusal of a text holding a control character, the box named by its caption.
QString controlCharactersRefusal(const QString& box);

}  // namespace tillora::format
