/*
 * Reads a list of call signs, one a line, with '#' starting a comment. Each line is cut at the
 * comment, trimmed, put in capitals and checked, and the first bad line ends the reading with an
 * error.
 */
#include "model/CallList.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace {

std::string Trimmed(const std::string& text) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto start = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    // In a text of blanks only, start is at the end and end at the beginning, so the test gives an
    // empty string and not a reversed range.
    return start < end ? std::string(start, end) : std::string();
}

bool IsCall(const std::string& call) {
    if (call.size() < CCallList::kMinLength || call.size() > CCallList::kMaxLength)
        return false;
    const bool hasDigit =
        std::any_of(call.begin(), call.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return hasDigit && std::all_of(call.begin(), call.end(), [](unsigned char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
           });
}

} // namespace

bool CCallList::Parse(const std::string& text, std::vector<std::string>& calls,
                      std::string& error) {
    calls.clear();
    std::set<std::string> seen;
    std::istringstream lines(text);
    std::string line;
    // Counts blank and comment lines too, so that the number in the error matches the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. " k1ab # club" becomes
        // "k1ab", then "K1AB".
        std::string call = Trimmed(line.substr(0, line.find('#')));
        if (call.empty())
            continue;
        std::transform(call.begin(), call.end(), call.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (!IsCall(call)) {
            error =
                "line " + std::to_string(number) + " is not a call sign: '" + Trimmed(line) + "'";
            return false;
        }
        // Compared after the change to capitals, so "k1ab" and "K1AB" count as one; the first
        // keeps its place in the order.
        if (seen.insert(call).second)
            calls.push_back(call);
    }
    if (calls.empty()) {
        error = "the list holds no call signs";
        return false;
    }
    return true;
}
