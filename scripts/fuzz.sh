#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS
# (default 10) on a copy of its seed corpus from fuzz/corpus/, which is never written.
# Prints one line per target and exits non-zero when any target finds a crash, a
# timeout or an out-of-memory input; the input and the log are then kept under
# build-fuzz/findings/.
#
#   scripts/fuzz.sh [SECONDS]
#
# Needs cmake, clang, libclang-rt-14-dev and qt6-base-dev (scripts/debian-packages.txt).
set -euo pipefail

seconds="${1:-10}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS]   (a whole number of seconds per target, default 10)" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
targets=(fuzz_exercise_reader fuzz_wave_load fuzz_notation)
corpora=(exercise_reader wave_load notation)

for tool in cmake clang clang++; do
    if ! command -v "$tool" >/dev/null; then
        echo "fuzz: $tool is missing; install the packages in scripts/debian-packages.txt" >&2
        exit 2
    fi
done

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DQUILLON_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 || {
    cat "$build/configure.log" >&2
    echo "fuzz: configuring $build failed (a build-fuzz made with another compiler must be removed)" >&2
    exit 2
}
cmake --build "$build" --target "${targets[@]}" --parallel "$(nproc 2>/dev/null || echo 2)"

work="$(mktemp -d "${TMPDIR:-/tmp}/quillon-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The value of one libFuzzer final statistic from a log, or "?".
final_stat() { sed -n "s/^stat::$1: *\([0-9]*\).*/\1/p" "$2" | tail -n 1 | grep . || echo "?"; }

rm -rf "$build/findings" # what an earlier run found
failed=0
summary=()
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    corpus="$work/corpus/${corpora[$i]}"
    findings="$work/findings/$target"
    log="$work/$target.log"
    mkdir -p "$corpus" "$findings"
    cp -R "$root/fuzz/corpus/${corpora[$i]}/." "$corpus/"
    seeds="$(find "$corpus" -type f | wc -l)"

    echo "== $target: $seconds s on $seeds seeds"
    rc=0
    (cd "$work" && "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -timeout=5 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus") \
        >"$log" 2>&1 || rc=$?

    runs="$(final_stat number_of_executed_units "$log")"
    rss="$(final_stat peak_rss_mb "$log")"
    files="$(find "$corpus" -type f | wc -l)"
    found="$(find "$findings" -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' \
        -o -name 'leak-*' -o -name 'deadly-*' \) | sort)"
    if [[ -n "$found" || "$rc" -ne 0 ]]; then
        failed=1
        kept="$build/findings/$target"
        rm -rf "$kept" && mkdir -p "$kept"
        cp "$log" "$kept/"
        [[ -n "$found" ]] && cp $found "$kept/"
        kinds="$(for f in $found; do basename "$f" | cut -d- -f1; done | sort -u | paste -sd, -)"
        summary+=("$(printf '%-22s FAILED (%s, exit %d) after %s runs; input and log in %s' \
            "$target" "${kinds:-no artifact}" "$rc" "$runs" "$kept")")
        tail -n 40 "$log" >&2
    else
        summary+=("$(printf '%-22s ok: %s runs in %s s, peak %s MB, corpus %s -> %s files' \
            "$target" "$runs" "$seconds" "$rss" "$seeds" "$files")")
    fi
done

printf '%s\n' "${summary[@]}"
exit "$failed"
