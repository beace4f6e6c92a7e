#!/usr/bin/env bash
# A long run of the coverage-guided fuzzers (see fuzz.sh): each runs RUNS inputs in all
# (default one million), spread over JOBS processes (default 2, so 4 for both), its corpus kept
# in BUILD_DIR for the next run. Prints libFuzzer's final figures per process.
#
#   scripts/fuzz-long.sh [BUILD_DIR] [RUNS] [JOBS] [more libFuzzer options...]
set -euo pipefail

build="${1:-build-fuzz}"
runs="${2:-1000000}"
jobs="${3:-2}"
shift $(( $# < 3 ? $# : 3 ))

exec "$(dirname "${BASH_SOURCE[0]}")/fuzz.sh" "$build" -runs="$(( (runs + jobs - 1) / jobs ))" \
    -jobs="$jobs" -workers="$jobs" -rss_limit_mb=4096 "$@"
