/*
 * Exercises the contest engine from the outside: it acts as the operator, moves the simulated
 * clock and checks what callers send, what the log says of a contact, how scripts read and write,
 * and what the rendered sound holds. Most engine tests wrap an engine in CTestOperator, whose
 * Listen finds a caller's reply by scanning the engine's list of transmissions and moves the clock
 * as it goes. A contact runs in a fixed order: CQ, answer with call and exchange, fill in the
 * fields, TU, then a short advance of the clock before the log is read. The seed in the settings
 * fixes a run, so replies, scripts and samples can be compared exactly between engines.
 */
#include "contest/ContestEngine.h"
#include "contest/ContestAudio.h"
#include "contest/ContestScript.h"
#include "contest/ExchangeComparer.h"
#include "receive/MorseReceiver.h"
#include "sound/band/BandConditions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A run with the calls given and one caller at a time, so that who answers is known.
SContestSettings Settings(std::vector<std::string> calls, std::uint64_t seed = 7,
                          EContestMode mode = EContestMode::Wpx) {
    SContestSettings settings;
    settings.mode = mode;
    // One caller at a time lets a test treat the first reply after its message as the reply of the
    // station it is working.
    settings.nActivity = 1;
    settings.nSeed = seed;
    // TheLogJudgesEachContact divides by these 300 seconds in its expected hourly rate, so a
    // change here has to be made there too.
    settings.dSeconds = 300;
    settings.calls = std::move(calls);
    return settings;
}

// The operator of a test: acts, then listens until a caller has sent or a deadline passes.
class CTestOperator {
public:
    explicit CTestOperator(CContestEngine& engine) : m_engine(engine) {}

    // The next message a caller begins within the seconds after the operator's last message
    // ends, the clock moved to its end; nothing when none begins.
    std::optional<SContestTransmission> Listen(double seconds = 2.0) {
        // The window counts from the end of the operator's latest message, not from the engine's
        // present time. Listening twice with no message in between therefore looks at the same
        // stretch again, and m_nSeen keeps a reply already returned from being found a second
        // time.
        const double from = OperatorEnd();
        m_engine.AdvanceTo(from + seconds);
        for (std::size_t i = m_nSeen; i < m_engine.Transmissions().size(); ++i) {
            const SContestTransmission& sent = m_engine.Transmissions()[i];
            // The window is half open: with the operator's end at 10 s and 2 seconds to listen, a
            // call begun at 10.0 counts and one begun at 12.0 does not. A call begun while the
            // operator was still sending is passed over.
            if (sent.nStation != SContestTransmission::kOperator && sent.dBegin >= from &&
                sent.dBegin < from + seconds) {
                // The mark is set before the clock moves on to the end of the reply, so a message
                // added during that advance is still unseen at the next Listen, while those
                // already in the list are skipped.
                m_nSeen = m_engine.Transmissions().size();
                m_engine.AdvanceTo(sent.End());
                return sent;
            }
        }
        m_nSeen = m_engine.Transmissions().size();
        return std::nullopt;
    }

    // The latest end among the operator's messages, found by a scan of the whole list, or 0 before
    // the first one. Messages sent back to back thus count as one over, heard out to the last of
    // them.
    double OperatorEnd() const {
        double end = 0;
        for (const SContestTransmission& sent : m_engine.Transmissions()) {
            if (sent.nStation == SContestTransmission::kOperator)
                end = std::max(end, sent.End());
        }
        return end;
    }

    // CQ until a caller calls; its message.
    SContestTransmission CallCq() {
        // A CQ may go unanswered, so it is repeated, with the default 2 second window after each.
        // Failing all five is reported without stopping the test, and an empty transmission is
        // returned.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_engine.Cq();
            if (auto heard = Listen())
                return *heard;
        }
        ADD_FAILURE() << "no caller answered five CQs";
        return {};
    }

    // Works the caller who called: his call and the exchange, then his exchange back.
    SContestTransmission Answer(const std::string& call) {
        // The call field has to be set first, since it tells SendExchange whom to address. Nothing
        // is logged here: the test still has to fill in the exchange and send the TU.
        m_engine.SetCallField(call);
        m_engine.SendExchange();
        auto heard = Listen();
        // A missing answer marks the test failed but lets it run on, hence the empty transmission
        // returned below instead of a dereferenced optional.
        EXPECT_TRUE(heard) << "no answer to " << call;
        return heard.value_or(SContestTransmission{});
    }

