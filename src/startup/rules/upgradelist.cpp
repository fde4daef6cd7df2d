/*
 * Supplies the SQL that brings an older shared database up to the present set of tables and
 * fields, and the test that tells whether they are all there. checkdbase runs the list in order
 * and the later steps of its chain run the three single statements. holdsEveryAddition then takes
 * the same texts apart and asks SQLite about each table and field named, so the wording of a
 * statement matters to both sides. The lists are built once and kept, while the base schema and
 * seed rows are read from their files at each call.
 */
#include "startup/rules/upgradelist.h"

#include <QFile>
#include <QRegularExpression>

#include "common/db/database.h"

namespace tillora::startup {

// Types as the base schema maps them: text TEXT COLLATE NOCASE, yes/no INTEGER, numbers and
// money REAL, dates TEXT. Two entries cannot be written as the fields they stand for: SQLite
// adds no primary key to an existing table, so 29 adds sbtables.id as a plain INTEGER (the base
// schema holds it as the key); and sbtables.discount is an amount, so 20 adds it as REAL like 47.
const std::vector<UpgradeStatement>& upgradeList() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. SQLite refuses a column name its table already has, which makes a repeat an end
    // point: 33 and 38 both add tables.auth, so a run that got through 33 stops at 38. Moving or
    // dropping an entry changes where a run ends. A database already marked with kUpgradedVersion
    // skips the list, so a new entry reaches it only when that constant is raised.
    static const std::vector<UpgradeStatement> list = {
        {1, "ALTER TABLE stock ADD COLUMN sprice INTEGER"},
        {2, "ALTER TABLE stock ADD COLUMN funderline TEXT COLLATE NOCASE"},
        {3, "ALTER TABLE stock ADD COLUMN fitalic TEXT COLLATE NOCASE"},
        {4, "ALTER TABLE stock ADD COLUMN fbold TEXT COLLATE NOCASE"},
        {5, "ALTER TABLE stock ADD COLUMN fsize TEXT COLLATE NOCASE"},
        {6, "ALTER TABLE stock ADD COLUMN fname TEXT COLLATE NOCASE"},
        {7, "ALTER TABLE categories ADD COLUMN printerfont TEXT COLLATE NOCASE"},
        {8, "ALTER TABLE custtrans ADD COLUMN lastvisit TEXT"},
        {9, "ALTER TABLE staffshiftsales ADD COLUMN tvalue REAL"},
        {10, "ALTER TABLE modifiers ADD COLUMN taxper1 TEXT COLLATE NOCASE"},
        {11, "ALTER TABLE modifiers ADD COLUMN taxper2 TEXT COLLATE NOCASE"},
        {12, "ALTER TABLE modifiers ADD COLUMN taxper3 TEXT COLLATE NOCASE"},
        {13, "ALTER TABLE modifiers ADD COLUMN taxper4 TEXT COLLATE NOCASE"},
        {14, "ALTER TABLE staffshiftsales ADD COLUMN cardtip TEXT COLLATE NOCASE"},
        {15, "ALTER TABLE staffshiftsales ADD COLUMN cashtip TEXT COLLATE NOCASE"},
        {16, "ALTER TABLE modifiers ADD COLUMN taxname4 TEXT COLLATE NOCASE"},
        {17, "ALTER TABLE modifiers ADD COLUMN taxname1 TEXT COLLATE NOCASE"},
        {18, "ALTER TABLE modifiers ADD COLUMN taxname2 TEXT COLLATE NOCASE"},
        {19, "ALTER TABLE modifiers ADD COLUMN taxname3 TEXT COLLATE NOCASE"},
        {20, "ALTER TABLE sbtables ADD COLUMN discount REAL"},
        {21, "ALTER TABLE stock ADD COLUMN colour TEXT COLLATE NOCASE"},
        {22,
         "CREATE TABLE voucherlog (voucherid TEXT COLLATE NOCASE, voucherdate TEXT, "
         "vouchertime TEXT COLLATE NOCASE, voucherstaff TEXT COLLATE NOCASE, voucherval REAL, "
         "comment TEXT COLLATE NOCASE)"},
        {23, "ALTER TABLE sbtables ADD COLUMN auth INTEGER"},
        {24, "ALTER TABLE staffshiftsales ADD COLUMN cardtips REAL"},
        {25, "ALTER TABLE staffshiftsales ADD COLUMN cashtips REAL"},
        {26, "ALTER TABLE staffshifthistory ADD COLUMN cardsales REAL"},
        {27, "ALTER TABLE staffshifthistory ADD COLUMN cardtips REAL"},
        {28, "ALTER TABLE staffshifthistory ADD COLUMN cashtips REAL"},
        {29, "ALTER TABLE sbtables ADD COLUMN id INTEGER"},
        {30, "ALTER TABLE sbtables ADD COLUMN transid TEXT COLLATE NOCASE"},
        {31, "ALTER TABLE sbtables ADD COLUMN crauth INTEGER"},
        {32, "ALTER TABLE sbtables ADD COLUMN dauth INTEGER"},
        {33, "ALTER TABLE tables ADD COLUMN auth INTEGER"},
        {34, "ALTER TABLE tables ADD COLUMN transid TEXT COLLATE NOCASE"},
        {35, "ALTER TABLE tables ADD COLUMN crauth INTEGER"},
        {36, "ALTER TABLE tables ADD COLUMN dauth INTEGER"},
        {37, "ALTER TABLE tips ADD COLUMN cardtip REAL"},
        {38, "ALTER TABLE tables ADD COLUMN auth INTEGER"},
        {39, "ALTER TABLE modifiers ADD COLUMN taxname1 TEXT COLLATE NOCASE"},
        {40, "ALTER TABLE modifiers ADD COLUMN taxname2 TEXT COLLATE NOCASE"},
        {41, "ALTER TABLE modifiers ADD COLUMN taxname3 TEXT COLLATE NOCASE"},
        {42, "ALTER TABLE modifiers ADD COLUMN taxname4 TEXT COLLATE NOCASE"},
        {43, "ALTER TABLE modifiers ADD COLUMN taxper1 TEXT COLLATE NOCASE"},
        {44, "ALTER TABLE modifiers ADD COLUMN taxper2 TEXT COLLATE NOCASE"},
        {45, "ALTER TABLE modifiers ADD COLUMN taxper3 TEXT COLLATE NOCASE"},
        {46, "ALTER TABLE modifiers ADD COLUMN taxper4 TEXT COLLATE NOCASE"},
        {47, "ALTER TABLE sbtables ADD COLUMN discount REAL"},
        {48, "ALTER TABLE tablecontent ADD COLUMN printer2 TEXT COLLATE NOCASE"},
        {49, "ALTER TABLE localprinters ADD COLUMN printer2 TEXT COLLATE NOCASE"},
        {50, "ALTER TABLE setup ADD COLUMN pizzata REAL"},
        {51, "ALTER TABLE setup ADD COLUMN pizzahd REAL"},
        {52, "ALTER TABLE setup ADD COLUMN pizzadi REAL"},
        {53, "ALTER TABLE modifiers ADD COLUMN mname TEXT COLLATE NOCASE"},
        {54, "CREATE TABLE tips (tvalue REAL, ldate TEXT, staff TEXT COLLATE NOCASE)"},
        {55, "ALTER TABLE tablecontent ADD COLUMN lastid REAL"},
        {56, "CREATE TABLE shifttax (taxname TEXT COLLATE NOCASE, taxperc REAL, taxvalue REAL)"},
        {57, "ALTER TABLE setup ADD COLUMN domistring TEXT COLLATE NOCASE"},
        {58, "ALTER TABLE setup ADD COLUMN tamenu TEXT COLLATE NOCASE"},
        {59, "ALTER TABLE setup ADD COLUMN hdmenu TEXT COLLATE NOCASE"},
        {60, "ALTER TABLE setup ADD COLUMN dimenu TEXT COLLATE NOCASE"},
        {61, "ALTER TABLE setup ADD COLUMN tabill INTEGER"},
        {62, "ALTER TABLE setup ADD COLUMN taitem INTEGER"},
        {63, "ALTER TABLE setup ADD COLUMN sunbill INTEGER"},
        {64, "ALTER TABLE setup ADD COLUMN sunitem INTEGER"},
        {65, "ALTER TABLE setup ADD COLUMN satbill INTEGER"},
        {66, "ALTER TABLE setup ADD COLUMN satitem INTEGER"},
        {67, "ALTER TABLE setup ADD COLUMN dinbill INTEGER"},
        {68, "ALTER TABLE setup ADD COLUMN dinitem INTEGER"},
        {69, "ALTER TABLE setup ADD COLUMN hdbill INTEGER"},
        {70, "ALTER TABLE setup ADD COLUMN hditem INTEGER"},
        {71, "ALTER TABLE setup ADD COLUMN dinesurcharge REAL"},
        {72, "ALTER TABLE setup ADD COLUMN satsurcharge REAL"},
        {73, "ALTER TABLE setup ADD COLUMN sunsurcharge REAL"},
        {74, "ALTER TABLE setup ADD COLUMN hdsurcharge REAL"},
        {75, "ALTER TABLE setup ADD COLUMN tasurcharge REAL"},
        {76, "ALTER TABLE setup ADD COLUMN halfsplit INTEGER"},
        {77, "ALTER TABLE setup ADD COLUMN halfhigh INTEGER"},
        {78, "ALTER TABLE setup ADD COLUMN tips REAL"},
        {79, "ALTER TABLE modifierdetail ADD COLUMN ingqty TEXT COLLATE NOCASE"},
        {80, "ALTER TABLE modifierdetail ADD COLUMN ing TEXT COLLATE NOCASE"},
        {81, "ALTER TABLE modifiers ADD COLUMN ingunit TEXT COLLATE NOCASE"},
        {82, "ALTER TABLE modifiers ADD COLUMN ing TEXT COLLATE NOCASE"},
        {83, "ALTER TABLE modifiers ADD COLUMN ingqty REAL"},
        {84, "ALTER TABLE modifiers ADD COLUMN glob INTEGER"},
        {85, "ALTER TABLE savedbills ADD COLUMN na REAL"},
        {86, "ALTER TABLE savedbills ADD COLUMN beer REAL"},
        {87, "ALTER TABLE savedbills ADD COLUMN wine REAL"},
        {88, "ALTER TABLE savedbills ADD COLUMN mixd REAL"},
        {89, "ALTER TABLE savedbills ADD COLUMN tips REAL"},
        {90, "ALTER TABLE setup ADD COLUMN poleprinter TEXT COLLATE NOCASE"},
        {91, "ALTER TABLE savedbills ADD COLUMN transid TEXT COLLATE NOCASE"},
        {92, "ALTER TABLE savedbills ADD COLUMN approvno TEXT COLLATE NOCASE"},
        {93, "ALTER TABLE setup ADD COLUMN getwaysetup5 TEXT COLLATE NOCASE"},
        {94, "ALTER TABLE setup ADD COLUMN getwaysetup4 TEXT COLLATE NOCASE"},
        {95, "ALTER TABLE setup ADD COLUMN getwaysetup3 TEXT COLLATE NOCASE"},
        {96, "ALTER TABLE setup ADD COLUMN getwaysetup2 TEXT COLLATE NOCASE"},
        {97, "ALTER TABLE setup ADD COLUMN getwaysetup1 TEXT COLLATE NOCASE"},
        {98, "ALTER TABLE setup ADD COLUMN usepaygetway INTEGER"},
        {99, "ALTER TABLE setup ADD COLUMN drawprinter TEXT COLLATE NOCASE"},
        {100, "ALTER TABLE setup ADD COLUMN autoclock INTEGER"},
        {101, "ALTER TABLE setup ADD COLUMN pricemenu TEXT COLLATE NOCASE"},
        {102, "ALTER TABLE setup ADD COLUMN csreceipt INTEGER"},
        {103,
         "CREATE TABLE valuestocksales (id REAL, item TEXT COLLATE NOCASE, qty REAL, "
         "unit TEXT COLLATE NOCASE, ori TEXT COLLATE NOCASE, sval REAL, ldate TEXT)"},
        {104, "ALTER TABLE tablecontent ADD COLUMN itemtaxname4 TEXT COLLATE NOCASE"},
        {105, "ALTER TABLE tablecontent ADD COLUMN itemtaxname3 TEXT COLLATE NOCASE"},
        {106, "ALTER TABLE tablecontent ADD COLUMN itemtaxvalue4 REAL"},
        {107, "ALTER TABLE tablecontent ADD COLUMN itemtaxvalue3 REAL"},
        {108, "ALTER TABLE tablecontent ADD COLUMN itemtaxperc4 REAL"},
        {109, "ALTER TABLE tablecontent ADD COLUMN itemtaxperc3 REAL"},
        {110, "ALTER TABLE stock ADD COLUMN taxname4 TEXT COLLATE NOCASE"},
        {111, "ALTER TABLE stock ADD COLUMN taxname3 TEXT COLLATE NOCASE"},
        {112, "ALTER TABLE stock ADD COLUMN taxperc4 REAL"},
        {113, "ALTER TABLE stock ADD COLUMN taxperc3 REAL"},
        {114, "ALTER TABLE setup ADD COLUMN mtaxfree REAL"},
        {115, "ALTER TABLE setup ADD COLUMN nataxfree REAL"},
        {116, "ALTER TABLE setup ADD COLUMN gentaxfree REAL"},
        {117, "ALTER TABLE setup ADD COLUMN taxcasc INTEGER"},
        {118,
         "CREATE TABLE shiftstocksales (id REAL, item TEXT COLLATE NOCASE, qty REAL, "
         "unit TEXT COLLATE NOCASE, ori TEXT COLLATE NOCASE, sval REAL, ldate TEXT)"},
        {119, "ALTER TABLE dailytrans ADD COLUMN cashreceived REAL"},
        {120, "ALTER TABLE alldailytrans ADD COLUMN cashreceived REAL"},
        {121, "ALTER TABLE setup ADD COLUMN layoutimage TEXT COLLATE NOCASE"},
        {122, "ALTER TABLE setup ADD COLUMN tableplan INTEGER"},
        {123, "ALTER TABLE tablenames ADD COLUMN top REAL"},
        {124, "ALTER TABLE tablenames ADD COLUMN \"left\" REAL"},
        {125, "ALTER TABLE stock ADD COLUMN sunit TEXT COLLATE NOCASE"},
        {126, "ALTER TABLE stock ADD COLUMN sellweight REAL"},
        {127, "ALTER TABLE stock ADD COLUMN weightsell INTEGER"},
        {128,
         "CREATE TABLE sbtables (sbdate TEXT COLLATE NOCASE, sbtime TEXT COLLATE NOCASE, "
         "sbtableid TEXT COLLATE NOCASE, sbbillno TEXT COLLATE NOCASE, billprinted INTEGER, "
         "billpaid INTEGER, sbname TEXT COLLATE NOCASE, sbbilltotal REAL)"},
        {129,
         "CREATE TABLE sbcontent (itemname TEXT COLLATE NOCASE, itemprice REAL, itemqty REAL, "
         "itemtaxvalue REAL, itemtaxper REAL, itemtaxname TEXT COLLATE NOCASE, "
         "itemtaxvalue2 REAL, itemtaxper2 REAL, itemtaxname2 TEXT COLLATE NOCASE, "
         "billno TEXT COLLATE NOCASE, sbname TEXT COLLATE NOCASE, sbtotal REAL, itemloc REAL)"},
        {130, "ALTER TABLE loyalty ADD COLUMN phone2 TEXT COLLATE NOCASE"},
        {131, "ALTER TABLE setup ADD COLUMN foodcopies REAL"},
        {132, "ALTER TABLE setup ADD COLUMN drinkcopies REAL"},
        {133, "ALTER TABLE setup ADD COLUMN checkprice REAL"},
        {134, "ALTER TABLE setup ADD COLUMN checkpriceall INTEGER"},
        {135, "ALTER TABLE setup ADD COLUMN checkpricedrink INTEGER"},
        {136, "ALTER TABLE setup ADD COLUMN checkpricecat TEXT COLLATE NOCASE"},
        {137, "ALTER TABLE setup ADD COLUMN currsymbol TEXT COLLATE NOCASE"},
        {138, "ALTER TABLE setup ADD COLUMN xrate REAL"},
        {139, "ALTER TABLE setup ADD COLUMN xsymbol TEXT COLLATE NOCASE"},
        {140, "ALTER TABLE setup ADD COLUMN town TEXT COLLATE NOCASE"},
        {141, "ALTER TABLE setup ADD COLUMN country TEXT COLLATE NOCASE"},
        {142, "ALTER TABLE categories ADD COLUMN cpicture TEXT COLLATE NOCASE"},
        {143, "ALTER TABLE categories ADD COLUMN ccolour TEXT COLLATE NOCASE"},
        {144, "ALTER TABLE categories ADD COLUMN cfontname TEXT COLLATE NOCASE"},
        {145, "ALTER TABLE categories ADD COLUMN cfontsize TEXT COLLATE NOCASE"},
        {146, "ALTER TABLE categories ADD COLUMN cfontbold INTEGER"},
        {147, "ALTER TABLE categories ADD COLUMN cfontitalic INTEGER"},
        {148, "ALTER TABLE setup ADD COLUMN clearcheck INTEGER"},
        {149, "ALTER TABLE setup ADD COLUMN bcc INTEGER"},
        {150, "ALTER TABLE setup ADD COLUMN bcc INTEGER"},
        {151, "ALTER TABLE setup ADD COLUMN wcc INTEGER"},
        {152, "ALTER TABLE setup ADD COLUMN maname TEXT COLLATE NOCASE"},
        {153, "ALTER TABLE setup ADD COLUMN mbname TEXT COLLATE NOCASE"},
        {154, "ALTER TABLE setup ADD COLUMN mcname TEXT COLLATE NOCASE"},
        {155,
         "CREATE TABLE staffshiftsales (id TEXT COLLATE NOCASE, staffname TEXT COLLATE NOCASE, "
         "stafftable TEXT COLLATE NOCASE, staffbill TEXT COLLATE NOCASE, staffcard REAL, "
         "staffcash REAL, staffcheque REAL, staffvoucher REAL, stafftab REAL, "
         "staffdeposit REAL, stafftime TEXT, staffdate TEXT, "
         "wa INTEGER CONSTRAINT wa PRIMARY KEY AUTOINCREMENT)"},
        {156, "ALTER TABLE modifiers ADD COLUMN mitem TEXT COLLATE NOCASE"},
        {157, "ALTER TABLE modifiers ADD COLUMN mprice REAL"},
        {158,
         "CREATE TABLE staffshifthistory (id TEXT COLLATE NOCASE, "
         "staffname TEXT COLLATE NOCASE, staffdate TEXT, staffsales REAL)"},
    };
    return list;
}

