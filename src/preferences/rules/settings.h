#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <span>
#include <utility>

#include "common/db/database.h"
#include "common/db/recordset.h"

// The settings record: one settings row in each database's `setup` table (this workstation's
// devices, paths and id in the local row; the business's options in the shared row) and the
// first row of `intranet`. Every reader and writer reaches them here, by field name.
namespace tillora::preferences {

// Which settings row a value belongs to. On the host, and on a workstation that works alone,
// the local and the shared database are one file, so both are one row.
enum class Row { Local, Shared };

// How a field keeps its value: text, yes/no, a number, a whole number.
enum class Kind { Text, Bit, Number, Whole };

struct Setting {
    const char* name;
    Kind kind;
    Row row;  // the row whose value counts
};

// Every field of the settings row.
std::span<const Setting> settingsFields();
// A field by its name, letter case ignored; nullptr for a name that is no setting.
const Setting* settingNamed(const QString& name);

// The database that holds a row: the local file, or the shared one as the local settings name
// it now (db::openShared: it throws and shows nothing).
db::Database databaseOf(Row row);

// The first row of a settings table as it was read: the settings row of `setup`, the options
// row of `intranet`. Fields are reached by name, letter case ignored; an unknown name is error
// 3265. A table without rows reads every field as not set.
class SettingsRow {
  public:
    static SettingsRow read(const db::Database& db, const QString& table = QStringLiteral("setup"));
    static SettingsRow read(Row row);  // the `setup` row of that database

    bool exists() const { return !rows_.isEmpty(); }
    QVariant value(const QString& field) const;  // null when not set
    bool isNull(const QString& field) const;
    QString text(const QString& field) const;   // "" when not set
    double number(const QString& field) const;  // 0 when not set or not a number
    bool flag(const QString& field) const;      // false when not set

  private:
    explicit SettingsRow(db::Recordset rows) : rows_(std::move(rows)) {}
    void requireField(const QString& field) const;
    db::Recordset rows_;
};

// One setting read from the row whose value counts (settingsFields).
QVariant readSetting(const QString& name);

// Values to store into a row, in the order they are written.
using Values = QList<std::pair<QString, QVariant>>;

// What a writer does when the table has no row yet.
enum class Missing { Add, Skip };

// Writes `values` into the first row of `table`; a table without rows gets a row holding them
// (Missing::Add) or is left as it is (Missing::Skip). True when a row was written.
bool writeFirstRow(const db::Database& db, const QString& table, const Values& values,
                   Missing missing);

}  // namespace tillora::preferences
