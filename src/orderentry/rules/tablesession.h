#pragma once

#include <QString>
#include <QTime>
#include <functional>
#include <optional>

#include "tables/rules/tablelock.h"

namespace tillora::db {
class Database;
}

namespace tillora::orderentry {

// The id of this workstation's quick-sale bill: "CS-" and the workstation id, so that two
// tills selling at once never share a bill.
QString quickSaleId(const QString& workstation);

// What a bill's header takes when its table is opened on the order screen.
struct OpenedHeader {
    // A quick sale: served as "Cash Sale", for one guest, and counted as printed.
    bool cashsale = false;
    std::optional<QTime> starttime;  // when the bill had none
    std::optional<QString> server;   // who serves it, over "Cash Sale" too
};

// The table this workstation holds open on the order screen, and the rules of opening one:
// taking its lock, letting go of the one before, numbering a new bill and completing its
// header. Nothing here shows anything: the order screen turns each result into its controls
// and messages.
class TableSession {
  public:
    // The table opened last ("" before the first).
    const QString& held() const { return held_; }

    // Opening `tableid` at workstation `me`: its lock, taken now or held here already (an
    // empty left-over file or this workstation's own), or refused because another workstation
    // holds it or the id names no lock.
    static tables::LockCheck take(const QString& sharedFolder, const QString& tableid,
                                  const QString& me);
    // `tableid` is now the table opened: the table opened before, when it was another one
    // (table ids are one bill whatever their case), is the one to let go.
    std::optional<QString> moveto(const QString& tableid);
    // Lets go of `tableid`: its in-use marks and the lock of workstation `me`.
    static void release(db::Database& shared, const QString& sharedFolder, const QString& tableid,
                        const QString& me);

    // The number of a bill opened: a bill without lines gets the next bill number of the
    // shared database (opened only then), one with lines keeps `shown`; a number that reads as
    // nothing is "1". Throws db::DbError.
    static QString billnumber(bool haslines, const QString& shown,
                              const std::function<db::Database()>& shared);

    // The header of a bill opened on `tableid`: a quick sale is a cash sale for one, counted
    // as printed; a bill without a start time starts `now`; the member who entered the screen
    // (`serverallowed`, unless "all") serves every bill opened.
    static OpenedHeader completeheader(const QString& tableid, bool hasstarttime,
                                       const QString& serverallowed, const QTime& now);

    // Two table ids name one bill, and one lock, whatever their case and surrounding blanks.
    static bool sametable(const QString& a, const QString& b);

  private:
    QString held_;
};

}  // namespace tillora::orderentry
