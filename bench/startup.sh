#!/usr/bin/env bash
# Start-up time of quorvel up to a ready main window, against the floor of a bare Qt program
# showing one browser view on about:blank, measured in the same hyperfine run. Both end by
# themselves once ready (QUORVEL_EXIT_WHEN_READY=1 for quorvel). The data directory is a
# scratch copy of examples/data with lista.tab present, so the index table and plan table are
# read and no download question is asked.
# Usage: bench/startup.sh [build-dir]   (default: build; needs the GUI built)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
floor="$build/bench/startup_floor"
program="$build/src/app/quorvel"
for exe in "$floor" "$program"; do
    [[ -x "$exe" ]] || { echo "missing $exe: build the GUI first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is missing (scripts/setup.sh installs it)" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
data="$scratch/Quorvel/viduvida"
mkdir -p "$data"
cp -R "$root/examples/data/." "$data/"
printf '\r\n' >"$data/lista.tab"

export QT_QPA_PLATFORM=offscreen QUORVEL_EXIT_WHEN_READY=1 QUORVEL_APPDATA="$scratch"
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
# The browser's sandbox refuses to run as root.
[[ "$(id -u)" -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1

hyperfine --warmup 3 --runs "${STARTUP_RUNS:-20}" --export-csv "$scratch/times.csv" \
    -n startup_floor "$floor" -n quorvel "$program"

# Columns: command,mean,stddev,median,user,system,min,max (seconds).
awk -F, '$1 == "startup_floor" { floor = $2 } $1 == "quorvel" { program = $2 }
    END { printf "floor %.1f ms, quorvel %.1f ms, ratio %.2f (target at most 1.50)\n",
                 floor * 1000, program * 1000, program / floor }' "$scratch/times.csv"
