// The settings snapshot: each row read typed from its own database, an older row without a
// column read for the rest, and what the order screen and the payment screen take from it.
#include "preferences/rules/snapshot.h"

#include <functional>

#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "preferences/rules/settings.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using preferences::BusinessSettings;
using preferences::RowRead;
using preferences::SettingsRow;
using preferences::StationSettings;

// Tests that write known values to the setup tables, read them through SettingsRow into the
// business and station structs, and compare field by field. They separate three outcomes that are
// easily confused: a null field overwrites what the struct held, a missing column leaves that
// field alone, and a missing row leaves the whole struct alone. RowRead carries the found flag and
// the missing columns back to the caller, whose require calls turn them into database errors. The
// later tests go through the shared settings object, where the local row feeds the station part
// and the shared row the business part.
class SnapshotTest : public test::WorkstationTest {};

TEST_F(SnapshotTest, ASharedRowWithEveryFieldSetReadsTyped) {
    // Flags are written in several forms on purpose: 1, '-1', 'True' and 'Yes' must all read as
    // true, and 0 as false. Most neighbouring values differ, so that two fields swapped in the
    // reader would show up.
    shared().execute(
        "UPDATE setup SET currsymbol = 'R', xsymbol = 'EUR', xrate = 0.65, incltax = 1, "
        "taxcasc = '-1', dualtax = 'True', gentaxfree = 12.5, nataxfree = 3, mtaxfree = 7.25, "
        "checkprice = -10, checkpriceall = 0, checkpricedrink = 1, checkpricecat = 'Pizza', "
        "pricemenu = 'Lunch', tasurcharge = 1.5, hdsurcharge = 2, dinesurcharge = 0.5, "
        "satsurcharge = 3, sunsurcharge = 4, taitem = 1, hdbill = 1, sunbill = 1, "
        "pizzata = 0.75, halfhigh = 1, maname = 'Food', mbname = 'Bar', mcname = 'Late', "
        "dimenu = 'A', tamenu = 'B', hdmenu = 'C', specialcat = 'Specials', tableplan = 1, "
        "autoclock = 1, Nodes = 1, serviceinterval = 25, lunchstart = 11, header1 = 'Chez Nous', "
        "stockcontroldrink = 1, staffsales = 1, loyalty = 1, ldiscount = 5, "
        "billprinter = 'bill', foodprinter = 'kitchen', drinkprinter = 'bar', "
        "poleprinter = 'pole', foodcopies = 2, drinkcopies = 3, onnetwork = 1, "
        "layoutimage = 'floor.bmp', printbill = 1, csreceipt = 'Yes', clearcheck = 0, "
        "usepaygetway = 1, wcc = 1, rounding = 5, percentpreset = 10, percentkey = 2, "
        "domistring = '1011', voucherb = 'Coupon', voucherc = 'Dining card'");
    BusinessSettings b;
    // The struct is filled through the reference, while the return value tells how complete the
    // row was. A full row gives found with an empty missing list.
    const RowRead read = preferences::readBusiness(SettingsRow::read(shared()), b);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.missing, QStringList());
    EXPECT_EQ(b.currsymbol, "R");
    EXPECT_EQ(b.xsymbol, "EUR");
    EXPECT_EQ(b.xrate, 0.65);
    EXPECT_TRUE(b.incltax && b.taxcasc && b.dualtax);
    EXPECT_EQ(b.gentaxfree, 12.5);
    EXPECT_EQ(b.nataxfree, 3);
    EXPECT_EQ(b.mtaxfree, 7.25);
    // A negative limit must keep its sign and not be taken for a flag, although -1 means true in a
    // flag field.
    EXPECT_EQ(b.checkprice, -10);
    EXPECT_FALSE(b.checkpriceall);
    EXPECT_TRUE(b.checkpricedrink);
    EXPECT_EQ(b.checkpricecat, "Pizza");
    EXPECT_EQ(b.pricemenu, "Lunch");
    EXPECT_EQ(QList<double>({b.tasurcharge, b.hdsurcharge, b.dinesurcharge, b.satsurcharge,
                             b.sunsurcharge, b.pizzata}),
              QList<double>({1.5, 2, 0.5, 3, 4, 0.75}));
    EXPECT_TRUE(b.taitem && b.hdbill && b.sunbill && b.halfhigh);
    // The update does not set these, so they show that a flag does not spill over to a sibling
    // with a similar name.
    EXPECT_FALSE(b.hditem || b.tabill || b.halfsplit);
    EXPECT_EQ(QStringList({b.maname, b.mbname, b.mcname, b.dimenu, b.tamenu, b.hdmenu}),
              QStringList({"Food", "Bar", "Late", "A", "B", "C"}));
    EXPECT_EQ(b.specialcat, "Specials");
    EXPECT_TRUE(b.tableplan && b.autoclock && b.nodes && b.staffsales && b.loyalty);
    EXPECT_TRUE(b.stockcontroldrink);
    EXPECT_FALSE(b.stockcontrolactive || b.stockcontrolspecials);
    // Numbers the screens show as the row's text gives them.
    EXPECT_EQ(b.serviceinterval, "25");
    EXPECT_EQ(b.lunchstart, "11");
    EXPECT_EQ(b.ldiscount, "5");
    EXPECT_EQ(b.header1, "Chez Nous");
    // The two copy counts were stored as numbers 2 and 3 but are held as text, like the printer
    // names beside them.
    EXPECT_EQ(QStringList({b.orderdevices.billprinter, b.orderdevices.foodprinter,
                           b.orderdevices.drinkprinter, b.orderdevices.poleprinter,
                           b.orderdevices.foodcopies, b.orderdevices.drinkcopies}),
              QStringList({"bill", "kitchen", "bar", "pole", "2", "3"}));
    EXPECT_TRUE(b.onnetwork && b.printbill && b.csreceipt && b.usepaygetway && b.wcc);
    EXPECT_FALSE(b.clearcheck);
    EXPECT_EQ(b.layoutimage, "floor.bmp");
    EXPECT_EQ(QList<double>({b.rounding, b.percentpreset, b.percentkey}),
              QList<double>({5, 10, 2}));
    EXPECT_EQ(QStringList({b.domistring, b.voucherb, b.voucherc}),
              QStringList({"1011", "Coupon", "Dining card"}));
}

