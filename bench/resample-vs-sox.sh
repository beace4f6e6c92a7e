#!/usr/bin/env bash
# prepareToPlay beside sox's very-high-quality rate conversion of the same four decoded sounds,
# at 44.1, 48 and 96 kHz: both times and their ratio, the median of several runs each, first on
# all the cores this shell may use, then pinned to two of them.
#
#   bench/resample-vs-sox.sh [BUILD_DIR] [RUNS]
#
# Needs the build's humpenflug_write_bank_sounds and humpenflug_prepare_time, and sox.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"

for tool in humpenflug_write_bank_sounds humpenflug_prepare_time; do
    [ -x "$build/bench/$tool" ] || { echo "missing $build/bench/$tool: build it first" >&2; exit 1; }
done
command -v sox >/dev/null || { echo "sox is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/bench/humpenflug_write_bank_sounds" "$work/sounds" >/dev/null

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Seconds for sox to convert the four files, one after the other, each written to a file as
# a user would.
sox_seconds() {
    local rate=$1 started ended
    started=$(date +%s.%N)
    for sound in "$work"/sounds/*.wav; do
        sox -V1 "$sound" "$work/out.wav" rate -v "$rate"
    done
    ended=$(date +%s.%N)
    rm -f "$work/out.wav"
    awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.3f\n", b - a }'
}

compare() {   # label, then the command prefix to run both under
    local label=$1
    shift
    echo "== $label ($(uptime | sed 's/.*load average/load average/'))"
    printf '%8s %14s %10s %8s\n' rate prepareToPlay sox ratio
    for rate in 44100 48000 96000; do
        local ours=() theirs=()
        for ((i = 0; i < runs; i++)); do
            ours+=("$("$@" "$build/bench/humpenflug_prepare_time" "$rate")")
            theirs+=("$(export -f sox_seconds; export work; "$@" bash -c "sox_seconds $rate")")
        done
        local a b
        a=$(printf '%s\n' "${ours[@]}" | median)
        b=$(printf '%s\n' "${theirs[@]}" | median)
        awk -v r="$rate" -v a="$a" -v b="$b" 'BEGIN { printf "%8s %12.3f s %8.3f s %8.2f\n", r, a, b, a / b }'
    done
}

compare "all usable cores ($(nproc))" env
compare "pinned to cores 0 and 1" taskset -c 0,1
