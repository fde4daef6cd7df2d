/*
 * Runs SQLite queries and hands out their rows by field name, in two ways. Recordset copies the
 * whole result into flat arrays, so it can be walked both ways, searched and, when opened on a
 * table with its rowids, changed. ForwardSet copies no rows: it keeps the statement open and reads
 * the row it stands on. Both turn names into columns through a FieldTable that is shared between
 * runs of one statement. Changes to a Recordset are gathered after addNew() or edit(); update()
 * writes them to the database first and to the arrays afterwards.
 */
#include "common/db/recordset.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <limits>
#include <type_traits>

#include "common/db/connection.h"

namespace tillora::db {

namespace {

// Types outside this list, a float for example, are treated as text by the helpers below and read
// through toString().
bool isNumeric(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double ||
           t == QMetaType::Bool || t == QMetaType::UInt || t == QMetaType::ULongLong;
}

// Under Qt 6 a variant that holds a null QString is not null itself, so such a value counts here
// as an empty text.
bool isNullValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// How a text reads as a number and as a yes/no.
double numberOfText(const QString& text) {
    bool ok = false;
    // The whole trimmed text must be a number in the C locale: " 12.5 " gives 12.5, while "12 pcs"
    // and "1,5" give 0.
    const double d = text.trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

// Beside the two words, a number other than zero means yes: "-1" and "0.5" are true, while "0",
// "on" and the empty text are false.
bool flagOfText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d != 0.0;
}

QString textOfVariant(const QVariant& v) {
    if (isNullValue(v)) return QString();
    // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 reads as
    // "0.3".
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

double numberOfVariant(const QVariant& v) {
    if (isNullValue(v)) return 0.0;
    if (isNumeric(v)) return v.toDouble();
    return numberOfText(v.toString());
}

bool flagOfVariant(const QVariant& v) {
    if (isNullValue(v)) return false;
    if (isNumeric(v)) return v.toDouble() != 0.0;
    return flagOfText(v.toString());
}

// Field names are mostly plain ASCII: those are folded to lower case by hand and hashed,
// without building a QString for each look-up.
constexpr quint32 kHashStart = 2166136261u;

// One comparison tests both ends of the range, because a unit below 'A' wraps round to a huge
// unsigned number. 'C' is 67, 67 - 65 = 2 is below 26, so it becomes 99, 'c'; '1' wraps and stays
// as it is.
inline unsigned foldAscii(unsigned u) {
    return u - 'A' < 26u ? u + 32 : u;
}

// The product is meant to wrap at 32 bits, which unsigned arithmetic allows.
inline quint32 hashStep(quint32 h, unsigned u) {
    return (h ^ u) * 16777619u;
}

template <class Unit>
bool foldedHash(const Unit* p, qsizetype n, quint32& hash) {
    // The hash is built in a local and handed over only at the end, so `hash` keeps its old value
    // when the name turns out not to be ASCII.
    quint32 h = kHashStart;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned u = unsigned(p[i]);
        if (u >= 0x80) return false;
        h = hashStep(h, foldAscii(u));
    }
    hash = h;
    return true;
}

// The code units of a view of any of the three encodings; ASCII reads the same in each.
template <class View>
auto unitsOf(View view) {
    // The bytes are read as unsigned, since a plain char may be negative and would then slip past
    // or confuse the tests against 0x80. An ASCII name gives the same units, and so the same hash,
    // in each encoding.
    if constexpr (std::is_same_v<View, QStringView>)
        return view.utf16();
    else
        return reinterpret_cast<const unsigned char*>(view.data());
}

// False when the name is not all ASCII.
bool foldedHash(QAnyStringView name, quint32& hash) {
    // The inner call picks the template above, as it passes units and a length instead of a view.
    return name.visit([&](auto view) { return foldedHash(unitsOf(view), view.size(), hash); });
}

// `name` (ASCII) equals `folded` (ASCII, lower case) without regard to case.
template <class Unit>
bool sameFolded(const Unit* p, qsizetype n, const char* folded, qsizetype size) {
    // Lengths may be compared directly although one side can be UTF-16: an ASCII name has one unit
    // for each byte.
    if (n != size) return false;
    for (qsizetype i = 0; i < n; ++i)
        if (foldAscii(unsigned(p[i])) != static_cast<unsigned char>(folded[i])) return false;
    return true;
}

bool sameFolded(QAnyStringView name, const char* folded, qsizetype size) {
    return name.visit(
        [&](auto view) { return sameFolded(unitsOf(view), view.size(), folded, size); });
}

// Two byte runs of one length equal without regard to ASCII case; `ascii` is cleared when a
// byte beyond ASCII comes before the first difference (such a text needs the long way).
bool sameAsciiText(const char* a, const char* b, qsizetype n, bool& ascii) {
    // The caller sets `ascii` to true beforehand. A false result with `ascii` still true is final:
    // "cat" against "car" is settled at the last byte. With `ascii` cleared, the result says
    // nothing and the caller has to compare by full case rules.
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned x = static_cast<unsigned char>(a[i]);
        const unsigned y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80) {
            ascii = false;
            return false;
        }
        if (foldAscii(x) != foldAscii(y)) return false;
    }
    return true;
}

bool isAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

