#!/usr/bin/env bash
# `quorvel-cli report` on the example daily calculation against the floor of `cat` of the files
# it reads (the calculation, fgtsjuros.tab, planos.ini, indice.ini, viduvida13.tab). The data
# directory is a scratch copy of examples/data, so the report and the backup the re-run writes
# stay out of the source tree.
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

d="$scratch/data"
# A shared virtual machine's speed drifts over seconds, so the two commands are measured side by
# side in several short rounds and the ratio taken per round; the median round is reported.
rounds="${CLI_ROUNDS:-7}"
for ((round = 1; round <= rounds; ++round)); do
    hyperfine -N --warmup 3 --runs "${CLI_RUNS:-20}" --export-csv "$scratch/round$round.csv" \
        -n report "$cli report $calc --data $d" \
        -n cat "cat $calc $d/fgtsjuros.tab $d/planos.ini $d/indice.ini $d/viduvida13.tab" \
        >/dev/null 2>&1
done

# Columns: command,mean,stddev,median,user,system,min,max (seconds).
for ((round = 1; round <= rounds; ++round)); do
    awk -F, '$1 == "report" { r = $4; rc = $5 + $6 } $1 == "cat" { c = $4; cc = $5 + $6 }
        END { printf "%.4f %.2f %.2f %.4f %.2f %.2f\n", r / c, c * 1000, r * 1000, rc / cc,
                     cc * 1000, rc * 1000 }' "$scratch/round$round.csv"
done | sort -n | awk -v n="$rounds" '
    { line[NR] = $0 }
    END { split(line[int((n + 1) / 2)], m, " ")
          printf "median of %d rounds, median wall: cat %.1f ms, report %.1f ms, ratio %.2f (target at most 1.50)\n",
                 n, m[2], m[3], m[1]
          split(line[1], lo, " "); split(line[n], hi, " ")
          printf "ratio per round from %.2f to %.2f\n", lo[1], hi[1] }'
