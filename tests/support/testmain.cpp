#include <gtest/gtest.h>

#include "common/dialogs/application.h"

// One application object for the whole run, the one the programs use, on the offscreen
// platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tillora::dialogs::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
