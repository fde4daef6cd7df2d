-- Tillora base schema: the tables every database ships with (local kel, shared kel, trainingkel,
-- training). A database built from this file already holds every field and table of the start-up
-- upgrade list, so the upgrade changes nothing on it.
--
-- Type rules: text -> TEXT COLLATE NOCASE (names compare without regard to case; exact tests are
-- made in code); yes/no -> INTEGER 0/1; DOUBLE/NUMBER and money -> REAL; counters -> INTEGER
-- PRIMARY KEY AUTOINCREMENT; dates and times -> TEXT "YYYY-MM-DD HH:MM:SS". Whole numbers that
-- are keys, positions, counts or pincodes -> INTEGER. Reserved or odd names are always quoted.
-- "The first row" means insertion order (rowid).
--
-- One CREATE TABLE per table, grouped by subsystem. Add new tables to the group that owns them.

-- The version of this schema, which every database built from it carries.
PRAGMA user_version = 1;

------------------------------------------------------------------------------------------------
-- Settings
------------------------------------------------------------------------------------------------

-- One settings row per database: the local row holds this workstation's devices, paths and id,
-- the shared row the business-wide options. On the host both are one row.
CREATE TABLE setup (
    -- workstation identity and paths
    workstationid TEXT COLLATE NOCASE,
    datalocation TEXT COLLATE NOCASE,
    backupstring TEXT COLLATE NOCASE,
    town TEXT COLLATE NOCASE,
    country TEXT COLLATE NOCASE,
    -- devices of this workstation
    billprinter TEXT COLLATE NOCASE,              -- "false" = no bill printer
    reportprinter TEXT COLLATE NOCASE,
    foodprinter TEXT COLLATE NOCASE,
    drinkprinter TEXT COLLATE NOCASE,
    drawprinter TEXT COLLATE NOCASE,
    poleprinter TEXT COLLATE NOCASE,              -- "na" = no pole display
    cashdrawer INTEGER,
    cdprinter TEXT COLLATE NOCASE,
    cdstring TEXT COLLATE NOCASE,                 -- drawer kick bytes sent after ESC
    partcut INTEGER,
    fullcut INTEGER,
    foodcopies REAL,
    drinkcopies REAL,
    -- bill heading, comment lines, card gateway
    header1 TEXT COLLATE NOCASE,
    header2 TEXT COLLATE NOCASE,
    header3 TEXT COLLATE NOCASE,
    header4 TEXT COLLATE NOCASE,
    header5 TEXT COLLATE NOCASE,
    comment1 TEXT COLLATE NOCASE,
    comment2 TEXT COLLATE NOCASE,
    comment3 TEXT COLLATE NOCASE,
    usepaygetway INTEGER,
    getwaysetup1 TEXT COLLATE NOCASE,
    getwaysetup2 TEXT COLLATE NOCASE,
    getwaysetup3 TEXT COLLATE NOCASE,
    getwaysetup4 TEXT COLLATE NOCASE,
    getwaysetup5 TEXT COLLATE NOCASE,
    cardserviceweb TEXT COLLATE NOCASE,           -- the card service's web page
    cardservicephone TEXT COLLATE NOCASE,         -- the card service's telephone number
    -- bill, service and shift options
    printbill INTEGER,
    mustorder INTEGER,
    csreceipt INTEGER,
    clearcheck INTEGER,
    tableplan INTEGER,
    layoutimage TEXT COLLATE NOCASE,
    serviceinterval REAL,
    lunchstart REAL,
    onnetwork INTEGER,
    autoclock INTEGER,
    Nodes REAL,                                   -- 0 = clocking in and out (wages) on
    bcc INTEGER,                                  -- open mode
    wcc INTEGER,                                  -- secure mode
    checkav INTEGER,
    diviateperc REAL,
    avhead REAL,
    timesvisited REAL,
    tips REAL,                                    -- suggested gratuity in percent (read as Tips)
    itemhigh REAL,
    staffsales INTEGER,
    billno REAL,                                  -- the shared bill-number counter
    -- pricing
    tasurcharge REAL,
    hdsurcharge REAL,
    dinesurcharge REAL,
    satsurcharge REAL,
    sunsurcharge REAL,
    taitem INTEGER,
    tabill INTEGER,
    hditem INTEGER,
    hdbill INTEGER,
    dinitem INTEGER,
    dinbill INTEGER,
    satitem INTEGER,
    satbill INTEGER,
    sunitem INTEGER,
    sunbill INTEGER,
    pizzata REAL,
    pizzahd REAL,
    pizzadi REAL,
    halfsplit INTEGER,
    halfhigh INTEGER,
    checkprice REAL,
    checkpriceall INTEGER,
    checkpricedrink INTEGER,
    checkpricecat TEXT COLLATE NOCASE,
    pricemenu TEXT COLLATE NOCASE,
    rounding REAL,
    loyalty INTEGER,
    ldiscount REAL,
    percentpreset REAL,
    percentkey REAL,
    -- stock control
    stockcontrolactive INTEGER,
    stockcontroldrink INTEGER,
    stockcontrolspecials INTEGER,
    specialcat TEXT COLLATE NOCASE,
    -- money
    currsymbol TEXT COLLATE NOCASE,
    xsymbol TEXT COLLATE NOCASE,
    xrate REAL,
    domistring TEXT COLLATE NOCASE,
    vouchera TEXT COLLATE NOCASE,
    voucherb TEXT COLLATE NOCASE,
    voucherc TEXT COLLATE NOCASE,
    -- taxes and menus
    incltax INTEGER,
    taxcasc INTEGER,
    mtaxfree REAL,
    nataxfree REAL,
    gentaxfree REAL,
    dualtax INTEGER,
    maname TEXT COLLATE NOCASE,
    mbname TEXT COLLATE NOCASE,
    mcname TEXT COLLATE NOCASE,
    dimenu TEXT COLLATE NOCASE,
    tamenu TEXT COLLATE NOCASE,
    hdmenu TEXT COLLATE NOCASE
);