namespace detail {

// The field names of one set, as the statement gives them, and the look-up from a name to
// its column: the name as the table spells it first, else without regard to case; when two
// columns share a name, the last one.
class FieldTable {
  public:
    // The field names of the statement's columns from `first` on, made once for the runs of
    // one statement (a settings row has hundreds) and kept in `kept`.
    static std::shared_ptr<const FieldTable> of(sqlite3_stmt* stmt, int first,
                                                std::shared_ptr<const void>& kept) {
        // The slot is typed void, so the cast relies on nothing but a FieldTable being put into it
        // for this statement.
        auto made = std::static_pointer_cast<const FieldTable>(kept);
        // The same SQL may be opened with its first column taken as the rowid or as a field. A
        // table made for the other case would give columns off by one, so it is replaced.
        if (made && made->first_ == first) return made;
        auto fields = std::make_shared<FieldTable>();
        fields->first_ = first;
        const int n = sqlite3_column_count(stmt);
        // The name pointers belong to SQLite, so add() copies the bytes.
        for (int i = first; i < n; ++i) fields->add(sqlite3_column_name(stmt, i));
        fields->seal();
        kept = fields;
        return fields;
    }

    // The original spelling is appended to text_ in every case; the folded copy and the hash are
    // made while all names so far are ASCII. One name beyond ASCII turns the fast look-up off for
    // the whole table, as seal() and lookUp() both test ascii_.
    void add(const char* name) {
        const QByteArrayView utf8(name ? name : "");
        // The offsets are taken before the name is appended, so they point at its start.
        Entry e{text_.size(), folded_.size(), int(utf8.size()), 0, false};
        text_.append(utf8);
        if (ascii_ && foldedHash(QAnyStringView(QUtf8StringView(utf8)), e.hash)) {
            for (const char c : utf8)
                folded_.append(char(foldAscii(static_cast<unsigned char>(c))));
        } else {
            ascii_ = false;
        }
        entries_.push_back(e);
    }

    // Builds the look-up once every name is in.
    void seal() {
        // Without slots, lookUp() goes to the QHash tables instead.
        if (!ascii_) return;
        // The size is a power of two, so that a mask can replace a division, and at least twice
        // the number of names. At least half of the slots therefore stay free, which is what ends
        // the probing loops here and in lookUp(). Five names need 10, so 8 is doubled to 16.
        qsizetype size = 8;
        while (size < qsizetype(entries_.size()) * 2) size *= 2;
        slots_.assign(size_t(size), 0);
        mask_ = quint32(size - 1);
        for (int c = 0; c < int(entries_.size()); ++c) {
            Entry& e = entries_[size_t(c)];
            // A taken slot sends the search on to the next one, wrapping at the end. Names that
            // differ only in case have the same hash and walk the same path, so they are sure to
            // meet.
            for (quint32 s = e.hash & mask_;; s = (s + 1) & mask_) {
                int& slot = slots_[s];
                if (slot == 0) {
                    // Column 0 is stored as 1, because 0 marks a free slot.
                    slot = c + 1;
                    break;
                }
                // The hash and the length are compared first, so the bytes are looked at only when
                // a match is likely.
                Entry& other = entries_[size_t(slot - 1)];
                if (other.hash == e.hash && other.size == e.size &&
                    QByteArrayView(folded_).sliced(other.folded, other.size) ==
                        QByteArrayView(folded_).sliced(e.folded, e.size)) {
                    other.shared = e.shared = true;  // such names take the long way
                    slot = c + 1;
                    break;
                }
            }
        }
    }

    int size() const { return int(entries_.size()); }

    // The column, or -1.
    int find(QAnyStringView name) const {
        return name.visit([&](auto view) {
            // A walk asks for the same few names at every row, spelled the same each time: those
            // are remembered as spelled.
            const auto* units = reinterpret_cast<const char*>(view.data());
            const size_t bytes = size_t(view.size()) * sizeof(*view.data());
            constexpr quint8 tag = std::is_same_v<decltype(view), QStringView>         ? 3
                                   : std::is_same_v<decltype(view), QLatin1StringView> ? 1
                                                                                       : 2;
            // Names longer than a memo has room for are not remembered. The empty name must leave
            // here too, since the line below reads its first and last byte.
            if (bytes == 0 || bytes > Memo::kRoom) return lookUp(name);
            // The memo is chosen by length, first byte and last byte. Two names that fall on the
            // same memo push each other out, which costs a look-up but never gives a wrong column,
            // as the full spelling is compared.
            Memo& memo = memos_[(bytes + unsigned(units[0]) + 3u * unsigned(units[bytes - 1])) &
                                (kMemos - 1)];
            if (memo.tag == tag && memo.size == bytes && std::memcmp(memo.units, units, bytes) == 0)
                return memo.column;
            const int column = lookUp(name);
            // A miss is not remembered, so asking for an absent field costs a full look-up each
            // time.
            if (column >= 0) {
                memo.tag = tag;
                memo.size = quint8(bytes);
                std::memcpy(memo.units, units, bytes);
                memo.column = column;
            }
            return column;
        });
    }

    // The column must lie within 0 to size() - 1; it is not checked here.
    QString name(int column) const {
        const Entry& e = entries_[size_t(column)];
        return QString::fromUtf8(text_.constData() + e.at, e.size);
    }

    QStringList names() const {
        QStringList out;
        out.reserve(qsizetype(entries_.size()));
        for (int c = 0; c < int(entries_.size()); ++c) out << name(c);
        return out;
    }

  private:
    // A name as a caller spelled it, in the caller's encoding, and its column.
    struct Memo {
        static constexpr size_t kRoom = 46;
        quint8 tag = 0;  // the encoding; 0 for a free memo
        quint8 size = 0;
        char units[kRoom];
        int column = 0;
    };
    // Must stay a power of two, because find() masks with kMemos - 1.
    static constexpr size_t kMemos = 8;

