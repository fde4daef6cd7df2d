/*
 * Sends documents and raw bytes into printer folders under a temporary product folder and checks
 * the files as well as what readSpool makes of them. Most tests go through the program-wide
 * printers and the system backend, while those on numbering, clearing and the side file call
 * spoolDocument or spoolRaw on a folder directly. Documents and raw writes in a folder share one
 * run of numbers, and the checks on their order rest on that. The product folder and the number of
 * days kept are program-wide too, so a test that changes them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/devices/cupsqueues.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/devices/receiptprint.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/paths/paths.h"
#include "support/fixture.h"
#include "support/rawlistener.h"

namespace tillora::devices {
namespace {

// The spool printers of a new install in a temporary product folder.
class SpoolTest : public tillora::test::ProductFolderTest {
  protected:
    // The folders must exist under the product folder before the tests look for printers. The
    // backend reads spool folders only, so the queues of the machine running the tests do not
    // appear.
    void SetUp() override {
        ProductFolderTest::SetUp();
        ASSERT_TRUE(installSpoolPrinters(paths::productFolder()));
        setBackend(std::make_shared<SystemBackend>(SystemBackend::Sources::Spool));
    }
    void TearDown() override { setBackend(nullptr); }

    // A file that cannot be opened gives a text of its own, so it is not mistaken for an empty
    // one.
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Sorted by name, which puts the zero-padded numbers in order and the .json of an entry before
    // its .txt.
    QStringList filesOf(const QString& name) {
        return QDir(path("printers/" + name)).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(SpoolTest, ANewInstallHasItsFiveSpoolPrinters) {
    QStringList names;
    for (const PrinterInfo& p : printers().installed()) {
        names << p.deviceName;
        EXPECT_EQ(p.driverName, kSpoolDriver);
        // The port keeps its Windows form although the folder really lies in a temporary
        // directory, so writes to it have to be mapped to the product folder.
        EXPECT_EQ(p.port, "c:\\tillora\\printers\\" + p.deviceName);
    }
    EXPECT_EQ(names, (QStringList{"bar", "bill", "kitchen", "pole", "report"}));
    EXPECT_EQ(printers().current().deviceName, "bar");  // the first is the default

    // Installing again keeps what the folders hold.
    QFile keep(path("printers/bill/000001.raw"));
    // An empty file is enough, as only its survival of the second install is checked.
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    EXPECT_TRUE(installSpoolPrinters(paths::productFolder()));
    EXPECT_TRUE(keep.exists());
}

TEST_F(SpoolTest, EndedDocumentsBecomeNumberedFilesWithTheirFontsAndCopies) {
    ASSERT_TRUE(findprinter("kitchen", Match::Exact).found);
    Printers& p = printers();
    // The count belongs to the next document only: the first is stored with 2 copies and the
    // second with 1.
    p.setCopies(2);
    p.setFontName("fonta10");
    p.setFontSize(12);
    p.print({"Order to Printer:"});
    p.print({"kitchen"});
    p.setFontName("Arial");
    p.setFontSize(17);
    // The tab fills up to column 4, so "1" is followed by two spaces. The three pieces share a
    // font and are stored as a single run, with the carriage return kept in the text.
    p.print({"1", tab(4), "\r"});
    p.endDoc();
    p.print({"second"});
    p.endDoc();
    // An abandoned document leaves no file and uses up no number. The endDoc after it finds
    // nothing open and must not write an empty entry.
    p.print({"dropped"});
    p.abandonDoc();
    p.endDoc();

    EXPECT_EQ(filesOf("kitchen"),
              (QStringList{"000001.json", "000001.txt", "000002.json", "000002.txt"}));
    // Each line ends with a line feed, added after the carriage return the third line already has.
    EXPECT_EQ(fileBytes(path("printers/kitchen/000001.txt")),
              QByteArray("Order to Printer:\nkitchen\n1  \r\n"));

    const QList<SpoolEntry> entries = readSpool("kitchen");
    ASSERT_EQ(entries.size(), 2);
    const Document& first = entries[0].document;
    EXPECT_EQ(first.copies, 2);
    EXPECT_EQ(first.texts(), (QStringList{"Order to Printer:", "kitchen", "1  \r"}));
    EXPECT_EQ(first.lines[0].runs, (QList<TextRun>{{1, "Order to Printer:", Font{"fonta10", 12}}}));
    EXPECT_EQ(first.lines[2].runs, (QList<TextRun>{{1, "1  \r", Font{"Arial", 17}}}));
    EXPECT_EQ(entries[1].number, 2);
    EXPECT_EQ(entries[1].document.copies, 1);
    EXPECT_EQ(entries[1].document.texts(), QStringList{"second"});
}

TEST_F(SpoolTest, ARawWriteLandsAfterThePrintersEndedDocumentsWithExactBytes) {
    const Found bill = findprinter("bill", Match::Exact);
    printers().print({"Total", tab(30), number(12.5)});
    printers().endDoc();
    // The bytes include a 00, so a write that stopped at the first zero would leave a shorter
    // file.
    const QByteArray kick = QByteArray::fromHex("1B700019FA0D0A");
    write(bill.port, kick);
    // The three lines become one entry, each closed by CR LF, so the first one reads CR CR LF. The
    // accented letter is written as E9 and the euro, which Latin-1 lacks, as "?".
    writeLines(bill.port, {"\r", QString(22, ' '), QString::fromUtf8("Caf\u00e9 \u20ac")});

    const QList<SpoolEntry> entries = readSpool("bill");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].kind, SpoolEntry::Kind::Document);
    EXPECT_EQ(entries[1].kind, SpoolEntry::Kind::Raw);
    EXPECT_EQ(entries[1].bytes, kick);
    EXPECT_EQ(fileBytes(path("printers/bill/000002.raw")), kick);
    EXPECT_EQ(entries[2].bytes,
              QByteArray("\r\r\n") + QByteArray(22, ' ') + "\r\n" + "Caf\xE9 ?\r\n");
    EXPECT_TRUE(readSpool("kitchen").isEmpty());
}

// The side file is JSON a reader of its own parses: quotes, backslashes, control characters and
// text beyond ASCII come back as printed, and a document without lines is still one.
TEST_F(SpoolTest, TheSideFileIsJsonWhateverTheTextHolds) {
    const QString folder = path("printers/bar");
    // Holds the characters JSON must escape, a bare control character and letters beyond ASCII,
    // all in one text.
    const QString odd = QString::fromUtf8("Say \"hi\" \\ back\r\t\x01 Cr\u00e8me \u20ac 5");
    Document doc;
    doc.copies = 3;
    doc.lines.append(PrintedLine{odd, {{2, odd, Font{"Arial \"B\"", 10.5, true, false}}}});
    doc.lines.append(PrintedLine{});
    // The folder argument decides where the file goes. The printer name is only recorded in the
    // side file, so its backslash tests the escaping and not the path.
    spoolDocument(folder, "b\\ar", doc);
    spoolDocument(folder, "bar", Document{});
    // The file is parsed by Qt first and by readSpool further down, so a mistake shared by the
    // project's own writer and reader cannot hide.
    QJsonParseError error{};
    const QJsonObject side =
        QJsonDocument::fromJson(fileBytes(folder + "/000001.json"), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(side.value("printer").toString(), "b\\ar");
    EXPECT_EQ(side.value("copies").toInt(), 3);
    const QJsonObject run =
        side.value("lines").toArray()[0].toObject().value("runs").toArray()[0].toObject();
    EXPECT_EQ(run.value("text").toString(), odd);
    EXPECT_EQ(run.value("font").toString(), "Arial \"B\"");
    EXPECT_EQ(run.value("size").toDouble(), 10.5);
    EXPECT_EQ(run.value("column").toInt(), 2);
    EXPECT_TRUE(run.value("bold").toBool());
    EXPECT_FALSE(run.value("italic").toBool());
    EXPECT_TRUE(side.value("lines").toArray()[1].toObject().value("runs").toArray().isEmpty());
    EXPECT_FALSE(QJsonDocument::fromJson(fileBytes(folder + "/000002.json")).isNull());
    const QList<SpoolEntry> entries = readSpool("bar");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].document.lines[0].runs, doc.lines[0].runs);
    EXPECT_TRUE(entries[1].document.lines.isEmpty());
}

// The next number comes from the file written last while it stands; files another writer put
// in the folder meanwhile are passed over, and an emptied folder starts again from its files.
TEST_F(SpoolTest, NumbersFollowTheFolderWhateverElseWritesToIt) {
    const QString folder = path("printers/bar");
    spoolRaw(folder, "a");
    // Numbers 2 and 3 are taken from outside after 1 was written. The next write has to try 2 and
    // 3 and settle on 4, and a .txt counts as taken just like a .raw.
    for (const char* name : {"000002.raw", "000003.txt"}) {
        QFile other(folder + "/" + name);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    }
    spoolRaw(folder, "b");
    EXPECT_EQ(fileBytes(folder + "/000004.raw"), "b");
    for (const QString& name : filesOf("bar")) ASSERT_TRUE(QFile::remove(folder + "/" + name));
    // The file written last is gone, so the number comes from what the folder holds now: 11 after
    // 10, not 5 after 4.
    QFile kept(folder + "/000010.raw");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    spoolRaw(folder, "c");
    EXPECT_EQ(filesOf("bar"), (QStringList{"000010.raw", "000011.raw"}));
    ASSERT_TRUE(QFile::remove(folder + "/000011.raw"));
    ASSERT_TRUE(QFile::remove(folder + "/000010.raw"));
    // With nothing left in the folder the numbers start from 1 again.
    spoolRaw(folder, "d");
    EXPECT_EQ(filesOf("bar"), QStringList{"000001.raw"});
}

// A folder keeps the printouts of its last days: the first printout clears the older ones, the
// oldest numbers first up to the first recent one, an entry as a whole and the newest never.
TEST_F(SpoolTest, APrintoutClearsItsFolderOfThePrintoutsOlderThanItsDays) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The entries of the folder, each file's age in days.
    const struct {
        // With 7 days, entries 1 and 2 go at 30 and 8 days. Entry 3 has a .txt of 9 days but a
        // .json of 2, which keeps the whole entry and ends the clearing, so 4 and 6 stay although
        // they are older than 7 days. With 9 days entry 2 is still recent and ends it one entry
        // earlier.
        const char* name;
        int age;
    } files[] = {
        {"000001.txt", 30}, {"000001.json", 30}, {"000002.raw", 8}, {"000003.txt", 9},
        {"000003.json", 2}, {"000004.raw", 10},  {"000005.pdf", 1}, {"000006.raw", 12},
    };
    // In the order filesOf gives, so mid(3) leaves out entries 1 and 2 and mid(2) only entry 1.
    const QStringList all = {"000001.json", "000001.txt", "000002.raw", "000003.json",
                             "000003.txt",  "000004.raw", "000005.pdf", "000006.raw"};
    const struct {
        const char* what;
        // A number given here wins over the environment. Without one the environment decides, and
        // a week applies when that is unset or not a number. Zero or less means that nothing is
        // cleared.
        std::optional<int> days;
        const char* environment;  // nullptr: none
        QStringList kept;         // besides the new printout
    } cases[] = {
        {"a week", 7, nullptr, all.mid(3)},
        {"a week unless set", std::nullopt, nullptr, all.mid(3)},
        {"a week when the setting is no number", std::nullopt, "many", all.mid(3)},
        {"the setting's days", std::nullopt, "9", all.mid(2)},
        {"the days set, whatever the setting", 3, "9", all.mid(3)},
        {"more days than any printout", 40, nullptr, all},
        {"no bound", 0, nullptr, all},
        {"no bound, below", -3, nullptr, all},
        {"no bound, the setting's", std::nullopt, "0", all},
    };
    const QString folder = path("printers/bar");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied for each case so that the new printout gets number 7 every time.
        for (const QString& name : filesOf("bar")) ASSERT_TRUE(QFile::remove(folder + "/" + name));
        for (const auto& f : files) {
            QFile file(folder + "/" + f.name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The extra minute puts each file just past its whole number of days, so that no age
            // lies exactly on a bound.
            ASSERT_TRUE(file.setFileTime(now.addDays(-f.age).addSecs(-60),
                                         QFileDevice::FileModificationTime));
        }
        if (c.environment)
            qputenv("TILLORA_SPOOL_DAYS", c.environment);
        else
            qunsetenv("TILLORA_SPOOL_DAYS");
        setSpoolDays(c.days);

        spoolRaw(folder, "new");

        EXPECT_EQ(filesOf("bar"), c.kept + QStringList{"000007.raw"});
        EXPECT_EQ(fileBytes(folder + "/000007.raw"), "new");
    }
    // The environment and the days both outlast the test, so neither may carry over to the next
    // one.
    qunsetenv("TILLORA_SPOOL_DAYS");
    setSpoolDays(std::nullopt);
}

// Every printout older than the folder's days goes but the newest, and the numbers go on from
// it; the printouts of the same hour do not list the folder again.
TEST_F(SpoolTest, AFolderOfOnlyOldPrintoutsKeepsItsNewestAndItsNumbersGoOn) {
    const QString folder = path("printers/kitchen");
    // All are 30 days old. Entry 11 goes, but 12 stays as the newest one there, both of its files
    // together, and the new printout becomes 13.
    for (const char* name : {"000011.raw", "000012.txt", "000012.json"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-30),
                                     QFileDevice::FileModificationTime));
    }
    setSpoolDays(7);
    spoolRaw(folder, "a");
    EXPECT_EQ(filesOf("kitchen"), (QStringList{"000012.json", "000012.txt", "000013.raw"}));
    // Entry 12 is no longer the newest and still stays, because the folder was already cleared
    // within this hour.
    spoolRaw(folder, "b");
    EXPECT_EQ(filesOf("kitchen"),
              (QStringList{"000012.json", "000012.txt", "000013.raw", "000014.raw"}));
    setSpoolDays(std::nullopt);
}

// A spool printer shows a document that is cut as its printer gives it: each copy, then its cut.
TEST_F(SpoolTest, EachCopyOfADocumentThatIsCutIsFollowedByItsCut) {
    ASSERT_TRUE(findprinter("kitchen", Match::Exact).found);
    printers().setCopies(2);
    printers().print({"1 x Soup"});
    endDocCut(true, false);
    printers().print({"1 x Tea"});
    endDocCut(false, true);

    // Two copies of the first document give entries 1 to 4, a document and a raw cut in turn, and
    // the single copy of the second gives 5 and 6.
    EXPECT_EQ(filesOf("kitchen"),
              (QStringList{"000001.json", "000001.txt", "000002.raw", "000003.json", "000003.txt",
                           "000004.raw", "000005.json", "000005.txt", "000006.raw"}));
    const QList<SpoolEntry> entries = readSpool("kitchen");
    ASSERT_EQ(entries.size(), 6);
    for (int i : {0, 2, 4}) {
        EXPECT_EQ(entries[i].kind, SpoolEntry::Kind::Document) << i;
        // The copies are written out one by one, so each entry counts as one copy although 2 were
        // asked for.
        EXPECT_EQ(entries[i].document.copies, 1) << i;
        EXPECT_EQ(entries[i].document.texts(), QStringList{i < 4 ? "1 x Soup" : "1 x Tea"}) << i;
    }
    for (int i : {1, 3, 5}) EXPECT_EQ(entries[i].kind, SpoolEntry::Kind::Raw) << i;
    // 6D is the partial cut of both soup copies, and 69 in the last entry the full cut of the tea.
    EXPECT_EQ(entries[1].bytes.toHex(' '), "1b 40 0d 0a 1b 6d 0d 0a");
    EXPECT_EQ(entries[3].bytes.toHex(' '), "1b 40 0d 0a 1b 6d 0d 0a");
    EXPECT_EQ(entries[5].bytes.toHex(' '), "1b 40 0d 0a 1b 69 0d 0a");
}

TEST_F(SpoolTest, APortThatCannotBeOpenedThrowsAndCreatesNothing) {
    // A file with known content inside the product folder shows whether a refused port was written
    // to after all.
    QFile db(path("kel.db"));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    db.write("data");
    db.close();
    // The ports fail for different reasons: an empty name, local ports that lead nowhere, a
    // missing device, a printer without a folder, an ordinary file, the folder above the printers,
    // and a path that leaves a printer's folder through "..".
    for (const QString& port :
         {QString(""), QString("LPT1:"), QString("USB001"), QString("/nonexistent/dev/lp0"),
          QString("c:\\tillora\\printers\\nope"), QString("c:\\tillora\\kel.db"),
          QString("c:\\tillora\\printers"), path("printers/bill/../../kel.db")}) {
        try {
            write(port, "\x1B\x40");
            // Records the failure without leaving the test, so the remaining ports are still
            // tried.
            ADD_FAILURE() << port.toStdString() << " opened";
        } catch (const DeviceError& e) {
            EXPECT_EQ(e.number(), DeviceError::kDeviceUnavailable) << port.toStdString();
            EXPECT_TRUE(e.isPortError());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path("printers/nope")));
    EXPECT_EQ(fileBytes(path("kel.db")), "data");
}

TEST_F(SpoolTest, ADeviceFileIsWrittenDirectly) {
    const QString fifo = path("lp0");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_THROW(write(fifo, "x"), DeviceError);  // nobody reading: not opened, no hang

    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A zero byte is added at the end to show that the length written comes from the array and not
    // from a terminator.
    const QByteArray cut = QByteArray::fromHex("1B400D0A1B690D0A") + QByteArray(1, '\0');
    write(fifo, cut);
    char buf[64];
    const ssize_t n = ::read(reader, buf, sizeof buf);
    ::close(reader);
    EXPECT_EQ(QByteArray(buf, n > 0 ? n : 0), cut);
}

TEST_F(SpoolTest, SpoolPrintersFollowTheProductFolder) {
    QTemporaryDir other;
    // The backend stays the same. It must look at the new folder on the next call, which has no
    // printers in it yet.
    paths::setProductFolder(other.path());
    EXPECT_TRUE(printers().installed().isEmpty());
    // A folder under printers is all a spool printer needs; nothing else registers it.
    ASSERT_TRUE(QDir(other.path()).mkpath("printers/Front till"));
    const Found f = findprinter("front TILL", Match::Caseless);
    ASSERT_TRUE(f.found);
    printers().print({"x"});
    printers().endDoc();
    // The search ignored case, but the document lands in the folder under its real name.
    EXPECT_EQ(readSpool("Front till").size(), 1);
    // The fixture's folder is set again before the temporary one is deleted.
    paths::setProductFolder(dir_.path());
}

TEST(CupsQueues, NoServerMeansNoQueuesAndNoCrash) {
    // A print server at a port where nothing listens.
    int closed = 0;
    {
        // Leaving the block closes the listener, so the port number is known to have been free and
        // nobody answers on it.
        tillora::test::RawListener gone;
        closed = gone.port();
    }
    // The old value is kept to be put back at the end, where isNull tells a variable that was not
    // set from one that was empty.
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(closed));
    EXPECT_TRUE(readCupsQueues().queues.isEmpty());
    SystemBackend system(SystemBackend::Sources::SpoolAndCups);
    EXPECT_NO_THROW(system.installed());
    EXPECT_NO_THROW(system.systemDefault());
    // An unreachable server is reported as false here and not as an exception.
    EXPECT_FALSE(sendRawJob("kitchen", "x"));
    if (before.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", before);
}

}  // namespace
}  // namespace tillora::devices
