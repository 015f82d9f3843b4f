/*
 * Reads key logs into events and writes events back as log lines. The four public parsers all end
 * in Parse, which strips comments, has ParseLine read one line at a time and checks that time does
 * not go back; the paddles flag decides whether dit and dah lines are allowed. The first bad line
 * ends the reading with an error. Writing goes through FormatEvent, whose lines are in the form
 * that ParseLine accepts.
 */
#include "sending/KeyEventLog.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

// Carriage returns count as blanks, so logs with Windows line ends read the same. The result is a
// view into the caller's text, as are those of Words.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The words of a line, blanks and tabs between them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        auto end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos)
            end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word must be used up: "12.5ms" stops at the m and is refused. from_chars also reads
// "inf", "nan" and negative numbers, which the last checks turn away.
bool ParseTime(std::string_view word, double& ms) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), ms);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() &&
           std::isfinite(ms) && ms >= 0;
}

// What one line says, or why it cannot be read; paddles allows the dit and dah lines.
std::string ParseLine(std::string_view line, bool paddles, SKeyEvent& event) {
    const std::vector<std::string_view> words = Words(line);
    const char* expected =
        paddles ? "'MS down', 'MS up' or 'MS dit|dah down|up'" : "'MS down' or 'MS up'";
    if (words.size() < 2 || words.size() > (paddles ? 3u : 2u))
        return std::string("expected ") + expected;
    if (!ParseTime(words[0], event.dTimeMs))
        return "'" + std::string(words[0]) + "' is not a time in milliseconds";
    event.line = EKeyLine::Straight;
    // Three words get this far only when paddles is set.
    if (words.size() == 3) {
        if (words[1] == "dit")
            event.line = EKeyLine::Dit;
        else if (words[1] == "dah")
            event.line = EKeyLine::Dah;
        else
            return "'" + std::string(words[1]) + "' is not dit or dah";
    }
    const std::string_view state = words.back();
    if (state != "down" && state != "up")
        return "'" + std::string(state) + "' is not down or up";
    event.bDown = state == "down";
    return {};
}

CKeyEventLog::SResult Parse(std::istream& in, bool paddles) {
    CKeyEventLog::SResult result;
    std::string line;
    int number = 0;
    double lastMs = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so an error names the line as an editor shows
        // it.
        ++number;
        std::string_view text = line;
        text = Trim(text.substr(0, text.find('#')));
        if (text.empty())
            continue;
        SKeyEvent event;
        std::string error = ParseLine(text, paddles, event);
        // Equal times pass; 100 followed by 90 does not.
        if (error.empty() && event.dTimeMs < lastMs)
            error = "the time goes back, below the line before";
        // Events read before the bad line are dropped, so a faulty line never yields half a log.
        if (!error.empty()) {
            result.events.clear();
            result.error = "line " + std::to_string(number) + ": " + error;
            return result;
        }
        lastMs = event.dTimeMs;
        result.events.push_back(event);
    }
    // getline also stops at the normal end of the log; bad() is set only when reading itself
    // failed.
    if (in.bad())
        result.error = "the log could not be read";
    return result;
}

} // namespace

CKeyEventLog::SResult CKeyEventLog::ParseKeys(std::istream& in) {
    return Parse(in, false);
}

CKeyEventLog::SResult CKeyEventLog::ParsePaddles(std::istream& in) {
    return Parse(in, true);
}

CKeyEventLog::SResult CKeyEventLog::ParseKeys(const std::string& text) {
    std::istringstream in(text);
    return Parse(in, false);
}

CKeyEventLog::SResult CKeyEventLog::ParsePaddles(const std::string& text) {
    std::istringstream in(text);
    return Parse(in, true);
}

std::string CKeyEventLog::FormatEvent(const SKeyEvent& event) {
    char time[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale.
    const auto result = std::to_chars(time, time + sizeof time, event.dTimeMs);
    std::string line(time, result.ptr);
    if (event.line == EKeyLine::Dit)
        line += " dit";
    else if (event.line == EKeyLine::Dah)
        line += " dah";
    return line + (event.bDown ? " down" : " up");
}

void CKeyEventLog::Write(std::ostream& out, const std::vector<SKeyEvent>& events) {
    for (const SKeyEvent& event : events)
        out << FormatEvent(event) << '\n';
}

std::string CKeyEventLog::Format(const std::vector<SKeyEvent>& events) {
    std::ostringstream out;
    Write(out, events);
    return out.str();
}
