#!/usr/bin/env bash
# Makes the user guide's pictures with the real tutor: starts it on a virtual X server, a
# private session bus with the accessibility bus and a private sound server, with settings
# and a practice history of its own (twelve weeks of a learner's runs), opens each window
# through its menu (scripts/guide_screenshots.py holds the list) and saves it in
# docs/images/. guide-screenshots.sh [BUILD FOLDER [NAME...]] (default build): with names,
# only those pictures. Installs Xvfb, ImageMagick, xdotool and optipng when missing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-build}
shift || true
build=$root/$folder
out=$root/docs/images
"$root/scripts/deps.sh"
need=()
command -v import >/dev/null || need+=(imagemagick)
command -v xdotool >/dev/null || need+=(xdotool)
command -v optipng >/dev/null || need+=(optipng)
if [[ ${#need[@]} -gt 0 ]]; then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" fonts-dejavu-core
fi
"$root/scripts/build.sh" "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_BENCH=ON

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait "${pids[@]}" 2>/dev/null
    quillon_pulse_stop
    rm -rf "$scratch"
}
. "$root/scripts/pulse-test-server.sh"
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Nothing of the user's desktop: its display, buses, settings, theme and history.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_STYLE_OVERRIDE
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache LANG=C.UTF-8 LANGUAGE=
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Vellamark" "$XDG_DATA_HOME/Vellamark/Quillon" "$XDG_CACHE_HOME"
quillon_pulse_start

# A short Koch run for the Copy Practice result: lesson 2, two groups.
cat >"$XDG_CONFIG_HOME/Vellamark/Quillon.conf" <<'EOF'
[Practice]
Source=1
KochLesson=2
Length=2
LengthUnit=1
EOF
"$build/tests/quillon_sample_history" "$XDG_DATA_HOME/Vellamark/Quillon/history.sqlite"

# The exercise the main window shows: a text and its code, as File > Save writes them.
text="CQ CQ DE QUILLON K"
code=$("$build/cli/quillon-cli" encode "$text")
exercise=$scratch/first-steps.code
printf '%b%s%b%s' "\\x$(printf %02x ${#text})" "$text" "\\x$(printf %02x ${#code})" "$code" >"$exercise"

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
display=
for _ in $(seq 100); do
    read -r -t 0.1 -u "$displayfd" display && break
done
[[ -n "$display" ]] || { echo "Xvfb did not say its display within 10 s" >&2; exit 1; }
export DISPLAY=:$display

mkdir -p "$out"
timeout --kill-after=10 600 dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
        QT_ACCESSIBILITY=1 "$1" "$2" >"$3/quillon.log" 2>&1 &
    quillon=$!
    shift 3
    /usr/bin/python3 "$@"
    status=$?
    kill $quillon $launcher 2>/dev/null
    # A window still open may hold the tutor up; it has two seconds.
    for _ in $(seq 20); do kill -0 $quillon 2>/dev/null || break; sleep 0.1; done
    kill -9 $quillon 2>/dev/null
    wait 2>/dev/null
    exit $status' _ "$build/quillon" "$exercise" "$scratch" "$root/scripts/guide_screenshots.py" \
    "$out" "$@" || { cat "$scratch/quillon.log" >&2; exit 1; }
optipng -quiet -o2 "$out"/*.png