    // Needs seal() to have run, because the slots are read without a check for an empty table.
    int lookUp(QAnyStringView name) const {
        quint32 hash = 0;
        if (ascii_ && foldedHash(name, hash)) {
            for (quint32 s = hash & mask_;; s = (s + 1) & mask_) {
                const int slot = slots_[s];
                // A free slot ends the search: seal() would have put the name here at the latest.
                if (slot == 0) return -1;
                const Entry& e = entries_[size_t(slot - 1)];
                if (e.hash == hash && sameFolded(name, folded_.constData() + e.folded, e.size))
                    return e.shared ? findByHash(name.toString()) : slot - 1;
            }
        }
        // A name beyond ASCII is not a sure miss even in an ASCII table: the Kelvin sign, for one,
        // becomes a plain "k" when lowered.
        return findByHash(name.toString());
    }

    // Places are kept as offsets, not pointers, as both byte arrays may move while names are
    // added.
    struct Entry {
        qsizetype at;      // in text_
        qsizetype folded;  // in folded_
        int size;
        quint32 hash;
        bool shared;  // another column has the same name but for case
    };

    // Columns are inserted in ascending order and a later one replaces an earlier one under the
    // same key. With "ID" at column 0 and "Id" at column 2, "ID" finds 0 and "Id" finds 2 by exact
    // spelling, while "id" finds 2 through the lowered names.
    int findByHash(const QString& wanted) const {
        if (exact_.isEmpty() && !entries_.empty()) {
            for (int c = 0; c < int(entries_.size()); ++c) {
                const QString n = name(c);
                exact_.insert(n, c);
                lower_.insert(n.toLower(), c);
            }
        }
        const auto hit = exact_.constFind(wanted);
        if (hit != exact_.constEnd()) return *hit;
        const auto it = lower_.constFind(wanted.toLower());
        return it == lower_.constEnd() ? -1 : *it;
    }

    int first_ = 0;  // the statement's columns before the fields
    std::vector<Entry> entries_;
    QByteArray text_;    // the names as the statement gives them (UTF-8), one after another
    QByteArray folded_;  // the ASCII names folded to lower case, one after another
    bool ascii_ = true;
    std::vector<int> slots_;  // column + 1 by folded hash; 0 is free
    quint32 mask_ = 0;
    // The long way, built when first needed: names that are not ASCII or that share a name.
    mutable QHash<QString, int> exact_;
    mutable QHash<QString, int> lower_;
    mutable std::array<Memo, kMemos> memos_{};
};

}  // namespace detail

