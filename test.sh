#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLORA_TESTS=ON \
  -DTILLORA_WERROR="${TILLORA_WERROR:-OFF}" >/dev/null
cmake --build build -j"$jobs"
. ./scripts/memory-tmpdir.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
# The screens' stacking and keyboard focus once more on a real X server without a window
# manager, as a till runs.
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb ./build/test_common \
  --gtest_brief=1 --gtest_filter='Cases/ActivationTest.*:FormsTest.*'
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb ./build/test_bill \
  --gtest_brief=1 --gtest_filter='PinActionsTest.*'
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb ./build/test_integration \
  --gtest_brief=1
