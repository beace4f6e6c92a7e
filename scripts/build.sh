#!/usr/bin/env bash
# Configures and builds into build/: everything, or what the arguments name
# (they go to `cmake --build`, e.g. --target Humpenflug_Standalone).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${HUMPENFLUG_BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR=$PWD
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build_dir" "$@"
