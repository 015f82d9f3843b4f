#include "sound/pulse/PulseSidetone.h"
#include "MonitorCapture.h"
#include "MuteServer.h"
#include "PrivateServer.h"
#include "ToneRuns.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kCaptureRate = 96000; // the monitor capture's rate, the test sink's own
constexpr int kToneHz = 800;
constexpr const char* kApplication = "Quillon sidetone test";

// PULSE_SERVER points elsewhere for the life of the object.
class CServerElsewhere {
public:
    explicit CServerElsewhere(const QByteArray& server) : m_saved(qgetenv("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", server);
    }
    ~CServerElsewhere() { qputenv("PULSE_SERVER", m_saved); }

private:
    QByteArray m_saved;
};

struct SKeyed {
    std::vector<SToneRun> tones; // the tone runs heard, in milliseconds
    std::vector<double> held;    // how long the key was down each time, by the steady clock
    int nPeak = 0;
    int nLargestStep = 0; // from one sample to the next: a seam or a click is a large one

    std::string Runs() const {
        std::string text;
        for (const SToneRun& run : tones)
            text += std::to_string(run.dStart) + "+" + std::to_string(run.dLength) + " ms ";
        return text;
    }
};

// The largest step a clean tone makes at the capture's rate: the sine's at full level, and
// a share more for the edges and the server's resampling.
constexpr int kSmoothStep = int(0.7 * 32767 * 2 * 3.14159265 * kToneHz / kCaptureRate * 1.3);

// Opens a sidetone, keys it down `presses` times for `hold` with `gap` between while the
// monitor is captured, and reports what the sink played.
class PulseSidetoneTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_sidetone.Open(), 0) << "no sound server (" << m_sidetone.ErrorText() << ")";
        m_sidetone.SetTone(kToneHz);
        m_sidetone.SetRiseMs(5);
    }

    SKeyed Key(std::chrono::milliseconds hold, int presses = 1,
               std::chrono::milliseconds gap = 60ms) {
        SKeyed keyed;
        CMonitorCapture capture;
        QString error;
        if (!capture.Start(error)) {
            ADD_FAILURE() << error.toStdString();
            return keyed;
        }
        std::this_thread::sleep_for(50ms);
        for (int i = 0; i < presses; ++i) {
            const auto down = std::chrono::steady_clock::now();
            m_sidetone.SetKeyDown(true);
            std::this_thread::sleep_for(hold);
            m_sidetone.SetKeyDown(false);
            const auto up = std::chrono::steady_clock::now();
            keyed.held.push_back(std::chrono::duration<double, std::milli>(up - down).count());
            std::this_thread::sleep_until(up + gap);
        }
        const std::vector<std::int16_t> samples = capture.Stop();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            keyed.nPeak = std::max(keyed.nPeak, std::abs(int(samples[i])));
            if (i > 0)
                keyed.nLargestStep =
                    std::max(keyed.nLargestStep, std::abs(samples[i] - samples[i - 1]));
        }
        for (SToneRun run : CToneRuns::Find(samples, kCaptureRate, kToneHz)) {
            if (!run.bTone)
                continue;
            run.dStart = run.dStart * 1000 / kCaptureRate;
            run.dLength = run.dLength * 1000 / kCaptureRate;
            keyed.tones.push_back(run);
        }
        return keyed;
    }

    CPulseSidetone m_sidetone{kApplication};
};

// Each time down is heard as one tone at the keyed tone's level, as long as the key was
// down, without a seam where a key change wrote the tone again; and nothing else.
TEST_F(PulseSidetoneTest, EachPressIsHeardAtTheMonitorForAsLongAsTheKeyIsDown) {
    const struct {
        std::chrono::milliseconds hold;
        int nPresses;
        std::chrono::milliseconds gap;
    } kCases[] = {{150ms, 1, 60ms}, {40ms, 1, 60ms}, {48ms, 10, 48ms}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nPresses) + " x " + std::to_string(c.hold.count()) + " ms");
        const int underruns = m_sidetone.Underruns();
        SKeyed keyed = Key(c.hold, c.nPresses, c.gap);
        // A server left without sound in time (a loaded machine, a sanitizer's slowness)
        // breaks a tone whatever the program does: such a round is keyed once more.
        if (keyed.tones.size() != std::size_t(c.nPresses) && m_sidetone.Underruns() > underruns)
            keyed = Key(c.hold, c.nPresses, c.gap);
        ASSERT_EQ(keyed.tones.size(), std::size_t(c.nPresses)) << keyed.Runs();
        // Measured at half amplitude, a shaped tone is the key's time down and half its
        // fall; the sink plays it at its own pace, within a few milliseconds of ours.
        for (int i = 0; i < c.nPresses; ++i)
            EXPECT_NEAR(keyed.tones[i].dLength, keyed.held[i] + 2.5, 8) << keyed.Runs();
        EXPECT_NEAR(keyed.nPeak, 0.7 * 32767, 0.05 * 32767);
        EXPECT_LT(keyed.nLargestStep, kSmoothStep);
    }
    EXPECT_TRUE(m_sidetone.IsPlaying());
    EXPECT_GT(m_sidetone.Rewrites(), 0);
}

