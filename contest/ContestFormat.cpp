/*
 * Turns a run's mode into text: its name, the fields a logged exchange holds and the messages the
 * operator's keys send. Each result depends only on the mode and the arguments. A new mode needs
 * its name in kNames, its cases in the switches and a decision in IsContest.
 */
#include "contest/ContestFormat.h"

#include <cstdio>
#include <iterator>

// The index in kNames is cast to the mode, so the names must stay in the enum's order: "sprint" is
// at index 2 and gives Sprint. The match is exact, case included.
std::optional<EContestMode> CContestFormat::FromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name)
            return static_cast<EContestMode>(i);
    }
    return std::nullopt;
}

std::string_view CContestFormat::Name() const {
    return kNames[static_cast<std::size_t>(m_mode)];
}

bool CContestFormat::IsContest() const {
    return m_mode == EContestMode::Wpx || m_mode == EContestMode::CqWw ||
           m_mode == EContestMode::Sprint;
}

std::vector<CContestFormat::EField> CContestFormat::Fields() const {
    switch (m_mode) {
    case EContestMode::Wpx:
    case EContestMode::CqWw:
        return {EField::Number, EField::Number};
    case EContestMode::Sprint:
        return {EField::Number, EField::Word};
    case EContestMode::Single:
        return {EField::Number, EField::Word};
    case EContestMode::Qso:
        break;
    }
    return {EField::Number, EField::Word, EField::Word, EField::Word};
}

std::string CContestFormat::Cq(const std::string& myCall) const {
    if (IsContest())
        return "CQ TEST " + myCall + " " + myCall;
    return "CQ CQ DE " + myCall + " " + myCall + " K";
}

std::string CContestFormat::Exchange(const std::string& hisCall, const std::string& myCall,
                                     int serial, int zone, const std::string& name,
                                     const std::string& qth) const {
    char number[16];
    // At least three digits: 7 becomes 007, while 1234 stays 1234. Only the WPX text uses it; a
    // sprint sends its serial number unpadded.
    std::snprintf(number, sizeof number, "%03d", serial);
    // The space goes with the call, so an empty call leaves no gap in front: the WPX text is then
    // just "5NN 007".
    const std::string call = hisCall.empty() ? "" : hisCall + " ";
    switch (m_mode) {
    case EContestMode::Wpx:
        return call + "5NN " + number;
    case EContestMode::CqWw:
        return call + "5NN " + std::to_string(zone);
    case EContestMode::Sprint:
        return call + std::to_string(serial) + " " + name;
    case EContestMode::Single:
        return call + "DE " + myCall + " UR 599 599 NAME " + name + " " + name + " K";
    case EContestMode::Qso:
        break;
    }
    return call + "DE " + myCall + " TNX FER CALL UR RST 599 599 NAME " + name + " QTH " + qth +
           " HW? " + call + "DE " + myCall + " K";
}

std::string CContestFormat::Tu(const std::string& myCall) const {
    if (IsContest())
        return "TU " + myCall;
    return "TU 73";
}
