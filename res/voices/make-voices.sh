#!/usr/bin/env bash
# Makes the spoken letters that the tutor plays after a character's code: nine voices,
# each saying the names of the letters A..Z, as <id>.wav beside this script. The clips
# are kept in the repository, so neither building nor testing needs espeak-ng or sox;
# run this again only to change a voice (both come from Debian: espeak-ng, sox).
#
# A clip's id is 134 + base + letter, letter 0 for A; the base is 0 for voice 0 and
# 36 + 26 * (voice - 1) for voices 1..8, so voice 0 is 134..159 and voice 8 352..377.
# Each clip is a canonical 44-byte-header WAV: 16-bit signed PCM, mono, 22050 Hz, with
# its leading and trailing silence cut off and its peak at -3 dBFS.
set -euo pipefail
out=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)}

for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install $tool" >&2; exit 1; }
done

# Voice number, then the espeak-ng voice with its variant; README.md names them. A
# variant takes only on a voice's own name: "en-gb+f2" quietly gives plain en-gb, so
# the British whisper is "en" (which is British English) with its variant.
voices=(
    en-us
    en-gb
    en-gb-scotland
    en-029
    en-us+f2
    en-gb-x-rp+f4
    en-us+klatt2
    en+whisperf
    en-gb-x-gbclan+m7
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

base_of() { if [[ $1 -eq 0 ]]; then echo 0; else echo $((36 + 26 * ($1 - 1))); fi; }

for voice in "${!voices[@]}"; do
    name=${voices[$voice]}
    if [[ $name == *+* ]] &&
        cmp -s <(espeak-ng -v "$name" --stdout A) <(espeak-ng -v "${name%%+*}" --stdout A); then
        echo "espeak-ng ignores the variant in $name" >&2
        exit 1
    fi
    base=$(base_of "$voice")
    index=0
    for letter in {A..Z}; do
        id=$((134 + base + index))
        # A capital letter on its own is read as its name ("A" as "ay", not the
        # article); the phonemes are checked so a newer espeak-ng cannot change that.
        phonemes=$(espeak-ng -v "$name" -q -x "$letter" | tr -d ' \n')
        if [[ $letter == A && $phonemes != "'eI" ]]; then
            echo "voice $name reads A as $phonemes, not as the letter's name" >&2
            exit 1
        fi
        espeak-ng -v "$name" -w "$work/raw.wav" "$letter"
        # Silence is cut at 0.3 % of full scale from both ends (the reverse trick trims
        # the tail); -D keeps the output free of dither noise and the same every run.
        sox -D "$work/raw.wav" -t wav -e signed-integer -b 16 -c 1 -r 22050 "$out/$id.wav" \
            silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse norm -3
        index=$((index + 1))
    done
done

# The resource file: every clip under its id, below /voices.
{
    echo '<!DOCTYPE RCC>'
    echo '<RCC version="1.0">'
    echo '  <qresource prefix="/voices">'
    for voice in "${!voices[@]}"; do
        base=$(base_of "$voice")
        for index in $(seq 0 25); do
            id=$((134 + base + index))
            echo "    <file alias=\"$id.wav\">$id.wav</file>"
        done
    done
    echo '  </qresource>'
    echo '</RCC>'
} >"$out/voices.qrc"
