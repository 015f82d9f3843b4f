#pragma once

#include "app/document/PropertyPage.h"

// The "Speed" page of the configuration sheet: the four code timing values, the tone and
// the words per minute, with a Farnsworth preset and the defaults.
class CPropPageSpeed : public CPropertyPage {
    Q_OBJECT
public:
    enum EControl {
        kDit = 1046,
        kDah = 1047,
        kCharToChar = 1048,
        kNextWord = 1049,
        kReset = 1050,
        kTone = 1051,
        kWordsPerMinute = 1052,
        kFarnsworthPreset = 1053
    };
    static constexpr int kWidthDu = 245;
    static constexpr int kHeightDu = 150;

    CPropPageSpeed();

    bool UpdateData(bool save) override;
    void OnReset() override;
    void OnFarnsworthPreset();

    int m_nCharToChar = 0;
    int m_nDah = 0;
    int m_nDit = 0;
    int m_nNextWord = 0;
    int m_nTone = 0;
    int m_nWPM = 0;

private:
    void SetPreset(int dit, int dah, int charToChar, int nextWord, int tone, int wpm);
};
