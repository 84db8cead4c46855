#!/usr/bin/env bash
# The Windows check's machine: Debian's MinGW-w64 cross compiler and Wine (Debian, as root or
# with sudo; not needed for the normal build and tests), then the Windows build of the core,
# quorvel-cli and the core tests into build-mingw/. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++-mingw-w64-x86-64-posix wine wine64 libgtest-dev cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-mingw -G Ninja --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WITH_GUI=OFF -DQUORVEL_WITH_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-mingw --target quorvel_core quorvel-cli quorvel_core_tests
