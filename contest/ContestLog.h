#pragma once

#include "contest/ContestFormat.h"

#include <string>
#include <string_view>
#include <vector>

// How a logged contact stands against the log of the station it was made with, as a contest's
// checkers judge it.
enum class EContactStatus {
    Ok,
    BustedCall,     // the station was worked, but its call is logged wrong
    BustedExchange, // the call is right, the exchange is not
    NotInLog,       // no station has the operator in its log for this contact
    Dup             // the call was logged before
};

struct SContestContact {
    double dTime = 0; // seconds from the start
    std::string strCall;
    std::string strTrueCall; // empty when no station answered
    std::string strExchange;
    std::string strTrueExchange;
    EContactStatus status = EContactStatus::Ok;
};

struct SContestScore {
    int nClaimed = 0;  // contacts logged
    int nVerified = 0; // of them, those that stand
    // A contact that stands is a point; a busted call or one not in the other's log costs
    // a point more, as the checkers take it off; never below 0.
    int nPoints = 0;
    double dRatePerHour = 0; // contacts logged an hour over the run
    int nBustedCalls = 0;
    int nBustedExchanges = 0;
    int nNotInLog = 0;
    int nDups = 0;
};

// The operator's log and the score it makes.
class CContestLog {
public:
    explicit CContestLog(const CContestFormat& format) : m_format(format) {}

    static std::string_view StatusName(EContactStatus status);

    // Judges and keeps a contact: trueCall and trueExchange are the station's that got the
    // operator's TU, empty when none had answered.
    const SContestContact& Add(double time, const std::string& call, const std::string& exchange,
                               const std::string& trueCall, const std::string& trueExchange);

    const std::vector<SContestContact>& Contacts() const { return m_contacts; }
    // Over a run of this many seconds.
    SContestScore Score(double runSeconds) const;
    // Contacts logged an hour in the window of windowSeconds ending at a time, for a plot
    // of the rate over the run.
    double RatePerHourAt(double time, double windowSeconds) const;

private:
    CContestFormat m_format;
    std::vector<SContestContact> m_contacts;
};
