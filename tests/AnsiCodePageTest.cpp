#include "model/AnsiCodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiCodePage, MapsUnicodeToTheEightBitCodePage) {
    const struct {
        const char* utf8;
        const char* ansi;
    } kCases[] = {
        {"Morse", "Morse"},
        {"caf\xc3\xa9", "caf\xe9"},                 // é is 0xE9
        {"\xe2\x82\xac 5", "\x80 5"},               // the euro sign is 0x80
        {"\xe2\x80\x9cQ\xe2\x80\x9d", "\x93Q\x94"}, // curly quotes
        {"\xe6\x97\xa5", "?"},                      // outside the code page
        {"\xf0\x9f\x93\xbb", "?"},                  // one "?" for a character outside the BMP
        {"A\r\nB", "A\r\nB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(CAnsiCodePage::FromUtf8(c.utf8), c.ansi);
    }
}

TEST(AnsiCodePage, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(CAnsiCodePage::FromUnicode(CAnsiCodePage::ToUnicode(all)), all);
    EXPECT_EQ(CAnsiCodePage::ToUtf8("\x80"), "\xe2\x82\xac");
}

} // namespace