// Rows already in timesheet read 0 in the new field. Run again, the statement fails on the
// duplicate name, which nextcheck swallows before it goes on to checksetup. The named constraint
// stands after the type, so the table and field are still where holdsEveryAddition looks for them.
const char* const kNextCheckSql =
    "ALTER TABLE timesheet ADD COLUMN tips REAL CONSTRAINT S NOT NULL DEFAULT 0";

// The lack of IF NOT EXISTS carries meaning: on a database that has bookings the statement fails,
// and that failure keeps checkbooking from writing its defaults, such as the currsymbol "$", over
// values already in setup. With IF NOT EXISTS it would succeed every time, and the pattern in
// holdsEveryAddition would take IF for the table name and answer false.
const char* const kCreateBookingsSql =
    "CREATE TABLE bookings (bname TEXT COLLATE NOCASE, reference TEXT COLLATE NOCASE, "
    "btime TEXT COLLATE NOCASE, bdate TEXT, btable TEXT COLLATE NOCASE, guests REAL, "
    "phone TEXT COLLATE NOCASE, staff TEXT COLLATE NOCASE, datebooked TEXT, timebooked TEXT, "
    "custpref TEXT COLLATE NOCASE, custbirthday TEXT COLLATE NOCASE, custid REAL)";

// Has no default, so a printer model that checkcodepages does not name keeps a null codepage. On a
// database that has the field the statement fails before any UPDATE runs, so numbers changed since
// then are not overwritten with the shipped ones.
const char* const kAddCodePageSql = "ALTER TABLE printerlist ADD COLUMN codepage INTEGER";

