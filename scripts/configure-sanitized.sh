# Sourced by the bad-input scripts: configures a Release build folder whose code that reads
# outside input is compiled with the given sanitizer flags (see CMakeLists.txt), through the
# compiler cache when there is one.
#
#   configure_sanitized ROOT BUILD_DIR SANITIZER_FLAGS [extra cmake arguments...]
configure_sanitized() {
    local root=$1 build=$2 sanitize=$3
    shift 3

    local launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        export CCACHE_BASEDIR="$root"
    fi

    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release \
        -DHUMPENFLUG_BENCHMARKS=OFF \
        "-DHUMPENFLUG_SANITIZERS=$sanitize" \
        "${launcher[@]}" \
        "$@"
}
