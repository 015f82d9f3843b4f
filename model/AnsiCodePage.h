#pragma once

#include <QString>
#include <string>
#include <string_view>

// Windows-1252, the 8-bit code page of exercise files and of every text handed to the
// Morse core. Characters it cannot hold become "?".
class CAnsiCodePage {
public:
    static std::string FromUnicode(const QString& text);
    static std::string FromUtf8(std::string_view utf8);
    static std::string FromUtf16(std::u16string_view utf16);
    static QString ToUnicode(std::string_view ansi);
    static std::string ToUtf8(std::string_view ansi);
};
