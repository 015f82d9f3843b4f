#include "app/practice/SendingKeys.h"

#include "app/common/SoundServices.h"
#include "sending/Keyer.h"
#include "sending/KeyerClock.h"
#include "sending/KeyerOptions.h"
#include "settings/QuillonSettings.h"
#include "sound/Sidetone.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <utility>

// The keyer's key changes, on the keyer's thread: heard at once, decoded on the window's.
class CSendingKeys::CKeyerOutput : public IKeyEventSink {
public:
    explicit CKeyerOutput(CSendingKeys& keys) : m_keys(keys) {}
    void OnKeyEvent(const SKeyEvent& event) override { m_keys.Straight(event); }

private:
    CSendingKeys& m_keys;
};

// A MIDI or serial input's changes, on the input's thread: a straight key as it is, the
// paddles through the keyer.
class CSendingKeys::CInputSink : public IKeyEventSink {
public:
    explicit CInputSink(CSendingKeys& keys) : m_keys(keys) {}
    void OnKeyEvent(const SKeyEvent& event) override {
        if (event.line == EKeyLine::Straight)
            m_keys.Straight(event);
        else
            m_keys.Paddle(event);
    }

private:
    CSendingKeys& m_keys;
};

CSendingKeys::CSendingKeys(const SSoundServices& services, CQuillonSettings& settings,
                           QObject* pContext, std::function<void(const SKeyEvent&)> keyed)
    : m_services(services), m_settings(settings), m_pContext(pContext), m_keyed(std::move(keyed)),
      m_pKeyerOutput(std::make_unique<CKeyerOutput>(*this)),
      m_pInputSink(std::make_unique<CInputSink>(*this)) {
    if (m_services.sidetone)
        m_pSidetone = m_services.sidetone();
}

// The inputs and the keyer stop before the sidetone and the sinks they key go.
CSendingKeys::~CSendingKeys() {
    CloseInput();
    StopKeyer();
    CloseSidetone();
}

QString CSendingKeys::OpenSidetone() {
    if (!m_pSidetone)
        return QObject::tr("there is no sound output");
    if (m_bSidetoneOpen)
        return {};
    if (m_pSidetone->Open() != 0)
        return QString::fromStdString(m_pSidetone->ErrorText());
    m_bSidetoneOpen = true;
    return {};
}

void CSendingKeys::CloseSidetone() {
    if (!m_pSidetone)
        return;
    m_bSidetoneOpen = false;
    m_pSidetone->SetKeyDown(false);
    m_pSidetone->Close();
}

void CSendingKeys::SetSound(int toneHz, double riseMs, bool muted) {
    if (!m_pSidetone)
        return;
    m_pSidetone->SetTone(toneHz);
    m_pSidetone->SetRiseMs(riseMs);
    m_pSidetone->SetMuted(muted);
}

void CSendingKeys::StartKeyer(int wpm, std::function<double()> nowMs) {
    StopKeyer();
    SKeyerOptions options = KeyerOptions();
    options.nWpm = std::clamp(wpm, SKeyerOptions::kMinWpm, SKeyerOptions::kMaxWpm);
    m_options = options;
    m_pKeyer = std::make_unique<CKeyerClock>(options, *m_pKeyerOutput, std::move(nowMs));
}

void CSendingKeys::StopKeyer() {
    m_pKeyer.reset();
}

QString CSendingKeys::OpenInput() {
    CloseInput();
    return {};
}

void CSendingKeys::CloseInput() {
    m_pInput.reset();
}

QString CSendingKeys::InputName() const {
    return QStringLiteral("keyboard");
}

QString CSendingKeys::KeyerName() const {
    return QString::fromLatin1(KeyerModeName(m_options.mode));
}

SKeyerOptions CSendingKeys::KeyerOptions() const {
    m_bSwap = false;
    return {};
}

void CSendingKeys::Straight(const SKeyEvent& event) {
    if (m_pSidetone && m_bSidetoneOpen)
        m_pSidetone->SetKeyDown(event.bDown);
    Hand(event);
}

void CSendingKeys::Paddle(const SKeyEvent& event) {
    if (!m_pKeyer)
        return;
    SKeyEvent paddle = event;
    if (m_bSwap)
        paddle.line = event.line == EKeyLine::Dit ? EKeyLine::Dah : EKeyLine::Dit;
    m_pKeyer->OnKeyEvent(paddle);
}

// On the context's thread the change is handed on at once; from any other it is queued,
// so that the window sees every change in order on its own thread.
void CSendingKeys::Hand(const SKeyEvent& event) {
    QObject* pContext = m_pContext.data();
    if (!pContext || !m_keyed)
        return;
    if (QThread::currentThread() == pContext->thread()) {
        m_keyed(event);
        return;
    }
    QMetaObject::invokeMethod(
        pContext, [keyed = m_keyed, event] { keyed(event); }, Qt::QueuedConnection);
}
