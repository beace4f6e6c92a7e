#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test suite: the native tests (ctest: core,
# editor, page serving, the headless VST3 host, the editor under Xvfb, the web view's messages
# under valgrind), the bad-input test under AddressSanitizer and UndefinedBehaviorSanitizer,
# processors preparing at once under ThreadSanitizer, a short run of the coverage-guided fuzzers,
# and the page's Node and browser tests.
# The last line is the overall count.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh || { echo "0 passed, 1 failed"; exit 1; }

logs=$(mktemp -d)
passed=0
failed=0

count_ctest() {   # "100% tests passed, 0 tests failed out of 42"
    local line total bad
    line=$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$1" | tail -n 1)
    if [ -z "$line" ]; then failed=$((failed + 1)); return; fi
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

count_fuzz() {    # one pass per fuzzer that ran to its end: "Done 123 runs in 20 second(s)"
    local done
    done=$(grep -cE "^Done [0-9]+ runs" "$1")
    passed=$((passed + done))
    if [ "$done" -lt 2 ]; then failed=$((failed + 2 - done)); fi
}

count_node() {    # node's TAP-like summary: "# pass N" / "# fail N"
    local p f
    p=$(grep -E "^# pass [0-9]+" "$1" | tail -n 1 | awk '{print $3}')
    f=$(grep -E "^# fail [0-9]+" "$1" | tail -n 1 | awk '{print $3}')
    if [ -z "$p" ]; then failed=$((failed + 1)); return; fi
    passed=$((passed + p))
    failed=$((failed + ${f:-0}))
}

run_suite() {     # name, counter, command...
    local name=$1 counter=$2 started=$SECONDS
    shift 2
    echo "== $name"
    "$@" >"$logs/$name.log" 2>&1
    local status=$?
    if [ $status -ne 0 ]; then   # what failed, before the summary scrolls it away
        grep -E -A 14 "^[^ ].*: Failure$|^not ok " "$logs/$name.log" | head -n 150
    fi
    tail -n 25 "$logs/$name.log"
    echo "== $name took $((SECONDS - started)) s"
    $counter "$logs/$name.log"
    if [ $status -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
}

echo "== build"
if ! scripts/build.sh >"$logs/build.log" 2>&1; then
    tail -n 60 "$logs/build.log"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "== build took $SECONDS s (with the installation)"

run_suite native count_ctest ctest --test-dir build --output-on-failure -j "$(nproc)"
run_suite sanitizers count_ctest scripts/sanitizer-tests.sh build-sanitizers
run_suite thread-sanitizer count_ctest scripts/sanitizer-tests.sh --thread build-thread-sanitizer
run_suite fuzzers count_fuzz scripts/fuzz.sh build-fuzz -max_total_time=20
run_suite page-unit count_node npm run --silent test:node
run_suite page-browser count_node npm run --silent test:browser

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