// Null equals null and nothing else. Two numbers compare as doubles, two other values as texts
// without regard to case.
bool sameValue(const QVariant& a, const QVariant& b) {
    const bool an = isNullValue(a), bn = isNullValue(b);
    if (an || bn) return an && bn;
    if (isNumeric(a) && isNumeric(b)) return a.toDouble() == b.toDouble();
    if (isNumeric(a) != isNumeric(b)) {
        bool ok = false;
        // A number against a text: the text must read wholly as a number, so 5 equals " 5.0 " but
        // not "five". A bool counts as 1 or 0 here, so true equals "1" and not "yes".
        const double x = (isNumeric(a) ? b : a).toString().trimmed().toDouble(&ok);
        return ok && x == (isNumeric(a) ? a : b).toDouble();
    }
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// The SQL must give the rowid as its first column: load() takes it out of the fields and keeps it
// for update() and remove().
Recordset Recordset::ofTable(const Database& db, const QString& table, const QString& sql,
                             const QVariantList& params) {
    Recordset rs;
    rs.db_ = db;
    rs.table_ = table;
    rs.updatable_ = true;
    rs.load(sql, params, true);
    return rs;
}

Recordset Recordset::table(const Database& db, const QString& table) {
    return ofTable(db, table, tableRows(table), {});
}

Recordset Recordset::table(const Database& db, const QString& table, const QStringList& fields) {
    Recordset rs;
    rs.db_ = db;
    rs.table_ = table;
    rs.updatable_ = true;
    QStringList quoted;
    for (const QString& f : fields) quoted << quoteName(f);
    // update() selects columns_ again to read an added row back, so it must name the same columns
    // in the same order as this query. An empty list leaves the member as it was.
    if (!quoted.isEmpty()) rs.columns_ = quoted.join(QStringLiteral(", "));
    // Both texts go in with one arg() call, so a field name that contains "%2" is not taken for a
    // place to fill.
    rs.load(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                .arg(rs.columns_, quoteName(table)),
            {}, true);
    return rs;
}

Recordset Recordset::where(const Database& db, const QString& table, const QString& where,
                           const QVariantList& params, const QString& orderBy) {
    return ofTable(db, table, tableRows(table, where, orderBy), params);
}

// The limit is applied after the sort, so this is the first row in the given order; with no match
// the set is empty.
Recordset Recordset::first(const Database& db, const QString& table, const QString& where,
                           const QVariantList& params, const QString& orderBy) {
    return ofTable(db, table, tableRows(table, where, orderBy) + QStringLiteral(" LIMIT 1"),
                   params);
}

// Only the table name is quoted. The condition and the order are put in as they stand, so values
// belong in the parameters: a condition of "qty > ?" and no order gives WHERE qty > ? ORDER BY
// rowid.
QString tableRows(const QString& table, const QString& where, const QString& orderBy) {
    QString sql = QStringLiteral("SELECT rowid, * FROM %1").arg(quoteName(table));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + (orderBy.isEmpty() ? QStringLiteral("rowid") : orderBy);
    return sql;
}

// No rowids are read here, so there is nothing by which a row could be changed or removed, and
// updatable_ is not set.
Recordset Recordset::select(const Database& db, const QString& sql, const QVariantList& params) {
    Recordset rs;
    rs.db_ = db;
    rs.load(sql, params, false);
    return rs;
}

// Opening a set fills the buffers of the last set let go, so that it needs no fresh memory
// (large sets are opened again and again: a table walked at every touch). One set's worth is
// kept, up to a limit.
struct Recordset::Spare {
    static constexpr size_t kLimit = 16 * 1024 * 1024;  // bytes
    std::vector<Kind> kinds;
    std::vector<Payload> values;
    std::vector<char> bytes;
    std::vector<qint64> rowids;

    // Capacity is counted rather than size, as it is the memory held that matters.
    static size_t footprint(const Recordset& rs) {
        return rs.kinds_.capacity() * sizeof(Kind) + rs.values_.capacity() * sizeof(Payload) +
               rs.bytes_.capacity() + rs.rowids_.capacity() * sizeof(qint64);
    }
    size_t footprint() const {
        return kinds.capacity() * sizeof(Kind) + values.capacity() * sizeof(Payload) +
               bytes.capacity() + rowids.capacity() * sizeof(qint64);
    }
    // One spare for each thread, so that taking and giving back buffers needs no lock.
    static Spare& get() {
        thread_local Spare spare;
        return spare;
    }
};

Recordset::~Recordset() {
    Spare& spare = Spare::get();
    const size_t mine = Spare::footprint(*this);
    // Buffers are handed over only when they are larger than those already kept. After the swap
    // the smaller ones sit in this set and are freed with it.
    if (mine > Spare::kLimit || mine <= spare.footprint()) return;
    spare.kinds.swap(kinds_);
    spare.values.swap(values_);
    spare.bytes.swap(bytes_);
    spare.rowids.swap(rowids_);
}

// Expects a newly made set, because count_ is not reset and appendRow() writes at that row.
void Recordset::load(const QString& sql, const QVariantList& params, bool withRowid) {
    Spare& spare = Spare::get();
    // The spare is left with this set's empty buffers, so a second set opened while this one lives
    // starts without any.
    kinds_.swap(spare.kinds);
    values_.swap(spare.values);
    bytes_.swap(spare.bytes);
    rowids_.swap(spare.rowids);
    // The kinds and values beyond the rows read are spare room and are never read.
    bytes_.clear();
    // Clearing keeps the capacity. kinds_ and values_ keep their size as well, since appendRow()
    // takes that size as the room at hand.
    rowids_.clear();
    sql_ = sql;
    const int first = withRowid ? 1 : 0;
    // The second callback has to be run before the first row arrives, because appendRow() places
    // cells by width_.
    db_->connection()->run(
        sql, params,
        [&](sqlite3_stmt* stmt) {
            // The row goes to index count_, so the count is raised only after it is stored.
            appendRow(stmt, first);
            if (withRowid) rowids_.push_back(sqlite3_value_int64(sqlite3_column_value(stmt, 0)));
            ++count_;
        },
        [&](sqlite3_stmt* stmt, std::shared_ptr<const void>& kept) {
            fields_ = detail::FieldTable::of(stmt, first, kept);
            width_ = fields_->size();
        });
    // An empty set also stands at 0, which is then not below count_ and so counts as no current
    // record.
    pos_ = 0;
}

// Copies the bytes to the end of bytes_ and returns their offset; a pointer would go stale when
// the vector grows. Nothing is taken out again, so a replaced text keeps its space until the set
// is gone.
inline Recordset::Payload Recordset::bytesOf(const char* data, qsizetype size) {
    // Offsets are kept in 32 bits: a set of more than 4 GB of text cannot be held.
    if (qsizetype(bytes_.size()) + size > qsizetype(std::numeric_limits<quint32>::max()))
        fail(err::kGeneral, QStringLiteral("Out of memory."));
    Payload v{};
    v.bytes.at = quint32(bytes_.size());
    v.bytes.size = quint32(size);
    if (size > 0) bytes_.insert(bytes_.end(), data, data + size);
    return v;
}

// kinds_ and values_ run side by side, with a cell at row * width_ + column: in a set five fields
// wide, row 2, column 3 is cell 13. Both must be written together, as the kind tells which member
// of the payload is valid.
void Recordset::store(qsizetype field, const Cell& cell) {
    values_[size_t(field)] = cell.v;
    kinds_[size_t(field)] = cell.kind;
}

void Recordset::appendRow(sqlite3_stmt* stmt, int first) {
    // The row's fields are made Null first; those the statement gives are filled in (a row
    // read back after an addition may have fewer, when the table changed meanwhile, or none).
    const size_t base = size_t(count_) * size_t(width_);
    if (base + size_t(width_) > kinds_.size()) {
        // Room is at least doubled, and at least 64 rows are added. With ten fields and no spare,
        // the first row makes room for 640 cells and row 64 raises that to 1280.
        const size_t room = std::max(2 * kinds_.size(), base + 64 * size_t(width_));
        kinds_.resize(room);
        values_.resize(room);
    }
    // These pointers are taken after the resize, which may move the arrays. The loop below grows
    // only bytes_, so they stay valid.
    Kind* kinds = kinds_.data() + base;
    Payload* values = values_.data() + base;
    std::fill(kinds, kinds + width_, Kind::Null);
    const int given = stmt ? std::min(width_, sqlite3_column_count(stmt) - first) : 0;
    for (int i = 0; i < given; ++i) {
        // One call reaches the value; the value's own accessors are cheap. The connection is
        // this thread's alone, so the value needs no protection of its own.
        sqlite3_value* value = sqlite3_column_value(stmt, first + i);
        Kind& kind = kinds[i];
        Payload& v = values[i];
        switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER:
                kind = Kind::Integer;
                v.integer = sqlite3_value_int64(value);
                break;
            case SQLITE_FLOAT:
                kind = Kind::Real;
                v.real = sqlite3_value_double(value);
                break;
            case SQLITE_TEXT: {
                // The pointer is fetched before the length, since asking for the text may convert
                // the value and change its byte count. The bytes must be copied now, as SQLite
                // reuses them at the next step.
                const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
                kind = Kind::Text;
                v = bytesOf(data, sqlite3_value_bytes(value));
                break;
            }
            case SQLITE_BLOB: {
                const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
                kind = Kind::Blob;
                v = bytesOf(data, sqlite3_value_bytes(value));
                break;
            }
            // An SQL NULL keeps the Null kind set above, and its payload is not used.
            default:
                break;
        }
    }
}

