// Feeds arbitrary bytes to the notation reader, and the same bytes as text to the
// writer. Besides crashes and hangs it checks that:
// - decoding gives only spaces and characters of the code table as the reader names
//   them (capitals, never '^', whose code is K's), and encoding that text in either
//   spacing decodes back to it;
// - encoding the bytes as text in either spacing and decoding the result gives the text
//   with ASCII letters upper-cased, '^' read as 'K', and characters without a code gone.

#include "model/CodeNotation.h"
#include "model/CodeTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "notation: %s\n", what);
        std::abort();
    }
}

// The text that decoding the notation of text must give back.
std::string Expected(std::string_view text) {
    std::string expected;
    for (char ch : text) {
        if (ch == ' ') {
            expected += ' ';
            continue;
        }
        if (CCodeTable::CodeOf(ch).empty())
            continue;
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        expected += ch == '^' ? 'K' : ch;
    }
    return expected;
}

bool IsDecodedCharacter(char ch) {
    if (ch == ' ')
        return true;
    const SCodeRow* row = CCodeTable::FindRow(ch);
    return row && row->chCharacter == ch && ch != '^';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string decoded = CCodeNotation::CodeToText(bytes);
    for (char ch : decoded)
        Check(IsDecodedCharacter(ch), "decoding gave a character the reader never names");

    const std::string expected = Expected(bytes);
    for (bool doubleSpace : {false, true}) {
        Check(CCodeNotation::CodeToText(CCodeNotation::TextToCode(decoded, doubleSpace)) == decoded,
              "decoded text does not survive encoding and decoding");
        Check(CCodeNotation::CodeToText(CCodeNotation::TextToCode(bytes, doubleSpace)) == expected,
              "decoding the notation of a text does not give the text back");
    }
    return 0;
}
