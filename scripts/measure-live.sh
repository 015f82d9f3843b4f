#!/usr/bin/env bash
# Measures the live player's timing on a private PulseAudio server with a null sink:
# measure-live.sh [--standard RISE_MS] [TEXT [WPM]] for the tone and gap lengths (with
# --standard, the standard timing with shaped edges, measured at half amplitude), measure-live.sh --latency
# [PRESSES] for the delay from the player's start to the first tone, measure-live.sh
# --window-latency [PRESSES] for the delay from the Alt+L key in the window to the first tone,
# measure-live.sh --send-latency [PRESSES] for the delay from a key in the Send Practice window
# to the sidetone's first sample, and the window's share of a core, measure-live.sh
# --sidetone-latency [PRESSES] for the delay from a key press to the sidetone.
# measure-live.sh --recognition-latency [ANSWERS] for the delay from an answer in Instant
# Recognition to the next item's first tone, measure-live.sh --callsign-latency [CALLS] for
# the delay from Enter in the Call Sign Test to the next call's first tone, measure-live.sh
# --pileup-latency [PRESSES] for the delay from the Pile-up window's key to its sidetone while
# a run plays, and the share of a core while keying in a run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_BENCH=ON
. "$root/scripts/pulse-test-server.sh"
quillon_pulse_start
trap quillon_pulse_stop EXIT
if [[ "${1:-}" == "--latency" ]]; then
    shift
    "$root/build/bench/quillon_listen_latency" "$@"
elif [[ "${1:-}" == "--sidetone-latency" ]]; then
    shift
    "$root/build/bench/quillon_sidetone_latency" "$@"
elif [[ "${1:-}" == "--window-latency" ]]; then
    shift
    "$root/build/bench/quillon_window_listen_latency" "$@"
elif [[ "${1:-}" == "--send-latency" ]]; then
    shift
    "$root/build/bench/quillon_send_window_latency" "$@"
elif [[ "${1:-}" == "--recognition-latency" ]]; then
    shift
    "$root/build/bench/quillon_recognition_latency" "$@"
elif [[ "${1:-}" == "--pileup-latency" ]]; then
    shift
    "$root/build/bench/quillon_pileup_key_latency" "$@"
elif [[ "${1:-}" == "--callsign-latency" ]]; then
    shift
    "$root/build/bench/quillon_callsign_latency" "$@"
else
    "$root/build/bench/quillon_live_timing" "$@"
fi
