/*
 * Simulates a run as a timeline of messages between the operator and a pile of callers. The
 * operator's sending methods add a transmission and put a Heard item on the agenda for the moment
 * it ends; AdvanceTo runs the items that are due, so nobody answers until time is moved on. Hear
 * reads the over, changes the callers' states and has them reply through Transmit, while Wait lets
 * them speak up in silence. Choices are drawn from m_random, so adding, dropping or reordering a
 * draw changes the run a seed gives.
 */
#include "contest/ContestEngine.h"

#include "sound/keying/KeyingOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>

namespace {

// The streams each part of the run draws from; a message's hand and a caller's fading have
// one each, counted from these.
enum EStream : std::uint64_t {
    // kWorldCalls becomes 2. Messages count up from 2^32 and callers from 2^33, so the two ranges
    // cannot meet before 2^32 messages. CContestAudio::kBandStream takes 7 of the same seed, so a
    // new stream here must keep clear of that number.
    kDecisions = 1,
    kWorldCalls,
    kHands = std::uint64_t(1) << 32,
    kFading = std::uint64_t(2) << 32
};

constexpr double kRiseMs = 4;
constexpr double kWaitSeconds = 2.5;      // the callers call again after this much silence
constexpr double kHoldSeconds = 15;       // the callers hold for a keying operator this long
constexpr int kMostUnanswered = 2;        // a caller who answered repeats this often, then leaves
constexpr double kCorrectionShare = 0.75; // of nearly right calls that get a correction
// Bounds the loop in Arrive for one invitation; a worked station that comes back uses up a pass
// just as a new caller does.
constexpr int kMostArrivals = 12;

constexpr std::array<std::string_view, 16> kNames{"BOB",  "ANNA", "JOHN", "MARIA", "KEN",  "SUE",
                                                  "PETE", "LISA", "HANS", "YUKI",  "IVAN", "ELSA",
                                                  "TOM",  "RITA", "JOSE", "NINA"};
constexpr std::array<std::string_view, 12> kQths{"ROME",  "OSLO",   "LIMA",  "PERTH",
                                                 "KOBE",  "GRAZ",   "TURKU", "DAKAR",
                                                 "QUITO", "AUSTIN", "LEEDS", "PORTO"};
constexpr std::array<std::string_view, 8> kRigs{"IC7300", "K3",  "FT991", "TS590",
                                                "FT817",  "KX2", "IC705", "FTDX10"};

// Reading word by word also trims the ends and folds each run of white space into one blank: "  de
// k1ab " becomes "DE K1AB". Text of white space alone gives an empty string, which SendOperator
// and Keyed drop.
std::string Upper(const std::string& text) {
    std::string upper;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (!upper.empty())
            upper += ' ';
        for (char c : word)
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// IsPartialCall asks here first, or QTH? would be taken for a pattern of calls beginning with QTH.
bool IsQuestionWord(const std::string& word) {
    for (const char* question : {"NR?", "AGN?", "HW?", "CALL?", "QTH?", "NAME?", "RST?", "QRZ?"}) {
        if (word == question)
            return true;
    }
    return false;
}

bool IsRepeatRequest(const std::string& word) {
    for (const char* request : {"?", "AGN", "AGN?", "NR?", "RPT", "CALL?"}) {
        if (word == request)
            return true;
    }
    return false;
}

// A number of an exchange, perhaps in cut numbers: 5NN, T14, 599, 1N.
bool IsExchangeNumber(const std::string& word) {
    // The first character must be a digit or T as well, so ANNA, though made of cut letters alone,
    // stays a name.
    const bool cut = word.find_first_not_of("0123456789TNAEO") == std::string::npos;
    return cut && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == 'T');
}

bool IsCallLike(const std::string& word) {
    // The number test has to come first: 5NN is long enough and holds both a digit and letters,
    // and would otherwise pass for a call.
    if (word.size() < 3 || IsExchangeNumber(word))
        return false;
    bool letter = false;
    bool digit = false;
    for (const char c : word) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            letter = true;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c != '/')
            return false;
    }
    return letter && digit;
}

// A call with parts unheard: "W1?", "?ABC", "DL?XY".
bool IsPartialCall(const std::string& word) {
    if (word.find('?') == std::string::npos || IsQuestionWord(word))
        return false;
    std::size_t known = 0;
    for (const char c : word) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '/')
            ++known;
        else if (c != '?')
            return false;
    }
    // Two heard characters are the least to go by: "W1?" is a pattern, "W?" is not.
    return known >= 2;
}

