#include "common/db/recordset.h"

#include <sqlite3.h>

#include "common/db/connection.h"

namespace tillora::db {

namespace {
bool isNumeric(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double ||
           t == QMetaType::Bool || t == QMetaType::UInt || t == QMetaType::ULongLong;
}
}  // namespace

bool sameValue(const QVariant& a, const QVariant& b) {
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn) return an && bn;
    if (isNumeric(a) && isNumeric(b)) return a.toDouble() == b.toDouble();
    if (isNumeric(a) != isNumeric(b)) {
        bool ok = false;
        const double x = (isNumeric(a) ? b : a).toString().trimmed().toDouble(&ok);
        return ok && x == (isNumeric(a) ? a : b).toDouble();
    }
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

Recordset Recordset::table(const Database& db, const QString& table) {
    Recordset rs;
    rs.db_ = db;
    rs.table_ = table;
    rs.updatable_ = true;
    rs.load(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoteName(table)), {},
            true);
    return rs;
}

Recordset Recordset::where(const Database& db, const QString& table, const QString& where,
                           const QVariantList& params, const QString& orderBy) {
    Recordset rs;
    rs.db_ = db;
    rs.table_ = table;
    rs.updatable_ = true;
    QString sql = QStringLiteral("SELECT rowid, * FROM %1").arg(quoteName(table));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + (orderBy.isEmpty() ? QStringLiteral("rowid") : orderBy);
    rs.load(sql, params, true);
    return rs;
}

Recordset Recordset::select(const Database& db, const QString& sql, const QVariantList& params) {
    Recordset rs;
    rs.db_ = db;
    rs.load(sql, params, false);
    return rs;
}

void Recordset::fail(int number, const QString& description, const QString& field) const {
    raise(DbError(number, description), sql_, field);
}

void Recordset::load(const QString& sql, const QVariantList& params, bool withRowid) {
    sql_ = sql;
    const int first = withRowid ? 1 : 0;
    bool named = false;
    db_->connection()->run(sql, params, [&](sqlite3_stmt* stmt) {
        const int n = sqlite3_column_count(stmt);
        if (!named) {
            for (int i = first; i < n; ++i) {
                const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
                exact_.insert(name, int(names_.size()));
                index_.insert(name.toLower(), int(names_.size()));
                names_ << name;
            }
            named = true;
        }
        for (int i = first; i < n; ++i) cells_.append(columnValue(stmt, i));
        ++count_;
        if (withRowid) rowids_ << sqlite3_column_int64(stmt, 0);
    });
    if (!named) {
        // No rows: the field names still come from the statement.
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db_->handle(), text.constData(), int(text.size()), &stmt, nullptr) ==
            SQLITE_OK) {
            const int n = sqlite3_column_count(stmt);
            for (int i = first; i < n; ++i) {
                const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
                exact_.insert(name, int(names_.size()));
                index_.insert(name.toLower(), int(names_.size()));
                names_ << name;
            }
        }
        sqlite3_finalize(stmt);
    }
    pos_ = 0;
}

void Recordset::moveFirst() {
    removed_ = false;
    pos_ = 0;
}

void Recordset::moveLast() {
    removed_ = false;
    pos_ = count_ == 0 ? 0 : count_ - 1;
}

void Recordset::moveNext() {
    if (removed_) {
        removed_ = false;
        return;
    }
    if (pos_ >= count_) fail(err::kNoCurrentRecord, QStringLiteral("No current record."));
    ++pos_;
}

void Recordset::movePrevious() {
    removed_ = false;
    if (pos_ < 0) fail(err::kNoCurrentRecord, QStringLiteral("No current record."));
    --pos_;
}