-- First row: the delete-item access code and the tip-line option; further rows: quick messages.
CREATE TABLE intranet (
    Text TEXT COLLATE NOCASE,
    mailread INTEGER,
    sender REAL,
    receiver TEXT COLLATE NOCASE
);

-- One row: the drawer state and the roll-over state.
CREATE TABLE security (
    sec TEXT COLLATE NOCASE,                      -- read by its number; 1 = an opening awaits its reason
    drawlive INTEGER,
    drawincharge TEXT COLLATE NOCASE,             -- "0" = nobody
    drawinchargeaccess TEXT COLLATE NOCASE,
    drawopenstaff TEXT COLLATE NOCASE,
    drawopendate TEXT,
    drawopentime TEXT,
    cashindrawer REAL,
    interval INTEGER,                             -- 1 to 5: the item-sales table in use
    cldate TEXT,
    drawercleaned TEXT
);

-- This workstation's printers whose names a CUPS queue cannot hold (blanks, "/"), each with
-- where it is: a CUPS queue, a device file ("/dev/usb/lp0") or a network raw port ("host:9100").
CREATE TABLE printeralias (
    devicename TEXT COLLATE NOCASE,
    target TEXT COLLATE NOCASE
);

-- Drawer kick codes per printer model; 5000 marks a code byte that is not sent.
CREATE TABLE printerlist (
    printername TEXT COLLATE NOCASE,
    chr1 INTEGER,
    chr2 INTEGER,
    Chr3 INTEGER,
    Chr4 INTEGER,
    codepage INTEGER                              -- ESC t number of its table with the euro:
                                                  -- 19 PC858, 16 WPC1252; 0 or empty PC437
);

-- The model (a printerlist name) of a printer of this workstation, which gives its code page;
-- the bill printer without a row of its own is of the model the drawer was set up with.
CREATE TABLE printermodel (
    devicename TEXT COLLATE NOCASE,
    model TEXT COLLATE NOCASE
);

-- One row for each business reset, never read: the log of resets.
CREATE TABLE resetdatabase (
    ldate TEXT,
    ltime TEXT,
    company TEXT COLLATE NOCASE,                  -- the business name before the reset
    staff TEXT COLLATE NOCASE                     -- the manager who authorised it
);

------------------------------------------------------------------------------------------------
-- Staff and time clock
------------------------------------------------------------------------------------------------

-- The staff screen reads the cells by position: keep these seven fields in this order.
CREATE TABLE stafflist (
    staffname TEXT COLLATE NOCASE,
    pincode INTEGER,
    accesscode TEXT COLLATE NOCASE,
    ratesalary REAL,
    totalhoursworked REAL DEFAULT 0,
    salary TEXT COLLATE NOCASE,
    datecommenced TEXT
);

-- A period is open while dateout is "0"; no clock-in writes dateout or timeout.
CREATE TABLE timesheet (
    staffid INTEGER,                              -- the member's pincode
    staffname TEXT COLLATE NOCASE,
    datein TEXT COLLATE NOCASE,
    timein TEXT COLLATE NOCASE,
    dateout TEXT COLLATE NOCASE DEFAULT '0',
    timeout TEXT COLLATE NOCASE DEFAULT '0',
    hours REAL,
    tips REAL CONSTRAINT S NOT NULL DEFAULT 0
);