// Whether the call fits a pattern whose '?' stands for any run of characters.
bool Fits(std::string_view pattern, std::string_view call) {
    if (pattern.empty())
        return call.empty();
    if (pattern.front() == '?') {
        // Tries every length the '?' may cover, from nothing to the whole rest. For "DL?XY"
        // against DL3AXY the rest is 3AXY: skipping 0 or 1 fails, skipping 2 leaves XY, which
        // fits. The pattern must use up the whole call, so "W1" alone does not fit W1AB.
        for (std::size_t skip = 0; skip <= call.size(); ++skip) {
            if (Fits(pattern.substr(1), call.substr(skip)))
                return true;
        }
        return false;
    }
    return !call.empty() && call.front() == pattern.front() &&
           Fits(pattern.substr(1), call.substr(1));
}

// Levenshtein distance with a single row. Until column j is written, row[j] still belongs to the
// previous character of a, and diagonal keeps what row[j - 1] held before it was overwritten. A
// wrong, missing or extra character costs 1 each.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

CContestEngine::CContestEngine(const SContestSettings& settings)
    : m_settings(settings), m_format(settings.mode), m_log(m_format),
      m_random(CBandRandom::StreamSeed(settings.nSeed, kDecisions)) {
    // Calls are folded once here because Hear and NextCall compare them character by character
    // with text already in capitals.
    m_settings.strMyCall = Upper(m_settings.strMyCall);
    m_settings.nActivity = std::clamp(m_settings.nActivity, SContestSettings::kMinActivity,
                                      SContestSettings::kMaxActivity);
    for (std::string& call : m_settings.calls)
        call = Upper(call);
    // NextCall tells its two sources apart by this pointer: it is set only when the settings bring
    // no list of calls.
    if (m_settings.calls.empty())
        m_pWorldCalls = std::make_unique<CWorldCallSigns>(static_cast<std::uint32_t>(
            CBandRandom::StreamSeed(settings.nSeed, kWorldCalls) & 0xffffffffu));
}

std::vector<SContestTransmission> CContestEngine::TransmissionsByTime() const {
    // A copy is sorted, and messages that begin together keep the order they were made in.
    // m_transmissions itself stays in order of making, which is not always order of time, since
    // reaction delays differ.
    std::vector<SContestTransmission> sorted = m_transmissions;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SContestTransmission& a, const SContestTransmission& b) {
                         return a.dBegin < b.dBegin;
                     });
    return sorted;
}

// Runs the items due by the target, including those that running items add on the way, and does
// not go past the run's length. The clock never moves back, even for an earlier time.
void CContestEngine::AdvanceTo(double seconds) {
    const double target = std::min(seconds, m_settings.dSeconds);
    while (!m_agenda.empty() && m_agenda.begin()->first.first <= target) {
        const auto first = m_agenda.begin();
        const double time = first->first.first;
        const SAgendaItem item = first->second;
        // Taken off the agenda before it runs, since Run may schedule further items and the loop
        // starts from begin() again.
        m_agenda.erase(first);
        m_dNow = std::max(m_dNow, time);
        Run(item, time);
    }
    m_dNow = std::max(m_dNow, target);
}

void CContestEngine::Schedule(double time, SAgendaItem item) {
    // Items at or after the run's end are dropped. The running count in the key keeps items of
    // equal time in the order they were scheduled.
    if (time < m_settings.dSeconds)
        m_agenda.emplace(std::pair{time, m_nAgendaCount++}, std::move(item));
}

void CContestEngine::Run(const SAgendaItem& item, double time) {
    if (item.kind == SAgendaItem::EKind::Heard) {
        // Messages sent back to back are one over: the callers answer when it ends.
        m_strOver += (m_strOver.empty() ? "" : " ") + item.strText;
        // Another message is still on the air or queued. If one ends at 3.0 s and the next at 4.2
        // s, the item at 3.0 only adds its text, and the item at 4.2 hears both as one over.
        if (m_dOperatorFree > time)
            return;
        const std::string over = std::move(m_strOver);
        // A moved-from string may hold anything, and the next over must start empty.
        m_strOver.clear();
        Hear(over, time);
    } else if (item.nGeneration == m_nGeneration)
        Wait(time);
}

