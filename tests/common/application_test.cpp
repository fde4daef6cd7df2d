/*
 * Checks what becomes of an exception thrown out of a button's click handler. A database, device
 * or standard exception ends as one critical box, and the next touch works as before. The
 * exception that stands for the program's end under the shell double reaches the caller instead,
 * with no box.
 */
#include "common/dialogs/application.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/dialogs/dialogdouble.h"
#include "common/shell/shelldouble.h"
#include "support/fixture.h"

namespace tillora {
namespace {

// Ends in a carriage return, and the description follows it directly.
const QString kNotice = "Tillora was unable to complete the task due to the following reason:\r";

class ApplicationTest : public ::testing::Test {
  protected:
    // Touches a button on screen whose handler runs `handler`: the press and the release
    // reach the button through the application object, as a finger's do.
    static void touch(const std::function<void()>& handler) {
        QPushButton button(QStringLiteral("GO"));
        QObject::connect(&button, &QPushButton::clicked, handler);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
    }

    dialogs::DialogDouble dialogs_;
};

TEST_F(ApplicationTest, ErrorThatEscapesAHandlerIsShownAndTheProgramGoesOn) {
    struct Case {
        std::function<void()> handler;
        QString description;
    } cases[] = {
        {[] { throw db::DbError(db::err::kLocked, "Couldn't update; currently locked."); },
         "Couldn't update; currently locked."},
        {[] { throw devices::DeviceError::printerError(); }, "Printer error"},
        {[] { throw std::runtime_error("Überlauf"); }, "Überlauf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        touch(c.handler);
        // Stops the test unless there is exactly one box, because the next lines index it.
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.text, kNotice + c.description);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
        EXPECT_EQ(dialogs_.shown()[0].box.buttons, dialogs::Buttons::Ok);
        // Empties the record, so that the checks after the next touch and in the next case count
        // new boxes only.
        dialogs_.take();

        // The next touch is served as ever.
        int served = 0;
        touch([&] { ++served; });
        EXPECT_EQ(served, 1);
        EXPECT_TRUE(dialogs_.shown().isEmpty());
    }
}

TEST_F(ApplicationTest, ProgramEndOfTheTestDoublePassesThroughUntouched) {
    shell::ShellDouble shell;
    bool after = false;
    int code = -1;
    try {
        touch([&] {
            // Throws under the double, so the line after it must not run; the exception travels
            // back through the click to the catch below.
            shell::endProgram(3);
            after = true;
        });
    } catch (const shell::ProgramEnded& end) {
        code = end.code;
    }
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(after);
    EXPECT_EQ(shell.ends, 1);
    EXPECT_TRUE(dialogs_.shown().isEmpty());
}

}  // namespace
}  // namespace tillora
