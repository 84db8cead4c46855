#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get, and checks what a user
# gets: quorvel-cli --help, the example calculation re-run from the installed program giving
# the very report of the build tree's quorvel-cli, the desktop entry's command opening a saved
# calculation in the installed main program (which seeds its data directory from the installed
# factory data), the manual page, and the MIME and desktop databases naming the calculation
# files. The package is purged afterwards, whatever happened.
#
# Usage: install_deb_test.sh BUILD_DIR SOURCE_DIR BUILT_QUORVEL_CLI WORK_DIR
# Exits 77 (skipped) when it cannot run without changing this machine beyond the package
# itself: not root, no apt, a quorvel already installed, or dependencies to be downloaded.
set -euo pipefail
build=$1 source=$2 built_cli=$3 work=$4

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in apt-get dpkg dpkg-query cpack flock; do
  command -v "$tool" >/dev/null || skip "$tool is not available"
done

# One run at a time on a machine (several build trees may run their tests together).
exec 9>/var/lock/quorvel-package-test.lock
flock -w 900 9 || skip "another package test kept the lock"

if dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -q "ok installed"; then
  skip "a quorvel package is already installed on this machine; it is left alone"
fi
for program in /usr/bin/quorvel /usr/bin/tabsync /usr/bin/quorvel-cli; do
  [ ! -e "$program" ] || skip "$program already exists; it is left alone"
done

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
debs=("$work"/deb/quorvel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
  echo "cpack wrote no single quorvel_*.deb"
  exit 1
}
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

export DEBIAN_FRONTEND=noninteractive
apt_options=(-y -q --no-install-recommends -o DPkg::Lock::Timeout=300)
# Nothing but the package may be installed: dependencies that are missing here would be
# downloaded and stay behind.
others=$(apt-get install --simulate "${apt_options[@]}" "$deb" 2>/dev/null |
  awk '$1 == "Inst" && $2 != "quorvel" {print $2}' | tr '\n' ' ')
[ -z "$others" ] || skip "installing would also bring in: $others"

cleanup() {
  apt-get purge "${apt_options[@]}" quorvel >/dev/null 2>&1 || dpkg --purge quorvel >/dev/null 2>&1 || true
}
trap cleanup EXIT
apt-get install "${apt_options[@]}" "$deb" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log"
  exit 1
}

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
expect_file() {
  [ -f "$1" ] || fail "$1 is not installed"
}

for file in /usr/bin/quorvel /usr/bin/tabsync /usr/bin/quorvel-cli \
  /usr/share/quorvel/data/planos2.ini /usr/share/quorvel/data/indice2.ini \
  /usr/share/applications/br.com.quorvel.Quorvel.desktop \
  /usr/share/applications/br.com.quorvel.Tabsync.desktop \
  /usr/share/icons/hicolor/scalable/apps/br.com.quorvel.Quorvel.svg \
  /usr/share/icons/hicolor/scalable/apps/br.com.quorvel.Tabsync.svg \
  /usr/share/mime/packages/br.com.quorvel.Quorvel.xml \
  /usr/share/metainfo/br.com.quorvel.Quorvel.metainfo.xml \
  /usr/share/man/man1/quorvel-cli.1.gz; do
  expect_file "$file"
done
[ ! -e /usr/share/quorvel/data/SOURCES.md ] || fail "the provenance notes were installed"
# The published tables and series, as generated in the source tree.
for shipped in jf.tab tjsp.tab series/tr-mensal.tsv series/tr-diaria.tsv series/poupanca-2015.tsv; do
  cmp -s "/usr/share/quorvel/data/$shipped" "$source/data/$shipped" ||
    fail "data/$shipped is not installed as generated"
done
mkdir -p "$work/listed"
cp /usr/share/quorvel/data/jf.tab "$work/listed/"
listed=$(/usr/bin/quorvel-cli tabela listar --data "$work/listed") || fail "tabela listar exited with $?"
grep -q '^jf\.tab .* 10/1964 *03/2026 .*publicada' <<<"$listed" ||
  fail "the installed quorvel-cli does not list jf.tab as published: $listed"
zcat /usr/share/man/man1/quorvel-cli.1.gz | grep -q '^\.TH QUORVEL-CLI 1' ||
  fail "the manual page has no title line"

