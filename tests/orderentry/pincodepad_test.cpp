/*
 * Drives the order screen's pincode pad as a member would: a keyword goes into destext,
 * passcheck() opens the pad, a pincode goes into passtext and okbutt confirms. The outcome is read
 * from the message boxes the dialog double has collected, from which controls are hidden, and from
 * the table button's colour. Members come from stafflist in the shared database, while the levels
 * they are measured against are spread over the shared and the workstation's own database. Boxes
 * pile up in the double until they are taken, so a test that confirms more than once has to empty
 * it after each confirmation.
 */
#include <QColor>
#include <QPalette>

#include "common/db/recordset.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Icon;
using orderentry::enterceipt;

// Boxes are compared with these texts whole, so wording, blanks and carriage returns all count.
const QString kPunctuation =
    QStringLiteral("You have used punctuation keys by mistake, please try again");
const QString kNobody = QStringLiteral("The Password you have entered does not exist");
const QString kOtherServer = QStringLiteral(
    "The Pincode you have entered does not match the Pincode of the Server \r"
    "who is currently accessing the Main Working Area\rPlease try again later");

class PincodePadTest : public test::OrderEntryTest {
  protected:
    // "all" opens the screen to every member, so that the tests of access levels are not stopped
    // earlier by the server rule. Tests of that rule put their own value here.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        screen().serverallowed->setText("all");
    }
    // isHidden() asks only whether the control itself was hidden. isVisible() would also be false
    // whenever the window around it is not on screen, and would say nothing about the pad.
    static bool shown(QWidget* control) { return !control->isHidden(); }

    // The access code is a variant because the cases store blank, padded and non-numeric text as
    // well as digits.
    void addStaff(const QString& name, qlonglong pin, const QVariant& access) {
        shared().execute("INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                         {name, pin, access});
    }
    // A command names its keyword and opens the pad; the member keys a pincode and confirms.
    static void confirm(const QString& keyword, const QString& pincode) {
        enterceipt& s = screen();
        s.destext->setText(keyword);
        s.passcheck();
        // The pincode has to follow passcheck(), which empties this box; set earlier, it would be
        // gone before OK is clicked.
        s.passtext->setText(pincode);
        s.okbutt->click();
    }
    // A table with its guests and server on screen, whose order has nothing left to send: the
    // action "printorder" then prints nothing and says nothing.
    static void tableWithNothingToSend() {
        enterceipt& s = screen();
        s.table->setText("T1");
        s.setguests(2);
        s.setserver("Ann");
    }
    // The label passlabel is not part of this check; a test that cares about it asks separately.
    static bool padClosed() {
        enterceipt& s = screen();
        return !shown(s.passframe) && !shown(s.okbutt) && !shown(s.passtext);
    }
};

TEST_F(PincodePadTest, OpensEmptyAndShowsTheKeywordWithoutShowingTheDigits) {
    enterceipt& s = screen();
    // Digits left over from an earlier command, which opening the pad must remove.
    s.passtext->setText("1234");
    s.destext->setText("Draw");
    s.passcheck();
    EXPECT_EQ(s.passtext->text(), "");
    EXPECT_EQ(s.passframe->title(), "Draw");
    // The casts give controls of different classes one pointer type, which the braced list needs.
    for (QWidget* c :
         {static_cast<QWidget*>(s.passframe.data()), static_cast<QWidget*>(s.passlabel.data()),
          static_cast<QWidget*>(s.okbutt.data()), static_cast<QWidget*>(s.passtext.data())})
        EXPECT_TRUE(shown(c)) << c->objectName().toStdString();
    EXPECT_EQ(s.passtext->echoMode(), QLineEdit::Password);

    // The keys: 0 writes "1", 2 to 9 their own digit, 10 "0"; 11 clears.
    for (int key : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}) s.Command2[key]->click();
    // Each click appends: key 0 gives "1", key 2 makes it "12", and so on to "123456789", then key
    // 10 adds the "0". Key 1 is left out of the run.
    EXPECT_EQ(s.passtext->text(), "1234567890");
    s.Command2[11]->click();
    EXPECT_EQ(s.passtext->text(), "");

    // Cancel closes the pad and leaves the pincode and the keyword for the next command.
    s.passtext->setText("12");
    s.cancomm->click();
    EXPECT_FALSE(shown(s.passframe));
    EXPECT_EQ(s.passtext->text(), "12");
    EXPECT_EQ(s.destext->text(), "Draw");
}

