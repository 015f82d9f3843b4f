/*
 * Pins the Morse table against a second full copy written out here, so a change to a code, button
 * number, name or position in CCodeTable has to be made in both places. The row test walks both
 * tables by index; the others go through the lookups: character to row, character to code, and
 * code to text with a flag that picks punctuation (false) or pro signs (true). The tests share
 * only constant tables, so their order does not matter.
 */
#include "model/CodeTable.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// One expected row. The name of a letter or digit is an empty string and not null, because
// EXPECT_STREQ treats the two as different.
struct SRowCase {
    char ch;
    const char* code;
    ECodeGroup group;
    int button;
    const char* name;
};

using G = ECodeGroup;

// The whole table as the tutor must send it, in the order of its loops.
const SRowCase kTable[] = {
    {'A', ".-", G::Letters, 1011, ""},
    {'B', "-...", G::Letters, 1012, ""},
    {'C', "-.-.", G::Letters, 1013, ""},
    {'D', "-..", G::Letters, 1014, ""},
    {'E', ".", G::Letters, 1015, ""},
    {'F', "..-.", G::Letters, 1016, ""},
    {'G', "--.", G::Letters, 1017, ""},
    {'H', "....", G::Letters, 1018, ""},
    {'I', "..", G::Letters, 1019, ""},
    {'J', ".---", G::Letters, 1020, ""},
    {'K', "-.-", G::Letters, 1021, ""},
    {'L', ".-..", G::Letters, 1022, ""},
    {'M', "--", G::Letters, 1023, ""},
    {'N', "-.", G::Letters, 1024, ""},
    {'O', "---", G::Letters, 1025, ""},
    {'P', ".--.", G::Letters, 1026, ""},
    {'Q', "--.-", G::Letters, 1027, ""},
    {'R', ".-.", G::Letters, 1028, ""},
    {'S', "...", G::Letters, 1029, ""},
    {'T', "-", G::Letters, 1030, ""},
    {'U', "..-", G::Letters, 1031, ""},
    {'V', "...-", G::Letters, 1032, ""},
    {'W', ".--", G::Letters, 1033, ""},
    {'X', "-..-", G::Letters, 1034, ""},
    {'Y', "-.--", G::Letters, 1035, ""},
    {'Z', "--..", G::Letters, 1036, ""},
    {'0', "-----", G::Numbers, 1078, ""},
    {'1', ".----", G::Numbers, 1079, ""},
    {'2', "..---", G::Numbers, 1080, ""},
    {'3', "...--", G::Numbers, 1081, ""},
    {'4', "....-", G::Numbers, 1082, ""},
    {'5', ".....", G::Numbers, 1083, ""},
    {'6', "-....", G::Numbers, 1084, ""},
    {'7', "--...", G::Numbers, 1085, ""},
    {'8', "---..", G::Numbers, 1086, ""},
    {'9', "----.", G::Numbers, 1087, ""},
    {'"', ".-..-.", G::ProSigns, 1056, "Quotation Mark"},
    {'#', ".-.-..", G::ProSigns, 1057, " Paragraph"},
    {'+', ".-.-.", G::ProSigns, 1058, "End of Msg or Cross"},
    {'&', ".-...", G::ProSigns, 1059, "Wait"},
    {'=', "-...-", G::ProSigns, 1060, "Pause or Break"},
    {'/', "-..-.", G::ProSigns, 1061, "Slant Bar"},
    {'-', "-....-", G::ProSigns, 1062, "Hyphen or Dash"},
    {'@', "........", G::ProSigns, 1063, "Error"},
    {'_', "..--.-", G::ProSigns, 1064, "Underline or Underscore"},
    {'^', "-.-", G::ProSigns, 1065, "Invitation to Transmit"},
    {'%', "-.-.-", G::ProSigns, 1066, "Starting Signal"},
    {'(', "-.--.", G::ProSigns, 1067, "Open Parenthesis"},
    {')', "-.--.-", G::ProSigns, 1068, "Close Parenthesis"},
    {';', "-.-.-.", G::ProSigns, 1069, "Semicolon"},
    {'*', "...-.-", G::ProSigns, 1070, "End of Work"},
    {'!', "...-.", G::ProSigns, 1071, "Understood"},
    {'$', "...-..-", G::ProSigns, 1072, "Dollar Sign"},
    {':', "---...", G::ProSigns, 1073, "Colon"},
    {'\'', ".----.", G::ProSigns, 1074, "Apostrophe"},
    {'?', "..--..", G::ProSigns, 1075, "Question Mark"},
    {',', "--..--", G::ProSigns, 1076, "Comma"},
    {'.', ".-.-.-", G::ProSigns, 1077, "Period"},
};

