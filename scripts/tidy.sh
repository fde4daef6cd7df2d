#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over every source file of src/ (and the headers they
# include) and fails on any finding. The files are read as build-tidy/ compiles them, without
# precompiled headers, as clang cannot read the compiler's; nothing there needs to be built.
# Usage: scripts/tidy.sh [file ...]   the named files only
#        scripts/tidy.sh --changed    the files a change touches: those changed since the merge
#                                     base with main (on main itself, since the commit before),
#                                     and those changed in the working tree; a header counts
#                                     by the source file of its name
# TIDY_JOBS sets the parallel runs.
set -euo pipefail
cd "$(dirname "$0")/.."

# The commit a change is measured from: the merge base with main where the branch has one of
# its own, else the first parent of the last commit; nothing in a tree of one commit.
change_base() {
  local main base
  for main in main origin/main; do
    if base=$(git merge-base HEAD "$main" 2>/dev/null) && [ "$base" != "$(git rev-parse HEAD)" ]; then
      echo "$base"
      return
    fi
  done
  git rev-parse -q --verify HEAD^ 2>/dev/null || true
}

files=()
if [ "${1:-}" = "--changed" ]; then
  base=$(change_base)
  mapfile -t touched < <({
    [ -n "$base" ] && git diff --name-only --diff-filter=d "$base" HEAD -- 'src/*.cpp' 'src/*.h'
    git diff --name-only --diff-filter=d HEAD -- 'src/*.cpp' 'src/*.h'
  } | sort -u)
  for f in "${touched[@]}"; do
    case "$f" in
      *.h) [ -f "${f%.h}.cpp" ] && files+=("${f%.h}.cpp") ;;
      *) files+=("$f") ;;
    esac
  done
  if [ ${#files[@]} -gt 0 ]; then
    mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u)
  fi
  if [ ${#files[@]} -eq 0 ]; then
    echo "clang-tidy: no source file changed${base:+ since ${base:0:12}}"
    exit 0
  fi
  echo "clang-tidy: ${#files[@]} files changed${base:+ since ${base:0:12}}"
elif [ $# -gt 0 ]; then
  files=("$@")
fi

./scripts/install-deps.sh clang-tidy
jobs=${TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILLORA_TESTS=OFF \
  -DTILLORA_BENCH=OFF -DTILLORA_PCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if [ ${#files[@]} -eq 0 ]; then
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
