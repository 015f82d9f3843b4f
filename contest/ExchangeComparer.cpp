/*
 * Reduces contest exchanges to lists of comparable fields, so that two match when their lists are
 * equal. Same normalises both sides, and Normalized picks Number or Upper for each field by the
 * format's kinds, in order.
 */
#include "contest/ExchangeComparer.h"

#include <cctype>
#include <sstream>

namespace {

char CutDigit(char c) {
    switch (c) {
    case 'T':
    case 'O':
        return '0';
    case 'A':
        return '1';
    case 'E':
        return '5';
    case 'N':
        return '9';
    default:
        return c;
    }
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// One character that is no digit even as a cut number makes the whole field a word: TT7 becomes
// 007 and then 7, but TEST stops at S and comes back unchanged.
std::string CExchangeComparer::Number(const std::string& field) {
    std::string digits;
    for (const char c : Upper(field)) {
        const char digit = CutDigit(c);
        if (!std::isdigit(static_cast<unsigned char>(digit)))
            return Upper(field);
        digits += digit;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return digits.empty() ? digits : "0";
    return digits.substr(first);
}

std::vector<std::string> CExchangeComparer::Normalized(const std::string& exchange) const {
    std::vector<std::string> fields;
    std::istringstream words(exchange);
    for (std::string word; words >> word;)
        fields.push_back(word);
    const std::vector<CContestFormat::EField> kinds = m_format.Fields();
    if (m_format.StartsWithReport() && fields.size() + 1 == kinds.size())
        fields.insert(fields.begin(), "599");
    if (fields.size() != kinds.size())
        return {};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] =
            kinds[i] == CContestFormat::EField::Number ? Number(fields[i]) : Upper(fields[i]);
    return fields;
}

bool CExchangeComparer::Same(const std::string& logged, const std::string& sent) const {
    const std::vector<std::string> a = Normalized(logged);
    // Two exchanges with a wrong field count both normalise to an empty list, and must not match
    // for that.
    return !a.empty() && a == Normalized(sent);
}
