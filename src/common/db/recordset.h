#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/db/database.h"

struct sqlite3_stmt;

namespace tillora::db {

// A record set: the rows of a table or of a SELECT, read when it is opened (the statement is
// released at once, so nothing stays open across a message box or a timer tick), walked
// with a current record, found in, and - for a table's rows - changed and written back by
// rowid. Reading with no current record is error 3021, an unknown field 3265.
namespace detail {
class FieldTable;
}

// A record set: the rows of a table or of a SELECT, read when it is opened (the statement is
// released at once, so nothing stays open across a message box or a timer tick), walked
// with a current record, found in, and - for a table's rows - changed and written back by
// rowid. Reading with no current record is error 3021, an unknown field 3265.
// The values are kept as the engine gave them, one compact cell each, and turned into Qt
// values only when read; a field name is looked up in a table built once per set.
class Recordset {
  public:
    // Every row of a table, in table order (insertion order). Updatable.
    static Recordset table(const Database& db, const QString& table);
    // Only the fields named, of every row of a table in table order: a walk that reads a few
    // fields of a wide table copies none of the others. Updatable; a field not named is
    // unknown to the set (3265), and a row added holds the named fields as stored.
    static Recordset table(const Database& db, const QString& table, const QStringList& fields);
    // The rows of `table` that match `where` (SQL with ? for each bound parameter), in
    // `orderBy` or in table order. Updatable.
    static Recordset where(const Database& db, const QString& table, const QString& where,
                           const QVariantList& params = {}, const QString& orderBy = QString());
    // The first row of `table` that matches `where`, in `orderBy` or in table order, alone: the
    // search stops at it, where a set of every match reads on to the table's end. Empty when
    // no row matches. Updatable.
    static Recordset first(const Database& db, const QString& table, const QString& where,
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
    bool findFirst(QAnyStringView field, const QVariant& value);
    bool noMatch() const { return noMatch_; }

    QStringList fieldNames() const;
    bool hasField(QAnyStringView field) const;
    QVariant value(QAnyStringView field) const;
    bool isNull(QAnyStringView field) const;
    // Getters that say how an empty value reads: NULL is "" as text and 0 as a number.
    QString text(QAnyStringView field) const;
    double number(QAnyStringView field) const;
    qlonglong integer(QAnyStringView field) const;
    bool flag(QAnyStringView field) const;  // non-zero numbers, "True", "-1", "Yes" are true

    // Changes: addNew or edit, set fields, then update (or cancelUpdate). After addNew and
    // update the new row is the last of the set and the current record stays where it was.
    void addNew();
    void edit();
    void setValue(QAnyStringView field, const QVariant& value);
    void update();
    void cancelUpdate();
    // Deletes the current row; the next moveNext reaches the row after it.
    void remove();
    bool editing() const { return mode_ != Mode::None; }

    Recordset(const Recordset&) = default;
    Recordset(Recordset&&) = default;
    Recordset& operator=(const Recordset&) = default;
    Recordset& operator=(Recordset&&) = default;
    ~Recordset();

  private:
    enum class Mode { None, Edit, Add };
    enum class Kind : quint8 { Null, Integer, Real, Text, Blob, Variant };
    // One value: a number in place, text and blobs in `bytes_`, any other value written by
    // an update in `variants_`. A set keeps the kinds and the values of its fields in two
    // arrays, the rows one after another.
    union Payload {
        qint64 integer;
        double real;
        struct {
            quint32 at;  // in bytes_
            quint32 size;
        } bytes;
        qint64 variant;  // index in variants_
    };
    struct Cell {
        Payload v;
        Kind kind;
    };

    struct Spare;  // the buffers of a set let go, for the next set to fill

    Recordset() = default;
    void load(const QString& sql, const QVariantList& params, bool withRowid);
    // The rows of `table` that `sql` (the rowid, then fields) reads: an updatable set.
    static Recordset ofTable(const Database& db, const QString& table, const QString& sql,
                             const QVariantList& params);
    void appendRow(sqlite3_stmt* stmt, int first);  // a row of Nulls when there is no statement
    int column(QAnyStringView field) const;
    bool find(int from, int step, const Match& match);
    qsizetype current() const;  // where the current row's fields begin
    Cell cellAt(qsizetype field) const {
        return Cell{values_[size_t(field)], kinds_[size_t(field)]};
    }
    void store(qsizetype field, const Cell& cell);
    Payload bytesOf(const char* data, qsizetype size);
    const QVariant* pending(int column) const;  // the value set for the column, if any
    QVariant toVariant(const Cell& cell) const;
    QString toText(const Cell& cell) const;  // a text or blob cell's text
    Cell cellFor(const QVariant& value);
    void requireUpdatable() const;
    [[noreturn]] void fail(int number, const QString& description,
                           const QString& field = QString()) const;

    std::optional<Database> db_;
    QString table_;
    QString columns_ = QStringLiteral("*");  // the fields a table's set reads, as SQL
    QString sql_;
    bool updatable_ = false;
    std::shared_ptr<const detail::FieldTable> fields_;
    int width_ = 0;  // fields in a row
    std::vector<qint64> rowids_;
    // The rows one after another, width_ fields each; room beyond count_ rows is spare.
    std::vector<Kind> kinds_;
    std::vector<Payload> values_;
    std::vector<char> bytes_;
    QVector<QVariant> variants_;
    int count_ = 0;
    int pos_ = 0;
    bool removed_ = false;  // the current row was just deleted
    bool noMatch_ = false;
    Mode mode_ = Mode::None;
    QHash<int, QVariant> pending_;
};

// The SELECT of a table's rows as Recordset::table and Recordset::where read them, for a forward
// set: the rowid and every field, of the rows that match `where` (none: every row), in
// `orderBy` or in table order.
QString tableRows(const QString& table, const QString& where = QString(),
                  const QString& orderBy = QString());

// The rows of a SELECT walked once from the first to the last, each read from the statement as
// it steps, without copying the set: for a walk that reads each row once and, between its rows,
// opens no box and waits for no timer (the statement stays open until the walk ends or the set
// is let go). The getters read as a record set's do.
class ForwardSet {
  public:
    // Opens on the first row (eof when there is none). Throws DbError.
    ForwardSet(const Database& db, const QString& sql, const QVariantList& params = {});
    ~ForwardSet();
    ForwardSet(const ForwardSet&) = delete;
    ForwardSet& operator=(const ForwardSet&) = delete;