void Recordset::moveFirst() {
    removed_ = false;
    pos_ = 0;
}

void Recordset::moveLast() {
    removed_ = false;
    // With no rows the position is 0, not -1, so that moveNext() and current() still report a
    // missing record.
    pos_ = count_ == 0 ? 0 : count_ - 1;
}

void Recordset::moveNext() {
    // After remove() the following row has already slid into pos_, so clearing the mark is the
    // whole move. With A, B, C and B removed at 1, C is now at 1 and becomes current.
    if (removed_) {
        removed_ = false;
        return;
    }
    // One step past the last row is allowed and serves as the end position; a further one fails.
    if (pos_ >= count_) fail(err::kNoCurrentRecord, QStringLiteral("No current record."));
    ++pos_;
}

// Needs no special case after remove(), since the row before the removed one is still at pos_ - 1.
// Position -1 stands before the first row, and moving back from there fails.
void Recordset::movePrevious() {
    removed_ = false;
    if (pos_ < 0) fail(err::kNoCurrentRecord, QStringLiteral("No current record."));
    --pos_;
}

// Tries the rows from `from` in the direction of `step`. The set really stands on the row being
// tried, so a match can use the ordinary accessors. A hit leaves the set there; a miss restores
// the old position and the removed mark.
bool Recordset::find(int from, int step, const Match& match) {
    const int keepPos = pos_;
    const bool keepRemoved = removed_;
    removed_ = false;
    for (pos_ = from; pos_ >= 0 && pos_ < count_; pos_ += step) {
        // Clears noMatch_ and returns true in one expression.
        if (match(*this)) return !(noMatch_ = false);
    }
    pos_ = keepPos;
    removed_ = keepRemoved;
    noMatch_ = true;
    return false;
}

bool Recordset::findFirst(const Match& match) {
    return find(0, 1, match);
}

bool Recordset::findNext(const Match& match) {
    // After remove() the row at pos_ has not been visited yet, so the search starts on it instead
    // of one further.
    return find(std::max(0, removed_ ? pos_ : pos_ + 1), 1, match);
}

bool Recordset::findLast(const Match& match) {
    // In an empty set this starts at -1, so the loop does not run and the result is a miss.
    return find(count_ - 1, -1, match);
}

// Looks at the stored cells directly, so values waiting for update() are not seen. An unknown
// field raises an error even when the set is empty.
bool Recordset::findFirst(QAnyStringView field, const QVariant& value) {
    const int c = column(field);
    // The value in the forms the stored cells are compared with (as sameValue compares).
    const bool valueNull = isNullValue(value);
    const bool valueNumeric = !valueNull && isNumeric(value);
    const QString valueText = valueNull || valueNumeric ? QString() : value.toString();
    const QByteArray valueUtf8 = valueText.toUtf8();
    const bool valueAscii = isAscii(valueUtf8);
    bool textIsNumber = false;
    // textIsNumber can become true only for a text value, so the test on number cells below needs
    // valueNumeric beside it.
    const double valueNumber =
        valueNumeric ? value.toDouble()
                     : (valueNull ? 0.0 : valueText.trimmed().toDouble(&textIsNumber));
    return find(0, 1, [&](const Recordset& rs) {
        const Cell cell = rs.cellAt(rs.current() + c);
        switch (cell.kind) {
            case Kind::Null:
                return valueNull;
            case Kind::Integer:
            case Kind::Real: {
                // A number cell matches a number, or a text that reads as one: "5" finds the cell
                // 5, "five" does not.
                if (valueNull || (!valueNumeric && !textIsNumber)) return false;
                const double x = cell.kind == Kind::Integer ? double(cell.v.integer) : cell.v.real;
                return x == valueNumber;
            }
            case Kind::Text:
            case Kind::Blob:
                if (valueNull) return false;
                if (valueNumeric) return sameValue(rs.toVariant(cell), value);
                if (valueAscii) {
                    const char* bytes = rs.bytes_.data() + cell.v.bytes.at;
                    // Two ASCII texts of different length cannot be equal. The Kelvin sign takes
                    // three bytes and still equals a "k" of one byte when case is ignored, so the
                    // cell is checked before it is ruled out.
                    if (qsizetype(cell.v.bytes.size) != valueUtf8.size()) {
                        // Only a text beyond ASCII can still match, folded.
                        if (isAscii(QByteArray::fromRawData(bytes, cell.v.bytes.size)))
                            return false;
                        return sameValue(rs.toVariant(cell), value);
                    }
                    bool ascii = true;
                    const bool same =
                        sameAsciiText(bytes, valueUtf8.constData(), valueUtf8.size(), ascii);
                    // The bytes have settled it, without a QString being built for this row.
                    // Otherwise a byte beyond ASCII was met and the comparison below decides by
                    // full case rules.
                    if (ascii) return same;
                }
                return rs.toText(cell).compare(valueText, Qt::CaseInsensitive) == 0;
            case Kind::Variant:
                break;
        }
        return sameValue(rs.toVariant(cell), value);
    });
}

QStringList Recordset::fieldNames() const {
    return fields_ ? fields_->names() : QStringList();
}

bool Recordset::hasField(QAnyStringView field) const {
    return fields_ && fields_->find(field) >= 0;
}

// The accessors call this before current(), so a wrong name is reported as such even when no
// record is current.
int Recordset::column(QAnyStringView field) const {
    const int c = fields_ ? fields_->find(field) : -1;
    if (c < 0)
        fail(err::kFieldNotFound, QStringLiteral("Item not found in this collection."),
             field.toString());
    return c;
}