CREATE TABLE staffsales (
    staffname TEXT COLLATE NOCASE,
    salethismonth REAL,
    salelastmonth REAL,
    salethisyear REAL,
    salelastyear REAL
);

-- The older text tip fields and the newer number fields both stay.
CREATE TABLE staffshiftsales (
    id TEXT COLLATE NOCASE,                       -- the member's pincode as text
    staffname TEXT COLLATE NOCASE,
    stafftable TEXT COLLATE NOCASE,
    staffbill TEXT COLLATE NOCASE,
    staffcard REAL,
    staffcash REAL,
    staffcheque REAL,
    staffvoucher REAL,
    stafftab REAL,
    staffdeposit REAL,
    stafftime TEXT,
    staffdate TEXT,
    wa INTEGER CONSTRAINT wa PRIMARY KEY AUTOINCREMENT,
    tvalue REAL,
    cardtip TEXT COLLATE NOCASE,
    cashtip TEXT COLLATE NOCASE,
    cardtips REAL,
    cashtips REAL
);

CREATE TABLE staffshifthistory (
    id TEXT COLLATE NOCASE,
    staffname TEXT COLLATE NOCASE,
    staffdate TEXT,
    staffsales REAL,
    cardsales REAL,
    cardtips REAL,
    cashtips REAL
);

CREATE TABLE tips (
    tvalue REAL,
    ldate TEXT,
    staff TEXT COLLATE NOCASE,
    cardtip REAL
);

-- One bill item a staff member deleted, listed by the end-of-shift report.
CREATE TABLE staffdel (
    staffname TEXT COLLATE NOCASE,
    deltime TEXT,
    delitem TEXT COLLATE NOCASE
);

-- Wages paid from the time sheet: one day-total row a date (ldate, amountpaid), written before
-- the member rows of that date (ldate, staffname, staffhours, staffpaid).
CREATE TABLE wagesjournal (
    ldate TEXT,
    staffname TEXT COLLATE NOCASE,
    staffhours REAL,
    staffpaid REAL,
    amountpaid REAL
);

------------------------------------------------------------------------------------------------
-- Menu
------------------------------------------------------------------------------------------------

-- One department button of menu A, B or C.
CREATE TABLE categories (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    catname TEXT COLLATE NOCASE,
    catmenu TEXT COLLATE NOCASE,
    cattype TEXT COLLATE NOCASE,                  -- c meals; d, w, r, x drinks
    buttindex INTEGER,
    printerfont TEXT COLLATE NOCASE,
    cpicture TEXT COLLATE NOCASE,                 -- "0" = no picture
    ccolour TEXT COLLATE NOCASE,
    cfontname TEXT COLLATE NOCASE,
    cfontsize TEXT COLLATE NOCASE,
    cfontbold INTEGER,
    cfontitalic INTEGER
);

-- This workstation's ticket printers per department; no key, the first match wins.
CREATE TABLE localprinters (
    category TEXT COLLATE NOCASE,
    catmenu TEXT COLLATE NOCASE,
    printername TEXT COLLATE NOCASE,
    printer2 TEXT COLLATE NOCASE,
    fontsize INTEGER,
    buttindex INTEGER
);

-- One menu item. The button font flags are yes/no values held as text.
CREATE TABLE stock (
    productid INTEGER PRIMARY KEY AUTOINCREMENT,
    productname TEXT COLLATE NOCASE,
    menu TEXT COLLATE NOCASE,
    catindex INTEGER,
    catname TEXT COLLATE NOCASE,
    buttloc INTEGER,
    saleprice REAL,
    costprice REAL,
    profit REAL,
    taxname TEXT COLLATE NOCASE,
    taxperc REAL,
    taxname2 TEXT COLLATE NOCASE,
    taxperc2 REAL,
    taxname3 TEXT COLLATE NOCASE,
    taxperc3 REAL,
    taxname4 TEXT COLLATE NOCASE,
    taxperc4 REAL,
    ing1 TEXT COLLATE NOCASE,
    ing2 TEXT COLLATE NOCASE,
    ing3 TEXT COLLATE NOCASE,
    ing4 TEXT COLLATE NOCASE,
    ing5 TEXT COLLATE NOCASE,
    ing6 TEXT COLLATE NOCASE,
    ing7 TEXT COLLATE NOCASE,
    qty1 REAL,
    qty2 REAL,
    qty3 REAL,
    qty4 REAL,
    qty5 REAL,
    qty6 REAL,
    qty7 REAL,
    available TEXT COLLATE NOCASE,                -- "yes" = can be sold
    sprice INTEGER,
    colour TEXT COLLATE NOCASE,
    fname TEXT COLLATE NOCASE,
    fsize TEXT COLLATE NOCASE,
    fbold TEXT COLLATE NOCASE,
    fitalic TEXT COLLATE NOCASE,
    funderline TEXT COLLATE NOCASE,
    weightsell INTEGER,
    sellweight REAL,
    sunit TEXT COLLATE NOCASE,
    servesonhand REAL,
    servingsize TEXT COLLATE NOCASE,
    rawproduct INTEGER
);

