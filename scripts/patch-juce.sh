#!/usr/bin/env bash
# Applies the project's fixes of the framework (scripts/juce-patches/*.patch, each headed by a
# note on what it mends and why) to the unpacked JUCE modules. Safe to run again and again: a
# patch that is in already is skipped; one that is neither in nor applies exactly stops the run
# with an error. A patched file gets a new time stamp, so an existing build folder recompiles it.
#
#   scripts/patch-juce.sh [MODULES_DIR]   (default: the modules below .deps or $HUMPENFLUG_DEPS)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
modules=${1:-${HUMPENFLUG_DEPS:-$here/.deps}/juce/usr/share/juce/modules}

if [ ! -d "$modules/juce_gui_extra" ]; then
    echo "no JUCE modules in $modules" >&2
    exit 1
fi

# The unpacked JUCE may be shared by several checkouts: one patcher at a time.
exec 9>"$modules/.patch.lock"
flock 9

strict=(-d "$modules" -p1 --batch --fuzz=0 --silent)

for patch_file in "$here"/scripts/juce-patches/*.patch; do
    name=$(basename "$patch_file")

    if patch "${strict[@]}" --reverse --force --dry-run <"$patch_file" >/dev/null 2>&1; then
        continue
    fi

    if ! patch "${strict[@]}" --forward --dry-run <"$patch_file"; then
        echo "JUCE patch $name does not apply to $modules (another JUCE version?)" >&2
        exit 1
    fi

    patch "${strict[@]}" --forward --no-backup-if-mismatch <"$patch_file"
    echo "JUCE patch $name applied to $modules"
done
