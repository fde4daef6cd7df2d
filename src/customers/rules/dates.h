#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// Dates and times as the customer and booking screens show, type and store them.
namespace tillora::customers {

// A date as a member types or a box shows one: the workstation's short date form, the stored
// form ("2026-12-15 00:00:00" or its date alone), or "15 Dec 2026"; none for any other text,
// and for a day that does not exist (the 31st of February).
std::optional<QDate> readDate(const QString& text);

// A time of day as the bookings hold it: the workstation's time form ("7:45:00 PM"), or hours
// and minutes of the 24-hour clock with or without seconds ("19:45", "19:45:00"); the stored
// form of a time alone too. None for any other text.
std::optional<QTime> readTime(const QString& text);

// True when `birthday` (a text that reads as a date) falls on the day and month of `day`, in
// any year; false for "na", an empty text and any text that is no date.
bool isBirthday(const QString& birthday, const QDate& day);

// The day of a stored "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", read by hand as a list reads it
// for every row; no day for any other text.
QDate storedDay(const QString& stored);

// A stored date or moment as its box shows it: the date in the workstation's short form; a
// text that is no stored date as it stands.
QString shownDate(const QString& stored);

}  // namespace tillora::customers
