#pragma once

#include "app/document/PropertyPage.h"

#include <cstdint>

class QCheckBox;
class QComboBox;

// The "Band" page of the configuration sheet: the code heard on the air. A preset fills
// the values (Clean keeps the code clean); changing a value makes the conditions the
// learner's own. A seed other than 0 makes every Listen and export sound the same.
class CPropPageBand : public CPropertyPage {
    Q_OBJECT
public:
    enum EControl {
        kPreset = 1201,
        kSnr = 1202,
        kBandwidth = 1203,
        kFilter = 1204,
        kQsb = 1205,
        kQrm = 1206,
        kQrn = 1207,
        kDrift = 1208,
        kFist = 1209,
        kSeed = 1210,
        kReset = 1211
    };
    static constexpr int kWidthDu = 245;
    static constexpr int kHeightDu = 150;

    CPropPageBand();

    bool UpdateData(bool save) override;
    void OnReset() override;
    // Fills the values from a preset (0 Clean to 4), as choosing it in the list does.
    void ApplyPreset(int preset);

    int m_nPreset = 0;
    int m_nSnr = 10;
    int m_nBandwidth = 500;
    int m_nFilter = 0;
    int m_nQsb = 0;
    int m_nQrm = 0;
    int m_nQrn = 0;
    int m_nDrift = 0;
    int m_nFist = 0;
    std::uint64_t m_nSeed = 0; // any seed the command line takes and Export Audio prints

private:
    bool ExchangeSeed();
    void MakeCustom();
    void EnableFields();
    QComboBox* Combo(int id) const;

    bool m_bFilling = false; // the fields are being filled, not edited
};