// Each case gives one member one access code, confirms one keyword and compares the box. An empty
// refusal means that no box may appear.
TEST_F(PincodePadTest, EachKeywordRefusesAMemberBelowItsLevel) {
    // Settings not named by a case: the drawer's minimum 4, no discount key, deleting open.
    struct Case {
        const char* keyword;
        QVariant access;
        // These defaults serve only cases that stop before the member. A case that writes {} in
        // its place gets an invalid variant instead, which the loop below replaces with the same
        // value. An empty string is valid and is stored as it is.
        QVariant drawer = "4";
        QVariant percentkey = 0;
        QVariant deletekey = "1";
        QString refusal;  // empty: allowed, or refused without a word
        Icon icon = Icon::None;
        QString title;
    };
    const QString view = "You are not authorised to view this information";
    // The pairs sit on either side of a limit: with the drawer's minimum at 4, "void" and
    // "nocharge" refuse 3 and pass 4, and lowering the minimum to 1 lets 1 through "nocharge". For
    // "printorder" an access code of "" or "x" is refused while " 1" passes, so blanks around the
    // number do not matter. "Running Income" still refuses 5.
    const Case cases[] = {
        {"void",
         "3",
         {},
         {},
         {},
         "IMPORTANT\r=========================\rYou do not have the "
         "Authority to VOID a Bill after one or more orders\r have been "
         "placed to the Kitchen or Bar",
         Icon::Critical},
        {"void", "4"},
        {"nocharge",
         "3",
         {},
         {},
         {},
         "You are not authorised to proccess payments",
         Icon::Exclamation},
        {"nocharge", "4"},
        {"nocharge", "1", "1"},
        {"nocharge", "1", ""},  // no minimum set: every member
        {"printorder",
         "",
         {},
         {},
         {},
         "You are not authorised to order Food or Drinks",
         Icon::Exclamation},
        {"printorder",
         "x",
         {},
         {},
         {},
         "You are not authorised to order Food or Drinks",
         Icon::Exclamation},
        {"printorder", " 1"},
        {"printorder", "3"},
        {"Running Income", "3", {}, {}, {}, view, Icon::Exclamation},
        {"Running Income", "5", {}, {}, {}, view, Icon::Exclamation},
        {"percent",
         "2",
         {},
         3,
         {},
         " Sorry, but you are not authorised to give discounts to customers",
         Icon::Critical,
         "SECURITY DEPARTMENT"},
        {"cashform", "3", {}, {}, {}, view, Icon::Critical},
        {"Delete Item", "2", {}, {}, "3"},  // refused without a word
        {"Draw", "3", {}, {}, {}, " You are not authorised to Open the Draw", Icon::Information},
        {"Finish Shift",
         "1",
         {},
         {},
         {},
         "You are not authorised to Finish of the Night",
         Icon::Information},
    };
    // Allowed, the other keywords run their actions; those are tested with the actions. Here the
    // refusals, and "printorder", whose action prints nothing while no order waits.
    tableWithNothingToSend();
    for (const Case& c : cases) {
        const QString what = QString("%1 with %2").arg(c.keyword, c.access.toString());
        // Ann of the case before has the same pincode, and the first of two members sharing one is
        // the member who acts, so she has to go first.
        shared().execute("DELETE FROM stafflist");
        addStaff("Ann", 1111, c.access);
        // The three settings are written anew for each case, so a value set by one case cannot
        // reach the next.
        local().execute("UPDATE security SET drawinchargeaccess = ?",
                        {c.drawer.isValid() ? c.drawer : QVariant("4")});
        shared().execute("UPDATE setup SET percentkey = ?",
                         {c.percentkey.isValid() ? c.percentkey : QVariant(0)});
        shared().execute("UPDATE intranet SET Text = ?",
                         {c.deletekey.isValid() ? c.deletekey : QVariant("1")});
        confirm(c.keyword, "1111");
        // Taking the boxes also empties the double, so the count below is that of this case alone.
        const QList<dialogs::DialogDouble::Shown> shownBoxes = dialogs_.take();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(shownBoxes.isEmpty()) << what.toStdString();
        } else {
            // An assertion, not an expectation: the lines after it index the first box, which must
            // exist.
            ASSERT_EQ(shownBoxes.size(), 1) << what.toStdString();
            EXPECT_EQ(shownBoxes[0].box.text, c.refusal) << what.toStdString();
            EXPECT_EQ(shownBoxes[0].box.icon, c.icon) << what.toStdString();
            EXPECT_EQ(shownBoxes[0].box.title, c.title) << what.toStdString();
        }
        EXPECT_TRUE(padClosed()) << what.toStdString();
        // "Delete Item" is refused without a box, so the frame staying hidden is the sign to look
        // for there.
        EXPECT_FALSE(shown(screen().delframe)) << what.toStdString();
        // The keyword stays for the screen's other procedures.
        EXPECT_EQ(screen().destext->text(), c.keyword) << what.toStdString();
    }
}