// --- the operator -------------------------------------------------------------------

void CContestEngine::Cq() {
    Record("cq");
    SendOperator(m_format.Cq(m_settings.strMyCall));
}

void CContestEngine::SetCallField(const std::string& text) {
    const std::string upper = Upper(text);
    // Compared after folding, so setting the same text again, or the same in small letters, adds
    // no action.
    if (upper != m_strCallField)
        Record("call", upper);
    m_strCallField = upper;
}

void CContestEngine::SetExchangeField(const std::string& text) {
    const std::string upper = Upper(text);
    if (upper != m_strExchangeField)
        Record("exchange", upper);
    m_strExchangeField = upper;
}

void CContestEngine::SendExchange() {
    Record("send-exchange");
    // The serial is one more than the contacts in the log, so the exchange can be sent again with
    // the same number until Tu logs the contact: with 4 logged, it stays 5.
    SendOperator(m_format.Exchange(
        m_strCallField, m_settings.strMyCall, static_cast<int>(m_log.Contacts().size()) + 1,
        m_settings.nMyZone, Upper(m_settings.strMyName), Upper(m_settings.strMyQth)));
}

void CContestEngine::Tu() {
    if (Finished())
        return;
    Record("tu");
    if (!m_strCallField.empty()) {
        // The caller's true call and exchange are read now, while it still counts as answered;
        // once the TU is heard it is Logged and Working returns -1. With nobody answered, the
        // contact is logged with both left empty.
        const int working = Working();
        const std::string trueCall = working >= 0 ? m_callers[working].strCall : "";
        const std::string trueExchange = working >= 0 ? m_callers[working].strExchange : "";
        m_log.Add(m_dNow, m_strCallField, m_strExchangeField, trueCall, trueExchange);
        m_strCallField.clear();
        m_strExchangeField.clear();
    }
    SendOperator(m_format.Tu(m_settings.strMyCall));
}

void CContestEngine::SendMyCall() {
    Record("my-call");
    SendOperator(m_settings.strMyCall);
}

void CContestEngine::SendHisCall() {
    Record("his-call");
    SendOperator(m_strCallField);
}

void CContestEngine::Agn() {
    Record("agn");
    SendOperator("AGN");
}

void CContestEngine::Qrs() {
    Record("qrs");
    SendOperator("QRS");
}

void CContestEngine::Send(const std::string& text) {
    const std::string upper = Upper(text);
    if (!upper.empty())
        Record("send", upper);
    SendOperator(upper);
}

void CContestEngine::Keying() {
    if (Finished())
        return;
    Record("keying");
    // The callers hear the operator on the air and hold: whatever they waited for is
    // void, and they wait anew, for an over that may never come, only once it is long past.
    ++m_nGeneration;
    // The waits just voided need one to replace them, or the callers would stay silent until the
    // next over ends.
    Schedule(m_dNow + kHoldSeconds, {SAgendaItem::EKind::Wait, {}, m_nGeneration});
}

void CContestEngine::Keyed(const std::string& text, double begin, double end) {
    const std::string upper = Upper(text);
    if (upper.empty() || Finished())
        return;
    // Written directly, as Record has no place for the begin and end of the keying.
    m_actions.push_back({m_dNow, "keyed", upper, 0, begin, end});
    SContestTransmission sent;
    sent.dBegin = begin;
    sent.dSeconds = std::max(0.0, end - begin);
    sent.strStation = m_settings.strMyCall;
    sent.strText = upper;
    sent.nWpm = m_settings.nWpm;
    m_transmissions.push_back(sent);
    m_dOperatorFree = std::max(m_dOperatorFree, end);
    ++m_nGeneration;
    // An over reported after its end is heard now and not in the past, so no caller answers before
    // the moment it was reported.
    Schedule(std::max(end, m_dNow), {SAgendaItem::EKind::Heard, upper, 0});
}

void CContestEngine::Record(const char* pszAction, const std::string& text) {
    if (!Finished())
        m_actions.push_back({m_dNow, pszAction, text, 0});
}

