/*
 * Checks reading typed values from a registry whose contents the tests write themselves. A value
 * is stored under a key with a type number and raw bytes; a reader opens the key, queries the
 * value through it and gets a status, and the output changes only when a value was converted. The
 * contents outlive a test, so the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include <QSysInfo>

#include "common/registry/registry.h"
#include "support/fixture.h"

namespace tillora {
namespace {

const QString kKey = QString::fromLatin1(registry::kComputerNameKey);
const QString kName = QString::fromLatin1(registry::kComputerNameValue);

class RegistryTest : public ::testing::Test {
  protected:
    void TearDown() override { registry::reset(); }

    // Reads kName into an output that holds "before" beforehand.
    qint32 read(QVariant& value) {
        registry::Key key;
        EXPECT_EQ(registry::openKey(kKey, key), registry::kSuccess);
        // A known text beforehand tells an output that was left alone from one that was written as
        // empty.
        value = QStringLiteral("before");
        const qint32 status = registry::queryregvalue(key, kName, value);
        registry::closeKey(key);
        return status;
    }
};

TEST_F(RegistryTest, ValuesAreReadByTheirType) {
    const QVariant unchanged = QStringLiteral("before");
    struct Case {
        const char* what;
        quint32 type;
        QByteArray data;
        qint32 status;
        QVariant value;
    } cases[] = {
        {"string with its zero", 1, QByteArray("PC2", 4), 0, QStringLiteral("PC2")},
        {"string without a zero", 1, QByteArray("PC2", 3), 0, QStringLiteral("PC")},
        {"string of no bytes", 1, QByteArray(), 0, unchanged},
        {"number", 4, QByteArray("\x2a\x01\x00\x00", 4), 0, QVariant(qint32(298))},
        {"negative number", 4, QByteArray("\xff\xff\xff\xff", 4), 0, QVariant(qint32(-1))},
        {"number of eight bytes", 4, QByteArray(8, '\1'), 234, unchanged},
        {"raw bytes", 3, QByteArray("PC2", 4), -1, unchanged},
        {"text list", 7, QByteArray("A\0B\0\0", 5), -1, unchanged},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same value. The last byte of a string is dropped whether or
        // not it is a zero, so three bytes of PC2 give PC. A number is read low byte first: 2a 01
        // 00 00 is 42 + 1 * 256 = 298.
        registry::setValue(kKey, kName, c.type, c.data);
        QVariant value;
        EXPECT_EQ(read(value), c.status) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }
}

TEST_F(RegistryTest, AMissingValueOrKeyLeavesTheOutputAlone) {
    registry::setString(kKey, kName, "PC2");
    // Setting the value and then removing it leaves the key in place, so opening succeeds and it
    // is the query that reports kNotFound.
    registry::removeValue(kKey, kName);
    QVariant value;
    EXPECT_EQ(read(value), registry::kNotFound);
    EXPECT_EQ(value, QVariant(QStringLiteral("before")));

    registry::clear();
    registry::Key key;
    EXPECT_EQ(registry::openKey(kKey, key), registry::kNotFound);
    EXPECT_FALSE(key.open);
    value = 7;
    EXPECT_EQ(registry::queryregvalue(key, kName, value), registry::kInvalidKey);
    EXPECT_EQ(value, QVariant(7));
}

TEST_F(RegistryTest, KeysAndNamesCompareWithoutCase) {
    registry::setString(kKey.toUpper(), "computername", "Front");
    registry::Key key;
    ASSERT_EQ(registry::openKey(kKey.toLower(), key), registry::kSuccess);
    QVariant value;
    EXPECT_EQ(registry::queryregvalue(key, "COMPUTERNAME", value), registry::kSuccess);
    EXPECT_EQ(value, QVariant(QStringLiteral("Front")));
}

TEST_F(RegistryTest, TheComputerNameIsTheHostNameUnlessSet) {
    EXPECT_EQ(registry::readComputerName(), QSysInfo::machineHostName());
    registry::setString(kKey, kName, "PC2");
    EXPECT_EQ(registry::readComputerName(), "PC2");
    registry::setValue(kKey, kName, 3, QByteArray("PC2", 4));  // unread: an empty name
    EXPECT_EQ(registry::readComputerName(), "");
    // clear leaves no key to read and gives an empty name, while reset brings the host name back.
    registry::clear();
    EXPECT_EQ(registry::readComputerName(), "");
    registry::reset();
    EXPECT_EQ(registry::readComputerName(), QSysInfo::machineHostName());
}

}  // namespace
}  // namespace tillora
