#!/bin/bash
# Runs browser test files again and again, to find tests that fail now and then. By hand
# only, never in CI: a pass of all files takes hours.
#
#   tools/page/repeat-browser-tests.sh [--runs=20] [--jobs=3] [--cpus=6,7] OUT_DIR FILE...
#
# --jobs runs go side by side (runs of one file too, so the longest file does not hold up the
# rest); --cpus pins every run with taskset: give several comma-free lists separated by "/" (e.g.
# 0,1/2,3/4,5/6,7) and each job slot takes its own. OUT_DIR/results.tsv gets one line a run (file,
# run, exit code, seconds); the output of a failed run is kept as OUT_DIR/<file>.<run>.log.
# Prints a table at the end.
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

run_once() {   # slot, file, run
  local slot=$1 file=$2 i=$3 name start rc log pin=
  name=$(basename "$file" .test.mjs)
  log="$out/$name.$i.log"
  if [[ -n $cpus ]]; then
    IFS=/ read -ra lists <<<"$cpus"
    pin=${lists[$((slot % ${#lists[@]}))]}
  fi
  start=$(date +%s)
  ${pin:+taskset -c "$pin"} node --test --test-timeout=600000 "$file" >"$log" 2>&1
  rc=$?
  printf '%s\t%d\t%d\t%d\n' "$file" "$i" "$rc" $(($(date +%s) - start)) >>"$out/results.tsv"
  [[ $rc -eq 0 ]] && rm -f "$log"
}
export -f run_once
export cpus out

started=$(date +%s)
# Run i of every file before run i+1 of any, each task on the job slot xargs gives it.
for ((i = 1; i <= runs; i++)); do for file in "$@"; do echo "$file $i"; done; done \
  | xargs -P "$jobs" -L 1 --process-slot-var=SLOT bash -c 'run_once "$SLOT" "$1" "$2"' _
echo "file	runs	failures	seconds"
awk -F'\t' '{ n[$1]++; f[$1] += ($3 != 0); s[$1] += $4 } END { for (k in n) printf "%s\t%d\t%d\t%d\n", k, n[k], f[k], s[k] }' "$out/results.tsv" | sort
echo "wall time: $(($(date +%s) - started)) s"
