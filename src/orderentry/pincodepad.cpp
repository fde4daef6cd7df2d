// The order entry screen's pincode pad: a command that needs a member of some standing names
// its keyword in destext and opens the pad; the pincode confirmed runs the keyword's action
// when the member may work on this screen and stands high enough for the keyword.
#include <optional>

#include "bill/tableref.h"
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "staff/rules/pincode.h"

namespace tillora::orderentry {

namespace {

using staff::isPincode;
using staff::kLongestPincode;

// The level a keyword asks for: a fixed code, or one the business sets.
enum class Level {
    AtLeast,      // at least `code`
    Exactly,      // `code` and no other
    Drawer,       // at least the drawer's minimum access code
    DiscountKey,  // at least setup.percentkey
    DeleteKey,    // at least the first intranet row's Text
};

using Action = void (enterceipt::*)(const QString&, qlonglong);

struct Gate {
    QLatin1StringView keyword;
    Level level = Level::AtLeast;
    int code = 0;
    const char* refusal = nullptr;  // nullptr: refused without a word
    dialogs::Icon icon = dialogs::Icon::None;
    const char* title = nullptr;
    Action action = nullptr;
};

constexpr dialogs::Icon kError = dialogs::Icon::Critical;
constexpr dialogs::Icon kWarning = dialogs::Icon::Exclamation;
constexpr dialogs::Icon kInformation = dialogs::Icon::Information;

const Gate kGates[] = {
    {QLatin1StringView("void"), Level::AtLeast, 4,
     "IMPORTANT\r=========================\rYou do not have the Authority to VOID a Bill after "
     "one or more orders\r have been placed to the Kitchen or Bar",
     kError, "", &enterceipt::voidbill},
    {QLatin1StringView("nocharge"), Level::Drawer, 0, "You are not authorised to proccess payments",
     kWarning, "", &enterceipt::presentnocharge},
    {QLatin1StringView("printorder"), Level::AtLeast, 1,
     "You are not authorised to order Food or Drinks", kWarning, "", &enterceipt::printorder},
    {QLatin1StringView("Running Income"), Level::Exactly, 4,
     "You are not authorised to view this information", kWarning, "", &enterceipt::showrunincome},
    {QLatin1StringView("percent"), Level::DiscountKey, 0,
     " Sorry, but you are not authorised to give discounts to customers", kError,
     "SECURITY DEPARTMENT", &enterceipt::givediscount},
    {QLatin1StringView("cashform"), Level::Drawer, 0,
     "You are not authorised to view this information", kError, "", &enterceipt::handovertopay},
    {QLatin1StringView("Delete Item"), Level::DeleteKey, 0, nullptr, dialogs::Icon::None, "",
     &enterceipt::opendelframe},
    {QLatin1StringView("Draw"), Level::Drawer, 0, " You are not authorised to Open the Draw",
     kInformation, "", &enterceipt::opendrawform},
    {QLatin1StringView("Finish Shift"), Level::AtLeast, 2,
     "You are not authorised to Finish of the Night", kInformation, "", &enterceipt::finishshift},
};

// Keywords compare exactly, letter case included.
const Gate* gateFor(const QString& keyword) {
    for (const Gate& gate : kGates)
        if (keyword == gate.keyword) return &gate;
    return nullptr;
}

// The pad's title names the action it guards; the payment's keyword is the screen's own name,
// which says nothing to a member.
QString padtitle(const QString& keyword) {
    return keyword == QLatin1String("cashform") ? QStringLiteral("Payment") : keyword;
}

// A level kept as text in a setting reads as its leading digits, as access codes do.
qlonglong settingLevel(const db::Database& shared, const char* table, const char* field) {
    return format::leadingDigits(
        db::Recordset::table(shared, QString::fromLatin1(table)).text(QString::fromLatin1(field)));
}

bool allowed(const Gate& gate, qlonglong access, qlonglong drawer, const db::Database& shared) {
    switch (gate.level) {
        case Level::AtLeast:
            return access >= gate.code;
        case Level::Exactly:
            return access == gate.code;
        case Level::Drawer:
            return access >= drawer;
        case Level::DiscountKey:
            return access >= settingLevel(shared, "setup", "percentkey");
        case Level::DeleteKey:
            return access >= settingLevel(shared, "intranet", "Text");
    }
    return false;
}

// An error of a guarded step: its number, written as numbers are with a blank for the sign,
// then its description.
void failed(int number, const QString& description) {
    dialogs::msgBox(format::str(number) + description);
}

}  // namespace

void enterceipt::passcheck() {
    passtext->clear();
    for (QWidget* c :
         {static_cast<QWidget*>(passframe.data()), static_cast<QWidget*>(passlabel.data()),
          static_cast<QWidget*>(okbutt.data()), static_cast<QWidget*>(passtext.data())})
        c->setVisible(true);
    passframe->setTitle(padtitle(destext->text()));
    passtext->setFocus();
}

void enterceipt::Command2_Click(int index) {
    if (index == 1) {
        sendorder();
        return;
    }
    if (index < 0 || index > 11) return;
    if (index == 11) {
        passtext->clear();
        return;
    }
    const int digit = index == 0 ? 1 : index == 10 ? 0 : index;
    passtext->setText(passtext->text() + QString::number(digit));
}

void enterceipt::okbutt_Click() {
    distribute();
}

void enterceipt::cancomm_Click() {
    // The pincode typed and the keyword stay until the next command replaces them.
    passframe->setVisible(false);
}

void enterceipt::distribute() {
    okbutt->setVisible(false);
    passframe->setVisible(false);
    passtext->setVisible(false);
    const QString pincode = passtext->text().trimmed();
    if (pincode.isEmpty()) return;
    if (!isPincode(pincode)) {
        dialogs::msgBox(
            QStringLiteral("You have used punctuation keys by mistake, please try again"), kError);
        for (QWidget* c :
             {static_cast<QWidget*>(passframe.data()), static_cast<QWidget*>(passlabel.data()),
              static_cast<QWidget*>(okbutt.data()), static_cast<QWidget*>(passtext.data())})
            c->setVisible(true);
        passtext->clear();
        passtext->setFocus();
        return;
    }
    try {
        db::Database shared = db::Database::open(app::glopath());
        std::optional<db::Recordset> member;
        if (pincode.size() <= kLongestPincode) {
            member = db::Recordset::where(shared, QStringLiteral("stafflist"),
                                          QStringLiteral("pincode = ?"), {pincode.toLongLong()});
            if (member->isEmpty()) member.reset();
        }
        if (!member) {
            dialogs::msgBox(QStringLiteral("The Password you have entered does not exist"),
                            kInformation);
            passtext->clear();
            for (QWidget* c :
                 {static_cast<QWidget*>(passframe.data()), static_cast<QWidget*>(passlabel.data()),
                  static_cast<QWidget*>(okbutt.data()), static_cast<QWidget*>(passtext.data())})
                c->setVisible(false);
            passframe->setTitle(QString());
            return;
        }
        // The first member with the pincode, in table order, is the one who acts.
        const qlonglong access = format::leadingDigits(member->text(QStringLiteral("accesscode")));
        const QString staffname = member->text(QStringLiteral("staffname"));
        // The drawer's level is this workstation's, as the rest of its state.
        const qlonglong drawer =
            settingLevel(db::Database::open(QString::fromLatin1(db::kLocalDatabase)), "security",
                         "drawinchargeaccess");

        // Only the member who entered the working area may act on it, unless it is open to all.
        if (staffname.trimmed() != serverallowed->text().trimmed() &&
            serverallowed->text() != QLatin1String("all")) {
            dialogs::msgBox(format::lines({QStringLiteral("The Pincode you have entered does not "
                                                          "match the Pincode of the Server "),
                                           QStringLiteral("who is currently accessing the Main "
                                                          "Working Area"),
                                           QStringLiteral("Please try again later")}),
                            kError);
            return;
        }

        // The keyword as it stands now: another command may have replaced it while the pad was
        // open.
        const Gate* gate = gateFor(destext->text());
        if (!gate) return;
        if (!allowed(*gate, access, drawer, shared)) {
            if (gate->refusal)
                dialogs::msgBox(QString::fromLatin1(gate->refusal), gate->icon,
                                dialogs::Buttons::Ok, QString::fromLatin1(gate->title));
            if (gate->action == &enterceipt::handovertopay) {
                passtext->clear();
                passframe->setTitle(QString());
                colourtablebutton();
            }
            return;
        }
        session_.passed(passtext->text());
        (this->*gate->action)(staffname, access);
    } catch (const db::DbError& e) {
        failed(e.number(), e.description());
    } catch (const devices::DeviceError& e) {
        failed(e.number(), e.description());
    }
}

void enterceipt::colourtablebutton() {
    if (session_.markedunpaid()) return;
    const QString id = table->text().trimmed();
    QPushButton* button = nullptr;
    for (int i = 0; i < 48 && !button; ++i)
        if (Command1[i]->property("tag").toString() == id) button = Command1[i];
    if (!button) return;
    const auto paint = [button](const QColor& colour) {
        QPalette p = button->palette();
        p.setColor(QPalette::Button, colour);
        button->setPalette(p);
        button->setProperty("backcolor", colour);
    };
    if (billpaid()) paint(QColor(0, 255, 0));
    if (billprinted() && !bill::TableRef::of(id).quicksale()) paint(QColor(255, 255, 0));
}

}  // namespace tillora::orderentry
