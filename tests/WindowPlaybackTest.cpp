/*
 * Plays a text from the window through a real sound server, records what comes out and compares
 * its tones and gaps, one by one, with those computed for the same text, speed and pitch.
 */
#include "FormFixture.h"
#include "MonitorCapture.h"
#include "ToneRuns.h"
#include "app/MainFrame.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "settings/MemorySettingsStore.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using WindowPlaybackTest = FormFixture;

// Listen in the window plays through the test command's own sound server, whose sink's
// monitor is captured; without a server this test fails rather than skips.
TEST_F(WindowPlaybackTest, ListenPlaysTheTextBoxThroughTheSoundServer) {
    std::string error;
    ASSERT_TRUE(CPulseAudioOutput::Probe(error)) << "no sound server (" << error << ")";
    m_store.WriteProfileInt("Settings", "WordRate", 20);
    m_store.WriteProfileInt("UserSettings", "ToneMHz", 1000);
    CQuillonView& view = Start();
    view.TextBox()->setPlainText("TEST");

    CMonitorCapture capture;
    QString captureError;
    // The capture has to run before playback begins, or the first tone could be cut short.
    ASSERT_TRUE(capture.Start(captureError)) << captureError.toStdString();
    view.OnListen();
    // Shows that playback has begun; otherwise the wait for idle could end at once with nothing
    // played.
    ASSERT_EQ(Caption(), "&Stop");
    ASSERT_TRUE(WaitForIdle());
    const auto heard = CToneRuns::Find(capture.Stop(), 96000, 1000);
    const auto expected = CToneRuns::Expected("TEST", 20, 0, 1000);
    // The loop indexes both lists by one counter, so a difference in length must end the test
    // here.
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(heard[i].dLength, expected[i].dLength, expected[i].bTone ? 2.0 : 96.0);
    }
    EXPECT_EQ(m_pFrame->GetMessageText(), "Ready");
}

} // namespace
