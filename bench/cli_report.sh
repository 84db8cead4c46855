#!/usr/bin/env bash
# `quorvel-cli report` on the example daily calculation against the floor of `cat` of the files
# it reads (the calculation twice, fgtsjuros.tab, planos.ini, indice.ini, viduvida13.tab), in
# the same hyperfine run. The data directory is a scratch copy of examples/data, so the report
# and the backup the re-run writes stay out of the source tree. The re-run forces its backup
# (temp2diaria.back) to the disk, as every calculation file is; a third command, `dd` writing a
# file of that size with conv=fsync, shows what that one forced write costs on this machine.
# On a shared machine compare user + system CPU rather than wall time.
# Usage: bench/cli_report.sh [build-dir]   (default: build)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cli="$build/src/app/quorvel-cli"
[[ -x "$cli" ]] || { echo "missing $cli: build quorvel-cli first" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is missing (scripts/setup.sh installs it)" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -R "$root/examples/data" "$scratch/data"
calc="$scratch/poupanca_diaria_bresser_verao.exp30"
cp "$root/examples/calculos/poupanca_diaria_bresser_verao.exp30" "$calc"
"$cli" report "$calc" --data "$scratch/data" >/dev/null 2>&1
backup_size=$(wc -c <"$scratch/data/temp2diaria.back")

d="$scratch/data"
hyperfine -N --warmup 5 --runs "${CLI_RUNS:-40}" --export-csv "$scratch/times.csv" \
    -n report "$cli report $calc --data $d" \
    -n cat "cat $calc $d/fgtsjuros.tab $d/planos.ini $d/indice.ini $calc $d/viduvida13.tab" \
    -n forced_write "dd if=$d/temp2diaria.back of=$d/floor.back bs=$backup_size count=1 conv=fsync status=none"

# Columns: command,mean,stddev,median,user,system,min,max (seconds).
awk -F, '$1 == "report" { r = $4; rc = $5 + $6 } $1 == "cat" { c = $4; cc = $5 + $6 }
    END { printf "median wall: cat %.1f ms, report %.1f ms, ratio %.2f (target at most 1.50)\n",
                 c * 1000, r * 1000, r / c
          printf "user+system CPU: cat %.1f ms, report %.1f ms, ratio %.2f\n",
                 cc * 1000, rc * 1000, rc / cc }' "$scratch/times.csv"
