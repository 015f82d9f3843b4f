#!/usr/bin/env bash
# A private PulseAudio server with a null sink for the tests, nothing shared with the
# desktop's. Source it: `. scripts/pulse-test-server.sh start` exports XDG_RUNTIME_DIR
# and PULSE_SERVER for what runs next; `quillon_pulse_stop` ends the server by its pid.
# The sink runs at the live tone's own rate, so captures of its monitor are sample-exact.

quillon_pulse_start() {
    export QUILLON_PULSE_DIR
    QUILLON_PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quillon-pulse.XXXXXX")
    export XDG_RUNTIME_DIR="$QUILLON_PULSE_DIR"
    export PULSE_SERVER="unix:$QUILLON_PULSE_DIR/pulse/native"
    # A user's client.conf must not point the tests elsewhere.
    export PULSE_CLIENTCONFIG=/dev/null
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
        --disallow-exit=yes --system=no \
        --load="module-null-sink sink_name=quillon_test rate=96000 channels=1" \
        --load="module-native-protocol-unix" \
        --log-target="file:$QUILLON_PULSE_DIR/pulse.log" || return 1
    local tries=0
    until pactl info >/dev/null 2>&1; do
        tries=$((tries + 1))
        [[ $tries -gt 100 ]] && { cat "$QUILLON_PULSE_DIR/pulse.log" >&2; return 1; }
        sleep 0.05
    done
    pactl set-default-sink quillon_test && pactl set-default-source quillon_test.monitor || return 1
    # An idle null sink sleeps in two-second blocks, and a stream that arrives then waits
    # for the block to end; a silent low-latency stream keeps it awake as a desktop's is.
    pacat --playback --raw --format=s16le --rate=96000 --channels=1 --latency-msec=10 \
        --client-name="quillon keep-awake" /dev/zero >/dev/null 2>&1 &
    echo $! > "$QUILLON_PULSE_DIR/keep-awake.pid"
    # Ready once the sink runs at the low latency (the current block may last two seconds).
    tries=0
    until pactl list sinks | grep -qE 'Latency: [0-9]{1,5} usec'; do
        tries=$((tries + 1))
        [[ $tries -gt 100 ]] && { echo "the null sink stays at a high latency" >&2; return 1; }
        sleep 0.05
    done
}

# Whether the server still runs, and its log without the lines it repeats for every
# client that cannot share memory with it.
quillon_pulse_report() {
    [[ -n "${QUILLON_PULSE_DIR:-}" ]] || return 0
    local pid
    pid=$(cat "$QUILLON_PULSE_DIR/pulse/pid" 2>/dev/null || true)
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
        echo "-- the PulseAudio test server still runs (pid $pid)"
    else
        echo "-- the PulseAudio test server is no longer running"
    fi
    echo "-- its log:"
    grep -v 'pstream.c' "$QUILLON_PULSE_DIR/pulse.log" 2>/dev/null | tail -n 60
}

quillon_pulse_stop() {
    [[ -n "${QUILLON_PULSE_DIR:-}" ]] || return 0
    local pid
    pid=$(cat "$QUILLON_PULSE_DIR/keep-awake.pid" 2>/dev/null || true)
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    pid=$(cat "$QUILLON_PULSE_DIR/pulse/pid" 2>/dev/null || true)
    if [[ -n "$pid" ]]; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -rf "$QUILLON_PULSE_DIR"
    unset QUILLON_PULSE_DIR
}

if [[ "${1:-}" == "start" ]]; then
    quillon_pulse_start
fi
