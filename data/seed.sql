-- The rows a new database ships with. Run after schema.sql.
-- The installer writes what depends on the install itself (security.cldate, the install date,
-- and setup.workstationid, this computer's name); a field left empty reads as not set.

-- The settings row. On a new install the shared database is the product folder's own file, so
-- local and shared are one row. Secure mode with clocking on; the bill-number counter starts at
-- 0 so that the first bill gets 1. The printers are the spool printers
-- a new install has; the pole display is off until one is chosen. The waiter
-- of a table is chosen from the staff list. The three menus carry the names their buttons
-- are known by until the owner names them.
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
    billprinter, reportprinter, foodprinter, drinkprinter, poleprinter,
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
    'bill', 'report', 'kitchen', 'bar', 'na',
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
