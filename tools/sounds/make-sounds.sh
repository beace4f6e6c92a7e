#!/usr/bin/env bash
# Renders the four plug-in sounds and encodes them into assets/ (needs node and Debian's lame).
# Usage: tools/sounds/make-sounds.sh [SOUND ...]   (all of them by default)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../.." && pwd)/assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v lame >/dev/null || { echo "lame is missing (apt-get install lame)" >&2; exit 1; }

# The synthesiser knows the sounds; encode whatever it wrote.
node "$here/synth-sounds.mjs" "$work" "$@"

for wav in "$work"/*.wav; do
    name=$(basename "$wav" .wav)
    case "$name" in
        # Looping music: 48 kHz variable bit rate with lame's VBR info frame first.
        musik) lame --quiet --noreplaygain -V 2 -q 2 --resample 48 \
                    --id3v2-only --tt "Humpenflug Festzelt" \
                    "$work/$name.wav" "$assets/$name.mp3" ;;
        # Effects: 44.1 kHz constant 320 kbit/s.
        *) lame --quiet --noreplaygain -b 320 --cbr -q 2 --resample 44.1 \
                --id3v1-only --tt "$name" \
                "$work/$name.wav" "$assets/$name.mp3" ;;
    esac
    echo "assets/$name.mp3: $(stat -c %s "$assets/$name.mp3") bytes"
done
