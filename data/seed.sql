-- The rows a new database ships with. Run after schema.sql.
-- The installer writes what depends on the install itself (security.cldate, the install date,
-- and setup.workstationid, this computer's name); a field left empty reads as not set.

-- The settings row. On a new install the shared database is the product folder's own file, so
-- local and shared are one row. Secure mode with clocking on; the bill-number counter starts at
-- 0 so that the first bill gets 1. The printers are the spool printers a new install has, and
-- the drawer, as a rule, hangs on the bill printer; the pole display is off, and no cash drawer
-- or paper cut is set up, until they are chosen. The
-- waiter of a table is chosen from the staff list. The three menus carry the names their
-- buttons are known by until the owner names them.
INSERT INTO setup (
    datalocation,
    foodcopies, drinkcopies,
    checkprice, checkpricecat, pricemenu,
    currsymbol, xrate, xsymbol,
    lunchstart,
    vouchera, voucherb, voucherc,
    bcc, wcc, Nodes,
    domistring,
    billno,
    billprinter, reportprinter, foodprinter, drinkprinter, poleprinter, drawprinter,
    cashdrawer, partcut, fullcut,
    onnetwork,
    maname, mbname, mcname
) VALUES (
    'c:\tillora',
    1, 1,
    0, '-', '-',
    '$', 0, '-',
    5,
    'Name me', 'Name me', 'Name me',
    0, 1, 0,
    '1111111111111111',
    0,
    'bill', 'report', 'kitchen', 'bar', 'na', 'bill',
    0, 0, 0,
    1,
    'MENU A', 'MENU B', 'MENU C'
);

-- The drawer is unlocked and nobody is in charge; the first item-sales table is in use.
INSERT INTO security (sec, drawlive, drawincharge, drawinchargeaccess, cashindrawer, interval, cldate)
VALUES ('0', 0, '0', '4', 0, 1, NULL);

-- Options row: any member may delete a sent item.
INSERT INTO intranet (Text) VALUES ('1');

-- The one manager a new business starts with, the same member a business reset creates.
INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Manager', 8605, '4');

-- The printer models the devices screen offers for the cash drawer, with the code bytes sent after
-- ESC: "p", the drawer, the pulse on and off times on ESC/POS printers; BEL, the pulse times and
-- BEL again in the line mode of Star printers. Then the ESC t number of the model's table with
-- the euro: WPC1252 (16) where the model has it, else PC858 (19), the one most ESC/POS printers
-- have; Star's line mode selects its tables by another command and keeps PC437 (0). The start-up
-- upgrade gives an older database the same numbers.
INSERT INTO printerlist (printername, chr1, chr2, Chr3, Chr4, codepage) VALUES
    ('Bixolon SRP-350', 112, 0, 25, 250, 16),
    ('Citizen CT-S310', 112, 0, 25, 250, 19),
    ('Epson TM-T20', 112, 0, 25, 250, 16),
    ('Epson TM-T88', 112, 0, 25, 250, 16),
    ('Epson TM-T88 (second drawer)', 112, 1, 25, 250, 16),
    ('Epson TM-U220', 112, 0, 25, 250, 16),
    ('Generic ESC/POS', 112, 0, 25, 250, 19),
    ('Star TSP100 (line mode)', 7, 11, 55, 7, 0);
