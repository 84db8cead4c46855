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
# Wine may end a program that crashed with status 0 once its debugger has printed the trace, so
# the run counts only when the tests' own summary says every one passed.
core_log=$root/build-mingw/core-tests.txt
"$wine" build-mingw/tests/quorvel_core_tests.exe --gtest_brief=1 "$@" 2>&1 | tr -d '\r' |
  tee "$core_log" || status=1
if ! grep -q '^\[  PASSED  \]' "$core_log" || grep -q '^\[  FAILED  \]' "$core_log" ||
  grep -q 'Unhandled exception' "$core_log"; then
  echo "DIFFERENT the core tests did not all pass under Wine"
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

# Commands a Windows user runs besides the default re-run. Each side works in a folder of its
# own holding a fresh copy of the example data; an argument "@/x" names x in that folder (as a
# Windows path under Wine). Standard output, standard error and the exit status must agree once
# the side's folder is written as <PASTA>, and so must every file the commands leave behind.
echo "== commands, Windows against Linux"
side_root() { echo "$work/commands-$1"; }
side_argument() { # side argument
  local root
  root=$(side_root "$1")
  case $2 in
    @/*) if [ "$1" = windows ]; then windows_path "$root/${2#@/}"; else echo "$root/${2#@/}"; fi ;;
    *) echo "$2" ;;
  esac
}
with_folder_named() { # side: standard input with the side's folder written <PASTA>
  local root
  root=$(side_root "$1")
  ROOT="$root" WROOT="$(windows_path "$root")" perl -pe '
    s/\Q$ENV{WROOT}\E/<PASTA>/g; s/\Q$ENV{ROOT}\E/<PASTA>/g; tr{\\}{/} if /<PASTA>/'
}
# A command's output: the side's folder written <PASTA>, and blank runs as one blank, since the
# columns of a listing widen with the folder's name.
normalized() { tr -d '\r' <"$2" | with_folder_named "$1" | tr -s ' '; } # side file
step=0
run_both() { # description, then the quorvel-cli arguments
  local description=$1 side argument
  shift
  step=$((step + 1))
  for side in linux windows; do
    local args=()
    for argument in "$@"; do args+=("$(side_argument "$side" "$argument")"); done
    local out=$work/step$step.$side
    if [ "$side" = linux ]; then
      (cd "$(side_root linux)" && "$root/build/src/app/quorvel-cli" "${args[@]}") \
        >"$out.out" 2>"$out.err" && echo 0 >"$out.rc" || echo $? >"$out.rc"
    else
      (cd "$(side_root windows)" && "$wine" "$root/build-mingw/src/app/quorvel-cli.exe" "${args[@]}") \
        >"$out.out" 2>"$out.err" && echo 0 >"$out.rc" || echo $? >"$out.rc"
    fi
    { echo "exit $(cat "$out.rc")"; normalized "$side" "$out.out"; echo "-- stderr"
      normalized "$side" "$out.err"; } >"$out.txt"
  done
  if cmp -s "$work/step$step.linux.txt" "$work/step$step.windows.txt"; then
    echo "same      $description"
    same=$((same + 1))
  else
    echo "DIFFERENT $description"
    diff "$work/step$step.linux.txt" "$work/step$step.windows.txt" | sed 's/^/    /' | head -12 || true
    different=$((different + 1))
    status=1
  fi
}
same=0 different=0
for side in linux windows; do
  rm -rf "$(side_root $side)"
  mkdir -p "$(side_root $side)/Cálculos do João"
  cp -r examples/data "$(side_root $side)/data"
  cp -r examples/data "$(side_root $side)/Dados do João"
  cp examples/calculos/poupanca_diaria_bresser_verao.exp30 "$(side_root $side)/Cálculos do João/poupança.exp30"
  cp data/sources/tjsp_tabela_pratica_fatores_1964-10_a_2023-03.tsv "$(side_root $side)/fatores.tsv"
done
run_both "report --calculo mg (month by month)" report \
  "$root/examples/calculos/debitos_mg_mes_a_mes_bresser_verao.e12" --calculo mg --data @/data -o @/mg.html
run_both "report from a folder with accents and blanks" report "@/Cálculos do João/poupança.exp30" \
  --data "@/Dados do João" -o "@/Cálculos do João/relatório do João.html"
run_both "rendimento" rendimento --saldo 100,00 --seguinte 110,55
run_both "rendimento --excluir-meio" rendimento --saldo 100,00 --seguinte 110,55 --excluir-meio
run_both "rendimento --divisor" rendimento --divisor 1.000 --saldo 1.234,56 --seguinte 1,30
run_both "rendimento dividing by zero" rendimento --saldo 0,00 --seguinte 110,55
run_both "tabela importar --serie ipca" tabela importar --serie ipca --tabela tjmgc.tab --layout B --data @/data
run_both "tabela importar of a court's factors" tabela importar @/fatores.tsv \
  --tabela "Tribunal de Justiça São Paulo.tab" --layout B --data @/data
run_both "tabela listar" tabela listar --data @/data
run_both "package build" package build "$root/tests/fixtures/cli/build/tables" -o @/pacote.pk
mkdir -p "$(side_root linux)/instalado" "$(side_root windows)/instalado"
run_both "package install" package install @/pacote.pk --data @/instalado
# What the commands left behind: every file, byte for byte but for the side's folder.
files_differ=0
: >"$work/files.diff"
while IFS= read -r -d '' file; do
  relative=${file#"$(side_root linux)"/}
  if [ ! -f "$(side_root windows)/$relative" ] ||
    ! cmp -s <(with_folder_named linux <"$file") \
      <(with_folder_named windows <"$(side_root windows)/$relative"); then
    echo "$relative" >>"$work/files.diff"
    files_differ=1
  fi
done < <(find "$(side_root linux)" -type f -print0)
# Windows keeps the data folder's lock in a file of its own (~qvpasta.lck); Linux locks the folder.
if [ "$(find "$(side_root linux)" -type f ! -name '~qvpasta.lck' | wc -l)" != \
  "$(find "$(side_root windows)" -type f ! -name '~qvpasta.lck' | wc -l)" ]; then
  echo "(not the same number of files)" >>"$work/files.diff"
  files_differ=1
fi
if [ $files_differ = 0 ]; then
  echo "same      the files the commands wrote"
  same=$((same + 1))
else
  echo "DIFFERENT the files the commands wrote:"
  head -12 "$work/files.diff" | sed 's/^/    /'
  different=$((different + 1))
  status=1
fi
echo "commands: $same same, $different different"
echo "Windows check: $(($(date +%s) - started)) s under Wine"
exit $status