private:
    CContestEngine& m_engine;
    // Index of the first transmission not yet looked at. It relies on the engine adding new
    // transmissions at the end of its list.
    std::size_t m_nSeen = 0;
};

// A caller's station number is its index in Callers(), and at() throws if the number is not in
// that list. Tests that store the result by value hold a snapshot from that moment: its call and
// exchange stay useful, but its state does not follow the engine.
const SContestCaller& CallerOf(const CContestEngine& engine, const SContestTransmission& sent) {
    return engine.Callers().at(static_cast<std::size_t>(sent.nStation));
}

// Pairs of a logged and a sent exchange that must or must not count as equal. Cut numbers stand
// for digits and leading zeros do not matter: in "5nn tt4" against "599 4", n reads as 9 and t as
// 0, so 599 004 equals 599 4. A0E reads as 105 in the same way. Case is ignored, but a missing or
// extra field is a difference, except for a report left out in a format that has one.
TEST(ExchangeComparer, ComparesAsContestLoggersDo) {
    const struct {
        EContestMode mode;
        const char* logged;
        const char* sent;
        bool same;
    } kCases[] = {
        {EContestMode::Wpx, "599 14", "5NN T14", true},
        {EContestMode::Wpx, "599 014", "5NN 14", true},
        {EContestMode::Wpx, "5nn tt4", "599 4", true},
        {EContestMode::Wpx, "14", "5NN 14", true}, // the report left out is 599
        {EContestMode::Wpx, "599 1N", "599 19", true},
        {EContestMode::Wpx, "599 A0E", "599 105", true},
        {EContestMode::Wpx, "599 15", "5NN 14", false},
        {EContestMode::Wpx, "579 14", "5NN 14", false},
        {EContestMode::Wpx, "599 14 3", "5NN 14", false},
        {EContestMode::Wpx, "", "5NN 14", false},
        {EContestMode::CqWw, "599 5", "5NN T5", true},
        {EContestMode::CqWw, "599 T", "5NN 0", true},
        {EContestMode::Sprint, "14 bob", "T14 BOB", true},
        {EContestMode::Sprint, "14 BOB", "14 ANNA", false},
        {EContestMode::Sprint, "BOB", "14 BOB", false}, // no report to fill in
        {EContestMode::Qso, "579 ANNA OSLO K3", "579 anna oslo k3", true},
        {EContestMode::Qso, "ANNA OSLO K3", "599 ANNA OSLO K3", true},
        {EContestMode::Qso, "579 ANNA OSLO", "579 ANNA OSLO K3", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.logged) + " / " + c.sent);
        // The format made from the mode decides which fields are expected, which is why "BOB"
        // alone fails in Sprint while "14" alone passes in Wpx. The logged text goes first and the
        // sent text second.
        EXPECT_EQ(CExchangeComparer(CContestFormat(c.mode)).Same(c.logged, c.sent), c.same);
    }
}