TEST(CodeTable, HoldsEveryRowInOrder) {
    const auto rows = CCodeTable::Rows();
    // An ASSERT, since the loop indexes kTable by the position in rows: with more rows it would
    // read past the end of the array.
    ASSERT_EQ(rows.size(), std::size(kTable));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SRowCase& expected = kTable[i];
        SCOPED_TRACE(std::string("row ") + expected.ch);
        EXPECT_EQ(rows[i].chCharacter, expected.ch);
        // The STREQ checks compare the characters; EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(rows[i].pszCode, expected.code);
        EXPECT_EQ(rows[i].group, expected.group);
        EXPECT_EQ(rows[i].nButtonId, expected.button);
        EXPECT_STREQ(rows[i].pszName, expected.name);
        EXPECT_EQ(CCodeTable::CodeOf(expected.ch), expected.code);
    }
    // 26 + 10 + 22 = 58, so the three parts together are as long as the whole table.
    EXPECT_EQ(CCodeTable::Letters().size(), 26u);
    EXPECT_EQ(CCodeTable::Digits().size(), 10u);
    EXPECT_EQ(CCodeTable::Punctuation().size(), 22u);
}

TEST(CodeTable, EveryCodeDecodesToItsCharacterExceptTheCaret) {
    for (const SRowCase& row : kTable) {
        SCOPED_TRACE(std::string("row ") + row.ch);
        // '^' and 'K' both have the code "-.-", and a decode can give only one character: K wins,
        // though '^' has a row of its own.
        const std::string expected = row.ch == '^' ? "K" : std::string(1, row.ch);
        EXPECT_EQ(CCodeTable::CodeToText(row.code, false), expected);
    }
}

TEST(CodeTable, LowerCaseSharesTheCapitalsRowAndOthersHaveNone) {
    EXPECT_EQ(CCodeTable::CodeOf('a'), ".-");
    EXPECT_EQ(CCodeTable::CodeOf('z'), "--..");
    // The blank and the control characters have no row either, so a caller has to be ready for
    // null. 0x80 and 0xE9 are negative where char is signed; the cast prints them as 128 and 233.
    for (char ch : std::string("<>[\\]`{|}~\t\r\n \x7f\x80\xe9"))
        EXPECT_EQ(CCodeTable::FindRow(ch), nullptr) << int(static_cast<unsigned char>(ch));
}

struct SDecodeCase {
    const char* code;
    const char* punctuation;
    const char* proSign;
};

// Letters read the same in both modes. A code with a punctuation row changes: "-.--." gives ( or
// KN. The codes from "...---..." to "-....." exist only as pro signs and give an empty text in
// punctuation mode. The last four give an empty text in both: no elements, a leading blank, ten
// elements that match no entry, and a character other than dot or dash.
const SDecodeCase kDecodes[] = {
    {".-", "A", "A"},
    {"-.-", "K", "K"},
    {".-.", "R", "R"},
    {"-...", "B", "B"},
    {"........", "@", "HH"},
    {".-.-.-", ".", "AAA"},
    {"--..--", ",", "MIM"},
    {"..--..", "?", "IMI"},
    {"-.--.-", ")", "KK"},
    {"-.--.", "(", "KN"},
    {".-..-.", "\"", "AF"},
    {".-.-..", "#", "AL"},
    {"...---...", "", "SOS"},
    {"-.-.--.-", "", "CQ"},
    {"-.-..-..", "", "CL"},
    {"-.....", "", "BI"},
    {"", "", ""},
    {" .-", "", ""},
    {".-.-.-.-.-", "", ""},
    {"..x", "", ""},
};

TEST(CodeTable, DecodesInBothModes) {
    for (const SDecodeCase& c : kDecodes) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        EXPECT_EQ(CCodeTable::CodeToText(c.code, false), c.punctuation);
        EXPECT_EQ(CCodeTable::CodeToText(c.code, true), c.proSign);
    }
}

TEST(CodeTable, ProSignLettersOfEveryPunctuationRow) {
    // All 22 punctuation rows, each taken from character to code to letters: '?' becomes "..--.."
    // and then IMI. The caret ends as the plain letter K, which shares its code.
    const std::pair<char, const char*> kLetters[] = {
        {'"', "AF"},  {'#', "AL"},  {'+', "AR"},  {'&', "AS"}, {'=', "BT"}, {'/', "DN"},
        {'-', "DU"},  {'@', "HH"},  {'_', "IQ"},  {'^', "K"},  {'%', "KA"}, {'(', "KN"},
        {')', "KK"},  {';', "KR"},  {'*', "SK"},  {'!', "SN"}, {'$', "SX"}, {':', "OS"},
        {'\'', "WG"}, {'?', "IMI"}, {',', "MIM"}, {'.', "AAA"}};
    for (const auto& [ch, letters] : kLetters) {
        SCOPED_TRACE(std::string("row ") + ch);
        EXPECT_EQ(CCodeTable::CodeToText(std::string(CCodeTable::CodeOf(ch)), true), letters);
    }
}

TEST(CodeTable, CodesAreUniqueApartFromCaretAndK) {
    std::set<std::string> codes;
    for (const SCodeRow& row : CCodeTable::Rows()) {
        // insert().second is false for a code already in the set. Without this skip '^' would
        // fail, because K comes earlier in the table with the same code.
        if (row.chCharacter != '^') {
            EXPECT_TRUE(codes.insert(row.pszCode).second) << row.chCharacter;
        }
    }
}

} // namespace
