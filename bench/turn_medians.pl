#!/usr/bin/env perl
# Runs commands in turns and prints the median wall milliseconds of each, in the order given.
# Every command is a file of arguments, one a line. Each round starts with the next command, so
# that all see the same moments of a shared machine; two rounds warm up and are not counted.
# A command that fails stops the measurement.
# Usage: bench/turn_medians.pl ROUNDS ARGUMENT-FILE...
use strict;
use warnings;
use Time::HiRes qw(time);

my ($rounds, @files) = @ARGV;
my @commands = map { open my $f, "<", $_ or die "$_: $!\n"; chomp(my @a = <$f>); \@a } @files;

sub once {
    my ($command) = @_;
    my $start = time;
    my $pid = fork // die "fork: $!\n";
    if (!$pid) {
        open STDOUT, ">", "/dev/null";
        open STDERR, ">", "/dev/null";
        exec @$command or exit 127;
    }
    waitpid $pid, 0;
    die "failed: @$command\n" if $?;
    return (time - $start) * 1000;
}

sub median {
    my @sorted = sort { $a <=> $b } @_;
    my $n = @sorted;
    return $n % 2 ? $sorted[$n / 2] : ($sorted[$n / 2 - 1] + $sorted[$n / 2]) / 2;
}

my @times;
for my $round (-2 .. $rounds - 1) {
    for my $k (0 .. $#commands) {
        my $i = ($k + $round) % @commands;
        my $ms = once($commands[$i]);
        push @{ $times[$i] }, $ms if $round >= 0;
    }
}
print join(" ", map { sprintf "%.3f", median(@$_) } @times), "\n";
