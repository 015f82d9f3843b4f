#pragma once

#include "app/document/PropertyPage.h"

class QCheckBox;
class QComboBox;

// The "Sound" page of the configuration sheet: which timing the code is played and
// written with, the effective speed of standard timing, shaped edges and their rise
// time, the silence before the first element, what Record Session records, and whether
// the place of a session recording is still asked for.
class CPropPageSound : public CPropertyPage {
    Q_OBJECT
public:
    enum EControl {
        kTiming = 1101,
        kEffectiveSpeed = 1102,
        kShaped = 1103,
        kRiseTime = 1104,
        kLeadIn = 1105,
        kRecordSource = 1106,
        kRememberWaveFile = 1107,
        kReset = 1108
    };
    static constexpr int kWidthDu = 245;
    static constexpr int kHeightDu = 150;

    CPropPageSound();

    bool UpdateData(bool save) override;
    void OnReset() override;

    int m_nTiming = 0;
    int m_nEffectiveSpeed = 0;
    int m_nShaped = 0;
    int m_nRiseTime = 0;
    int m_nLeadIn = 0;
    int m_nRecordSource = 0;
    int m_nRememberWaveFile = 0;

private:
    void EnableDependentFields();
    QComboBox* Combo(int id) const;
    QCheckBox* Check(int id) const;
};
