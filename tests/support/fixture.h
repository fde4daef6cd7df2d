#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tillora::test {

// A temporary product folder for one test; nothing is written outside it.
class ProductFolderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    QString path(const QString& name) const;  // a file in the product folder
    QTemporaryDir dir_;
};

// The bytes of a file as they stand; empty for a file that cannot be read.
QByteArray fileBytes(const QString& path);

}  // namespace tillora::test

#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