-- The tax percentages of a modifier are held as text.
CREATE TABLE modifiers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    mpos INTEGER,
    mname TEXT COLLATE NOCASE,                    -- menu letter
    moname TEXT COLLATE NOCASE,
    mprice REAL,
    mitem TEXT COLLATE NOCASE,                    -- item or department modified
    glob INTEGER,
    ing TEXT COLLATE NOCASE,
    ingqty REAL,
    ingunit TEXT COLLATE NOCASE,
    taxname1 TEXT COLLATE NOCASE,
    taxname2 TEXT COLLATE NOCASE,
    taxname3 TEXT COLLATE NOCASE,
    taxname4 TEXT COLLATE NOCASE,
    taxper1 TEXT COLLATE NOCASE,
    taxper2 TEXT COLLATE NOCASE,
    taxper3 TEXT COLLATE NOCASE,
    taxper4 TEXT COLLATE NOCASE
);

-- One modifier pressed on a bill line; ingqty is a number held as text here.
CREATE TABLE modifierdetail (
    TableId TEXT COLLATE NOCASE,
    modname TEXT COLLATE NOCASE,
    itemname TEXT COLLATE NOCASE,
    id REAL,                                      -- recordid of the item line
    ing TEXT COLLATE NOCASE,
    ingqty TEXT COLLATE NOCASE
);

CREATE TABLE recipie (
    id INTEGER,                                   -- the item's productid
    itemname TEXT COLLATE NOCASE,
    rectext TEXT COLLATE NOCASE,
    printwo TEXT COLLATE NOCASE
);

CREATE TABLE taxdetails (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    taxname TEXT COLLATE NOCASE,
    taxpercent REAL
);

------------------------------------------------------------------------------------------------
-- Tables and open bills
------------------------------------------------------------------------------------------------

-- Table buttons and table-plan places; TableId "0" or empty = no table.
CREATE TABLE tablenames (
    id INTEGER,
    TableId TEXT COLLATE NOCASE,
    top REAL,
    "left" REAL
);

-- One open bill header. Rows added by bookings and functions leave fields out, so those read
-- back as 0 or empty text.
CREATE TABLE tables (
    TableId TEXT COLLATE NOCASE DEFAULT '',
    "Time" TEXT,
    "Date" TEXT,
    Guests INTEGER DEFAULT 0,
    ServerName TEXT COLLATE NOCASE DEFAULT '',
    billno TEXT COLLATE NOCASE DEFAULT '',
    Billprinted INTEGER DEFAULT 0,
    Billpaid INTEGER DEFAULT 0,
    "Discount%" REAL DEFAULT 0,
    discountpp REAL DEFAULT 0,
    rowdiv REAL DEFAULT 0,
    perpeop REAL DEFAULT 0,
    customernr REAL DEFAULT 0,
    customerpref TEXT COLLATE NOCASE DEFAULT '',
    ordered INTEGER DEFAULT 0,
    inuse INTEGER DEFAULT 0,
    inuseid TEXT COLLATE NOCASE DEFAULT '0',
    groupbooking INTEGER DEFAULT 0,
    auth INTEGER,
    transid TEXT COLLATE NOCASE,
    crauth INTEGER,
    dauth INTEGER
);

-- One table served since the last end of shift, with the time it was last served.
CREATE TABLE active (
    "table" TEXT COLLATE NOCASE,
    lastserviced TEXT
);

-- One home-delivery or take-away order with its customer, found by the bill number it has;
-- driver stays empty until the delivery log assigns one.
CREATE TABLE deliveries (
    cname TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    suburb TEXT COLLATE NOCASE,
    phone TEXT COLLATE NOCASE,
    payment TEXT COLLATE NOCASE,                  -- "Paid by card" or "Had to collect cash"
    custid INTEGER,
    comment TEXT COLLATE NOCASE,
    otime TEXT,                                   -- when the order was taken
    billno INTEGER,
    driver TEXT COLLATE NOCASE
);

