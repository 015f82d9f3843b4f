#!/usr/bin/env bash
# The documentation check finds each fault it is for, in a small repository of its own: a
# link to no file, a picture that is missing, a README past 150 lines, a package it does
# not name; and passes the same repository once mended.
set -uo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# make_root: a sound repository: a README with a link, a picture and its package, a guide.
make_root() {
    rm -rf "$scratch/root"
    mkdir -p "$scratch/root/docs/guide" "$scratch/root/docs/images" "$scratch/root/scripts"
    printf '# Packages\nlibfoo-dev\n' >"$scratch/root/scripts/debian-packages.txt"
    printf '# T\n![Main](docs/images/main.png)\n[Guide](docs/guide/README.md#start)\n`libfoo-dev`, [web](https://example.org) `[x](not-a-link)`\n' \
        >"$scratch/root/README.md"
    printf '# Guide\n![Main](../images/main.png)\n[Back](../../README.md)\n' >"$scratch/root/docs/guide/README.md"
    : >"$scratch/root/docs/images/main.png"
}

# expect NAME STATUS TEXT: the check on the repository exits with STATUS, saying TEXT.
expect() {
    local output status
    output=$(bash "$check" "$scratch/root" 2>&1)
    status=$?
    if [[ $status -ne $2 || "$output" != *"$3"* ]]; then
        echo "FAIL $1: exit $status, wanted $2 saying '$3'; it said:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok $1"
    fi
}

make_root
expect "a sound repository" 0 "every link and picture is there"

make_root
rm "$scratch/root/docs/images/main.png"
expect "a missing picture" 1 "docs/guide/README.md: the link ../images/main.png names no file"

make_root
echo '[Gone](docs/GONE.md)' >>"$scratch/root/README.md"
expect "a link to no file" 1 "README.md: the link docs/GONE.md names no file"

make_root
seq 200 >>"$scratch/root/README.md"
expect "a long README" 1 "README.md has 204 lines"

make_root
echo 'libbar-dev' >>"$scratch/root/scripts/debian-packages.txt"
expect "a package not named" 1 "does not name the package libbar-dev"

exit $((failures > 0))
