/*
 * Card requests are answered here from memory: TestProcessor makes up each result, and
 * LoggedGateway wraps it to write the outcome and the time taken to the log. A caller configures
 * the gateway, resets it, fills in request(), runs one operation and then reads the response. All
 * gateways share one ProcessorState, so a sale run through one object can be looked up, tipped or
 * settled through another, and the testprocessor functions steer that same state. The remaining
 * functions keep the gateway settings in the setup table and word or mask what is shown.
 */
#include "payment/rules/cardgateway.h"

#include <QQueue>
#include <algorithm>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/diag/diag.h"

namespace tillora::payment {

namespace {

// An empty resultText asks respond for its standard wording of the outcome.
struct Answer {
    GatewayOutcome outcome;
    QString resultText;
};

// A sale as the processor answered it, found again by its reference.
struct Sale {
    QString reference;
    bool approved = false;
    GatewayResponse response;
};

struct ProcessorState {
    QList<testprocessor::Call> calls;
    QList<Sale> answered;
    // Answers told in advance are used once each, in the order they were queued, and go before the
    // answer the amount would give.
    QQueue<Answer> answers;
    int approvals = 0;
    int sales = 0;
    gatewaybatch openBatch;
    std::function<void(const testprocessor::Call&)> hook;
};

// The state is built on first use and lasts as long as the program, so it outlives each gateway
// object.
ProcessorState& state() {
    static ProcessorState s;
    return s;
}

// The calls and the sales the processor keeps: the last ones, as a till left running for weeks
// would otherwise hold every one of them.
constexpr qsizetype kKept = 1000;

template <class T>
void keepLast(QList<T>& list) {
    // The oldest entries go first: with 1001 in the list, one is removed from the front.
    if (list.size() > kKept) list.remove(0, list.size() - kKept);
}

// These numbers reach a response only through maskedcardnumber, which leaves 1111 and 5556
// readable.
constexpr const char* kCreditCard = "4111111111111111";
constexpr const char* kDebitCard = "4000056655665556";

// The answer the amount's cents call for, when none was told.
Answer byAmount(Money amount) {
    // The last two digits of the amount in cents choose the outcome: 10.01 is declined, 10.02
    // fails, 10.03 times out and 10.00 is approved.
    switch (amount.units() / 100 % 100) {
        case 1:
            return {GatewayOutcome::Declined, QString()};
        case 2:
            return {GatewayOutcome::Failed, QString()};
        case 3:
            return {GatewayOutcome::TimedOut, QString()};
        default:
            return {GatewayOutcome::Approved, QString()};
    }
}

class TestProcessor : public cardgateway {
  public:
    bool configure(const QString& settings) override {
        settings_ = settings;
        return true;
    }
    // The settings and the last closed batch survive a reset, so configure may come before it. The
    // request does not, so fill it in afterwards.
    void reset() override {
        request_ = {};
        response_ = {};
        approved_ = false;
    }
    GatewayRequest& request() override { return request_; }
    GatewayOutcome debitsale() override { return run(QStringLiteral("debitsale")); }
    GatewayOutcome creditsale() override { return run(QStringLiteral("creditsale")); }
    GatewayOutcome creditrefund() override { return run(QStringLiteral("creditrefund")); }
    GatewayOutcome debitrefund() override { return run(QStringLiteral("debitrefund")); }
    GatewayOutcome tipadjust() override { return run(QStringLiteral("tipadjust")); }
    GatewayOutcome findsale() override {
        ProcessorState& s = state();
        // The hook runs in this call, before the search. A hook that ran a sale after it could
        // move the list and leave `found` pointing at nothing.
        called(QStringLiteral("findsale"));
        const Sale* found = nullptr;
        // The search runs from the newest sale back, so the last attempt under a reference
        // decides. If that one was declined, the lookup finds no charge even when an earlier one
        // was approved.
        for (auto it = s.answered.crbegin(); it != s.answered.crend() && !found; ++it)
            if (it->reference == request_.reference) found = &*it;
        const bool charged = found && found->approved;
        // A queued answer wins over what the search found; without one, the lookup is approved
        // only if the sale was.
        Answer answer =
            !s.answers.isEmpty()
                ? s.answers.dequeue()
                : Answer{charged ? GatewayOutcome::Approved : GatewayOutcome::Declined, QString()};
        if (answer.outcome == GatewayOutcome::Approved && charged) {
            // The sale's own response is given back, with its transaction id and approval number.
            // No new number is drawn and nothing is added to the batch, so a lookup never counts a
            // sale twice.
            response_ = found->response;
            if (!answer.resultText.isEmpty()) response_.resultText = answer.resultText;
            approved_ = true;
            return answer.outcome;
        }
        if (answer.outcome == GatewayOutcome::Declined && answer.resultText.isEmpty())
            answer.resultText = QStringLiteral("NO SALE");
        // Told it was charged with no sale of its own to show: the answer of a new credit sale.
        return respond(answer.outcome == GatewayOutcome::Approved ? QStringLiteral("creditsale")
                                                                  : QStringLiteral("findsale"),
                       answer);
    }
    bool batchclose() override {
        // A close that is not approved leaves the open batch as it was, ready for another try.
        if (run(QStringLiteral("batchclose")) != GatewayOutcome::Approved) return false;
        ProcessorState& s = state();
        // The totals are copied into this object before the shared batch is emptied. Read
        // batchresult from the gateway that ran the close, since another one does not have them.
        batch_ = s.openBatch;
        s.openBatch = {};
        return true;
    }
    const gatewaybatch& batchresult() const override { return batch_; }
    bool approved() const override { return approved_; }
    const GatewayResponse& response() const override { return response_; }

