#include "common/registry/registry.h"

#include <QHash>
#include <QSysInfo>
#include <optional>

namespace tillora::registry {

namespace {
struct Value {
    quint32 type = 0;
    QByteArray data;
};
using Values = QHash<QString, Value>;  // by value name in lower case
using Store = QHash<QString, Values>;  // by key path in lower case

std::optional<Store>& testStore() {
    static std::optional<Store> store;
    return store;
}

QString folded(const QString& text) {
    return text.toLower();
}

// The machine's own values: its host name as the computer name.
Store machineStore() {
    QByteArray name = QSysInfo::machineHostName().toLocal8Bit();
    name.append('\0');
    Store store;
    store[folded(QString::fromLatin1(kComputerNameKey))]
         [folded(QString::fromLatin1(kComputerNameValue))] = Value{kString, name};
    return store;
}

Store current() {
    return testStore() ? *testStore() : machineStore();
}

Store& editable() {
    if (!testStore()) testStore() = machineStore();
    return *testStore();
}
}  // namespace

qint32 openKey(const QString& path, Key& key) {
    key = Key{};
    if (!current().contains(folded(path))) return kNotFound;
    key = Key{path, true};
    return kSuccess;
}

void closeKey(Key& key) {
    key.open = false;
}

qint32 queryregvalue(const Key& key, const QString& name, QVariant& value) {
    // First the type and size alone; a failure here is returned as it is.
    if (!key.open) return kInvalidKey;
    const Store store = current();
    const auto values = store.constFind(folded(key.path));
    if (values == store.constEnd()) return kNotFound;
    const auto found = values->constFind(folded(name));
    if (found == values->constEnd()) return kNotFound;
    const Value& v = *found;

    switch (v.type) {
        case kString:
            // The text is the buffer less its last byte; a buffer of no bytes has
            // none to drop, and the reading stops with the output as it was.
            if (v.data.isEmpty()) return kSuccess;
            value = QString::fromLocal8Bit(v.data.left(v.data.size() - 1));
            return kSuccess;
        case kNumber: {
            if (v.data.size() > 4) return kMoreData;
            quint32 number = 0;
            for (qsizetype i = 0; i < v.data.size(); ++i)
                number |= quint32(quint8(v.data[i])) << (8 * i);
            value = qint32(number);
            return kSuccess;
        }
        default:
            return kUnreadType;
    }
}

QString readComputerName() {
    Key key;
    openKey(QString::fromLatin1(kComputerNameKey), key);
    QVariant name;
    queryregvalue(key, QString::fromLatin1(kComputerNameValue), name);
    closeKey(key);
    return name.isValid() ? name.toString() : QString();
}

void setValue(const QString& keyPath, const QString& name, quint32 type, const QByteArray& data) {
    editable()[folded(keyPath)][folded(name)] = Value{type, data};
}

void setString(const QString& keyPath, const QString& name, const QString& text) {
    QByteArray data = text.toLocal8Bit();
    data.append('\0');
    setValue(keyPath, name, kString, data);
}

void setNumber(const QString& keyPath, const QString& name, qint32 number) {
    QByteArray data(4, '\0');
    for (int i = 0; i < 4; ++i) data[i] = char((quint32(number) >> (8 * i)) & 0xFF);
    setValue(keyPath, name, kNumber, data);
}

void removeValue(const QString& keyPath, const QString& name) {
    Store& store = editable();
    const auto values = store.find(folded(keyPath));
    if (values != store.end()) values->remove(folded(name));
}

void clear() {
    testStore() = Store{};
}

void reset() {
    testStore().reset();
}

}  // namespace tillora::registry
