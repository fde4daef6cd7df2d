#include "endofshift/rules/shiftreport.h"

#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "goldenreport.h"
#include "shifttest.h"

namespace tillora {
namespace {

using endofshift::CountScreen;
using endofshift::Settled;

class ShiftReportTest : public test::ShiftTest {
  protected:
    void SetUp() override {
        ShiftTest::SetUp();
        // The count screen made the drawer's printer current when it opened.
        devices::findprinter("drawer", devices::Match::Exact);
        rec->clearLog();
    }

    // The count screen of the fixture shift as its opening, the float left and the count of
    // 1,380.00 leave it.
    static CountScreen fixtureScreen() {
        CountScreen s;
        s.cashdockets = "1234.5";
        s.cardtext = "2345.75";
        s.chequetext = "80";
        s.functext = "30";
        s.gifttext = "60";
        s.depcashtext = "25";
        s.depcardtext = "50";
        s.depchequetext = "0";
        s.depgifttext = "10";
        s.floattext = "150";
        s.floatleft = "200.00";
        s.shouldtotaltext = "1384";
        s.cashtotal = "1380.00";
        s.balance = "-4.00";
        s.cashtotake = "1180.00";
        s.usertext = "Ann";
        s.shiftcashreceived = 1300;
        return s;
    }

    Settled print(const CountScreen& s, const QString& openingport = "LPT3:") {
        db::Database here = local();
        db::Database all = shared();
        return endofshift::printendofshift(s, openingport, here, all, clock::now());
    }