help=$(/usr/bin/quorvel-cli --help) || fail "quorvel-cli --help exited with $?"
[[ $help == "Uso: quorvel-cli COMANDO"* ]] || fail "quorvel-cli --help printed: $help"

# The example calculation, re-run by the installed program and by the build tree's.
example=$source/examples/calculos/poupanca_diaria_bresser_verao.exp30
for side in installed built; do
  cp -r "$source/examples/data" "$work/data-$side"
done
/usr/bin/quorvel-cli report "$example" --data "$work/data-installed" \
  -o "$work/installed.html" >/dev/null 2>"$work/installed.err" ||
  fail "the installed quorvel-cli report failed: $(cat "$work/installed.err")"
"$built_cli" report "$example" --data "$work/data-built" -o "$work/built.html" >/dev/null 2>&1 ||
  fail "the build tree's quorvel-cli report failed"
grep -q "TOTAL em 12/1995" "$work/installed.html" 2>/dev/null ||
  fail "the installed program's report has no total"
cmp -s "$work/installed.html" "$work/built.html" ||
  fail "the installed program's report differs from the build tree's"

# Where the build writes spreadsheets, the package depends on the library it writes them with
# and the installed program writes one.
if "$built_cli" report "$example" --data "$work/data-built" --planilha "$work/built.xlsx" \
  >/dev/null 2>&1; then
  dpkg-deb -f "$deb" Depends | grep -q "libxlsxwriter" ||
    fail "the package does not depend on libxlsxwriter: $(dpkg-deb -f "$deb" Depends)"
  /usr/bin/quorvel-cli report "$example" --data "$work/data-installed" \
    --planilha "$work/installed.xlsx" >/dev/null 2>&1 ||
    fail "the installed quorvel-cli wrote no spreadsheet"
  [ "$(head -c 2 "$work/installed.xlsx" 2>/dev/null)" = "PK" ] ||
    fail "the installed quorvel-cli's spreadsheet is not a zip package"
fi

# The desktop entry's command with a saved calculation, as the file manager runs it: the main
# program opens it and redoes its report; its data directory, empty but for the example tables,
# receives the factory files from /usr/share/quorvel/data. lista.tab (among the example
# tables) keeps the first start from offering the download.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/br.com.quorvel.Quorvel.desktop)
[ "$exec_line" = "quorvel %f" ] || fail "unexpected Exec line: $exec_line"
data=$work/appdata/Quorvel/viduvida
mkdir -p "$data"
cp "$source"/examples/data/*.tab "$data/"
cp "$example" "$work/calculo.exp30"
if QUORVEL_APPDATA=$work/appdata QUORVEL_EXIT_WHEN_READY=1 QT_QPA_PLATFORM=offscreen \
  QTWEBENGINE_DISABLE_SANDBOX=1 timeout 120 ${exec_line/\%f/$work/calculo.exp30} \
  >"$work/gui.log" 2>&1; then
  [ -f "$data/planos2.ini" ] && [ -f "$data/planos.ini" ] ||
    fail "the installed program did not seed its data directory"
  cmp -s "$data/series/poupanca-2015.tsv" "$source/data/series/poupanca-2015.tsv" ||
    fail "the installed program did not seed the shipped series"
  grep -q "TOTAL em 12/1995" "$data/teste.html" 2>/dev/null ||
    fail "the installed program did not redo the opened calculation's report"
else
  fail "the installed program did not start and end: $(tail -5 "$work/gui.log")"
fi

# The databases the file manager reads, rebuilt by the triggers of the install.
if command -v update-mime-database >/dev/null; then
  grep -q '^[0-9]*:application/x-quorvel-calculo:\*\.exp30$' /usr/share/mime/globs2 ||
    fail "the MIME database does not know *.exp30"
  for glob in e12 ejf e20 ex20 ex21; do
    grep -q ":application/x-quorvel-calculo-anterior:\*\.$glob$" /usr/share/mime/globs2 ||
      fail "the MIME database does not know *.$glob"
  done
fi
if command -v update-desktop-database >/dev/null; then
  grep -q '^application/x-quorvel-calculo=.*br\.com\.quorvel\.Quorvel\.desktop' \
    /usr/share/applications/mimeinfo.cache ||
    fail "the desktop database does not open .exp30 files in quorvel"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the package installs, works and is removed"
