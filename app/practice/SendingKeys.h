#pragma once

#include "sending/KeyEvent.h"
#include "sending/KeyerOptions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class CKeyerClock;
class IKeyInput;
class CQuillonSettings;
class ISidetone;
struct SSoundServices;
class QObject;

// The keys of the sending window: the sidetone, the keyer that turns paddles into key
// changes, and the MIDI or serial input the Key page chooses. The sidetone follows each
// key change at once, on whichever thread it was made; the change itself is handed to the
// user-interface thread, where keyed is called with it, in order.
class CSendingKeys {
    Q_DECLARE_TR_FUNCTIONS(CSendingKeys)

public:
    // keyed is called on context's thread for as long as context lives.
    CSendingKeys(const SSoundServices& services, CQuillonSettings& settings, QObject* pContext,
                 std::function<void(const SKeyEvent&)> keyed);
    ~CSendingKeys();
    CSendingKeys(const CSendingKeys&) = delete;
    CSendingKeys& operator=(const CSendingKeys&) = delete;

    // Opens the sidetone's stream: empty when open, else why it could not be, and the keys
    // go on without a sound.
    QString OpenSidetone();
    void CloseSidetone();
    ISidetone* Sidetone() const { return m_pSidetone.get(); }
    // The tone of the next element, its edges and whether it sounds; from any thread.
    void SetSound(int toneHz, double riseMs, bool muted);

    // Starts the keyer with the Key page's mode, weight and ratio at the given speed, on
    // the clock the paddles' changes are stamped with.
    void StartKeyer(int wpm, std::function<double()> nowMs);
    void StopKeyer();
    // Opens the Key page's MIDI or serial input: empty when it opened or none is chosen,
    // else what went wrong.
    QString OpenInput();
    void CloseInput();
    // What the Key page chooses, as the history names it: "keyboard", "midi" or "serial".
    QString InputName() const;
    // The keyer's mode as the history names it.
    QString KeyerName() const;

    // A straight key's change, from any thread.
    void Straight(const SKeyEvent& event);
    // A keyboard paddle's change: swapped as the Key page says, and keyed.
    void Paddle(const SKeyEvent& event);
    // A paddle's change as it is, from any thread, to the keyer.
    void KeyPaddle(const SKeyEvent& event);
    // Called on the context's thread when the open input stops by itself.
    void SetInputFailureHandler(std::function<void(const QString&)> failed) {
        m_inputFailed = std::move(failed);
    }

private:
    class CKeyerOutput;
    class CInputSink;
    void Hand(const SKeyEvent& event);
    SKeyerOptions KeyerOptions() const;

    const SSoundServices& m_services;
    CQuillonSettings& m_settings;
    QPointer<QObject> m_pContext;
    std::function<void(const SKeyEvent&)> m_keyed;
    std::unique_ptr<ISidetone> m_pSidetone;
    std::atomic<bool> m_bSidetoneOpen{false};
    std::unique_ptr<CKeyerOutput> m_pKeyerOutput;
    std::unique_ptr<CKeyerClock> m_pKeyer;
    std::unique_ptr<CInputSink> m_pInputSink;
    std::unique_ptr<IKeyInput> m_pInput; // the MIDI or serial reader, while one is open
    std::function<void(const QString&)> m_inputFailed;
    SKeyerOptions m_options;
    bool m_bSwap = false;
    struct SSound {
        int nToneHz = 0;
        double dRiseMs = -1;
        bool bMuted = false;
        bool bSet = false;
    } m_sound; // what the sidetone was last told
};
