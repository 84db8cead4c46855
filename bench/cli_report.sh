#!/usr/bin/env bash
# `quorvel-cli report` on every example calculation against its own floor: `cat` of exactly the
# files that re-run opens for reading (found by tracing one re-run's openat calls). The two
# commands run in pairs, alternating which goes first, so that both sides see the same moment of
# a shared machine; the ratio is that of the two medians. The data directory is a scratch copy of
# examples/data, so the reports and backups the re-runs write stay out of the source tree.
# Usage: bench/cli_report.sh [build-dir]   (default: build; CLI_PAIRS pairs per example, 40)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cli="$build/src/app/quorvel-cli"
[[ -x "$cli" ]] || { echo "missing $cli: build quorvel-cli first" >&2; exit 1; }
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

# Runs the two commands (two files of arguments, one a line) in alternating pairs and prints
# the median wall milliseconds of floor and report, then their mean CPU milliseconds (the
# kernel counts CPU time in ticks, so only the mean over many runs means anything).
paired_medians() {
    perl -MTime::HiRes=time -e '
        my ($pairs, $reportArgs, $floorArgs) = @ARGV;
        sub args { open my $f, "<", $_[0] or die; chomp(my @a = <$f>); return \@a }
        my %cmd = (report => args($reportArgs), floor => args($floorArgs));
        # Wall and CPU (user and system of the child) milliseconds of one run.
        sub once { my (undef, undef, $cu, $cs) = times; my $t = time; my $pid = fork // die;
                   if (!$pid) { open STDOUT, ">", "/dev/null"; open STDERR, ">", "/dev/null";
                                exec @{$_[0]} or exit 127 }
                   waitpid $pid, 0; my $wall = (time - $t) * 1000;
                   die "failed: @{$_[0]}\n" if $?;
                   my (undef, undef, $u, $s) = times;
                   return ($wall, ($u + $s - $cu - $cs) * 1000) }
        my (%wall, %cpu);
        for my $i (1 .. 3) { once($cmd{$_}) for qw(report floor) }
        for my $i (1 .. $pairs) {
            for my $side ($i % 2 ? qw(report floor) : qw(floor report)) {
                my ($w, $c) = once($cmd{$side});
                push @{$wall{$side}}, $w;
                $cpu{$side} += $c;
            }
        }
        sub median { my @s = sort { $a <=> $b } @_; my $n = @s;
                     return $n % 2 ? $s[$n / 2] : ($s[$n / 2 - 1] + $s[$n / 2]) / 2 }
        printf "%.3f %.3f %.3f %.3f\n", median(@{$wall{floor}}), median(@{$wall{report}}),
               $cpu{floor} / $pairs, $cpu{report} / $pairs;
    ' "${CLI_PAIRS:-40}" "$scratch/report.args" "$scratch/floor.args"
}

printf '%-44s %8s %9s %6s %8s %9s %6s  %s\n' example 'cat ms' 'report ms' ratio \
    'cat cpu' 'rep. cpu' 'ratio' 'files read'
worst=0
worst_name=
for source in "$root"/examples/calculos/*; do
    name="$(basename "$source")"
    calc="$scratch/$name"
    cp "$source" "$calc"
    printf '%s\n' "$cli" report "$calc" --data "$scratch/data" >"$scratch/report.args"
    # The first re-run writes the report and the backup; the measured ones replace them.
    "$cli" report "$calc" --data "$scratch/data" >/dev/null 2>&1 ||
        { echo "$name: the re-run failed" >&2; exit 1; }
    mapfile -t read_files < <(files_read "$cli" report "$calc" --data "$scratch/data")
    printf '%s\n' cat "${read_files[@]}" >"$scratch/floor.args"
    read -r floor_ms report_ms floor_cpu report_cpu < <(paired_medians)
    ratio="$(awk -v r="$report_ms" -v c="$floor_ms" 'BEGIN { printf "%.2f", r / c }')"
    cpu_ratio="$(awk -v r="$report_cpu" -v c="$floor_cpu" 'BEGIN { printf "%.2f", c ? r / c : 0 }')"
    printf '%-44s %8.2f %9.2f %6s %8.2f %9.2f %6s  %s\n' "$name" "$floor_ms" "$report_ms" "$ratio" \
        "$floor_cpu" "$report_cpu" "$cpu_ratio" \
        "$(for f in "${read_files[@]}"; do basename "$f"; done | paste -sd' ')"
    if awk -v a="$ratio" -v b="$worst" 'BEGIN { exit !(a > b) }'; then
        worst="$ratio"
        worst_name="$name"
    fi
done
echo "worst wall ratio: $worst ($worst_name); target at most 1.30; load average $(cut -d' ' -f1-3 /proc/loadavg)"
