#pragma once

#include <QList>

#include "reports/report.h"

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

}  // namespace tillora::reports
