#pragma once

#include "receive/MorseReceiver.h"
#include "sound/LiveInput.h"
#include "sound/SampleRing.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class CSoundFileReader;
class CWaterfall;
class IFileChooser;
class ISettingsStore;
struct SSoundServices;
class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The receiving window: Morse code heard from the sound input, from the tutor's own output
// or from a sound file, decoded as it comes, with the pitch, the speed and the ratio of the
// signal to the noise, and a waterfall of the passband with the pitch marked. The live
// sound comes from an ILiveInput through a ring; the window's timer takes it from there
// every kPollMs, so the capture thread never waits for the window.
class CReceiveWindow : public QDialog {
    Q_OBJECT
public:
    enum class ESource { SoundInput, OwnOutput, File };
    static constexpr int kLiveRate = 8000;
    static constexpr int kPollMs = 20;

    // The live input is made from services and the file asked of fileChooser; store keeps
    // the window's choices. All of them outlive the window.
    CReceiveWindow(const SSoundServices& services, IFileChooser& fileChooser, ISettingsStore& store,
                   QWidget* pParent = nullptr);
    ~CReceiveWindow() override;

    QString Text() const { return m_strText; }
    bool IsRunning() const { return m_bRunning; }
    QString Notice() const;
    QTimer& PollTimer() { return m_pollTimer; }
    const CWaterfall& Waterfall() const { return *m_pWaterfall; }

public slots:
    void Start();
    void Stop();
    void Clear();
    // Takes the sound that has come and shows what it decoded.
    void Poll();
    void ChooseFile();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* MakeSetup();
    QWidget* MakeReadings();
    ESource Source() const;
    SReceiveHints Hints() const;
    void ShowSource();
    bool StartLive();
    bool StartFile();
    void DecodeFileAtOnce();
    void OnFileDecoded(std::uint64_t generation, const QString& text, double pitch, double wpm,
                       double snr, const QString& error);
    void TakeRing();
    void Take(const float* pSamples, std::size_t count);
    void Append(const QString& text);
    void ShowReadings();
    void ShowValues(double pitch, double wpm, double snr);
    void ShowRunning();
    void SetNotice(const QString& text);
    void RestoreSetup();
    void KeepSetup();

    const SSoundServices& m_services;
    IFileChooser& m_fileChooser;
    ISettingsStore& m_store;
    std::unique_ptr<ILiveInput> m_pInput;
    CSampleRing m_ring;
    std::unique_ptr<CMorseReceiver> m_pReceiver;
    std::unique_ptr<CSoundFileReader> m_pReader;
    QElapsedTimer m_fileClock;
    std::uint64_t m_nFileSamples = 0;
    std::vector<float> m_buffer;
    QTimer m_pollTimer;
    bool m_bRunning = false;
    QString m_strText;
    QString m_strNotice;
    QString m_strFile;
    std::jthread m_decoding;
    std::uint64_t m_nGeneration = 0;

    QComboBox* m_pSource = nullptr;
    QLineEdit* m_pFile = nullptr;
    QPushButton* m_pChoose = nullptr;
    QCheckBox* m_pAtOnce = nullptr;
    QSpinBox* m_pPitchHint = nullptr;
    QSpinBox* m_pWpmHint = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pClear = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QLabel* m_pPitch = nullptr;
    QLabel* m_pSpeed = nullptr;
    QLabel* m_pSnr = nullptr;
    QLabel* m_pNotice = nullptr;
    CWaterfall* m_pWaterfall = nullptr;
};
