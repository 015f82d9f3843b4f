#!/usr/bin/env bash
# The manual pages pass man's own checks, and the bash completion of quillon-cli answers
# as a shell user expects. Arguments: the made manual page, the made completion script
# and the hand-written page of the tutor.
set -uo pipefail
man_page=$(realpath "$1") completion=$(realpath "$2") tutor_page=$(realpath "$3")
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

for page in "$man_page" "$tutor_page"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "man --warnings on $page: $warnings"
done

# A scratch folder with one file, for the answers that are file names; the working folder
# of the test is never read.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/lesson-one.txt"

# complete WORD...: the answers for the last word, one a line.
complete_words() {
    (cd "$scratch" && bash --norc --noprofile -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _quillon_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" quillon-cli "$@")
}

# words | an answer that must be among them | one that must not (or -)
while IFS='|' read -r words wanted unwanted; do
    [[ -z "$words" ]] && continue
    read -r -a argv <<<"$words"
    [[ "$words" == *" " ]] && argv+=("")
    answers=$(complete_words "${argv[@]}")
    grep -qxF -- "$wanted" <<<"$answers" || fail "'$words' does not offer '$wanted': $answers"
    if [[ "$unwanted" != "-" ]] && grep -qxF -- "$unwanted" <<<"$answers"; then
        fail "'$words' offers '$unwanted'"
    fi
done <<'CASES'
re|render|encode
s|stats|render
render --ti|--timing|--wpm
render --timing st|standard|tutor
render --timing=t|tutor|standard
render --band Q|Quiet\ band|Clean
render --qsb |slow|-
render -o le|lesson-one.txt|-
render --format m|mp3|wav
stats --history |lesson-one.txt|-
score --sent l|lesson-one.txt|-
encode --d|--double-space|--wpm
keyer --mode iambic-|iambic-b|bug
keying le|lesson-one.txt|-
CASES

# A number takes no file names.
[[ -z "$(complete_words render --wpm l)" ]] || fail "'render --wpm l' offers answers"

((failures == 0)) && echo "The manual pages and the completion answer as expected."
exit $((failures > 0))
