#include "app/practice/SendingKeys.h"

#include "app/common/SoundServices.h"
#include "keys/MidiKeyInput.h"
#include "keys/SerialKeyInput.h"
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
        // The input's parser has swapped the paddles already, as the Key page says.
        if (event.line == EKeyLine::Straight)
            m_keys.Straight(event);
        else
            m_keys.KeyPaddle(event);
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
        return tr("there is no sound output");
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

// Only what changed is handed on: a change of the mute wakes the stream, which would cost
// the key change that follows it time.
void CSendingKeys::SetSound(int toneHz, double riseMs, bool muted) {
    if (!m_pSidetone)
        return;
    if (toneHz != m_sound.nToneHz)
        m_pSidetone->SetTone(toneHz);
    if (riseMs != m_sound.dRiseMs)
        m_pSidetone->SetRiseMs(riseMs);
    if (muted != m_sound.bMuted || !m_sound.bSet)
        m_pSidetone->SetMuted(muted);
    m_sound = {toneHz, riseMs, muted, true};
}

void CSendingKeys::StartKeyer(int wpm, std::function<double()> nowMs) {
    StopKeyer();
    m_bSwap = m_settings.GetPaddleSwap();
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
    const bool swap = m_settings.GetPaddleSwap();
    QString device;
    std::unique_ptr<IKeyInput> pInput;
    switch (m_settings.GetKeyInput()) {
    case CQuillonSettings::kMidiInput: {
        device = m_settings.GetMidiKeyPort();
        if (device.isEmpty())
            return tr("No MIDI port is chosen on the Key page.");
        auto pMidi = std::make_unique<CMidiKeyInput>(*m_pInputSink);
        pMidi->Parser().SetPaddleSwap(swap);
        pInput = std::move(pMidi);
        break;
    }
    case CQuillonSettings::kSerialInput: {
        device = m_settings.GetSerialKeyDevice();
        if (device.isEmpty())
            return tr("No serial port is chosen on the Key page.");
        auto pSerial = std::make_unique<CSerialKeyInput>(*m_pInputSink);
        pSerial->Parser().SetPaddleSwap(swap);
        pSerial->Parser().SetStraightKey(m_options.mode == EKeyerMode::Straight);
        pInput = std::move(pSerial);
        break;
    }
    default:
        return {};
    }
    // A device that goes away while it is read is said in the window, on its thread.
    pInput->SetFailureHandler([this](const QString& error) {
        QObject* pContext = m_pContext.data();
        if (pContext && m_inputFailed)
            QMetaObject::invokeMethod(
                pContext, [failed = m_inputFailed, error] { failed(error); }, Qt::QueuedConnection);
    });
    if (!pInput->Start(device))
        return pInput->Error();
    m_pInput = std::move(pInput);
    return {};
}

void CSendingKeys::CloseInput() {
    if (m_pInput)
        m_pInput->Stop();
    m_pInput.reset();
}

QString CSendingKeys::InputName() const {
    switch (m_settings.GetKeyInput()) {
    case CQuillonSettings::kMidiInput:
        return QStringLiteral("midi");
    case CQuillonSettings::kSerialInput:
        return QStringLiteral("serial");
    default:
        return QStringLiteral("keyboard");
    }
}

QString CSendingKeys::KeyerName() const {
    return QString::fromLatin1(KeyerModeName(m_options.mode));
}

// The Key page's keyer; a mode out of range is the default one.
SKeyerOptions CSendingKeys::KeyerOptions() const {
    SKeyerOptions options;
    const int mode = m_settings.GetKeyerMode();
    if (mode >= CQuillonSettings::kStraightKeyer && mode <= CQuillonSettings::kBugKeyer)
        options.mode = static_cast<EKeyerMode>(mode);
    options.dWeight = std::clamp<double>(m_settings.GetKeyWeight(), SKeyerOptions::kMinWeight,
                                         SKeyerOptions::kMaxWeight);
    options.dRatio =
        std::clamp(m_settings.GetDahDitRatio(), SKeyerOptions::kMinRatio, SKeyerOptions::kMaxRatio);
    return options;
}

void CSendingKeys::Straight(const SKeyEvent& event) {
    if (m_pSidetone && m_bSidetoneOpen)
        m_pSidetone->SetKeyDown(event.bDown);
    Hand(event);
}

void CSendingKeys::Paddle(const SKeyEvent& event) {
    SKeyEvent paddle = event;
    if (m_bSwap && event.line != EKeyLine::Straight)
        paddle.line = event.line == EKeyLine::Dit ? EKeyLine::Dah : EKeyLine::Dit;
    KeyPaddle(paddle);
}

void CSendingKeys::KeyPaddle(const SKeyEvent& event) {
    if (m_pKeyer)
        m_pKeyer->OnKeyEvent(event);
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