-- One bill line. No key on (TableId, recordid): surcharge and marker lines have no recordid.
CREATE TABLE tablecontent (
    TableId TEXT COLLATE NOCASE,
    recordid REAL,
    itemname TEXT COLLATE NOCASE,
    itemqty REAL,
    itemordered REAL,                             -- quantity sent to kitchen or bar
    itemsaleprice REAL,
    linetotal REAL,
    origin TEXT COLLATE NOCASE,
    category TEXT COLLATE NOCASE,
    itemtaxname TEXT COLLATE NOCASE,
    itemtaxperc REAL,
    itemtaxvalue REAL,
    itemtaxname2 TEXT COLLATE NOCASE,
    itemtaxperc2 REAL,
    itemtaxvalue2 REAL,
    itemtaxname3 TEXT COLLATE NOCASE,
    itemtaxperc3 REAL,
    itemtaxvalue3 REAL,
    itemtaxname4 TEXT COLLATE NOCASE,
    itemtaxperc4 REAL,
    itemtaxvalue4 REAL,
    printername TEXT COLLATE NOCASE,
    printer2 TEXT COLLATE NOCASE,
    printerfont TEXT COLLATE NOCASE,
    modified INTEGER,
    splitpaid REAL,
    lastid REAL
);

-- One row for each line of each order ticket sent to a department's first printer; the rows of
-- one ticket share its number, a whole number held as text.
CREATE TABLE shiftorders (
    orderid TEXT COLLATE NOCASE,
    odate TEXT,
    otime TEXT,
    TableId TEXT COLLATE NOCASE,
    billno TEXT COLLATE NOCASE,
    targetprinter TEXT COLLATE NOCASE,
    stafforder TEXT COLLATE NOCASE,
    people REAL,
    specialname TEXT COLLATE NOCASE,              -- the "####name####" line, "-" when none
    server TEXT COLLATE NOCASE,
    detailline TEXT COLLATE NOCASE
);

-- One split bill. The upgrade can add id only as a plain INTEGER; here it is the key.
CREATE TABLE sbtables (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sbdate TEXT COLLATE NOCASE,
    sbtime TEXT COLLATE NOCASE,
    sbtableid TEXT COLLATE NOCASE,
    sbbillno TEXT COLLATE NOCASE,                 -- bill number, a colon and a sequence number
    billprinted INTEGER,
    billpaid INTEGER,
    sbname TEXT COLLATE NOCASE,
    sbbilltotal REAL,
    discount REAL,                                -- an amount off the total; empty counts as 0
    auth INTEGER,
    transid TEXT COLLATE NOCASE,
    crauth INTEGER,
    dauth INTEGER
);

CREATE TABLE sbcontent (
    itemname TEXT COLLATE NOCASE,
    itemprice REAL,
    itemqty REAL,
    itemtaxvalue REAL,
    itemtaxper REAL,
    itemtaxname TEXT COLLATE NOCASE,
    itemtaxvalue2 REAL,
    itemtaxper2 REAL,
    itemtaxname2 TEXT COLLATE NOCASE,
    billno TEXT COLLATE NOCASE,
    sbname TEXT COLLATE NOCASE,
    sbtotal REAL,
    itemloc REAL
);

-- The station list: one row per workstation with a cash drawer (the field is spelled so).
CREATE TABLE nodes (
    worksation TEXT COLLATE NOCASE,
    donezread INTEGER
);

------------------------------------------------------------------------------------------------
-- Payment and transaction recording
------------------------------------------------------------------------------------------------

-- One paid bill.
CREATE TABLE savedbills (
    ldate TEXT,
    "Time" TEXT,
    "table" TEXT COLLATE NOCASE,
    stafftookpay TEXT COLLATE NOCASE,
    cashpaid REAL,
    cardpaid REAL,
    chequepaid REAL,
    voucherpaid REAL,
    tabpaid REAL,
    guests REAL,
    billnumber REAL,
    total REAL,
    food REAL,
    drinks REAL,
    na REAL,
    beer REAL,
    wine REAL,
    mixd REAL,
    tips REAL,
    approvno TEXT COLLATE NOCASE,
    transid TEXT COLLATE NOCASE
);

CREATE TABLE taxcollected (
    datecollected TEXT,
    taxname TEXT COLLATE NOCASE,
    "Value" REAL,
    billnumber REAL
);

CREATE TABLE shifttax (
    taxname TEXT COLLATE NOCASE,
    taxperc REAL,
    taxvalue REAL
);

-- This workstation's running takings of the shift.
CREATE TABLE dailytrans (
    id REAL,
    cashpaid REAL,
    cardpaid REAL,
    voucherpaid REAL,
    chequepaid REAL,
    tabpaid REAL,
    guests INTEGER,
    cashreceived REAL,
    depcardpaid REAL,
    depchequepaid REAL,
    depcashpaid REAL,
    depgiftpaid REAL,
    functionvalue REAL
);

