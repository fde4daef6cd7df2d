#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tillora on the product folder
# ($TILLORA_HOME, else ~/.local/share/tillora), which it fills on the first start.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target tillora dorvane
exec ./build/tillora "$@"
