#include <QDir>
#include <QFile>

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "startup/drivesel.h"
#include "startup/rules/install.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {

namespace dialogs {
// Readable icons in failure messages.
void PrintTo(Icon icon, std::ostream* os) {
    static const char* const names[] = {"None", "Critical", "Question", "Exclamation",
                                        "Information"};
    *os << names[int(icon)];
}
}  // namespace dialogs

namespace {

using dialogs::Icon;
using startup::drivesel;

const QString kPrompt =
    "Please enter the name of the Host Computer where the Network Data is stored "
    "(ie. c (for the local drive),PC2, Front counter etc)";
const QString kAccepted = "This Path has been Accepted";
const QString kClosing = "Tillora will now close, restart the tillora after it has closed";
const QString kUnsafeName =
    "The name of the Host Computer may not contain \\, /, :, .. or control characters, please "
    "try again";
const QString kStored = "\\\\HOST\\Tillora";  // the fixture's location

QString notShared(const QString& error) {
    return "Unfortunately an Error has occured... \r\r< " + error +
           " >\rEnsure the folder c:\\tillora is fully shared";
}

// The answer as a trace can show it: control characters escaped.
std::string readable(const QString& answer) {
    QString out;
    for (QChar c : answer)
        out += c.category() == QChar::Other_Control
                   ? QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'))
                   : QString(c);
    return ('"' + out + '"').toStdString();
}

// Any other screen of the program.
class OtherScreen : public forms::Form {
  public:
    OtherScreen() : forms::Form("other") {}

  protected:
    void createControls(QWidget*) override {}
};

class DriveselTest : public test::WorkstationTest {
  protected:
    static drivesel& screen() { return forms::instance<drivesel>(); }

    // "NEXT STEP" with `answer` typed into its input box; true when the program ended.
    bool nextStep(const QString& answer) {
        dialogs_.type(answer);
        return ends([] { screen().Command1->click(); });
    }

    // The boxes since the last call as text and icon; the input box first.
    QList<std::pair<QString, Icon>> shown() {
        QList<std::pair<QString, Icon>> out;
        for (const auto& s : dialogs_.take())
            out.append({s.isInput ? s.input.prompt : s.box.text, s.box.icon});
        return out;
    }

    // A host's share holding a practice database, the one the screen tests.
    void hostWithTraining(const QString& host) {
        const QString folder = netFolder() + "/" + host + "/Tillora";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(productFile("training.db"), folder + "/training.db"));
    }

    QString saved() { return local().scalar("SELECT datalocation FROM setup").toString(); }
    void keepStored() { local().execute("UPDATE setup SET datalocation = ?", {kStored}); }
    int setupRows() { return local().scalar("SELECT count(*) FROM setup").toInt(); }
};

TEST_F(DriveselTest, AcceptedHostIsSavedAndEndsTheProgram) {
    ASSERT_TRUE(QDir().mkpath(netFolder() + "/PC2/Tillora"));
    startup::buildDatabase(netFolder() + "/PC2/Tillora/training.db");
    struct Case {
        QString answer, location;
        bool emptySetup;
    } cases[] = {
        {" C ", "c:\\tillora", false},  // the product folder holds training.db
        {"PC2", "\\\\PC2\\Tillora", false},
        {"c", "c:\\tillora", true},  // a local setup table without rows gets one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        if (c.emptySetup)
            local().execute("DELETE FROM setup");
        else
            keepStored();
        screen().show();

        EXPECT_TRUE(nextStep(c.answer));

        const QList<std::pair<QString, Icon>> expected = {
            {kPrompt, Icon::None}, {kAccepted, Icon::Information}, {kClosing, Icon::Information}};
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(saved(), c.location);
        EXPECT_EQ(setupRows(), 1);
        EXPECT_FALSE(screen().isLoaded());
        EXPECT_FALSE(forms::hourglass());
    }
}

TEST_F(DriveselTest, RefusedAnswersSaveNothingAndLeaveTheScreenForAnotherTry) {
    // The fixture's host shares its kel.db but no training.db.
    db::closeAll();
    ASSERT_TRUE(QFile::remove(sharedFile("training.db")));
    hostWithTraining("PC2");
    // Where each unsafe name would lead if it became a path, so that a missing check shows as
    // a database that opens ("." and ".." are dropped below the network root, hence the empty
    // host).
    for (const QString& host : {QString("a/b"), QString("x/y"), QString(), QString("c:"),
                                QString("PC\x01"), QString("PC\x7f"), QString("PC\u009b2")})
        hostWithTraining(host);
    struct Case {
        QString answer;
        QList<std::pair<QString, Icon>> after;  // the boxes after the input box
    } cases[] = {
        {"", {}},  // also what cancelling the input box answers
        {"HOST",
         {{notShared("3024 Could not find file '\\\\HOST\\Tillora\\training'."),
           Icon::Information}}},
        // Only the test for the local drive trims the blanks.
        {" PC2 ",
         {{notShared("3024 Could not find file '\\\\ PC2 \\Tillora\\training'."),
           Icon::Information}}},
        {"a\\b", {{kUnsafeName, Icon::Exclamation}}},
        {"x/y", {{kUnsafeName, Icon::Exclamation}}},
        {"..", {{kUnsafeName, Icon::Exclamation}}},
        {".", {{kUnsafeName, Icon::Exclamation}}},
        {"c:", {{kUnsafeName, Icon::Exclamation}}},
        {"PC\x01", {{kUnsafeName, Icon::Exclamation}}},
        {"PC\x7f", {{kUnsafeName, Icon::Exclamation}}},
        {"PC\u009b2", {{kUnsafeName, Icon::Exclamation}}},  // a C1 control character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(readable(c.answer));
        keepStored();     // one wrong acceptance does not hide the next case
        screen().show();  // the same screen while all goes well

        EXPECT_FALSE(nextStep(c.answer));

        QList<std::pair<QString, Icon>> expected = {{kPrompt, Icon::None}};
        expected += c.after;
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(saved(), kStored);
        EXPECT_EQ(setupRows(), 1);
        EXPECT_TRUE(screen().isActive());
        EXPECT_FALSE(forms::hourglass());
    }

    // A save that fails after the test shows the same message.
    keepStored();
    screen().show();
    local().execute("ALTER TABLE setup RENAME TO setupold");
    EXPECT_FALSE(nextStep("PC2"));
    const QList<std::pair<QString, Icon>> failed = shown();
    ASSERT_EQ(failed.size(), 3);
    EXPECT_EQ(failed[1], std::make_pair(kAccepted, Icon::Information));
    EXPECT_TRUE(failed[2].first.startsWith("Unfortunately an Error has occured... \r\r< 3078 "));
    EXPECT_TRUE(failed[2].first.endsWith(" >\rEnsure the folder c:\\tillora is fully shared"));
    EXPECT_TRUE(screen().isActive());
    local().execute("ALTER TABLE setupold RENAME TO setup");
    EXPECT_EQ(saved(), kStored);

    EXPECT_TRUE(nextStep("PC2"));
    EXPECT_EQ(shown().size(), 3);
    EXPECT_EQ(saved(), "\\\\PC2\\Tillora");
}

