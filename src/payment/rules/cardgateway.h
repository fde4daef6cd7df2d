#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/money/money.h"

namespace tillora::db {
class Database;
}

namespace tillora::payment {

// What a card operation asks of the card gateway.
struct GatewayRequest {
    Money amount;
    QString clerk;
    QString reference;
    QString priorReference;  // the approval number of the sale a refund refers to
    Money tip;
    QString transactionId;  // the gateway's id of the sale a refund or a tip refers to
};

// What the gateway answered to the last operation. The card number is masked: only its last
// four digits are ever handed out.
struct GatewayResponse {
    QString resultText;
    QString cardNumber;
    QString approvalNumber;
    QString cardType;
    QString transactionId;
};

// A time-out is a failure too: the card service gave no answer in time, so nothing is known to
// be charged.
enum class GatewayOutcome { Approved, Declined, Failed, TimedOut };

// What the last batch close settled: the card service's two result texts (both empty when no
// card transaction was in the batch), the number of credit and debit transactions and the
// amounts submitted and settled of each.
struct gatewaybatch {
    QString batchtext1;
    QString batchtext2;
    int creditcount = 0;
    int debitcount = 0;
    Money creditsubmitted;
    Money creditsettled;
    Money debitsubmitted;
    Money debitsettled;
};

// The screens' input box for a secret: the prompt shown, the text typed (empty when nothing
// was typed). The settings of a card processor are typed into it.
using SecretInput = std::function<QString(const QString& prompt)>;

// The card-payment component. Every operation runs the request as it stands and answers
// approved, declined, failed or timed out; none throws. A failure or a time-out (no connection,
// the processor's own error, no answer in time) counts as not approved, with an empty response
// and the reason in the result text. Its settings text is the merchant's: it is never logged
// or shown.
class cardgateway {
  public:
    virtual ~cardgateway() = default;

    // Takes the settings text; false when the processor does not accept it.
    virtual bool configure(const QString& settings) = 0;
    // Empties the request and the response; approved() is false until the next operation.
    virtual void reset() = 0;
    virtual GatewayRequest& request() = 0;

    // A sale of the request's amount to a debit or a credit card; approved, the response holds
    // the sale's transaction id, approval number, masked card number and card type.
    virtual GatewayOutcome debitsale() = 0;
    virtual GatewayOutcome creditsale() = 0;
    virtual GatewayOutcome creditrefund() = 0;
    virtual GatewayOutcome debitrefund() = 0;
    virtual GatewayOutcome tipadjust() = 0;
    // Looks up the last sale run under the request's reference, as the card service holds it:
    // approved when that sale charged the card, the response then holding the sale's own
    // answer (transaction id, approval number, masked card number, card type); declined when
    // the card service holds no charge under that reference; failed or timed out when it could
    // not tell. A processor that cannot look sales up answers failed.
    virtual GatewayOutcome findsale() = 0;
    // Closes the open batch of card transactions at the card service; false when it could not
    // be closed (the reason is the response's result text).
    virtual bool batchclose() = 0;
    // The batch the last close settled; empty before the first close.
    virtual const gatewaybatch& batchresult() const = 0;

    virtual bool approved() const = 0;
    virtual const GatewayResponse& response() const = 0;

    // The processor's own settings window, started at the settings text `current`: the new
    // settings text, or nothing when the window was left without a change. A processor whose
    // window is a plain question asks it through `ask`, the screens' input box that hides
    // what is typed.
    virtual std::optional<QString> settingsdialog(const QString& current,
                                                  const SecretInput& ask) = 0;
};

// A gateway object for one use: the processor the settings name; the built-in test
// processor while no other is set up. Never null.
std::unique_ptr<cardgateway> makecardgateway();

// The heading of what the member is told of an operation (`what`: "The Tip", "The Refund") the
// gateway did not approve; the response's result text follows it on the next line.
QString notapprovedheading(const QString& what, GatewayOutcome outcome);

// The gateway's settings text: the shared setup fields getwaysetup1 to getwaysetup5 joined in
// that order, empty ones left out.
QString gatewaysettings(db::Database& shared);

// The settings text the five fields hold at most: 250 characters each.
inline constexpr int kGatewaySettingsField = 250;
inline constexpr int kGatewaySettingsLength = 5 * kGatewaySettingsField;

// Stores the settings text in getwaysetup1 to getwaysetup5, 250 characters in each, the
// fields past its end emptied, in one unit of work: joined again they give exactly the text.
// False, and nothing written, when the text is longer than the five fields hold.
bool storegatewaysettings(db::Database& shared, const QString& settings);

// A card number with every character but the last four digits written as "X".
QString maskedcardnumber(const QString& number);

// The built-in test processor. It keeps its state for the whole process, as a processor keeps
// its own records: the operations it was asked to run and the sales it answered (the last
// 1,000 of each), and the answers it is told to give. An operation not told its answer is answered
// by the cents of the request's amount:
//   .01  declined ("DECLINED")
//   .02  failed ("The card processor did not answer")
//   .03  timed out ("The card processor did not answer in time")
//   any other amount (and a batch close) approved ("APPROVED").
// A sale looked up (findsale) not told its answer is answered from the last sale it answered
// under that reference: approved with that sale's answer, else declined ("NO SALE"); told
// approved, it gives that sale's answer too, or, with no such sale, the answer of a new credit
// sale. The settings window is recorded as a call too.
// Approvals are numbered "TP000001", "TP000002", ...; an approved sale gets the transaction id
// "TS000001", "TS000002", ... (a refund or a tip keeps the id of its sale), and is charged to
// the test card 4111 1111 1111 1111 ("VISA") for a credit sale or 4000 0566 5566 5556
// ("DEBIT") for a debit sale, handed out masked. What it approves waits in its open batch until
// the next batch close settles it: each sale and refund counted on its card with its amount (a
// refund taken off), each tip added to its sale's card; the close's texts are "BATCH CLOSED"
// and "Test card processor: <n> transaction(s)", both empty for an empty batch. Its settings
// window is one input box that hides what is typed; an empty answer keeps the settings as they
// were.
namespace testprocessor {

struct Call {
    QString operation;  // "debitsale", "creditsale", "creditrefund", "debitrefund", "tipadjust",
                        // "findsale", "batchclose", "settingsdialog"
    GatewayRequest request;
    QString settings;  // the settings text the gateway object was configured with (for the
                       // settings window: the text it was started at)
};

// Forgets the calls, the sales, the answers told and the open batch, and starts the numbers
// again.
void reset();
// The answer to the next operation not yet answered; each answer is given once, in order. A
// batch close answered Declined or Failed does not close the batch.
void answerNext(GatewayOutcome outcome, const QString& resultText = QString());
// What the next batch close settles, in place of what the processor approved so far; the
// open batch is empty after each close.
void setOpenBatch(const gatewaybatch& batch);
QList<Call> calls();
// Runs inside every operation, before it answers, as a card service takes its time: a test
// looks at what the caller has written by then. An empty function removes it.
void whileRunning(std::function<void(const Call&)> hook);

}  // namespace testprocessor

}  // namespace tillora::payment
