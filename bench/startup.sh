#!/usr/bin/env bash
# Start-up time of quorvel to the first paint of its ready main window, against the floor of a
# bare Qt program showing one browser view on about:blank, both maximized (so of the same size)
# under Xvfb with a window manager (openbox: without one, "maximized" leaves a window at the
# size it asked for). Each program prints the moment its ready window was painted
# (QUORVEL_PRINT_READY_PAINT=1, src/ui/widgets/ready_paint_probe.h); a run's time is that moment
# less the moment the script started it, so the engine's shutdown is not counted. The two
# programs take turns, each round starting with the other one; the ratio is that of the two
# medians, and the median of the rounds' own ratios is printed beside it.
# The data directory is a scratch copy of examples/data with lista.tab present, so the index
# table and plan table are read and no download question is asked.
# Usage: bench/startup.sh [build-dir]   (default: build; needs the GUI built)
# STARTUP_RUNS rounds (default 20) after STARTUP_WARMUP (default 2).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
floor="$build/bench/startup_floor"
program="$build/src/app/quorvel"
for exe in "$floor" "$program"; do
    [[ -x "$exe" ]] || { echo "missing $exe: build the GUI first" >&2; exit 1; }
done
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
runs="${STARTUP_RUNS:-20}"
warmup="${STARTUP_WARMUP:-2}"

scratch="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
data="$scratch/Quorvel/viduvida"
mkdir -p "$data"
cp -R "$root/examples/data/." "$data/"
printf '\r\n' >"$data/lista.tab"

# A display of its own, and the window manager on it.
exec 3<> "$scratch/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$scratch/displayfd" ]] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$scratch/displayfd")"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb QUORVEL_PRINT_READY_PAINT=1 QUORVEL_APPDATA="$scratch"
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
# The browser's sandbox refuses to run as root.
[[ "$(id -u)" -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1

# One run: "NAME MILLISECONDS WIDTHxHEIGHT" appended to times.txt (warm-up rounds elsewhere).
run() {
    local name="$1" exe="$2" out="$3" started line
    started="$EPOCHREALTIME"
    line="$(timeout 120 "$exe" 2>/dev/null | tail -n1)" || true
    [[ "$line" =~ ^([0-9]+\.[0-9]+)\ ([0-9]+x[0-9]+)$ ]] ||
        { echo "$name printed no paint: '$line'" >&2; exit 1; }
    awk -v n="$name" -v s="$started" -v p="${BASH_REMATCH[1]}" -v size="${BASH_REMATCH[2]}" \
        'BEGIN { printf "%s %.2f %s\n", n, (p - s) * 1000, size }' >>"$out"
}

for ((i = 0; i < warmup + runs; i++)); do
    out="$scratch/times.txt"
    ((i < warmup)) && out="$scratch/warmup.txt"
    if ((i % 2 == 0)); then
        run startup_floor "$floor" "$out"
        run quorvel "$program" "$out"
    else
        run quorvel "$program" "$out"
        run startup_floor "$floor" "$out"
    fi
done

sizes="$(awk '{ print $1, $3 }' "$scratch/times.txt" | sort -u)"
echo "window sizes:" $sizes
[[ "$(awk '{ print $3 }' "$scratch/times.txt" | sort -u | wc -l)" -eq 1 ]] ||
    echo "warning: the two windows were not of the same size" >&2

# Rounds pair the n-th run of each program.
awk '
    function median(a, n,    i, j, t) {
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    $1 == "startup_floor" { f[++nf] = $2 }
    $1 == "quorvel" { q[++nq] = $2 }
    END {
        for (i = 1; i <= nf && i <= nq; i++) r[i] = q[i] / f[i]
        n = nf < nq ? nf : nq
        fm = median(f, nf); qm = median(q, nq); rm = median(r, n)
        printf "floor %.1f ms, quorvel %.1f ms (medians of %d), ratio %.2f, median of the rounds'"'"' ratios %.2f (target at most 1.15)\n",
               fm, qm, n, qm / fm, rm
    }' "$scratch/times.txt"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
