/*
 * Converts text between Unicode and single bytes of Windows-1252. The UTF-8 and UTF-16 forms go
 * through QString, so two functions for one character each hold the whole mapping. One table
 * serves both ways: indexed by byte for reading, searched for writing.
 */
#include "model/AnsiCodePage.h"

#include <QList>
#include <array>

namespace {

// 0x80 to 0x9F; the five holes of the code page map to themselves as C1 controls.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char FromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // The place in the table gives the byte: 0x20AC stands at index 0 and becomes 0x80. A code
    // point that is not in the table, 0x0080 among them, falls through to '?'.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

char16_t ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

} // namespace

std::string CAnsiCodePage::FromUnicode(const QString& text) {
    std::string ansi;
    ansi.reserve(static_cast<std::size_t>(text.size()));
    // Goes by code points and not UTF-16 units, so a character outside the basic plane gives one
    // '?' and not two.
    for (char32_t codePoint : text.toUcs4())
        ansi += FromCodePoint(codePoint);
    return ansi;
}

std::string CAnsiCodePage::FromUtf8(std::string_view utf8) {
    return FromUnicode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string CAnsiCodePage::FromUtf16(std::u16string_view utf16) {
    return FromUnicode(QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size())));
}

QString CAnsiCodePage::ToUnicode(std::string_view ansi) {
    QString text;
    text.reserve(static_cast<qsizetype>(ansi.size()));
    // char may be signed; without the cast 0xE9 could turn negative and miss its code point.
    for (char byte : ansi)
        text += QChar(ToCodePoint(static_cast<unsigned char>(byte)));
    return text;
}

std::string CAnsiCodePage::ToUtf8(std::string_view ansi) {
    return ToUnicode(ansi).toStdString();
}
