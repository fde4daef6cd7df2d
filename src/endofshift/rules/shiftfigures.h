#pragma once

#include <QString>
#include <array>

#include "common/money/money.h"
#include "endofshift/rules/shiftrecords.h"

// The figures of the end-of-shift report, formed from the count screen and the shift's records.
namespace tillora::endofshift {

// The count screen as the report reads it: its boxes and labels as they stand, the member
// finishing the shift and the cash customers handed over.
struct CountScreen {
    QString cashdockets;  // cash sales
    QString cardtext;
    QString chequetext;
    QString functext;  // prepaid (function) deposits carried into bills
    QString gifttext;  // sales paid by gift cards and vouchers
    QString depcashtext;
    QString depcardtext;
    QString depchequetext;
    QString depgifttext;
    QString floattext;  // the starting float
    QString floatleft;  // the float left for the next shift
    QString shouldtotaltext;
    QString cashtotal;
    QString balance;
    QString cashtotake;
    QString usertext;
    double shiftcashreceived = 0;
};

// The amount a box shows, to the cent: the number its text writes, read whole, thousands
// separators and all ("2,345.75" is 2345.75); an empty box, or one that shows no number, is 0.
Money boxamount(const QString& text);

// Each figure is rounded to the cent (halves away from zero) as it is formed, and the later
// figures are formed from the rounded ones.
struct ReportFigures {
    // Sales: net = cash + card + cheque + prepaid deposits; gross = net + vouchers.
    Money cash, card, cheque, prepaid, net, vouchers, gross;
    // Function deposits taken, by tender, and their total.
    Money depcash, depcard, depcheque, depgift, deposits;
    // The cash breakdown: A = received + starting float; B = A + cash added; C = B - cash taken
    // out; D = C - float left; E = D + cash deposits.
    Money received, startingfloat, subtotalA;
    Money cashadded, subtotalB;  // cash added: every movement's
    Money cashout, subtotalC;    // cash taken out: the movements listed, those above 0
    Money floatleft, subtotalD, subtotalE;
    // The physical count as the count screen shows it.
    Money shouldbe, counted, difference, totake;
    // Every workstation's items sold, a total a group; taxes; tips of the rows listed.
    std::array<Money, kSalesGroups.size()> grouptotals;
    Money taxes, cashtips, cardtips;
};

ReportFigures reportfigures(const CountScreen& screen, const ShiftRecords& records);

// A tip is listed when it shows as more than 0.00.
bool listedtip(Money tip);

}  // namespace tillora::endofshift
