#!/usr/bin/env bash
# `quorvel-cli lote` on the example daily calculation: 10,000 savers (and 100, for the memory
# ratio) with their HTML reports, calculations and the summary. Reports wall time, processor
# time and peak resident memory of each run; the outputs go to a scratch folder.
# Target: 10,000 savers in at most 15 s wall on two cores; peak memory at 10,000 at most 1.5x
# the peak at 100. The machine's load average (1 minute) is printed beside each run: on a shared
# machine the wall time is the load's as much as the batch's.
# Usage: bench/batch.sh [build-dir] [tasks]   (default: build, one task per core)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cli="$build/src/app/quorvel-cli"
[[ -x "$cli" ]] || { echo "missing $cli: build quorvel-cli first" >&2; exit 1; }
tasks=()
[[ -n "${2:-}" ]] && tasks=(--tarefas "$2")

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -R "$root/examples/data" "$scratch/data"
model="$root/examples/calculos/poupanca_diaria_bresser_verao.exp30"

# Savers with varied days, balances and plans (a third without the Bresser balance), fixed
# so every run computes the same rows.
sheet() {
    awk -v n="$1" 'BEGIN {
        print "nome;cpf;banco;agencia;conta;dia;Plano Bresser;Plano Verão"
        for (i = 1; i <= n; ++i) {
            bresser = (i % 3 == 0) ? "" : sprintf("%d.%03d,%02d", 1 + i % 97, (i * 37) % 1000, i % 100)
            printf "Poupador %d;;Banco;%04d;%d-%d;%d;%s;%d,%02d\n", i, i % 9999, i, i % 10, 1 + i % 28, bresser, 100 + (i * 13) % 9000, i % 100
        }
    }' > "$2"
}

run() {
    local count="$1"
    sheet "$count" "$scratch/poupadores-$count.csv"
    rm -rf "$scratch/saida-$count"
    /usr/bin/time -f "%e %U %S %M" -o "$scratch/time-$count" \
        "$cli" lote "$model" "$scratch/poupadores-$count.csv" -o "$scratch/saida-$count" \
        --data "$scratch/data" "${tasks[@]}" 2>/dev/null
    read -r wall user sys rss < "$scratch/time-$count"
    printf '%6d savers: %6.2f s wall, %6.2f s CPU (user %s + sys %s), peak RSS %d KB, %d files, load average %s\n' \
        "$count" "$wall" "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" "$user" "$sys" \
        "$rss" "$(find "$scratch/saida-$count" -type f | wc -l)" "$(cut -d' ' -f1 /proc/loadavg)"
    echo "$rss" > "$scratch/rss-$count"
}

run 100
run 10000
awk -v big="$(cat "$scratch/rss-10000")" -v small="$(cat "$scratch/rss-100")" \
    'BEGIN { printf "peak RSS ratio 10,000 / 100: %.2f\n", big / small }'
