#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian 12 machine: Debian's
# packages, JUCE 9 (unpacked into .deps/, see fetch-juce.sh) and the page's npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build ccache pkg-config git patch
    libwebkit2gtk-4.1-dev libasound2-dev libfreetype-dev libfontconfig1-dev
    libflac-dev libvorbis-dev libogg-dev libopus-dev libopusfile-dev libopusenc-dev
    libwebp-dev libpng-dev libjpeg-dev zlib1g-dev
    libgtest-dev libbenchmark-dev sox valgrind
    clang libclang-rt-14-dev
    xvfb xauth xdotool imagemagick chromium fonts-dejavu-core fonts-liberation fonts-noto-color-emoji
)
command -v node >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

scripts/fetch-juce.sh

if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