TEST_F(PulseSidetoneTest, MutedTheKeyIsNotHeard) {
    m_sidetone.SetMuted(true);
    const SKeyed muted = Key(150ms);
    EXPECT_TRUE(muted.tones.empty());
    EXPECT_LT(muted.nPeak, 30);
    m_sidetone.SetMuted(false);
    const SKeyed unmuted = Key(100ms);
    EXPECT_EQ(unmuted.tones.size(), 1u) << "heard again once unmuted: " << unmuted.Runs();
}

TEST_F(PulseSidetoneTest, ClosesTwiceAndOpensAgain) {
    m_sidetone.Close();
    m_sidetone.Close();
    EXPECT_FALSE(m_sidetone.IsPlaying());
    m_sidetone.SetKeyDown(true); // closed: taken and not heard, and nothing waits
    m_sidetone.SetKeyDown(false);
    ASSERT_EQ(m_sidetone.Open(), 0) << m_sidetone.ErrorText();
    const SKeyed keyed = Key(100ms);
    EXPECT_EQ(keyed.tones.size(), 1u) << keyed.Runs();
    m_sidetone.Close();
    CPulseSidetone never(kApplication);
    never.Close();
}

// No server, or one that never answers: Open says so, at once or after the connection's
// timeout, and keying the sidetone that did not open waits for nothing.
TEST(PulseSidetoneServer, WithoutAnAnsweringServerOpenFailsSayingWhy) {
    CMuteServer mute;
    ASSERT_FALSE(mute.Server().isEmpty());
    const struct {
        QByteArray server;
        qint64 limitMs;
    } kCases[] = {{"unix:/nonexistent/quillon/native", 500},
                  {mute.Server(), CPulseConnection::kTimeoutMs + 1500}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.server.toStdString());
        const CServerElsewhere elsewhere(c.server);
        QElapsedTimer timer;
        timer.start();
        CPulseSidetone sidetone(kApplication);
        EXPECT_NE(sidetone.Open(), 0);
        EXPECT_NE(sidetone.ErrorText().find("sound server"), std::string::npos)
            << sidetone.ErrorText();
        EXPECT_FALSE(sidetone.IsPlaying());
        sidetone.SetKeyDown(true);
        sidetone.SetKeyDown(false);
        sidetone.Close();
        EXPECT_LT(timer.elapsed(), c.limitMs);
    }
}

// A server that goes while the sidetone is open: the stream is seen to be gone, keying
// waits for nothing, Open says why while there is no server and opens afresh once one is
// there again.
TEST(PulseSidetoneServer, OutlivesItsServer) {
    CPrivateServer server;
    const CServerElsewhere elsewhere(server.Address());
    ASSERT_TRUE(server.Start()) << "a private sound server did not start";
    CPulseSidetone sidetone(kApplication);
    ASSERT_EQ(sidetone.Open(), 0) << sidetone.ErrorText();
    EXPECT_TRUE(sidetone.IsPlaying());

    server.End();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (sidetone.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        sidetone.SetKeyDown(true);
        sidetone.SetKeyDown(false);
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_FALSE(sidetone.IsPlaying()) << "waited 5 s for the stream to be seen gone";
    EXPECT_NE(sidetone.Open(), 0);
    EXPECT_NE(sidetone.ErrorText().find("sound server"), std::string::npos) << sidetone.ErrorText();

    ASSERT_TRUE(server.Start()) << "the private sound server did not start again";
    EXPECT_EQ(sidetone.Open(), 0) << sidetone.ErrorText();
    EXPECT_TRUE(sidetone.IsPlaying());
    sidetone.Close();
}

} // namespace
