#include "sound/pulse/PulseSidetone.h"
#include "MonitorCapture.h"
#include "MuteServer.h"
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
    std::string Runs() const {
        std::string text;
        for (const SToneRun& run : tones)
            text += std::to_string(run.dStart) + "+" + std::to_string(run.dLength) + " ms ";
        return text;
    }
    std::vector<SToneRun> tones; // the tone runs heard, in milliseconds
    int nPeak = 0;
    double dHeldMs = 0; // how long the key was down by the steady clock
};

// Opens a sidetone, keys it down for about holdMs while the monitor is captured, and
// reports what the sink played.
class PulseSidetoneTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_sidetone.Open(), 0) << "no sound server (" << m_sidetone.ErrorText() << ")";
        m_sidetone.SetTone(kToneHz);
        m_sidetone.SetRiseMs(5);
    }

    SKeyed KeyOnce(std::chrono::milliseconds hold) {
        SKeyed keyed;
        CMonitorCapture capture;
        QString error;
        if (!capture.Start(error)) {
            ADD_FAILURE() << error.toStdString();
            return keyed;
        }
        std::this_thread::sleep_for(50ms);
        const auto down = std::chrono::steady_clock::now();
        m_sidetone.SetKeyDown(true);
        std::this_thread::sleep_for(hold);
        m_sidetone.SetKeyDown(false);
        keyed.dHeldMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - down)
                .count();
        const std::vector<std::int16_t> samples = capture.Stop();
        for (std::int16_t sample : samples)
            keyed.nPeak = std::max(keyed.nPeak, std::abs(int(sample)));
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

// The key's whole time down is heard as one tone at the keyed tone's level, and nothing
// else; the stream stays open for the next press.
TEST_F(PulseSidetoneTest, APressIsHeardAtTheMonitorForAsLongAsTheKeyIsDown) {
    for (const auto hold : {150ms, 40ms}) {
        SCOPED_TRACE(hold.count());
        const SKeyed keyed = KeyOnce(hold);
        ASSERT_EQ(keyed.tones.size(), 1u) << "the tone heard, once: " << keyed.Runs();
        // Measured at half amplitude, the shaped tone is the key's time down and the fall's
        // half; the sink plays it at its own pace, within a few milliseconds of ours.
        EXPECT_NEAR(keyed.tones[0].dLength, keyed.dHeldMs + 2.5, 8);
        EXPECT_NEAR(keyed.nPeak, 0.7 * 32767, 0.05 * 32767);
    }
    EXPECT_TRUE(m_sidetone.IsPlaying());
}

TEST_F(PulseSidetoneTest, MutedTheKeyIsNotHeard) {
    m_sidetone.SetMuted(true);
    const SKeyed muted = KeyOnce(150ms);
    EXPECT_TRUE(muted.tones.empty());
    EXPECT_LT(muted.nPeak, 30);
    m_sidetone.SetMuted(false);
    const SKeyed unmuted = KeyOnce(100ms);
    EXPECT_EQ(unmuted.tones.size(), 1u) << "heard again once unmuted: " << unmuted.Runs();
}

TEST_F(PulseSidetoneTest, ClosesTwiceAndOpensAgain) {
    m_sidetone.Close();
    m_sidetone.Close();
    EXPECT_FALSE(m_sidetone.IsPlaying());
    m_sidetone.SetKeyDown(true); // closed: taken and not heard, and nothing waits
    m_sidetone.SetKeyDown(false);
    ASSERT_EQ(m_sidetone.Open(), 0) << m_sidetone.ErrorText();
    const SKeyed keyed = KeyOnce(100ms);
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

} // namespace