-- The shift's running totals of the three gift-voucher tenders, in one row.
CREATE TABLE vouchershifttotals (
    avouchername TEXT COLLATE NOCASE,
    avouchertotal REAL,
    bvouchername TEXT COLLATE NOCASE,
    bvouchertotal REAL,
    cvouchername TEXT COLLATE NOCASE,
    cvouchertotal REAL
);

-- The spend per guest of every bill ever paid, in one row; the end of a shift leaves it.
CREATE TABLE averageperhead (
    peoplevisited INTEGER,
    totalspend REAL,
    aveperhead REAL
);

-- The takings of all workstations: the fields of dailytrans without id.
CREATE TABLE ALLdailytrans (
    cashpaid REAL,
    cardpaid REAL,
    voucherpaid REAL,
    chequepaid REAL,
    tabpaid REAL,
    guests INTEGER,
    cashreceived REAL,
    depcardpaid REAL,
    depchequepaid REAL,
    depcashpaid REAL,
    depgiftpaid REAL,
    functionvalue REAL
);

-- Items sold in the shift. The shift close copies these rows into valuestocksales by position:
-- both tables keep the same fields in the same order.
CREATE TABLE shiftstocksales (
    id REAL,
    item TEXT COLLATE NOCASE,
    qty REAL,
    unit TEXT COLLATE NOCASE,
    ori TEXT COLLATE NOCASE,                      -- sales group
    sval REAL,
    ldate TEXT
);

CREATE TABLE valuestocksales (
    id REAL,
    item TEXT COLLATE NOCASE,
    qty REAL,
    unit TEXT COLLATE NOCASE,
    ori TEXT COLLATE NOCASE,
    sval REAL,
    ldate TEXT
);

-- The five yearly item-sales tables; security.interval names the one in use.
CREATE TABLE stocksales1 (
    ProductName TEXT COLLATE NOCASE,
    currentyear INTEGER,
    datesoldlast TEXT,
    origin TEXT COLLATE NOCASE,
    jan REAL, feb REAL, mar REAL, apr REAL, may REAL, jun REAL,
    jul REAL, aug REAL, sep REAL, Oct REAL, nov REAL, dec REAL,
    soldtotal REAL
);

CREATE TABLE stocksales2 (
    ProductName TEXT COLLATE NOCASE,
    currentyear INTEGER,
    datesoldlast TEXT,
    origin TEXT COLLATE NOCASE,
    jan REAL, feb REAL, mar REAL, apr REAL, may REAL, jun REAL,
    jul REAL, aug REAL, sep REAL, Oct REAL, nov REAL, dec REAL,
    soldtotal REAL
);

CREATE TABLE stocksales3 (
    ProductName TEXT COLLATE NOCASE,
    currentyear INTEGER,
    datesoldlast TEXT,
    origin TEXT COLLATE NOCASE,
    jan REAL, feb REAL, mar REAL, apr REAL, may REAL, jun REAL,
    jul REAL, aug REAL, sep REAL, Oct REAL, nov REAL, dec REAL,
    soldtotal REAL
);

CREATE TABLE stocksales4 (
    ProductName TEXT COLLATE NOCASE,
    currentyear INTEGER,
    datesoldlast TEXT,
    origin TEXT COLLATE NOCASE,
    jan REAL, feb REAL, mar REAL, apr REAL, may REAL, jun REAL,
    jul REAL, aug REAL, sep REAL, Oct REAL, nov REAL, dec REAL,
    soldtotal REAL
);

CREATE TABLE stocksales5 (
    ProductName TEXT COLLATE NOCASE,
    currentyear INTEGER,
    datesoldlast TEXT,
    origin TEXT COLLATE NOCASE,
    jan REAL, feb REAL, mar REAL, apr REAL, may REAL, jun REAL,
    jul REAL, aug REAL, sep REAL, Oct REAL, nov REAL, dec REAL,
    soldtotal REAL
);

-- Gift vouchers sold and not yet redeemed.
CREATE TABLE unredvoucher (
    voucherid REAL,
    vouchervalue REAL,
    voucherdate TEXT,
    vouchertime TEXT,
    voucherstaff TEXT COLLATE NOCASE
);

CREATE TABLE voucherlog (
    voucherid TEXT COLLATE NOCASE,
    voucherdate TEXT,
    vouchertime TEXT COLLATE NOCASE,
    voucherstaff TEXT COLLATE NOCASE,
    voucherval REAL,
    comment TEXT COLLATE NOCASE
);

------------------------------------------------------------------------------------------------
-- Cash drawer
------------------------------------------------------------------------------------------------

