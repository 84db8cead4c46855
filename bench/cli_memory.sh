#!/usr/bin/env bash
# Peak resident memory and wall time of `quorvel-cli report` against the worksheet's length, for
# two or more builds of the command side by side. The calculation is the example daily one with
# its final date moved years ahead, over viduvida13.tab extended month by month to that date
# (every added month repeats the table's last one), so the worksheet gains twelve rows a year.
# The builds run in turn, round after round, and the median wall time of each is reported.
# Usage: bench/cli_memory.sh LABEL=QUORVEL-CLI LABEL=QUORVEL-CLI ...
#        (CLI_YEARS final years, default "1995 2100 2300 2500 2770 3000"; CLI_ROUNDS, 7)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
(($# >= 1)) || { sed -n 's/^# Usage: //p' "$0" >&2; exit 1; }
labels=()
programs=()
for arg in "$@"; do
    labels+=("${arg%%=*}")
    programs+=("$(realpath "${arg#*=}")")
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8

# Writes the data folder and long.exp30 for a final year.
generate() {
    local year="$1" data="$scratch/data"
    rm -rf "$data"
    cp -R "$root/examples/data" "$data"
    perl -e '
        my ($year, $table) = @ARGV;
        local $/; open my $in, "<:raw", $table or die; my $text = <$in>; close $in;
        my @rows = grep { length } split /\r\n/, $text;
        my @last = split /\t/, $rows[-1], -1;
        my ($lastMonth, $lastYear) = split m{/}, $last[0];
        open my $out, ">>:raw", $table or die;
        for my $y ($lastYear + 1 .. $year) {
            for my $m (1 .. 12) { $last[0] = sprintf "%02d/%d", $m, $y; print $out join("\t", @last), "\r\n" }
        }' "$year" "$data/viduvida13.tab"
    perl -pe "s{^(SPlanos\@3=\"Atualizar at.\",)12/1995}{\${1}12/$year}" \
        "$root/examples/calculos/poupanca_diaria_bresser_verao.exp30" >"$data/long.exp30"
}

printf '%-10s %8s' 'final year' rows
for label in "${labels[@]}"; do printf ' %12s %10s' "$label MB" "$label ms"; done
printf '\n'
for year in ${CLI_YEARS:-1995 2100 2300 2500 2770 3000}; do
    generate "$year"
    args=(report "$scratch/data/long.exp30" --data "$scratch/data")
    "${programs[0]}" "${args[@]}" >/dev/null 2>&1 || { echo "the re-run to $year failed" >&2; exit 1; }
    rows="$(grep -c '<tr' "$scratch/data/teste.html" || true)"
    printf '%-10s %8s' "$year" "$rows"
    line=()
    for i in "${!programs[@]}"; do
        kb="$(/usr/bin/time -f %M "${programs[$i]}" "${args[@]}" 2>&1 >/dev/null | tail -1)"
        line+=("$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')")
    done
    # Wall medians, the builds taking turns, each round starting with another one.
    mapfile -t medians < <(perl -MTime::HiRes=time -e '
        my ($rounds, $n, @rest) = @ARGV;
        my @programs = @rest[0 .. $n - 1]; my @args = @rest[$n .. $#rest];
        my @times;
        for my $r (0 .. $rounds) {
            for my $k (0 .. $n - 1) {
                my $i = ($k + $r) % $n; my $t = time; my $pid = fork // die;
                if (!$pid) { open STDOUT, ">", "/dev/null"; open STDERR, ">", "/dev/null";
                             exec $programs[$i], @args or exit 127 }
                waitpid $pid, 0; push @{$times[$i]}, (time - $t) * 1000 if $r;  # round 0 warms up
            }
        }
        for my $i (0 .. $n - 1) { my @s = sort { $a <=> $b } @{$times[$i]}; printf "%.1f\n", $s[@s / 2] }
        ' "${CLI_ROUNDS:-7}" "${#programs[@]}" "${programs[@]}" "${args[@]}")
    for i in "${!programs[@]}"; do printf ' %12s %10s' "${line[$i]}" "${medians[$i]}"; done
    printf '\n'
done
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
