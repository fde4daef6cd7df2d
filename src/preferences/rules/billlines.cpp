/*
 * Moves the bill heading and comment lines between the `setup` row and plain structs, and prints
 * samples of them. Reading goes through SettingsRow, and saving turns a struct back into field and
 * value pairs for writeFirstRow. Both prints share one path: printout ends the document or drops
 * it, while printcentred places each line at the column centredcolumn works out. The prints take
 * their text from the struct handed in, not from the database, so lines can be printed before they
 * are saved.
 */
#include "preferences/rules/billlines.h"

#include <functional>

#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "preferences/rules/settings.h"

namespace tillora::preferences {

namespace {

constexpr int kCompanyCentre = 12;
constexpr int kHeadingCentre = 18;
constexpr int kCommentCentre = 20;
constexpr int kRuleLength = 40;
constexpr int kFeedLines = 15;

// Fields and struct members are paired by position: this order must match the initialiser in
// readheading and the array in saveheading, or lines swap places in the settings row.
const char* const kHeadingFields[] = {"header1", "header2", "header3", "header4", "header5"};
const char* const kCommentFields[] = {"comment1", "comment2", "comment3"};

void printcentred(const QString& line, int centre) {
    devices::printers().print({devices::tab(centredcolumn(centre, int(line.size()))), line});
}

// Runs a printout; one that fails leaves no half document behind to print with the next one.
void printout(const std::function<void(devices::Printers&)>& lines) {
    devices::Printers& p = devices::printers();
    try {
        lines(p);
        // Ending the document is part of the guarded step, so a failure here is also followed by
        // abandonDoc.
        p.endDoc();
    } catch (const devices::DeviceError&) {
        try {
            p.abandonDoc();
        } catch (const devices::DeviceError&) {
            // Nothing was handed on; there is nothing more to drop.
        }
        // The inner handler has finished by now, so this rethrows the first error, the one that
        // stopped the print, and not one from abandonDoc.
        throw;
    }
}

}  // namespace

std::optional<BillHeading> readheading(const db::Database& shared) {
    const SettingsRow row = SettingsRow::read(shared);
    if (!row.exists()) return std::nullopt;
    QString lines[5];
    for (int i = 0; i < 5; ++i) lines[i] = row.text(QString::fromLatin1(kHeadingFields[i]));
    return BillHeading{lines[0], lines[1], lines[2], lines[3], lines[4]};
}

bool headingcomplete(const BillHeading& h) {
    for (const QString* line : {&h.company, &h.line1, &h.line2, &h.line3, &h.number})
        if (line->isEmpty()) return false;
    return true;
}

void saveheading(const db::Database& shared, const BillHeading& h) {
    const QString lines[] = {h.company, h.line1, h.line2, h.line3, h.number};
    Values values;
    for (int i = 0; i < 5; ++i)
        values << std::pair{QString::fromLatin1(kHeadingFields[i]), QVariant(lines[i])};
    writeFirstRow(shared, QStringLiteral("setup"), values, Missing::Add);
}

std::optional<BillComments> readcomments(const db::Database& shared) {
    const SettingsRow row = SettingsRow::read(shared);
    if (!row.exists()) return std::nullopt;
    return BillComments{row.text(QStringLiteral("comment1")), row.text(QStringLiteral("comment2")),
                        row.text(QStringLiteral("comment3"))};
}

BillComments savecomments(const db::Database& shared, BillComments c) {
    // The pointers aim into the by-value parameter, so a "-" filled in below reaches both the
    // stored values and the returned struct, while the caller's own copy keeps its empty line.
    QString* lines[] = {&c.line1, &c.line2, &c.line3};
    Values values;
    for (int i = 0; i < 3; ++i) {
        if (lines[i]->isEmpty()) *lines[i] = QStringLiteral("-");
        values << std::pair{QString::fromLatin1(kCommentFields[i]), QVariant(*lines[i])};
    }
    writeFirstRow(shared, QStringLiteral("setup"), values, Missing::Add);
    return c;
}

int centredcolumn(int centre, int length) {
    // "###" rounds halves away from zero and shows nothing for 0: both start at column 1.
    const int column =
        int(format::val(format::format(centre - length / 2.0, QStringLiteral("###"))));
    return column < 1 ? 1 : column;
}

void printheading(const BillHeading& h) {
    printout([&h](devices::Printers& p) {
        p.setFontName(QStringLiteral("times new roman"));
        p.setFontSize(18);
        p.setBold(true);
        p.setItalic(true);
        printcentred(h.company, kCompanyCentre);
        p.setFontName(QStringLiteral("arial narrow"));
        p.setFontSize(12);
        p.setBold(false);
        p.setItalic(false);
        for (const QString* line : {&h.line1, &h.line2, &h.line3})
            printcentred(*line, kHeadingCentre);
    });
}

void printcomments(const BillComments& c) {
    printout([&c](devices::Printers& p) {
        p.setFontSize(14);
        p.setBold(true);
        p.setItalic(true);
        const QString rule(kRuleLength, QLatin1Char('-'));
        p.print({rule});
        for (const QString* line : {&c.line1, &c.line2, &c.line3})
            printcentred(*line, kCommentCentre);
        p.print({rule});
        for (int i = 0; i < kFeedLines; ++i) p.print({QStringLiteral("   ")});
    });
}

}  // namespace tillora::preferences
