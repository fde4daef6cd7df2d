// The help texts of the preferences screen's "Info" and "More Info" buttons.
#include "common/dialogs/dialogs.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

// A notice that begins with its heading and a line of "=".
QString headed(const QString& heading, int rule, std::initializer_list<QString> body) {
    // The rule's length comes from the caller and is not derived from the heading: a rule of 30
    // under "OPEN POS" gives the eight-letter heading, a carriage return, thirty "=" signs,
    // another carriage return and then the body. Changing a heading therefore leaves its line as
    // long as it was.
    return heading + QLatin1Char('\r') + QString(rule, QLatin1Char('=')) + QLatin1Char('\r') +
           format::lines(body);
}

}  // namespace

// Builds the text and returns it without showing it or touching the form's state. The key is the
// button's name, compared exactly and with letter case, so renaming a button without changing its
// string here sends it to the empty result at the end.
QString setupform::infotext(const QString& button) {
    // The four ways of applying the change named here match what loadmoneyandpricecheck fills
    // beside Slider1: allprice, drinkprice, catprice for one department and menuprice for one
    // menu.
    if (button == QLatin1String("Command1"))
        return headed(
            QStringLiteral("INCREASE OR DECREASE ITEM PRICING"), 47,
            {QStringLiteral("If flexible pricing is required, then simply move the slider to the "
                            "required pricing."),
             QStringLiteral("Increase or reduction,marked in Percentage %"),
             QStringLiteral("and select how it will be applied - either to all prices, drinks "
                            "only, one specific Department or one complete MENU only"),
             QStringLiteral("Leave the slider in the middle on 0% of you want to use the pricing "
                            "as per orignal setup in the ITEM I SELL setup form"),
             QStringLiteral("You also can alter the pricing using the Configure Price option")});
    // This text and the one for Command14 describe opposite modes: one shared drawer and tables
    // open to everyone, against change and tables kept by each waiter. A change to either mode may
    // need both texts altered.
    if (button == QLatin1String("Command13"))
        return headed(
            QStringLiteral("OPEN POS"), 30,
            {QStringLiteral("The business carries all the cash: one cash drawer for the whole "
                            "shift."),
             QStringLiteral("The shift begins when the float (starting cash) is counted."),
             QStringLiteral("All tables are open to all staff members."),
             QStringLiteral("The shift ends when all tables are paid, and one end of shift report "
                            "is issued.")});
    if (button == QLatin1String("Command14"))
        return headed(
            QStringLiteral("SECURE POS"), 30,
            {QStringLiteral("Each waiter carries his or her own change and the payments taken."),
             QStringLiteral("A shift is kept for each waiter, from clocking in to clocking out."),
             QStringLiteral("A table is open only to the staff member who opened it."),
             QStringLiteral("Each waiter's end of shift report is printed when the waiter clocks "
                            "out.")});
    // The limit of three follows the three fields that loadserviceandstock reads: vouchera,
    // voucherb and voucherc, shown in v1, v2 and v3.
    if (button == QLatin1String("Command15"))
        return format::lines({QStringLiteral("Up to three kinds of vouchers can be named here."),
                              QStringLiteral("Use them for the meals or drinks of the owner or "
                                             "of the staff.")});
    if (button == QLatin1String("Command16"))
        return format::lines(
            {QStringLiteral("Every table that is opened has its own timer."),
             QStringLiteral("A table that had no sales within the Service Interval shows a "
                            "warning triangle.")});
    if (button == QLatin1String("Command17"))
        return format::lines(
            {QStringLiteral("An Open (live) Cash Drawer needs a pincode only once per shift."),
             QStringLiteral("It suits quick service businesses.")});
    // The two presets are loaded separately, the percentage from percentpreset and the access code
    // from percentkey. The range of 1 to 4 is only wording here; nothing in this function checks
    // it.
    if (button == QLatin1String("Command18"))
        return format::lines(
            {QStringLiteral("The Customer Discount percentage and the access code (1 to 4) needed "
                            "to give it can be preset here."),
             QStringLiteral("With a percentage of 0 the order screen asks for the discount each "
                            "time.")});
    // The link to the Secure POS mode is told only here; the text of Command14 does not mention
    // it, so a change to that link has to be made in this entry.
    if (button == QLatin1String("Command19"))
        return format::lines(
            {QStringLiteral("The Staff Performance system records the sales of each staff member "
                            "for the monthly and yearly reports."),
             QStringLiteral("It requires a pincode to print orders, and it is switched on by the "
                            "Secure POS mode.")});
    if (button == QLatin1String("Command20"))
        return format::lines(
            {QStringLiteral("The Loyalty Customer system, or a name on the bill, is reached "
                            "through PERSONALISE BILL on the bill.")});
    // The folder is shown in btext, but a restore reads the stored backupstring instead. A folder
    // picked on the screen is therefore not the one restored from until it has been stored.
    if (button == QLatin1String("Command21"))
        return format::lines(
            {QStringLiteral("Choose the drive and the folder for the copy of the database."),
             QStringLiteral("The copy is made at every finished shift.")});
    if (button == QLatin1String("Command22"))
        return format::lines(
            {QStringLiteral("The automated group booking system opens the booked tables with the "
                            "name, the total and the deposits, and keeps track of the bookings "
                            "and the deposits."),
             QStringLiteral("This hour sets when it looks at the bookings; it should be after the "
                            "end of the shift.")});
    if (button == QLatin1String("Command23"))
        return format::lines(
            {QStringLiteral("The clock in and clock out requirement of the wages "
                            "system can be switched off here.")});
    // This path is loaded from the local record, field datalocation, and not from the shared one:
    // a workstation has to know where the shared database is before it can open it.
    if (button == QLatin1String("Command24"))
        return headed(QStringLiteral("Informatiom"), 33,
                      {QStringLiteral("Choose the path of the main (shared) database."),
                       QStringLiteral("It lets several workstations work together on a "
                                      "network.")});
    if (button == QLatin1String("Command25"))
        return format::lines(
            {QStringLiteral("The most popular items of the chosen department are highlighted in "
                            "yellow."),
             QStringLiteral("This sets how many of them are highlighted.")});
    // The figures 255 and 47 are plain text and are not taken from any constant, so they have to
    // be changed by hand if the number of tables changes.
    if (button == QLatin1String("Command26"))
        return format::lines(
            {QStringLiteral("YES: a Table Plan on a separate screen, with up to 255 tables."),
             QStringLiteral("NO: 47 table buttons beside the bill.")});
    // The rate multiplies the local amount: 10.00 at 2 gives 20.00, and 10.00 at 0.5 gives 5.00.
    // The fixed "1" that loadscreenframe puts in currlabel stands for the same single local unit,
    // so both must keep the same direction.
    if (button == QLatin1String("Command27"))
        return headed(
            QStringLiteral("SECOND CURRENCY EXCHANGE RATE"), 42,
            {QStringLiteral("A bill can be paid in a second currency at the exchange rate given "
                            "here: 1 of the local currency equals the rate in the second "
                            "currency."),
             QStringLiteral("Example: at a rate of 2, a bill of 10.00 is paid with 20.00 of the "
                            "second currency."),
             QStringLiteral("Example: at a rate of 0.5, a bill of 10.00 is paid with 5.00 of the "
                            "second currency."),
             QStringLiteral("Leaving the exchange rate and the 2nd symbol empty alters only the "
                            "local symbol.")});
    // Two notices in one: the inner headed() call returns a complete block with its own heading
    // and rule, and that block is passed as the last line of the outer body. The two empty strings
    // before it keep the blocks apart.
    if (button == QLatin1String("infobutt"))
        return headed(QStringLiteral("TABLE SERVICE LIST"), 33,
                      {QStringLiteral("The waiters pick their name from a list when they open a "
                                      "table."),
                       QString(), QString(),
                       headed(QStringLiteral("Table Service Pincode"), 31,
                              {QStringLiteral("The waiters enter their pincode on an on-screen "
                                              "keyboard when they open a table.")})});
    // The code described here is shown in delaccess, which loadscreenframe fills from the intranet
    // record and not from the shared settings row. It is a lowest level, so entering 3 is meant to
    // admit codes 3 and 4.
    if (button == QLatin1String("delinfobutt"))
        return headed(QStringLiteral("DELETING ITEMS"), 29,
                      {QStringLiteral("Control who may remove items from a bill after they were "
                                      "ordered from the bar or the kitchen."),
                       QStringLiteral("Enter the lowest access code (1,2,3 or 4) allowed to do "
                                      "so.")});
    // The three scopes in the last sentence correspond to settings read in loadserviceandstock:
    // stockcontroldrink for drinks only, and stockcontrolspecials with specialcat for one
    // department.
    if (button == QLatin1String("stockinfo"))
        return headed(
            QStringLiteral("STOCK CONTROL INFO"), 27,
            {QStringLiteral("Stock is the ingredients of the items sold: a glass of cola is "
                            "served from a can of cola of 330 ml."),
             QStringLiteral("Deliveries are entered as ingredients, and each serve sold reduces "
                            "the stock level."),
             QStringLiteral("A low stock level raises a warning, and a report of the stock "
                            "transactions can be printed."),
             QStringLiteral("Stock control works for all items, for drinks only or for one "
                            "department.")});
    // A name that matches no entry gives a null string, which isEmpty() also reports as empty, so
    // a caller can tell that there is no help text to show.
    return QString();
}

}  // namespace tillora::preferences