-- No row, or an amount of 0, means no float has been counted for the shift.
CREATE TABLE startingfloat (
    amount REAL,
    "Date" TEXT,
    "Time" TEXT,
    who TEXT COLLATE NOCASE
);

CREATE TABLE cashdrawerlog (
    ldate TEXT,
    ltime TEXT,
    staffname TEXT COLLATE NOCASE,
    comment1 TEXT COLLATE NOCASE,
    comment2 TEXT COLLATE NOCASE,
    comment3 TEXT COLLATE NOCASE,
    stationid TEXT COLLATE NOCASE
);

-- The shift's cash put into the drawer (cashadded) or taken out of it (expenses) outside a sale.
CREATE TABLE shiftaddexp (
    ldate TEXT,
    cashadded REAL,
    expenses REAL,
    staffname TEXT COLLATE NOCASE,
    reason TEXT COLLATE NOCASE
);

------------------------------------------------------------------------------------------------
-- Customers, bookings and functions
------------------------------------------------------------------------------------------------

-- The customer screens read whole rows by position: keep these nineteen fields in this order.
CREATE TABLE loyalty (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    cname TEXT COLLATE NOCASE,
    Address TEXT COLLATE NOCASE,
    suburb TEXT COLLATE NOCASE,
    postcode TEXT COLLATE NOCASE,
    phone TEXT COLLATE NOCASE,
    state TEXT COLLATE NOCASE,
    balancespent REAL,
    percentdiscount REAL,
    lastspend REAL,
    people INTEGER,
    lasttable TEXT COLLATE NOCASE,
    comment TEXT COLLATE NOCASE,
    birthdate TEXT,
    email TEXT COLLATE NOCASE,
    lastvisit TEXT,
    balance REAL,
    "limit" REAL,
    phone2 TEXT COLLATE NOCASE
);

CREATE TABLE custtrans (
    customerid REAL,
    transdate TEXT,
    moneyspend REAL,
    moneypaid REAL,
    Description TEXT COLLATE NOCASE,
    billno TEXT COLLATE NOCASE,
    lastvisit TEXT
);

-- Exactly the fields the start-up creates when the table is missing, in that order.
CREATE TABLE bookings (
    bname TEXT COLLATE NOCASE,
    reference TEXT COLLATE NOCASE,
    btime TEXT COLLATE NOCASE,
    bdate TEXT,
    btable TEXT COLLATE NOCASE,
    guests REAL,
    phone TEXT COLLATE NOCASE,
    staff TEXT COLLATE NOCASE,
    datebooked TEXT,
    timebooked TEXT,
    custpref TEXT COLLATE NOCASE,
    custbirthday TEXT COLLATE NOCASE,
    custid REAL
);

-- The function screen reads whole rows by position: keep these 23 fields in this order.
CREATE TABLE functions (
    bookingid TEXT COLLATE NOCASE,
    "Date" TEXT,
    WeekDay TEXT COLLATE NOCASE,
    bookingtime TEXT COLLATE NOCASE,
    customerid TEXT COLLATE NOCASE,
    cname TEXT COLLATE NOCASE,
    people REAL,
    costperhead REAL,
    paid REAL,
    balance REAL,
    "table" TEXT COLLATE NOCASE,
    lastalteredby TEXT COLLATE NOCASE,
    customerphone TEXT COLLATE NOCASE,
    balancedueby TEXT,
    streetaddress TEXT COLLATE NOCASE,
    suburb TEXT COLLATE NOCASE,
    postcode REAL,
    state TEXT COLLATE NOCASE,
    occassion TEXT COLLATE NOCASE,
    taxvalue REAL,
    taxname TEXT COLLATE NOCASE,
    comment TEXT COLLATE NOCASE,
    taxperc REAL
);

------------------------------------------------------------------------------------------------
-- Stock and suppliers
------------------------------------------------------------------------------------------------

-- Raw ingredients, looked up by name.
CREATE TABLE bulkstock (
    stockname TEXT COLLATE NOCASE,
    qty REAL,
    unit TEXT COLLATE NOCASE,
    lastpurchprice REAL,
    reorder REAL,
    vendorid TEXT COLLATE NOCASE,
    barcode TEXT COLLATE NOCASE
);

-- Raw-stock movements.
CREATE TABLE rawlog (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ldate TEXT,
    ltime TEXT,
    ProductName TEXT COLLATE NOCASE,
    addqty REAL,
    remqty REAL,
    comment TEXT COLLATE NOCASE,
    unit TEXT COLLATE NOCASE
);

CREATE TABLE expenserecords (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ldate TEXT,
    rname TEXT COLLATE NOCASE,
    reason TEXT COLLATE NOCASE,
    amount REAL,
    method TEXT COLLATE NOCASE
);

