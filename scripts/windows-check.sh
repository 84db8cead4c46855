#!/usr/bin/env bash
# The Windows check: builds quorvel_core, quorvel-cli and the core tests as Windows programs
# with MinGW-w64 (scripts/setup-windows.sh), runs the core tests under Wine, then re-runs every
# saved calculation of examples/calculos with the Windows quorvel-cli under Wine and with the
# Linux one (build/, made by scripts/setup.sh), and compares the reports byte for byte.
# Extra arguments go to the test program, e.g. `--gtest_filter=AppFolders.*`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

./scripts/setup-windows.sh
if [ ! -x build/src/app/quorvel-cli ]; then
  [ -f build/CMakeCache.txt ] || ./scripts/setup.sh
  cmake --build build --target quorvel-cli
fi

# A Wine prefix of its own (made on the first start, which takes a while), quiet, and without
# the .NET and HTML engines Wine would otherwise offer to install.
export WINEPREFIX=${WINEPREFIX:-$root/build-mingw/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
wine=$(command -v wine || command -v wine64)
started=$(date +%s)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX ..."
  "$wine" wineboot --init >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
fi
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

status=0
echo "== core tests under Wine"
tests_started=$(date +%s)
if ! "$wine" build-mingw/tests/quorvel_core_tests.exe --gtest_brief=1 "$@" | tr -d '\r'; then
  status=1
fi
echo "(core tests: $(($(date +%s) - tests_started)) s)"

echo "== example reports, Windows against Linux"
work=$root/build-mingw/windows-check
rm -rf "$work"
mkdir -p "$work"
same=0 different=0
for calculation in examples/calculos/*; do
  name=$(basename "$calculation")
  for side in linux windows; do
    rm -rf "$work/data-$side"
    cp -r examples/data "$work/data-$side"
  done
  build/src/app/quorvel-cli report "$calculation" --data "$work/data-linux" \
    -o "$work/$name.linux.html" >/dev/null 2>"$work/$name.linux.err" || true
  "$wine" build-mingw/src/app/quorvel-cli.exe report "$(windows_path "$root/$calculation")" \
    --data "$(windows_path "$work/data-windows")" \
    -o "$(windows_path "$work/$name.windows.html")" >/dev/null 2>"$work/$name.windows.err" || true
  if [ -s "$work/$name.linux.html" ] && cmp -s "$work/$name.linux.html" "$work/$name.windows.html"; then
    echo "same      $name ($(stat -c %s "$work/$name.linux.html") bytes)"
    same=$((same + 1))
  else
    echo "DIFFERENT $name (see $work/$name.*)"
    tr -d '\r' <"$work/$name.windows.err" | sed 's/^/    windows: /' | head -5
    different=$((different + 1))
    status=1
  fi
done
echo "reports: $same same, $different different"
echo "Windows check: $(($(date +%s) - started)) s under Wine"
exit $status