// Sends a text as the operator's next message and plans the moment the callers have heard it.
// Sending changes no caller; that happens in Hear, once AdvanceTo reaches the end of the over.
void CContestEngine::SendOperator(const std::string& text) {
    if (text.empty() || Finished())
        return;
    SContestTransmission sent;
    // Queues behind the operator's own last message: sent at 10.0 s while that one lasts until
    // 11.5, this one begins at 11.5. A message that would begin at or after the run's end is
    // dropped, but one begun in time is kept whole.
    sent.dBegin = std::max(m_dNow, m_dOperatorFree);
    if (sent.dBegin >= m_settings.dSeconds)
        return;
    sent.strStation = m_settings.strMyCall;
    sent.strText = text;
    sent.nWpm = m_settings.nWpm;
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = sent.nWpm;
    options.dRiseMs = kRiseMs;
    sent.dSeconds = CKeyedSignal::CountSeconds(text, options, sent.fist);
    m_transmissions.push_back(sent);
    m_dOperatorFree = sent.End();
    // Voids the waits scheduled so far, so the callers do not speak up as if the operator had been
    // silent.
    ++m_nGeneration;
    Schedule(sent.End(), {SAgendaItem::EKind::Heard, text, 0});
}

// --- the callers --------------------------------------------------------------------

int CContestEngine::Working() const {
    // The index counts only while its caller is Answered, so users of this method need not check
    // the state themselves.
    if (m_nWorking >= 0 && m_callers[m_nWorking].state == SContestCaller::EState::Answered)
        return m_nWorking;
    return -1;
}

// Gives indices into m_callers without those who are Logged or Gone. Callers leave by their state
// and are never erased, so an index keeps its meaning for the whole run; m_nWorking and the
// nStation of a transmission rely on that.
std::vector<int> CContestEngine::Present() const {
    std::vector<int> present;
    for (std::size_t i = 0; i < m_callers.size(); ++i) {
        const auto state = m_callers[i].state;
        if (state == SContestCaller::EState::Calling || state == SContestCaller::EState::Answered)
            present.push_back(static_cast<int>(i));
    }
    return present;
}

double CContestEngine::ReactionDelay() {
    // Drawn anew for each reply, so the callers of a pile begin at different moments and overlap.
    return m_random.Between(0.2, 0.9);
}

// Sorts the words of an over into flags and calls, then acts on the first meaning that applies:
// CQ, TU to the answered caller, a partial call, a whole call, a repeat or slower speed, and last
// an invitation. Each later test relies on the earlier ones having returned.
void CContestEngine::Hear(const std::string& text, double time) {
    bool cq = false, tu = false, repeat = false, qrs = false, invitation = false;
    std::vector<std::string> calls;
    std::vector<std::string> partials;
    // A word takes the first branch that fits, so the operator's own call is an invitation and not
    // a caller's call. Words that fit none, such as 5NN, are passed over.
    for (const std::string& word : Words(text)) {
        if (word == "CQ")
            cq = true;
        else if (word == "TU")
            tu = true;
        else if (word == "QRS")
            qrs = true;
        else if (word == m_settings.strMyCall || word == "QRZ?")
            invitation = true;
        else if (IsRepeatRequest(word))
            repeat = true;
        else if (IsPartialCall(word))
            partials.push_back(word);
        else if (IsCallLike(word))
            calls.push_back(word);
    }
    const int working = Working();
    if (cq) {
        // A new CQ: whoever was answered and not given a TU gives up.
        if (working >= 0)
            m_callers[working].state = SContestCaller::EState::Gone;
        m_nWorking = -1;
        Invite(time, true);
        return;
    }
    // The contact is closed by a TU without a call, or with the caller's own call first. With a
    // different call in front it is not closed, and the over is read on below.
    if (tu && working >= 0 && (calls.empty() || calls.front() == m_callers[working].strCall)) {
        m_callers[working].state = SContestCaller::EState::Logged;
        m_nWorking = -1;
        if (m_format.IsContest()) {
            Invite(time, true);
        } else {
            // Outside a contest the caller says goodbye and nobody new is invited; the next caller
            // arrives only with a CQ.
            Transmit(working, "TU 73", time + ReactionDelay());
            WaitAfterCallers(time);
        }
        return;
    }
    if (!partials.empty()) {
        // Only the first partial call is used. Callers it does not fit keep silent, and so does
        // one already answered, even if its call fits.
        for (const int i : Present()) {
            if (m_callers[i].state == SContestCaller::EState::Calling &&
                Fits(partials.front(), m_callers[i].strCall)) {
                // The slower speed stays with the caller and never falls below 5: from 20,
                // repeated requests give 14, 10, 7 and 5.
                if (qrs)
                    m_callers[i].nWpm =
                        std::max(5, static_cast<int>(std::lround(m_callers[i].nWpm * 0.7)));
                Call(i, time + ReactionDelay());
            }
        }
        WaitAfterCallers(time);
        return;
    }
    if (!calls.empty()) {
        HearCall(calls.front(), qrs, time);
        return;
    }
    if (repeat || qrs) {
        // During a contact only the answered caller repeats itself; otherwise the whole pile calls
        // again.
        if (working >= 0) {
            Repeat(working, time + ReactionDelay(), qrs);
        } else {
            for (const int i : Present()) {
                if (qrs)
                    m_callers[i].nWpm =
                        std::max(5, static_cast<int>(std::lround(m_callers[i].nWpm * 0.7)));
                Call(i, time + ReactionDelay());
            }
        }
        WaitAfterCallers(time);
        return;
    }
    if (tu || invitation) {
        // TU with no one answered, the operator's call alone, QRZ?: the pile calls.
        if (m_format.IsContest() || working < 0)
            Invite(time, m_format.IsContest());
        return;
    }
    // Even an over that meant nothing to the callers has voided their waits, so a new one is
    // needed to keep them calling.
    WaitAfterCallers(time);
}

