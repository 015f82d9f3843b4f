#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quillon and runs every test: the suites,
# then the same suites under the address and undefined-behaviour sanitizers, then a
# short run of each fuzz target. --fast runs the plain suites only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fast=0
[[ "${1:-}" == "--fast" ]] && fast=1

"$root/scripts/deps.sh"

run_suites() {
    local folder=$1
    shift
    "$root/scripts/build.sh" "$folder" "$@"
    (cd "$root/$folder" && ctest --output-on-failure --timeout 600 -j "$(nproc)")
}

echo "== Test suites"
run_suites build -DCMAKE_BUILD_TYPE=RelWithDebInfo
[[ $fast -eq 1 ]] && exit 0

echo "== Test suites under the address and undefined-behaviour sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suites build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON -DQUILLON_BENCH=OFF

echo "== Fuzz targets"
"$root/scripts/fuzz.sh" "${QUILLON_FUZZ_SECONDS:-10}"
