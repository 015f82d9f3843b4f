#!/usr/bin/env bash
# Checks that includes between source folders run one way: no folder includes one that
# includes it back, by way of any others. Prints the folders of a loop and exits 1.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
pairs=$(git ls-files '*.h' '*.cpp' | while read -r file; do
    from=$(dirname "$file")
    { grep -ho '^#include "[^"]*/[^"]*"' "$file" || true; } | sed 's/^#include "\(.*\)"$/\1/' |
        while read -r included; do
            to=$(dirname "$included")
            if [[ "$to" != "$from" && -e "$included" ]]; then echo "$from $to"; fi
        done
done | sort -u)
if ! loops=$(tsort <<<"$pairs" 2>&1 >/dev/null) || [[ -n "$loops" ]]; then
    echo "check-includes: source folders include each other:" >&2
    echo "$loops" | sed -n 's/^tsort: /  /p' >&2
    exit 1
fi
echo "check-includes: $(wc -l <<<"$pairs") includes between folders run one way."
