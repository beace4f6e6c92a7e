#!/usr/bin/env bash
# Fetches JUCE 9 (module sources and CMake support) from Debian's sid archive and unpacks it into
# a cache folder. Bookworm only ships JUCE 7, which lacks the web view API; the sid packages are
# downloaded with a private apt configuration and never installed, so the system stays untouched.
# The project's fixes of the framework (scripts/juce-patches) are applied to what is unpacked.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${HUMPENFLUG_DEPS:-$here/.deps}
pinned=9.0.4+ds-1
dest=$cache/juce

# A JUCE unpacked earlier may predate a patch of ours: patch it in any case.
if [ -f "$dest/.complete" ]; then
    echo "JUCE $(cat "$dest/.complete") already in $dest"
    "$here/scripts/patch-juce.sh" "$dest/usr/share/juce/modules"
    exit 0
fi

apt_dir=$cache/apt-sid
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/debs"
echo "deb http://deb.debian.org/debian sid main" > "$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o Debug::NoLocking=1)

apt-get "${apt_opts[@]}" update -qq

# sid moves on: take the pinned version while it is served, otherwise the newest 9.x.
version=$pinned
if ! apt-cache "${apt_opts[@]}" show "juce-modules-source=$pinned" >/dev/null 2>&1; then
    version=$(apt-cache "${apt_opts[@]}" policy juce-modules-source | awk '/Candidate:/ {print $2}')
    case "$version" in
        9.*) echo "JUCE $pinned is gone from sid, using $version" ;;
        *) echo "no JUCE 9 in sid (found '$version')" >&2; exit 1 ;;
    esac
fi

cd "$apt_dir/debs"
rm -f ./*.deb
apt-get "${apt_opts[@]}" download "juce-modules-source=$version" "juce-modules-source-data=$version"

rm -rf "$dest.tmp"
mkdir -p "$dest.tmp"
for deb in ./*.deb; do dpkg -x "$deb" "$dest.tmp"; done
"$here/scripts/patch-juce.sh" "$dest.tmp/usr/share/juce/modules"
rm -rf "$dest"
mv "$dest.tmp" "$dest"
echo "$version" > "$dest/.complete"
echo "JUCE $version unpacked into $dest"
