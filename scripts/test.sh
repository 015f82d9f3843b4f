#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quillon and runs every test: the suites,
# then the desktop files and the Debian package, then the same suites under the address
# and undefined-behaviour sanitizers and under the thread sanitizer, then a short run of
# each fuzz target. --fast stops after the package.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fast=0
[[ "${1:-}" == "--fast" ]] && fast=1

"$root/scripts/deps.sh"

# The sound tests play through a private PulseAudio server with a null sink; it is
# ended however this script ends.
. "$root/scripts/pulse-test-server.sh"
trap quillon_pulse_stop EXIT
quillon_pulse_start || { echo "The PulseAudio test server could not be started." >&2; exit 1; }

run_suites() {
    local folder=$1
    shift
    "$root/scripts/build.sh" "$folder" "$@"
    (cd "$root/$folder" && ctest --output-on-failure --timeout 600 -j "$(nproc)")
}

echo "== Test suites"
run_suites build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_BENCH=ON

# The desktop entry and metainfo through their validators, and the Debian package made
# from the build above, its contents and what it installs.
echo "== Desktop files and the Debian package"
"$root/scripts/check-package.sh" build

[[ $fast -eq 1 ]] && exit 0

echo "== Test suites under the address and undefined-behaviour sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suites build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON -DQUILLON_BENCH=OFF

# On the fake output: the sound server's client library is not built for the sanitizer,
# and its own atomics read as races.
echo "== Live player under the thread sanitizer"
"$root/scripts/build.sh" build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_TSAN=ON -DQUILLON_BENCH=OFF
(cd "$root/build-tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --output-on-failure --timeout 600 -R CodeSoundGenTest)

echo "== Fuzz targets"
"$root/scripts/fuzz.sh" "${QUILLON_FUZZ_SECONDS:-10}"