// Finds whom a call is meant for. An exact match is answered at once; failing that, the nearest
// call may answer with a correction; if none is near, nobody replies until the next wait.
void CContestEngine::HearCall(const std::string& call, bool qrs, double time) {
    const int working = Working();
    int exact = -1;
    int nearest = -1;
    std::size_t nearestDistance = 3; // a call two edits off is nearly right, no further
    for (const int i : Present()) {
        const std::string& own = m_callers[i].strCall;
        if (own == call) {
            exact = i;
            break;
        }
        const std::size_t distance = EditDistance(own, call);
        // The distance must also be less than half the call's length: a call of four characters
        // allows one edit, one of five or six allows two. Of equally near calls the first stays.
        if (distance < nearestDistance && 2 * distance < own.size()) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (exact >= 0) {
        // Sending the answered caller's call again asks for a repeat, so it sends its last message
        // and its count of unanswered messages goes on.
        if (exact == working) {
            Repeat(exact, time + ReactionDelay(), qrs);
        } else {
            if (working >= 0)
                m_callers[working].state = SContestCaller::EState::Gone;
            SContestCaller& caller = m_callers[exact];
            caller.state = SContestCaller::EState::Answered;
            caller.nUnanswered = 0;
            if (qrs)
                caller.nWpm = std::max(5, static_cast<int>(std::lround(caller.nWpm * 0.7)));
            m_nWorking = exact;
            SendExchangeOf(exact, time + ReactionDelay());
        }
    } else if (nearest >= 0 && m_random.Uniform() < kCorrectionShare) {
        // In a contest the corrected caller sends its exchange along with its call and becomes the
        // one being worked. Otherwise it only gives its call again and keeps its state, so the
        // operator still has to answer it correctly.
        SContestCaller& caller = m_callers[nearest];
        const double begin = time + ReactionDelay();
        if (m_format.IsContest()) {
            if (working >= 0 && working != nearest)
                m_callers[working].state = SContestCaller::EState::Gone;
            caller.state = SContestCaller::EState::Answered;
            caller.nUnanswered = 0;
            m_nWorking = nearest;
            Transmit(nearest, caller.strCall + " " + caller.strCall + " " + caller.strExchangeSent,
                     begin);
        } else {
            Transmit(nearest, "DE " + caller.strCall + " " + caller.strCall + " K", begin);
        }
    }
    WaitAfterCallers(time);
}

// Called after a silence, and only while no operator message or keying has come since the item was
// scheduled: Run compares the generations first.
void CContestEngine::Wait(double time) {
    const int working = Working();
    if (working >= 0) {
        SContestCaller& caller = m_callers[working];
        // Counted before the test: the first and second silence bring a repeat, the third makes
        // the caller leave.
        if (++caller.nUnanswered > kMostUnanswered) {
            caller.state = SContestCaller::EState::Gone;
            m_nWorking = -1;
        } else {
            Repeat(working, time + ReactionDelay(), false);
        }
    }
    // working still holds its value from the top, so in the round in which the answered caller
    // gives up the pile keeps silent; it may call from the next wait on.
    for (const int i : Present()) {
        SContestCaller& caller = m_callers[i];
        if (caller.state != SContestCaller::EState::Calling)
            continue;
        // Patience runs from arrival and not from the last call, so calling again does not prolong
        // a caller's stay.
        if (time - caller.dArrived > caller.dPatienceSeconds)
            caller.state = SContestCaller::EState::Gone;
        else if (working < 0 && m_random.Uniform() < 0.85)
            Call(i, time + ReactionDelay());
    }
    WaitAfterCallers(time);
}

void CContestEngine::WaitAfterCallers(double time) {
    // Must follow the round's replies, as it counts from the end of the last one: at 10 s, with
    // replies lasting until 12.4, the wait falls at 14.9. With nobody present nothing is
    // scheduled, and the band stays quiet until the operator acts.
    if (!Present().empty())
        Schedule(std::max(time, m_dCallersEnd) + kWaitSeconds,
                 {SAgendaItem::EKind::Wait, {}, m_nGeneration});
}

void CContestEngine::Invite(double time, bool arrivals) {
    // Those out of patience leave first, so that the pile is made up to its size.
    for (SContestCaller& caller : m_callers) {
        if (caller.state == SContestCaller::EState::Calling &&
            time - caller.dArrived > caller.dPatienceSeconds)
            caller.state = SContestCaller::EState::Gone;
    }
    // Arrivals join before the pile is listed, so they call in this same round.
    if (arrivals)
        Arrive(time);
    for (const int i : Present()) {
        if (m_callers[i].state == SContestCaller::EState::Calling)
            Call(i, time + ReactionDelay());
    }
    WaitAfterCallers(time);
}

void CContestEngine::Arrive(double time) {
    const auto calling = [this] {
        return std::count_if(m_callers.begin(), m_callers.end(), [](const SContestCaller& c) {
            return c.state == SContestCaller::EState::Calling;
        });
    };
    // Outside a contest there is one caller at a time, and a new one comes only when nobody is
    // calling or being worked.
    if (!m_format.IsContest()) {
        if (Present().empty())
            AddCaller(time);
        return;
    }
    // The wanted size of the pile, counting those already in it. With an activity of 4, a draw of
    // 0.6 gives 1 + 2 = 3, so with one caller still there two more arrive.
    const int target = 1 + static_cast<int>(m_random.Uniform() * m_settings.nActivity);
    for (int made = 0; calling() < target && made < kMostArrivals; ++made) {
        // Now and then a station worked before calls again, not knowing it is in the log.
        std::vector<int> logged;
        for (std::size_t i = 0; i < m_callers.size(); ++i) {
            if (m_callers[i].state == SContestCaller::EState::Logged)
                logged.push_back(static_cast<int>(i));
        }
        if (!logged.empty() && m_random.Uniform() < 0.02) {
            SContestCaller& again =
                m_callers[logged[static_cast<std::size_t>(m_random.Uniform() * logged.size())]];
            // It comes back with the call, exchange, pitch and speed it had; only its patience and
            // its count start afresh.
            again.state = SContestCaller::EState::Calling;
            again.dArrived = time;
            again.nUnanswered = 0;
            continue;
        }
        const std::size_t before = m_callers.size();
        AddCaller(time);
        if (m_callers.size() == before)
            break; // no call left to come
    }
}

// Gives a call not heard in this run, or an empty string when there is none, upon which AddCaller
// adds nobody and Arrive stops.
std::string CContestEngine::NextCall() {
    const auto used = [this](const std::string& call) {
        if (call == m_settings.strMyCall)
            return true;
        // Callers who are Gone or Logged are still in the list, so their calls count as used too,
        // and a call listed twice in the settings comes only once.
        return std::any_of(m_callers.begin(), m_callers.end(),
                           [&call](const SContestCaller& c) { return c.strCall == call; });
    };
    if (m_pWorldCalls) {
        // Bounds the search, should the generator keep giving used calls.
        for (int attempt = 0; attempt < 50; ++attempt) {
            std::string call = m_pWorldCalls->Next();
            if (!used(call))
                return call;
        }
        return {};
    }
    // A list: a call drawn from those not heard yet in this run.
    std::vector<std::size_t> fresh;
    for (std::size_t i = 0; i < m_settings.calls.size(); ++i) {
        if (!used(m_settings.calls[i]))
            fresh.push_back(i);
    }
    if (fresh.empty())
        return {};
    return m_settings.calls[fresh[static_cast<std::size_t>(m_random.Uniform() * fresh.size())]];
}

void CContestEngine::AddCaller(double time) {
    std::string call = NextCall();
    if (call.empty())
        return;
    CBandRandom& r = m_random;
    SContestCaller caller;
    caller.strCall = std::move(call);
    const bool contest = m_format.IsContest();
    const bool single = m_settings.mode == EContestMode::Single;
    // Within the passband, clear of the operator's own pitch by a tenth of it.
    caller.dPitchOffsetHz =
        std::round(r.Between(0.1, 0.4) * m_settings.dPassbandHz * (r.Uniform() < 0.5 ? -1 : 1));
    // Speeds follow the operator's. At 30 words per minute contest callers key at about 23 to 36,
    // others at 21 to 30; in Single mode they keep to 10 to 13 and are not faster than the
    // operator.
    const double wpm = m_settings.nWpm;
    if (single)
        caller.nWpm = static_cast<int>(std::min(wpm, std::floor(r.Between(10, 14))));
    else if (contest)
        caller.nWpm = std::clamp(static_cast<int>(std::lround(wpm * r.Between(0.75, 1.2))), 10, 50);
    else
        caller.nWpm = std::clamp(static_cast<int>(std::lround(wpm * r.Between(0.7, 1.0))), 8, 40);
    // Matters for Single, where a very slow operator would pull the caller below 5; the other
    // modes are clamped higher already.
    caller.nWpm = std::max(caller.nWpm, 5);
    caller.dAmplitude = contest ? r.Between(0.25, 1.0) : r.Between(0.7, 1.0);
    // One draw split in three: half the callers are steady, three in ten fade slowly and two in
    // ten fast.
    const double fading = r.Uniform();
    caller.fading = fading < 0.5   ? SBandConditions::EQsb::Off
                    : fading < 0.8 ? SBandConditions::EQsb::Slow
                                   : SBandConditions::EQsb::Fast;
    caller.dPatienceSeconds = contest ? r.Between(20, 60) : 600;
    caller.dSpread = single ? r.Between(0, 0.04) : r.Between(0, 0.12);
    caller.dWeighting = single ? 1 : r.Between(0.9, 1.15);
    caller.bCallsTwice = !contest || r.Uniform() < 0.3;
    caller.dArrived = time;
    // Numbered by the index the caller is about to get, so this must come before the push_back.
    caller.nFadingSeed = CBandRandom::StreamSeed(m_settings.nSeed, kFading + m_callers.size());
    MakeExchange(caller);
    // May move the stored callers, so no reference to one can be held across this method.
    m_callers.push_back(std::move(caller));
}

// A number as callers key it: plainly, with its zeros, or with cut numbers for them.
std::string CContestEngine::CutNumber(int value, int width) {
    // Takes 14 at width 3 through the draw: below 0.4 it is 14, below 0.6 014, and above that T14.
    // From 0.85 on, zeros within the number and nines are cut as well, so 109 becomes 1TN.
    std::string digits = std::to_string(value);
    const double style = m_random.Uniform();
    if (style < 0.4)
        return digits;
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    if (style < 0.6)
        return digits;
    const std::size_t first = digits.find_first_not_of('0');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '0' && (style >= 0.85 || i < first))
            digits[i] = 'T';
        else if (digits[i] == '9' && style >= 0.85)
            digits[i] = 'N';
    }
    return digits;
}

