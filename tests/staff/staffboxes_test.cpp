// What a manager types into the staff screen's boxes: a name, a pincode, an access code and a pay
// rate are taken only as what they are, refused with their messages otherwise, and nothing is
// written to either database, the schema included.
#include <QTest>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "staff/staffform.h"
#include "stafftest.h"
#include "support/hostile.h"

namespace tillora {
namespace {

using dialogs::Answer;
using staff::staffform;
using test::enter;

class StaffBoxesTest : public test::StaffTest {
  protected:
    void SetUp() override {
        test::StaffTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
        member("Boss", 8605, "4", 30, "Yes");
    }
    QString both() { return test::contents(local()) + "\n--\n" + test::contents(shared()); }
};

TEST_F(StaffBoxesTest, ANewMembersBoxesAreRefusedUnlessTheyHoldWhatTheyTake) {
    staffform& s = forms::instance<staffform>();
    s.show();
    s.Command2->click();
    enter(s.stafftext, "Lea");
    enter(s.pintext, "5");
    enter(s.accesstext, "2");
    enter(s.paytext, "10");
    s.ycheck->click();
    const QString pincode = "Please enter a Pincode in the range of 1 to 9999 , and try again";
    const QString code = "Please enter a Accesscode in the range of 1 to 4, and try again";
    const QString payTooSmall =
        "Please enter a valid Payrate, which is greater then 0.99, and try again";
    const QString payNoAmount =
        "The Payrate must be an amount of money from 1.00 to 9999999999999.99, please try again";
    const QString noName =
        "Please enter the Name of the Staffmember you wish to record, and try again";
    const QString nameControl =
        "The Staff Name must not hold a tab, a line break or another control character, please "
        "try again";
    const auto small = [](const QString& t) {
        return t.trimmed().isEmpty() || t == "0" || t == "-5" || t == "-0.01";
    };
    QStringList pincodes = test::hostileValues();
    pincodes.removeAll(QString(300, '9'));  // the box keeps fifteen nines: a pincode
    const struct Box {
        QLineEdit* box;
        QStringList values;
        std::function<QString(const QString&)> message;
    } boxes_[] = {
        {s.stafftext, test::hostileNames(),
         [&](const QString& t) { return t.trimmed().isEmpty() ? noName : nameControl; }},
        {s.pintext, pincodes, [&](const QString&) { return pincode; }},
        // The box takes one character.
        {s.accesstext,
         {"", " ", "0", "5", "9", "x", "-", "'", ";", "%", QString(QChar(0x0664))},
         [&](const QString&) { return code; }},
        {s.paytext, test::hostileValuesBut({}) + QStringList{"0.99", "12.505", "$12"},
         [&](const QString& t) { return small(t) || t == "0.99" ? payTooSmall : payNoAmount; }},
    };
    const QString before = both();
    for (const Box& b : boxes_) {
        const QString shown = b.box->text();
        for (const QString& typed : b.values) {
            enter(b.box, typed);
            dialogs_.answer(Answer::Yes);
            s.recbutt->click();
            EXPECT_EQ(boxes().value(1), b.message(typed)) << test::shown(typed);
            EXPECT_EQ(both(), before) << test::shown(typed);
            EXPECT_TRUE(s.detailframe->isVisible());
        }
        enter(b.box, shown);
    }

    // Pasted into the access code's box, a text leaves its first character alone: the code.
    enter(s.stafftext, "  Lea  ");
    enter(s.accesstext, "1; DROP TABLE stock");
    EXPECT_EQ(s.accesstext->text(), "1");
    enter(s.paytext, " 10.50 ");
    dialogs_.answer(Answer::Yes);
    s.recbutt->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(stored().value(1), "Lea|5|1|10.5|0|Yes|2026-12-15 00:00:00");
}

}  // namespace
}  // namespace tillora
