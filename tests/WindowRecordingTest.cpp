#include "FormFixture.h"
#include "TestSupport.h"
#include "ToneRuns.h"
#include "app/MainFrame.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "settings/MemorySettingsStore.h"
#include "sound/pulse/PulseAudioOutput.h"
#include "sound/pulse/PulseVolumeControl.h"
#include "sound/wave/Wave.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using V = CQuillonView;

// The window on the test command's own sound server: its sink plays, its monitor is the
// default source the session is recorded from, and its volume is the master volume
// (moved here and put back, since other suites share the server).
class WindowRecordingTest : public FormFixture {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(CPulseAudioOutput::Probe(error)) << "no sound server (" << error << ")";
        m_nVolumeBefore = SinkVolume();
        m_services.volumeControl = [] {
            return std::make_unique<CPulseVolumeControl>("Quillon window test");
        };
        FormMessages().clear();
    }
    void TearDown() override {
        FormFixture::TearDown();
        if (m_nVolumeBefore >= 0)
            SetSinkVolume(m_nVolumeBefore);
    }
    QSlider* VolumeSlider() { return qobject_cast<QSlider*>(View().Control(V::kVolumeSlider)); }
    QString VolumeLabel() { return qobject_cast<QLabel*>(View().Control(V::kVolumeLabel))->text(); }
    // Arms the recording, listens to the text to its end, and returns the saved file.
    QByteArray RecordSession(const QString& text) {
        CQuillonSettings(m_store).SetWaveFile("session.wav", m_dir.path(), 1);
        View().OnCommand(V::kRecord);
        View().TextBox()->setPlainText(text);
        View().OnListen();
        EXPECT_TRUE(
            WaitUntil([this] { return Caption() == "&Listen" && !View().IsRecordSessionArmed(); },
                      "the session to end and its recording to be saved"));
        return ReadFileBytes(m_dir.filePath("session.wav"));
    }

    QTemporaryDir m_dir;
    long m_nVolumeBefore = -1;
};

std::uint32_t Field(const QByteArray& file, int offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(file[offset + i]);
    return value;
}

TEST_F(WindowRecordingTest, ListenRecordsTheSessionFromTheSoundServer) {
    m_store.WriteProfileInt("Settings", "WordRate", 20);
    m_store.WriteProfileInt("UserSettings", "ToneMHz", 1000);
    Start();
    const QByteArray file = RecordSession("TEST");
    ASSERT_GT(file.size(), 44);
    // The canonical 44-byte header of 16-bit mono at 44100 Hz.
    const std::uint32_t data = Field(file, 40, 4);
    EXPECT_EQ(file.left(4), "RIFF");
    EXPECT_EQ(Field(file, 4, 4), 36 + data);
    EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Field(file, 16, 4), 16u);
    EXPECT_EQ(file.mid(20, 16), Hex("01 00 01 00 44 AC 00 00 88 58 01 00 02 00 10 00"));
    EXPECT_EQ(file.mid(36, 4), "data");
    EXPECT_EQ(qsizetype(data) + 44, file.size());

    CWave wave;
    wave.Load(m_dir.filePath("session.wav"));
    std::vector<std::int16_t> samples(wave.GetNumSamples());
    std::memcpy(samples.data(), wave.GetBuffer(), samples.size() * 2);
    const auto heard = CToneRuns::Find(samples, 44100, 1000);
    const auto expected = CToneRuns::Expected("TEST", 20, 0, 1000);
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].bTone, expected[i].bTone);
        // Lengths in 44100 Hz samples against the schedule's at 96000 Hz. Every tone is
        // whole; the gaps are the player's, which its own tests hold to a millisecond, and
        // a loaded machine may stretch one by a few.
        EXPECT_NEAR(heard[i].dLength, expected[i].dLength * 44100 / 96000,
                    expected[i].bTone ? 4.0 : 441.0);
    }
    EXPECT_FALSE(View().IsRecordSessionArmed());
    EXPECT_TRUE(View().Control(V::kRecord)->isEnabled());
}

TEST_F(WindowRecordingTest, TheVolumeSliderMovesTheDefaultSinksVolume) {
    ASSERT_GE(m_nVolumeBefore, 0);
    Start();
    QSlider* pSlider = VolumeSlider();
    EXPECT_TRUE(pSlider->isEnabled());
    EXPECT_EQ(pSlider->minimum(), 0);
    EXPECT_EQ(pSlider->maximum(), 65536);
    EXPECT_EQ(pSlider->value(), m_nVolumeBefore);
    EXPECT_EQ(VolumeLabel(), QString("Volume: %1").arg(m_nVolumeBefore / 1000 + 1));
    const std::pair<int, const char*> kMoves[] = {{32768, "Volume: 33"}, {0, "Volume: 1"}};
    for (const auto& [position, label] : kMoves) {
        SCOPED_TRACE(label);
        pSlider->setValue(position);
        EXPECT_EQ(SinkVolume(), position);
        EXPECT_EQ(VolumeLabel(), label);
    }
    // From the keyboard or the groove too, in steps that are heard.
    pSlider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(SinkVolume(), 13107);
    EXPECT_EQ(VolumeLabel(), "Volume: 14");
}

// No server at all: the slider is off, and a recording is refused with the format
// message, yet the session ends with its (empty) file as usual.
TEST_F(WindowRecordingTest, WithoutAServerTheSliderIsOffAndTheRecordingEmpty) {
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/quillon/native");
    Start();
    EXPECT_FALSE(VolumeSlider()->isEnabled());
    EXPECT_EQ(VolumeLabel(), "Volume: 1");
    FormMessages().clear();
    const QByteArray file = RecordSession("E");
    qputenv("PULSE_SERVER", server);
    EXPECT_EQ(FormMessages(), QStringList{"Format not supported"});
    EXPECT_EQ(file.size(), 44);
    EXPECT_EQ(Field(file, 40, 4), 0u);
    EXPECT_EQ(SinkVolume(), m_nVolumeBefore);
}

} // namespace
