#!/usr/bin/env bash
# `quorvel-cli report` on every example calculation against its own floor: `cat` of exactly the
# files that re-run opens for reading (found by tracing one re-run's openat calls). The commands
# run in turns, each round starting with the next one, so that all see the same moments of a
# shared machine; a ratio is that of two medians. Given more than one build (a static and a
# dynamic quorvel-cli, say), their re-runs take turns with the same floor. The data directory is a
# scratch copy of examples/data, so the reports and backups the re-runs write stay out of the
# source tree.
# Usage: bench/cli_report.sh [build-dir ...]   (default: build; CLI_PAIRS rounds per example, 40)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
(($# > 0)) || set -- "$root/build"
labels=()
clis=()
for dir in "$@"; do
    cli="$(cd "$dir" && pwd)/src/app/quorvel-cli"
    [[ -x "$cli" ]] || { echo "missing $cli: build quorvel-cli first" >&2; exit 1; }
    labels+=("$(basename "$dir")")
    clis+=("$cli")
done
command -v strace >/dev/null || { echo "strace is missing (scripts/setup.sh installs it)" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -R "$root/examples/data" "$scratch/data"
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8

# The files one re-run opens read-only and successfully, in order, without the system's own.
files_read() {
    strace -f -qq -e trace=openat -o "$scratch/trace" "$@" >/dev/null 2>&1 || true
    perl -ne 'next unless /openat\([^"]*"([^"]+)", ([A-Z_|]+).*\) = \d+$/;
              my ($path, $flags) = ($1, $2);
              $path =~ s/\\([0-7]{3})/chr(oct $1)/ge;  # strace writes other bytes in octal
              next if $flags =~ /O_WRONLY|O_RDWR|O_CREAT|O_DIRECTORY/;
              next if $path =~ m{^/(proc|sys|dev|etc|usr|lib)};
              print "$path\n" unless $seen{$path}++;' "$scratch/trace"
}

printf '%-44s %8s' example 'cat ms'
for label in "${labels[@]}"; do printf ' %10s %6s' "$label ms" ratio; done
printf '  %s\n' 'files read'
declare -A worst worst_name
for source in "$root"/examples/calculos/*; do
    name="$(basename "$source")"
    calc="$scratch/$name"
    cp "$source" "$calc"
    arg_files=("$scratch/floor.args")
    for i in "${!clis[@]}"; do
        printf '%s\n' "${clis[$i]}" report "$calc" --data "$scratch/data" >"$scratch/report$i.args"
        arg_files+=("$scratch/report$i.args")
        # The first re-run writes the report and the backup; the measured ones replace them.
        "${clis[$i]}" report "$calc" --data "$scratch/data" >/dev/null 2>&1 ||
            { echo "$name: the re-run failed" >&2; exit 1; }
    done
    mapfile -t read_files < <(files_read "${clis[0]}" report "$calc" --data "$scratch/data")
    printf '%s\n' cat "${read_files[@]}" >"$scratch/floor.args"
    read -r -a ms < <("$root/bench/turn_medians.pl" "${CLI_PAIRS:-40}" "${arg_files[@]}")
    printf '%-44s %8.2f' "$name" "${ms[0]}"
    for i in "${!clis[@]}"; do
        ratio="$(awk -v r="${ms[$((i + 1))]}" -v c="${ms[0]}" 'BEGIN { printf "%.2f", r / c }')"
        printf ' %10.2f %6s' "${ms[$((i + 1))]}" "$ratio"
        if awk -v a="$ratio" -v b="${worst[$i]:-0}" 'BEGIN { exit !(a > b) }'; then
            worst[$i]="$ratio"
            worst_name[$i]="$name"
        fi
    done
    printf '  %s\n' "$(for f in "${read_files[@]}"; do basename "$f"; done | paste -sd' ')"
done
for i in "${!clis[@]}"; do
    echo "${labels[$i]}: worst ratio ${worst[$i]} (${worst_name[$i]}); target at most 1.30"
done
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