TEST_F(SnapshotTest, FieldsNotSetReadAsTheScreensReadThem) {
    shared().execute(
        "UPDATE setup SET currsymbol = NULL, xrate = NULL, pricemenu = NULL, incltax = NULL, "
        "checkpricecat = NULL, layoutimage = NULL, billprinter = NULL");
    BusinessSettings b;
    // The struct starts with values other than the expected ones. Without this the checks below
    // could not tell a null that was read from a field that was skipped.
    b.layoutimage = "floor.bmp";
    b.currsymbol = "$";
    b.xrate = 2;
    b.incltax = true;
    preferences::readBusiness(SettingsRow::read(shared()), b);
    EXPECT_EQ(b.currsymbol, "");
    EXPECT_EQ(b.xrate, 0);
    EXPECT_FALSE(b.incltax);
    EXPECT_EQ(b.pricemenu, "-");  // no menu named for the price change
    // A null check, since a comparison with "" would also pass for a null QString and hide the
    // difference.
    EXPECT_TRUE(b.checkpricecat.isNull());
    EXPECT_FALSE(b.layoutimage.has_value());  // no floor picture, not an empty path
    // A printer not set stays apart from one named with no text.
    EXPECT_TRUE(b.orderdevices.billprinter.isNull());
    shared().execute("UPDATE setup SET billprinter = ''");
    preferences::readBusiness(SettingsRow::read(shared()), b);
    EXPECT_FALSE(b.orderdevices.billprinter.isNull());
}

TEST_F(SnapshotTest, AnOlderSharedRowWithoutAColumnKeepsItsValueAndReadsTheRest) {
    // A table of just three columns stands for the older row. The struct has many more fields, so
    // the reader has to go on past each one it cannot find.
    db::Database older = db::Database::create(
        sharedFile("older.db"),
        "CREATE TABLE setup (currsymbol TEXT, incltax INTEGER, tableplan INTEGER);"
        "INSERT INTO setup VALUES ('R', 1, 1);");
    BusinessSettings b;
    b.xrate = 1.25;  // as an earlier read left it
    const RowRead read = preferences::readBusiness(SettingsRow::read(older), b);
    EXPECT_TRUE(read.found);
    // Missing columns are reported by name, and a column that is present must not be among them.
    EXPECT_TRUE(read.missing.contains("xrate"));
    EXPECT_TRUE(read.missing.contains("dualtax"));
    EXPECT_FALSE(read.missing.contains("currsymbol"));
    EXPECT_EQ(b.currsymbol, "R");
    EXPECT_TRUE(b.incltax);
    EXPECT_TRUE(b.tableplan);
    // The column is absent, so 1.25 survives. Had it been present but null, the result would have
    // been 0, as in the test before.
    EXPECT_EQ(b.xrate, 1.25);
    EXPECT_FALSE(b.dualtax);
    EXPECT_EQ(b.pricemenu, "-");
    // A reader that needs every field is told as a read by name would be.
    try {
        // The missing list is not empty here, so this must throw. Reaching the next line means an
        // incomplete row was accepted.
        read.requireAll();
        ADD_FAILURE() << "a row without columns was taken as complete";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::err::kFieldNotFound);
    }
}

