#pragma once

#include "contest/ContestCaller.h"
#include "contest/ContestFormat.h"
#include "contest/ContestLog.h"
#include "contest/ContestScript.h"
#include "contest/ContestSettings.h"
#include "contest/ContestTransmission.h"
#include "model/WorldCallSigns.h"
#include "sound/band/BandRandom.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A pile-up on the air, stepped by time and by the operator's actions. The operator calls
// CQ, sends calls, exchanges, TU and requests; the callers hear each message when it ends
// and answer as people do: a full call gets that station's exchange, a partial call ("W1?")
// a repeat from the callers it fits, AGN or ? a repeat, QRS a slower repeat, a call nearly
// right a correction or silence; a caller not worked in time leaves, and several may call at
// once. Every message any station sends is kept with the time it begins, for a window or a
// renderer to sound. Every decision is drawn from one seed, so the same seed and the same
// actions at the same times give the same messages.
//
// Not thread-safe: one thread steps it and acts.
class CContestEngine {
public:
    explicit CContestEngine(const SContestSettings& settings);

    const SContestSettings& Settings() const { return m_settings; }
    const CContestFormat& Format() const { return m_format; }
    double Now() const { return m_dNow; }
    double EndSeconds() const { return m_settings.dSeconds; }
    bool Finished() const { return m_dNow >= m_settings.dSeconds; }

    // Moves the clock on, the callers answering whatever was due by then; never past the
    // run's end, never back.
    void AdvanceTo(double seconds);

    // The operator's actions, now. Messages queue behind the one being sent, as a keyer's
    // memories do.
    void Cq();                                      // F1
    void SetCallField(const std::string& text);     // what is typed in the call field
    void SetExchangeField(const std::string& text); // and in the exchange field
    void SendExchange();                            // F2: the call field's call and the exchange
    void Tu();                                      // F3: TU, and the contact is logged
    void SendMyCall();                              // F4
    void SendHisCall();                             // F5: the call field
    void Agn();                                     // F8
    void Qrs();
    void Send(const std::string& text); // any text, as code
    // The learner has begun keying by hand: the callers hear it and hold for what comes.
    void Keying();
    // A message the learner keyed by hand, read from the key, between two times.
    void Keyed(const std::string& text, double begin, double end);

    const std::string& CallField() const { return m_strCallField; }
    // The operator's actions so far, each at the time it was taken, as a script that plays
    // the same run again on an engine of the same settings; a field is in it only when it
    // changed.
    const std::vector<CContestScript::SAction>& Actions() const { return m_actions; }
    const std::string& ExchangeField() const { return m_strExchangeField; }

    // Every message sent or due so far, in the order they were decided; each begins no
    // earlier than the moment it was decided.
    const std::vector<SContestTransmission>& Transmissions() const { return m_transmissions; }
    // The same in the order they begin.
    std::vector<SContestTransmission> TransmissionsByTime() const;
    const std::vector<SContestCaller>& Callers() const { return m_callers; }
    const CContestLog& Log() const { return m_log; }
    SContestScore Score() const { return m_log.Score(m_settings.dSeconds); }

private:
    struct SAgendaItem {
        enum class EKind { Heard, Wait } kind;
        std::string strText;       // Heard: the operator's message
        std::uint64_t nGeneration; // Wait: the operator's messages when it was set
    };

    void Record(const char* pszAction, const std::string& text = {});
    void SendOperator(const std::string& text);
    void Schedule(double time, SAgendaItem item);
    void Run(const SAgendaItem& item, double time);
    void Hear(const std::string& text, double time);
    void HearCall(const std::string& call, bool qrs, double time);
    void Wait(double time);
    void Invite(double time, bool arrivals);
    void Arrive(double time);
    void AddCaller(double time);
    std::string NextCall();
    void Repeat(int index, double time, bool slower);
    void Call(int index, double time);
    void SendExchangeOf(int index, double time);
    void Transmit(int index, const std::string& text, double begin);
    void WaitAfterCallers(double time);
    double ReactionDelay();
    int Working() const;
    std::vector<int> Present() const;
    std::string CallMessage(const SContestCaller& caller) const;
    void MakeExchange(SContestCaller& caller);
    std::string CutNumber(int value, int width);

    SContestSettings m_settings;
    CContestFormat m_format;
    CContestLog m_log;
    CBandRandom m_random;
    std::unique_ptr<CWorldCallSigns> m_pWorldCalls;
    std::vector<SContestCaller> m_callers;
    std::vector<SContestTransmission> m_transmissions;
    std::map<std::pair<double, std::uint64_t>, SAgendaItem> m_agenda;
    std::uint64_t m_nAgendaCount = 0;
    double m_dNow = 0;
    double m_dOperatorFree = 0;      // when the operator's last message ends
    std::uint64_t m_nGeneration = 0; // the operator's messages so far
    double m_dCallersEnd = 0;        // when the callers' last messages end
    std::string m_strOver;           // the operator's messages heard so far in this over
    int m_nWorking = -1;             // the caller who answered, waiting for the TU
    std::string m_strCallField;
    std::string m_strExchangeField;
    std::size_t m_nNextListCall = 0;
    std::vector<CContestScript::SAction> m_actions;
};