TEST_F(DriveselTest, LocationIsNotAcceptedWhileTheLocalDatabaseCannotBeWritten) {
    hostWithTraining("PC2");
    local().execute("PRAGMA user_version = 7");
    keepStored();
    screen().show();

    // What a read-only kel.db, or a read-only product folder, gives every write.
    local().execute("PRAGMA query_only = 1");
    EXPECT_FALSE(nextStep("PC2"));
    local().execute("PRAGMA query_only = 0");
    const QList<std::pair<QString, Icon>> refused = {
        {kPrompt, Icon::None},
        {notShared("3027 Cannot update. Database or object is read-only."), Icon::Information}};
    EXPECT_EQ(shown(), refused);
    EXPECT_EQ(saved(), kStored);
    EXPECT_TRUE(screen().isActive());
    EXPECT_FALSE(forms::hourglass());

    // Writable again, the same answer is accepted, and the check has changed nothing.
    EXPECT_TRUE(nextStep("PC2"));
    EXPECT_EQ(shown().size(), 3);
    EXPECT_EQ(saved(), "\\\\PC2\\Tillora");
    EXPECT_EQ(local().scalar("PRAGMA user_version").toInt(), 7);
}

TEST_F(DriveselTest, NetworkInformationOnlyShowsAndHidesTheInstructions) {
    screen().show();
    drivesel& s = screen();
    EXPECT_EQ(s.Label2->text(), " DATABASE MAIN FILE LOCATION SETUP");
    EXPECT_EQ(s.Frame1->title(), "Setup Network Host");
    EXPECT_EQ(s.Text1->toPlainText(),
              "Enter the Name of the Computer where the network\n"
              "Files are located. If Local type C");
    EXPECT_EQ(s.Command1->text(), "NEXT STEP");
    EXPECT_EQ(s.Label4->text(),
              "THE SELECTED PATH WILL DETERMINE THE LOCATION WHERE THE SHARED DATA IS STORED");
    EXPECT_EQ(s.Command3->text(), "Network Information");
    EXPECT_EQ(s.Frame2->title(), "Tillora Network Information");
    EXPECT_EQ(s.Text2->toPlainText(),
              "1 - Select a Computer which will host the main Database\n"
              "2 - The Main Database will be accessed by all other\n"
              "      computers in the Network\n"
              "3 -  Find out the Windows Name of the Host computer\n"
              "      Lower right corner in the Tillora POS Main\n"
              "      Working Area\n"
              "4 - Share the the folder c:\\program files\\tillora on the\n"
              "     host computer\n"
              "5 - Share all Printers on all Computers\n"
              "\n"
              "6 - Install all local and Network printers on each Computer\n"
              "     (using Add printer in Windows printers and faxes)\n"
              "7 - In Tillora (on each computer) go to Setup and\n"
              "     Basic Preferences and go to Location of Main\n"
              "     Database -  select next step and enter the Windows\n"
              "     name of the  host  computer");
    EXPECT_EQ(s.Command4->text(), "Hide");
    EXPECT_EQ(s.Command2->text(), "CANCEL");
    EXPECT_TRUE(s.Frame2->isHidden());

    s.Command3->click();
    EXPECT_TRUE(s.Frame2->isVisible());
    s.Command4->click();
    EXPECT_TRUE(s.Frame2->isHidden());

    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(s.isActive());
    EXPECT_EQ(saved(), kStored);
}

TEST_F(DriveselTest, CancelEndsTheProgramOnlyWhenNoOtherScreenIsOpen) {
    screen().show();
    EXPECT_TRUE(ends([] { screen().Command2->click(); }));
    EXPECT_FALSE(screen().isLoaded());

    OtherScreen& other = forms::instance<OtherScreen>();
    other.show();
    screen().show();
    EXPECT_FALSE(ends([] { screen().Command2->click(); }));
    EXPECT_FALSE(screen().isLoaded());
    EXPECT_TRUE(other.isActive());

    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(saved(), kStored);
}

}  // namespace
}  // namespace tillora
