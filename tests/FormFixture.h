#pragma once

#include "FakeFileChooser.h"
#include "GuiSupport.h"
#include "app/MainFrame.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "settings/MemorySettingsStore.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class CFakeAudioOutput;
class QSlider;

// The tutor window as the window tests see it: a frame with its form on a store and a
// document of the test's own, a file chooser the test answers, and the sound of the test
// command's private server unless the test sets a factory before the start. The form's
// shared values are put back after each test, so that one test's speed, tone or mute
// never reaches the next.
class FormFixture : public testing::Test {
public:
    // The window shown on a store and a document of a test's own, its form after the
    // first update, its messages kept in FormMessages.
    static std::unique_ptr<CMainFrame> ShowFrame(CQuillonDoc& document, ISettingsStore& store,
                                                 IFileChooser& chooser,
                                                 const SSoundServices& services);

protected:
    // Whether the messages the form shows while it starts, about MIDI devices for one,
    // stay in FormMessages for the test to read.
    enum class EStartMessages { kKeep, kForget };

    FormFixture();
    ~FormFixture() override;
    void TearDown() override;

    // Builds the frame on the fixture's store, shows it and runs the form's first update.
    // Messages from before are dropped.
    CQuillonView& Start(EStartMessages messages = EStartMessages::kKeep);

    CQuillonView& View() { return *m_pFrame->GetView(); }
    // The text of a label or a number field of the form.
    QString Text(int id);
    QSlider* Slider(int id);
    // The Listen button's caption: "&Listen" when idle, "&Stop" while a playback runs.
    QString Caption();

    // The form plays on a fake output: instantly at 0, else paced at speedup times real
    // time. FakeOutput is the one the last form made, owned by that form.
    void UseFakeOutput(double speedup);
    CFakeAudioOutput* FakeOutput() const { return m_pOutput; }
    // Waits for the player to be idle with Listen on its button again.
    testing::AssertionResult WaitForIdle();
    // Hands the form what the players have already posted to it.
    static void DeliverPosted();

    CMemorySettingsStore m_store;
    CQuillonDoc m_document{m_store};
    CFakeFileChooser m_chooser;
    SSoundServices m_services = TestSoundServices();
    std::unique_ptr<CMainFrame> m_pFrame;

private:
    CFakeAudioOutput* m_pOutput = nullptr;
    int m_nWordRateBefore;
    int m_nToneHzBefore;
    bool m_bSoundOnBefore;
};
