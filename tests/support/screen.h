#pragma once

#include <QByteArray>
#include <QSize>

namespace tillora::test {

// The display the tests run on: TILLORA_TEST_SCREEN ("1920x1080"), else 1024 x 768.
QSize testScreenSize();

// The offscreen platform's configuration for one screen of that size.
QByteArray offscreenConfig();

}  // namespace tillora::test