    bool eof() const { return !row_; }
    void moveNext();

    QStringList fieldNames() const;
    bool hasField(QAnyStringView field) const;
    QVariant value(QAnyStringView field) const;
    bool isNull(QAnyStringView field) const;
    QString text(QAnyStringView field) const;
    double number(QAnyStringView field) const;
    qlonglong integer(QAnyStringView field) const;
    bool flag(QAnyStringView field) const;
    // A walk that reads the same fields of every row finds each field's place once and reads
    // the rows' values by it. Both fail at eof, as the getters do.
    int indexOf(QAnyStringView field) const;
    QVariant valueAt(int column) const;
    // A cell read by its place without a QVariant: what it holds, the number of an integer or
    // a real, the UTF-8 bytes of a text as they stand in the row (good until the walk moves
    // on). It fails as valueAt does.
    struct Cell {
        enum class Held { Null, Integer, Real, Text, Blob };
        Held held = Held::Null;
        double number = 0;
        QByteArrayView utf8;
    };
    Cell cellAt(int column) const;

  private:
    struct Walk;
    int column(QAnyStringView field) const;  // of the current row; fails at eof
    int checkedPlace(int column) const;      // the same for a place
    void step();

    std::unique_ptr<Walk> walk_;
    sqlite3_stmt* stmt_ = nullptr;
    bool row_ = false;
};

// Compares two field values as the database would: text without regard to case,
// numbers by value, NULL equal only to NULL.
bool sameValue(const QVariant& a, const QVariant& b);

}  // namespace tillora::db
