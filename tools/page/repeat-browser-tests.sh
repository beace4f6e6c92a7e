#!/bin/bash
# Runs browser test files again and again, to find tests that fail now and then. By hand
# only, never in CI: a pass of all files takes hours.
#
#   tools/page/repeat-browser-tests.sh [--runs=20] [--jobs=3] [--cpus=6,7] OUT_DIR FILE...
#
# --jobs files run side by side, each file's runs one after another; --cpus pins every run
# with taskset. OUT_DIR/results.tsv gets one line a run (file, run, exit code, seconds);
# the output of a failed run is kept as OUT_DIR/<file>.<run>.log. Prints a table at the end.
set -u
runs=20 jobs=3 cpus=
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --runs=*) runs=${1#*=} ;;
    --jobs=*) jobs=${1#*=} ;;
    --cpus=*) cpus=${1#*=} ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[[ $# -ge 2 ]] || { echo "usage: $0 [--runs=N] [--jobs=N] [--cpus=LIST] OUT_DIR FILE..." >&2; exit 2; }
out=$1; shift
mkdir -p "$out"
cd "$(dirname "$0")/../.."

run_file() {
  local file=$1 name i start rc log
  name=$(basename "$file" .test.mjs)
  for ((i = 1; i <= runs; i++)); do
    log="$out/$name.$i.log"
    start=$(date +%s)
    ${cpus:+taskset -c "$cpus"} node --test --test-timeout=600000 "$file" >"$log" 2>&1
    rc=$?
    printf '%s\t%d\t%d\t%d\n' "$file" "$i" "$rc" $(($(date +%s) - start)) >>"$out/results.tsv"
    [[ $rc -eq 0 ]] && rm -f "$log"
  done
}
export -f run_file
export runs cpus out

started=$(date +%s)
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'run_file "$1"' _ {}
echo "file	runs	failures	seconds"
awk -F'\t' '{ n[$1]++; f[$1] += ($3 != 0); s[$1] += $4 } END { for (k in n) printf "%s\t%d\t%d\t%d\n", k, n[k], f[k], s[k] }' "$out/results.tsv" | sort
echo "wall time: $(($(date +%s) - started)) s"
