/*
 * Holds the characters with their codes in one constant array and answers lookups both ways. The
 * group accessors are views cut from that array by position, so the order of its rows carries
 * meaning. A character finds its row through an index by byte, and a code finds its characters
 * through one of two hash maps, one for each decoding mode; index and maps are built on first use
 * and only read after that. Both maps begin with digits and letters and differ in what follows.
 */
#include "model/CodeTable.h"

#include <array>
#include <unordered_map>

namespace {

using G = ECodeGroup;

// Letters, digits and punctuation must stay three unbroken blocks in this order, because the
// accessors cut them out by count. Codes need not be unique: 'K' and '^' share "-.-", and the
// order in which the decode maps are filled settles which one is read back.
constexpr std::array<SCodeRow, 58> kRows{{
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
}};

// These two counts must match the blocks in kRows, or Digits() and Punctuation() begin at the
// wrong row.
constexpr std::size_t kLetterCount = 26;
constexpr std::size_t kDigitCount = 10;

// Punctuation mode matches in this order, which differs from the button order at "%" "(" ")".
constexpr std::string_view kPunctuationMatchOrder = "\"#+&=/-@_%)(;*!$:'?,.";

// A code and the letters it is read as in pro-sign mode, two or three of them: ".-.-." is A (".-")
// and R (".-.") sent without a gap.
struct SProSign {
    const char* pszCode;
    const char* pszLetters;
};

// Pro-sign mode; "BI", "CQ", "CL" and "SOS" decode but belong to no character.
constexpr std::array<SProSign, 25> kProSigns{{
    {".-..-.", "AF"},     {".-.-..", "AL"},  {".-.-.", "AR"},    {".-...", "AS"},
    {"-.....", "BI"},     {"-...-", "BT"},   {"-.-.--.-", "CQ"}, {"-.-..-..", "CL"},
    {"-..-.", "DN"},      {"-....-", "DU"},  {"........", "HH"}, {"..--.-", "IQ"},
    {"-.-.-", "KA"},      {"-.--.-", "KK"},  {"-.--.", "KN"},    {"-.-.-.", "KR"},
    {"...-.-", "SK"},     {"...-.", "SN"},   {"...-..-", "SX"},  {"---...", "OS"},
    {".----.", "WG"},     {"..--..", "IMI"}, {"--..--", "MIM"},  {".-.-.-", "AAA"},
    {"...---...", "SOS"},
}};

} // namespace

// The array lasts as long as the program, so this span and those cut from it stay valid.
std::span<const SCodeRow> CCodeTable::Rows() {
    return kRows;
}

std::span<const SCodeRow> CCodeTable::Letters() {
    return Rows().first(kLetterCount);
}

std::span<const SCodeRow> CCodeTable::Digits() {
    return Rows().subspan(kLetterCount, kDigitCount);
}

// Begins at row 36 and runs to the end, so a punctuation row added at the end of kRows is included
// without a change here.
std::span<const SCodeRow> CCodeTable::Punctuation() {
    return Rows().subspan(kLetterCount + kDigitCount);
}

const SCodeRow* CCodeTable::FindRow(char ch) {
    // Indexed by byte: every character of every text goes through here.
    static const std::array<const SCodeRow*, 256> rowOfByte = [] {
        // All entries start as null, which is the answer for a byte without a row.
        std::array<const SCodeRow*, 256> rows{};
        for (const SCodeRow& row : kRows) {
            const auto upper = static_cast<unsigned char>(row.chCharacter);
            rows[upper] = &row;
            // kRows holds capitals only; the second entry lets 'k' and 'K' give the same row.
            if (upper >= 'A' && upper <= 'Z')
                rows[upper - 'A' + 'a'] = &row;
        }
        return rows;
    }();
    // Where char is signed, bytes from 0x80 up are negative; the cast keeps them from indexing
    // before the array.
    return rowOfByte[static_cast<unsigned char>(ch)];
}

// A character without a row gives an empty view, so callers need no null check. Otherwise the view
// refers to a literal in kRows and does not expire.
std::string_view CCodeTable::CodeOf(char ch) {
    const SCodeRow* row = FindRow(ch);
    return row ? std::string_view(row->pszCode) : std::string_view();
}

namespace {

using CDecodeMap = std::unordered_map<std::string_view, std::string_view>;

// The lookups in their matching order; emplace keeps the first entry of a code.
CDecodeMap BuildDecodeMap(bool proSigns) {
    CDecodeMap decode;
    // The map holds views, not strings, so its one-character values need storage that outlasts
    // this call. This static string has one character per row, and addRow points into it: 'C'
    // becomes the view of length 1 at index 2.
    static const std::string kCharacters = [] {
        std::string characters;
        for (const SCodeRow& row : kRows)
            characters += row.chCharacter;
        return characters;
    }();
    const auto addRow = [&](const SCodeRow& row) {
        const std::size_t at = kCharacters.find(row.chCharacter);
        decode.emplace(row.pszCode, std::string_view(kCharacters).substr(at, 1));
    };
    for (const SCodeRow& row : CCodeTable::Digits())
        addRow(row);
    // Letters go in before any punctuation so that they win a shared code: "-.-" is read as K.
    for (const SCodeRow& row : CCodeTable::Letters())
        addRow(row);
    if (proSigns) {
        for (const SProSign& sign : kProSigns)
            decode.emplace(sign.pszCode, sign.pszLetters);
    } else {
        // The row is used without a null check, so every character of kPunctuationMatchOrder needs
        // a row in kRows. '^' is not among them, as its code already belongs to K.
        for (char ch : kPunctuationMatchOrder)
            addRow(*CCodeTable::FindRow(ch));
    }
    return decode;
}

} // namespace

// The first call builds both maps, whichever mode it asks for. The code must match as a whole:
// "...-.-" gives "*" in punctuation mode and "SK" in pro-sign mode, and an unknown code gives an
// empty string.
std::string CCodeTable::CodeToText(std::string_view code, bool proSigns) {
    static const CDecodeMap punctuation = BuildDecodeMap(false);
    static const CDecodeMap signs = BuildDecodeMap(true);
    const CDecodeMap& decode = proSigns ? signs : punctuation;
    const auto it = decode.find(code);
    return it == decode.end() ? std::string() : std::string(it->second);
}