void CContestEngine::MakeExchange(SContestCaller& caller) {
    CBandRandom& r = m_random;
    const auto pick = [&r](const auto& table) {
        return std::string(table[static_cast<std::size_t>(r.Uniform() * table.size())]);
    };
    const double progress = m_settings.dSeconds > 0 ? caller.dArrived / m_settings.dSeconds : 0;
    // Drawn in every mode, though only Wpx and Sprint use it; moving it into those cases would
    // shift the later draws of the others. The range grows with the run: up to 300 at its start,
    // 550 halfway and 800 at its end.
    const int serial = 1 + static_cast<int>(r.Uniform() * (300 + 500 * progress));
    switch (m_settings.mode) {
    case EContestMode::Wpx:
        // strExchange is the plain form that Tu hands to the log as the truth, strExchangeSent the
        // form that is keyed, perhaps with cut numbers.
        caller.strExchange = "599 " + std::to_string(serial);
        caller.strExchangeSent = "5NN " + CutNumber(serial, 3);
        return;
    case EContestMode::CqWw: {
        const int zone = 1 + static_cast<int>(r.Uniform() * 40);
        caller.strExchange = "599 " + std::to_string(zone);
        caller.strExchangeSent = "5NN " + CutNumber(zone, 2);
        return;
    }
    case EContestMode::Sprint: {
        const std::string name = pick(kNames);
        caller.strExchange = std::to_string(serial) + " " + name;
        caller.strExchangeSent = CutNumber(serial, 3) + " " + name;
        return;
    }
    case EContestMode::Single:
    case EContestMode::Qso:
        break;
    }
    // The casts cut off the fraction, so the first digit is 4 or 5 and the second 5 to 9: draws of
    // 4.7 and 8.2 give 489.
    const std::string report = std::to_string(static_cast<int>(r.Between(4, 6))) +
                               std::to_string(static_cast<int>(r.Between(5, 10))) + "9";
    const std::string name = pick(kNames);
    if (m_settings.mode == EContestMode::Single) {
        caller.strExchange = report + " " + name;
        caller.strExchangeSent = "UR RST " + report + " " + report + " NAME " + name + " " + name;
        return;
    }
    const std::string qth = pick(kQths);
    const std::string rig = pick(kRigs);
    caller.strExchange = report + " " + name + " " + qth + " " + rig;
    caller.strExchangeSent = "R TNX FER CALL UR RST " + report + " " + report + " NAME " + name +
                             " " + name + " QTH " + qth + " " + qth + " RIG " + rig + " HW?";
}

