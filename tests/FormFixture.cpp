/*
 * Runs a whole tutor window inside a test and keeps the form's shared values from leaking out. The
 * constructor saves those globals and the destructor restores them. Start must come before the
 * helpers that read controls, since they go through View and the frame.
 */
#include "FormFixture.h"

#include "app/common/FormGlobals.h"
#include "fakes/FakeAudioOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

FormFixture::FormFixture()
    : m_nWordRateBefore(g_nWordRate), m_nToneHzBefore(g_nToneHz), m_bSoundOnBefore(g_bSoundOn) {}

FormFixture::~FormFixture() {
    // The window goes first, so nothing it does while closing can change the globals after they
    // are restored.
    m_pFrame.reset();
    g_nWordRate = m_nWordRateBefore;
    g_nToneHz = m_nToneHzBefore;
    g_bSoundOn = m_bSoundOnBefore;
}

// The window goes before the test ends, so that what it does as it closes, a stopped
// playback or a dialog, belongs to this test.
void FormFixture::TearDown() {
    m_pFrame.reset();
}

CQuillonView& FormFixture::Start(EStartMessages messages) {
    FormMessages().clear();
    // On a second Start the new window is built and shown before this assignment destroys the old
    // one.
    m_pFrame = ShowFrame(m_document, m_store, m_chooser, m_services);
    if (messages == EStartMessages::kForget)
        FormMessages().clear();
    return View();
}

std::unique_ptr<CMainFrame> FormFixture::ShowFrame(CQuillonDoc& document, ISettingsStore& store,
                                                   IFileChooser& chooser,
                                                   const SSoundServices& services) {
    auto pFrame = std::make_unique<CMainFrame>(document, store, nullptr, chooser, services);
    // Set before the first update, so that messages from the form's start are caught.
    pFrame->SetMessageHandler(AppendFormMessage);
    pFrame->show();
    pFrame->GetView()->OnInitialUpdate();
    return pFrame;
}

QString FormFixture::Text(int id) {
    QWidget* pControl = View().Control(id);
    if (auto* pLabel = qobject_cast<QLabel*>(pControl))
        return pLabel->text();
    return qobject_cast<QLineEdit*>(pControl)->text();
}

QSlider* FormFixture::Slider(int id) {
    return qobject_cast<QSlider*>(View().Control(id));
}

QString FormFixture::Caption() {
    return qobject_cast<QAbstractButton*>(View().Control(CQuillonView::kListen))->text();
}

void FormFixture::UseFakeOutput(double speedup) {
    m_services.audioOutput = [this, speedup] {
        auto pOutput = std::make_unique<CFakeAudioOutput>(speedup);
        // Taken before ownership passes to the caller; the pointer is valid only while that owner
        // keeps the output.
        m_pOutput = pOutput.get();
        return pOutput;
    };
}

testing::AssertionResult FormFixture::WaitForIdle() {
    return WaitUntil([this] { return Caption() == "&Listen" && !View().IsPlaying(); },
                     "the player to be idle and the Listen button to read Listen again");
}

// Handles what is already queued and returns, without waiting for a player to post more as
// WaitForIdle does.
void FormFixture::DeliverPosted() {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
}
