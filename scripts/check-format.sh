#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format: check-format.sh. In a git checkout
# the sources are the tracked .cpp and .h files, elsewhere those found under the
# repository folder outside build folders. Names the files that are off and exits 1 if
# any is; `clang-format -i FILE` mends one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
cd "$root"

# Formatting differs between clang-format versions; the sources follow Debian 12's.
format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$format" ]]; then
    echo "check-format: clang-format is not installed (Debian package clang-format)." >&2
    exit 1
fi

sources() {
    if [[ "$(git rev-parse --show-toplevel 2>/dev/null)" == "$root" ]]; then
        git ls-files -z -- '*.cpp' '*.h'
    else
        find . \( -name 'build*' -o -name '.?*' \) -prune -o -type f \
            \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0' | sort -z
    fi
}

mapfile -d '' -t files < <(sources)
existing=()
for file in "${files[@]}"; do
    # A tracked file deleted in the working tree is not there to check.
    [[ -f "$file" ]] && existing+=("$file")
done
((${#existing[@]} > 0)) || { echo "check-format: no C++ files found under $root" >&2; exit 1; }

# One run over all files; each place that is off is reported as FILE:LINE:COLUMN: error.
status=0
report=$("$format" --dry-run -Werror "${existing[@]}" 2>&1) || status=$?
if ((status != 0)); then
    off=$(sed -En 's/^(.*):[0-9]+:[0-9]+: (error|warning): .*/\1/p' <<<"$report" | sort -u)
    if [[ -z "$off" ]]; then
        echo "check-format: $format failed:" >&2
        echo "$report" >&2
        exit 1
    fi
    echo "check-format: $(wc -l <<<"$off") of ${#existing[@]} C++ files do not follow" \
        ".clang-format ($("$format" --version | head -1)):" >&2
    sed 's/^/  /' <<<"$off" >&2
    echo "Run clang-format -i on them." >&2
    exit 1
fi
echo "check-format: ${#existing[@]} C++ files follow .clang-format."