// Both structs are given values first, because found being false is not enough: the reader must
// also not reset fields to their defaults.
TEST_F(SnapshotTest, AnEmptyTableLeavesEveryValue) {
    shared().execute("DELETE FROM setup");
    local().execute("DELETE FROM setup");
    BusinessSettings b;
    b.currsymbol = "$";
    b.tableplan = true;
    StationSettings st;
    st.cashdrawer = true;
    st.poleprinter = "pole";
    EXPECT_FALSE(preferences::readBusiness(SettingsRow::read(shared()), b).found);
    EXPECT_FALSE(preferences::readStation(SettingsRow::read(local()), st).found);
    EXPECT_EQ(b.currsymbol, "$");
    EXPECT_TRUE(b.tableplan);
    EXPECT_TRUE(st.cashdrawer);
    EXPECT_EQ(st.poleprinter, "pole");
}

// Both rows hold the same columns with opposite or different values, so a field taken from the
// wrong database is seen at once. For example, tableplan is 0 in the local row and 1 in the shared
// one, and the business part must say true.
TEST_F(SnapshotTest, EachRowComesFromItsOwnDatabase) {
    local().execute(
        "UPDATE setup SET currsymbol = 'L', poleprinter = 'till pole', cashdrawer = 1, "
        "workstationid = 'TILL7', tableplan = 0, billprinter = 'till bill', "
        "drawprinter = 'till drawer', cdstring = '27,112', rounding = 10");
    shared().execute(
        "UPDATE setup SET currsymbol = 'S', poleprinter = 'host pole', cashdrawer = 0, "
        "workstationid = 'HOST', tableplan = 1");
    preferences::Settings& s = preferences::settings();
    // The local database comes first and the shared one second. Swapping them would exchange the
    // two sources.
    s.reload(local(), shared());
    EXPECT_EQ(s.business().currsymbol, "S");
    EXPECT_TRUE(s.business().tableplan);
    EXPECT_EQ(s.business().orderdevices.poleprinter, "host pole");
    EXPECT_EQ(s.station().poleprinter, "till pole");
    EXPECT_TRUE(s.station().cashdrawer);
    EXPECT_EQ(s.station().workstationid, "TILL7");
    // The drawer printer is optional, so an unset one appears as "none" in the failure text. The
    // comma in '27,112' must survive, as the code string is kept as one text.
    EXPECT_EQ(QStringList({s.station().billprinter, s.station().drawprinter.value_or("none"),
                           s.station().cdstring}),
              QStringList({"till bill", "till drawer", "27,112"}));
    EXPECT_EQ(s.station().rounding, 10);
    EXPECT_EQ(s.locale(), "USA");  // the workstation's locale, not a row's

    // A pole printer not set is none, not an empty name.
    local().execute("UPDATE setup SET poleprinter = NULL");
    // The station part is read again from the local row, so that the null now stored there reaches
    // the snapshot.
    s.reloadStation(local());
    EXPECT_FALSE(s.station().poleprinter.has_value());
}

// What a reader of some fields is told of a row: nothing when the row has them, 3265 when it
// lacks one, 3021 when there is no row, as reading the fields by name would have told it.
TEST_F(SnapshotTest, AReaderOfSomeFieldsIsToldWhatTheRowLacks) {
    struct Case {
        const char* what;
        // A RowRead built by hand, found flag first and missing columns second, so these cases
        // need no table.
        RowRead read;
        int required;  // 0: nothing thrown
        int row;
    };
    // Each case is asked for wcc and csreceipt. Missing xrate alone does not matter to that
    // reader, while missing wcc does. With no row the missing list is empty, so require passes and
    // requireRow is the call that throws.
    const Case cases[] = {
        {"a full row", {true, {}}, 0, 0},
        {"a row without another field", {true, {"xrate"}}, 0, 0},
        {"a row without a field read", {true, {"xrate", "wcc"}}, db::err::kFieldNotFound, 0},
        {"no row", {false, {}}, 0, db::err::kNoCurrentRecord},
    };
    // Turns a thrown database error into its number and a normal return into 0, so both outcomes
    // compare with one number. An exception of another type is not caught and fails the test.
    const auto thrown = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const db::DbError& e) {
            return e.number();
        }
        return 0;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(thrown([&] { c.read.require({"wcc", "csreceipt"}); }), c.required) << c.what;
        EXPECT_EQ(thrown([&] { c.read.requireRow(); }), c.row) << c.what;
    }
}

TEST_F(SnapshotTest, ADatabaseThatCannotBeReadLeavesTheSnapshotAsItWas) {
    // A good read first, so there is a snapshot to preserve. The symbol is changed before the
    // rename, because afterwards no table called setup is left to update.
    preferences::settings().reloadBusiness(shared());
    shared().execute("UPDATE setup SET currsymbol = 'R'");
    shared().execute("ALTER TABLE setup RENAME TO setup_gone");
    EXPECT_THROW(preferences::settings().reloadBusiness(shared()), db::DbError);
    // The symbol would be R if the failed reload had still let the changed row through.
    EXPECT_NE(preferences::settings().business().currsymbol, "R");
}

}  // namespace
}  // namespace tillora
