#!/usr/bin/env bash
# `quorvel --exportar-pdf` against its floor: a bare browser engine (bench/pdf_floor) printing the
# report that same command wrote, with the same page. Both start as processes and are timed to
# their end, as the user waits for the command. The two take turns, each round starting with the
# other one, after two rounds of warming up; the ratio is that of the two medians. The data
# directory is a scratch copy of examples/data; both run on the offscreen platform with the same
# engine settings the command picks for itself without a display.
# Usage: bench/pdf_export.sh [build-dir [calculation ...]]
#        (default: build, examples/calculos/poupanca_diaria_bresser_verao.exp30; PDF_PAIRS rounds,
#        20)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shift || true
(($# > 0)) || set -- "$root/examples/calculos/poupanca_diaria_bresser_verao.exp30"
program="$build/src/app/quorvel"
floor="$build/bench/pdf_floor"
for exe in "$program" "$floor"; do
    [[ -x "$exe" ]] || { echo "missing $exe: build the GUI first" >&2; exit 1; }
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -R "$root/examples/data" "$scratch/data"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
export QTWEBENGINE_CHROMIUM_FLAGS="--log-level=3 --disable-logging"
# The browser's sandbox refuses to run as root.
[[ "$(id -u)" -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1

printf '%-44s %9s %12s %6s\n' calculation 'floor ms' 'quorvel ms' ratio
for source in "$@"; do
    name="$(basename "$source")"
    calc="$scratch/$name"
    cp "$source" "$calc"
    # The first export writes the report the floor prints; the measured ones replace it.
    stamp="$scratch/stamp"
    touch "$stamp"
    "$program" --exportar-pdf "$calc" "$scratch/quorvel.pdf" --data "$scratch/data" 2>/dev/null ||
        { echo "$name: the export failed" >&2; exit 1; }
    report="$(find "$scratch/data" -maxdepth 1 -name '*.htm*' -newer "$stamp" | head -n1)"
    [[ -n "$report" ]] || { echo "$name: no report written" >&2; exit 1; }
    printf '%s\n' "$floor" "$report" "$scratch/floor.pdf" >"$scratch/floor.args"
    printf '%s\n' "$program" --exportar-pdf "$calc" "$scratch/quorvel.pdf" --data "$scratch/data" \
        >"$scratch/quorvel.args"
    read -r floor_ms quorvel_ms < <("$root/bench/turn_medians.pl" "${PDF_PAIRS:-20}" \
        "$scratch/floor.args" "$scratch/quorvel.args")
    awk -v n="$name" -v f="$floor_ms" -v q="$quorvel_ms" \
        'BEGIN { printf "%-44s %9.1f %12.1f %6.2f\n", n, f, q, q / f }'
done
echo "target at most 1.15; load average $(cut -d' ' -f1-3 /proc/loadavg)"