// What the one caller sends in answer to each of the operator's actions.
TEST(ContestEngine, CallersAnswerTheOperator) {
    // What the reply is measured against: Exchange is the caller's exchange as sent, Call repeats
    // its first call, Same repeats its last message at the same speed, Slower repeats that text at
    // fewer words per minute, and Nothing means that no caller begins within the window.
    enum class EAnswer { Exchange, Call, Same, Slower, Nothing };
    const struct {
        const char* name;
        bool worked; // the caller has answered and sent its exchange before the action
        // A plain function pointer, so the lambdas in the table cannot capture and get the engine
        // and the caller's call as arguments. A returned text that is not empty marks the one case
        // in which the operator sends nothing.
        std::string (*act)(CContestEngine&, const std::string& call);
        EAnswer answer;
    } kCases[] = {
        {"full call", false,
         [](CContestEngine& e, const std::string& call) {
             e.SetCallField(call);
             e.SendExchange();
             return std::string();
         },
         EAnswer::Exchange},
        {"his call alone", false,
         [](CContestEngine& e, const std::string& call) {
             e.SetCallField(call);
             e.SendHisCall();
             return std::string();
         },
         EAnswer::Exchange},
        {"partial that fits", false,
         [](CContestEngine& e, const std::string& call) {
             e.Send(call.substr(0, 2) + "?");
             return std::string();
         },
         EAnswer::Call},
        {"partial that does not fit", false,
         [](CContestEngine& e, const std::string&) {
             e.Send("QQ9?");
             return std::string();
         },
         EAnswer::Nothing},
        {"a call far from his", false,
         [](CContestEngine& e, const std::string&) {
             e.SetCallField("ZZ9ZZZ");
             e.SendExchange();
             return std::string();
         },
         EAnswer::Nothing},
        {"AGN while calling", false,
         [](CContestEngine& e, const std::string&) {
             e.Agn();
             return std::string();
         },
         EAnswer::Call},
        {"AGN after his exchange", true,
         [](CContestEngine& e, const std::string&) {
             e.Agn();
             return std::string();
         },
         EAnswer::Same},
        {"? after his exchange", true,
         [](CContestEngine& e, const std::string&) {
             e.Send("?");
             return std::string();
         },
         EAnswer::Same},
        {"QRS after his exchange", true,
         [](CContestEngine& e, const std::string&) {
             e.Qrs();
             return std::string();
         },
         EAnswer::Slower},
        {"silence", false, [](CContestEngine&, const std::string&) { return std::string("quiet"); },
         EAnswer::Nothing},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CContestEngine engine(Settings({"DL1ABC", "K7XYZ", "JA1QRP"}));
        CTestOperator op(engine);
        const SContestTransmission called = op.CallCq();
        const SContestCaller caller = CallerOf(engine, called);
        // The message a repeat is compared with: the first call, or the exchange once the caller
        // has been worked.
        SContestTransmission before = called;
        if (c.worked)
            before = op.Answer(caller.strCall);
        // After silence the window still counts from the end of the CQ, and the call already heard
        // lies behind the operator's mark. A second call begun within those 2 seconds would
        // therefore show up as an answer.
        const bool quiet = !c.act(engine, caller.strCall).empty();
        // Silence: the operator sends nothing, and the caller waits before it calls again.
        const std::optional<SContestTransmission> heard = quiet ? op.Listen(2.0) : op.Listen();
        switch (c.answer) {
        case EAnswer::Exchange:
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->strText, caller.strExchangeSent);
            break;
        case EAnswer::Call:
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->strText, called.strText);
            break;
        case EAnswer::Same:
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->strText, before.strText);
            EXPECT_EQ(heard->nWpm, before.nWpm);
            break;
        case EAnswer::Slower:
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->strText, before.strText);
            EXPECT_LT(heard->nWpm, before.nWpm);
            // Slower keying of the same text must also last longer, which shows that the new speed
            // reaches the timing and not just the speed field.
            EXPECT_GT(heard->dSeconds, before.dSeconds);
            break;
        case EAnswer::Nothing:
            // The streamed text is evaluated just when the expectation fails, that is when heard
            // holds a message, so the dereference does not touch an empty optional.
            EXPECT_FALSE(heard) << heard->strText;
            break;
        }
        // The settings name three stations, so this checks that the one that called is the one
        // that replied. With no reply the call is compared with itself and the line passes.
        EXPECT_EQ(heard ? heard->strStation : caller.strCall, caller.strCall);
    }
}

// A whole contact in every format: the caller's exchange comes in answer to the
// operator's, and logged as the caller sent it, the contact stands.
TEST(ContestEngine, EveryFormatMakesAContact) {
    for (const EContestMode mode : {EContestMode::Wpx, EContestMode::CqWw, EContestMode::Sprint,
                                    EContestMode::Single, EContestMode::Qso}) {
        SCOPED_TRACE(std::string(CContestFormat(mode).Name()));
        SContestSettings settings = Settings({"DL1ABC", "K7XYZ"}, 3, mode);
        settings.dSeconds = 600;
        CContestEngine engine(settings);
        CTestOperator op(engine);
        const SContestCaller caller = CallerOf(engine, op.CallCq());
        const SContestTransmission answer = op.Answer(caller.strCall);
        // A search and not an equality, so that a format may put other words around the exchange.
        EXPECT_NE(answer.strText.find(caller.strExchangeSent), std::string::npos) << answer.strText;
        // strExchange is the form to be logged, while strExchangeSent, used above, is the form
        // that appears in the transmitted text. The comparer bridges differences such as 599 and
        // 5NN.
        engine.SetExchangeField(caller.strExchange);
        engine.Tu();
        // Listening for a tenth of a second moves the clock just past the end of the TU; the log
        // is read after that.
        op.Listen(0.1);
        ASSERT_EQ(engine.Log().Contacts().size(), 1u);
        EXPECT_EQ(engine.Log().Contacts()[0].status, EContactStatus::Ok);
        // The state is read from the engine again because the copy of the caller was taken when it
        // first called.
        EXPECT_EQ(engine.Callers()[static_cast<std::size_t>(answer.nStation)].state,
                  SContestCaller::EState::Logged);
    }
}

