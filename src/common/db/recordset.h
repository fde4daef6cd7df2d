#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

#include "common/db/database.h"

namespace tillora::db {

// A record set: the rows of a table or of a SELECT, read when it is opened (the statement is
// released at once, so nothing stays open across a message box or a timer tick), walked
// with a current record, found in, and - for a table's rows - changed and written back by
// rowid. Reading with no current record is error 3021, an unknown field 3265.
class Recordset {
  public:
    // Every row of a table, in table order (insertion order). Updatable.
    static Recordset table(const Database& db, const QString& table);
    // The rows of `table` that match `where` (SQL with ? for each bound parameter), in
    // `orderBy` or in table order. Updatable.
    static Recordset where(const Database& db, const QString& table, const QString& where,
                           const QVariantList& params = {}, const QString& orderBy = QString());
    // Any SELECT with bound parameters. Read-only.
    static Recordset select(const Database& db, const QString& sql,
                            const QVariantList& params = {});

    bool eof() const { return pos_ >= count_ && !removed_; }
    bool bof() const { return pos_ < 0; }
    int recordCount() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    int absolutePosition() const { return pos_; }

    // Finds from the first row, on from the current one, or back from the last one; the
    // current record does not move when nothing matches. Text compares without regard to case.
    using Match = std::function<bool(const Recordset&)>;
    bool findFirst(const Match& match);
    bool findNext(const Match& match);
    bool findLast(const Match& match);
    bool findFirst(const QString& field, const QVariant& value);
    bool noMatch() const { return noMatch_; }

    QStringList fieldNames() const { return names_; }
    bool hasField(const QString& field) const;
    QVariant value(const QString& field) const;
    bool isNull(const QString& field) const;
    // Getters that say how an empty value reads: NULL is "" as text and 0 as a number.
    QString text(const QString& field) const;
    double number(const QString& field) const;
    qlonglong integer(const QString& field) const;
    bool flag(const QString& field) const;  // non-zero numbers, "True", "-1", "Yes" are true

    // Changes: addNew or edit, set fields, then update (or cancelUpdate). After addNew and
    // update the new row is the last of the set and the current record stays where it was.
    void addNew();
    void edit();
    void setValue(const QString& field, const QVariant& value);
    void update();
    void cancelUpdate();
    // Deletes the current row; the next moveNext reaches the row after it.
    void remove();
    bool editing() const { return mode_ != Mode::None; }

  private:
    enum class Mode { None, Edit, Add };
    Recordset() = default;
    void load(const QString& sql, const QVariantList& params, bool withRowid);
    int column(const QString& field) const;
    bool find(int from, int step, const Match& match);
    const QVariant* current() const;  // the current row's first field
    void requireUpdatable() const;

    [[noreturn]] void fail(int number, const QString& description,
                           const QString& field = QString()) const;

    std::optional<Database> db_;
    QString table_;
    QString sql_;  // the statement the set was read with, for the error log
    bool updatable_ = false;
    QStringList names_;
    QHash<QString, int> exact_;  // name as the table spells it -> column
    QHash<QString, int> index_;  // lower-case name -> column
    QVector<qlonglong> rowids_;
    QVector<QVariant> cells_;  // the rows one after another, names_.size() fields each
    int count_ = 0;
    int pos_ = 0;
    bool removed_ = false;  // the current row was just deleted
    bool noMatch_ = false;
    Mode mode_ = Mode::None;
    QHash<int, QVariant> pending_;
};

// Compares two field values as the database would: text without regard to case,
// numbers by value, NULL equal only to NULL.
bool sameValue(const QVariant& a, const QVariant& b);

}  // namespace tillora::db
