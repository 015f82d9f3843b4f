#pragma once

#include "sound/NotifyTarget.h"
#include "sound/ProgressStep.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Bytes written as hex pairs, blanks ignored: Hex("01 45 02").
QByteArray Hex(const char* pairs);
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
QString TestDataPath(const char* name);

// The shape of a call sign as the practice texts write it: K for a prefix K, W or N, A
// for A, 9 for a digit, X for a letter ("KX9XX"); ? marks anything else, and the
// letter after an A prefix when it is not A to L.
std::string CallSignShape(const std::string& sign);
// The nine shapes a call sign can take.
bool IsCallSignShape(const std::string& shape);
// The words of a practice text, which holds each followed by one blank.
std::vector<std::string> PracticeWords(const std::string& text);

// Qt's offscreen platform with one screen of a common desktop's size (1920 x 1080 at
// 96 dpi, large enough for the window's default placement, where the plugin's own is
// 800 x 800) and none of the desktop's theme or style; the screen's description is kept
// in the folder. Set before the application is made; false when it cannot be written.
bool UseOffscreenDesktop(const QString& folder);

// The default sink's volume as pactl reports it (0 to 65536), or -1; and setting it.
long SinkVolume();
void SetSinkVolume(long volume);

// Keeps every posted message, in order.
class CRecordingNotifyTarget : public INotifyTarget {
public:
    struct SMessage {
        unsigned nMessage;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    void PostNotify(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        m_messages.push_back({message, wParam, lParam});
    }
    std::vector<SMessage> m_messages;
};

class CCountingProgress : public IProgressStep {
public:
    void StepIt() override { ++m_nSteps; }
    int m_nSteps = 0;
};

// A named pipe for a test that must not hang on it. Once the deadline has passed, a
// helper thread keeps opening the pipe's other end, both ways, so that code waiting to
// open, read or write it goes on; Released then says the code under test waited.
class CTestFifo {
public:
    explicit CTestFifo(QString path,
                       std::chrono::milliseconds deadline = std::chrono::milliseconds(10000));
    ~CTestFifo();
    CTestFifo(const CTestFifo&) = delete;
    CTestFifo& operator=(const CTestFifo&) = delete;

    bool Created() const { return m_bCreated; }
    bool Released() const { return m_bReleased; }
    // Whether the path is still a pipe (nothing replaced or removed it).
    bool IsFifo() const;
    const QString& Path() const { return m_strPath; }

private:
    void Release();

    QString m_strPath;
    bool m_bCreated = false;
    std::atomic<bool> m_bReleased{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::thread m_helper;
};
