#!/usr/bin/env bash
# Starts the tutor on a private X server and a private session bus with the accessibility
# bus, as a desktop with a screen reader has them, and reads its windows over AT-SPI with
# check_names.py. Arguments: the tutor's program, then the menu items whose windows to
# check. Exit 77 (skipped) when the machine lacks Xvfb, the AT-SPI bus or pyatspi.
set -uo pipefail
program=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # the system's Python, which has pyatspi
for need in Xvfb dbus-run-session; do
    command -v "$need" >/dev/null || { echo "skipped: $need is not installed"; exit 77; }
done
[[ -x "$launcher" ]] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Nothing of the user's desktop: its display, buses, settings, theme and history.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_STYLE_OVERRIDE
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CACHE_HOME=$scratch/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
display=
for _ in $(seq 100); do
    read -r -t 0.1 -u "$displayfd" display && break
done
[[ -n "$display" ]] || { echo "Xvfb did not say its display within 10 s" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display

# The rest runs on a session bus of its own, ended with it.
timeout --kill-after=10 120 dbus-run-session -- bash -c '
    "$1" --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
        QT_ACCESSIBILITY=1 "$2" >"$3/quillon.log" 2>&1 &
    quillon=$!
    shift 3
    "$@"
    status=$?
    kill $quillon $launcher 2>/dev/null
    wait 2>/dev/null
    exit $status' _ "$launcher" "$program" "$scratch" "$python" "$here/check_names.py" Quillon "$@"
status=$?
if ((status != 0)); then
    echo "-- the tutor's output:" >&2
    cat "$scratch/quillon.log" >&2
fi
exit "$status"
