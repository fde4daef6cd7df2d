/*
 * Points the product's paths at a new temporary folder before a test body runs, and builds paths
 * and reads raw bytes for checks on files there.
 */
#include "support/fixture.h"

#include <QFile>

#include "common/paths/paths.h"

namespace tillora::test {

void ProductFolderTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    paths::setProductFolder(dir_.path());
}

void ProductFolderTest::TearDown() {}

QString ProductFolderTest::path(const QString& name) const {
    return dir_.path() + "/" + name;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace tillora::test