// Messages sent back to back are one over: the caller answers once, when it ends.
TEST(ContestEngine, BackToBackMessagesAreOneOver) {
    CContestEngine engine(Settings({"DL1ABC"}));
    CTestOperator op(engine);
    const SContestCaller caller = CallerOf(engine, op.CallCq());
    engine.SetCallField(caller.strCall);
    // The clock does not move between these two calls, so the exchange follows directly on the
    // call. Either message alone would draw the caller's exchange, which makes a doubled answer
    // possible if they were heard as two overs.
    engine.SendHisCall();
    engine.SendExchange();
    const auto heard = op.Listen();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->strText, caller.strExchangeSent);
    EXPECT_FALSE(op.Listen(2.0));
    int answers = 0;
    // Counts over the whole run, whatever Listen skipped: each comparison adds 1 when the station
    // and the text both match.
    for (const SContestTransmission& sent : engine.Transmissions())
        answers += sent.nStation == heard->nStation && sent.strText == caller.strExchangeSent;
    EXPECT_EQ(answers, 1);
}

// What the learner keys by hand is heard as the keyer's messages are, when it ends.
TEST(ContestEngine, AMessageKeyedByHandIsAnswered) {
    CContestEngine engine(Settings({"DL1ABC"}));
    CTestOperator op(engine);
    const SContestCaller caller = CallerOf(engine, op.CallCq());
    const double begin = engine.Now() + 0.5;
    // The keying is placed half a second ahead of the clock and lasts 4 seconds. The reply may not
    // begin before that end, even though the full text is handed over at once.
    engine.Keyed(caller.strCall + " 5nn 1", begin, begin + 4);
    const auto heard = op.Listen();
    ASSERT_TRUE(heard);
    EXPECT_GE(heard->dBegin, begin + 4);
    EXPECT_EQ(heard->strText, caller.strExchangeSent);
    // Index 2 follows from the order of events: the CQ, the caller's call, then this message. It
    // also shows that keyed text is kept in capitals, "5nn" becoming "5NN".
    EXPECT_EQ(engine.Transmissions().at(2).strText, caller.strCall + " 5NN 1");
}

// A call nearly right gets the caller's correction (his call twice and his exchange) or
// silence, each for some seeds.
TEST(ContestEngine, ANearlyRightCallGetsACorrectionOrSilence) {
    int corrections = 0;
    int silences = 0;
    // Whether the caller corrects or stays silent is decided by the seeded chance, so a single
    // seed shows one outcome. Over 24 seeds both have to turn up at least once.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        CContestEngine engine(Settings({"DL1ABC"}, seed));
        CTestOperator op(engine);
        op.CallCq();
        // One letter away from DL1ABC, near enough for the caller to think it is meant, unlike
        // ZZ9ZZZ in the table of answers above.
        engine.SetCallField("DL1ABD");
        engine.SendExchange();
        const auto heard = op.Listen();
        if (!heard) {
            ++silences;
            continue;
        }
        ++corrections;
        const SContestCaller& caller = CallerOf(engine, *heard);
        EXPECT_EQ(heard->strText, "DL1ABC DL1ABC " + caller.strExchangeSent);
    }
    EXPECT_GT(corrections, 0);
    EXPECT_GT(silences, 0);
}

