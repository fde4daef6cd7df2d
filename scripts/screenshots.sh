#!/usr/bin/env bash
# Renders every screen in its main states at 1024x768 and 1920x1080 on the offscreen platform,
# to PNG files in build/screenshots/<width>x<height>/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLORA_TESTS=ON >/dev/null
cmake --build build -j"$jobs" --target test_layout
rm -rf build/screenshots
for screen in 1024x768 1920x1080; do
  TILLORA_TEST_SCREEN=$screen TILLORA_SCREENSHOTS="$PWD/build/screenshots" \
    ./build/test_layout --gtest_brief=1 >/dev/null
done
find build/screenshots -name '*.png' | sort
