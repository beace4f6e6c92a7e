#!/usr/bin/env bash
# Builds the bad-input test (and the plug-in code it links) with AddressSanitizer and
# UndefinedBehaviorSanitizer, or with --thread the test of processors preparing at once with
# ThreadSanitizer, in a build folder of its own, and runs it through ctest.
# Any sanitizer finding fails the run.
#
#   scripts/sanitizer-tests.sh [--thread] BUILD_DIR [extra cmake arguments...]
set -euo pipefail

threads=false
if [[ ${1:-} == --thread ]]; then
    threads=true
    shift
fi

if [[ $# -lt 1 ]]; then
    echo "usage: $0 [--thread] BUILD_DIR [extra cmake arguments...]" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift

if $threads; then
    sanitize="-fsanitize=thread -fno-omit-frame-pointer"
    target=humpenflug_thread_tests
    tests='^ConcurrentPreparation\.'
else
    sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    target=humpenflug_fuzz_tests
    tests='^(StateFuzz|GameStateFuzz|CraftedState)\.'
fi

# Instrumented: the code the sanitizer is about (see CMakeLists.txt). Only the test and the
# plug-in code it links are built; the framework's other modules are compiled as in the main
# Release build, so the compiler cache has them already.
source "$root/scripts/configure-sanitized.sh"
configure_sanitized "$root" "$build" "$sanitize" -DHUMPENFLUG_FUZZ_ONLY=OFF "$@"

cmake --build "$build" --target "$target"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/threads/tsan-suppressions.txt"

ctest --test-dir "$build" --output-on-failure --no-tests=error -R "$tests"
