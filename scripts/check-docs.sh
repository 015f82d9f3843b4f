#!/usr/bin/env bash
# Checks the documentation: every relative link and picture of README.md and docs/ points
# at a file that exists, the README stays a front page of at most 150 lines, and it names
# every Debian package of scripts/debian-packages.txt. check-docs.sh [ROOT] (default the
# repository this script is in); names each fault on standard error and exits 1.
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}

readme=$root/README.md
[[ -f "$readme" ]] || { echo "check-docs: $readme is missing" >&2; exit 1; }
lines=$(wc -l <"$readme")
((lines <= 150)) || fault "README.md has $lines lines: a front page keeps to 150; move the rest to docs/"

# The targets of [text](target) and ![alt](target), without a #part; web links and
# mail addresses are not files of the repository. Code spans are no links.
while IFS= read -r file; do
    folder=$(dirname "$file")
    while IFS= read -r target; do
        target=${target%%#*}
        [[ -z "$target" || "$target" =~ ^[a-z]+: ]] && continue
        [[ -e "$folder/$target" ]] || fault "${file#"$root"/}: the link $target names no file"
    done < <(sed -e 's/`[^`]*`//g' "$file" | grep -o '\](\([^)]*\))' | sed -e 's/^](//' -e 's/)$//' -e 's/ .*//')
done < <(find "$readme" "$root/docs" -name '*.md' | sort)

while IFS= read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    grep -qF -- "$package" "$readme" || fault "README.md does not name the package $package of scripts/debian-packages.txt"
done <"$root/scripts/debian-packages.txt"

if ((faults > 0)); then
    echo "check-docs: $faults fault(s) in the documentation" >&2
    exit 1
fi
echo "check-docs: every link and picture is there; the README has $lines lines"
