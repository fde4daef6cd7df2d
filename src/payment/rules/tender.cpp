/*
 * Pure arithmetic on the amounts of one payment, with nothing kept between calls. Typed text
 * becomes an amount or a refusal, the tenders are summed, and owing sets that sum against the
 * total plus tip. Its result keeps its sign, and balanceshown and stillowed cut it at zero for
 * display. inlocalcurrency returns the same struct it takes, so its result can go straight into
 * owing. The pole functions build bytes and send nothing.
 */
#include "payment/rules/tender.h"

namespace tillora::payment {

namespace {
const QString kShown = QStringLiteral("###0.00");

// Latin-1 is one byte a character, so the blank counts used below are byte counts too.
QByteArray line(const QString& text) {
    return text.toLatin1() + "\r\n";
}
}  // namespace

Money Tenders::tendered() const {
    Money sum = tab + cheque + cash + debit + credit;
    for (Money v : vouchers) sum += v;
    for (Money c : cards) sum += c;
    return sum;
}

Tenders inlocalcurrency(const Tenders& t, double rate) {
    // No rate to divide by: the tenders come back as they are.
    if (rate <= 0) return t;
    const auto local = [rate](Money m) { return Money::fromDouble(m.toDouble() / rate); };
    // The copy carries the tip, debit and credit over undivided. At a rate of 2, cash of 10.00
    // becomes 5.00 while a tip of 10.00 stays 10.00.
    Tenders l = t;
    l.tab = local(t.tab);
    for (Money& v : l.vouchers) v = local(v);
    l.cheque = local(t.cheque);
    for (Money& c : l.cards) c = local(c);
    l.cash = local(t.cash);
    return l;
}

Money owing(Money total, const Tenders& tenders) {
    // A total of 50.00 with a tip of 5.00 and 60.00 tendered gives -5.00.
    return total + tenders.tip - tenders.tendered();
}

QString balanceshown(Money owing) {
    return stillowed(owing) ? owing.format(kShown) : "0.00";
}

bool stillowed(Money owing) {
    return owing > Money();
}

Money changedue(Money received, Money cashpart) {
    // Without the test, a cash part of 20.00 with nothing received yet would give change of
    // -20.00.
    return received > Money() ? received - cashpart : Money();
}

QString changeline(const QString& symbol, const QString& needSymbol, Money received,
                   Money cashpart) {
    // The plain difference is tested, as changedue gives 0 before any cash is received and would
    // hide that 2.50 is still needed.
    const Money x = received - cashpart;
    if (x.isNegative()) return QStringLiteral("Still need ") + needSymbol + (-x).format(kShown);
    return QStringLiteral("change ") + symbol + ":" + changedue(received, cashpart).format(kShown);
}

TenderReading readtender(const QString& text) {
    const TypedAmount typed = readTypedAmount(text);
    switch (typed.kind) {
        case TypedAmount::Kind::Empty:
            // An emptied box is taken as 0 with no refusal, so an amount can be withdrawn by
            // clearing it.
            return {};
        case TypedAmount::Kind::Zero:
        case TypedAmount::Kind::Amount:
            return {typed.value, {}};
        case TypedAmount::Kind::NotANumber:
            return {{},
                    QStringLiteral(
                        "The Amount entered is not a valid amount of money, please try again")};
        case TypedAmount::Kind::Negative:
            return {
                {},
                QStringLiteral("The Amount entered may not be less than Zero, please try again")};
        case TypedAmount::Kind::TooLarge:
            return {{}, QStringLiteral("The Amount entered is too large, please try again")};
    }
    return {};
}

std::optional<Money> discountedbypercent(Money balance, double percent) {
    if (percent < 0 || percent > 100) return std::nullopt;
    // Rounded once, after the subtraction.
    return (balance - balance.percent(percent)).roundedToCents();
}

Money discountedbyamount(Money balance, Money amount) {
    // A discount of 8.00 on 5.00 leaves 0.00, not -3.00.
    const Money left = balance - amount;
    return left.isNegative() ? Money() : left;
}

bool withinlimit(std::optional<Money> balance, std::optional<Money> limit, Money charge) {
    if (!balance || !limit) return true;
    // With 90.00 owed and a limit of 100.00, a charge of 10.00 passes and 10.01 does not.
    return *balance + charge <= *limit;
}

namespace pole {

QByteArray due(const QString& symbol, const QString& balance) {
    return line(QString(61, ' ')) + line("Due: " + symbol + balance);
}

QByteArray change(const QString& symbol, Money due, const QString& change) {
    const QString blanks(22, ' ');
    // Each "\r" line goes out as CR CR LF. Here the amount due is formatted, while due() takes its
    // balance as finished text.
    return line(blanks) + line("\r") + line(blanks) + line("\r") +
           line(QString(41, ' ') + "Due: " + symbol + due.format(kShown)) +
           line("Change: " + symbol + change);
}

QByteArray blank() {
    return line(" ") + line("\r") + line(" ");
}

}  // namespace pole

}  // namespace tillora::payment