    // The lines of the first document from the one that starts with `from`, `count` of them.
    QStringList section(const QString& from, int count) const {
        const QStringList doc = rec->documents("drawer").front().texts();
        return doc.mid(doc.indexOf(from), count);
    }
};

TEST_F(ShiftReportTest, TheFixtureShiftPrintsLineForLineAndRecordsItsGrossSales) {
    fixtureShift();
    const Settled settled = print(fixtureScreen());

    EXPECT_EQ(printed("drawer"),
              (QList<QStringList>{test::goldenSales("To:      12/15/2026,11:40:00 PM"),
                                  test::goldenTips()}));
    for (const devices::Document& doc : rec->documents("drawer"))
        for (const devices::PrintedLine& line : doc.lines)
            for (const devices::TextRun& run : line.runs)
                EXPECT_EQ(run.font, (devices::Font{"fonta10", 10, false, false}))
                    << run.text.toStdString();
    EXPECT_TRUE(rec->documents("bill").isEmpty());
    // The paper is cut on the drawer printer's port, partially.
    EXPECT_EQ(rec->rawWrites("LPT3:"), QList<QByteArray>{QByteArray::fromHex("1B400D0A1B6D0D0A")});
    EXPECT_EQ(profit(), QStringList{"2026-12-15 00:00:00|3750.25||TILL1|2026-12-14 23:05:10"});

    // What the print leaves for the completion of the shift.
    EXPECT_EQ(settled.workstationid, "TILL1");
    EXPECT_EQ(settled.vouchernames,
              (std::array<QString, 3>{"Gift Card", "Hotel Voucher", "Name me"}));
    EXPECT_EQ(settled.vouchertotals,
              (std::array<Money, 3>{Money::fromCents(4000), Money::fromCents(2000), Money()}));
    EXPECT_EQ(settled.people, "42");
    EXPECT_EQ(
        (QStringList{settled.cashdockets, settled.cardtext, settled.chequetext, settled.functext}),
        (QStringList{"1,234.50", "2,345.75", "80.00", "30.00"}));
    EXPECT_EQ(settled.drawport, "LPT3:");
}

TEST_F(ShiftReportTest, AReprintPrintsTheSameReportAndKeepsOneRowOfTheDaysSales) {
    fixtureShift();
    CountScreen s = fixtureScreen();
    const Settled first = print(s);
    // The boxes now hold their amounts with thousands separators, read whole.
    s.cashdockets = first.cashdockets;
    s.cardtext = first.cardtext;
    s.chequetext = first.chequetext;
    s.functext = first.functext;
    clock::advance(125);
    print(s);
    ASSERT_EQ(printed("drawer").size(), 4);
    EXPECT_EQ(printed("drawer")[2], test::goldenSales("To:      12/15/2026,11:42:05 PM"));
    EXPECT_EQ(printed("drawer")[3], test::goldenTips());
    EXPECT_EQ(profit(), QStringList{"2026-12-15 00:00:00|3750.25||TILL1|2026-12-14 23:05:10"});
}

TEST_F(ShiftReportTest, TakingsOfZeroPrintTheWholeReportAtNothing) {
    local().execute(
        "INSERT INTO dailytrans (cashpaid, cardpaid, voucherpaid, chequepaid, guests, "
        "cashreceived) VALUES (0, 0, 0, 0, 0, 0)");
    CountScreen s;
    for (QString* box : {&s.cashdockets, &s.cardtext, &s.chequetext, &s.gifttext}) *box = "0";
    s.shouldtotaltext = "0";
    const Settled settled = print(s);
    const QStringList doc = printed("drawer").front();
    EXPECT_TRUE(doc.contains("Gross Sales                   0.00"));
    EXPECT_TRUE(doc.contains("Subtotal                      0.00"));
    EXPECT_TRUE(doc.contains("                              0.00"));  // the cash received
    EXPECT_EQ(doc.mid(4, 2), (QStringList{"From :   ,", "To:      12/15/2026,9:30:00 AM"}));
    // Without movements, deletions or taxes only their unconditional lines.
    EXPECT_EQ(doc.mid(doc.indexOf("Subtotal                      0.00") + 2, 3),
              (QStringList{"----------------------------------------",
                           "----------------------------------------",
                           "less Float left               0.00"}));
    EXPECT_EQ(doc.mid(doc.size() - 2),
              (QStringList{" ", "----------------------------------------"}));
    EXPECT_EQ(printed("drawer")[1], QStringList(7, " "));
    EXPECT_EQ(profit(), QStringList{"2026-12-15 00:00:00|0||TILL1|"});
    EXPECT_EQ(settled.people, "0");
    EXPECT_EQ(settled.vouchertotals, (std::array<Money, 3>{}));
}

TEST_F(ShiftReportTest, TheCutFollowsTheSettingsOnTheDrawerPrintersPort) {
    fixtureShift();
    struct Case {
        int partcut, fullcut;
        const char* bytes;  // hex; empty: nothing sent
    };
    for (const Case& c : {Case{1, 0, "1B400D0A1B6D0D0A"}, Case{1, 1, "1B400D0A1B6D0D0A"},
                          Case{0, 1, "1B400D0A1B690D0A"}, Case{0, 0, ""}}) {
        local().execute("UPDATE setup SET partcut = ?, fullcut = ?", {c.partcut, c.fullcut});
        rec->clearLog();
        print(fixtureScreen());
        const QList<QByteArray> expected =
            *c.bytes ? QList<QByteArray>{QByteArray::fromHex(c.bytes)} : QList<QByteArray>{};
        EXPECT_EQ(rec->rawWrites("LPT3:"), expected) << c.partcut << c.fullcut;
    }
    // A drawer printer no longer installed: the port the count screen found at its opening.
    local().execute("UPDATE setup SET partcut = 0, fullcut = 1");
    rec->setPrinters({{"bill", "EPSON TM-T88IV", "LPT1:"}, {"blank", "Generic", " "}});
    devices::findprinter("bill", devices::Match::Exact);
    rec->clearLog();
    EXPECT_EQ(print(fixtureScreen(), "LPT3:").drawport, "LPT3:");
    EXPECT_EQ(rec->rawWrites("LPT3:"), QList<QByteArray>{QByteArray::fromHex("1B400D0A1B690D0A")});
    EXPECT_EQ(printed("bill").size(), 2);
    // A drawer printer whose port is blank, or none found at all: no cut.
    local().execute("UPDATE setup SET drawprinter = 'blank'");
    rec->clearLog();
    EXPECT_EQ(print(fixtureScreen(), "LPT3:").drawport, " ");
    local().execute("UPDATE setup SET drawprinter = 'gone'");
    print(fixtureScreen(), "");
    for (const devices::DeviceEvent& e : rec->events())
        EXPECT_NE(e.kind, devices::DeviceEvent::Kind::Raw) << e.port.toStdString();
}

TEST_F(ShiftReportTest, AFailurePrintsNothingAndOnlyAHandedOnReportCountsItsSales) {
    fixtureShift();
    rec->failPrint(40);
    EXPECT_THROW(print(fixtureScreen()), devices::DeviceError);
    shared().execute("DROP TABLE tips");
    EXPECT_THROW(print(fixtureScreen()), db::DbError);
    EXPECT_TRUE(rec->documents("drawer").isEmpty());
    EXPECT_TRUE(rec->rawWrites("LPT3:").isEmpty());
    EXPECT_EQ(profit(), QStringList());
    // The next print starts on a document of its own: nothing of the dropped one is left.
    shared().execute("CREATE TABLE tips (tvalue REAL, ldate TEXT, staff TEXT, cardtip REAL)");
    print(fixtureScreen());
    EXPECT_EQ(printed("drawer").front().front(), "END OF SHIFT REPORT");
    EXPECT_EQ(printed("drawer").front().size(), test::goldenSales({}).size());
}

TEST_F(ShiftReportTest, CashMovementsListOnlyTheirAmountsAboveNothing) {
    local().execute("INSERT INTO dailytrans (cashpaid) VALUES (10)");
    local().execute(
        "INSERT INTO shiftaddexp (staffname, cashadded, expenses, reason) VALUES "
        "('Sam', NULL, 12.345, ''), ('Ann', 0, 0, 'Nothing'), ('Sam', NULL, 1000, 'Rent')");
    CountScreen s;
    s.cashdockets = "10";
    s.shiftcashreceived = 10;
    print(s);
    EXPECT_EQ(section("PLUS CASH ADDED", 12),
              (QStringList{"PLUS CASH ADDED", "----------------------------------------",
                           "----------------------------------------", " ", " ",
                           "LESS CASH TAKEN OUT", "----------------------------------------",
                           "Sam                          12.35", "Reason: Not Stated",
                           "Sam                       1,000.00", "Reason: Rent",
                           "----------------------------------------"}));
    // 10.00 received less 1,012.345 taken out: 12.35 and 1,000.00 as printed, 1,012.35 in all.
    EXPECT_EQ(section("Total Cash taken out      1,012.35", 3),
              (QStringList{"Total Cash taken out      1,012.35",
                           "----------------------------------------",
                           "Subtotal                 -1,002.35"}));
}

TEST_F(ShiftReportTest, LongNamesGoOnAtTheirColumnOnTheNextLine) {
    local().execute("INSERT INTO dailytrans (cashpaid) VALUES (10)");
    local().execute("UPDATE setup SET vouchera = 'Seasonal Gift Cards', voucherb = 'Hotel'");
    local().execute("INSERT INTO vouchershifttotals (avouchertotal) VALUES (1500)");
    CountScreen s;
    s.cashdockets = "10";
    print(s);
    EXPECT_EQ(section(" Seasonal Gift Cards", 4),
              (QStringList{" Seasonal Gift Cards", "                   1,500.00",
                           " Hotel             0.00", "----------------------------------------"}));
}

// A voucher kind the business has not named is left out; the first shift, which no completion
// began, runs from this workstation's first entry in the drawer log.
TEST_F(ShiftReportTest, UnnamedVouchersAreLeftOutAndTheFirstShiftRunsFromTheDrawersFirstEntry) {
    local().execute("INSERT INTO dailytrans (cashpaid) VALUES (10)");
    local().execute("UPDATE setup SET vouchera = 'Gift Card', voucherb = '', voucherc = 'Name me'");
    shared().execute(
        "INSERT INTO cashdrawerlog (ldate, ltime, staffname, stationid) VALUES "
        "('2026-12-15 00:00:00', '1899-12-30 08:05:00', 'Kim', 'TILL1'), "
        "('2026-12-14 00:00:00', '1899-12-30 22:00:00', 'Ann', 'TILL2'), "
        "('2026-12-15 00:00:00', '1899-12-30 07:55:00', 'Kim', 'TILL1')");
    CountScreen s;
    s.cashdockets = "10";
    print(s);
    const QStringList doc = printed("drawer").front();
    EXPECT_EQ(doc.mid(4, 1), QStringList{"From :   12/15/2026,7:55:00 AM"});
    EXPECT_EQ(section(" Gift Card         0.00", 2),
              (QStringList{" Gift Card         0.00", "----------------------------------------"}));
}

// The lines of a group of the items sold, or of a tip section, as printed: from the line after
// the heading's underline to the closing rule, and the total after it.
struct Listed {
    QStringList names;  // each line's first column
    QString total;      // the last word of the total's line
};
Listed listedUnder(const QStringList& doc, const QString& heading) {
    Listed out;
    qsizetype at = doc.indexOf(heading);
    if (at < 0) return out;
    for (at += 2; at < doc.size() && !doc[at].startsWith(QStringLiteral("-----")); ++at)
        out.names << doc[at].left(19).trimmed();
    if (at + 1 < doc.size()) {
        const QStringList words = doc[at + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty()) out.total = words.last();
    }
    return out;
}

QString centsText(qint64 cents) {
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// A shift of many rows: the items of the five groups interleaved in table order, their group
// written in any letter case, a group the report does not know among them, amounts in cents
// that a sum in binary fractions would drift on; and many tips, some of nothing.
TEST_F(ShiftReportTest, ManyRowsListInTableOrderUnderTheirGroupsWithTotalsToTheCent) {
    local().execute("INSERT INTO dailytrans (cashpaid) VALUES (10)");
    const QStringList oris{"MEALS SOLD", "drinks sold", "Beer Sold",
                           "WINE SOLD",  "mixed SOLD",  "SIDES SOLD"};
    const QStringList headings{"FOOD SALES", "BEVERAGE(non Alcohol) SALES", "BEER BEVERAGE SALES",
                               "WINE BEVERAGE SALES", "MIXED ALCOHOL SALES"};
    constexpr int kRows = 3000;
    std::array<QStringList, 5> names;
    std::array<qint64, 5> cents{};
    QStringList tippers;
    qint64 tipcents = 0;
    db::Database all = shared();
    all.execute("BEGIN");
    for (int k = 0; k < kRows; ++k) {
        const int g = (k * 7) % 6;  // the groups in no order
        const QString name = QStringLiteral("Item %1").arg(kRows - k);
        const qint64 value = (k * 37) % 1000 + 1;
        all.execute(
            "INSERT INTO shiftstocksales (item, qty, unit, ori, sval) VALUES (?, ?, 'ea', ?, ?)",
            {name, 1 + k % 3, oris[g], double(value) / 100});
        if (g < 5) {
            names[size_t(g)] << name;
            cents[size_t(g)] += value;
        }
        const qint64 tip = k % 4 == 0 ? 0 : (k * 13) % 500 + 5;
        all.execute("INSERT INTO tips (staff, tvalue) VALUES (?, ?)",
                    {QStringLiteral("W%1").arg(k), double(tip) / 100});
        if (tip > 0) {
            tippers << QStringLiteral("W%1").arg(k);
            tipcents += tip;
        }
    }
    all.execute("COMMIT");
    CountScreen s;
    s.cashdockets = "10";
    print(s);

    const QStringList sales = printed("drawer").front();
    for (std::size_t g = 0; g < names.size(); ++g) {
        const Listed listed = listedUnder(sales, headings[qsizetype(g)]);
        EXPECT_EQ(listed.names, names[g]) << headings[qsizetype(g)].toStdString();
        EXPECT_EQ(listed.total, centsText(cents[g])) << headings[qsizetype(g)].toStdString();
    }
    const Listed cash = listedUnder(printed("drawer").back(), "Cash Tips Collected ");
    EXPECT_EQ(cash.names, tippers);
    EXPECT_EQ(cash.total, centsText(tipcents));
}

// Cells left empty or holding text where a number belongs read as nothing and as 0, a number
// written as text as that number.
TEST_F(ShiftReportTest, EmptyAndTextCellsReadAsNothingAndAsTheirNumber) {
    db::Database all = shared();
    all.execute(
        "INSERT INTO shiftstocksales (item, qty, unit, ori, sval) VALUES "
        "(NULL, NULL, NULL, 'MEALS SOLD', NULL), ('Tea', 'two', 'cup', 'Meals Sold', 'n/a'), "
        "('Cake', ' 2.5 ', '', 'meals sold', X'31322E3735')");
    all.execute(
        "INSERT INTO tips (staff, tvalue, cardtip) VALUES (NULL, NULL, NULL), ('Ann', ' 3.5', "
        "'none')");
    db::Database here = local();
    const endofshift::ShiftRecords r = endofshift::readshiftrecords(here, all);
    const QList<endofshift::ItemSale>& meals = r.itemsales[0];
    ASSERT_EQ(meals.size(), 3);
    const struct {
        QString item;
        double qty;
        QString unit;
        Money sval;
    } expected[] = {
        {"", 0, "", Money()},
        {"Tea", 0, "cup", Money()},
        {"Cake", 2.5, "", Money::fromCents(1275)},
    };
    for (qsizetype i = 0; i < meals.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(meals[i].item, expected[i].item);
        EXPECT_EQ(meals[i].qty, expected[i].qty);
        EXPECT_EQ(meals[i].unit, expected[i].unit);
        EXPECT_EQ(meals[i].sval, expected[i].sval);
    }
    ASSERT_EQ(r.tips.size(), 2);
    EXPECT_EQ(r.tips[0].staff, "");
    EXPECT_EQ(r.tips[0].cash, Money());
    EXPECT_EQ(r.tips[1].cash, Money::fromCents(350));
    EXPECT_EQ(r.tips[1].card, Money());
}

}  // namespace
}  // namespace tillora
