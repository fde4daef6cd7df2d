#pragma once

#include <QList>

#include "reports/report.h"
#include "reports/rules/salesjournals.h"

// Every report the system prints, by the report file name its callers run. Each subsystem
// keeps its reports' definitions in a function of its own, listed in catalogue.cpp.
namespace tillora::reports {

const QList<Definition>& catalogue();

// Order tickets and bill printing.
Definition reprinticket();  // "reprinticket.rpt": the tickets printed for one bill
Definition delivery();      // "delivery.rpt": the home-delivery log

// Gift vouchers.
Definition vouchersales();  // "vouchersales.rpt": the open vouchers, by id
Definition voucherlog();    // "voucherlog.rpt": the events of vouchers, selected by id

// Staff.
Definition staffinformation();  // "staffinformation.rpt": the staff list, in stored order
Definition staffdeletion();     // "staffdeletion.rpt": the deletions recorded, oldest first

// The staff's pay and sales (staffreports.cpp).
Definition wagereport();           // "wagereport.rpt": the time sheet's periods with their pay
Definition wagereporttips();       // "wagereporttips.rpt": the same with the periods' tips
Definition cashwages();            // "cashwages.rpt": the wages paid in cash, not yet processed
Definition staffhourhistory();     // "staffhourhistory.rpt": the wages journal, selected by days
Definition staffshifthistory();    // "staffshifthistory.rpt": the waiters' closed shifts,
                                   // selected by the member and the days
Definition staffsalesthismonth();  // "staffsalesthismonth.rpt" and the other periods: every
Definition staffsaleslastmonth();  // member's sales of the period, the highest first
Definition staffsalesthisyear();
Definition staffsaleslastyear();
Definition allstaffsales();  // "allstaffsales.rpt": every member's sales of the four periods

// Loyalty members and table bookings (customerreports.cpp).
Definition customerbalance();  // "customerbalance.rpt": a member's account journal, selected by
                               // the member's number and the days
Definition custbalance();      // "custbalance.rpt": every member's charges, payments and balance
Definition customercontact();  // "customercontact.rpt": every member's addresses and phones
Definition bookingname();      // "bookingname.rpt": the bookings by name
Definition bookingdate();      // "bookingdate.rpt": the bookings, selected by their day
Definition bookingtable();     // "bookingtable.rpt": the bookings by table
Definition functiondue();      // "functiondue.rpt": the functions by the day their balance is due
Definition functions();        // "function.rpt": the functions by their day

// The menu (menureports.cpp).
Definition inentory();  // "inentory.rpt": every item with its prices and ingredients
Definition menues();    // "menues.rpt": a menu's departments with their items, selected by menu

// Raw stock and suppliers (stockreports.cpp).
Definition rawinventory();   // "rawinventory.rpt": every raw product with its value
Definition outofstock();     // "outofstock.rpt": the raw products, selected by their quantity
Definition rawlog();         // "rawlog.rpt": the movements of raw products, selected by name
Definition vendorstock();    // "vendorstock.rpt": each supplier with the products it supplies
Definition vendors();        // "vendors.rpt": every supplier's contact and address
Definition vendorbalance();  // "vendorbalance.rpt": every supplier's money spent

// Expenses and the journals (journalreports.cpp).
Definition expense();            // "expense.rpt": the expenses of a period
Definition zread();              // "zread.rpt": the end-of-shift counts of a period
Definition taxcollected();       // "taxcollected.rpt": the taxes of a period, by tax and day
Definition taxcollectedshort();  // "taxcollectedshort.rpt": the taxes of a period, by tax
Definition profitloss();         // "profitloss.rpt": the day figures of a period
Definition cashdrawerlog();      // "cashdrawerlog.rpt": the drawer events the filters select

// The sales journals (salesreports.cpp).
Definition salessummery();     // "salessummery.rpt": the paid bills, selected by their day
Definition billreprint();      // "billreprint.rpt": the paid bill, selected by its number
Definition stockdailysales();  // "stockdailysales.rpt": the items sold in completed shifts, by day
Definition ingrediantqty();    // "ingrediantqty.rpt": the raw stock used and delivered, by day
// "stocksales1.rpt" to "stocksales5b.rpt": a yearly item-sales table's meals or drinks, by the
// day of the last sale, by month or for the year.
Definition stocksales(int table, QtyReport kind);

}  // namespace tillora::reports
