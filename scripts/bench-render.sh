#!/usr/bin/env bash
# Renders one practice text (random five-letter groups, 7,200 characters by default: an
# hour and ten minutes at 20 wpm) with quillon-cli render to WAV, FLAC and MP3, and the
# same text with ebook2cw to MP3 at the same sample rate and bit rate, and prints seconds
# and peak memory of each; the two MP3 encoders also on one core (taskset), which is how
# fast each is without the other cores:
# bench-render.sh [RATE [KBPS [WPM [CHARACTERS]]]] (defaults 48000 Hz, 64 kbps, 20 wpm,
# 7200).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rate=${1:-48000}
kbps=${2:-64}
wpm=${3:-20}
characters=${4:-7200}
cli="$root/build/cli/quillon-cli"
[[ -x "$cli" ]] || "$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" groups --count 10000 --size 5 --chars ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 |
    head -c "$characters" >"$work/text.txt"
measure() {
    local label=$1
    shift
    /usr/bin/time -f "$label: %e s, peak %M KB" "$@" 2>&1 >/dev/null | grep -v '^quillon-cli: rendering' || true
}
for format in wav flac mp3; do
    # The lossless containers take no bitrate.
    bitrate=()
    [[ $format == mp3 ]] && bitrate=(--bitrate "$kbps")
    measure "quillon-cli render $format" "$cli" render -o "$work/out.$format" --timing standard \
        --wpm "$wpm" --rise-ms 5 --rate "$rate" "${bitrate[@]}" <"$work/text.txt"
    ls -l "$work/out.$format" | awk '{print "  " $5 " bytes"}'
    rm -f "$work/out.$format"
done
core=$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')
measure "quillon-cli render mp3, one core" taskset -c "$core" "$cli" render -o "$work/out.mp3" \
    --timing standard --wpm "$wpm" --rise-ms 5 --rate "$rate" --bitrate "$kbps" <"$work/text.txt"
rm -f "$work/out.mp3"
if command -v ebook2cw >/dev/null; then
    (cd "$work" && measure "ebook2cw mp3" ebook2cw -w "$wpm" -s "$rate" -b "$kbps" -o ebook "$work/text.txt")
    ls -l "$work"/ebook* | awk '{print "  " $5 " bytes"}'
    rm -f "$work"/ebook*
    (cd "$work" && measure "ebook2cw mp3, one core" taskset -c "$core" ebook2cw -w "$wpm" -s "$rate" \
        -b "$kbps" -o ebook "$work/text.txt")
else
    echo "ebook2cw is not installed (Debian package ebook2cw)"
fi
