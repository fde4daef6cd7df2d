#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/dialogs/application.h"
#include "common/forms/form.h"
#include "common/forms/style.h"
#include "startup/splash.h"
#include "support/screen.h"

// One application object for the whole run, the one the programs use, on the offscreen
// platform with one screen of the size TILLORA_TEST_SCREEN names ("1920x1080"; 1024 x 768 when
// unset), the smallest display the system is made for; or on the X server of DISPLAY when
// QT_QPA_PLATFORM is "xcb".
int main(int argc, char** argv) {
    QTemporaryDir platformDir;
    const QString config = platformDir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) file.write(tillora::test::offscreenConfig());
    file.close();
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    tillora::dialogs::Application app(argc, argv);
    tillora::forms::applyStyle(app);
    tillora::forms::setHomeScreen(&tillora::startup::showHomeScreen);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