// Callers go on without a return after this, so it must not come back to them.
void Recordset::fail(int number, const QString& description, const QString& field) const {
    raise(DbError(number, description), sql_, field);
}

// Gives the index of the row's first cell, not the row number: row 3 of a set five fields wide
// gives 15. Callers add the column.
qsizetype Recordset::current() const {
    // Tested first, because after remove() pos_ may already be the index of the next row, which
    // must not be read as the current one.
    if (removed_) fail(err::kNoCurrentRecord, QStringLiteral("Record is deleted."));
    if (pos_ < 0 || pos_ >= count_)
        fail(err::kNoCurrentRecord, QStringLiteral("No current record."));
    return qsizetype(pos_) * width_;
}

// Lets the accessors see unsaved changes. The result is the value set for the column, a null value
// for a field not yet set in a new record, or nullptr when the stored cell is to be read. During
// addNew() no stored cell is touched, so no current record is needed.
const QVariant* Recordset::pending(int column) const {
    if (mode_ == Mode::None) return nullptr;
    const auto it = pending_.constFind(column);
    if (it != pending_.constEnd()) return &*it;
    if (mode_ == Mode::Add) {
        // Static, so that the returned pointer outlives the call.
        static const QVariant none;
        return &none;
    }
    return nullptr;
}

QString Recordset::toText(const Cell& cell) const {
    // An empty text is an empty text, not a NULL: the two stay apart.
    if (cell.v.bytes.size == 0) return cell.kind == Kind::Text ? QStringLiteral("") : QString();
    return QString::fromUtf8(bytes_.data() + cell.v.bytes.at, qsizetype(cell.v.bytes.size));
}

QVariant Recordset::toVariant(const Cell& cell) const {
    switch (cell.kind) {
        case Kind::Integer:
            return QVariant(qlonglong(cell.v.integer));
        case Kind::Real:
            return QVariant(cell.v.real);
        case Kind::Text:
            return QVariant(toText(cell));
        case Kind::Blob:
            return QVariant(
                QByteArray(bytes_.data() + cell.v.bytes.at, qsizetype(cell.v.bytes.size)));
        case Kind::Variant:
            // The payload holds an index into variants_, where cellFor() put the value.
            return variants_[qsizetype(cell.v.variant)];
        case Kind::Null:
            break;
    }
    return QVariant();
}

QVariant Recordset::value(QAnyStringView field) const {
    const int c = column(field);
    if (const QVariant* v = pending(c)) return *v;
    return toVariant(cellAt(current() + c));
}

bool Recordset::isNull(QAnyStringView field) const {
    const int c = column(field);
    if (const QVariant* v = pending(c)) return isNullValue(*v);
    const Cell cell = cellAt(current() + c);
    // A value kept as it was given may itself be null, so the kind alone does not settle it.
    if (cell.kind == Kind::Variant) return isNullValue(variants_[qsizetype(cell.v.variant)]);
    return cell.kind == Kind::Null;
}

// Null gives a null QString and an empty text gives "", so callers can tell them apart with
// QString::isNull().
QString Recordset::text(QAnyStringView field) const {
    const int c = column(field);
    if (const QVariant* v = pending(c)) return textOfVariant(*v);
    const Cell cell = cellAt(current() + c);
    switch (cell.kind) {
        case Kind::Null:
            return QString();
        case Kind::Integer:
            return QString::number(cell.v.integer);
        case Kind::Real:
            return QString::number(cell.v.real, 'g', 15);
        case Kind::Text:
        case Kind::Blob:
            return toText(cell);
        case Kind::Variant:
            break;
    }
    return textOfVariant(toVariant(cell));
}

double Recordset::number(QAnyStringView field) const {
    const int c = column(field);
    if (const QVariant* v = pending(c)) return numberOfVariant(*v);
    const Cell cell = cellAt(current() + c);
    switch (cell.kind) {
        case Kind::Null:
            return 0.0;
        case Kind::Integer:
            return double(cell.v.integer);
        case Kind::Real:
            return cell.v.real;
        case Kind::Text:
        case Kind::Blob:
            return numberOfText(toText(cell));
        case Kind::Variant:
            break;
    }
    return numberOfVariant(toVariant(cell));
}

// Goes through a double: a fraction is cut off toward zero, 2.9 to 2 and -2.9 to -2, and a text
// that is no number gives 0.
qlonglong Recordset::integer(QAnyStringView field) const {
    return qlonglong(number(field));
}

bool Recordset::flag(QAnyStringView field) const {
    const int c = column(field);
    if (const QVariant* v = pending(c)) return flagOfVariant(*v);
    const Cell cell = cellAt(current() + c);
    switch (cell.kind) {
        case Kind::Null:
            return false;
        case Kind::Integer:
            return cell.v.integer != 0;
        case Kind::Real:
            return cell.v.real != 0.0;
        case Kind::Text:
        case Kind::Blob:
            return flagOfText(toText(cell));
        case Kind::Variant:
            break;
    }
    return flagOfVariant(toVariant(cell));
}

void Recordset::requireUpdatable() const {
    if (!updatable_) fail(err::kNotUpdatable, QStringLiteral("Operation is not updatable."));
}

// Drops changes not yet written. The position stays where it is, and no current record is needed.
void Recordset::addNew() {
    requireUpdatable();
    pending_.clear();
    mode_ = Mode::Add;
}

void Recordset::edit() {
    requireUpdatable();
    // Called for its checks alone: it raises an error unless the set stands on a row.
    current();
    pending_.clear();
    mode_ = Mode::Edit;
}