// Unworked, a caller calls again after a pause and leaves once its patience is out.
TEST(ContestEngine, ACallerNotWorkedLeaves) {
    CContestEngine engine(Settings({"DL1ABC"}));
    CTestOperator op(engine);
    const SContestTransmission called = op.CallCq();
    // The operator stays silent from here on, and 200 seconds still lie within the 300 of the run,
    // so the caller leaves through its own patience and not because the contest ends.
    engine.AdvanceTo(200);
    const SContestCaller& caller = CallerOf(engine, called);
    EXPECT_EQ(caller.state, SContestCaller::EState::Gone);
    double last = 0;
    int calls = 0;
    for (const SContestTransmission& sent : engine.Transmissions()) {
        if (sent.nStation == called.nStation) {
            ++calls;
            last = sent.dBegin;
        }
    }
    // More than two calls means the first and at least two repeats.
    EXPECT_GT(calls, 2);
    // Measured from the first call to the beginning of the last one, with 5 seconds of slack
    // beyond the caller's patience.
    EXPECT_LE(last - called.dBegin, caller.dPatienceSeconds + 5);
}

// At activity 9 several answer a CQ, and some of them at once.
TEST(ContestEngine, SeveralCallAtOnceInABusyPile) {
    // No calls are given here, so the engine has to supply the callers itself.
    SContestSettings settings = Settings({});
    settings.nActivity = 9;
    int overlapping = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        settings.nSeed = seed;
        CContestEngine engine(settings);
        engine.Cq();
        engine.AdvanceTo(16);
        std::vector<SContestTransmission> calls;
        for (const SContestTransmission& sent : engine.Transmissions()) {
            if (sent.nStation != SContestTransmission::kOperator)
                calls.push_back(sent);
        }
        for (std::size_t i = 0; i < calls.size(); ++i) {
            for (std::size_t j = i + 1; j < calls.size(); ++j) {
                // Two messages overlap when each begins before the other ends. Spans of 3 to 5 s
                // and 4 to 6 s overlap, as 3 < 6 and 4 < 5; spans of 3 to 5 s and 5 to 7 s do not,
                // as 5 < 5 is false.
                if (calls[i].dBegin < calls[j].End() && calls[j].dBegin < calls[i].End()) {
                    ++overlapping;
                    EXPECT_NE(calls[i].strStation, calls[j].strStation);
                    // Signals sent at the same time must differ in pitch, or the listener could
                    // not tell them apart.
                    EXPECT_NE(calls[i].dPitchOffsetHz, calls[j].dPitchOffsetHz);
                }
            }
        }
    }
    EXPECT_GT(overlapping, 0);
}

