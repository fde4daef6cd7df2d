/*
 * Records what happens to the cash in the drawer: cash and tips added, payouts, wages, openings
 * without a reason, counts and floats. Movements that open the drawer hand their writes to
 * recorded as a lambda; it runs them inside a DrawerUnit, kicks the drawer and commits only if the
 * kick did not fail. Counts and floats use a DrawerUnit directly and send no kick. The id
 * identifies the event, so a call with an id already recorded writes, prints and opens nothing.
 */
#include "drawer/rules/movements.h"

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "drawer/rules/printouts.h"

namespace tillora::drawer {

namespace {

QString logAmount(Money amount) {
    return amount.format(QString::fromLatin1(kLogAmount));
}

// Writes a movement's records, opens the drawer and commits: a drawer that will not open
// leaves nothing recorded.
template <class Write>
Moved recorded(DrawerDatabases& dbs, const QString& id, const QString& kind,
               const DrawerDevice& drawer, PortTest test, Write&& write) {
    DrawerUnit unit(dbs, id, kind);
    // NotAttached says here only that this call sent no kick; Stood::Before tells the caller why.
    if (unit.recordedbefore()) return {Kick::NotAttached, Stood::Before};
    // The writes run before the kick, so an exception from one of them leaves the drawer shut.
    write(unit);
    const Kick kick = opencashdrawer(drawer, test);
    // Only Kick::Failed leaves here, without a commit. NotAttached and NoPort count as opened, so
    // a workstation without a drawer still records its movements. Callers must look at the kick
    // first: Whole beside Failed does not mean that anything was recorded.
    if (!opened(kick)) return {kick, Stood::Whole};
    return {kick, unit.commit()};
}

// The pincode of the one member of that name; none when no member or several have it.
std::optional<QString> pincodeOf(db::Database& shared, const QString& staffname) {
    const db::Recordset members = db::Recordset::select(
        shared, QStringLiteral("SELECT pincode FROM stafflist WHERE staffname = ?"), {staffname});
    // The count is checked because a name may belong to several members. With two of the same name
    // no pincode is returned, and the tip is credited to neither rather than to the wrong one.
    if (members.recordCount() != 1 || members.isNull(QStringLiteral("pincode"))) return {};
    return QString::number(members.integer(QStringLiteral("pincode")));
}

// Adds a cash tip to the first staff shift row of the member with that pincode.
void creditcashtip(db::Database& shared, const QString& pincode, Money tip) {
    const db::Recordset row = db::Recordset::select(
        shared,
        QStringLiteral(
            "SELECT rowid AS rid, cashtips FROM staffshiftsales WHERE id = ? ORDER BY rowid "
            "LIMIT 1"),
        {pincode});
    // Without a shift row there is nothing to credit here; the tip still stands in the tips table
    // and in the log row that addcash writes.
    if (row.isEmpty()) return;
    shared.execute(QStringLiteral("UPDATE staffshiftsales SET cashtips = ? WHERE rowid = ?"),
                   {(Money::fromDouble(row.number(QStringLiteral("cashtips"))) + tip).toDouble(),
                    row.integer(QStringLiteral("rid"))});
}

// Adds `amount` to a field of the first row `where` selects; false when there is none.
bool addToFirst(db::Database& db, const QString& table, const QString& field, const QString& where,
                const QVariantList& params, Money amount) {
    // The table and field names are quoted, but `where` goes into the statement as it stands.
    // Callers must pass fixed text there and hand their values over in `params`.
    const db::Recordset row = db::Recordset::select(
        db,
        QStringLiteral("SELECT rowid AS rid, %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT 1")
            .arg(db::quoteName(field), db::quoteName(table), where),
        params);
    if (row.isEmpty()) return false;
    // The new value is worked out from the row just read, so a field of 120.00 and an amount of
    // 30.00 are written back as 150.00. Only that rowid changes, even when `where` matches more
    // rows.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                   .arg(db::quoteName(table), db::quoteName(field)),
               {(Money::fromDouble(row.number(field)) + amount).toDouble(),
                row.integer(QStringLiteral("rid"))});
    return true;
}

void addexpense(db::Database& shared, const QString& receiver, const QString& reason,
                Money amount) {
    // A null reason is stored as NULL and an empty one as empty text; paywages passes a null one
    // because its text is already in the receiver.
    shared.execute(QStringLiteral("INSERT INTO expenserecords (ldate, rname, reason, amount, "
                                  "method) VALUES (?, ?, ?, ?, 'Cash')"),
                   {clock::today(), receiver, reason.isNull() ? QVariant() : QVariant(reason),
                    amount.toDouble()});
}

}  // namespace

Moved addcash(DrawerDatabases& dbs, const QString& id, const Operator& op,
              const DrawerDevice& drawer, CashIn kind, Money amount) {
    const bool tips = kind == CashIn::Tips;
    const QString reason = tips ? QStringLiteral("Added Cash Tips") : QStringLiteral("Added Cash");
    const QString movement = tips ? QStringLiteral("cashtips") : QStringLiteral("cashadded");
    // With an empty port, added cash ends as NoPort, which counts as opened, so it is still
    // recorded. Payouts, wages and openings pass PortTest::None instead and go on to the printer's
    // driver in that case.
    return recorded(dbs, id, movement, drawer, PortTest::SkipEmptyPort, [&](DrawerUnit& unit) {
        writecashdrawer(unit.shared(), {op.staffname, reason, QStringLiteral("0"),
                                        logAmount(amount), op.stationid});
        unit.addshiftmovement({op.staffname, reason, amount, std::nullopt});
        if (tips) {
            unit.shared().execute(
                QStringLiteral("INSERT INTO tips (tvalue, ldate, staff) VALUES (?, ?, ?)"),
                {amount.toDouble(), clock::today(), op.staffname});
            if (const auto pincode = pincodeOf(unit.shared(), op.staffname))
                creditcashtip(unit.shared(), *pincode, amount);
        }
        unit.addcashindrawer(amount);
    });
}

