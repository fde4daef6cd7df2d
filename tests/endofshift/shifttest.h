#pragma once

#include <QStringList>
#include <memory>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/recordingbackend.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::test {

// Workstation TILL1, its bill printer "bill" (port LPT1:), its cash drawer on the printer
// "drawer" (port LPT3:) with the kick code 112 0 25 250, the report's paper cut partial; the
// drawer should hold more than any float the tests leave.
class ShiftTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        local().execute(
            "UPDATE setup SET billprinter = 'bill', drawprinter = 'drawer', cashdrawer = 1, "
            "cdstring = ?, partcut = 1, fullcut = 0",
            {QString(QChar(112)) + QChar(0) + QChar(25) + QChar(250)});
        local().execute("UPDATE security SET cashindrawer = 500");
        shared().execute("UPDATE setup SET usepaygetway = 0, domistring = '1111111111111111'");
        rec = devices::RecordingBackend::install({{"bill", "EPSON TM-T88IV", "LPT1:"},
                                                  {"drawer", "EPSON TM-T20", "LPT3:"},
                                                  {"report", "HP LaserJet", "LPT2:"}});
    }

    // A shift of this workstation with every kind of takings and movement, completed last at
    // 11:05:10 PM on 14 December and reported at 11:40 PM on the 15th. The figures of other
    // workstations' shifts sit in the shared database, and so do the items sold and the tips
    // of every workstation; the shared copies of this workstation's tables hold figures the
    // report must not print.
    void fixtureShift() {
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(23, 40, 0)));
        db::Database here = local();
        db::Database all = shared();
        here.execute(
            "UPDATE setup SET vouchera = 'Gift Card', voucherb = 'Hotel Voucher', voucherc = "
            "'Name me'");
        here.execute(
            "INSERT INTO zreadtimes (lastzreaddate, lastzreadtime) VALUES ('2026-12-14 "
            "00:00:00', '1899-12-30 23:05:10')");
        here.execute(
            "INSERT INTO dailytrans (cashpaid, cardpaid, voucherpaid, chequepaid, guests, "
            "cashreceived, depcardpaid, depchequepaid, depcashpaid, depgiftpaid, functionvalue) "
            "VALUES (1234.5, 2345.75, 60, 80, 42, 1300, 50, 0, 25, 10, 30)");
        here.execute(
            "INSERT INTO vouchershifttotals (avouchername, avouchertotal, bvouchername, "
            "bvouchertotal, cvouchername, cvouchertotal) VALUES ('Gift Card', 40, 'Hotel "
            "Voucher', 20, 'Name me', 0)");
        here.execute("INSERT INTO startingfloat (amount) VALUES (150)");
        // The float, the cash taken and deposited, the cash added less the cash taken out.
        here.execute("UPDATE security SET cashindrawer = 1384");
        here.execute(
            "INSERT INTO shiftaddexp (staffname, cashadded, expenses, reason) VALUES "
            "('Ann', 50, NULL, 'Added Cash'), ('Sam', NULL, 35.5, 'Milk and bread'), "
            "('Ann', 20, NULL, 'Added Cash Tips'), ('Sam', NULL, 60, NULL)");
        here.execute(
            "INSERT INTO shifttax (taxname, taxperc, taxvalue) VALUES ('GST', 10, 123.45), "
            "('City Tax', 2, 4.5)");
        here.execute(
            "INSERT INTO staffdel (staffname, deltime, delitem) VALUES ('Sam', '2026-12-15 "
            "10:15:00', 'Soup')");
        all.execute(
            "INSERT INTO shiftstocksales (id, item, qty, unit, ori, sval) VALUES "
            "(1, 'Soup', 2, 'bowl', 'MEALS SOLD', 13.5), (2, 'Cola', 3, 'can', 'DRINKS SOLD', 9), "
            "(3, 'Steak and Chips Special', 1, 'plate', 'MEALS SOLD', 32), "
            "(4, 'House Red', 1.5, 'l', 'wine sold', 30), "
            "(5, 'Gin Tonic', 2, 'glass', 'MIXED SOLD', 0)");
        all.execute(
            "INSERT INTO tips (staff, tvalue, cardtip) VALUES ('Ann', 5, 0), ('Sam', 0, 7.5), "
            "('Bob', 3.25, 2)");

        here.execute("INSERT INTO tips (staff, tvalue, cardtip) VALUES ('Here', 99, 99)");
        here.execute(
            "INSERT INTO shiftstocksales (item, qty, unit, ori, sval) VALUES ('Here', 1, 'ea', "
            "'MEALS SOLD', 99)");
        all.execute("INSERT INTO dailytrans (cashpaid, guests) VALUES (999, 99)");
        all.execute("INSERT INTO vouchershifttotals (avouchertotal) VALUES (999)");
        all.execute("INSERT INTO shifttax (taxname, taxvalue) VALUES ('Shared', 99)");
        all.execute("INSERT INTO shiftaddexp (staffname, cashadded) VALUES ('Shared', 99)");
        all.execute("INSERT INTO staffdel (staffname) VALUES ('Shared')");
        all.execute("INSERT INTO zreadtimes (lastzreaddate) VALUES ('2000-01-01 00:00:00')");
    }

    // The day's figures, a row a line: date|sales|expenses|station|shift start.
    QStringList profit() {
        QStringList rows;
        for (db::Recordset rs = db::Recordset::table(shared(), "profitloss"); !rs.eof();
             rs.moveNext())
            rows << QStringList{rs.text("ldate"), rs.text("totalsales"), rs.text("expensespaid"),
                                rs.text("stationid"), rs.text("shiftstart")}
                        .join('|');
        return rows;
    }

    // The texts of each document a printer printed.
    QList<QStringList> printed(const QString& printer) const {
        QList<QStringList> docs;
        for (const devices::Document& d : rec->documents(printer)) docs << d.texts();
        return docs;
    }

    static QByteArray kickBytes() { return QByteArray::fromHex("1B700019FA0D0A"); }

    std::shared_ptr<devices::RecordingBackend> rec;
};

}  // namespace tillora::test