// Each status of the log, reached once in one run: a contact right, one with the exchange
// wrong, one with the call logged wrong, one no station made and one logged twice.
TEST(ContestEngine, TheLogJudgesEachContact) {
    CContestEngine engine(Settings({"DL1ABC", "K7XYZ", "JA1QRP", "VK2AB", "G4XYZ"}));
    CTestOperator op(engine);
    // Works whoever answers the CQ and returns the true call. An argument left empty is filled
    // with the caller's own data, so a test states just what is to be logged wrong.
    const auto work = [&](const std::string& loggedCall, const std::string& exchange) {
        const SContestTransmission called = op.CallCq();
        const SContestCaller caller = CallerOf(engine, called);
        op.Answer(caller.strCall);
        // The caller was answered with its right call; the field is changed just before the TU.
        // The fault is thus in the log alone, and the caller's behaviour on the air stays the same
        // in every use.
        engine.SetCallField(loggedCall.empty() ? caller.strCall : loggedCall);
        engine.SetExchangeField(exchange.empty() ? caller.strExchange : exchange);
        engine.Tu();
        op.Listen(0.1);
        return caller.strCall;
    };
    const std::string first = work("", "");
    work("", "599 9999");
    work("ZZ9ZZ", "");
    // No one has answered since the TU.
    engine.SetCallField("W9NIL");
    engine.SetExchangeField("599 1");
    engine.Tu();
    op.Listen(0.1);
    // Whoever answers this CQ is logged under the call of the first contact. That repeated call is
    // what must make the entry a duplicate.
    work(first, "");

    const std::vector<SContestContact>& log = engine.Log().Contacts();
    ASSERT_EQ(log.size(), 5u);
    // In the order in which the contacts were logged above, so adding or moving a contact there
    // means changing this list as well.
    const EContactStatus kExpected[] = {EContactStatus::Ok, EContactStatus::BustedExchange,
                                        EContactStatus::BustedCall, EContactStatus::NotInLog,
                                        EContactStatus::Dup};
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(log[i].strCall);
        EXPECT_EQ(log[i].status, kExpected[i]);
    }
    EXPECT_EQ(log[2].strCall, "ZZ9ZZ");
    // The log keeps the station really worked beside the call that was typed; for the contact that
    // no station made, it stays empty.
    EXPECT_NE(log[2].strTrueCall, "ZZ9ZZ");
    EXPECT_TRUE(log[3].strTrueCall.empty());
    const SContestScore score = engine.Score();
    EXPECT_EQ(score.nClaimed, 5);
    EXPECT_EQ(score.nVerified, 1);
    // One less two would be -1, so the expected 0 also shows that the score does not fall below
    // zero.
    EXPECT_EQ(score.nPoints, 0); // one point, less two for the busted call and the one not in log
    EXPECT_EQ(score.nBustedCalls, 1);
    EXPECT_EQ(score.nBustedExchanges, 1);
    EXPECT_EQ(score.nNotInLog, 1);
    EXPECT_EQ(score.nDups, 1);
    // Five claimed contacts over the 300 second run give 60 an hour. The claimed count is used,
    // wrong entries and the duplicate included, and the whole run is the divisor, not the time of
    // the last contact.
    EXPECT_DOUBLE_EQ(score.dRatePerHour, 5 * 3600.0 / 300);
    // The rate for a plot: the contacts in the window before a time.
    const double last = log.back().dTime;
    // The arguments are the time and the length of the window before it. A window as long as the
    // time reaches back to the start, so the five contacts count.
    EXPECT_DOUBLE_EQ(engine.Log().RatePerHourAt(last, last), 5 * 3600.0 / last);
    // This window opens at the very time of the first contact, which is then left out: a contact
    // on the opening edge does not count, one on the closing edge does.
    EXPECT_DOUBLE_EQ(engine.Log().RatePerHourAt(last, last - log[0].dTime),
                     4 * 3600.0 / (last - log[0].dTime));
    EXPECT_EQ(engine.Log().RatePerHourAt(log[0].dTime - 0.5, 10), 0);
}

// Two lines share the time 3.5 and have to be played in the order written, since the first fills
// in the call field and the second sends.
const char* const kScript = "0 cq\n"
                            "3.5 call W1?\n"
                            "3.5 send W1?\n"
                            "6 agn\n"
                            "9 my-call\n"
                            "12 qrs\n"
                            "15 cq\n"
                            "30 tu\n";

// Renders the whole run into one buffer of 8000 samples a second with a 600 Hz tone. The decoder
// test depends on both numbers for its pitch and its sample positions.
std::vector<std::int16_t> Render(const CContestEngine& engine, const SBandConditions& band) {
    SKeyingOptions options;
    options.nToneHz = 600;
    options.nSampleRate = 8000;
    CContestAudio audio(engine, options, band);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(audio.TotalFrames()));
    std::size_t done = 0;
    // Blocks of an odd size, so that nothing hangs on the block the band renders in.
    while (std::size_t got = audio.Render(samples.data() + done,
                                          std::min<std::size_t>(777, samples.size() - done)))
        done += got;
    EXPECT_EQ(done, samples.size());
    return samples;
}

// The same seed and script give the same messages at the same times, and the same sound;
// another seed another run.
TEST(ContestEngine, TheSameSeedAndScriptGiveTheSameRun) {
    std::vector<CContestScript::SAction> actions;
    std::string error;
    ASSERT_TRUE(CContestScript::Parse(kScript, actions, error)) << error;
    SBandConditions band = *SBandConditions::Preset("Contest");
    // Slow fading is added to the preset so that the comparison of samples also covers a band that
    // changes over time.
    band.qsb = SBandConditions::EQsb::Slow;
    const auto run = [&](std::uint64_t seed) {
        SContestSettings settings;
        settings.nSeed = seed;
        settings.nActivity = 6;
        settings.dSeconds = 45;
        auto engine = std::make_unique<CContestEngine>(settings);
        CContestScript::Play(actions, *engine);
        return engine;
    };
    const auto a = run(11);
    const auto b = run(11);
    const auto c = run(12);
    // The begin time goes in as text with six decimals, so the lists compare times to a
    // microsecond. Taking the messages by time leaves the order of insertion out of the
    // comparison.
    const auto texts = [](const CContestEngine& e) {
        std::vector<std::string> all;
        for (const SContestTransmission& sent : e.TransmissionsByTime())
            all.push_back(std::to_string(sent.dBegin) + " " + sent.strStation + ": " +
                          sent.strText);
        return all;
    };
    // More than eight messages from a script of eight lines shows that callers took part; two runs
    // without callers would match too easily.
    EXPECT_GT(texts(*a).size(), 8u);
    EXPECT_EQ(texts(*a), texts(*b));
    EXPECT_NE(texts(*a), texts(*c));
    const std::vector<std::int16_t> sound = Render(*a, band);
    EXPECT_EQ(sound, Render(*b, band));
    EXPECT_NE(sound, Render(*c, band));
    // 45 seconds at 8000 samples a second make 360000, the least the sound may hold; a tail beyond
    // the run is allowed.
    EXPECT_GE(sound.size(), 45u * 8000u);
}

