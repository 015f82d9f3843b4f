#!/usr/bin/env bash
# Starts the real tutor under a virtual X server and saves a picture of its window:
# screenshot.sh [FILE] (default docs/quillon.png). Installs Xvfb, ImageMagick and xdotool when
# they are missing, with sudo when not root.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/quillon.png}
"$root/scripts/deps.sh"
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v import >/dev/null || need+=(imagemagick)
command -v xdotool >/dev/null || need+=(xdotool)
if [[ ${#need[@]} -gt 0 ]]; then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" fonts-dejavu-core
fi
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_BENCH=ON

work=$(mktemp -d)
display=:93
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$app" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
# A private settings folder: the picture shows a first run at its default place.
DISPLAY=$display XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    QT_QPA_PLATFORM=xcb "$root/build/quillon" >"$work/quillon.log" 2>&1 &
app=$!
sleep 3
# A machine without MIDI outputs is told so at start; the picture is of the window.
DISPLAY=$display xdotool key Return 2>/dev/null || true
sleep 1
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window root -crop 875x700+200+100 +repage "$out"
echo "saved $out"
