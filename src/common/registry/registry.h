#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtGlobal>

// The machine's registry keys (the workstation's computer name lives there),
// held in memory: values with a type and their bytes, under a key path. The
// machine's own values are its host name; tests set their own.
namespace tillora::registry {

// Value types.
inline constexpr quint32 kString = 1;  // text with its terminating zero
inline constexpr quint32 kNumber = 4;  // 32-bit number, low byte first

// Statuses, as the system reports them.
inline constexpr qint32 kSuccess = 0;
inline constexpr qint32 kNotFound = 2;
inline constexpr qint32 kInvalidKey = 6;
inline constexpr qint32 kMoreData = 234;
inline constexpr qint32 kUnreadType = -1;

inline constexpr const char* kComputerNameKey =
    "System\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
inline constexpr const char* kComputerNameValue = "ComputerName";

// An open key. Key paths and value names compare without regard to case.
struct Key {
    QString path;
    bool open = false;
};

// kSuccess, or kNotFound for a key that does not exist (the key stays closed).
qint32 openKey(const QString& path, Key& key);
void closeKey(Key& key);

// One value of an open key, into `value`: a string as its text (its bytes less
// the last one, the terminating zero), a number as a 32-bit integer. The status
// is kSuccess, the system's code (kNotFound for a missing value, kInvalidKey for
// a key that is not open, kMoreData for a number of more than four bytes), or
// kUnreadType for any other type; on a failure `value` keeps what it held. A
// string of no bytes leaves nothing to read: kSuccess, `value` unchanged.
qint32 queryregvalue(const Key& key, const QString& name, QVariant& value);

// The workstation's computer name: opens its key, reads the value and closes
// the key; the status plays no part, and a value not read is an empty name.
QString readComputerName();

// Tests: the registry's contents.
void setValue(const QString& keyPath, const QString& name, quint32 type, const QByteArray& data);
void setString(const QString& keyPath, const QString& name, const QString& text);  // adds the zero
void setNumber(const QString& keyPath, const QString& name, qint32 number);
void removeValue(const QString& keyPath, const QString& name);
void clear();  // no keys at all
void reset();  // back to the machine's own values

}  // namespace tillora::registry
