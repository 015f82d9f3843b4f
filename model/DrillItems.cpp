/*
 * Turns text into a list of drill items, split at white space or line by line. Both routes put
 * each word through one shared step that capitalises it, checks it and appends it. Reading stops
 * at the first refusal with the earlier items still in the list, so the returned bool, not the
 * list, tells whether the text was good.
 */
#include "model/DrillItems.h"

#include "model/CodeTable.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// Empty when the word is an item, else why not.
std::string Refusal(const std::string& word) {
    if (word.size() > CDrillItems::kMaxItemLength)
        return "'" + word + "' is longer than " + std::to_string(CDrillItems::kMaxItemLength) +
               " characters";
    for (const char ch : word) {
        if (CCodeTable::FindRow(ch) == nullptr)
            return "'" + word + "' holds a character that has no code";
    }
    return {};
}

bool Take(std::string word, std::vector<std::string>& items, std::string& error,
          const std::string& where) {
    // Capitals come before the check, so the code lookup and any message see the word as it would
    // be stored. The unsigned char parameter matters: std::toupper is undefined for a negative
    // char.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (const std::string refusal = Refusal(word); !refusal.empty()) {
        error = where + refusal;
        return false;
    }
    if (items.size() == CDrillItems::kMaxItems) {
        error = "a drill holds at most " + std::to_string(CDrillItems::kMaxItems) + " items";
        return false;
    }
    items.push_back(std::move(word));
    return true;
}

bool AnyItem(const std::vector<std::string>& items, std::string& error) {
    if (items.empty())
        error = "there are no items to drill";
    return !items.empty();
}

} // namespace

bool CDrillItems::FromText(const std::string& text, std::vector<std::string>& items,
                           std::string& error) {
    items.clear();
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (!Take(word, items, error, ""))
            return false;
    }
    return AnyItem(items, error);
}

bool CDrillItems::FromLines(const std::string& text, std::vector<std::string>& items,
                            std::string& error) {
    items.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
        const auto start = std::find_if_not(line.begin(), line.end(), isBlank);
        // base() points one past the last non-blank: "  QRZ " gives start 2 and end 5. On a blank
        // line start is the line's end and end its beginning, hence the >= below.
        const auto end = std::find_if_not(line.rbegin(), line.rend(), isBlank).base();
        if (start >= end)
            continue;
        if (!Take(std::string(start, end), items, error, "line " + std::to_string(number) + ": "))
            return false;
    }
    return AnyItem(items, error);
}

std::vector<std::string> CDrillItems::FromCharacters(const std::string& characters) {
    std::vector<std::string> items;
    for (const char ch : characters)
        items.emplace_back(1, ch);
    return items;
}