bool Recordset::find(int from, int step, const Match& match) {
    const int keepPos = pos_;
    const bool keepRemoved = removed_;
    removed_ = false;
    for (pos_ = from; pos_ >= 0 && pos_ < count_; pos_ += step) {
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
    return find(std::max(0, removed_ ? pos_ : pos_ + 1), 1, match);
}

bool Recordset::findLast(const Match& match) {
    return find(count_ - 1, -1, match);
}

bool Recordset::findFirst(const QString& field, const QVariant& value) {
    const int c = column(field);
    return findFirst([&](const Recordset& rs) { return sameValue(rs.current()[c], value); });
}

bool Recordset::hasField(const QString& field) const {
    return exact_.contains(field) || index_.contains(field.toLower());
}

int Recordset::column(const QString& field) const {
    // Most callers spell a field as the table does; only the others pay for folding case.
    const auto hit = exact_.constFind(field);
    if (hit != exact_.constEnd()) return *hit;
    const auto it = index_.constFind(field.toLower());
    if (it == index_.constEnd())
        fail(err::kFieldNotFound, QStringLiteral("Item not found in this collection."), field);
    return *it;
}

const QVariant* Recordset::current() const {
    if (removed_) fail(err::kNoCurrentRecord, QStringLiteral("Record is deleted."));
    if (pos_ < 0 || pos_ >= count_)
        fail(err::kNoCurrentRecord, QStringLiteral("No current record."));
    return cells_.constData() + qsizetype(pos_) * names_.size();
}

QVariant Recordset::value(const QString& field) const {
    const int c = column(field);
    if (mode_ != Mode::None && pending_.contains(c)) return pending_.value(c);
    if (mode_ == Mode::Add) return QVariant();
    return current()[c];
}

bool Recordset::isNull(const QString& field) const {
    const QVariant v = value(field);
    return !v.isValid() || v.isNull();
}

QString Recordset::text(const QString& field) const {
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

double Recordset::number(const QString& field) const {
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull()) return 0.0;
    if (isNumeric(v)) return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

qlonglong Recordset::integer(const QString& field) const {
    return qlonglong(number(field));
}

bool Recordset::flag(const QString& field) const {
    const QVariant v = value(field);
    if (!v.isValid() || v.isNull()) return false;
    if (isNumeric(v)) return v.toDouble() != 0.0;
    const QString t = v.toString().trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d != 0.0;
}

void Recordset::requireUpdatable() const {
    if (!updatable_) fail(err::kNotUpdatable, QStringLiteral("Operation is not updatable."));
}

void Recordset::addNew() {
    requireUpdatable();
    pending_.clear();
    mode_ = Mode::Add;
}

void Recordset::edit() {
    requireUpdatable();
    current();
    pending_.clear();
    mode_ = Mode::Edit;
}

void Recordset::setValue(const QString& field, const QVariant& value) {
    const int c = column(field);
    if (mode_ == Mode::None)
        fail(3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    pending_.insert(c, value);
}

void Recordset::cancelUpdate() {
    pending_.clear();
    mode_ = Mode::None;
}

void Recordset::update() {
    if (mode_ == Mode::None)
        fail(3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList fields;
    QVariantList params;
    for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it) {
        fields << quoteName(names_[it.key()]);
        params << it.value();
    }
    if (mode_ == Mode::Edit) {
        if (!fields.isEmpty()) {
            QStringList sets;
            for (const QString& f : fields) sets << f + QStringLiteral(" = ?");
            params << rowids_[pos_];
            db_->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                             .arg(quoteName(table_), sets.join(QStringLiteral(", "))),
                         params);
            for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it)
                cells_[qsizetype(pos_) * names_.size() + it.key()] = it.value();
        }
    } else {
        QString sql;
        if (fields.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(table_));
        } else {
            QStringList marks;
            for (int i = 0; i < fields.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteName(table_), fields.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
        }
        db_->execute(sql, params);
        const qlonglong rowid = sqlite3_last_insert_rowid(db_->handle());
        // Read the row back, so that the set holds what the database stored (defaults too).
        QVector<QVariant> row;
        db_->connection()->run(
            QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteName(table_)), {rowid},
            [&](sqlite3_stmt* stmt) {
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) row << columnValue(stmt, i);
            });
        row.resize(names_.size());
        cells_.append(row);
        ++count_;
        rowids_ << rowid;
    }
    pending_.clear();
    mode_ = Mode::None;
}

void Recordset::remove() {
    requireUpdatable();
    current();
    db_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(table_)),
                 {rowids_[pos_]});
    cells_.remove(qsizetype(pos_) * names_.size(), names_.size());
    --count_;
    rowids_.removeAt(pos_);
    removed_ = true;
}

}  // namespace tillora::db
