#!/usr/bin/env bash
# Builds the coverage-guided fuzzers (clang's libFuzzer, with AddressSanitizer and
# UndefinedBehaviorSanitizer) over the state restore and the game-state filter, seeds them with
# real saved blobs and page texts, and runs both side by side. Any finding fails the run; the
# input that caused it is kept in BUILD_DIR/findings/.
#
# Each input is read on a thread with a small stack, so that nesting past the readers' limits
# overflows it within the inputs' few kilobytes (up to 8 KB from the start, not grown slowly);
# the dictionary gives the fuzzers the XML and JSON tokens, and an input that takes seconds is a
# finding too. Options given here win.
#
#   scripts/fuzz.sh BUILD_DIR [libFuzzer options...]      e.g. -max_total_time=20
#
# FUZZ_TARGETS names the fuzzers to run (default "restore game-state").
# Each fuzzer's corpus grows in BUILD_DIR/corpus/NAME and is reused by the next run; its output
# is in BUILD_DIR/runs/NAME/ and is printed at the end.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 BUILD_DIR [libFuzzer options...]" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mkdir -p "$1"
build="$(cd "$1" && pwd)"
shift

sanitize="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

# The core alone: the editor and web view play no part in the restore.
source "$root/scripts/configure-sanitized.sh"
configure_sanitized "$root" "$build" "$sanitize" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DHUMPENFLUG_FUZZ_ONLY=ON -DHUMPENFLUG_LIBFUZZER=ON >/dev/null

cmake --build "$build" --target humpenflug_fuzz_restore humpenflug_fuzz_game_state humpenflug_fuzz_seeds

# The checks build fresh processors for every input they take: keeping freed memory instead of
# handing it back to the system spares the allocator seconds-long stalls on a busy machine.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:allocator_release_to_os_interval_ms=-1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

seeds="$build/seeds"
rm -rf "$seeds"
"$build/tests/fuzz/humpenflug_fuzz_seeds" "$seeds"
mkdir -p "$build/findings"

# Each fuzzer runs in a folder of its own, where libFuzzer's -jobs also write their logs.
targets=(${FUZZ_TARGETS:-restore game-state})
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/runs/$target"
    rm -f "$build/runs/$target"/*.log
    (cd "$build/runs/$target" && exec "$build/tests/fuzz/humpenflug_fuzz_${target//-/_}" \
        "$build/corpus/$target" "$seeds/$target" \
        -artifact_prefix="$build/findings/$target-" -print_final_stats=1 \
        -dict="$root/tests/fuzz/coverage/state.dict" -max_len=8192 -len_control=0 -timeout=5 "$@") \
        >"$build/runs/$target/main.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    wait "${pids[$i]}" || status=1
    echo "== fuzzing ${targets[$i]}"
    for log in "$build/runs/${targets[$i]}"/*.log; do
        grep -vE "^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)|^[[:space:]]+NEW_FUNC" "$log" | tail -n 40
    done
done

exit $status