    std::optional<QString> settingsdialog(const QString& current, const SecretInput& ask) override {
        // The call is recorded with the settings passed in and an empty request. It runs no hook
        // and uses up no queued answer.
        state().calls.append({QStringLiteral("settingsdialog"), {}, current});
        keepLast(state().calls);
        const QString typed =
            ask(QStringLiteral("Test card processor settings (leave empty to keep them)"));
        // No value means that the settings stay as they are, which differs from storing empty
        // ones.
        if (typed.isEmpty()) return std::nullopt;
        return typed;
    }

  private:
    // The call recorded, then the hook run while the card service takes its time.
    void called(const QString& operation) {
        ProcessorState& s = state();
        s.calls.append({operation, request_, settings_});
        keepLast(s.calls);
        if (s.hook) s.hook(s.calls.last());
    }

    // Every operation but the lookup passes through here: it is recorded, answered, kept if it is
    // a sale, and added to the batch if approved.
    GatewayOutcome run(const QString& operation) {
        ProcessorState& s = state();
        called(operation);
        const bool batch = operation == QLatin1String("batchclose");
        // The answer is chosen after the hook has run, so a hook can still queue the answer to the
        // very call it was told of. For a tip, the tip panel puts the new total in the request's
        // amount, so the cents of that total decide.
        const Answer answer = !s.answers.isEmpty() ? s.answers.dequeue()
                              : batch              ? Answer{GatewayOutcome::Approved, QString()}
                                                   : byAmount(request_.amount);
        const GatewayOutcome outcome = respond(operation, answer);
        if (operation == QLatin1String("debitsale") || operation == QLatin1String("creditsale")) {
            // Refused sales are kept too, so that a later lookup can answer for them. Refunds and
            // tips are not kept.
            s.answered.append({request_.reference, approved_, response_});
            keepLast(s.answered);
        }
        // An approved close must not count as a transaction of the batch it is about to hand over.
        if (approved_ && !batch) addtobatch(operation);
        return outcome;
    }

    // What the card service approved waits in its open batch until the next close: sales and
    // refunds by their card, a tip on the card of its sale.
    void addtobatch(const QString& operation) {
        ProcessorState& s = state();
        bool debit = operation.startsWith(QLatin1String("debit"));
        Money amount = request_.amount;
        if (operation == QLatin1String("tipadjust")) {
            // The tip's sale is found by its transaction id. Only approved sales qualify, since
            // the others have an empty id that a request without one would match.
            const auto sale =
                std::find_if(s.answered.cbegin(), s.answered.cend(), [&](const Sale& x) {
                    return x.approved && x.response.transactionId == request_.transactionId;
                });
            // A sale no longer kept leaves the batch unchanged, although the tip itself was
            // approved.
            if (sale == s.answered.cend()) return;
            debit = sale->response.cardType == QLatin1String("DEBIT");
            amount = request_.tip;
        } else if (operation.endsWith(QLatin1String("refund"))) {
            // Refunds count as transactions but lower the sums: a sale of 30.00 and a refund of
            // 10.00 make two transactions and 20.00.
            amount = -amount;
        }
        gatewaybatch& b = s.openBatch;
        // A tip raises the sums of its sale's card without adding a transaction: 20.00 with a tip
        // of 3.00 stays one transaction of 23.00.
        if (operation != QLatin1String("tipadjust")) ++(debit ? b.debitcount : b.creditcount);
        (debit ? b.debitsubmitted : b.creditsubmitted) += amount;
        (debit ? b.debitsettled : b.creditsettled) += amount;
        b.batchtext1 = QStringLiteral("BATCH CLOSED");
        b.batchtext2 = QStringLiteral("Test card processor: %1 transaction(s)")
                           .arg(b.creditcount + b.debitcount);
    }

