#!/usr/bin/env bash
# Checks what Quillon gives the desktop and builds its Debian package:
# check-package.sh BUILD_FOLDER. The desktop entry and the metainfo are validated as
# they stand in res/, the built programs are checked to hold none of the sound
# backends' test doubles, the package is made with CPack in the build folder (which must be
# built), its fields and contents are checked, and what it installs is unpacked into a
# temporary root and validated there: the entry, the metainfo beside it, the mime type
# in a mime database of its own, and the command line run from it. Nothing needs the
# network.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$root/${1:?usage: check-package.sh BUILD_FOLDER}" && pwd)
id=io.github.vellamark.Quillon
mime_type=application/x-quillon-code

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# desktop-file-validate exits 0 on warnings; they count as failures here, hints do not.
validate_entry() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "$1 is not a valid desktop entry: $report"
    if grep -E ': (error|warning):' <<<"$report"; then
        fail "$1 has warnings"
    fi
    [[ -z "$report" ]] || echo "$report"
}

validate_metainfo() {
    appstreamcli validate --no-net --pedantic --no-color "$1" ||
        fail "$1 is not valid AppStream metainfo"
}

echo "-- Desktop entry and metainfo"
validate_entry "$root/res/$id.desktop"
validate_metainfo "$root/res/$id.metainfo.xml"

# The test doubles of the sound backends are for tests only; the programs must not hold
# them. The programs are checked as built, before the package strips their symbols.
echo "-- What the programs hold"
fakes='CFake(AudioOutput|AudioInput|ClipPlayer|VolumeControl)\b'
for program in "$build/quillon" "$build/cli/quillon-cli"; do
    [[ -x "$program" ]] || fail "$program is not built"
    symbols=$(nm -C "$program") || fail "nm cannot read $program"
    # A program without symbols would pass the check below without showing anything.
    grep -q 'CCodeTable' <<<"$symbols" || fail "$program lists no symbols of the core"
    if found=$(grep -Eo "$fakes" <<<"$symbols" | sort -u) && [[ -n "$found" ]]; then
        fail "$program holds test doubles: $(tr '\n' ' ' <<<"$found")"
    fi
done

echo "-- Debian package"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n "$version" ]] || fail "$build is not a configured build folder"
deb="$build/quillon_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
log="$build/cpack.log"
(cd "$build" && cpack -G DEB) >"$log" 2>&1 || { cat "$log"; fail "cpack could not make the package"; }
[[ -f "$deb" ]] || { cat "$log"; fail "cpack made no $deb"; }

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == quillon ]] || fail "the package is named '$(field Package)', not quillon"
[[ "$(field Version)" == "$version" ]] || fail "the package version '$(field Version)' is not $version"
[[ -n "$(field Maintainer)" ]] || fail "the package names no maintainer"
# The libraries the programs link come from shlibdeps: a package without them installs
# but does not start; the SQLite driver the practice history loads is named by hand.
for library in libqt6widgets6 libpulse0 libc6 libsndfile1 libmp3lame0 libqt6sql6-sqlite; do
    grep -q "\b$library\b" <<<"$(field Depends)" ||
        fail "the package does not depend on $library: Depends: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
    /usr/bin/quillon
    /usr/bin/quillon-cli
    "/usr/share/applications/$id.desktop"
    "/usr/share/metainfo/$id.metainfo.xml"
    /usr/share/mime/packages/quillon.xml
    /usr/share/icons/hicolor/256x256/apps/quillon.png
    /usr/share/man/man1/quillon.1
    /usr/share/man/man1/quillon-cli.1
    /usr/share/bash-completion/completions/quillon-cli
    /usr/share/quillon/translations/quillon_de.qm
    /usr/share/quillon/translations/quillon_es.qm
    /usr/share/quillon/translations/quillon_fr.qm
)
for size in 16 32 48 64 128; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/quillon.png")
done
for path in "${expected[@]}"; do
    grep -qx "$path" <<<"$contents" || fail "the package holds no $path"
done

echo "-- What the package installs"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
validate_entry "$unpacked/usr/share/applications/$id.desktop"
validate_metainfo "$unpacked/usr/share/metainfo/$id.metainfo.xml"
# The tree as a whole: the metainfo's launchable must be the entry installed beside it.
appstreamcli validate-tree --no-net --no-color "$unpacked/usr" ||
    fail "the installed metainfo and desktop entry do not fit together"
# The mime package must build a database that knows ".code" files by their type.
cp -r "$unpacked/usr/share/mime" "$unpacked/mime-database"
report=$(update-mime-database "$unpacked/mime-database" 2>&1) ||
    fail "update-mime-database could not read the installed mime package: $report"
grep -q ":$mime_type:\*\.code$" "$unpacked/mime-database/globs2" ||
    fail "the installed mime package does not give *.code the type $mime_type"
# The stripped command line still runs and answers as the built one does.
sos=$("$unpacked/usr/bin/quillon-cli" encode SOS) || fail "the installed quillon-cli does not run"
[[ "$sos" == "$("$build/cli/quillon-cli" encode SOS)" ]] ||
    fail "the installed quillon-cli encodes SOS as '$sos'"

echo "$deb checked; Depends: $(field Depends)"
