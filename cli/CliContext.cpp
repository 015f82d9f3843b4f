/*
 * Reports errors in one form for the commands and fetches the text they work on, from the
 * arguments or else from standard input. Usage and Fail return the exit status, so a caller can
 * pass it straight on.
 */
#include "cli/CliContext.h"

#include "cli/DescriptorStreamBuf.h"
#include "model/AnsiCodePage.h"

#include <istream>
#include <ostream>

namespace {

std::string Join(const std::vector<std::string>& words) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            joined += ' ';
        joined += words[i];
    }
    return joined;
}

} // namespace

int CCliContext::Usage(const std::string& message) const {
    m_err << kProgram << ": " << message << "\n";
    m_err << "Try 'quillon-cli --help' for more information.\n";
    return 2;
}

int CCliContext::Fail(const std::string& message) const {
    m_err << kProgram << ": " << message << "\n" << std::flush;
    return 1;
}

bool CCliContext::TakeText(const std::vector<std::string>& words, std::string& text) const {
    if (!words.empty()) {
        text = CAnsiCodePage::FromUtf8(Join(words));
        return true;
    }
    std::string utf8;
    char chunk[65536];
    // The last read usually fails for want of a full chunk though bytes came, so gcount is asked
    // too: 70000 bytes come as 65536 and then 4464.
    while (m_in.read(chunk, sizeof chunk) || m_in.gcount() > 0)
        utf8.append(chunk, static_cast<std::size_t>(m_in.gcount()));
    // The plain end of input sets eof and fail but not bad.
    if (m_in.bad()) {
        const std::string why = CDescriptorStreamBuf::ErrorTextOf(m_in);
        Fail("standard input: " + (why.empty() ? std::string("read error") : why));
        return false;
    }
    text = CAnsiCodePage::FromUtf8(utf8);
    return true;
}
