#pragma once

#include <QStringList>
#include <memory>

#include "common/db/recordset.h"
#include "common/devices/recordingbackend.h"
#include "common/forms/form.h"
#include "drawer/drawform.h"
#include "orderentry/enterceipt.h"
#include "payment/rules/cardgateway.h"
#include "startup/getid.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora::test {

// Workstation TILL1 at the order screen, open to all. Its drawer hangs on the bill printer
// "bill" (port LPT1:) with the kick code 112 0 25 250; the receipt's coins go down to 5 cents.
// Sam has access code 4, Ann 3; the drawer needs 3. Table T1 has the first table button.
class DrawerTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        payment::testprocessor::reset();
        local().execute("UPDATE security SET cldate = ?, drawinchargeaccess = '3'",
                        {QDate(2026, 12, 1)});
        local().execute(
            "UPDATE setup SET billprinter = 'bill', drawprinter = 'bill', cashdrawer = 1, "
            "cdstring = ?, rounding = 5",
            {kickstring({112, 0, 25, 250})});
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '4'), "
            "('Ann', 3333, '3')");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        rec = devices::RecordingBackend::install(
            {{"bill", "EPSON TM-T88IV", "LPT1:"}, {"report", "HP LaserJet", "LPT2:"}});
        orderentry::enterceipt& s = order();
        s.serverallowed->setText("all");
        s.show();
        rec->clearLog();
    }

    static QString kickstring(std::initializer_list<int> codes) {
        QString text;
        for (int c : codes) text += QChar(c);
        return text;
    }
    static orderentry::enterceipt& order() { return forms::loaded<orderentry::enterceipt>(); }
    static drawer::drawform& drawer() { return forms::instance<drawer::drawform>(); }

    // The drawer screen as a member gets it by pincode from "Cashdrawer Access".
    drawer::drawform& open(const QString& pincode = "1234") {
        orderentry::enterceipt& s = order();
        s.drawcomm->click();
        s.passtext->setText(pincode);
        s.okbutt->click();
        return drawer();
    }

    // The drawer log, a row a line: staff|comment1|comment2|comment3|station.
    QStringList log() {
        QStringList rows;
        for (db::Recordset rs = db::Recordset::table(shared(), "cashdrawerlog"); !rs.eof();
             rs.moveNext())
            rows << QStringList{rs.text("staffname"), rs.text("comment1"), rs.text("comment2"),
                                rs.text("comment3"), rs.text("stationid")}
                        .join('|');
        return rows;
    }
    // The shift's cash movements of a database: staff|reason|cash added|expenses.
    static QStringList movements(db::Database db) {
        QStringList rows;
        for (db::Recordset rs = db::Recordset::table(db, "shiftaddexp"); !rs.eof(); rs.moveNext())
            rows << QStringList{rs.text("staffname"), rs.text("reason"), rs.text("cashadded"),
                                rs.text("expenses")}
                        .join('|');
        return rows;
    }
    QVariant cash() { return local().scalar("SELECT cashindrawer FROM security"); }
    // Each opening of the drawer: the bytes its port received.
    QList<QByteArray> kicks() const { return rec->rawWrites("LPT1:"); }
    // The texts of each document the bill printer printed.
    QList<QStringList> printed() const {
        QList<QStringList> docs;
        for (const devices::Document& d : rec->documents("bill")) docs << d.texts();
        return docs;
    }
    static QByteArray kickBytes() { return QByteArray::fromHex("1B700019FA0D0A"); }

    // The program started again as it starts: the first screen, which hands over to the start
    // screen; the boxes of the start are taken.
    void startAgain() {
        forms::destroyAll();
        forms::instance<startup::getid>().load();
        boxes();
        forms::destroyAll();
    }

    std::shared_ptr<devices::RecordingBackend> rec;
};

}  // namespace tillora::test
