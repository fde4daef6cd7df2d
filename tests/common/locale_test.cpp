/*
 * Checks how a QLocale is turned into date, time and currency settings, and how dates and times
 * are written with them. The first tests convert and format without calling set: fromQtPattern
 * turns Qt's pattern letters into the workstation letters, and formatPattern writes a moment with
 * such a pattern. The last test puts whole Settings in force with set, reads them back through the
 * locale functions and returns to the system's with reset. Those settings outlive a test, so the
 * fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include "common/locale/datepattern.h"
#include "common/locale/locale.h"
#include "support/fixture.h"

namespace tillora {
namespace {

class LocaleTest : public ::testing::Test {
  protected:
    void TearDown() override { locale::reset(); }
};

TEST_F(LocaleTest, AWorkstationLocaleReportsItsIdAndCurrency) {
    struct Case {
        const char* name;
        int lcid;
        QString currency;
    } cases[] = {
        {"en_US", 1033, "$"},
        {"en_AU", 3081, "$"},
        {"en_GB", 2057, "\u00a3"},
        {"en_CA", 4105, "$"},
        {"fr_FR", 1036, "\u20ac"},
        {"cy_GB", 0, "\u00a3"},  // not in the table: no id to mistake for another
        {"C", 0, ""},
    };
    for (const auto& c : cases) {
        const locale::Settings s = locale::fromQLocale(QLocale(QString::fromLatin1(c.name)));
        EXPECT_EQ(s.lcid, c.lcid) << c.name;
        EXPECT_EQ(s.currencySymbol, c.currency) << c.name;
    }
}

TEST_F(LocaleTest, TheSystemFormatsAreReadInTheWorkstationLetters) {
    // The expected patterns rest on Qt's own locale data for the two countries, so they depend on
    // the data that Qt carries.
    const locale::Settings us =
        locale::fromQLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.shortDateFormat, "M/d/yy");
    EXPECT_EQ(us.longDateFormat, "dddd, MMMM d, yyyy");
    EXPECT_EQ(us.timeFormat, "h:mm:ss tt");
    const locale::Settings gb =
        locale::fromQLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(gb.shortDateFormat, "dd/MM/yyyy");
    EXPECT_EQ(gb.timeFormat, "HH:mm:ss");

    struct Case {
        const char* qt;
        const char* workstation;
    } cases[] = {
        {"h:mm:ss AP t", "h:mm:ss tt"},
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm", "H:mm"},
        {"hh:mm ap", "hh:mm tt"},
        {"HH:mm:ss.zzz", "HH:mm:ss"},
        {"d 'de' MMMM 'h' yyyy", "d 'de' MMMM 'h' yyyy"},
    };
    // An AP or ap marker becomes tt, and a zone letter or milliseconds go together with the blank
    // or dot before them. Qt's h counts to 24 when there is no marker, so h:mm must become H:mm,
    // or 21:07 would be written as 9:07. Quoted text passes through unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(locale::fromQtPattern(QString::fromLatin1(c.qt)), c.workstation) << c.qt;
}

TEST_F(LocaleTest, PatternsWriteDatesAndTimes) {
    const QLocale names(QLocale::English, QLocale::UnitedStates);
    const QDateTime morning(QDate(2024, 3, 5), QTime(9, 7, 3));  // a Tuesday
    const QDateTime evening(QDate(2024, 3, 5), QTime(21, 7, 3));
    const QDateTime midnight(QDate(2009, 12, 25), QTime(0, 30, 0));
    struct Case {
        QDateTime moment;
        const char* pattern;
        const char* text;
    } cases[] = {
        {morning, "M/d/yyyy", "3/5/2024"},
        {morning, "dd/MM/yy", "05/03/24"},
        {midnight, "d/M/y", "25/12/9"},
        {morning, "dddd, MMMM d, yyyy", "Tuesday, March 5, 2024"},
        {morning, "ddd d MMM", "Tue 5 Mar"},
        {morning, "h:mm:ss tt", "9:07:03 AM"},
        {evening, "h:mm:ss tt", "9:07:03 PM"},
        {evening, "hh:mm t", "09:07 P"},
        {evening, "HH:mm", "21:07"},
        {midnight, "h:mm tt", "12:30 AM"},
        {midnight, "H:m:s", "0:30:0"},
        {morning, "'Date:' d 'o''clock'", "Date: 5 o'clock"},
        {morning, "''d''", "'5'"},
        {morning, "gg yyyy", " 2024"},
        // The corners of the digits: short years filled to four, long runs, years of five
        // digits and before the era.
        {QDateTime(QDate(999, 7, 4), QTime(0, 0)), "yyyy-MM-dd yy y", "0999-07-04 99 99"},
        {midnight, "yyyyy MMMMM ddddd hhh HH", "2009 December Friday 12 00"},
        {QDateTime(QDate(12345, 1, 2), QTime(0, 0)), "yyyy yy", "12345 45"},
        {QDateTime(QDate(-44, 3, 15), QTime(0, 0)), "yyyy y", "-044 -44"},
    };
    // A single y is the year within its century without padding, 2009 giving 9, while yyyy pads to
    // four places with the minus sign counted, -44 giving -044. Longer runs act like the longest
    // known form, so hhh writes 12 as hh does. gg writes nothing but leaves the blank after it.
    for (const auto& c : cases)
        EXPECT_EQ(locale::formatPattern(c.moment, QString::fromLatin1(c.pattern), names), c.text)
            << c.pattern;
}

TEST_F(LocaleTest, TestsSetEveryValueAndResetGoesBackToTheSystem) {
    locale::Settings au;
    au.lcid = locale::kAustralia;
    au.currencySymbol = "A$";
    au.shortDateFormat = "d/MM/yyyy";
    au.longDateFormat = "dddd, d MMMM yyyy";
    au.timeFormat = "HH:mm:ss";
    locale::set(au);
    EXPECT_EQ(locale::lcid(), 3081);
    EXPECT_EQ(locale::currencySymbol(), "A$");
    EXPECT_EQ(locale::shortDate(QDate(2024, 3, 5)), "5/03/2024");
    EXPECT_EQ(locale::longDate(QDate(2024, 3, 5)), "Tuesday, 5 March 2024");
    EXPECT_EQ(locale::timeText(QTime(21, 7, 3)), "21:07:03");
    EXPECT_EQ(locale::dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))),
              "5/03/2024 09:07:03");

    locale::set(locale::Settings{});  // the United States defaults
    EXPECT_EQ(locale::lcid(), locale::kUnitedStates);
    EXPECT_EQ(locale::dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(21, 7, 3))),
              "3/5/2024 9:07:03 PM");

    locale::reset();
    // Compared with a fresh reading of the system's locale, not with fixed texts, so the check
    // does not depend on the machine's country.
    const locale::Settings system = locale::fromQLocale(QLocale::system());
    EXPECT_EQ(locale::lcid(), system.lcid);
    EXPECT_EQ(locale::shortDateFormat(), system.shortDateFormat);
    EXPECT_EQ(locale::currencySymbol(), system.currencySymbol);
}

}  // namespace
}  // namespace tillora
