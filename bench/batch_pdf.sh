#!/usr/bin/env bash
# The print engine of `quorvel-cli lote --pdf`: the desktop program started once on the list of
# a batch's reports (`quorvel --exportar-pdf-lista`), timed alone on N savers of the example
# daily calculation plus the summary. Reports PDFs a second, wall and CPU time and peak resident
# memory, with the machine's load average (1 minute) beside them.
# Usage: bench/batch_pdf.sh [build-dir] [savers]   (default: build, 200)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
count="${2:-200}"
cli="$build/src/app/quorvel-cli"
quorvel="$build/src/app/quorvel"
[[ -x "$cli" && -x "$quorvel" ]] || { echo "build quorvel-cli and quorvel first" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -R "$root/examples/data" "$scratch/data"
model="$root/examples/calculos/poupanca_diaria_bresser_verao.exp30"
awk -v n="$count" 'BEGIN {
    print "nome;dia;Plano Bresser;Plano Verão"
    for (i = 1; i <= n; ++i)
        printf "Poupador %d;%d;%d.%03d,%02d;%d,%02d\n", i, 1 + i % 28, 1 + i % 97, (i * 37) % 1000, i % 100, 100 + (i * 13) % 9000, i % 100
}' > "$scratch/poupadores.csv"
"$cli" lote "$model" "$scratch/poupadores.csv" -o "$scratch/saida" --data "$scratch/data" 2>/dev/null
find "$scratch/saida" -name '*.html' | sort > "$scratch/lista"
files=$(wc -l < "$scratch/lista")

unset DISPLAY WAYLAND_DISPLAY
/usr/bin/time -f "%e %U %S %M" -o "$scratch/time" "$quorvel" --exportar-pdf-lista "$scratch/lista" 2>/dev/null
read -r wall user sys rss < "$scratch/time"
printf '%d PDFs: %.2f s wall (%.1f PDFs a second), %.2f s CPU (user %s + sys %s), peak RSS %d KB, load average %s\n' \
    "$files" "$wall" "$(awk -v f="$files" -v w="$wall" 'BEGIN { print f / w }')" \
    "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" "$user" "$sys" "$rss" \
    "$(cut -d' ' -f1 /proc/loadavg)"
[[ $(find "$scratch/saida" -name '*.pdf' | wc -l) -eq $files ]] || { echo "some PDFs are missing" >&2; exit 1; }
