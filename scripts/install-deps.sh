#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need, when missing, and
# those named as arguments (what one script alone needs).
set -euo pipefail
packages=(cmake g++ ninja-build lld qt6-base-dev qt6-charts-dev libsqlite3-dev libcups2-dev libhpdf-dev zlib1g-dev libfontconfig-dev fonts-dejavu-core cups cups-client onboard
          fonts-liberation clang-format poppler-utils
          libgtest-dev libgmock-dev libbenchmark-dev sqlite3 python3 xvfb xauth "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q "${missing[@]}"
fi
