#pragma once

#include "endofshift/countform.h"
#include "orderentry/enterceipt.h"
#include "shifttest.h"
#include "startup/splash.h"
#include "support/settings.h"

namespace tillora::test {

// The workstation of ShiftTest at the order screen, whose currency symbol is "$".
class CountTest : public ShiftTest {
  protected:
    void SetUp() override {
        ShiftTest::SetUp();
        orderentry::enterceipt& s = screen();
        test::business([](auto& b) { b.currsymbol = "$"; });
        s.show();
        // The order screen's load showed the start screen behind it; the count finds it gone.
        forms::instance<startup::splash>().unload();
        rec->clearLog();
    }

    static endofshift::countform& count() { return forms::instance<endofshift::countform>(); }

    // The count screen as "Finish Shift" opens it for Ann, who answers the float question so.
    endofshift::countform& open(const QString& floatAnswer = "50") {
        dialogs_.type(floatAnswer);
        return openUnasked();
    }
    // The same where the opening asks no float.
    static endofshift::countform& openUnasked() {
        endofshift::countform& c = forms::loaded<endofshift::countform>();
        c.usertext->setText("Ann");
        c.show();
        return c;
    }

    // The fixture shift opened with a float of 200 to leave, and counted at 1,380.00 against the
    // 1,384 the drawer should hold.
    endofshift::countform& countedShift() {
        fixtureShift();
        endofshift::countform& c = open("200");
        boxes();
        type(c.fn, "20");
        type(c.tn, "15");
        type(c.tennote, "5");
        type(c.fivenote, "6");
        return c;
    }

    // Types a count into a box as a member does, a key at a time.
    static void type(QLineEdit* box, const QString& text) {
        box->clear();
        for (const QChar ch : text) box->insert(QString(ch));
    }
};

}  // namespace tillora::test
