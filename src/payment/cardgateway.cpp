/*
 * Answers card operations from an in-memory processor that is scripted in advance. Every operation
 * runs through one routine that logs the request, takes the next queued answer, or an approval
 * when none is queued, and builds the response from it. The log, the queue, the approval counter
 * and the open batch are one state shared by all gateway objects, so a queued answer goes to
 * whichever gateway runs next. The request is filled before an operation is called, and approved()
 * and response() describe the latest run until reset().
 */
#include "payment/cardgateway.h"

#include <QQueue>

#include "common/db/recordset.h"

namespace tillora::payment {

namespace {

struct Answer {
    GatewayOutcome outcome;
    QString resultText;
};

struct ProcessorState {
    QList<testprocessor::Call> calls;
    QQueue<Answer> answers;
    int approvals = 0;
    gatewaybatch openBatch;
};

ProcessorState& state() {
    static ProcessorState s;
    return s;
}

constexpr const char* kTestCard = "4111111111111111";

class TestProcessor : public cardgateway {
  public:
    bool configure(const QString& settings) override {
        settings_ = settings;
        return true;
    }
    // Clears one gateway's request and result only. Its settings and last batch result stay, and
    // so does the shared state.
    void reset() override {
        request_ = {};
        response_ = {};
        approved_ = false;
    }
    GatewayRequest& request() override { return request_; }
    GatewayOutcome creditrefund() override { return run(QStringLiteral("creditrefund")); }
    GatewayOutcome debitrefund() override { return run(QStringLiteral("debitrefund")); }
    GatewayOutcome tipadjust() override { return run(QStringLiteral("tipadjust")); }
    // An approved close moves the open batch into batch_ and empties the shared one, so a second
    // close in a row reports an empty batch. Otherwise both stay as they were.
    bool batchclose() override {
        if (run(QStringLiteral("batchclose")) != GatewayOutcome::Approved) return false;
        ProcessorState& s = state();
        batch_ = s.openBatch;
        s.openBatch = {};
        return true;
    }
    const gatewaybatch& batchresult() const override { return batch_; }
    bool approved() const override { return approved_; }
    const GatewayResponse& response() const override { return response_; }

  private:
    GatewayOutcome run(const QString& operation) {
        ProcessorState& s = state();
        // Logged before the answer is known, so declined and failed calls are listed too.
        s.calls.append({operation, request_, settings_});
        const Answer answer =
            s.answers.isEmpty() ? Answer{GatewayOutcome::Approved, QString()} : s.answers.dequeue();
        response_ = {};
        approved_ = answer.outcome == GatewayOutcome::Approved;
        switch (answer.outcome) {
            case GatewayOutcome::Approved:
                response_.resultText =
                    answer.resultText.isEmpty() ? QStringLiteral("APPROVED") : answer.resultText;
                // The counter rises on approvals alone, batch closes included: the first after a
                // fresh state gives TP000001.
                response_.approvalNumber =
                    QStringLiteral("TP%1").arg(++s.approvals, 6, 10, QLatin1Char('0'));
                response_.cardNumber = maskedcardnumber(QString::fromLatin1(kTestCard));
                response_.cardType = QStringLiteral("VISA");
                response_.transactionId = request_.transactionId;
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
        }
        return answer.outcome;
    }

    QString settings_;
    GatewayRequest request_;
    GatewayResponse response_;
    bool approved_ = false;
    gatewaybatch batch_;
};

}  // namespace

std::unique_ptr<cardgateway> makecardgateway() {
    return std::make_unique<TestProcessor>();
}

QString gatewaysettings(db::Database& shared) {
    const db::Recordset setup = db::Recordset::table(shared, QStringLiteral("setup"));
    QString settings;
    if (setup.isEmpty()) return settings;
    // The parts are joined in column order with nothing between them; without a setup row the
    // result is empty.
    for (int i = 1; i <= 5; ++i) settings += setup.text(QStringLiteral("getwaysetup%1").arg(i));
    return settings;
}

// Works from the right, so the last four digits stay and all else, separators too, becomes X:
// "4111 1111" gives "XXXXX1111". Four digits or fewer stay readable.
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
    state() = ProcessorState{};
}

void answerNext(GatewayOutcome outcome, const QString& resultText) {
    state().answers.enqueue({outcome, resultText});
}

void setOpenBatch(const gatewaybatch& batch) {
    state().openBatch = batch;
}

QList<Call> calls() {
    return state().calls;
}

}  // namespace testprocessor

}  // namespace tillora::payment
