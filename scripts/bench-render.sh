#!/usr/bin/env bash
# Renders one practice text of 100,000 characters (random five-letter groups, a fixed
# seed) with quillon-cli render to WAV, FLAC and MP3, and the same text with ebook2cw to
# MP3 at the same sample rate and bit rate, and prints seconds and peak memory of each:
# bench-render.sh [RATE [KBPS [WPM]]] (defaults 22050 Hz, 32 kbps, 20 wpm; at 22050 Hz the
# text's 11 hours still fit in a WAV file).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rate=${1:-22050}
kbps=${2:-32}
wpm=${3:-20}
cli="$root/build/cli/quillon-cli"
[[ -x "$cli" ]] || "$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" groups --count 10000 --size 5 --chars ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 |
    head -c 100000 >"$work/text.txt"
measure() {
    local label=$1
    shift
    /usr/bin/time -f "$label: %e s, peak %M KB" "$@" 2>&1 >/dev/null | grep -v '^quillon-cli: rendering' || true
}
for format in wav flac mp3; do
    measure "quillon-cli render $format" "$cli" render -o "$work/out.$format" --timing standard \
        --wpm "$wpm" --rise-ms 5 --rate "$rate" --bitrate "$kbps" <"$work/text.txt"
    ls -l "$work/out.$format" | awk '{print "  " $5 " bytes"}'
    rm -f "$work/out.$format"
done
if command -v ebook2cw >/dev/null; then
    (cd "$work" && measure "ebook2cw mp3" ebook2cw -w "$wpm" -s "$rate" -b "$kbps" -o ebook "$work/text.txt")
    ls -l "$work"/ebook* | awk '{print "  " $5 " bytes"}'
else
    echo "ebook2cw is not installed (Debian package ebook2cw)"
fi
