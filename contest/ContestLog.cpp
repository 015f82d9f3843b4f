/*
 * Judges each contact as it is logged and counts the verdicts into a score. Add settles a
 * contact's status once, against the contacts already held, so the order of logging matters; the
 * score and the rates are worked out afresh from the kept list on every call.
 */
#include "contest/ContestLog.h"

#include "contest/ExchangeComparer.h"

#include <algorithm>

std::string_view CContestLog::StatusName(EContactStatus status) {
    switch (status) {
    case EContactStatus::Ok:
        return "ok";
    case EContactStatus::BustedCall:
        return "busted_call";
    case EContactStatus::BustedExchange:
        return "busted_exchange";
    case EContactStatus::NotInLog:
        return "not_in_log";
    case EContactStatus::Dup:
        break;
    }
    return "dup";
}

// The reference returned points into m_contacts, and a later Add may move the elements, so it must
// not be held across calls.
const SContestContact& CContestLog::Add(double time, const std::string& call,
                                        const std::string& exchange, const std::string& trueCall,
                                        const std::string& trueExchange) {
    SContestContact contact{time, call, trueCall, exchange, trueExchange, EContactStatus::Ok};
    const bool before =
        std::any_of(m_contacts.begin(), m_contacts.end(),
                    [&call](const SContestContact& c) { return c.strCall == call; });
    // The first test that holds decides: a repeated call is a dup even if it is also wrong, and an
    // empty true call must be caught before the comparison, which would make it a busted call.
    if (before)
        contact.status = EContactStatus::Dup;
    else if (trueCall.empty())
        contact.status = EContactStatus::NotInLog;
    else if (call != trueCall)
        contact.status = EContactStatus::BustedCall;
    else if (!CExchangeComparer(m_format).Same(exchange, trueExchange))
        contact.status = EContactStatus::BustedExchange;
    m_contacts.push_back(contact);
    return m_contacts.back();
}

SContestScore CContestLog::Score(double runSeconds) const {
    SContestScore score;
    for (const SContestContact& contact : m_contacts) {
        ++score.nClaimed;
        switch (contact.status) {
        case EContactStatus::Ok:
            ++score.nVerified;
            break;
        case EContactStatus::BustedCall:
            ++score.nBustedCalls;
            break;
        case EContactStatus::BustedExchange:
            ++score.nBustedExchanges;
            break;
        case EContactStatus::NotInLog:
            ++score.nNotInLog;
            break;
        case EContactStatus::Dup:
            ++score.nDups;
            break;
        }
    }
    // Busted exchanges and dups earn nothing and cost nothing: 7 verified, 1 busted call, 1 not in
    // the log and 1 dup give 7 - 1 - 1 = 5 points.
    score.nPoints = std::max(0, score.nVerified - score.nBustedCalls - score.nNotInLog);
    if (runSeconds > 0)
        score.dRatePerHour = score.nClaimed * 3600.0 / runSeconds;
    return score;
}

double CContestLog::RatePerHourAt(double time, double windowSeconds) const {
    if (windowSeconds <= 0)
        return 0;
    // Early in the run the window is cut off at 0 and the rate taken over the shorter span: at 120
    // s with a window of 300 s, 4 contacts give 4 * 3600 / 120 = 120 an hour.
    const double from = std::max(0.0, time - windowSeconds);
    const auto count =
        std::count_if(m_contacts.begin(), m_contacts.end(),
                      [&](const SContestContact& c) { return c.dTime > from && c.dTime <= time; });
    const double span = time - from;
    return span > 0 ? count * 3600.0 / span : 0;
}