    // The response to `operation` given `answer`.
    GatewayOutcome respond(const QString& operation, const Answer& answer) {
        ProcessorState& s = state();
        // The ending decides whether a new transaction id is drawn. An approved lookup without a
        // sale is passed in as "creditsale", so it gets one as well.
        const bool sale = operation.endsWith(QLatin1String("sale"));
        // The response is emptied first, so a refusal carries no card, approval number or
        // transaction id of an earlier request.
        response_ = {};
        approved_ = answer.outcome == GatewayOutcome::Approved;
        switch (answer.outcome) {
            case GatewayOutcome::Approved:
                response_.resultText =
                    answer.resultText.isEmpty() ? QStringLiteral("APPROVED") : answer.resultText;
                // The counter is padded to six digits, so the first approval reads TP000001. It
                // runs on across all gateways until the state is reset.
                response_.approvalNumber =
                    QStringLiteral("TP%1").arg(++s.approvals, 6, 10, QLatin1Char('0'));
                if (operation == QLatin1String("debitsale")) {
                    response_.cardNumber = maskedcardnumber(QString::fromLatin1(kDebitCard));
                    response_.cardType = QStringLiteral("DEBIT");
                } else {
                    response_.cardNumber = maskedcardnumber(QString::fromLatin1(kCreditCard));
                    response_.cardType = QStringLiteral("VISA");
                }
                // A refund or a tip keeps the transaction id it was asked for, while a sale draws
                // its own, starting at TS000001.
                response_.transactionId =
                    sale ? QStringLiteral("TS%1").arg(++s.sales, 6, 10, QLatin1Char('0'))
                         : request_.transactionId;
                break;
            case GatewayOutcome::Declined:
                response_.resultText =
                    answer.resultText.isEmpty() ? QStringLiteral("DECLINED") : answer.resultText;
                break;
            case GatewayOutcome::Failed:
                response_.resultText = answer.resultText.isEmpty()
                                           ? QStringLiteral("The card processor did not answer")
                                           : answer.resultText;
                break;
            case GatewayOutcome::TimedOut:
                response_.resultText =
                    answer.resultText.isEmpty()
                        ? QStringLiteral("The card processor did not answer in time")
                        : answer.resultText;
                break;
        }
        return answer.outcome;
    }

    QString settings_;
    GatewayRequest request_;
    GatewayResponse response_;
    bool approved_ = false;
    gatewaybatch batch_;
};

const char* outcomeText(GatewayOutcome outcome) {
    switch (outcome) {
        case GatewayOutcome::Approved:
            return "approved";
        case GatewayOutcome::Declined:
            return "declined";
        case GatewayOutcome::Failed:
            return "failed";
        case GatewayOutcome::TimedOut:
            return "timed out";
    }
    // This is reached only by a value outside the enumeration; the switch has no default.
    return "";
}

// A processor whose every request leaves a line in the diagnostics log: the operation, the
// reference it was run under, how it ended and how long the card service took. The amounts,
// the card, the clerk and the settings stay out of it.
class LoggedGateway : public cardgateway {
  public:
    // The wrapper owns the processor and passes everything on to it, so the request filled in
    // through the wrapper is the one the processor runs.
    explicit LoggedGateway(std::unique_ptr<cardgateway> processor)
        : processor_(std::move(processor)) {}
    bool configure(const QString& settings) override { return processor_->configure(settings); }
    void reset() override { processor_->reset(); }
    GatewayRequest& request() override { return processor_->request(); }
    GatewayOutcome debitsale() override { return logged("debit sale", &cardgateway::debitsale); }
    GatewayOutcome creditsale() override { return logged("credit sale", &cardgateway::creditsale); }
    GatewayOutcome creditrefund() override {
        return logged("credit refund", &cardgateway::creditrefund);
    }
    GatewayOutcome debitrefund() override {
        return logged("debit refund", &cardgateway::debitrefund);
    }
    GatewayOutcome tipadjust() override { return logged("tip", &cardgateway::tipadjust); }
    GatewayOutcome findsale() override { return logged("sale lookup", &cardgateway::findsale); }
    // The close has its own log line because it returns a bool and carries no reference or
    // outcome. One that did not close is logged as a warning.
    bool batchclose() override {
        const diag::Stopwatch took;
        const bool closed = processor_->batchclose();
        const QString line = QStringLiteral("batch close %1 in %2 ms")
                                 .arg(closed ? QStringLiteral("closed") : QStringLiteral("refused"))
                                 .arg(took.ms());
        if (closed)
            qCInfo(diag::card).noquote() << line;
        else
            qCWarning(diag::card).noquote() << line;
        return closed;
    }
    const gatewaybatch& batchresult() const override { return processor_->batchresult(); }
    bool approved() const override { return processor_->approved(); }
    const GatewayResponse& response() const override { return processor_->response(); }
    std::optional<QString> settingsdialog(const QString& current, const SecretInput& ask) override {
        return processor_->settingsdialog(current, ask);
    }

