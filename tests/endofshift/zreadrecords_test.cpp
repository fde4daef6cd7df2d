/*
 * Checks the records written at the end of a shift by reading the rows back from the databases.
 * The moment of the last Zread stays in the workstation's own database, while the gross sales of a
 * shift and the Zread rows go to the shared one; several tests query the other database to prove
 * that nothing landed there. That moment also links the records: markzread stores it, lastzread
 * reads it, and recordgrosssales takes it to recognise a shift whose report is printed again.
 */
#include "endofshift/rules/zreadrecords.h"

#include "common/db/recordset.h"
#include "shifttest.h"

namespace tillora {
namespace {

using endofshift::LastZread;

class ZreadRecordsTest : public test::ShiftTest {
  protected:
    static Money amount(const char* text) { return Money::fromDouble(QString(text).toDouble()); }
};

TEST_F(ZreadRecordsTest, TheLastZreadIsTheFirstRowAndACompletionChangesItOrAddsIt) {
    db::Database db = local();
    // With no row yet the texts are empty and shiftstart holds no value, which is different from
    // holding an empty text.
    LastZread none = endofshift::lastzread(db);
    EXPECT_EQ(none.shownDate(), "");
    EXPECT_EQ(none.shownTime(), "");
    EXPECT_FALSE(none.shiftstart());

    endofshift::markzread(db, QDateTime(QDate(2026, 12, 14), QTime(23, 5, 10)));
    endofshift::markzread(db, QDateTime(QDate(2026, 12, 15), QTime(7, 45, 0)));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM zreadtimes").toInt(), 1);
    const LastZread last = endofshift::lastzread(db);
    // The moment is split over two columns: the date with a zero time, and the time on the day
    // 1899-12-30. shiftstart joins the date part of the first with the time part of the second.
    EXPECT_EQ(last.date, "2026-12-15 00:00:00");
    EXPECT_EQ(last.time, "1899-12-30 07:45:00");
    EXPECT_EQ(last.shownDate(), "12/15/2026");
    EXPECT_EQ(last.shownTime(), "7:45:00 AM");
    EXPECT_EQ(last.shiftstart(), "2026-12-15 07:45:00");
    // The shared database keeps no moment of this workstation's.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM zreadtimes").toInt(), 0);

    // Another row after the first is never read or changed.
    db.execute("INSERT INTO zreadtimes (lastzreaddate, lastzreadtime) VALUES ('x', 'y')");
    endofshift::markzread(db, QDateTime(QDate(2026, 12, 16), QTime(8, 0, 0)));
    EXPECT_EQ(endofshift::lastzread(db).shiftstart(), "2026-12-16 08:00:00");
    EXPECT_EQ(db.scalar("SELECT lastzreaddate FROM zreadtimes WHERE rowid = 2").toString(), "x");
}

TEST_F(ZreadRecordsTest, AStoredValueThatIsNoMomentShowsAsItStands) {
    db::Database db = local();
    // The time stays NULL here, yet shiftstart still joins both texts with a space, hence the
    // trailing one expected below.
    db.execute("INSERT INTO zreadtimes (lastzreaddate) VALUES ('15.12.2026')");
    const LastZread last = endofshift::lastzread(db);
    EXPECT_EQ(last.shownDate(), "15.12.2026");
    EXPECT_EQ(last.shownTime(), "");
    EXPECT_EQ(last.shiftstart(), "15.12.2026 ");
}

TEST_F(ZreadRecordsTest, AShiftsGrossSalesAreOneRowHoweverOftenItsReportIsPrinted) {
    db::Database db = shared();
    // A pay-out of the day already booked its expense.
    db.execute("INSERT INTO profitloss (ldate, expensespaid) VALUES ('2026-12-15 00:00:00', 12)");
    const LastZread first{"2026-12-14 00:00:00", "1899-12-30 23:05:10"};
    // A shift is recognised by its workstation, ignoring case, and its start, here 2026-12-14
    // 23:05:10. The later call with till1 therefore replaces 1500.455 with 1612.5 and the 15th
    // with the 16th, but keeps the expenses and the stored spelling TILL1.
    endofshift::recordgrosssales(db, "TILL1", first, QDate(2026, 12, 15), amount("1500.455"));
    // The pay-out screen books later expenses on the day's first row: they stay.
    db.execute("UPDATE profitloss SET expensespaid = 7 WHERE stationid = 'TILL1'");
    // A reprint the next morning: the same row, with the day and the sales of that print.
    endofshift::recordgrosssales(db, "till1", first, QDate(2026, 12, 16), amount("1612.5"));
    // Another workstation's shift of the same start, and this workstation's next shift.
    endofshift::recordgrosssales(db, "TILL2", first, QDate(2026, 12, 16), amount("20"));
    const LastZread next{"2026-12-16 00:00:00", "1899-12-30 01:00:00"};
    // A shift without sales gets its row too, holding 0 and not an empty field.
    endofshift::recordgrosssales(db, "TILL1", next, QDate(2026, 12, 16), amount("0"));
    // One insert and four calls leave four rows, as the reprint adds none. The pay-out's row has
    // no workstation and is not taken for a shift's.
    EXPECT_EQ(profit(), (QStringList{"2026-12-15 00:00:00||12||",
                                     "2026-12-16 00:00:00|1612.5|7|TILL1|2026-12-14 23:05:10",
                                     "2026-12-16 00:00:00|20||TILL2|2026-12-14 23:05:10",
                                     "2026-12-16 00:00:00|0||TILL1|2026-12-16 01:00:00"}));
    EXPECT_EQ(local().scalar("SELECT count(*) FROM profitloss").toInt(), 0);
}

TEST_F(ZreadRecordsTest, TheFirstShiftOfAWorkstationHasNoStartAndIsStillOneRow) {
    db::Database db = shared();
    endofshift::recordgrosssales(db, "TILL1", {}, QDate(2026, 12, 15), amount("10.005"));
    // In SQL a comparison with NULL by = is never true, so a missing start has to be matched in
    // its own way; otherwise this second call would add a row.
    endofshift::recordgrosssales(db, "TILL1", {}, QDate(2026, 12, 15), amount("11"));
    EXPECT_EQ(profit(), QStringList{"2026-12-15 00:00:00|11||TILL1|"});
    // profit() shows a NULL as an empty text, so the NULL itself is asked for in SQL.
    EXPECT_TRUE(db.scalar("SELECT shiftstart IS NULL FROM profitloss").toBool());
}

TEST_F(ZreadRecordsTest, AZreadRowHoldsTheShiftToTheCentAndTotalsItsTakings) {
    endofshift::ZreadRow row;
    row.ldate = QDate(2026, 12, 15);
    row.timedone = QTime(23, 40, 5);
    row.staffdone = "Ann";
    row.cashpaid = amount("2345.75");
    row.cardpaid = amount("1000.004");
    row.chequepaid = amount("20.5");
    row.vouchernames = {"Gift Card", "Name me", "Hotel"};
    // Names and amounts pair up by position, and a voucher with an amount of 0 is still written
    // with its name.
    row.voucherpaid = {amount("10"), amount("0"), amount("7.35")};
    row.balance = amount("-10.45");
    row.totalguests = 42;
    row.workstationid = "TILL1";
    db::Database db = shared();
    endofshift::addzread(db, row);
    // addzread adds a row on every call, even for equal figures, unlike recordgrosssales, which
    // looks for the shift's row first.
    endofshift::addzread(db, row);

    EXPECT_EQ(db.scalar("SELECT count(*) FROM zread").toInt(), 2);
    const db::Recordset z = db::Recordset::table(db, "zread");
    QStringList fields;
    // The columns are taken from the table in its own order, so a column added to zread must also
    // join the list below.
    for (const QString& f : z.fieldNames()) fields << f + "=" + z.text(f);
    // The total is cash, card and cheque, 2345.75 + 1000 + 20.5 = 3366.25; the vouchers' 17.35 is
    // not in it. The card's 1000.004 is stored as 1000.
    EXPECT_EQ(fields,
              (QStringList{"ldate=2026-12-15 00:00:00", "timedone=1899-12-30 23:40:05",
                           "staffdone=Ann", "cashpaid=2345.75", "cardpaid=1000", "chequepaid=20.5",
                           "voucheraname=Gift Card", "voucherapaid=10", "voucherbname=Name me",
                           "voucherbpaid=0", "vouchercname=Hotel", "vouchercpaid=7.35",
                           "totalsales=3366.25", "balance=-10.45", "totalguests=42",
                           "workstationid=TILL1", "cashadded=", "cashexpense="}));
    EXPECT_TRUE(z.isNull("cashadded") && z.isNull("cashexpense"));
    // A completion writes nothing to the day's figures, nor to this workstation's database.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM profitloss").toInt(), 0);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM zread").toInt(), 0);
}

TEST_F(ZreadRecordsTest, TheShiftsItemSalesJoinThoseOfEveryShiftBefore) {
    db::Database db = local();
    db.execute(
        "INSERT INTO valuestocksales (id, item, qty, unit, ori, sval, ldate) VALUES "
        "(1, 'Old', 1, 'ea', 'MEALS SOLD', 5, '2026-12-01 00:00:00')");
    db.execute(
        "INSERT INTO shiftstocksales (id, item, qty, unit, ori, sval, ldate) VALUES "
        "(7, 'Soup', 2, 'bowl', 'MEALS SOLD', 13.5, '2026-12-15 00:00:00'), "
        "(8, 'Beer', 3.5, 'l', 'BEER SOLD', 21, '2026-12-15 00:00:00')");
    shared().execute("INSERT INTO shiftstocksales (id, item) VALUES (9, 'Another workstation''s')");
    // The copy stays within the database passed in, so the shared row 9 is left out. Ids and days
    // are carried over unchanged, and the old row 1 is kept.
    endofshift::keepitemsales(db);
    QStringList rows;
    for (db::Recordset rs = db::Recordset::table(db, "valuestocksales"); !rs.eof(); rs.moveNext())
        rows << QStringList{rs.text("id"),  rs.text("item"), rs.text("qty"),  rs.text("unit"),
                            rs.text("ori"), rs.text("sval"), rs.text("ldate")}
                    .join('|');
    EXPECT_EQ(rows, (QStringList{"1|Old|1|ea|MEALS SOLD|5|2026-12-01 00:00:00",
                                 "7|Soup|2|bowl|MEALS SOLD|13.5|2026-12-15 00:00:00",
                                 "8|Beer|3.5|l|BEER SOLD|21|2026-12-15 00:00:00"}));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM valuestocksales").toInt(), 0);
}

}  // namespace
}  // namespace tillora
