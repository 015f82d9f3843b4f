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
