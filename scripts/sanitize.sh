#!/usr/bin/env bash
# Builds everything with the address, leak and undefined-behaviour sanitizers into
# build-sanitize/ and runs every test there. Run it before closing an issue. Leaks of the
# libraries below us (fonts, the print server's client) are listed in scripts/lsan.supp;
# a leak of our own fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTILLORA_TESTS=ON \
  -DTILLORA_BENCH=OFF -DTILLORA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
. ./scripts/memory-tmpdir.sh
# The slow unwinder: Qt is built without frame pointers, and a leak is matched against
# scripts/lsan.supp by its whole stack.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" "$@"
