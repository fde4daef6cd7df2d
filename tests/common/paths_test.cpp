/*
 * Checks how stored Windows paths become local ones, and which names may serve as one part of a
 * path.
 */
#include "common/paths/paths.h"
#include "support/fixture.h"

namespace tillora {
namespace {

class PathsTest : public test::ProductFolderTest {};

TEST_F(PathsTest, StoredPathsMapIntoTheProductFolderAndTheNetworkRoot) {
    paths::setNetworkRoot("/srv/net");
    const QString home = paths::productFolder();
    struct Case {
        const char* stored;
        QString local;
    } cases[] = {
        {"c:\\tillora\\kel", home + "/kel"},
        {"C:\\Tillora", home},
        {"c:\\tillora\\\\trainingkel", home + "/trainingkel"},
        {"c:/tillora/printers/bill", home + "/printers/bill"},
        {"\\\\PC2\\Tillora\\kel", "/srv/net/PC2/Tillora/kel"},
        {"\\\\PC2\\..\\..\\etc", "/srv/net/PC2/etc"},
        {"/var/backups/tillora", "/var/backups/tillora"},
        {"d:\\backup", "/backup"},
        {"", ""},
    };
    // The c:\tillora prefix is matched without case and replaced by the product folder; another
    // drive only loses its letter. In a network path the .. parts are dropped, so the result stays
    // below the machine's folder under the network root.
    for (const auto& c : cases) EXPECT_EQ(paths::toLocal(c.stored), c.local) << c.stored;
}

TEST_F(PathsTest, OnlyPlainNamesArePathParts) {
    for (const char* good : {"PC2", "Front counter", " PC2 ", "a.b"})
        EXPECT_TRUE(paths::isSafePathPart(good)) << good;
    for (const char* bad : {"", "..", "a/b", "a\\b", "c:", "x\ty"})
        EXPECT_FALSE(paths::isSafePathPart(bad)) << bad;
}

}  // namespace
}  // namespace tillora
