#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over every source file of src/ (and the headers they
# include) and fails on any finding. The files are read as build-tidy/ compiles them, without
# precompiled headers, as clang cannot read the compiler's; nothing there needs to be built.
# Usage: scripts/tidy.sh [file ...]   (the named files only; TIDY_JOBS sets the parallel runs)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh clang-tidy
jobs=${TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLORA_TESTS=OFF \
  -DTILLORA_BENCH=OFF -DTILLORA_PCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp')
fi
# Each file's findings are printed together; any finding fails that file and so the run.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
  'out=$(clang-tidy -p build-tidy --quiet --warnings-as-errors="*" "$1" 2>&1) ||
     { printf "%s\n" "$out" | grep -v "warnings generated" >&2; exit 1; }' sh {} || {
  echo "clang-tidy: findings above" >&2
  exit 1
}
echo "clang-tidy: no findings in ${#files[@]} files"