std::string CContestEngine::CallMessage(const SContestCaller& caller) const {
    if (!m_format.IsContest())
        return m_settings.strMyCall + " DE " + caller.strCall + " " + caller.strCall + " K";
    return caller.bCallsTwice ? caller.strCall + " " + caller.strCall : caller.strCall;
}

void CContestEngine::Call(int index, double begin) {
    Transmit(index, CallMessage(m_callers[index]), begin);
}

void CContestEngine::SendExchangeOf(int index, double begin) {
    const SContestCaller& caller = m_callers[index];
    if (m_format.IsContest()) {
        Transmit(index, caller.strExchangeSent, begin);
        return;
    }
    const std::string header = m_settings.strMyCall + " DE " + caller.strCall;
    Transmit(index, header + " " + caller.strExchangeSent + " " + header + " KN", begin);
}

void CContestEngine::Repeat(int index, double begin, bool slower) {
    SContestCaller& caller = m_callers[index];
    if (slower)
        caller.nWpm = std::max(5, static_cast<int>(std::lround(caller.nWpm * 0.7)));
    // The last message may be a call, an exchange or a correction, and is repeated word for word.
    // A caller that has sent nothing yet falls back on its call.
    if (caller.strLastSent.empty())
        Call(index, begin);
    else
        Transmit(index, caller.strLastSent, begin);
}