-- Suppliers and expense accounts, known everywhere by CompanyName; balance is the money paid to
-- the account.
CREATE TABLE vendorcards (
    vendorid INTEGER PRIMARY KEY AUTOINCREMENT,
    CompanyName TEXT COLLATE NOCASE,
    contactname TEXT COLLATE NOCASE,
    contactphone TEXT COLLATE NOCASE,
    streetaddress TEXT COLLATE NOCASE,
    suburb TEXT COLLATE NOCASE,
    postcode TEXT COLLATE NOCASE,
    state TEXT COLLATE NOCASE,
    balance REAL
);

------------------------------------------------------------------------------------------------
-- End of shift
------------------------------------------------------------------------------------------------

-- The day's figures; a day may have several rows. A shift's gross sales are one row, found
-- again by the workstation and the start of its shift (the last Z-read before it), so that a
-- reprint of its end-of-shift report changes that row instead of adding another.
CREATE TABLE profitloss (
    ldate TEXT,
    totalsales REAL,
    expensespaid REAL,
    wagespaid REAL,
    stationid TEXT COLLATE NOCASE,
    shiftstart TEXT
);

-- One row a completed shift of a workstation: its takings and its count.
CREATE TABLE zread (
    ldate TEXT,
    timedone TEXT,
    staffdone TEXT COLLATE NOCASE,
    cashpaid REAL,
    cardpaid REAL,
    chequepaid REAL,
    voucheraname TEXT COLLATE NOCASE,
    voucherapaid REAL,
    voucherbname TEXT COLLATE NOCASE,
    voucherbpaid REAL,
    vouchercname TEXT COLLATE NOCASE,
    vouchercpaid REAL,
    totalsales REAL,
    balance REAL,
    totalguests INTEGER,
    workstationid TEXT COLLATE NOCASE,
    cashadded REAL,
    cashexpense REAL
);

-- One row: when this workstation last completed a shift, the start of the shift now running.
CREATE TABLE zreadtimes (
    lastzreaddate TEXT,
    lastzreadtime TEXT
);

------------------------------------------------------------------------------------------------
-- Recording a payment exactly once
------------------------------------------------------------------------------------------------

-- Shared: one row a recorded payment, written in the payment's own commit, so that an id is
-- recorded at most once; localdelta holds the workstation's local changes of that payment as
-- data, applied again at its next start when it died between the shared and the local commit.
CREATE TABLE payjournal (
    payid TEXT COLLATE NOCASE PRIMARY KEY,
    stationid TEXT COLLATE NOCASE,
    kind TEXT COLLATE NOCASE,
    created TEXT,
    billno TEXT COLLATE NOCASE,
    tableid TEXT COLLATE NOCASE,
    localdelta TEXT
);
CREATE INDEX payjournal_station ON payjournal (stationid);

-- Local: the payments whose local changes this database holds.
CREATE TABLE payapplied (
    payid TEXT COLLATE NOCASE PRIMARY KEY
);

-- One open bill a table id, compared without regard to case as every lookup compares it.
CREATE UNIQUE INDEX tables_TableId ON tables (TableId COLLATE NOCASE);
-- One row a served table.
CREATE UNIQUE INDEX active_table ON active ("table" COLLATE NOCASE);
-- A shift's row of the day's figures, found again at each print of its report.
CREATE INDEX profitloss_shift ON profitloss (stationid, shiftstart);
-- One open gift voucher an id, whichever workstation sells it.
CREATE UNIQUE INDEX unredvoucher_voucherid ON unredvoucher (voucherid);
-- The member list searched by the beginning of a name; the bookings of a day in time order.
CREATE INDEX loyalty_cname ON loyalty (cname);
CREATE INDEX bookings_bdate ON bookings (bdate, btime);
-- The taxes collected by tax and day, as the tax reports list them and a sale finds its tax's
-- row of the day.
CREATE INDEX taxcollected_taxname ON taxcollected (taxname, datecollected);
-- The journals' records by their day, as the journals and their reports read a period, so that
-- a period costs its own rows rather than the years kept before it.
CREATE INDEX savedbills_ldate ON savedbills (ldate);
CREATE INDEX expenserecords_ldate ON expenserecords (ldate);
CREATE INDEX zread_ldate ON zread (ldate);
CREATE INDEX profitloss_ldate ON profitloss (ldate);
CREATE INDEX taxcollected_datecollected ON taxcollected (datecollected);
CREATE INDEX valuestocksales_ldate ON valuestocksales (ldate);
CREATE INDEX rawlog_ldate ON rawlog (ldate);
