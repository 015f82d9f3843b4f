#pragma once

#include "contest/ContestFormat.h"

#include <string>
#include <vector>

// A logged exchange against the one the station sent, as contest loggers compare them:
// field by field, a number read with cut numbers (T and O for 0, A for 1, E for 5, N for 9,
// so 5NN is 599 and TT7 is 7) and its leading zeros ignored, a word in either case. A report
// left out where the format begins with one is taken as 599, as loggers fill it in.
class CExchangeComparer {
public:
    explicit CExchangeComparer(const CContestFormat& format) : m_format(format) {}

    // The fields of a logged exchange, each in the form it is compared in: "5nn t14" gives
    // "599" and "14". Empty when the number of fields is not the format's.
    std::vector<std::string> Normalized(const std::string& exchange) const;
    // Whether the two exchanges hold the same fields.
    bool Same(const std::string& logged, const std::string& sent) const;

    // A number as cut numbers give it, without leading zeros ("0" for zero); the field as it
    // is, in capitals, when it is not a number.
    static std::string Number(const std::string& field);

private:
    CContestFormat m_format;
};
