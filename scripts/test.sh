#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, checks the sources' format, builds Quillon and runs
# every test: the suites, then the desktop files and the Debian package, then the same
# suites under the address and undefined-behaviour sanitizers and under the thread
# sanitizer, then a short run of each fuzz target. --fast stops after the package.
#
# Nothing here can hang: each test program is stopped after 120 s, each stage after its
# own limit, and the whole command after QUILLON_TEST_MINUTES (default 80) minutes; a
# stage that runs out of time is stopped with a message that names it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fast=0
[[ "${1:-}" == "--fast" ]] && fast=1
total=$((${QUILLON_TEST_MINUTES:-80} * 60))

# stage NAME SECONDS COMMAND...: runs the command for at most its own limit or what is
# left of the whole command's, whichever is less.
stage() {
    local name=$1 limit=$2
    shift 2
    local left=$((total - SECONDS))
    ((left < limit)) && limit=$left
    if ((limit <= 0)); then
        echo "== $name was not started: the test command's limit of $((total / 60)) min is used up." >&2
        exit 1
    fi
    local status=0
    timeout --kill-after=30 "$limit" "$@" || status=$?
    if ((status == 124 || status == 137)); then
        echo "== $name did not finish within $limit s and was stopped." >&2
        exit 1
    fi
    return "$status"
}

stage "Installing the Debian packages" 1800 "$root/scripts/deps.sh"

# The C++ sources against .clang-format, before anything is built.
echo "== Format"
stage "Format" 120 "$root/scripts/check-format.sh"
echo "== Includes between folders"
stage "Includes between folders" 120 "$root/scripts/check-includes.sh"

# The sound tests play through a private PulseAudio server with a null sink, started
# after the build for each run of the suites and ended with it (or however this script
# ends), so a long build never leaves it waiting.
. "$root/scripts/pulse-test-server.sh"
trap quillon_pulse_stop EXIT

# run_tests NAME SECONDS COMMAND...: runs a test command beside a fresh sound server; when
# the tests fail, says whether the server lived through them and what it logged.
run_tests() {
    local name=$1 limit=$2
    shift 2
    quillon_pulse_start || { echo "== $name: the PulseAudio test server could not be started." >&2; exit 1; }
    local status=0
    stage "$name" "$limit" "$@" || status=$?
    if ((status != 0)); then
        quillon_pulse_report >&2
    fi
    quillon_pulse_stop
    return "$status"
}

# run_suites NAME FOLDER [CMAKE OPTION]...: builds the folder and runs its tests.
run_suites() {
    local name=$1 folder=$2
    shift 2
    stage "$name: build" 1800 "$root/scripts/build.sh" "$folder" "$@"
    run_tests "$name: tests" 1800 ctest --test-dir "$root/$folder" --output-on-failure \
        --timeout 120 -j "$(nproc)"
}

echo "== Test suites"
run_suites "Test suites" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_BENCH=ON

# The desktop entry and metainfo through their validators, and the Debian package made
# from the build above, its contents and what it installs.
echo "== Desktop files and the Debian package"
stage "Desktop files and the Debian package" 600 "$root/scripts/check-package.sh" build

[[ $fast -eq 1 ]] && exit 0

echo "== Test suites under the address and undefined-behaviour sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suites "Sanitizer suites" build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON \
    -DQUILLON_BENCH=OFF

# On the fake output: the sound server's client library is not built for the sanitizer,
# and its own atomics read as races.
echo "== Live player under the thread sanitizer"
stage "Thread sanitizer: build" 1800 "$root/scripts/build.sh" build-tsan \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_TSAN=ON -DQUILLON_BENCH=OFF
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    run_tests "Thread sanitizer: tests" 600 ctest --test-dir "$root/build-tsan" \
    --output-on-failure --timeout 120 -R CodeSoundGenTest

echo "== Fuzz targets"
stage "Fuzz targets" 1200 "$root/scripts/fuzz.sh" "${QUILLON_FUZZ_SECONDS:-10}"