// Nothing reaches the database before update(). Setting the same field again replaces the earlier
// value.
void Recordset::setValue(QAnyStringView field, const QVariant& value) {
    const int c = column(field);
    if (mode_ == Mode::None)
        fail(3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    pending_.insert(c, value);
}

// Only the gathered values are dropped; neither the database nor the stored row has been touched
// by them.
void Recordset::cancelUpdate() {
    pending_.clear();
    mode_ = Mode::None;
}

// The set keeps a written value as it was given: text and numbers of the engine's own kinds in
// place, any other value as it stands.
Recordset::Cell Recordset::cellFor(const QVariant& value) {
    Cell cell{};
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            cell.kind = Kind::Null;
            return cell;
        case QMetaType::LongLong:
            cell.kind = Kind::Integer;
            cell.v.integer = value.toLongLong();
            return cell;
        case QMetaType::Double:
            cell.kind = Kind::Real;
            cell.v.real = value.toDouble();
            return cell;
        case QMetaType::QString: {
            const QByteArray utf8 = value.toString().toUtf8();
            cell.kind = Kind::Text;
            // The new text goes to the end of bytes_; the old one is not overwritten, as it may be
            // shorter.
            cell.v = bytesOf(utf8.constData(), utf8.size());
            return cell;
        }
        // An int, a bool or a QByteArray, for example, is not converted, so value() later returns
        // it with the type it was given.
        default:
            break;
    }
    cell.kind = Kind::Variant;
    // The size before the append is the index of the new element.
    cell.v.variant = variants_.size();
    variants_.append(value);
    return cell;
}

// The database is written before the set. When the statement raises an error, the mode and the
// gathered values remain, so the caller can correct a value and try again or call cancelUpdate().
void Recordset::update() {
    if (mode_ == Mode::None)
        fail(3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList fields;
    QVariantList params;
    // Names and values are gathered in one walk, so the order of the question marks matches that
    // of the parameters.
    for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it) {
        fields << quoteName(fields_->name(it.key()));
        params << it.value();
    }
    if (mode_ == Mode::Edit) {
        // An edit without changes runs no statement and simply ends.
        if (!fields.isEmpty()) {
            QStringList sets;
            for (const QString& f : fields) sets << f + QStringLiteral(" = ?");
            // The rowid goes last, to meet the question mark after WHERE. edit() does not remember
            // the row, so the set must stay on it until update().
            params << rowids_[size_t(pos_)];
            db_->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                             .arg(quoteName(table_), sets.join(QStringLiteral(", "))),
                         params);
            // Here the set keeps the values as given, whereas an added row is read back from the
            // database.
            for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it)
                store(qsizetype(pos_) * width_ + it.key(), cellFor(it.value()));
        }
    } else {
        QString sql;
        if (fields.isEmpty()) {
            // A list of no columns is not valid in an INSERT, so a record with nothing set needs
            // this form.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(table_));
        } else {
            QStringList marks;
            for (int i = 0; i < fields.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteName(table_), fields.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
        }
        db_->execute(sql, params);
        // Has to be asked right after the insert and on the same connection, since a later insert
        // would change the answer.
        const qlonglong rowid = sqlite3_last_insert_rowid(db_->handle());
        // Read the row back, so that the set holds what the database stored (defaults too).
        bool read = false;
        db_->connection()->run(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns_, quoteName(table_)),
            {rowid}, [&](sqlite3_stmt* stmt) {
                // The query names the fields without the rowid, so they begin at column 0.
                if (!read) appendRow(stmt, 0);
                read = true;
            });
        // When the row cannot be found again, a row of nulls takes its place, so that the cells
        // and rowids_ still agree in number.
        if (!read) appendRow(nullptr, 0);
        // Raised only now, as appendRow() wrote at the old count. pos_ is left alone; moveLast()
        // leads to the added row.
        ++count_;
        rowids_.push_back(rowid);
    }
    pending_.clear();
    mode_ = Mode::None;
}

void Recordset::remove() {
    requireUpdatable();
    current();
    db_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(table_)),
                 {rowids_[size_t(pos_)]});
    const auto row = qsizetype(pos_) * width_;
    const auto end = qsizetype(count_) * width_;
    // Closes the gap by moving all later rows one row forward. In a set three fields wide with
    // four rows, removing row 1 moves cells 6 to 11 to 3 to 8. The slots left over at the end
    // become spare room.
    std::copy(kinds_.begin() + row + width_, kinds_.begin() + end, kinds_.begin() + row);
    std::copy(values_.begin() + row + width_, values_.begin() + end, values_.begin() + row);
    --count_;
    rowids_.erase(rowids_.begin() + pos_);
    // pos_ now points at the row that followed, or at the end. The mark keeps reads from taking
    // that row for the removed one until the caller moves.
    removed_ = true;
}

// What a ForwardSet must keep alive while its statement is open, held apart from the class behind
// a pointer.
struct ForwardSet::Walk {
    Walk(const Database& database, const QString& text)
        : db(database), sql(text), lease(*database.connection(), text) {}
    Database db;  // keeps the connection while the statement walks
    QString sql;
    // Declared after db, so it is destroyed first and the statement is given back while the
    // connection still exists.
    Connection::Lease lease;
    std::shared_ptr<const detail::FieldTable> fields;
};

ForwardSet::ForwardSet(const Database& db, const QString& sql, const QVariantList& params)
    : walk_(std::make_unique<Walk>(db, sql)), stmt_(walk_->lease.get()) {
    if (!stmt_) raiseFromSqlite(SQLITE_MISUSE, db.handle(), db.fileName(), sql);
    // SQLite counts parameters from 1, the list from 0.
    for (int i = 0; i < params.size(); ++i) bindValue(stmt_, i + 1, params[i]);
    // The first row is fetched at once, so a new set stands on it, or at the end when there is
    // none.
    step();
    // The names as the statement stands after its first step (a changed schema is read then).
    walk_->fields = detail::FieldTable::of(stmt_, 0, walk_->lease.columns());
}