// A run taken by hand, stepped as a window steps it (by the sound's clock, a block at a
// time), is kept as its actions; written out and read back, they play the same run again on
// an engine of the same settings, message for message and time for time.
TEST(ContestScript, ARunTakenByHandPlaysAgainFromItsActions) {
    SContestSettings settings;
    settings.nSeed = 21;
    settings.nActivity = 7;
    settings.dSeconds = 40;
    CContestEngine live(settings);
    std::string heard;
    for (int block = 0; block <= 800; ++block) {
        // Block 81 falls at 4.05 s, block 128 at 6.4 s and block 800 at 40 s, the length of the
        // run. The actions below take effect at these block times.
        live.AdvanceTo(block * 400 / 8000.0); // 50 ms blocks of an 8000 Hz sound
        switch (block) {
        case 0:
            live.Cq();
            break;
        case 81:
            // Picks the first station other than the operator's own as the one to work. If no one
            // has called yet, a fixed call is used, so the recorded actions keep the same names
            // either way.
            for (const SContestTransmission& sent : live.TransmissionsByTime()) {
                if (sent.strStation != settings.strMyCall && heard.empty())
                    heard = sent.strStation;
            }
            live.SetCallField(heard.empty() ? "W1AW" : heard);
            live.SetCallField(heard.empty() ? "W1AW" : heard); // unchanged: not kept
            live.SendExchange();
            break;
        case 128:
            // Tells the engine that hand keying has begun, before its text is known. It is an
            // action of its own in the record, since a replay needs it at the same moment.
            live.Keying();
            break;
        case 149:
            // Reported at block 149, which is 7.45 s, for keying that ended shortly before at 7.43
            // s. Its beginning, 6.4 s, is the time of the Keying call at block 128.
            live.Keyed("agn", 6.4, 7.43);
            break;
        case 230:
            // Three actions at one time, 11.5 s. The record has to keep their order, because the
            // TU logs what the exchange field holds.
            live.SetExchangeField("5nn 12");
            live.Tu();
            live.Cq();
            break;
        case 401:
            live.Send("qrs");
            live.SendHisCall();
            break;
        default:
            break;
        }
    }
    std::vector<std::string> names;
    for (const CContestScript::SAction& action : live.Actions())
        names.push_back(action.strAction);
    // Eleven calls were made and ten actions are kept: the second, unchanged SetCallField is
    // missing.
    EXPECT_EQ(names, (std::vector<std::string>{"cq", "call", "send-exchange", "keying", "keyed",
                                               "exchange", "tu", "cq", "send", "his-call"}));

    const std::string script = CContestScript::Format(live.Actions(), "a run\nof the tests");
    // Searching backwards from position 0 can match just at the start, so this tests the beginning
    // of the text. Each line of a title with several lines must get its own comment sign, or the
    // parser would take the second one for an action.
    EXPECT_EQ(script.rfind("# a run\n# of the tests\n", 0), 0u) << script;
    std::vector<CContestScript::SAction> actions;
    std::string error;
    ASSERT_TRUE(CContestScript::Parse(script, actions, error)) << error << "\n" << script;
    CContestEngine replay(settings);
    CContestScript::Play(actions, replay);
    const auto messages = [](const CContestEngine& engine) {
        // Times are compared as exact doubles, so the written script must carry enough digits for
        // a replay to reach the same values.
        std::vector<std::tuple<double, double, std::string, std::string>> all;
        for (const SContestTransmission& sent : engine.TransmissionsByTime())
            all.emplace_back(sent.dBegin, sent.dSeconds, sent.strStation, sent.strText);
        return all;
    };
    EXPECT_GT(messages(live).size(), 6u);
    EXPECT_EQ(messages(replay), messages(live));
    ASSERT_EQ(replay.Log().Contacts().size(), 1u);
    // Typed as "5nn 12", logged in capitals.
    EXPECT_EQ(replay.Log().Contacts()[0].strExchange, "5NN 12");
    // The replay records its own actions, and writing them out must give the same text, so a
    // script does not drift however often it is played and saved.
    EXPECT_EQ(CContestScript::Format(replay.Actions(), "a run\nof the tests"), script);
}