  private:
    // The operation comes as a pointer to a virtual method, so the call still reaches the wrapped
    // processor's own version.
    GatewayOutcome logged(const char* kind, GatewayOutcome (cardgateway::*operation)()) {
        const QString reference = processor_->request().reference;
        const diag::Stopwatch took;
        const GatewayOutcome outcome = (processor_.get()->*operation)();
        // simplified() turns line breaks in the reference into spaces, which keeps each request on
        // one line of the log.
        const QString line = QStringLiteral("%1 reference %2: %3 in %4 ms")
                                 .arg(QLatin1String(kind), reference.simplified(),
                                      QLatin1String(outcomeText(outcome)))
                                 .arg(took.ms());
        // A request the card service did not answer is what a technician comes to look at.
        if (outcome == GatewayOutcome::Failed || outcome == GatewayOutcome::TimedOut)
            qCWarning(diag::card).noquote() << line;
        else
            qCInfo(diag::card).noquote() << line;
        return outcome;
    }

    std::unique_ptr<cardgateway> processor_;
};

}  // namespace

std::unique_ptr<cardgateway> makecardgateway() {
    // Each call gives a new gateway without settings, so configure it before use. The sales and
    // the open batch are shared with the earlier ones.
    return std::make_unique<LoggedGateway>(std::make_unique<TestProcessor>());
}

QString notapprovedheading(const QString& what, GatewayOutcome outcome) {
    // Only a real refusal is called declined. A failure and a timeout share the other wording, as
    // neither carries the card service's decision.
    return outcome == GatewayOutcome::Declined
               ? what + QStringLiteral(" was declined by the card gateway")
               : what + QStringLiteral(" could not be processed by the card gateway");
}

QString gatewaysettings(db::Database& shared) {
    const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
    QString settings;
    if (setup.isEmpty()) return settings;
    // The five fields are joined in the order storegatewaysettings cuts them. Without a row in
    // setup, the settings are empty.
    for (int i = 1; i <= 5; ++i) settings += setup.text(QStringLiteral("getwaysetup%1").arg(i));
    return settings;
}

bool storegatewaysettings(db::Database& shared, const QString& settings) {
    // Settings that are too long are refused before anything is written, since cutting them into
    // the fields would lose their end.
    if (settings.size() > kGatewaySettingsLength) return false;
    QVariantList fields;
    for (int i = 0; i < 5; ++i) {
        // Past the end of the text mid() gives a null string, which would be stored as Null; the
        // next line replaces it. Short settings thus also overwrite the later fields left from
        // longer ones.
        const QString chunk = settings.mid(i * kGatewaySettingsField, kGatewaySettingsField);
        fields << (chunk.isEmpty() ? QStringLiteral("") : chunk);  // empty, never Null
    }
    db::Transaction unit(shared);
    shared.execute(QStringLiteral("UPDATE setup SET getwaysetup1 = ?, getwaysetup2 = ?, "
                                  "getwaysetup3 = ?, getwaysetup4 = ?, getwaysetup5 = ? "
                                  "WHERE rowid = (SELECT rowid FROM setup LIMIT 1)"),
                   fields);
    unit.commit();
    return true;
}

// Counting from the right, the first four digits stay and everything else becomes X, spaces
// included: "4111 1111" gives "XXXXX1111". The length is kept, and a number of four digits or
// fewer shows them all.
QString maskedcardnumber(const QString& number) {
    QString masked = number;
    int shown = 0;
    for (qsizetype i = masked.size() - 1; i >= 0; --i) {
        if (masked[i].isDigit() && shown < 4)
            ++shown;
        else
            masked[i] = QLatin1Char('X');
    }
    return masked;
}

namespace testprocessor {

void reset() {
    // Everything goes at once: calls, sales, queued answers, the open batch, the hook and both
    // counters, so numbering starts again at 1.
    state() = ProcessorState{};
}

void answerNext(GatewayOutcome outcome, const QString& resultText) {
    // Each answer serves one operation, lookups and batch closes included, so queue them in the
    // order the operations will run.
    state().answers.enqueue({outcome, resultText});
}

void setOpenBatch(const gatewaybatch& batch) {
    // The batch is replaced and not added to; later approved operations build on the totals given
    // here.
    state().openBatch = batch;
}

QList<Call> calls() {
    return state().calls;
}

void whileRunning(std::function<void(const Call&)> hook) {
    // The hook stays for all later calls until it is replaced or the state is reset. An empty
    // function turns it off.
    state().hook = std::move(hook);
}

}  // namespace testprocessor

}  // namespace tillora::payment
