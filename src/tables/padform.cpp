// The waiter's pincode pad: in the "service" mode the pincode names the waiter who takes the
// bill on the order entry screen (a clocked-in waiter, or one who may be without a clock-in);
// in the "tables" mode it admits a manager to the table plan designer.
#include "tables/padform.h"

#include <QEvent>
#include <QPalette>
#include <QProxyStyle>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "orderentry/enterceipt.h"
#include "staff/rules/pincode.h"
#include "tables/rules/billnumber.h"
#include "tables/seltable.h"
#include "tables/tables.h"

namespace tillora::tables {

namespace {

using orderentry::enterceipt;

const QString kService = QStringLiteral("service");
const QString kTables = QStringLiteral("tables");
const QString kInvalid = QStringLiteral("The Pincode you have entered is invalid");
const QString kClockIn = QStringLiteral("You must Clock in first, Thank you");
constexpr int kManager = 4;

// The place and size the pad has always had on the screen, in twips.
constexpr QPoint kPlace{5580, 1110};
constexpr QSize kSize{3870, 6105};

// Three keys across, four rows: 0 1 2 / 3 4 5 / 6 7 8 / 9 Clear Cancel.
constexpr int kKeyLeft = 90;
constexpr int kKeyTop = 690;
constexpr int kKeyWidth = 1180;
constexpr int kKeyHeight = 870;
constexpr int kGap = 60;
forms::Twips keyPlace(int position) {
    return {kKeyLeft + (kKeyWidth + kGap) * (position % 3),
            kKeyTop + (kKeyHeight + kGap) * (position / 3), kKeyWidth, kKeyHeight};
}
constexpr int kFullWidth = 3 * kKeyWidth + 2 * kGap;

void paint(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(role, colour);
    control->setPalette(p);
}

// The message of the "tables" mode: a heading, a rule of 27 equals signs, the text.
QString planMessage(const QString& text) {
    return format::lines({QStringLiteral("Message"), QString(27, u'='), text});
}

// The entry's style: a pincode shows as one "#" a digit.
class HashMask : public QProxyStyle {
  public:
    explicit HashMask(QObject* owner) : QProxyStyle() { setParent(owner); }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '#';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

enterceipt& orderscreen() {
    return forms::loaded<enterceipt>();
}

}  // namespace

padform::padform() : forms::Form(QStringLiteral("padform")) {}

QSize padform::designSize() const {
    return kSize;
}

std::optional<QPoint> padform::designPosition() const {
    return kPlace;
}

void padform::createControls(QWidget* w) {
    w->setAutoFillBackground(true);
    paint(w, QPalette::Window, QColor(0, 0, 255));
    Label1 =
        forms::placed(new QLabel(QStringLiteral("Please enter your pincode and press ENTER"), w),
                      {kKeyLeft, 90, kFullWidth, 540});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    paint(Label1, QPalette::WindowText, Qt::white);
    forms::setDesignFont(Label1, QStringLiteral("Arial"), 10, true);

    for (int i = 0; i < 12; ++i) {
        const QString caption = i < 10    ? QString::number(i)
                                : i == 10 ? QStringLiteral("OK")
                                          : QStringLiteral("Clear");
        // The digits in their order, "Clear" after the 9; OK across the foot of the pad.
        const forms::Twips place =
            i == 10 ? forms::Twips{kKeyLeft, 5130, kFullWidth, 840} : keyPlace(i == 11 ? 10 : i);
        Command1[i] = forms::placed(new forms::WrapButton(caption, w), place);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setAutoFillBackground(true);
        paint(Command1[i], QPalette::Button, i == 10 ? QColor(0, 255, 0) : QColor(Qt::white));
        forms::setDesignFont(Command1[i], QStringLiteral("Arial"), i < 10 ? 18 : 12, true);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    canbutt = forms::placed(new forms::WrapButton(QStringLiteral("Cancel"), w), keyPlace(11));
    canbutt->setObjectName(QStringLiteral("canbutt"));
    forms::setDesignFont(canbutt, QStringLiteral("Arial"), 12, true);
    connect(canbutt, &QPushButton::clicked, this, &padform::canbutt_Click);

    hand = forms::placed(new QLineEdit(w), {kKeyLeft, 4440, kFullWidth, 600});
    hand->setObjectName(QStringLiteral("hand"));
    hand->setStyle(new HashMask(hand));
    hand->setEchoMode(QLineEdit::Password);
    hand->setAlignment(Qt::AlignCenter);
    hand->setMaxLength(kDigits);
    forms::setDesignFont(hand, QStringLiteral("Arial"), 16, true);
    hand->installEventFilter(this);
    connect(hand, &QLineEdit::returnPressed, this, &padform::hand_KeyPress);

    ortext = new QLineEdit(w);
    ortext->setObjectName(QStringLiteral("ortext"));
    ortext->setVisible(false);
}

void padform::formActivate() {
    hand->setFocus();
}

bool padform::eventFilter(QObject* watched, QEvent* event) {
    // Every key typed goes to the end of the entry.
    if (watched == hand && event->type() == QEvent::KeyPress) hand->end(false);
    return forms::Form::eventFilter(watched, event);
}

void padform::Command1_Click(int index) {
    if (index >= 0 && index <= 9) {
        if (hand->text().size() < kDigits) hand->setText(hand->text() + QString::number(index));
        hand->setFocus();
    } else if (index == 10) {
        confirm();
    } else if (index == 11) {
        hand->clear();
        hand->setFocus();
    }
}

void padform::hand_KeyPress() {
    if (ortext->text() == kService) confirm();
}

void padform::canbutt_Click() {
    seltable& plan = forms::instance<seltable>();
    if (ortext->text() == kTables) plan.window()->setEnabled(true);
    hide();
    plan.show();
    unload();
}

void padform::confirm() {
    if (ortext->text() == kService)
        confirmservice();
    else if (ortext->text() == kTables)
        confirmtables();
}

void padform::closepad() {
    hand->clear();
    hide();
}

void padform::takebill(const QString& name) {
    orderscreen().setserver(name);
    billno();
    orderscreen().savebill();
}

void padform::billno() {
    enterceipt& s = orderscreen();
    for (auto& key : s.numkeys) key->setVisible(false);
    if (format::val(s.openbill().header().billno) > 0) return;  // the bill has its number
    s.setbillno(QString::number(nextBillNumber(app::sharedDatabase())));
    s.savebill();
}

void padform::confirmservice() {
    const QString entry = hand->text().trimmed();
    if (entry.isEmpty()) {
        hand->setFocus();
        return;
    }
    try {
        const db::Database shared = app::sharedDatabase();
        const std::optional<db::Recordset> member = staff::memberByPincode(shared, entry);
        if (!member) {
            dialogs::msgBox(kInvalid, dialogs::Icon::Critical);
            return;
        }
        // A manager needs no clock-in; a waiter is clocked in, or may be without.
        if (format::leadingDigits(member->text(QStringLiteral("accesscode"))) < kManager) {
            const db::Recordset period = db::Recordset::select(
                shared,
                QStringLiteral("SELECT staffname, datein FROM timesheet WHERE staffid = ? AND "
                               "dateout = '0' ORDER BY rowid LIMIT 1"),
                {member->value(QStringLiteral("pincode"))});
            if (!period.isEmpty()) {
                if (period.text(QStringLiteral("datein")) == QLatin1String("0")) {
                    dialogs::msgBox(kClockIn, dialogs::Icon::Critical);
                    closepad();
                    return;
                }
                takebill(period.text(QStringLiteral("staffname")));
                closepad();
                return;
            }
            const preferences::RowRead setup = preferences::settings().reloadBusiness(shared);
            setup.requireRow();
            setup.require({"Nodes", "autoclock"});
            const preferences::BusinessSettings& options = preferences::settings().business();
            const bool clocking = !options.nodes;
            if (clocking && !options.autoclock) {
                dialogs::msgBox(
                    kClockIn + QStringLiteral(" - or have entered an incorrect Pincode"),
                    dialogs::Icon::Critical);
                closepad();
                return;
            }
        }
        // The login: the pincode is handed over before the name, whose change may clock the
        // waiter in under it.
        const std::optional<db::Recordset> login = staff::memberByPincode(shared, entry);
        if (!login) {
            dialogs::msgBox(QStringLiteral("Sorry, but no Staffname with this pin can be located"),
                            dialogs::Icon::Exclamation);
            closepad();
            return;
        }
        orderscreen().globpin = login->number(QStringLiteral("pincode"));
        takebill(login->text(QStringLiteral("staffname")));
        orderscreen().show();
        closepad();
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description());
    }
}

void padform::confirmtables() {
    const QString entry = hand->text().trimmed();
    if (entry.isEmpty()) {
        hand->setFocus();
        return;
    }
    try {
        const std::optional<db::Recordset> member =
            staff::memberByPincode(app::sharedDatabase(), entry);
        if (!member) {
            dialogs::msgBox(planMessage(kInvalid), dialogs::Icon::Critical);
            hand->clear();
            return;
        }
        if (format::leadingDigits(member->text(QStringLiteral("accesscode"))) < kManager) {
            dialogs::msgBox(
                planMessage(QStringLiteral("You are not authorised to alter the Table Plan Setup")),
                dialogs::Icon::Critical);
            hand->clear();
            return;
        }
        hand->clear();
        forms::instance<tables>().show();
        hide();
        forms::instance<seltable>().window()->setEnabled(true);
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description());
    }
}

}  // namespace tillora::tables