TEST(ContestScript, ABadLineIsNamed) {
    const struct {
        const char* text;
        const char* error;
    } kCases[] = {
        {"0 cq\nsoon tu\n", "line 2: 'soon' is not a time in seconds"},
        {"# a comment\n\n1 dance\n", "line 3: unknown action 'dance'"},
        {"1 cq now\n", "line 1: cq takes no text"},
        {"1 send\n", "line 1: send needs the text to send"},
        {"5 cq\n4 tu\n", "line 2: the time 4 comes before the line above"},
        {"-1 cq\n", "line 1: '-1' is not a time in seconds"},
        {"2\n", "line 1: an action is needed after the time"},
        {"3 keyed 2 CQ\n", "line 1: keyed takes the times the keying began and ended"},
        {"3 keyed 2.5 2 CQ\n", "line 1: keyed takes the times the keying began and ended"},
        {"3 keyed 1 2\n", "line 1: keyed takes the times the keying began and ended"},
        {"3 keyed\n", "line 1: keyed needs the text to send"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        std::vector<CContestScript::SAction> actions;
        std::string error;
        EXPECT_FALSE(CContestScript::Parse(c.text, actions, error));
        // The message is cut to the length of the expected text, so it may go on with further
        // detail without failing here.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    }
    std::vector<CContestScript::SAction> actions;
    std::string error;
    ASSERT_TRUE(CContestScript::Parse("# start\n0 cq\n 2.5  call  w1abc \n3 send TEST DE X\n",
                                      actions, error));
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[1].strText, "w1abc");
    EXPECT_EQ(actions[1].nLine, 3);
    EXPECT_EQ(actions[2].strText, "TEST DE X");
}

// A single contact on a clean band, read back by the decoder: the caller's call is heard.
TEST(ContestEngine, TheDecoderHearsTheSingleCaller) {
    SContestSettings settings = Settings({}, 5, EContestMode::Single);
    settings.dSeconds = 40;
    CContestEngine engine(settings);
    engine.Cq();
    engine.AdvanceTo(settings.dSeconds);
    std::optional<SContestTransmission> call;
    for (const SContestTransmission& sent : engine.Transmissions()) {
        if (sent.nStation != SContestTransmission::kOperator) {
            call = sent;
            break;
        }
    }
    ASSERT_TRUE(call) << "the single caller never called";
    const SContestCaller& caller = CallerOf(engine, *call);
    // The single caller must be slow, at most 14 words per minute.
    EXPECT_LE(caller.nWpm, 14);
    const std::vector<std::int16_t> sound = Render(engine, SBandConditions());
    SReceiveHints hints;
    // The caller is heard at the tone set in Render plus its own offset, so the receiver is told
    // where to listen.
    hints.dPitchHz = 600 + call->dPitchOffsetHz;
    CMorseReceiver receiver(8000, hints);
    // Feeding starts at the first sample of the call, which keeps the operator's CQ out of the
    // decoded text. A call begun at 4.5 s would start at sample 36000.
    const std::size_t from = static_cast<std::size_t>(call->dBegin * 8000);
    receiver.Feed(sound.data() + from, sound.size() - from);
    // Ends the input before the text is taken, as no further sound will come to complete the last
    // character.
    receiver.Finish();
    const std::string text = receiver.TakeText();
    EXPECT_NE(text.find(caller.strCall), std::string::npos) << text;
}

} // namespace
