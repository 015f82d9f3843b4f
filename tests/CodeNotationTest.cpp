/*
 * Checks the conversion between text and dot-dash notation in both directions. Two tables pair
 * inputs with exact expected strings, blanks included, and a loop passes each row to the static
 * converters. The last test goes through a document instead, where double spacing comes from its
 * settings rather than from an argument.
 */
#include "model/CodeNotation.h"
#include "exercise/ExerciseDocument.h"
#include "settings/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace {

struct SEncodeCase {
    const char* text;
    const char* single;
    // Every input character adds one trailing blank here, even one without a code: "A<B" gives "
    // .- ", " " and " -... ", so three blanks separate the codes.
    const char* doubled;
};

const SEncodeCase kEncodes[] = {
    {"AB C", " .- -... / -.-.", " .-  -...  /  -.-. "},
    {"hello", " .... . .-.. .-.. ---", " ....  .  .-..  .-..  --- "},
    {"A<B", " .- -...", " .-   -... "},
    {"A\r\nB", " .- -...", " .-    -... "},
    {"^", " -.-", " -.- "},
    {"A  B", " .- / / -...", " .-  /  /  -... "},
    {"", "", ""},
    {"\xe9", "", " "},
};

TEST(CodeNotation, WritesEachCharacterWithAndWithoutDoubleSpacing) {
    for (const SEncodeCase& c : kEncodes) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(CCodeNotation::TextToCode(c.text, false), c.single);
        EXPECT_EQ(CCodeNotation::TextToCode(c.text, true), c.doubled);
    }
}

struct SDecodeCase {
    const char* notation;
    const char* text;
};

// Only a slash standing alone yields a space, so extra blanks between codes change nothing; a
// piece that matches no character adds nothing to the text.
const SDecodeCase kDecodes[] = {
    {" .... . .-.. .-.. ---", "HELLO"},
    {" .- / / -...", "A  B"},
    {" .-  -...  /  -.-. ", "AB C"},
    {".-\n-...", ""},    // one piece, no blank between the codes
    {".-\n -...", "AB"}, // the line break is trimmed off the first piece
    {"\t.-\t", "A"},
    {"// .......", ""},
    {" -.-", "K"},
    {"", ""},
    {"   ", ""},
    {"...---... -.-.--.-", ""}, // decode-only pro-signs have no character
    {".-.-.- --..-- ..--..", ".,?"},
};

TEST(CodeNotation, ReadsNotationBackIntoText) {
    for (const SDecodeCase& c : kDecodes) {
        SCOPED_TRACE(std::string("notation \"") + c.notation + "\"");
        EXPECT_EQ(CCodeNotation::CodeToText(c.notation), c.text);
    }
}

TEST(CodeNotation, DocumentReadsDoubleSpacingAtEveryCall) {
    CMemorySettingsStore store;
    CExerciseDocument document(store);
    EXPECT_EQ(document.TextToCode("A"), " .-");
    EXPECT_EQ(document.TranslateText("AB C"), " .- -... / -.-.");
    document.Settings().SetDblSpace(1);
    EXPECT_EQ(document.TextToCode("A"), " .- ");
    // A whole string gets the extra blank once, after its last character.
    EXPECT_EQ(document.TextToCode("AB"), " .- -... ");
    EXPECT_EQ(document.TranslateText("AB C"), " .-  -...  /  -.-. ");
    // With true, the unbroken piece that kDecodes expects to yield nothing is read as C followed
    // by Q.
    EXPECT_EQ(document.CodeToText("-.-.--.-", true), "CQ");
}

} // namespace
