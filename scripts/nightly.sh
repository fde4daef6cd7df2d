#!/usr/bin/env bash
# The checks too long for every CI run on two cores, to run once a day and before an issue is
# closed: every file built from its own includes (no precompiled headers) with every test run
# there, clang-tidy over every source file, and every test under the address, leak and
# undefined-behaviour sanitizers. Stops at the first that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-nopch -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLORA_TESTS=ON \
  -DTILLORA_BENCH=ON -DTILLORA_PCH=OFF -DTILLORA_WERROR=ON >/dev/null
cmake --build build-nopch -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-nopch --output-on-failure --no-tests=error \
  -j"$jobs"
./scripts/tidy.sh
./scripts/sanitize.sh
