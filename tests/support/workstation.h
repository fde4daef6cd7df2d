#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "common/db/database.h"
#include "common/dialogs/dialogdouble.h"
#include "common/shell/shelldouble.h"
#include "support/systemclockdouble.h"

namespace tillora::orderentry {
class enterceipt;
}

namespace tillora::test {

// The host's share and its shared database as a workstation of the host "HOST" names them
// (db::sharedLocation() and the shared database's location).
inline const QString kShare = QStringLiteral("\\\\HOST\\Tillora");
inline const QString kSharedDb = QStringLiteral("\\\\HOST\\Tillora\\kel");

// A workstation whose local database and shared database are DIFFERENT files, so that a
// read from the wrong one fails: the product folder <tmp>/product holds the local kel.db
// (and training.db), the host's share <tmp>/net/HOST/Tillora holds the shared kel.db and
// its training.db, and the local datalocation names "\\HOST\Tillora". Message boxes go to
// a double that fails the test on an unanswered question, and every box shown must be
// taken by the test; programs started, the program's end and the computer's clock set are
// recorded.
class WorkstationTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    QString productFile(const QString& name) const;  // a local path in the product folder
    QString sharedFile(const QString& name) const;   // a local path in the host's share
    QString netFolder() const;                       // the network root
    // What the payments recorded, in one text: this workstation's and all workstations' takings
    // in `tender` (a field of dailytrans: "cashpaid", "cardpaid"), the archive rows, the paid
    // mark of the first bill and the journal rows.
    QString paymentfigures(const QString& tender);
    // The box of a failure named by its cause: the write the test hooks refuse on the shared
    // database (a disk or network error, db::writehooks).
    QString refusedWriteBox() const;
    db::Database local();
    db::Database shared();

    // Runs `f`; true when it ended the program.
    static bool ends(const std::function<void()>& f);
    // The bill on the order entry screen marked paid, or printed, as its hidden box spells the
    // mark: "" no mark, "true" or "false" as set on the screen, any other letter case as read with
    // a stored header.
    static void markpaid(const QString& spelt);
    static void markprinted(const QString& spelt);
    // Texts of the boxes shown since the last call, which takes them.
    QStringList boxes();

    QTemporaryDir dir_;
    dialogs::DialogDouble dialogs_;
    shell::ShellDouble shell_;
    SystemClockDouble systemclock_;  // no test sets the clock of the machine running it
};

// A workstation named TILL1 (its computer name and the local workstation id agree) whose
// drawer is not locked, ready for the order entry screen.
class OrderEntryTest : public WorkstationTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    static orderentry::enterceipt& screen();
    // A line of `table`'s bill in the shared database, its whole quantity sent to kitchen or bar,
    // with up to two taxes.
    void billLine(const QString& table, double recordid, const QString& text, const QString& origin,
                  double qty, double price, double total, const QString& tax1 = {},
                  double value1 = 0, const QString& tax2 = {}, double value2 = 0);
};

// Counts the statements a database connection runs whose text contains `needle`.
class StatementCounter {
  public:
    StatementCounter(const db::Database& db, const QString& needle);
    ~StatementCounter();
    int count() const { return count_; }

  private:
    static int onTrace(unsigned, void* self, void*, void* sql);
    db::Database db_;
    QByteArray needle_;
    int count_ = 0;
};

}  // namespace tillora::test
