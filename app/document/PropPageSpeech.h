#pragma once

#include "app/document/PropertyPage.h"

class QButtonGroup;

// The "Speech" page of the configuration sheet: the pause before a spoken letter and
// the voice that says it, one of nine.
class CPropPageSpeech : public CPropertyPage {
    Q_OBJECT
public:
    enum EControl { kReset = 1050, kDelay = 1052, kFirstVoice = 1053, kLastVoice = 1061 };
    static constexpr int kVoiceCount = kLastVoice - kFirstVoice + 1;
    static constexpr int kWidthDu = 245;
    static constexpr int kHeightDu = 150;

    CPropPageSpeech();

    bool UpdateData(bool save) override;
    void OnReset() override;
    void OnVoiceSelected(int voice);
    // The caption of a voice's button and the voice it stands for (with its espeak-ng name).
    static QString VoiceLabel(int voice);
    static QString VoiceDescription(int voice);

    int m_nDelay = 0;
    int m_nVoice = 0; // 0 to 8; another stored number selects no button

private:
    void SelectVoiceButton();

    QButtonGroup* m_pVoices = nullptr;
};