// Written here because destroying the pointer needs the full Walk, which is defined above.
ForwardSet::~ForwardSet() = default;

void ForwardSet::step() {
    const int rc = sqlite3_step(stmt_);
    // Set before the error is raised, so after a failed step the set has no current row.
    row_ = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        raiseFromSqlite(rc, walk_->db.handle(), walk_->db.fileName(), walk_->sql);
}

void ForwardSet::moveNext() {
    // Also keeps a finished statement from being stepped again, which SQLite could take as a wish
    // to start over.
    if (!row_) raise(DbError(err::kNoCurrentRecord, QStringLiteral("No current record.")));
    step();
}

QStringList ForwardSet::fieldNames() const {
    return walk_->fields->names();
}

bool ForwardSet::hasField(QAnyStringView field) const {
    return walk_->fields->find(field) >= 0;
}

// Needs a current row as well as a known name, since its callers read the statement straight away.
// hasField() and fieldNames() work at the end too.
int ForwardSet::column(QAnyStringView field) const {
    const int c = walk_->fields->find(field);
    if (c < 0)
        raise(DbError(err::kFieldNotFound, QStringLiteral("Item not found in this collection.")),
              walk_->sql, field.toString());
    if (!row_)
        raise(DbError(err::kNoCurrentRecord, QStringLiteral("No current record.")), walk_->sql);
    return c;
}

QVariant ForwardSet::value(QAnyStringView field) const {
    return columnValue(stmt_, column(field));
}

// Lets a loop look a name up once and then read by place with valueAt() or cellAt(). The set must
// stand on a row when this is called.
int ForwardSet::indexOf(QAnyStringView field) const {
    return column(field);
}

// SQLite leaves reading a column outside the range, or without a row, undefined, so both are
// refused here.
int ForwardSet::checkedPlace(int c) const {
    if (!row_)
        raise(DbError(err::kNoCurrentRecord, QStringLiteral("No current record.")), walk_->sql);
    if (c < 0 || c >= sqlite3_column_count(stmt_))
        raise(DbError(err::kFieldNotFound, QStringLiteral("Item not found in this collection.")),
              walk_->sql);
    return c;
}

QVariant ForwardSet::valueAt(int c) const {
    return columnValue(stmt_, checkedPlace(c));
}

// Reads a cell without building a QString or a QVariant; a null leaves the cell as it was made.
ForwardSet::Cell ForwardSet::cellAt(int c) const {
    Cell cell;
    switch (sqlite3_column_type(stmt_, checkedPlace(c))) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            cell.held = Cell::Held::Integer;
            cell.number = double(sqlite3_column_int64(stmt_, c));
            break;
        case SQLITE_FLOAT:
            cell.held = Cell::Held::Real;
            cell.number = sqlite3_column_double(stmt_, c);
            break;
        case SQLITE_TEXT:
            cell.held = Cell::Held::Text;
            // The view points into SQLite's own memory. It holds only until the set moves on or
            // goes away, so the caller must copy what is to be kept.
            cell.utf8 = QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c)),
                                       sqlite3_column_bytes(stmt_, c));
            break;
        default:
            // Just the kind is reported for a blob; its bytes are not put into the cell.
            cell.held = Cell::Held::Blob;
    }
    return cell;
}

bool ForwardSet::isNull(QAnyStringView field) const {
    return sqlite3_column_type(stmt_, column(field)) == SQLITE_NULL;
}

namespace {
// A text or blob column's text; an empty text is "" and stays apart from NULL.
QString columnText(sqlite3_stmt* stmt, int c) {
    // Fetched before the length, so that sqlite3_column_bytes() counts the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
    return QString::fromUtf8(text ? text : "", sqlite3_column_bytes(stmt, c));
}
}  // namespace

QString ForwardSet::text(QAnyStringView field) const {
    const int c = column(field);
    // The type is asked before the text, because SQLite does not define it once a value has been
    // converted.
    switch (sqlite3_column_type(stmt_, c)) {
        case SQLITE_NULL:
            return QString();
        case SQLITE_INTEGER:
            return QString::number(sqlite3_column_int64(stmt_, c));
        case SQLITE_FLOAT:
            return QString::number(sqlite3_column_double(stmt_, c), 'g', 15);
        case SQLITE_BLOB:
            // An empty blob gives a null QString, as Recordset::text() does, while an empty text
            // gives "".
            if (sqlite3_column_bytes(stmt_, c) == 0) return QString();
            return columnText(stmt_, c);
        default:
            return columnText(stmt_, c);
    }
}

double ForwardSet::number(QAnyStringView field) const {
    const int c = column(field);
    switch (sqlite3_column_type(stmt_, c)) {
        case SQLITE_NULL:
            return 0.0;
        case SQLITE_INTEGER:
            return double(sqlite3_column_int64(stmt_, c));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, c);
        default:
            // Texts and blobs are both read as text first, so a blob holding the characters 42
            // gives 42.
            return numberOfText(columnText(stmt_, c));
    }
}

// Cuts a fraction toward zero, in the same way as Recordset::integer().
qlonglong ForwardSet::integer(QAnyStringView field) const {
    return qlonglong(number(field));
}

bool ForwardSet::flag(QAnyStringView field) const {
    const int c = column(field);
    switch (sqlite3_column_type(stmt_, c)) {
        case SQLITE_NULL:
            return false;
        case SQLITE_INTEGER:
            return sqlite3_column_int64(stmt_, c) != 0;
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, c) != 0.0;
        default:
            // The same words and numbers count as yes here as in Recordset::flag().
            return flagOfText(columnText(stmt_, c));
    }
}

}  // namespace tillora::db