// The model text is the key: checkcodepages compares it with printername under COLLATE BINARY, so
// case and spaces have to match exactly. "Epson TM-T88" does not reach the row "Epson TM-T88
// (second drawer)", which is why both stand here. A name without a row updates nothing and raises
// no error. The 0 of the Star model is written like the other numbers and differs from the null of
// an unlisted model.
const std::vector<ShippedCodePage>& shippedCodePages() {
    static const std::vector<ShippedCodePage> pages = {
        {"Bixolon SRP-350", 16},
        {"Citizen CT-S310", 19},
        {"Epson TM-T20", 16},
        {"Epson TM-T88", 16},
        {"Epson TM-T88 (second drawer)", 16},
        {"Epson TM-U220", 16},
        {"Generic ESC/POS", 19},
        {"Star TSP100 (line mode)", 0},
    };
    return pages;
}

namespace {

// A file that will not open yields an empty text, just as an empty file does, and nothing is
// thrown, so the caller has to test for it. The QFile closes itself on either way out.
QString readDataFile(const QString& name) {
    // TILLORA_DATA_DIR has to be a string literal, since the compiler joins it to the slash; it
    // needs no slash at its own end.
    QFile file(QStringLiteral(TILLORA_DATA_DIR "/") + name);
    // Text mode turns CR LF line ends into plain newlines, so the SQL reads the same whichever way
    // the file was saved.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Asks about presence only and gives up at the first thing missing. Types and constraints are not
// compared, so sbtables.id satisfies entry 29 both as the base schema's key and as a plain
// INTEGER. A repeat such as 149 and 150, both setup.bcc, just asks the same question twice. A
// DbError from a query passes to checkdbase, which leaves the database unmarked, so the next start
// tries again.
bool holdsEveryAddition(db::Database& db) {
    // Compiled once and shared by later calls. The name has to be followed by a space: a CREATE
    // TABLE with its bracket set directly against the name would match neither pattern and count
    // as missing.
    static const QRegularExpression create(QStringLiteral(R"re(^CREATE TABLE (\w+) )re"));
    // The quotes around the field name are optional and stay out of the capture: entry 124, which
    // quotes "left" because it is an SQL keyword, yields tablenames and left, the name as SQLite
    // reports it. The pattern holds a bracket followed by a quote, which would end an ordinary raw
    // string, hence the re delimiter.
    static const QRegularExpression alter(
        QStringLiteral(R"re(^ALTER TABLE (\w+) ADD COLUMN "?(\w+)"? )re"));
    // The chain runs these three outside the list, so they are named by hand. A further single
    // statement has to be added here too, or a database could be marked upgraded without it. With
    // the 158 entries that makes 161 statements to check.
    std::vector<const char*> statements{kNextCheckSql, kCreateBookingsSql, kAddCodePageSql};
    for (const UpgradeStatement& s : upgradeList()) statements.push_back(s.sql);
    for (const char* sql : statements) {
        const QString text = QString::fromUtf8(sql);
        if (const auto m = create.match(text); m.hasMatch()) {
            // count(*) gives a row even when nothing matches, so a missing table comes back as 0
            // and not as an absent value. For entry 54 the name bound is tips. The test on type
            // keeps an index or a view of that name from passing.
            if (db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                         "AND name = ? COLLATE NOCASE"),
                          {m.captured(1)})
                    .toLongLong() == 0)
                return false;
        } else if (const auto a = alter.match(text); a.hasMatch()) {
            if (db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ? "
                                         "COLLATE NOCASE"),
                          {a.captured(1), a.captured(2)})
                    .toLongLong() == 0)
                return false;
        } else {
            // With false the version mark is withheld and the chain is tried at each start, so an
            // entry of a new form needs a pattern of its own above.
            return false;  // a statement of another form: never taken as held
        }
    }
    return true;
}

QString baseSchemaSql() {
    return readDataFile(QStringLiteral("schema.sql"));
}

// shippedCodePages repeats the models and numbers of this file: a change in one place needs the
// same change in the other, or an upgraded database and a new one will differ.
QString seedSql() {
    return readDataFile(QStringLiteral("seed.sql"));
}

}  // namespace tillora::startup
