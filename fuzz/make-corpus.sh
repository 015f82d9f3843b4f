#!/usr/bin/env bash
# Writes the seed corpora under fuzz/corpus/: a few valid and damaged inputs for each
# reader. The files are kept in the repository; run this again only to change them.
set -euo pipefail

corpus="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/corpus"

# Little-endian integers and raw bytes, written to stdout.
byte() { printf "\\x$(printf %02x $(($1 & 255)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
# FORMAT COUNT: printf FORMAT (escapes allowed) COUNT times.
repeat() { local i; for ((i = 0; i < $2; ++i)); do printf "$1"; done; }
# A string with the 1-byte length prefix.
short() { byte ${#1}; printf '%s' "$1"; }

# --- exercise files: the text, then its code ---------------------------------------
dir="$corpus/exercise_reader"
rm -rf "$dir" && mkdir -p "$dir"
{ short "SOS"; short "... --- ..."; } >"$dir/short_strings"
{ byte 0; byte 0; } >"$dir/empty_strings"
# 16-bit length: 0xFF then the length.
{ byte 255; le16 300; repeat "E" 300; short "."; } >"$dir/long16_text"
# 32-bit length: 0xFF 0xFFFF then the length.
{ byte 255; le16 65535; le32 5; printf 'PARIS'; short ".--. .- .-. .. ..."; } >"$dir/long32_text"
# 16-bit characters: 0xFF 0xFFFE, then a length in UTF-16 units ("A", "B", euro sign).
{ byte 255; le16 65534; byte 3; le16 65; le16 66; le16 0x20AC; short ".- -..."; } >"$dir/wide_text"
# Wide text with a 16-bit unit count and a lone surrogate.
{ byte 255; le16 65534; byte 255; le16 2; le16 0xD800; le16 67; byte 0; } >"$dir/wide_long16"
# Damaged: a length past the end, a marker after a marker, a cut length field.
{ byte 200; printf 'ABC'; } >"$dir/bad_length_past_end"
{ byte 255; le16 65534; byte 255; le16 65534; byte 1; } >"$dir/bad_double_wide_marker"
{ byte 255; byte 1; } >"$dir/bad_cut_length"
{ short "ONLY TEXT"; } >"$dir/bad_missing_code"

# --- WAV files: the 44-byte canonical header, then the samples ---------------------
dir="$corpus/wave_load"
rm -rf "$dir" && mkdir -p "$dir"
# header TAG CHANNELS RATE BLOCK_ALIGN BITS DATA_SIZE [DATA_ID]
header() {
    printf 'RIFF'; le32 $((36 + $6)); printf 'WAVEfmt '; le32 16
    le16 "$1"; le16 "$2"; le32 "$3"; le32 $(($3 * $4)); le16 "$4"; le16 "$5"
    printf '%s' "${7:-data}"; le32 "$6"
}
{ header 1 1 8000 1 8 8; printf '\x80\x90\xa0\x90\x80\x70\x60\x70'; } >"$dir/mono8"
{ header 1 2 11025 4 16 16; repeat '\x00\x10\x00\xf0' 4; } >"$dir/stereo16"
{ header 1 1 8000 2 16 0; } >"$dir/empty_data"
{ header 1 1 8000 2 16 5; printf '\x01\x02\x03\x04\x05'; } >"$dir/partial_frame"
{ header 1 1 8000 2 16 4; printf '\x01\x02\x03\x04\x05\x06'; } >"$dir/trailing_bytes"
# Damaged: data past the end, frames of 0 bytes, another chunk, too short, not RIFF.
{ header 1 1 8000 2 16 1000; printf '\x01\x02'; } >"$dir/bad_data_past_end"
{ header 1 1 8000 0 16 2; printf '\x01\x02'; } >"$dir/bad_block_align_zero"
{ header 1 1 8000 2 16 2 LIST; printf '\x01\x02'; } >"$dir/bad_list_chunk"
{ printf 'RIFF'; le32 36; printf 'WAVEfmt '; le32 16; } >"$dir/bad_too_short"
{ printf 'RIFX'; le32 36; printf 'WAVEfmt '; header 1 1 8000 1 8 0 | tail -c +17; } >"$dir/bad_not_riff"

# --- dot-dash notation, and text for the writer ------------------------------------
dir="$corpus/notation"
rm -rf "$dir" && mkdir -p "$dir"
printf ' ... --- ...' >"$dir/sos"
printf ' .--. .- .-. .. ...  / -.. .  -.-  ' >"$dir/double_spaced"
printf 'cq de Quillon ^ 73, ok? (5/9) = "$1.50" @_%%;*!:#+&-'"'" >"$dir/text"
printf '..--..-.-.-.---\t/ x .\n-\r\n  //  ........ -.-.--.-' >"$dir/junk"
printf '\xe9\x80 \x00.- \xff-' >"$dir/high_bytes"
