#pragma once

#include "sound/NotifyTarget.h"
#include "sound/ProgressStep.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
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