Moved payout(DrawerDatabases& dbs, const QString& id, const Operator& op,
             const DrawerDevice& drawer, const Payout& p) {
    // The result of the vendorcards update is not used: a receiver without a card there is paid
    // and recorded all the same. The name is trimmed for that lookup only; the log and the expense
    // record keep it as given.
    return recorded(
        dbs, id, QStringLiteral("payout"), drawer, PortTest::None, [&](DrawerUnit& unit) {
            // The supplier's card is found by its name as a value, letter case aside.
            addToFirst(unit.shared(), QStringLiteral("vendorcards"), QStringLiteral("balance"),
                       QStringLiteral("CompanyName = ?"), {p.receiver.trimmed()}, p.amount);
            // A shift movement carries cash coming in as its third value and cash going out as its
            // fourth, with the other one left without a value. addcash fills the third, payouts
            // and wages the fourth.
            unit.addshiftmovement({op.staffname, p.reason, std::nullopt, p.amount});
            if (p.printout) printpayment(op.staffname, p.amount, p.reason);
            writecashdrawer(unit.shared(), {op.staffname, QStringLiteral("Paid:") + p.receiver,
                                            logAmount(p.amount), p.reason, op.stationid});
            addexpense(unit.shared(), p.receiver, p.reason, p.amount);
            // Read once, so that the lookup and the insert below use the same day even if midnight
            // passes between them.
            const QDate today = clock::today();
            // The first payout of a day finds no row and inserts one; later ones add to it, so
            // 30.00 and then 20.00 leave expensespaid at 50.00.
            if (!addToFirst(unit.shared(), QStringLiteral("profitloss"),
                            QStringLiteral("expensespaid"), QStringLiteral("ldate = ?"), {today},
                            p.amount))
                unit.shared().execute(
                    QStringLiteral("INSERT INTO profitloss (ldate, expensespaid) VALUES (?, ?)"),
                    {today, p.amount.toDouble()});
            // The running cash is changed by a signed amount, so money leaving the drawer goes in
            // negated.
            unit.addcashindrawer(-p.amount);
        });
}

QString wagestext(const QString& staffmember) {
    return QStringLiteral("Paid ") + staffmember + QStringLiteral(" Wages in Cash");
}

Moved paywages(DrawerDatabases& dbs, const QString& id, const Operator& op,
               const DrawerDevice& drawer, const QString& staffmember, Money amount) {
    // One text serves as the reason in the log, the reason of the shift movement and the receiver
    // of the expense record, so the three agree.
    const QString text = wagestext(staffmember);
    return recorded(dbs, id, QStringLiteral("wages"), drawer, PortTest::None,
                    [&](DrawerUnit& unit) {
                        // "cash" marks the wage for the time clock until it settles the wages.
                        writecashdrawer(unit.shared(), {op.staffname, text, QStringLiteral("cash"),
                                                        logAmount(amount), op.stationid});
                        unit.addshiftmovement({op.staffname, text, std::nullopt, amount});
                        addexpense(unit.shared(), text, QString(), amount);
                        unit.addcashindrawer(-amount);
                    });
}

Moved openforotherreason(DrawerDatabases& dbs, const QString& id, const Operator& op,
                         const DrawerDevice& drawer) {
    return recorded(
        dbs, id, QStringLiteral("opening"), drawer, PortTest::None, [&](DrawerUnit& unit) {
            // No money moves, so the log row is the only record written: both of its value texts
            // are dashes, and neither a shift movement nor the running cash is involved.
            writecashdrawer(unit.shared(),
                            {op.staffname, QStringLiteral("Opened with no Reason given"),
                             QStringLiteral("-"), QStringLiteral("-"), op.stationid});
        });
}

Stood recordcount(DrawerDatabases& dbs, const QString& id, const Operator& op,
                  const QString& required, const QString& actual) {
    DrawerUnit unit(dbs, id, QStringLiteral("count"));
    if (unit.recordedbefore()) return Stood::Before;
    // The required and the counted cash are logged as the texts handed in. No difference is worked
    // out from them, and no amount is added to the running cash.
    writecashdrawer(unit.shared(), {op.staffname, QStringLiteral("Counted Cash"),
                                    QStringLiteral("Required:") + required,
                                    QStringLiteral("Actual:") + actual, op.stationid});
    unit.markdrawer(QStringLiteral("0"), op.staffname);
    return unit.commit();
}

Stood recordfloat(DrawerDatabases& dbs, const QString& id, const Operator& op, Money amount) {
    DrawerUnit unit(dbs, id, QStringLiteral("float"));
    if (unit.recordedbefore()) return Stood::Before;
    unit.markdrawer(QStringLiteral("0"), op.staffname);
    // The same amount is stored as the float, logged and added to the running cash under one
    // commit, so the three cannot stand apart.
    unit.storefloat(amount, op.staffname);
    writecashdrawer(unit.shared(), {op.staffname, QStringLiteral("Handled Float"),
                                    QStringLiteral("-"), logAmount(amount), op.stationid});
    unit.addcashindrawer(amount);
    return unit.commit();
}

}  // namespace tillora::drawer