TEST_F(PincodePadTest, RefusedPaymentEmptiesThePadAndColoursTheTableButton) {
    addStaff("Ann", 1111, "1");
    enterceipt& s = screen();
    s.Command1[3]->setProperty("tag", "T4");
    // The blanks check that the table is matched to the button's tag "T4" after trimming.
    s.table->setText(" T4 ");
    struct Case {
        const char* paid;
        const char* printed;
        QColor colour;
    };
    // A colour that no outcome uses, so a button left alone can be told from one painted again.
    const QColor before(1, 2, 3);
    // Only a paid text of "false" leaves the button as it was, even with the bill printed.
    // Otherwise printed decides: "TRUE" with "false" gives green, "true" with "True" gives yellow,
    // and an empty paid text counts as paid too. Letter case does not matter.
    for (const Case& c :
         {Case{"false", "true", before}, Case{"TRUE", "false", QColor(0, 255, 0)},
          Case{"true", "True", QColor(255, 255, 0)}, Case{"", "true", QColor(255, 255, 0)}}) {
        // The colour is put back before every case; otherwise the yellow of one case would satisfy
        // the next.
        QPalette p = s.Command1[3]->palette();
        p.setColor(QPalette::Button, before);
        s.Command1[3]->setPalette(p);
        markpaid(c.paid);
        markprinted(c.printed);
        confirm("cashform", "1111");
        EXPECT_EQ(boxes(), QStringList({"You are not authorised to view this information"}));
        EXPECT_EQ(s.passtext->text(), "");
        EXPECT_EQ(s.passframe->title(), "");
        EXPECT_EQ(s.Command1[3]->palette().color(QPalette::Button), c.colour)
            << c.paid << " " << c.printed;
    }
    // A quick sale is never shown as printed.
    s.Command1[3]->setProperty("tag", "CS-TILL1");
    s.table->setText("CS-TILL1");
    // The printed mark is still "true" from the last case above, which would make an ordinary
    // table yellow; the green expected below therefore comes from the quick sale's id.
    markpaid("true");
    confirm("cashform", "1111");
    boxes();
    EXPECT_EQ(s.Command1[3]->palette().color(QPalette::Button), QColor(0, 255, 0));
}

