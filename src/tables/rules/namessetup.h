#pragma once

#include <QList>
#include <QString>
#include <array>

#include "common/db/database.h"
#include "tables/rules/tablenames.h"

namespace tillora::tables {

// The 48 table names of a business without the table plan, as the names set-up edits them:
// position i names the order entry screen's table button i; an empty name is a free position.
class NamesSetup {
  public:
    static constexpr int kPositions = 48;

    // The stored rows in their order; reading stops at the first row whose id is no position
    // (a plan of more tables) or whose name is null. Positions without a row stay empty.
    void load(const QList<TableNameRow>& rows);

    const QString& name(int i) const { return names_[std::size_t(i)]; }
    int selected() const { return selected_; }
    const QString& typed() const { return typed_; }

    // Position `i` becomes the selected one; a newly selected one starts a new typed name.
    void select(int i);
    // A character typed: appended to the typed name, which becomes the selected name.
    void type(const QString& text);
    // "Clear Current Button".
    void clearSelected();

    enum class Verdict {
        Accepted,
        Refused,    // it could not name the table's lock file: "/", "\", ":", "..", control
                    // characters or only blanks
        TooLong,    // longer than a table name may be
        Duplicate,  // another position has it, letter case aside: one bill, one lock
        BareCs,     // "CS" alone in any case: the quick sale's own name
    };
    // The selected name tested against the others as it is left, without the blanks and
    // control characters around it, which it loses. A refused name is emptied, with the typed
    // name.
    Verdict testSelected();

    // The first position whose name could not name a lock file or is too long, or -1.
    int firstRefusedName() const;

    // The rows saving writes: exactly 48, id 0 to 47, the names as they stand, no places.
    QList<TableNameRow> rows() const;

  private:
    std::array<QString, kPositions> names_;
    int selected_ = 0;
    QString typed_;
};

// Whether the open bills hold one for the table `tableId`, found as the database finds a
// table's bill. Throws db::DbError.
bool hasOpenBill(db::Database shared, const QString& tableId);

}  // namespace tillora::tables