void CContestEngine::Transmit(int index, const std::string& text, double begin) {
    // Left before anything changes, so strLastSent and m_dCallersEnd speak only of messages really
    // sent.
    if (begin >= m_settings.dSeconds)
        return;
    SContestCaller& caller = m_callers[index];
    SContestTransmission sent;
    sent.dBegin = begin;
    sent.nStation = index;
    sent.strStation = caller.strCall;
    sent.strText = text;
    sent.nWpm = caller.nWpm;
    sent.dPitchOffsetHz = caller.dPitchOffsetHz;
    sent.dAmplitude = caller.dAmplitude;
    sent.fading = caller.fading;
    sent.nFadingSeed = caller.nFadingSeed;
    // Each message gets its own seed from its place in the list, so this must come before the
    // push_back. The operator's messages count too, so one more of them shifts the seeds of the
    // callers' later ones.
    sent.fist = {caller.dSpread, caller.dWeighting,
                 CBandRandom::StreamSeed(m_settings.nSeed, kHands + m_transmissions.size())};
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = sent.nWpm;
    options.dRiseMs = kRiseMs;
    sent.dSeconds = CKeyedSignal::CountSeconds(text, options, sent.fist);
    caller.strLastSent = text;
    // Callers overlap, so a short message may end before a longer one begun earlier; the latest
    // end is what the next wait counts from.
    m_dCallersEnd = std::max(m_dCallersEnd, sent.End());
    m_transmissions.push_back(sent);
}