TEST_F(PincodePadTest, PincodeThatIsNoWholeNumberIsRefusedWithoutALookupAndThePadOpensAgain) {
    enterceipt& s = screen();
    // Each entry holds something besides plain digits, such as an inner blank, a point, a letter,
    // a sign or quotes. Blanks at the ends are a different matter and are accepted.
    for (const QString& typed :
         {QString("12 34"), QString("1.5"), QString("12a"), QString("-5"), QString("+5"),
          QString("1' OR '1'='1"), QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92")}) {
        // Built inside the loop and before the confirmation, so it counts the stafflist statements
        // of this one entry.
        test::StatementCounter lookups(shared(), "stafflist");
        confirm("void", typed);
        const QList<dialogs::DialogDouble::Shown> shownBoxes = dialogs_.take();
        ASSERT_EQ(shownBoxes.size(), 1) << typed.toStdString();
        EXPECT_EQ(shownBoxes[0].box.text, kPunctuation);
        EXPECT_EQ(shownBoxes[0].box.icon, Icon::Critical);
        EXPECT_EQ(lookups.count(), 0) << typed.toStdString();
        for (QWidget* c :
             {static_cast<QWidget*>(s.passframe.data()), static_cast<QWidget*>(s.passlabel.data()),
              static_cast<QWidget*>(s.okbutt.data()), static_cast<QWidget*>(s.passtext.data())})
            EXPECT_TRUE(shown(c)) << c->objectName().toStdString();
        EXPECT_EQ(s.passtext->text(), "");
        // The caption and the keyword survive, so the member can type again without giving the
        // command again.
        EXPECT_EQ(s.passframe->title(), "void");
        EXPECT_EQ(s.destext->text(), "void");
    }
}

TEST_F(PincodePadTest, EmptyUnknownAndOverlongPincodes) {
    enterceipt& s = screen();
    // Nothing typed, or blanks only: the pad closes without a word or a lookup.
    for (const QString& typed : {QString(""), QString("   ")}) {
        test::StatementCounter lookups(shared(), "stafflist");
        confirm("void", typed);
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_TRUE(padClosed());
        EXPECT_EQ(lookups.count(), 0);
    }

    // Nobody has it: told, and the pad closes empty without its caption.
    confirm("void", "4321");
    // shown() looks at the boxes without removing them; the icon must be read before boxes()
    // empties the double.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Information);
    EXPECT_EQ(boxes(), QStringList({kNobody}));
    EXPECT_TRUE(padClosed());
    EXPECT_FALSE(shown(s.passlabel));
    EXPECT_EQ(s.passtext->text(), "");
    EXPECT_EQ(s.passframe->title(), "");

    // Longer than any pincode can be: nobody's, and not looked up.
    test::StatementCounter lookups(shared(), "stafflist");
    // Twenty digits, above 9223372036854775807, the largest signed 64-bit number, so the text is
    // all digits and yet no pincode.
    confirm("void", "12345678901234567890");
    EXPECT_EQ(boxes(), QStringList({kNobody}));
    EXPECT_EQ(lookups.count(), 0);
}

// Ann is added before Bob with the same pincode. Access 1 is refused "void" and access 4 passes,
// so a box shows that Ann was the one found.
TEST_F(PincodePadTest, BlanksAroundAPincodeFindTheMemberAndTheFirstOfTwoMembersActs) {
    addStaff("Ann", 1111, "1");
    addStaff("Bob", 1111, "4");
    confirm("void", " 8605 ");  // the manager
    EXPECT_TRUE(boxes().isEmpty());
    confirm("void", "1111");
    EXPECT_EQ(dialogs_.take().size(), 1);  // Ann's refusal, not Bob's pass
    // Enter in the pincode box confirms as OK does.
    enterceipt& s = screen();
    s.destext->setText("Finish Shift");
    s.passcheck();
    s.passtext->setText("1111");
    // The signal is emitted directly, so the test does not depend on keyboard focus.
    emit s.passtext->returnPressed();
    EXPECT_EQ(boxes(), QStringList({"You are not authorised to Finish of the Night"}));
}

TEST_F(PincodePadTest, OnlyTheMemberWorkingTheScreenMayActUnlessItIsOpenToAll) {
    addStaff("Sam ", 1234, "3");
    tableWithNothingToSend();
    struct Case {
        const char* serverallowed;
        const char* pincode;
        bool passes;
    };
    // Blanks around either name are ignored, as the stored "Sam " and the setting " Sam " show,
    // but letter case counts. The word "all" must match exactly: "All" and " all" are taken as the
    // names of servers, and even the manager is refused.
    const Case cases[] = {
        {"Sam", "8605", false},  // even a manager
        {"Sam", "1234", true},   {" Sam ", "1234", true}, {"sam", "1234", false},
        {"all", "1234", true},   {"all", "8605", true},   {"All", "8605", false},
        {" all", "8605", false},
    };
    for (const Case& c : cases) {
        screen().serverallowed->setText(c.serverallowed);
        confirm("printorder", c.pincode);
        EXPECT_EQ(boxes(), c.passes ? QStringList() : QStringList({kOtherServer}))
            << c.serverallowed << " " << c.pincode;
        EXPECT_TRUE(padClosed());
    }
    // The server rule comes before every keyword's own rule.
    screen().serverallowed->setText("Sam");
    // This pincode passes "void" when the screen is open to all, so the box can only come from the
    // server rule.
    confirm("void", "8605");
    EXPECT_EQ(boxes(), QStringList({kOtherServer}));
}

TEST_F(PincodePadTest, TheKeywordConfirmedIsTheOneThePadHoldsThen) {
    addStaff("Sam", 1234, "3");
    tableWithNothingToSend();
    enterceipt& s = screen();
    s.destext->setText("void");
    s.passcheck();
    s.passtext->setText("1234");
    // Another command names its keyword while the pad is open.
    s.destext->setText("printorder");
    s.okbutt->click();
    EXPECT_TRUE(boxes().isEmpty());

    // A keyword no action knows closes the pad and does nothing.
    for (const char* keyword : {"Void", "finish shift", "main", ""}) {
        confirm(keyword, "1234");
        EXPECT_TRUE(boxes().isEmpty()) << keyword;
        EXPECT_TRUE(padClosed()) << keyword;
    }
}

TEST_F(PincodePadTest, DatabaseErrorEndsTheConfirmationWithItsNumberAndDescription) {
    // The drawer's level is read from this workstation's own database.
    local().execute("DROP TABLE security");
    QString expected;
    // Opening the dropped table directly raises the same error, so the expected text is taken from
    // the database layer and not written out here.
    try {
        db::Recordset::table(local(), "security");
    } catch (const db::DbError& e) {
        expected = format::str(e.number()) + e.description();
    }
    // Had nothing been thrown, the expected text would be empty and the comparison below would
    // prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    confirm("void", "8605");
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::None);
    EXPECT_EQ(dialogs_.shown()[0].box.title, "");
    EXPECT_EQ(boxes(), QStringList({expected}));
    EXPECT_TRUE(expected.startsWith(' '));
    EXPECT_TRUE(padClosed());
}

}  // namespace
}  // namespace tillora
